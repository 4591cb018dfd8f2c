/*
 * Lets logic tests change the screen by hand and read back, as one string, the order in which the
 * footer was called.
 */
#pragma once

#include "core/Footer.h"
#include "core/Navigation.h"

/// Stands in for the navigator, the slide and the footer.
class FakeShell : public Navigation, public Footer {
public:
    void show(const QString& screen)
    {
        // Set before the hook runs, so a listener that asks for the active screen gets the new
        // one.
        active = screen;
        hook();
    }

    QString activeScreenID() const override { return active; }
    // Keeps one listener, the latest; show needs it to be set.
    void addChangeListener(QObject*, std::function<void()> listener) override { hook = std::move(listener); }
    SlideSettings* createSlideTransition() override { return &slide; }

    void init() override { footerCalls += "init "; }
    void hideMe(double) override { footerCalls += "hide "; }
    void deactivateAllButtons() override { footerCalls += "dim "; }
    void activateButton(int tab) override { footerCalls += QString::number(tab); }

    SlideSettings slide;
    QString footerCalls;

private:
    QString active;
    std::function<void()> hook;
};
