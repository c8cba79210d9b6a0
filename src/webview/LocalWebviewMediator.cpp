/*
 * Takes the page text from the shared APIDataModel at the moment of showing, keeping no copy here.
 */
#include "webview/LocalWebviewMediator.h"

#include "shell/APIDataModel.h"
#include "webview/LocalWebviewView.h"

void LocalWebviewMediator::showContent()
{
    view<LocalWebviewView>().show(inject<APIDataModel>().localHTMLFile());
}
