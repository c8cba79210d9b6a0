/*
 * Flips a flag on each click and lets a tween carry the thumb to the matching end. The flag
 * changes at once, so CHANGE goes out with isSelected() already new while the slide has yet to
 * finish.
 */
#include "wizard/gui/kit/KitToggleSwitch.h"

#include "platform/PointerEvent.h"
#include "platform/Tween.h"
#include "wizard/WizardClock.h"
#include "wizard/gui/kit/KitButton.h"

KitToggleSwitch::KitToggleSwitch(qreal width, std::unique_ptr<KitButton> track, std::unique_ptr<KitButton> thumb,
                                 DisplayObject* parent)
    : DisplayObject(parent), _width(width), _track(addChild(std::move(track))), _thumb(addChild(std::move(thumb)))
{
    _thumb->setPos(thumbX(false), _thumb->y());
    addEventListener(PointerEvent::CLICK, [this](const Event&) { setIsSelected(!_selected); });
}

KitToggleSwitch::~KitToggleSwitch()
{
    // The tween's update callback captures this switch, so it must not outlive it.
    if (_slide)
        _slide->kill();
}

qreal KitToggleSwitch::thumbX(bool selected) const
{
    // A switch 80 wide with a thumb of 30 puts it at 50 when on.
    return selected ? _width - _thumb->size().width() : 0;
}

void KitToggleSwitch::setIsSelected(bool selected)
{
    if (selected == _selected)
        return;
    _selected = selected;
    // A quick second flip would otherwise leave two tweens pulling the thumb to opposite ends.
    if (_slide)
        _slide->kill();
    TweenOptions options = TweenOptions::eased(QStringLiteral("cubicOut"));
    options.clock = &wizardClock();
    options.onUpdate = [this] {
        if (_onThumbMove)
            _onThumbMove();
    };
    _slide = Tween::to(_thumb, THUMB_SLIDE_MS, {{"x", thumbX(selected)}}, options);
    dispatchEvent(Event(CHANGE));
}
