#pragma once

#include "platform/display/Sprite.h"

class TextInputBox;

/// Asks for a keyword. The list screen that opens it adds and removes it; what was typed stays in the box.
class SearchPopup : public Sprite {
public:
    /// Made on first use, in the language and colours of that moment; the stage keeps it.
    static SearchPopup* getInstance();

    SearchPopup();

    /// What the two buttons call, until the next opening.
    void setContext(std::function<void()> onCancel, std::function<void(const QString& term)> onSearch);

private:
    void search();

    static inline QPointer<SearchPopup> instance;

    TextInputBox* box;
    std::function<void()> cancelFunction;
    std::function<void(const QString&)> searchFunction;
};
