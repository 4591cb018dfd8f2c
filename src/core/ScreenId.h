/*
 * Gives each screen id one spelling, shared by the code that registers, requests or compares
 * screens.
 */
#pragma once

#include <QString>

/// The ids under which the navigator knows the screens.
struct ScreenId {
    // Each text equals the name of its constant, and the text is what counts when an id is
    // compared with `Navigation::activeScreenID`. A mistyped constant fails to compile, whereas a
    // mistyped literal would simply match no screen.
    static inline const QString SPLASH = QStringLiteral("SPLASH");
    static inline const QString EULA = QStringLiteral("EULA");
    static inline const QString SETUP_SCREEN = QStringLiteral("SETUP_SCREEN");
    static inline const QString MAIN_MENU = QStringLiteral("MAIN_MENU");
    static inline const QString FOOD_LIST = QStringLiteral("FOOD_LIST");
    static inline const QString FOOD_DETAILS = QStringLiteral("FOOD_DETAILS");
    static inline const QString RECIPE_LIST = QStringLiteral("RECIPE_LIST");
    static inline const QString RECIPE_DETAILS = QStringLiteral("RECIPE_DETAILS");
    static inline const QString CALENDAR = QStringLiteral("CALENDAR");
    static inline const QString ABOUT_APP = QStringLiteral("ABOUT_APP");
    static inline const QString SETTINGS = QStringLiteral("SETTINGS");
    static inline const QString INSTRUCTIONS = QStringLiteral("INSTRUCTIONS");
    static inline const QString POST_LIST = QStringLiteral("POST_LIST");
    static inline const QString POST = QStringLiteral("POST");
    static inline const QString MEASUREMENTS = QStringLiteral("MEASUREMENTS");
};
