/*
 * Registers the recorder as Qt's handler for each listed scheme and unregisters them on
 * destruction.
 */
#include "BrowserRecorder.h"

#include <QDesktopServices>

BrowserRecorder::BrowserRecorder()
{
    for (const QString& scheme : SCHEMES)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

BrowserRecorder::~BrowserRecorder()
{
    for (const QString& scheme : SCHEMES)
        QDesktopServices::unsetUrlHandler(scheme);
}
