/*
 * Turns a row's selection into one bus event and restyles the row when the screen changes.
 * onTrigger builds the event in stages, and a later stage overrides an earlier one: first the kind
 * of row, then its video, then its label. The page it notes in APIDataModel is what onSwitchView
 * later compares with, to tell apart rows that share a target.
 */
#include "views/mediators/MainMenuItemMediator.h"

#include "content/VideoModel.h"
#include "shell/APIDataModel.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/components/menu/MainMenuItem.h"

using N = NavigationEvent;

void MainMenuItemMediator::onRegister()
{
    addViewListener(N::MENU_ITEM_TRIGGER, [this](const Event& e) {
        // Only the row's own selection, not one bubbling up from elsewhere.
        if (e.target() == &row())
            onTrigger();
    });
    addContextListener(N::SWITCH_VIEW, [this](const Event& e) { onSwitchView(*e.as<N>()); });
}

MainMenuItem& MainMenuItemMediator::row()
{
    return view<MainMenuItem>();
}

void MainMenuItemMediator::onTrigger()
{
    MainMenuItem& item = row();
    N event(N::MENU_ITEM_CLICKED);
    if (item.backEntity) {
        event = N(N::MENU_COL_BACK_CLICKED);
    } else if (item.colEntity) {
        event = N(N::MENU_COL_CLICKED);
        event.setColTo(item.colId);
    } else {
        event.setTo(quint32(item.clickID));
    }
    // Zero is a valid video id; a negative value means none. A row with link 3 goes to the player
    // whatever its clickID says.
    if (item.videoLink >= 0) {
        inject<VideoModel>().setNextId(item.videoLink);
        event.setTo(N::TARGET_PLAYER);
        event.setReferral(N::REF_PLAYER);
    }
    auto& api = inject<APIDataModel>();
    if (!item.wikiLink.isEmpty())
        api.setCurrentWikiPath(item.wikiLink);
    if (!item.loalHTMLID().isEmpty())
        api.setLocalHTMLFileID(item.loalHTMLID());
    // Compared in 64 bits, a clickID of -1 differs from the target 4294967295 it was cast to, so
    // such a row loses its selection too.
    if (qint64(event.to()) != qint64(item.clickID) && !item.backEntity)
        item.unselectItem();
    // Logout leaves as a security event, and the return keeps it from also going out as a menu
    // choice.
    if (event.to() == N::TARGET_LOGOUT) {
        dispatch(SecurityEvent(SecurityEvent::LOGOUT_REQUEST));
        return;
    }
    const WhiteLabelContext& texts = WhiteLabelContext::instance();
    // Rows are matched by their displayed text. This replaces the player referral set above, so a
    // video row with the first label carries the consultation referral that MainMenuViewMediator
    // checks against its wizard lock.
    if (item.getText() == texts.getString(QStringLiteral("@strings/mainMenuTitleBeratung")))
        event.setReferral(N::REF_PERSONAL_CONSULTATION);
    else if (item.getText() == texts.getString(QStringLiteral("@strings/mainMenuTitleWizard")))
        event.setReferral(N::REF_WIZARD);
    dispatch(event);
}

void MainMenuItemMediator::onSwitchView(const NavigationEvent& event)
{
    MainMenuItem& item = row();
    if (item.colEntity || item.backEntity)
        return;
    const quint32 to = event.to();
    if (to != quint32(item.clickID)) {
        item.unselectItem();
        return;
    }
    const auto& api = inject<APIDataModel>();
    const bool webPage = to == N::TARGET_WEBVIEW_WIKI || to == N::TARGET_WEBVIEW_KONTAKT || to == N::TARGET_WEBVIEW_LEGAL;
    // The target alone does not identify the row here; its page must be the current one as well.
    if (webPage && item.wikiLink != api.currentWikiPath())
        item.unselectItem();
    else if (to == N::TARGET_LOCAL_WEBVIEW && item.loalHTMLID() != api.localHTMLFileID())
        item.unselectItem();
    else
        item.setState(MainMenuItem::ACTIVE_STATE);
}
