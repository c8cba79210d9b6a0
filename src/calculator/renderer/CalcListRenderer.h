#pragma once

#include "calculator/CalcListDataVO.h"
#include "shell/components/ResourceSprite.h"

// Base of every calculator row: the bound node and the selected look, which
// does nothing here.
class CalcListRenderer : public ResourceSprite
{
    Q_OBJECT

public:
    const CalcListNode& data() const { return _data; }
    virtual void setData(const CalcListNode& node) { _data = node; }
    virtual void updateSelectedStateGfx() {}

protected:
    CalcListNode _data;
};
