#pragma once

#include "platform/kit/RecyclingList.h"

/// A list with one row for each item.
template <typename Item>
class List : public RecyclingList {
public:
    /// To be set before the items.
    std::function<ItemRenderer<Item>*()> itemRendererFactory;

    const QList<Item>& dataProvider() const { return items; }
    void setDataProvider(QList<Item> newItems)
    {
        items = std::move(newItems);
        setRows(std::vector<int>(items.size()));
    }

    /// Null without a selection.
    const Item* selectedItem() const { return selectedIndex() < 0 ? nullptr : &items[selectedIndex()]; }

protected:
    RowRenderer* createRenderer(int) override { return itemRendererFactory(); }
    void fill(RowRenderer& renderer, int row) override
    {
        static_cast<ItemRenderer<Item>&>(renderer).setData(items.at(row));
    }

private:
    QList<Item> items;
};
