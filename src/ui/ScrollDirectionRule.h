#pragma once

#include <QObject>

#include <limits>

class Scroller;

/// Lets a scroller send a bubbling `ExtendedScrollingEvent` once for each direction and movement. A
/// movement ends when the scroller stops or turns. All distances are real pixels, and only movement within
/// the content's range counts.
class ScrollDirectionRule {
public:
    /// Does nothing when anybody already listens to the scroller's scroll notice.
    void enableExtendedScrollingEvents();
    void disableExtendedScrollingEvents();

    /// Where the current movement began. Until one has, no distance passes any threshold.
    double starting_scroll_position = kUnset;
    double delta_scroll = 0;

protected:
    ScrollDirectionRule(Scroller* scroller, int up_tolerance);

    /// Takes that position as the start, so that a jump to it is not taken for a movement.
    void restartAt(double position);

private:
    static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    static constexpr int down_tolerance = -120;

    /// Content pulled past an end, or springing back from there, has not been scrolled: a pull down at
    /// the top would otherwise end in an upward scroll as it springs back.
    double positionInRange() const;
    void onScroll();

    Scroller* scroller;
    const int up_tolerance;
    /// The owner of the three subscriptions.
    QObject listener;
    double previousPosition = kUnset;
    double previousStep = 0;
    bool upSent = false;
    bool downSent = false;
};
