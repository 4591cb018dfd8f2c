#pragma once

#include "core/CatalogueGroup.h"
#include "platform/kit/ItemRenderer.h"

class ImageLoader;
class Label;

/// A group's name and the icon of its kind.
class SimpleGroupHeaderRenderer : public ItemRenderer<CatalogueGroup::Header> {
protected:
    void initialize() override;
    void commitData() override;

private:
    Label* label = nullptr;
    ImageLoader* icon = nullptr;
};
