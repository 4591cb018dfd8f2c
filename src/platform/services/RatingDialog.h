#pragma once

#include "platform/device/RatingService.h"

class Control;
class KeyboardEvent;

/// The rating request as a plain modal dialog on the stage. The back key cancels it, and "rate" opens the
/// application's page in the store.
class RatingDialog : public RatingService {
public:
    /// The two `VectorFonts` faces in which it writes.
    RatingDialog(QString boldFace, QString regularFace);

    bool isSupported() const override { return true; }
    void showDialog() override;

private:
    void build();
    void answer(const QString& result);
    void onKeyDown(KeyboardEvent& event);

    QString boldFace;
    QString regularFace;
    QPointer<Control> dialog;
};
