#pragma once

#include "platform/events/Event.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

/// Calls listeners by event type, in the order in which they subscribed.
///
/// Every listener names an owner and ends with it. A listener may subscribe, unsubscribe or destroy
/// anything, this dispatcher included, while it is being called.
class EventDispatcher : public QObject {
public:
    using QObject::QObject;

    /// Subscribes a member function of `owner`, or a lambda. It takes nothing, or a reference to the
    /// event's own class. The same member function of the same owner is subscribed only once.
    /// A higher priority is called earlier.
    template <typename Owner, typename Handler>
    void addEventListener(const QString& type, Owner* owner, Handler handler, int priority = 0)
    {
        add({type, owner, identityOf(handler), bind(owner, handler), priority});
    }

    /// Subscribes for the next event of that type only.
    template <typename Owner, typename Handler>
    void addOnceListener(const QString& type, Owner* owner, Handler handler)
    {
        add({type, owner, identityOf(handler), bind(owner, handler), 0, true});
    }

    /// Ends all of the owner's subscriptions to that type.
    void removeEventListener(const QString& type, const QObject* owner) { remove(type, owner, {}); }

    /// Ends the subscription of one member function.
    template <typename Handler>
    requires std::is_member_function_pointer_v<Handler>
    void removeEventListener(const QString& type, const QObject* owner, Handler handler)
    {
        remove(type, owner, identityOf(handler));
    }

    bool hasEventListener(const QString& type) const;

    void dispatchEvent(Event& event);
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEventWith(const QString& type, bool bubbles = false) { dispatchEvent(Event(type, bubbles)); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubbleTarget() const { return nullptr; }

private:
    struct Listener {
        QString type;
        QPointer<QObject> owner;
        QByteArray identity;
        std::function<void(Event&)> call;
        int priority = 0;
        bool once = false;
    };

    template <typename Handler>
    static QByteArray identityOf(const Handler& handler)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            return QByteArray(reinterpret_cast<const char*>(&handler), sizeof handler);
        else
            return {};
    }

    template <typename Class, typename Argument>
    static Argument argumentOf(void (Class::*)(Argument));
    template <typename Class, typename Argument>
    static Argument argumentOf(void (Class::*)(Argument) const);

    template <typename Owner, typename Handler>
    static std::function<void(Event&)> bind([[maybe_unused]] Owner* owner, Handler handler)
    {
        if constexpr (std::is_invocable_v<Handler>)
            return [handler](Event&) { handler(); };
        else if constexpr (!std::is_member_function_pointer_v<Handler>)
            return
                [handler](Event& e) { handler(dynamic_cast<decltype(argumentOf(&Handler::operator()))>(e)); };
        else if constexpr (std::is_invocable_v<Handler, Owner*>)
            return [owner, handler](Event&) { (owner->*handler)(); };
        else
            return [owner, handler](Event& e) {
                (owner->*handler)(dynamic_cast<decltype(argumentOf(handler))>(e));
            };
    }

    void add(Listener listener);
    void remove(const QString& type, const QObject* owner, const QByteArray& identity);
    void callListeners(Event& event);

    std::vector<std::shared_ptr<Listener>> listeners;
};
