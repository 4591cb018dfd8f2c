/*
 * Checks the texts that LanguageDictionary gives for a key once StateMachine has a language
 * selected. The language is state shared between the two, not an argument of the lookup, so each
 * selectLanguage call decides what the following lookups return. One test compares exact texts,
 * the other the lengths and blanks that four languages must have in common.
 */
#include "core/LanguageDictionary.h"

#include "support/LogicTest.h"

using LanguageDictionaryTest = LogicTest;

TEST_F(LanguageDictionaryTest, AnswersFromTheChosenLanguageOrWithTheKey)
{
    // Each row holds a language, a key and the expected text. A key without a text comes back
    // unchanged, as "DOB (mjeseci)" does in Italian, and "novosti" does not find "NOVOSTI" because
    // case counts. The unknown language DEUTSCH is answered in English.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"HRVATSKI", "NOVOSTI", "NOVOSTI I SAVJETI"},
        {"HRVATSKI", "TEŽINA", "TEŽINA"},
        {"HRVATSKI", "US 100g SADRŽI", "3.5 unci (100g) SADRŽI"},
        {"BOSANSKI", "US 100g SADRŽI", "3.5 UNCI (100g) SADRŽI"},
        {"BOSANSKI", "I ACCEPT BTN", "PRIHVAĆAM"},
        {"BOSANSKI", " reagirao?", " reagovao?"},
        {"ITALIANO", "UVJETI KORIŠTENJA header", "CONDIZIONI D'USO"},
        {"ITALIANO", "UČITAVAM ONLINE SADRŽAJ...", "CARICO I CONTENUTI ONLINE..."},
        {"ITALIANO", "MJERNE JEDINICE", "UNITÀ DI MISURA"},
        {"ITALIANO", "US 100g SADRŽI", "3.5 ONCE (100 grammi) CONTENGONO"},
        {"HRVATSKI", "Ocijeni Orvena", "Ocijeni Orvenu"},
        {"HRVATSKI", "NIJE SPREMLJENO NA OVOM UREĐAJU.", "NIJE SPREMLJENO NA OVOM UREĐAJU."},
        {"ENGLISH", "NIJE SPREMLJENO NA OVOM UREĐAJU.", "NOT SAVED ON THIS DEVICE."},
        {"ITALIANO", "NIJE SPREMLJENO NA OVOM UREĐAJU.", "NON SALVATO SU QUESTO DISPOSITIVO."},
        {"BOSANSKI", "NIJE SPREMLJENO NA OVOM UREĐAJU.", "NIJE SAČUVANO NA OVOM UREĐAJU."},
        {"ITALIANO", "DOB (mjeseci)", "DOB (mjeseci)"},
        {"ENGLISH", "DOB (mjeseci)", "AGE (months)"},
        {"ENGLISH", "novosti", "novosti"},
        {"DEUTSCH", "NOVOSTI", "NEWS AND ADVICE"}};
    start();
    for (const auto& [language, key, text] : cases) {
        StateMachine::selectLanguage(language);
        EXPECT_EQ(LanguageDictionary::getTranslation(key), text) << language;
    }
}

TEST_F(LanguageDictionaryTest, EveryLanguageHasThePromptLengthsAndBlanksThatScreensRelyOn)
{
    const auto text = LanguageDictionary::getTranslation;
    start();
    for (const char* language : {"HRVATSKI", "ENGLISH", "ITALIANO", "BOSANSKI"}) {
        SCOPED_TRACE(language);
        StateMachine::selectLanguage(language);
        // A translated prompt must be as long as its key, so "GGGG" has to give four characters in
        // every language.
        for (const QString key : {"DD", "MM", "GGGG"})
            EXPECT_EQ(text(key).size(), key.size());
        EXPECT_GE(text("BEBINO IME").size(), 5);
        EXPECT_TRUE(text("e-mail adresa").contains("e-mail"));
        // The blank is part of the text: without it the phrase would run into whatever is set
        // before it.
        for (const char* key :
             {" je ovo probao i rekao:", " je ovo probala i rekla:", " reagirao?", " reagirala?"})
            EXPECT_TRUE(text(key).startsWith(' ')) << key;
        for (const char* key : {"Kako je m", "Kako je f"})
            EXPECT_TRUE(text(key).endsWith(' ')) << key;
    }
}
