#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

class TextField;

// The total bar below the calculator's list: income minus expenditure of
// today or at the pension start, green with the surplus wording, red with
// the gap wording. Base of the deferred-compensation panel's gap bar, which
// replaces the update step.
class CalcTotal : public ResourceSprite
{
    Q_OBJECT

public:
    CalcTotal(int totalW, int totalH, bool smartphone);

    void setTotalValue(double value);
    void setIsFuture(bool future);
    double totalValue() const { return _totalValue; }
    TextField* descLabel() const { return _descLabel; }
    TextField* totalSumLabel() const { return _totalSumLabel; }

protected:
    virtual void initUI();
    virtual void updateTotalValue();
    QString formatDescLabelText(const QString& text) const;
    void placeAmount();

    bool _smartphone;
    double _scale;
    int _width;
    int _height;
    DisplayObject* _bgShape = nullptr;
    TextField* _descLabel = nullptr;
    TextField* _totalSumLabel = nullptr;
    double _totalValue;
    bool _isFuture = false;
    ListenerScope _listeners;
};
