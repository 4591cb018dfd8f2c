#pragma once

#include <QString>

#include <array>

/// A language of the application: how content/ marks its fields, and the name of its folder in data/.
struct Language {
    size_t index;
    const char* code;
    const char* folder;
};

inline constexpr std::array<Language, 4> kLanguages{
    {{0, "hr", "HRVATSKI"}, {1, "en", "ENGLISH"}, {2, "it", "ITALIANO"}, {3, "bs", "BOSANSKI"}}};

/// One text in every language, by `Language::index`.
using Translated = std::array<QString, kLanguages.size()>;
