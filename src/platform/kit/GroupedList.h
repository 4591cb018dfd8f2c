#pragma once

#include "platform/kit/RecyclingList.h"

/// A list of groups, each with a header record in `group` and its items in `children`.
/// `Groups` is the sequence of them, which the list shares and does not copy.
template <typename Groups>
class GroupedList : public RecyclingList {
public:
    using GroupHeader = decltype(Groups::value_type::group);
    using Item = typename decltype(Groups::value_type::children)::value_type;

    /// Both to be set before the groups.
    std::function<ItemRenderer<GroupHeader>*()> headerRendererFactory;
    std::function<ItemRenderer<Item>*()> itemRendererFactory;

    /// Null until groups were given.
    const std::shared_ptr<const Groups>& dataProvider() const { return groups; }
    void setDataProvider(std::shared_ptr<const Groups> newGroups)
    {
        groups = std::move(newGroups);
        places.clear();
        std::vector<int> kinds;
        for (int group = 0; groups && group < int(groups->size()); ++group) {
            for (int item = kHeader; item < int((*groups)[group].children.size()); ++item) {
                places.push_back({group, item});
                kinds.push_back(item == kHeader ? HeaderRow : ItemRow);
            }
        }
        setRows(std::move(kinds));
    }

    /// Null without a selection.
    const Item* selectedItem() const
    {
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
        if (const Item* item = itemAt(places[row]))
            static_cast<ItemRenderer<Item>&>(renderer).setData(*item);
        else
            static_cast<ItemRenderer<GroupHeader>&>(renderer).setData((*groups)[places[row].group].group);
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
        return place.item == kHeader ? nullptr : &(*groups)[place.group].children[place.item];
    }

    std::shared_ptr<const Groups> groups;
    std::vector<Place> places;
};
