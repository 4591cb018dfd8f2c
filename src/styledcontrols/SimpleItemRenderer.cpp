#include "styledcontrols/SimpleItemRenderer.h"

#include "core/BabyUtilities.h"
#include "platform/text/PlainText.h"
#include "ui/TouchableButton.h"

namespace {

/// About six lines of the title, as high as the picture beside it.
constexpr int kTitleLength = 120;
/// A normal excerpt of 120 characters fills four or five lines of the row, one of 160 five or six:
/// line breaks may make it no taller.
constexpr int kExcerptLines = 5;
constexpr int kLongExcerptLines = 6;

/// How tall that many lines of a label's text are.
double heightOfLines(Label& label, int lines)
{
    label.setText(QString("X\n").repeated(lines - 1) + "X");
    return label.height();
}

/// The start of a text, with "..." to say that it goes on.
QString beginning(const QString& text, int length)
{
    return PlainText::left(text, length) + "...";
}

} // namespace

SimpleItemRenderer::SimpleItemRenderer()
    : TappableRow(TouchableButton::movement_tolerance)
{
}

void SimpleItemRenderer::initialize()
{
    addVerticalLine(this, px(390))->setX(px(86));
    add<Quad>(px(390) + 2, px(320) + 2, kHairline)->setPosition(px(53) - 1, px(74) - 1);
    // A site's thumbnails may come at any size: each is made to fill the frame, and nothing more.
    picture = addPicture(this);
    picture->setPosition(px(53), px(74));
    picture->setFrame(QSize(px(390), px(320)));

    title = add<Label>(bold(40, kInk));
    excerpt = add<Label>(regular(36, kInk));
    for (Label* text : {title, excerpt}) {
        text->setPosition(px(485), px(80));
        text->setWrapWidth(px(530));
    }
    tallestExcerpt = heightOfLines(*excerpt, kExcerptLines);
    tallestLongExcerpt = heightOfLines(*excerpt, kLongExcerptLines);
    excerpt->setText({});
}

void SimpleItemRenderer::commitData()
{
    if (!data() || !owner())
        return;
    const BlogPost& post = *data();
    item_id = post.id;
    url = post.url;
    // A title is one paragraph, whatever breaks the site puts in it.
    const QString heading = PlainText::fromHtml(post.title, kTitleLength, PlainText::Spacing::OneParagraph);
    title->setText((heading.size() > kTitleLength ? beginning(heading, kTitleLength) : heading).toUpper());
    // The picture has the frame's height whatever comes, so a row that is only measured asks for none.
    if (!isOnlyMeasured() && picture->source() != post.thumbnail)
        picture->setWebSource(post.thumbnail);

    const QString paragraphs =
        BabyUtilities::stripChars(BabyUtilities::stripChars(post.excerpt, "<p>"), "</p>");
    const bool besideTitle = title->height() > px(30);
    const int length = besideTitle ? 120 : 160;
    QString shown =
        beginning(PlainText::fromHtml(paragraphs, length, PlainText::Spacing::SingleBreaks), length);
    excerpt->setText(shown);
    // Where its line breaks make the excerpt taller than that, the last ones give way to spaces.
    const double tallest = besideTitle ? tallestExcerpt : tallestLongExcerpt;
    for (qsizetype last = shown.lastIndexOf('\n'); excerpt->height() > tallest && last >= 0;
         last = shown.lastIndexOf('\n')) {
        shown[last] = ' ';
        excerpt->setText(shown);
    }
    excerpt->setY(title->bounds().bottom() + px(20));
}
