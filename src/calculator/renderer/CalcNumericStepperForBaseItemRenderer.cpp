/*
 * Stacks two icon buttons that share one repeat timer and one remembered action. A press sends its
 * event at once and starts the timer; after the waiting ticks, each tick first writes the step
 * multiplier into the node and then sends the action again. The end of a hold stops the timer and
 * sets the multiplier back to 1. The node is held weakly, so the stepper does not keep it alive.
 * Leaving the stage is final, as the listeners are not set up again.
 */
#include "calculator/renderer/CalcNumericStepperForBaseItemRenderer.h"

#include "calculator/CalcSideBarEvent.h"
#include "calculator/renderer/IconButton.h"
#include "platform/PeriodicTimer.h"
#include "platform/PointerEvent.h"
#include "shell/DimensionsUtil.h"

#include <cmath>

CalcNumericStepperForBaseItemRenderer::CalcNumericStepperForBaseItemRenderer(int height, bool isSubTotalStepper)
    : _isSubTotalStepper(isSubTotalStepper)
{
    const double f = DimensionsUtil::instance().getFactor();
    const int w = int(std::trunc(130 * f));
    // Integer division: a height of 101 gives two buttons of 50, the minus button starting at y =
    // 50.
    const int h = height / 2;
    // Moves the plus icon down and the minus icon up, so that the pair sits closer together around
    // the middle.
    const int shift = int(std::trunc(4 * f));
    const qint64 color = getColor(QStringLiteral("@colors/calcSelectColor"));
    _plus = static_cast<IconButton*>(addChild(std::make_unique<IconButton>(
        w, h, getDrawable(QStringLiteral("@drawables/iconCalcPlus")), 0, shift, false, nullptr, true, color)));
    _minus = static_cast<IconButton*>(addChild(std::make_unique<IconButton>(
        w, h, getDrawable(QStringLiteral("@drawables/iconCalcMinus")), 0, -shift, false, nullptr, true, color)));
    _minus->setY(h);

    _listeners.listen(*_plus, PointerEvent::MOUSE_DOWN, [this](const Event&) { onPress(ACTION_PLUS); });
    _listeners.listen(*_minus, PointerEvent::MOUSE_DOWN, [this](const Event&) { onPress(ACTION_MINUS); });
    for (IconButton* button : {_plus, _minus}) {
        // A hold repeats only while it stays on its button: a release
        // anywhere, leaving the button and losing the press all end it.
        for (const QString& end :
             {PointerEvent::MOUSE_UP, PointerEvent::RELEASE_OUTSIDE, PointerEvent::MOUSE_OUT, PointerEvent::CANCEL})
            _listeners.listen(*button, end, [this](const Event&) { stopRepeat(); });
        // A press goes no further than the stepper: the row below stays as it is.
        _listeners.listen(*button, PointerEvent::CLICK, [](const Event& e) { e.stopPropagation(); });
    }
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { onRemoved(); });
}

CalcNumericStepperForBaseItemRenderer::~CalcNumericStepperForBaseItemRenderer() = default;

void CalcNumericStepperForBaseItemRenderer::send(int action)
{
    using C = CalcSideBarEvent;
    QString type;
    if (_isSubTotalStepper)
        type = action == ACTION_PLUS ? C::ON_SUB_TOTAL_PLUS_BUTTON_CLICK : C::ON_SUB_TOTAL_MINUS_BUTTON_CLICK;
    else
        type = action == ACTION_PLUS ? C::ON_ITEM_RENDERER_NUM_STEPPER_PLUS : C::ON_ITEM_RENDERER_NUM_STEPPER_MINUS;
    // The event carries a null node if none was set or it is already gone, so receivers have to
    // expect that.
    dispatchEvent(CalcSideBarEvent(type, true, _node.lock()));
}

void CalcNumericStepperForBaseItemRenderer::onPress(int action)
{
    // Sent before the timer is touched, so even the shortest tap makes one step.
    send(action);
    _lastAction = action;
    // onTick measures the initial wait by the timer's count, so a timer kept from an earlier hold
    // is reset before it starts again.
    if (!_timer)
        _timer = std::make_unique<PeriodicTimer>(REPEAT_DELAY_MS, [this] { onTick(); });
    else
        _timer->reset();
    _timer->setPeriod(REPEAT_DELAY_MS);
    _timer->start();
}

void CalcNumericStepperForBaseItemRenderer::stopRepeat()
{
    if (_timer)
        _timer->stop();
    // The counter serves only the node's multiplier, so both go back together and the next hold
    // starts with single steps.
    if (const CalcListNode node = _node.lock()) {
        node->accelerationCount = 1;
        _accelerationCounter = 1;
    }
}

void CalcNumericStepperForBaseItemRenderer::onTick()
{
    if (_timer->currentCount() <= WAIT_TICKS)
        return;
    // Set before send, so that the receiver already finds the multiplier for this step. With the
    // counter starting at 1, repeats 1 to 10 use 1, 11 to 20 use 2, 21 to 30 use 4 and later ones
    // 10.
    if (const CalcListNode node = _node.lock())
        node->accelerationCount = _accelerationCounter > 30 ? 10 : _accelerationCounter > 20 ? 4
                                                              : _accelerationCounter > 10 ? 2
                                                                                          : 1;
    ++_accelerationCounter;
    send(_lastAction);
}

void CalcNumericStepperForBaseItemRenderer::onRemoved()
{
    // Finished: no tick reaches a stepper that has left the stage.
    _timer.reset();
    _listeners.clear();
}
