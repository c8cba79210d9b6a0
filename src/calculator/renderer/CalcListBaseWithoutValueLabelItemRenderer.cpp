/*
 * Builds a plain base row, then strips it: the value label is deleted, its pointer nulled and the
 * name of the go-deeper icon emptied.
 */
#include "calculator/renderer/CalcListBaseWithoutValueLabelItemRenderer.h"

#include "platform/TextField.h"

CalcListBaseWithoutValueLabelItemRenderer::CalcListBaseWithoutValueLabelItemRenderer(int totalW, int totalH,
                                                                                     bool smartphone)
    : CalcListBaseItemRenderer(totalW, totalH, false, smartphone)
{
    showNormalValueLabel = false;
    delete _valueLabel;
    _valueLabel = nullptr;
    goDeeperIconName.clear();
}
