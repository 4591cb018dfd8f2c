#pragma once

#include <QHash>
#include <QString>

/// The fixed labels of the user interface in the language that the parent chose.
class LanguageDictionary {
public:
    LanguageDictionary() = delete;

    /// The key itself when the active table lacks it, and so for every key until a language is chosen.
    static QString getTranslation(const QString& key) { return dict ? dict->value(key, key) : key; }
    /// Makes the table of `StateMachine::app_language` the active one; English for an unknown language.
    static void setDictionary();
    /// Fills the four tables, the active one included.
    static void initDictionaries();

private:
    friend class StateMachine;

    using Table = QHash<QString, QString>;

    static void shutDown();

    static inline Table dict_hr, dict_en, dict_bo, dict_it;
    static inline const Table* dict = nullptr;
};
