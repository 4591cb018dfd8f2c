#pragma once

#include "platform/display/Sprite.h"

#include <QMarginsF>

#include <limits>
#include <optional>

class Quad;

/// The base of the kit: a box that either is given a size or measures its own, builds itself in
/// `initialize` and lays itself out in `draw`, once before the next frame.
class Control : public Sprite {
public:
    void setSize(double width, double height);
    void setWidth(double width);
    void setHeight(double height);
    /// Bounds for the measured width; a width that was set ignores them.
    void setMinWidth(double width);
    void setMaxWidth(double width);

    /// Left, top, right, bottom.
    void setPadding(const QMarginsF& margins);
    void setPadding(double all) { setPadding({all, all, all, all}); }
    const QMarginsF& padding() const { return inset; }

    /// Shown under everything else, at the control's size.
    void setBackgroundSkin(Quad* skin);

    /// Asks for a `draw` before the next frame.
    void invalidate();
    /// Builds and lays out now, if either is due.
    void validate();

    QRectF localBounds() const override;

protected:
    /// Runs once, when the control first comes onto the stage or is validated.
    virtual void initialize() { }
    virtual void draw() { }
    /// The size to take where none was set: by default, as far as the children reach.
    virtual QSizeF measure() const;
    /// To be called whenever `measure` may have changed.
    void measureChanged();

    /// A control takes touches all over its box.
    DisplayObject* objectAt(QPointF point) override;
    void addedToStage() override;
    void childBoundsChanged() override;

private:
    static void validateAll();
    void ensureInitialized();

    std::optional<double> fixedWidth;
    std::optional<double> fixedHeight;
    double minWidth = 0;
    double maxWidth = std::numeric_limits<double>::infinity();
    QMarginsF inset;
    Quad* background = nullptr;
    bool isInitialized = false;
    bool isInvalid = true;
    bool isQueued = false;
    bool isBusy = false;
};
