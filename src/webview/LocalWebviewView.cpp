/*
 * Loads the text into the bridge from newBridge() as HTML, loadString's default type, so the page
 * script is inserted.
 */
#include "webview/LocalWebviewView.h"

#include "webview/WebViewBridge.h"

void LocalWebviewView::show(const QString& html)
{
    newBridge().loadString(html);
}
