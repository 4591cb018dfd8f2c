#pragma once

#include "Content.h"
#include "Problems.h"
#include "platform/text/FontDescriptor.h"

#include <span>

/// Checks that the bitmap fonts can draw every text, and that names fit wherever a screen shows them.
class TextFit {
public:
    /// A place on a screen that shows a text, in design units.
    struct Slot {
        const char* name;
        bool bold;
        int size;
        int width;
        int lines = 1;
        bool upperCase = false;
    };

    TextFit(FontDescriptor bold, FontDescriptor regular, Problems& problems);

    void check(const Content& content);

private:
    using Slots = std::span<const Slot>;

    void check(const Written& entry, const QString& field, const Translated& texts, Slots places = {});
    void check(const Written& entry, const QString& field, const QString& text, Slots places);
    /// Why the text does not fit; empty when it does.
    QString overflow(const QString& text, const Slot& slot) const;

    FontDescriptor boldFont;
    FontDescriptor regularFont;
    Problems& problems;
};
