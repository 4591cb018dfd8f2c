#pragma once

#include "platform/device/FrameTicker.h"
#include "platform/kit/Control.h"
#include "platform/kit/ScrollMotion.h"

class TouchEvent;
class WheelEvent;

/// The base of all that scrolls: a box whose content follows the finger and the wheel along one axis,
/// under a floating bar. Of two nested scrollers, a drag goes to the one along whose axis it starts.
class Scroller : public Control {
public:
    /// A movement begins, the position has changed, the movement has stopped.
    static inline const QString SCROLL_START = QStringLiteral("scrollStart");
    static inline const QString SCROLL = QStringLiteral("scroll");
    static inline const QString SCROLL_COMPLETE = QStringLiteral("scrollComplete");

    /// In whole pixels along the axis; beyond the ends while the content is pulled past them.
    double scrollPosition() const { return shownPosition; }
    double maxScrollPosition() const { return motion.maximum(); }
    /// Goes as far as the content reaches: at once, which is no movement, or over that many seconds.
    void scrollToPosition(double position, double seconds = 0);
    bool isScrolling() const { return scrolling; }

    void setElasticity(double share) { motion.elasticity = share; }
    void setDecelerationRate(double rate) { motion.deceleration = rate; }
    /// Makes a drag come to rest on whole pages of that size.
    void setPageSize(double size) { motion.pageSize = size; }
    /// The page on which the last movement ended.
    int pageIndex() const { return page; }
    /// On by default.
    void setClipContent(bool clip);

protected:
    explicit Scroller(Qt::Orientation axis);

    /// Holds what scrolls.
    Sprite* viewPort() const { return content; }
    /// How far the content reaches along the axis; by default as far as the view port's children do.
    virtual double contentLength() const;
    /// The position or the size has changed.
    virtual void viewChanged() { }
    double viewLength() const;

    void draw() override;
    DisplayObject* objectAt(QPointF point) override;
    void childBoundsChanged() override;

private:
    double along(QPointF point) const { return axis == Qt::Vertical ? point.y() : point.x(); }
    void onTouch(TouchEvent& event);
    void onWheel(WheelEvent& event);
    void showMotion();
    void showPosition();
    void placeBar();

    const Qt::Orientation axis;
    Sprite* content;
    Quad* bar;
    ScrollMotion motion;
    FrameTicker ticker;
    double shownPosition = 0;
    int page = 0;
    bool scrolling = false;
    bool isHeld = false;
    bool isMovingContent = false;
};
