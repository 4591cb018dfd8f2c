#pragma once

#include "screens/setupassets/SetupBlob.h"

class ExtendedScreen;
class TextInputBox;

/// A box for a contact address, with its explanation. No screen shows it at present.
class EmailBlob : public SetupBlob {
public:
    explicit EmailBlob(ExtendedScreen* owner);

    void updateLanguage();

    TextInputBox* const sq_email;

private:
    Label* description;
};
