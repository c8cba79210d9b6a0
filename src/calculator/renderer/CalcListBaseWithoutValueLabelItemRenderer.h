#pragma once

#include "calculator/renderer/CalcListBaseItemRenderer.h"

// A row without amount and without arrow: the gender choices of the family editor.
class CalcListBaseWithoutValueLabelItemRenderer : public CalcListBaseItemRenderer
{
    Q_OBJECT

public:
    CalcListBaseWithoutValueLabelItemRenderer(int totalW, int totalH, bool smartphone = defaultLayout());
};
