/*
 * Computes the side border, scales and centres the content with it, and paints the veil behind.
 */
#include "content/StopLayout.h"

#include "platform/DisplayObject.h"
#include "shell/DimensionsUtil.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace StopLayout {

double border()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenWidth = screen ? screen->availableGeometry().width() : 0;
    // A screen 1000 wide gives about 182.6, unless 374 dp is less; without a screen the border is
    // 0.
    return std::min(screenWidth * BORDER_RATIO, DimensionsUtil::instance().dpToPx(BORDER_LIMIT));
}

void fit(DisplayObject& container, QSizeF stage)
{
    // A stage of 1460 with borders of 182.5 gives scale 1; the lower bound prevents a negative
    // scale on a narrow stage.
    container.setUniformScale(std::max(0.0, stage.width() - 2 * border()) / DESIGN_WIDTH);
    container.setPos(stage.width() / 2 - container.width() / 2, stage.height() / 2 - container.height() / 2);
}

void drawVeil(DisplayObject& veil, QSizeF stage, quint32 color)
{
    // Without clearing, repeated calls would layer translucent fills and darken the veil.
    veil.graphics().clear();
    veil.graphics().beginFill(color, BACKGROUND_ALPHA);
    veil.graphics().drawRect(0, 0, stage.width(), stage.height());
    veil.graphics().endFill();
}

} // namespace StopLayout
