/*
 * Plays random gestures on a window through its driver, one for each call of act(). A weighted
 * draw picks the gesture, which then looks for a point or a control among what is shown at that
 * moment, and a random pause follows. Journal entries are written before their events are sent, so
 * the last one tells what was going on when something failed. The choices come from a single
 * seeded generator, so adding, dropping or reordering a draw changes the rest of the walk for a
 * given seed.
 */
#include "driver/RandomHands.h"

#include "core/StateMachine.h"
#include "platform/device/Clock.h"
#include "platform/display/TouchEvent.h"
#include "platform/kit/Scroller.h"
#include "styledcontrols/BabyHeader.h"
#include "ui/DateBoxes.h"
#include "ui/FooterButton.h"
#include "ui/ImageButton.h"
#include "ui/TextInputBox.h"

#include <QPointer>

#include <map>
#include <typeindex>

namespace {

constexpr int kGesturesRemembered = 25;

const QStringList kWords = {"Mia", "Čedo", "ri", "ma", "pasta", "banan", "zzzz", "3.5", "9", "72", "11", "0"};
// oneOf() picks a single QChar from this, so a character that needs two UTF-16 units would be torn
// in half. 0, 1 and 2 stand here twice and come up twice as often.
const QString kCharacters = "0123456789012..,- aeiMšŽè<>&%\\\"'*(ßİ字";

} // namespace

// The patience is drawn from `random`, which must therefore stay declared before it in the class.
RandomHands::RandomHands(WindowDriver& driver, quint32 seed)
    : driver(driver)
    , random(seed)
    , patience(oneOf(std::array{1, 2, 5}))
{
}

void RandomHands::act()
{
    // The shares add up to 100, the range of the draw below. With a smaller sum some draws would
    // make no gesture.
    static constexpr std::pair<int, void (RandomHands::*)()> kPercentages[] = {
        {36, &RandomHands::tapControl},
        {6, &RandomHands::tapFarControl},
        {10, &RandomHands::tapAnywhere},
        {9, &RandomHands::doubleTap},
        {7, &RandomHands::drag},
        {11, &RandomHands::flick},
        {5, &RandomHands::turnWheel},
        {5, &RandomHands::typeAnything},
        {5, &RandomHands::fillInForm},
        {4, &RandomHands::pressBack},
        {2, &RandomHands::pressBackWhileTouching},
    };
    int draw = below(100);
    for (const auto& [share, gesture] : kPercentages) {
        // A draw of 45 goes to 9, then 3, then -7, and so lands on the third entry, tapAnywhere.
        if ((draw -= share) < 0) {
            (this->*gesture)();
            break;
        }
    }
    pause();
}

// The hit test must find the object or something inside it, so a control whose middle is covered
// fails even if its edges are free. There must be a current stage.
bool RandomHands::isWithinReach(const Sprite* object)
{
    Stage& stage = *Stage::current();
    const QPointF middle = object->stageBounds().center();
    return QRectF(0, 0, stage.stageWidth(), stage.stageHeight()).contains(middle)
        && object->contains(stage.hitTest(middle));
}

void RandomHands::tapControl()
{
    const QPointF at = anyControl();
    note("tap", at);
    driver.tap(at);
}

void RandomHands::tapFarControl()
{
    const int notches = below(60);
    note(QString("wheel by %1").arg(notches));
    driver.turnWheel(anyPlace(), notches);
    // Lets the scrolling go on before tapControl() looks for a control, since only what is within
    // reach by then can be chosen.
    driver.wait(500);
    tapControl();
}

void RandomHands::tapAnywhere()
{
    const QPointF at = anyPlace();
    note("tap", at);
    driver.tap(at);
}

void RandomHands::doubleTap()
{
    const QPointF at = anyControl();
    note("double tap", at);
    driver.tap(at);
    // With the frame that follows a release, 16 to 215 ms pass between the taps. The second goes
    // to the same point, whatever the first has brought there.
    driver.wait(below(200));
    driver.tap(at);
}

void RandomHands::drag()
{
    const QPointF from = onceIn(2) ? anyControl() : anyPlace();
    note("drag", from);
    driver.drag(from, anyStroke());
}

void RandomHands::flick()
{
    const QPointF from = anyPlace();
    const QPointF by = anyStroke();
    note("flick", from);
    driver.flick(from, by, 16 + below(120));
}

void RandomHands::turnWheel()
{
    const QPointF at = anyPlace();
    note("wheel", at);
    // From 12 notches up to 27 down, so it goes down more often than up.
    driver.turnWheel(at, below(40) - 12);
}

void RandomHands::typeAnything()
{
    static constexpr Qt::Key kEditingKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                               Qt::Key_Home,      Qt::Key_Return, Qt::Key_Tab};
    note("type");
    for (int keys = 1 + below(6); keys > 0; --keys) {
        if (onceIn(3))
            driver.pressKey(oneOf(kEditingKeys));
        else
            driver.type(oneOf(kCharacters));
    }
}

