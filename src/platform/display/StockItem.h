#pragma once

#include "platform/display/DisplayObject.h"

#include <QVariant>

class QKeyEvent;

/// A stock Qt Quick item that has no public C++ class, as a node of the display tree.
class StockItem : public DisplayObject {
public:
    /// `qml` is the document that creates the item. If it cannot, the object is empty and not `isValid`.
    explicit StockItem(const QByteArray& qml);

    bool isValid() const { return valid; }
    QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value);
    /// Calls `action` on each of the item's signals of that signature, written with `SIGNAL()`.
    void listen(const char* signal, std::function<void()> action);
    /// For calling the item's methods.
    QObject* object() const;

    void showFocus(bool hasFocus);
    void type(QKeyEvent& key);

    QRectF localBounds() const override;

    /// Whether pointer events go to the item as they come, in place of the display tree's touches.
    bool handlesOwnInput = false;

protected:
    void removedFromStage() override;

private:
    bool valid;
};
