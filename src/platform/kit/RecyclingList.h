#pragma once

#include "platform/kit/ItemRenderer.h"
#include "platform/kit/Scroller.h"

#include <map>

/// The base of the lists: has renderers only for the rows in view, and reuses them as it scrolls.
/// Sends `Event::CHANGE` when its selection changes, and `Event::TRIGGERED` after every tap on a row.
class RecyclingList : public Scroller {
public:
    /// The selected row, or -1.
    int selectedIndex() const { return selectedRow; }
    void setSelectedIndex(int row);
    /// Refused while the list scrolls: a dragged row moves with the finger, so it cannot tell a drag itself.
    void selectByTouch(int row);

    /// By default all rows of one kind are as high as the first; with this, each row is measured.
    void setVariableRowHeights(bool variable) { hasVariableHeights = variable; }
    /// Scrolls that row to the middle of the view, as far as the content allows.
    void scrollToRow(int row);

protected:
    RecyclingList();

    /// Replaces all rows, and clears the selection. Rows of one kind share renderers.
    void setRows(std::vector<int> kinds);
    virtual RowRenderer* createRenderer(int kind) = 0;
    virtual void fill(RowRenderer& renderer, int row) = 0;

    void draw() override;
    QSizeF measure() const override;
    double contentLength() const override { return rowTops.back(); }
    void viewChanged() override;

private:
    void measureRows();
    RowRenderer* take(int row, bool onlyToMeasure = false);
    void putAside(int row, RowRenderer* renderer);

    std::vector<int> rowKinds;
    /// One for each row, and the bottom of the last.
    std::vector<double> rowTops{0};
    std::map<int, RowRenderer*> inView;
    std::map<int, std::vector<RowRenderer*>> spare;
    int selectedRow = -1;
    bool hasVariableHeights = false;
};
