#pragma once

#include <span>

/// One label in the four languages, in UTF-8.
struct Translation {
    const char* key;
    const char* english;
    const char* italian;
    /// Left out where it is the key itself.
    const char* croatian = nullptr;
    /// Left out where it is the Croatian text.
    const char* bosnian = nullptr;
};

std::span<const Translation> translations();
