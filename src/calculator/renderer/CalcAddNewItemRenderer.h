#pragma once

#include "calculator/renderer/CalcListBaseItemRenderer.h"

// The family list's add-new row. Without children it has the add look (grey
// label, plus sign); once a gender was picked under it, the member look: the
// member's gender label and icon, a child's age in brackets, the edit sign.
class CalcAddNewItemRenderer : public CalcListBaseItemRenderer
{
    Q_OBJECT

public:
    CalcAddNewItemRenderer(int totalW, int totalH, bool smartphone = defaultLayout());

    void setData(const CalcListNode& node) override;

protected:
    void onUpdateItemRenderer() override;

private:
    void chooseLook(bool member);
    void applyMember();
    bool _member = false;
};
