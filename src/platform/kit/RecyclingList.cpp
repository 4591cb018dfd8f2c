/*
 * Lays rows out under one another and scrolls them with few renderers. New rows are first measured
 * into `rowTops`; from then on a change of the view looks up there which rows it touches, puts the
 * renderers of the others into `spare` by kind, and takes from there what the arriving rows need.
 */
#include "platform/kit/RecyclingList.h"

#include <algorithm>
#include <cmath>

RecyclingList::RecyclingList()
    : Scroller(Qt::Vertical)
{
}

void RecyclingList::setSelectedIndex(int row)
{
    if (std::exchange(selectedRow, row) != row)
        dispatchEventWith(Event::CHANGE);
}

void RecyclingList::selectByTouch(int row)
{
    if (isScrolling())
        return;
    // A listener to the change may destroy the list, and then nothing more may be sent.
    const QPointer<RecyclingList> self(this);
    setSelectedIndex(row);
    if (self)
        dispatchEventWith(Event::TRIGGERED);
}

void RecyclingList::scrollToRow(int row)
{
    // For a row from 200 to 240, a view of 400 and a top padding of 10 this asks for 30, which
    // puts the row's middle at 200.
    scrollToPosition((rowTops.at(row) + rowTops.at(row + 1) - viewLength()) / 2 + padding().top());
}

void RecyclingList::setRows(std::vector<int> kinds)
{
    // Must come before `rowKinds` is replaced, since `putAside` looks up the old row's kind there.
    for (const auto& [row, renderer] : std::exchange(inView, {}))
        putAside(row, renderer);
    rowKinds = std::move(kinds);
    measureRows();
    measureChanged();
    setSelectedIndex(-1);
}

void RecyclingList::draw()
{
    for (const auto& [row, renderer] : inView)
        renderer->setWidth(localBounds().marginsRemoved(padding()).width());
    Scroller::draw();
}

QSizeF RecyclingList::measure() const
{
    return QSizeF(0, contentLength()).grownBy(padding());
}

void RecyclingList::viewChanged()
{
    const double top = scrollPosition() - padding().top();
    // With tops 0, 40, 80, 120 and a view from 50 to 100, `first` is 1 and `end` is 3. A pull
    // above the first row would give -1.
    const int first = std::max(0, int(std::ranges::upper_bound(rowTops, top) - rowTops.begin()) - 1);
    const int end = std::min(int(rowKinds.size()),
                             int(std::ranges::lower_bound(rowTops, top + viewLength()) - rowTops.begin()));

    // Departing rows go first, so that the arriving ones can reuse their renderers.
    std::erase_if(inView, [&](const auto& entry) {
        const bool hasLeft = entry.first < first || entry.first >= end;
        if (hasLeft)
            putAside(entry.first, entry.second);
        return hasLeft;
    });
    for (int row = first; row < end; ++row) {
        if (!inView.contains(row))
            (inView[row] = take(row))->setY(rowTops[row]);
    }
}

void RecyclingList::measureRows()
{
    std::map<int, double> heightOfKind;
    rowTops = {0};
    for (int row = 0; row < int(rowKinds.size()); ++row) {
        // Kinds 0, 1, 0 with heights 40 and 60 give the tops 0, 40, 100, 140 from two
        // measurements.
        if (hasVariableHeights || !heightOfKind.contains(rowKinds[row])) {
            RowRenderer* renderer = take(row, true);
            heightOfKind[rowKinds[row]] = std::ceil(renderer->height());
            putAside(row, renderer);
        }
        rowTops.push_back(rowTops.back() + heightOfKind[rowKinds[row]]);
    }
}

RowRenderer* RecyclingList::take(int row, bool onlyToMeasure)
{
    auto& waiting = spare[rowKinds[row]];
    if (waiting.empty()) {
        waiting.push_back(createRenderer(rowKinds[row]));
        viewPort()->addChild(waiting.back());
    }
    RowRenderer* renderer = waiting.back();
    waiting.pop_back();

    renderer->list = this;
    renderer->row = row;
    renderer->onlyMeasured = onlyToMeasure;
    renderer->setVisible(true);
    renderer->setWidth(localBounds().marginsRemoved(padding()).width());
    fill(*renderer, row);
    return renderer;
}

void RecyclingList::putAside(int row, RowRenderer* renderer)
{
    renderer->list = nullptr;
    renderer->setVisible(false);
    spare[rowKinds[row]].push_back(renderer);
}
