#pragma once

#include "calculator/renderer/CalcListRenderer.h"
#include "platform/ListenerScope.h"

class CalcClickBg;
class TextField;

// The read-only subtotal row of a list: a caption and the list's sum, which
// it also announces (ON_SUB_TOTAL_CHANGE, 1 ms after every change) for the
// breadcrumb's value.
class CalcSubTotal : public CalcListRenderer
{
    Q_OBJECT

public:
    static constexpr qint64 NOTICE_DELAY_MS = 1;

    CalcSubTotal(int totalW, int totalH, bool smartphone = defaultLayout());
    static bool defaultLayout();

    void setData(const CalcListNode& node) override;
    void setSubTotalValue(double value);
    double subTotalValue() const { return _subTotal; }
    TextField* sumLabel() const { return _sum; }

private:
    void placeSum();

    double _scale;
    int _width;
    int _height;
    double _subTotal;
    CalcClickBg* _bg;
    TextField* _caption;
    TextField* _sum;
    ListenerScope _nodeListener;
};
