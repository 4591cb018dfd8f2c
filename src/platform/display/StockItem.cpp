/*
 * Wraps an item made from a QML document as a display object and reaches its properties and
 * signals by name. Creation uses the current stage's engine, so a stage must exist first; that
 * stage also hands over focus and keys.
 */
#include "platform/display/StockItem.h"

#include "platform/device/DebugConsole.h"
#include "platform/display/Stage.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalMapper>

namespace {

// Falls back to a plain empty item, so the caller gets one even when the document fails.
QQuickItem* create(const QByteArray& qml)
{
    // Each document is compiled once and kept with the engine.
    QQmlEngine& engine = Stage::current()->qmlEngine();
    const QString name = QString::fromUtf8(qml);
    // The document's own text is the key under which its component is found again among the
    // engine's children.
    auto* component = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(&engine, &engine);
        component->setObjectName(name);
        component->setData(qml, QUrl());
    }
    if (component->isReady()) {
        if (auto* item = qobject_cast<QQuickItem*>(component->create()))
            return item;
    }
    trace("A stock item could not be made: ", component->errorString());
    return new QQuickItem;
}

} // namespace

// An item made by QML has a QML context and the plain fallback has none, which tells them apart.
StockItem::StockItem(const QByteArray& qml)
    : DisplayObject(create(qml))
    , valid(qmlContext(item()))
{
}

QVariant StockItem::get(const char* property) const
{
    return item()->property(property);
}

void StockItem::set(const char* property, const QVariant& value)
{
    item()->setProperty(property, value);
    // Any property might alter the item's size, so each change is reported.
    boundsChanged();
}

void StockItem::listen(const char* signal, std::function<void()> action)
{
    // A signal known only by name cannot be connected to a function, but it can be to a mapper.
    auto* relay = new QSignalMapper(this);
    // `map()` emits only for a sender with a mapping; the number itself is unused.
    relay->setMapping(item(), 0);
    connect(item(), signal, relay, SLOT(map()));
    connect(relay, &QSignalMapper::mappedInt, this, std::move(action));
}

QObject* StockItem::object() const
{
    return item();
}

void StockItem::showFocus(bool hasFocus)
{
    if (hasFocus)
        item()->forceActiveFocus();
    else
        item()->setFocus(false);
}

void StockItem::type(QKeyEvent& key)
{
    QCoreApplication::sendEvent(item(), &key);
}

QRectF StockItem::localBounds() const
{
    return {0, 0, item()->width(), item()->height()};
}

void StockItem::removedFromStage()
{
    // Otherwise `focused` would still hold the item, and it would count as focused again on its
    // return.
    if (stage()->focus() == this)
        stage()->setFocus(nullptr);
}
