#pragma once

#include "calculator/renderer/CalcListBaseItemRenderer.h"

// The income row: instead of one amount a right-aligned block of the gross
// amount and, unless the node hides it, the net amount, each with its caption.
class CalcListInComeItemRenderer : public CalcListBaseItemRenderer
{
    Q_OBJECT

public:
    CalcListInComeItemRenderer(int totalW, int totalH, bool smartphone = defaultLayout());

    void setData(const CalcListNode& node) override;

    TextField* grossAmount() const { return _amount1; }
    TextField* netAmount() const { return _amount2; }

protected:
    void initUI() override;
    void posElements() override;

private:
    void refreshAmounts();

    DisplayObject* _block = nullptr;
    TextField* _caption1 = nullptr;
    TextField* _amount1 = nullptr;
    TextField* _caption2 = nullptr;
    TextField* _amount2 = nullptr;
    ListenerScope _valueListener;
};
