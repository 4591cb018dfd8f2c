/*
 * Flattens the groups into the single run of rows that the base list works with. setDataProvider
 * builds places, which maps each row to its group and item, together with the kind of each row.
 * createRenderer picks a factory by that kind, while fill and selectedItem go from a row through
 * places back to the record.
 */
#pragma once

#include "platform/kit/RecyclingList.h"

/// A list of groups, each with a header record in `group` and its items in `children`.
template <typename Group>
class GroupedList : public RecyclingList {
public:
    using GroupHeader = decltype(Group::group);
    using Item = typename decltype(Group::children)::value_type;

    /// Both to be set before the groups.
    std::function<ItemRenderer<GroupHeader>*()> headerRendererFactory;
    std::function<ItemRenderer<Item>*()> itemRendererFactory;

    const QList<Group>& dataProvider() const { return groups; }
    void setDataProvider(QList<Group> newGroups)
    {
        groups = std::move(newGroups);
        places.clear();
        std::vector<int> kinds;
        for (int group = 0; group < int(groups.size()); ++group) {
            // Starting at kHeader puts the header before its items and gives an empty group a
            // header too. Groups of 2 and 0 items make the rows (0,-1), (0,0), (0,1), (1,-1).
            for (int item = kHeader; item < int(groups.at(group).children.size()); ++item) {
                places.push_back({group, item});
                kinds.push_back(item == kHeader ? HeaderRow : ItemRow);
            }
        }
        // fill reads groups and places, so both must be complete before the rows are handed over.
        setRows(std::move(kinds));
    }

    /// Null without a selection.
    const Item* selectedItem() const
    {
        // A header row has no item, so it gives null as well.
        return selectedIndex() < 0 ? nullptr : itemAt(places[selectedIndex()]);
    }

protected:
    RowRenderer* createRenderer(int kind) override
    {
        if (kind == HeaderRow)
            return headerRendererFactory();
        return itemRendererFactory();
    }

    void fill(RowRenderer& renderer, int row) override
    {
        // The casts rest on the renderer having come from createRenderer for this row's kind.
        if (const Item* item = itemAt(places[row]))
            static_cast<ItemRenderer<Item>&>(renderer).setData(*item);
        else
            static_cast<ItemRenderer<GroupHeader>&>(renderer).setData(groups.at(places[row].group).group);
    }

private:
    enum Kind { HeaderRow, ItemRow };
    static constexpr int kHeader = -1;

    struct Place {
        int group;
        int item;
    };

    const Item* itemAt(Place place) const
    {
        // The pointer leads into groups and holds only until they are replaced.
        return place.item == kHeader ? nullptr : &groups.at(place.group).children[place.item];
    }

    QList<Group> groups;
    std::vector<Place> places;
};
