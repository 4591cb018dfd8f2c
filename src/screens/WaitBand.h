#pragma once

#include "platform/display/Sprite.h"

/// The red band across the photo of an item for which the baby is still too young.
class WaitBand : public Sprite {
public:
    /// `advice` follows the baby's name.
    explicit WaitBand(const QString& advice);
};