void RandomHands::fillInForm()
{
    // Any keystroke may take the form away.
    const auto shown = driver.all<TextInputBox>();
    // A QPointer becomes null when its box is destroyed, which the loop tests before it uses the
    // box.
    const QList<QPointer<TextInputBox>> boxes(shown.begin(), shown.end());
    if (boxes.empty())
        return tapControl();
    for (const auto& box : boxes) {
        if (!box || !isWithinReach(box) || onceIn(8))
            continue;
        QString entry = oneOf(kWords);
        if (const auto* date = dynamic_cast<DateBoxes*>(box->parentSprite())) {
            const int thisYear = Clock::now().date().year();
            // In 2026 this gives 2027 for -1, 2025 in three draws of eight, and the two-digit 26
            // for 2000.
            const int year = thisYear - oneOf(std::array{-1, 0, 1, 1, 1, 2, 4, 2000});
            // Day and month are drawn apart, so a date that does not exist, such as 31 February,
            // can come out.
            entry = QString::number(box == date->sq_year ? year : 1 + below(box == date->sq_day ? 31 : 12));
        }
        note("fill in " + entry, box->stageBounds().center());
        // Read before the tap, which may destroy the box. Nothing after the tap looks at the box
        // again.
        const qsizetype oldLength = box->text().size();
        driver.tap(box);
        driver.pressKey(Qt::Key_End);
        for (qsizetype i = 0; i < oldLength; ++i)
            driver.pressKey(Qt::Key_Backspace);
        driver.type(entry);
    }
}

void RandomHands::pressBack()
{
    if (!feelsLikeLeaving())
        return tapControl();
    note("back");
    driver.pressBack();
}

void RandomHands::pressBackWhileTouching()
{
    if (!feelsLikeLeaving())
        return flick();
    const QPointF at = anyControl();
    note("back while touching", at);
    driver.press(at);
    driver.pressBack();
    driver.wait(below(700));
    // The finger is lifted where it went down, though another screen may be there by now. Without
    // this the next gesture would start with the button still held.
    driver.release(at);
}

void RandomHands::pause()
{
    // Mostly shorter than a slide, so that the next gesture falls into it.
    const int milliseconds = below(oneOf(std::array{1, 100, 600, 600, 3000}));
    journal.last() += QString(", then %1 ms").arg(milliseconds);
    driver.wait(milliseconds);
}

bool RandomHands::feelsLikeLeaving()
{
    // Where there is no header the key ends the application, and the walk would be little but starts.
    return onceIn(driver.find<BabyHeader>() ? patience : 10);
}

// x is drawn in a statement of its own because C++ leaves the order of evaluating arguments open.
// This way a seed gives the same point with any compiler.
QPointF RandomHands::anyPlace()
{
    const int x = below(driver.nativeStage().stageWidth());
    return QPointF(x, below(driver.nativeStage().stageHeight()));
}

// Groups the controls by their exact class, picks a group and then a member. With 30 rows and one
// button the button is chosen every second time, not once in 31.
QPointF RandomHands::anyControl()
{
    // Each class of control gets the same chance, or a screen's one button would be lost among its rows.
    std::vector<std::vector<Sprite*>> classes;
    std::map<std::type_index, size_t> places;
    // Drawn once for the whole search, so the ways out are either all candidates or all passed
    // over.
    const bool leaves = onceIn(patience);
    for (Sprite* each : driver.all<Sprite>()) {
        const bool isWayOut = dynamic_cast<FooterButton*>(each)
            || (dynamic_cast<ImageButton*>(each) && dynamic_cast<BabyHeader*>(each->parentSprite()));
        if (isWayOut && !leaves)
            continue;
        if (!each->hasEventListener(TouchEvent::TOUCH) || dynamic_cast<Scroller*>(each)
            || !isWithinReach(each))
            continue;
        // An existing class keeps its old index, and a new one gets the index of the group added
        // next. The groups stand in drawing order, so the choice does not hang on how type_index
        // sorts, which may differ between builds.
        const auto [place, isNew] = places.emplace(typeid(*each), classes.size());
        if (isNew)
            classes.emplace_back();
        classes[place->second].push_back(each);
    }
    return classes.empty() ? anyPlace() : oneOf(oneOf(classes))->stageBounds().center();
}

QPointF RandomHands::anyStroke()
{
    // More often up than down, so that the far end of a page is reached.
    const QPointF by =
        anyPlace() - QPointF(driver.nativeStage().stageWidth(), driver.nativeStage().stageHeight()) * 0.65;
    return oneOf(std::array{by, by / 20, QPointF(by.x(), 0), QPointF(0, by.y()), QPointF(0, by.y())});
}

void RandomHands::note(const QString& gesture, QPointF at)
{
    const QString place = at.isNull() ? QString() : QString(" at %1, %2").arg(at.x()).arg(at.y());
    journal.append(StateMachine::active_screen_ID + ": " + gesture + place);
    if (journal.size() > kGesturesRemembered)
        journal.removeFirst();
}
