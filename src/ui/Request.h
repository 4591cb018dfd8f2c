#pragma once

#include <QString>

/// The event types with which a screen, or a control inside it, asks for another screen.
struct Request {
    static inline const QString SHOW_ABOUT = QStringLiteral("showAbout");
    static inline const QString SHOW_CALENDAR = QStringLiteral("showCalendar");
    static inline const QString SHOW_EULA = QStringLiteral("showEula");
    static inline const QString SHOW_FOOD = QStringLiteral("showFood");
    static inline const QString SHOW_FOODS = QStringLiteral("showFoods");
    static inline const QString SHOW_INSTRUCTIONS = QStringLiteral("showInstructions");
    static inline const QString SHOW_MAIN_MENU = QStringLiteral("showMainMenu");
    static inline const QString SHOW_MEASUREMENTS = QStringLiteral("showMeasurements");
    static inline const QString SHOW_POST = QStringLiteral("showPost");
    static inline const QString SHOW_POST_LIST = QStringLiteral("showPostList");
    static inline const QString SHOW_RECIPE = QStringLiteral("showRecipe");
    static inline const QString SHOW_RECIPES = QStringLiteral("showRecipes");
    static inline const QString SHOW_SETTINGS = QStringLiteral("showSettings");
    static inline const QString SHOW_SETUP = QStringLiteral("showSetup");
};
