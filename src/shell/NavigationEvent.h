/*
 * Carries navigation requests as events: the type says what is asked, and the fields say where to
 * go, why and whether to save the history. A sender fills the fields before dispatching, most
 * simply through switchTo(); a receiver reads them back and can use prefixOf() to tell a screen
 * from a panel. Fields that a request does not set keep their defaults, so a reader should go by
 * the type first.
 */
#pragma once

#include "platform/Event.h"

#include <QString>

// A navigation request on the bus. Target ids carry their kind in the upper
// 16 bits: PREFIX_VIEW (255) for screens, PREFIX_OVERLAY (0) for the two
// slide-in panels. There are no screen ids 0xFF000A to 0xFF000F.
class NavigationEvent : public Event
{
public:
    // Of these types only this one has a factory, switchTo(); a request of another type is built
    // with the constructor and its fields set one by one.
    static inline const QString SWITCH_VIEW = QStringLiteral("switchView");
    static inline const QString GO_BACK = QStringLiteral("goBack");
    static inline const QString SHOW_MAIN_MENU = QStringLiteral("showMainMenu");
    static inline const QString HIDE_MAIN_MENU = QStringLiteral("hideMainMenu");
    static inline const QString MENU_ITEM_CLICKED = QStringLiteral("menuClicked");
    static inline const QString MENU_ITEM_TRIGGER = QStringLiteral("menuItemTrigger");
    static inline const QString MENU_COL_CLICKED = QStringLiteral("menuColClicked");
    static inline const QString MENU_COL_BACK_CLICKED = QStringLiteral("menuColBackClicked");
    static inline const QString DASHBOARD_BLUROVERLAY_CLICKED = QStringLiteral("dashboardOverlayClicked");
    static inline const QString OFFCANVAS_CLOSED = QStringLiteral("offcanvasClosed");
    static inline const QString CALC_OVER_WIZARD = QStringLiteral("calcOverWizard");
    static inline const QString WIZARD_OFFCANVAS_CLOSED = QStringLiteral("wizardOffcanvasClosed");
    static inline const QString STAGE_ROTATED_LANDSCAPE_WIZARD = QStringLiteral("stageRotatedLandscapeWizard");
    static inline const QString SHOW_ASSET_SYNC_DIALOG = QStringLiteral("showAssetSyncDialog");
    static inline const QString SHOW_VIDEO_SYNC_DIALOG = QStringLiteral("showVideoSyncDialog");
    static inline const QString SHOW_WAIT_FOR_ASSET_SYNC_DIALOG = QStringLiteral("showWaitForAssetSyncDialog");

    // What prefixOf() returns for the two kinds; 255 is the 0xFF that opens each screen id below.
    static constexpr int PREFIX_VIEW = 255;
    static constexpr int PREFIX_OVERLAY = 0;

    // A screen id is 255 << 16 plus a number, so the dashboard is number 0. The digits are
    // hexadecimal: 0xFF0010 is number 16, not 10. A new id must keep the 0xFF part, or prefixOf()
    // no longer reports a screen, and must not repeat another.
    static constexpr quint32 TARGET_DASHBOARD = 0xFF0000;
    static constexpr quint32 TARGET_WEBVIEW_WIKI = 0xFF0001;
    static constexpr quint32 TARGET_PLAYER = 0xFF0002;
    static constexpr quint32 TARGET_DISCLOSURE_VIEW = 0xFF0003;
    static constexpr quint32 TARGET_WEBVIEW_KONTAKT = 0xFF0004;
    static constexpr quint32 TARGET_BERATUNG = 0xFF0005;
    static constexpr quint32 TARGET_MOCK_VIDEO = 0xFF0006;
    static constexpr quint32 TARGET_WIZARD = 0xFF0007;
    static constexpr quint32 TARGET_SECOND_MOCK_VIDEO = 0xFF0008;
    static constexpr quint32 TARGET_LOGIN = 0xFF0009;
    static constexpr quint32 TARGET_OPEN_PDF = 0xFF0010;
    static constexpr quint32 TARGET_AUTH_USER = 0xFF0011;
    static constexpr quint32 TARGET_SET_PASSWORD = 0xFF0012;
    static constexpr quint32 TARGET_VIDEO_OVERVIEW = 0xFF0013;
    static constexpr quint32 TARGET_WEBVIEW_LEGAL = 0xFF0014;
    static constexpr quint32 TARGET_LOGOUT = 0xFF0015;
    static constexpr quint32 TARGET_CONFIRM_IDENTITY = 0xFF0016;
    static constexpr quint32 TARGET_CHANGE_PASSWORD = 0xFF0017;
    static constexpr quint32 TARGET_LOCAL_WEBVIEW = 0xFF0018;
    // With nothing in the upper 16 bits, these small numbers get PREFIX_OVERLAY.
    static constexpr quint32 TARGET_CONVERSION_CALCULATOR_OVERLAY = 1;
    static constexpr quint32 TARGET_CALCULATOR_OVERLAY = 2;
    // The "no screen" entry of the history, sent back as an unsigned id.
    static constexpr quint32 TARGET_INVALID = 0xFFFFFFFF;

    static inline const QString REF_PERSONAL_CONSULTATION = QStringLiteral("NavigationEvent.personalConsultation");
    static inline const QString REF_PLAYER = QStringLiteral("NavigationEvent.player");
    static inline const QString REF_WIZARD = QStringLiteral("NavigationEvent.wizard");

    // Plain column numbers, not targets: passed to prefixOf(), 97 would give 0 and look like an
    // overlay.
    static constexpr int COLUMN_SWITCH_WIKI = 97;
    static constexpr int COLUMN_SWITCH_LEGALS = 98;
    static constexpr int COLUMN_SWITCH = 99;

    // By default a request bubbles and cannot be cancelled; switchTo() relies on these defaults.
    explicit NavigationEvent(const QString& type, bool bubbles = true, bool cancelable = false);
    // A switch to a target, the most common request.
    static NavigationEvent switchTo(quint32 to, const QString& referral = QString(), bool saveHistory = true);
    QUORB_EVENT_CLONE(NavigationEvent)

    // The kind of a target id: its upper 16 bits, taken from the signed
    // 32-bit form so that TARGET_INVALID gives -1.
    static int prefixOf(quint32 to);

    quint32 to() const { return _to; }
    void setTo(quint32 to) { _to = to; }
    const QString& colTo() const { return _colTo; }
    void setColTo(const QString& colTo) { _colTo = colTo; }
    bool saveHistory() const { return _saveHistory; }
    void setSaveHistory(bool saveHistory) { _saveHistory = saveHistory; }
    // Null when the request gives no reason.
    const QString& referral() const { return _referral; }
    void setReferral(const QString& referral) { _referral = referral; }

private:
    // 0 has the overlay prefix but is neither panel's id, so a request that never set its target
    // matches no target constant.
    quint32 _to = 0;
    QString _colTo;
    // Same default as in switchTo(), so both ways of building a request agree.
    bool _saveHistory = true;
    QString _referral;
};
