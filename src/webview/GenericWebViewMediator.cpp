#include "webview/GenericWebViewMediator.h"

#include "shell/APIDataModel.h"
#include "webview/GenericWebView.h"

void GenericWebViewMediator::onRegister()
{
    view<GenericWebView>().open(inject<APIDataModel>().currentWikiPath());
}
