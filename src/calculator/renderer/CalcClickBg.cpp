/*
 * Draws a filled rectangle with a hidden circle in a clipping layer above it. A press moves the
 * circle to the touch point and starts a tween of its scale; the end of the press stops the tween,
 * hides the circle and restores scale 1, from which the next press starts. Removal from the stage
 * stops the tween before the drawings are cleared.
 */
#include "calculator/renderer/CalcClickBg.h"

#include "platform/PointerEvent.h"
#include "platform/Tween.h"

CalcClickBg::CalcClickBg(int totalW, int totalH, quint32 color, quint32 clickColor, double clickAlpha)
{
    _background = addChild(std::make_unique<DisplayObject>());
    _background->graphics().beginFill(color);
    _background->graphics().drawRect(0, 0, totalW, totalH);
    _background->graphics().endFill();
    // The mask: a clipping rectangle that draws nothing and takes no input.
    _clip = addChild(std::make_unique<DisplayObject>());
    _clip->graphics().beginFill(color, 0);
    _clip->graphics().drawRect(0, 0, totalW, totalH);
    _clip->graphics().endFill();
    _clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    _clip->setMouseEnabled(false);
    // Has to be a child of the clip, because the clipping flag acts on children only.
    _ripple = _clip->addChild(std::make_unique<DisplayObject>());
    _ripple->graphics().beginFill(clickColor, clickAlpha);
    _ripple->graphics().drawCircle(0, 0, RIPPLE_RADIUS);
    _ripple->graphics().endFill();
    // The circle lies under the finger, so taking input would keep the release and click from the
    // background.
    _ripple->setMouseEnabled(false);
    _ripple->setVisible(false);

    _listeners.listen(*_background, PointerEvent::MOUSE_DOWN, [this](const Event& e) { onPress(e); });
    // A press can end in several ways, and one left out would leave the circle standing.
    for (const QString& end :
         {PointerEvent::MOUSE_UP, PointerEvent::RELEASE_OUTSIDE, PointerEvent::MOUSE_OUT, PointerEvent::CANCEL})
        _listeners.listen(*_background, end, [this](const Event&) { onRelease(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { onRemoved(); });
}

void CalcClickBg::onPress(const Event& event)
{
    const auto* pointer = event.as<PointerEvent>();
    _ripple->setVisible(true);
    // Scene coordinates become local ones; without a pointer event the circle starts at the top
    // left corner.
    _ripple->setPos(pointer ? _background->mapFromScene(pointer->stagePos()) : QPointF());
    Tween::killTweensOf(_ripple);
    Tween::to(_ripple, RIPPLE_MS, {{QStringLiteral("uniformScale"), RIPPLE_SCALE}},
              Tween::Options::eased(QStringLiteral("quadOut")));
}

void CalcClickBg::onRelease()
{
    Tween::killTweensOf(_ripple);
    _ripple->setUniformScale(1);
    _ripple->setVisible(false);
}

void CalcClickBg::onRemoved()
{
    Tween::killTweensOf(_ripple);
    _listeners.clear();
    _ripple->graphics().clear();
    _clip->graphics().clear();
}
