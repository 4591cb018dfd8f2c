#pragma once

#include "core/DataManager.h"
#include "core/StateMachine.h"
#include "support/DeviceTest.h"
#include "support/FakeShell.h"

#include <QJsonDocument>

using testing::ElementsAre;
using testing::IsEmpty;

/// The whole logic on real store files, without a window.
class LogicTest : public DeviceTest {
protected:
    static inline const QString FOODS = QStringLiteral("ITEM_TYPE_FOODS");
    static inline const QString RECIPES = QStringLiteral("ITEM_TYPE_RECIPES");

    ~LogicTest() override { StateMachine::shutDown(); }

    /// Starts the logic, or ends it and starts it again.
    void start()
    {
        StateMachine::shutDown();
        StateMachine::init();
        StateMachine::initScreenTransitions(&shell);
        StateMachine::footer = &shell;
    }

    /// Goes through the wizard, for a boy of six months.
    static void completeSetup()
    {
        StateMachine::acceptEula();
        StateMachine::selectLanguage(StateMachine::LANG_EN);
        StateMachine::updateBabyInfo(QDate(2024, 1, 5), "Luka", StateMachine::GENDER_MALE);
        StateMachine::completeSetup();
    }

    /// Collects the hub's announcements of these types in `heard`.
    void listenFor(const QStringList& types)
    {
        for (const QString& type : types)
            DataManager::addEventListener(type, &listener,
                                          [this](const DataManagerEvent& e) { heard.append(e); });
    }

    QStringList heardTypes() const
    {
        QStringList types;
        for (const DataManagerEvent& each : heard)
            types << each.type;
        return types;
    }

    QString storePath(const QString& name) const { return storage + '/' + name + ".json"; }
    QJsonObject stored(const QString& name) const
    {
        return QJsonDocument::fromJson(readFile(storePath(name))).object();
    }

    FakeShell shell;
    QObject listener;
    QList<DataManagerEvent> heard;
};
