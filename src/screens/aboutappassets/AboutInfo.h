#pragma once

#include <QString>

#include <array>
#include <optional>

/// What a language's about.txt holds. A text that the file leaves out is empty.
struct AboutInfo {
    struct Person {
        QString name;
        QString title;
        QString info;
        /// A file in data/graphics/.
        QString image;
    };

    /// Nothing unless the text is a JSON object.
    static std::optional<AboutInfo> fromJson(const QString& text);

    QString info;
    /// The legend of the red age circle, the allergen triangle and the pencil.
    QString krug;
    QString trokut;
    QString olovka;
    std::array<std::optional<Person>, 2> persons;
};
