#pragma once

#include "platform/device/RatingService.h"

/// A rating dialog that counts its showings, and answers when the test says so.
class ScriptedRating : public RatingService {
public:
    bool isSupported() const override { return true; }
    void showDialog() override
    {
        ++timesShown;
        dispatchEventWith(DIALOG_DISPLAYED);
    }

    /// Sends one of the notices of `RatingService`.
    void answer(const QString& type) { dispatchEventWith(type); }

    int timesShown = 0;
};
