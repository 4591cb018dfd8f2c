/*
 * Fills one table of labels for each language from the rows of `translations()` and points `dict`
 * at the table in use. The pointer refers to a static table, not to a copy, so filling and
 * choosing may come in either order.
 */
#include "core/LanguageDictionary.h"

#include "core/StateMachine.h"
#include "core/Translations.h"

void LanguageDictionary::setDictionary()
{
    const QString& language = StateMachine::app_language;
    if (language == StateMachine::LANG_HR)
        dict = &dict_hr;
    else if (language == StateMachine::LANG_BO)
        dict = &dict_bo;
    else if (language == StateMachine::LANG_IT)
        dict = &dict_it;
    else
        dict = &dict_en;
}

void LanguageDictionary::initDictionaries()
{
    for (const Translation& row : translations()) {
        // A row without a Croatian text uses its key, and one without a Bosnian text uses whatever
        // Croatian ended up with.
        const char* croatian = row.croatian ? row.croatian : row.key;
        dict_en.insert(row.key, row.english);
        dict_it.insert(row.key, row.italian);
        dict_hr.insert(row.key, croatian);
        dict_bo.insert(row.key, row.bosnian ? row.bosnian : croatian);
    }

    // The one key that only two of the tables have.
    dict_hr.insert("DOB (mjeseci)", "DOB (mjeseci)");
    dict_en.insert("DOB (mjeseci)", "AGE (months)");
}

void LanguageDictionary::shutDown()
{
    dict = nullptr;
    for (Table* table : {&dict_hr, &dict_en, &dict_bo, &dict_it})
        table->clear();
}
