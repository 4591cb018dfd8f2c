/*
 * Lays out a header, a scrolling text and a button from the `Page` that the derived class
 * describes, then loads the text into the finished layout.
 */
#include "screens/TextScreen.h"

#include "assets/Assets.h"
#include "platform/kit/ScrollText.h"
#include "styledcontrols/BabyHeader.h"
#include "ui/BabyButton.h"
#include "ui/Theme.h"

void TextScreen::initialize()
{
    const Page shown = page();
    auto* header = make<BabyHeader>(shown.backRequest);
    header->setTitle(shown.title);

    auto* text = add<ScrollText>(TextFieldFormat{Assets::VECTOR_REGULAR, double(px(36)), kBlack});
    text->setY(int(header->height()));
    // Ends 150 units above the bottom, which leaves room for the button.
    text->setSize(width(), height() - text->y() - px(150));
    text->setPadding(px(40));

    auto* button = add<BabyButton>(shown.buttonLabel, 0);
    button->setPosition(centredX(button, width()), text->bounds().bottom() + px(30));
    button->addEventListener(Event::TRIGGERED, this, &TextScreen::onButton);

    // Made first for its height, but added last, so it lies above the text.
    addChild(header);
    file.tracesFallback = shown.tracesFallback;
    file.loadOrCroatian(shown.language, shown.fileName,
                        [text](const QString& html) { text->setHtmlText(html); });
}
