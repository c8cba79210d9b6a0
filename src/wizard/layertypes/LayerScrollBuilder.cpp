/*
 * Moves the layer off the stage at once and returns a single start function that brings it to x 0,
 * y 0 when called. A type that is neither of the two leaves y as it stands.
 */
#include "wizard/layertypes/LayerScrollBuilder.h"

#include "platform/Tween.h"
#include "wizard/SpriteMobile.h"
#include "wizard/WizardClock.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QPointer>

LayerTweens LayerScrollBuilder::buildTweenAnim(const QString& layerScrollBuilderType, SpriteMobile& renderTarget,
                                               const StageInitDAO&, double, double)
{
    const qint64 duration = 0;
    if (layerScrollBuilderType == BOTTOM_TOP)
        renderTarget.setY(StageInitDAO::viewHeight());
    else if (layerScrollBuilderType == TOP_BOTTOM)
        renderTarget.setY(-StageInitDAO::viewHeight());
    // The start function may be called after the layer has been deleted, so it holds a QPointer,
    // which then reads null, and not the reference.
    QPointer<SpriteMobile> target(&renderTarget);
    return {[target, duration](std::function<void()> onComplete) -> QPointer<Tween> {
        if (!target) { // the view went first: the group must still end
            if (onComplete)
                onComplete();
            return {};
        }
        return Tween::to(target, duration, {{"x", 0.0}, {"y", 0.0}},
                         {.ease = EASE_IN, .onComplete = std::move(onComplete), .clock = &wizardClock()});
    }};
}
