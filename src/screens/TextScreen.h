#pragma once

#include "screens/ExtendedScreen.h"
#include "ui/PackagedText.h"

/// One long packaged text between a header and a single button.
class TextScreen : public ExtendedScreen {
protected:
    struct Page {
        /// Empty for a header without a left button.
        QString backRequest;
        QString title;
        QString language;
        QString fileName;
        QString buttonLabel;
        bool tracesFallback;
    };

    virtual Page page() const = 0;
    virtual void onButton() = 0;

    void initialize() override;

private:
    PackagedText file;
};
