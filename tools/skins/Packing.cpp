/*
 * Packs boxes greedily: `packBoxes` sorts them and asks `highestFreePlace` for a spot for each in
 * turn, and a box once placed never moves.
 */
#include "Packing.h"

#include "Files.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

/// A box that is pushed up and left rests against the strip's edges or against other boxes.
QRect highestFreePlace(QSize size, const std::vector<QRect>& taken, int width)
{
    std::set<int> lefts{0};
    std::set<int> tops{0};
    for (const QRect& box : taken) {
        lefts.insert(box.x() + box.width());
        tops.insert(box.y() + box.height());
    }
    // Trying the rows first puts a box as high as it can go, and then as far left. Nothing lies
    // below the lowest bottom edge, so the search fails only for a box wider than the strip.
    for (const int y : tops) {
        for (const int x : lefts) {
            const QRect place(QPoint(x, y), size);
            const auto overlaps = [&](const QRect& box) { return box.intersects(place); };
            if (place.right() < width && std::ranges::none_of(taken, overlaps))
                return place;
        }
    }
    fail(QString("a box %1 wide does not fit in %2").arg(size.width()).arg(width));
}

} // namespace

std::vector<QRect> packBoxes(const std::vector<QSize>& sizes, int width)
{
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{},
                             [&](size_t i) { return std::pair(sizes[i].height(), sizes[i].width()); });

    std::vector<QRect> places(sizes.size());
    // Boxes not yet placed are null rectangles, which intersect nothing and only add the edge 0
    // again.
    for (const size_t i : order)
        places[i] = highestFreePlace(sizes[i], places, width);
    return places;
}
