#include "webview/LocalWebviewMediator.h"

#include "shell/APIDataModel.h"
#include "webview/LocalWebviewView.h"

void LocalWebviewMediator::onRegister()
{
    view<LocalWebviewView>().showHTML(inject<APIDataModel>().localHTMLFile());
}
