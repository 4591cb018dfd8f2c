/*
 * Wraps a Qt Quick text editor in a control and lays a separate prompt over the same box. The
 * editor holds the text, the caret and the focus; this class sets it up and listens to its one
 * signal, through which both typed and set text arrive. Whatever is entered passes the validator
 * first, so the restriction is set there and not on the editor. Sizes flow the other way:
 * `measure` works from a sample text, and `draw` fits editor and prompt into the box that results.
 */
#include "platform/kit/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/display/VectorFonts.h"

#include <QColor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QRegularExpressionValidator>

#include <cmath>

namespace {

// The length that `setMaxChars` sets when there is to be no limit.
constexpr int kLongestText = 32767;

/// Where numbers are written with a decimal comma, the numeric keyboard offers that and no point. Were the
/// comma merely refused, "7,3" would become 73.
class CharacterValidator : public QRegularExpressionValidator {
public:
    using QRegularExpressionValidator::QRegularExpressionValidator;

    State validate(QString& text, int& cursor) const override
    {
        // The lone characters are tried against the expression in force, so this follows each
        // change of the restriction. With "0-9." the text "7,3" becomes "7.3"; with no restriction
        // the comma is accepted and stays. One character replaces one, so the cursor still fits.
        if (!accepts(",") && accepts("."))
            text.replace(',', '.');
        return QRegularExpressionValidator::validate(text, cursor);
    }

private:
    // Takes a copy, since `validate` wants a text that it may change.
    bool accepts(QString text) const
    {
        int cursor = 0;
        return QRegularExpressionValidator::validate(text, cursor) == Acceptable;
    }
};

} // namespace

TextInput::TextInput(const TextFieldFormat& textFormat, const TextFieldFormat& promptFormat)
    : promptField(add<TextField>(promptFormat))
    , editor(add<StockItem>("import QtQuick; TextInput { clip: true; renderType: TextInput.NativeRendering;"
                            " verticalAlignment: TextInput.AlignVCenter }"))
    , validator(new CharacterValidator(this))
    , format(textFormat)
{
    const QFont font = VectorFonts::font(format.face, format.size);
    editor->set("font", font);
    editor->set("topPadding", VectorFonts::centringPadding(font));
    editor->set("color", QColor(format.color));
    editor->set("validator", QVariant::fromValue<QValidator*>(validator));
    editor->listen(SIGNAL(textChanged()), [this] {
        // The prompt is switched before the event goes out, so listeners find the input already up
        // to date.
        promptField->setVisible(text().isEmpty());
        dispatchEventWith(Event::CHANGE);
    });
    addEventListener(TouchEvent::TOUCH, this, &TextInput::onTouch);
}

void TextInput::setPrompt(const QString& text)
{
    promptField->setText(text);
    invalidate();
}

void TextInput::setTypicalText(const QString& text)
{
    typicalText = text;
    measureChanged();
}

void TextInput::setMaxChars(int count)
{
    // Negative counts lift the limit too.
    editor->set("maximumLength", count > 0 ? count : kLongestText);
}

void TextInput::setRestrict(const QString& allowed)
{
    // Escaping keeps characters such as "]" or "^" from ending or inverting the set, but the dash
    // must work again as a range: "0-9." turns into "0\-9\." and then "0-9\.", which gives
    // "[0-9\.]*". The star lets the empty text pass, so the input can be cleared.
    const QString characters = QRegularExpression::escape(allowed).replace("\\-", "-");
    validator->setRegularExpression(
        QRegularExpression(allowed.isEmpty() ? QString() : '[' + characters + "]*"));
    // The strings are compared as they stand: the same characters in another order, such as
    // ".0-9", get the ordinary keyboard.
    const Qt::InputMethodHint hint = allowed == "0-9" ? Qt::ImhDigitsOnly
        : allowed == "0-9."                           ? Qt::ImhFormattedNumbersOnly
                                                      : Qt::ImhNone;
    editor->set("inputMethodHints", QVariant::fromValue(Qt::InputMethodHints(hint)));
}

void TextInput::setFocus()
{
    if (!stage())
        return;
    stage()->setFocus(editor);
    QGuiApplication::inputMethod()->show();
}

bool TextInput::hasFocus() const
{
    // The editor has the focus, never the control around it.
    return stage() && stage()->focus() == editor;
}

// A prompt 300 wide in a box 240 wide is drawn at 0.8 of its size. The lower bound of 1 keeps an
// empty prompt from dividing by zero.
void TextInput::draw()
{
    const QRectF box = localBounds().marginsRemoved(padding());
    editor->setPosition(box.x(), box.y());
    editor->set("width", box.width());
    editor->set("height", box.height());

    // A prompt that is too long for the box is made smaller, never cut.
    promptField->setScale(std::min(1.0, box.width() / std::max(1.0, promptField->localBounds().width())));
    promptField->setPosition(box.x(), std::round(box.center().y() - promptField->height() / 2));
}

QSizeF TextInput::measure() const
{
    // The text now in the editor plays no part, so typing does not resize the input. Without a
    // typical text only the padding gives it width.
    const QFontMetricsF metrics(VectorFonts::font(format.face, format.size));
    return QSizeF(std::ceil(metrics.horizontalAdvance(typicalText)), std::ceil(metrics.height()))
        .grownBy(padding());
}

void TextInput::onTouch(TouchEvent& event)
{
    const Touch& touch = event.touch;
    if (!touch.isReleasedOn(*this))
        return;
    setFocus();

    // The caret goes to the gap nearest to the finger.
    const double finger = editor->globalToLocal(touch.position).x();
    const auto distanceTo = [&](int gap) {
        QRectF caret;
        QMetaObject::invokeMethod(editor->object(), "positionToRectangle", Q_RETURN_ARG(QRectF, caret),
                                  Q_ARG(int, gap));
        return std::abs(caret.x() - finger);
    };
    // Walks right until the next gap is farther off. With gaps at 0, 10, 20 and 30 and the finger
    // at 17, the distances 17, 7, 3 and 13 end the walk at gap 2. Equal distances must not stop
    // it: two gaps can share one place, as inside a surrogate pair.
    int nearest = 0;
    while (nearest < text().size() && distanceTo(nearest + 1) <= distanceTo(nearest))
        ++nearest;
    editor->set("cursorPosition", nearest);
}
