#pragma once

#include "platform/kit/ToggleSwitch.h"

class Label;

/// A switch between two labelled sides. Sends `Event::CHANGE`, as does the switch inside it.
class BabyToggle : public Sprite {
public:
    static inline const QString POSITION_LEFT = QStringLiteral("POSITION_LEFT");
    static inline const QString POSITION_RIGHT = QStringLiteral("POSITION_RIGHT");

    explicit BabyToggle(const QString& startPosition = {}, const QString& leftText = {},
                        const QString& rightText = {});

    void updateLanguage(const QString& leftText, const QString& rightText);

    ToggleSwitch* const toggle;
    /// Already up to date when an owner's handler on `toggle` runs.
    QString position = POSITION_LEFT;

private:
    void arrange();

    Label* leftLabel;
    Label* rightLabel;
};
