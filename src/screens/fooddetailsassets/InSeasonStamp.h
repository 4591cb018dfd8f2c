#pragma once

#include "platform/display/Sprite.h"

class Label;
class Quad;

/// Names a food's season on a strip that is green during that season and red outside it.
class InSeasonStamp : public Sprite {
public:
    InSeasonStamp();

    /// Months count from 1, and both belong to the season. A start of 0 hides the badge.
    void setSeason(int start, int end);

private:
    Quad* podloga;
    Label* label;
};
