/*
 * Slides the beige background during a scroll by tweening each child of the render target, not the
 * target itself.
 */
#include "wizard/stageLayers/St07_BeigeBgLayer.h"

#include "platform/Tween.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/SpriteMobile.h"
#include "wizard/WizardClock.h"
#include "wizard/layertypes/LayerScrollBuilder.h"
#include "wizard/resourceManager/ResourceManager.h"

void St07_BeigeBgLayer::scroll(const QString& gui_lastScrollState)
{
    const qint32 w = Scaler::truncate(resources().getImage("bgStatic_0")->width());
    // With an image 800 wide, a left scroll takes a child from x 800 to 0 and one from 0 to -800.
    const qint32 distance = isLeft(gui_lastScrollState) ? -w : w;
    // The configuration gives seconds, the tween takes milliseconds: 0.5 becomes 500.
    const qint64 ms = qint64(stageConfig().value("horizontalScrollTime").toDouble() * 1000);
    for (int i = 0; i < renderTarget().numChildren(); ++i) {
        DisplayObject* child = renderTarget().getChildAt(i);
        Tween::to(child, ms, {{"x", child->x() + distance}, {"y", 0.0}},
                  {.ease = LayerScrollBuilder::EASE_IN, .clock = &wizardClock()});
    }
}
