#pragma once

#include "platform/device/Timer.h"
#include "platform/events/EventDispatcher.h"

class NativeStage;
class Stage;

/// The entry object. It gives the window a second to settle on its size, and then starts the logic and
/// the display tree, once.
class Orvena : public EventDispatcher {
public:
    Orvena();
    ~Orvena() override;

    /// The host calls this before it opens the window.
    void addTo(NativeStage& window);

private:
    void onAddedToStage();
    void onStageResize();
    void initVexel();

    NativeStage* stage = nullptr;
    std::unique_ptr<Stage> mVexel;
    Timer delay_timer;
    Timer preparation_timer;
};
