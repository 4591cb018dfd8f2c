#pragma once

#include "platform/kit/Control.h"

class RecyclingList;

/// What a list knows of the renderer of a row, whatever its data.
class RowRenderer : public Control {
public:
    /// The list that shows this row; null while the renderer waits to be reused.
    RecyclingList* owner() const { return list; }
    /// Asks the list to take this row as its selection.
    void select();
    /// Whether the list gives this row its data only to learn its height, and will not show it so: what takes
    /// no part in the height, such as a picture from the network, can be left until it is shown.
    bool isOnlyMeasured() const { return onlyMeasured; }

protected:
    /// Shows the current data.
    virtual void commitData() = 0;

private:
    friend class RecyclingList;

    RecyclingList* list = nullptr;
    int row = -1;
    bool onlyMeasured = false;
};

/// A row that builds itself once, in `initialize`, and is then given one record after another. It is as
/// high as its children reach.
template <typename Data>
class ItemRenderer : public RowRenderer {
public:
    /// Null when the renderer shows nothing.
    const Data* data() const { return record ? &*record : nullptr; }
    void setData(std::optional<Data> data)
    {
        record = std::move(data);
        validate();
        commitData();
    }

private:
    std::optional<Data> record;
};
