/*
 * Finds how far a font must grow to match the login body text: atLeastBody() takes the stage size,
 * growthFor() the factor, grown() applies it.
 */
#include "wizard/gui/LegibleText.h"

#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "wizard/Scaler.h"

#include <algorithm>
#include <cmath>

int LegibleText::minimumPixelSize(QSizeF stage)
{
    // A style without a size counts as 0, which leaves every text as it is.
    const double size = WhiteLabelContext::instance().getStyle(BODY_STYLE).size.value_or(0);
    const double formScale = DimensionsUtil::isPhoneBuild()
                                 ? std::min(stage.width(), stage.height()) / DimensionsUtil::DESIGN_WIDTH_PORTRAIT
                                 : std::max(stage.width(), stage.height()) / DimensionsUtil::DESIGN_WIDTH_LANDSCAPE;
    return int(std::lround(size * formScale));
}

double LegibleText::growthFor(const TextFormat& body, QSizeF stage)
{
    const int size = body.font.pixelSize();
    // A minimum of 18 against a body of 12 gives 1.5; against 20 it gives 1, so text never
    // shrinks.
    return size > 0 ? std::max(1.0, double(minimumPixelSize(stage)) / size) : 1.0;
}

TextFormat LegibleText::grown(TextFormat format, double growth)
{
    // QFont reports -1 for a font sized in points, which stays unchanged.
    if (growth > 1 && format.font.pixelSize() > 0)
        format.font.setPixelSize(int(std::lround(format.font.pixelSize() * growth)));
    return format;
}

TextFormat LegibleText::atLeastBody(const TextFormat& format)
{
    return grown(format, growthFor(format, wizardStage()));
}

QSizeF LegibleText::wizardStage()
{
    return QSizeF(Scaler::stageWidth(), Scaler::stageHeight());
}
