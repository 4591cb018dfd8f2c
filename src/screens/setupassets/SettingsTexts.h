#pragma once

#include <QString>

/// What a language's "settings.txt" holds.
struct SettingsTexts {
    static inline const QString FILE_NAME = QStringLiteral("settings.txt");

    static SettingsTexts fromJson(const QString& json);

    /// The texts above the four controls of the settings.
    QString language;
    QString settings;
    QString units;
    QString info;
    /// The two sides of the units toggle.
    QString metric;
    QString american;
};
