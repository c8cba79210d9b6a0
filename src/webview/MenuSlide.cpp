/*
 * Forwards both values from MainMenuView at each call and stores nothing.
 */
#include "webview/MenuSlide.h"

#include "views/components/menu/MainMenuView.h"

qint64 MenuSlide::durationMs()
{
    return MainMenuView::slideMs();
}

QString MenuSlide::ease()
{
    return MainMenuView::SLIDE_EASE;
}
