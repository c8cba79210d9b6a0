/*
 * Reads the resolution provider afresh on each call and cuts the pixel measures down to whole
 * numbers.
 */
#include "wizard/gui/GuiMetrics.h"

#include "wizard/WizardResolutionProvider.h"

GuiMetrics GuiMetrics::current()
{
    const auto& provider = WizardResolutionProvider::getInstance();
    GuiMetrics m;
    m.s = provider.guiScaleMulti();
    // At s = 2 the border is 40 and the centre 4.
    const int border = int(20 * m.s), centre = int(2 * m.s);
    m.skinGrid = QRect(border, border, centre, centre);
    m.iconCell = int(96 * provider.guiGfxScaleMulti());
    m.numberCell = int(48 * provider.guiGfxScaleMulti());
    m.bottomLine = int(6 * m.s);
    m.purpleBottomLine = int(14 * m.s);
    return m;
}
