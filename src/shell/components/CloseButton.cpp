#include "shell/components/CloseButton.h"

#include <QCursor>

CloseButton::CloseButton()
{
    _icon = addChild(getDrawable(QStringLiteral("@drawables/iconClose")));
    _icon->setPos(0, 0);
    _icon->setMouseEnabled(false);
    // The picture decodes later; the hit area has the holder's final size now.
    graphics().beginFill(0, 0);
    graphics().drawRect(0, 0, _icon->width(), _icon->height());
    graphics().endFill();
    setCursor(Qt::PointingHandCursor);
}
