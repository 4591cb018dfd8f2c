#pragma once

#include "platform/kit/Button.h"

class KeyboardEvent;

/// A button that shows the selected row, or a prompt, and opens the rows as a pop-up in the middle of the
/// stage. Sends `Event::CHANGE` when the selection changes and `Event::CLOSE` when the pop-up closes,
/// which a tap on a row, a tap beside it and the back key all do.
class PickerList : public Button {
public:
    struct PopUpStyle {
        std::function<Quad*()> makeBackground;
        /// The least room between the pop-up and the stage's edges.
        QMarginsF margins;
        QMarginsF padding;
        BitmapTextFormat rowFormat;
        double rowPadding = 0;
    };

    PickerList(const BitmapTextFormat& buttonFormat, PopUpStyle style, QStringList rows);

    /// The selected row, or -1.
    int selectedIndex() const { return selected; }
    void setSelectedIndex(int row);
    void setPrompt(const QString& text);

protected:
    void removedFromStage() override;

private:
    void open();
    void close();
    void onKeyDown(KeyboardEvent& event);

    PopUpStyle style;
    QStringList rows;
    QString prompt;
    int selected = -1;
    QPointer<Control> popUp;
};
