#pragma once

#include <QString>

class Probe;

/// Finds its way through the running application as a parent would, on real time.
class Visitor {
public:
    explicit Visitor(Probe& probe);

    /// Waits until that screen is shown and has come to rest.
    void arriveAt(const QString& screenId);
    /// Asks the navigator for a screen, and arrives there.
    void open(const QString& screenId);
    /// Taps the topmost text in view that reads so, and settles.
    void tap(const QString& text);
    void type(const QString& text);
    bool sees(const QString& text) const;
    /// Waits until nothing has moved or loaded for a while.
    void settle();

private:
    Probe& probe;
};
