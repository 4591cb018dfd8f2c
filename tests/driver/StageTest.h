#pragma once

#include "driver/WindowDriver.h"

/// For tests of the platform layer: an empty stage of 600 x 800, on which a drag starts after 10 pixels.
class StageTest : public testing::Test, protected WindowDriver {
protected:
    StageTest()
    {
        openWindow({600, 800});
        stage = std::make_unique<Stage>(nativeStage());
    }

    std::unique_ptr<Stage> stage;
};
