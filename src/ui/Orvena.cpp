#include "ui/Orvena.h"

#include "assets/Assets.h"
#include "core/DataManager.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Stage.h"
#include "ui/Theme.h"
#include "ui/TouchableButton.h"
#include "ui/VexelScene.h"

Orvena::Orvena()
{
    Assets::embedVectorFonts();
    addOnceListener(Event::ADDED_TO_STAGE, this, &Orvena::onAddedToStage);
}

Orvena::~Orvena()
{
    if (!mVexel)
        return;
    mVexel.reset();
    StateMachine::shutDown();
}

void Orvena::addTo(NativeStage& window)
{
    stage = &window;
    dispatchEventWith(Event::ADDED_TO_STAGE);
}

void Orvena::onAddedToStage()
{
    stage->addOnceListener(Event::RESIZE, this, &Orvena::onStageResize);
}

void Orvena::onStageResize()
{
    delay_timer.start(1000, [this] { initVexel(); });
    // The window is still empty, so nobody sees this hold anything up.
    preparation_timer.start(100, [this] { stage->prepareStockItems(); });
}

void Orvena::initVexel()
{
    const QSizeF size(stage->stageWidth(), stage->stageHeight());
    StateMachine::init();
    StateMachine::setScreenScale(size.width(), size.height());
    TouchableButton::setMovementTolerance(px(40));
    DataManager::initCachedLoading();

    Stage::setHandleLostContext(true);
    mVexel = std::make_unique<Stage>(*stage);
    mVexel->setAntiAliasing(1);
    mVexel->setStageSize(size);
    mVexel->setViewPort({QPointF(), size});
    mVexel->start<VexelScene>();
}
