#pragma once

#include "core/StateMachine.h"
#include "screens/setupassets/SetupBlob.h"

class LanguageButton;
class SetupScreen;

/// The four languages. A tap makes one active and stores it. The wizard then offers its Next arrow; the
/// settings reload the catalogue and give way to the main menu.
class LanguageChoice : public SetupBlob {
public:
    /// The settings name no wizard.
    explicit LanguageChoice(SetupScreen* wizard = nullptr);

    void markCurrentLanguage();

    QString chosen_language = StateMachine::LANG_EN;

private:
    void mark(const QString& language, double seconds);
    void onLanguageSelected(const QString& language);
    void reloadContent();
    void onLocalDataLoaded();

    SetupScreen* const wizard;
    std::vector<LanguageButton*> rows;
};
