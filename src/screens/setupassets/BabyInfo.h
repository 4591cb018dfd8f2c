#pragma once

#include "core/StateMachine.h"
#include "screens/setupassets/SetupBlob.h"

#include <array>

class DateBoxes;
class ExtendedScreen;
class ImageButton;
class SetupScreen;
class TextInputBox;

/// The form for the baby's birthday, name and sex. It only collects; its owner stores the profile.
class BabyInfo : public SetupBlob {
public:
    /// In the wizard, the form also shows and hides the Next arrow.
    explicit BabyInfo(ExtendedScreen* owner);

    void fillWithExistingData();
    void updateLanguage();

    /// Whether the boxes hold a name and a day that exists.
    bool is_completed = false;
    /// Both are those of the last complete state.
    QDate baby_birthday;
    QString baby_name;
    QString baby_gender = StateMachine::GENDER_FEMALE;

private:
    ImageButton* addGenderIcon(const QString& sprite, const QString& gender);
    void checkForCompletion();
    void toggleGender(const QString& gender, double fadeSeconds);

    SetupScreen* const wizard;
    DateBoxes* const dateBoxes;
    TextInputBox* const sq_name;
    std::array<Label*, 3> captions{};
    ImageButton* boyIcon;
    ImageButton* girlIcon;
};
