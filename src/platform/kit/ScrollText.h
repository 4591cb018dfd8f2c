#pragma once

#include "platform/kit/Scroller.h"
#include "platform/kit/TextField.h"

/// A long text in simple HTML, wrapped inside the padding and scrolled vertically.
class ScrollText : public Scroller {
public:
    explicit ScrollText(const TextFieldFormat& format);

    const QString& htmlText() const { return html; }
    void setHtmlText(const QString& text);

protected:
    void draw() override;

private:
    TextField* field;
    const int paragraphGap;
    QString html;
};
