#include "views/mediators/MainMenuItemMediator.h"

#include "shell/APIDataModel.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/VideoClipEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/menu/MainMenuItem.h"

void MainMenuItemMediator::onRegister()
{
    addViewListener(NavigationEvent::MENU_ITEM_TRIGGER, [this](const Event&) { onTrigger(); });
}

void MainMenuItemMediator::onTrigger()
{
    const auto& item = view<MainMenuItem>();
    if (item.target() == MainMenuItem::NO_TARGET)
        return;
    if (item.target() == NavigationEvent::TARGET_LOGOUT) {
        dispatch(SecurityEvent(SecurityEvent::LOGOUT_REQUEST, true));
        return;
    }
    auto& api = inject<APIDataModel>();
    if (!item.wikiPath().isEmpty())
        api.setCurrentWikiPath(item.wikiPath());
    if (!item.htmlFileId().isEmpty())
        api.setLocalHTMLFileID(item.htmlFileId());

    NavigationEvent clicked(NavigationEvent::MENU_ITEM_CLICKED);
    clicked.setTo(item.target());
    clicked.setReferral(referralOf(item.label()));
    if (item.videoId() != MainMenuItem::NO_VIDEO) {
        dispatch(VideoClipEvent(VideoClipEvent::PLAY, item.videoId()));
        clicked.setReferral(NavigationEvent::REF_PLAYER);
    }
    dispatch(clicked);
}

QString MainMenuItemMediator::referralOf(const QString& label) const
{
    const WhiteLabelContext& resources = WhiteLabelContext::instance();
    if (label == resources.getString(QStringLiteral("@strings/mainMenuTitleBeratung")))
        return NavigationEvent::REF_PERSONAL_CONSULTATION;
    if (label == resources.getString(QStringLiteral("@strings/mainMenuTitleWizard")))
        return NavigationEvent::REF_WIZARD;
    return QString();
}
