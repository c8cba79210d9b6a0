#pragma once

#include "calculator/CalcListDataVO.h"
#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <memory>

class IconButton;
class PeriodicTimer;

// The plus/minus control at the right end of a calculator row. A press sends
// the button's event once; holding repeats it every 50 ms from 250 ms on and
// raises the node's step multiplier (accelerationCount) as the hold goes on.
// In subtotal mode it sends the subtotal events, else the item events; the
// mediator does the stepping and keeps the bounds.
class CalcNumericStepperForBaseItemRenderer : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int ACTION_PLUS = 0;
    static constexpr int ACTION_MINUS = 1;
    static constexpr qint64 REPEAT_DELAY_MS = 50;
    // Ticks of a hold that only wait.
    static constexpr int WAIT_TICKS = 4;

    explicit CalcNumericStepperForBaseItemRenderer(int height, bool isSubTotalStepper = false);
    ~CalcNumericStepperForBaseItemRenderer() override;

    void setData(const CalcListNode& node) { _node = node; }

    IconButton* plusButton() const { return _plus; }
    IconButton* minusButton() const { return _minus; }

private:
    void onPress(int action);
    void stopRepeat();
    void onTick();
    void send(int action);
    void onRemoved();

    bool _isSubTotalStepper;
    std::weak_ptr<CalcListDataVO> _node;
    IconButton* _plus = nullptr;
    IconButton* _minus = nullptr;
    int _lastAction = ACTION_PLUS;
    std::unique_ptr<PeriodicTimer> _timer;
    int _accelerationCounter = 0;
    ListenerScope _listeners;
};
