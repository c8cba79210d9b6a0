#pragma once

#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "wizard/gui/GUIBase.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QPointF>
#include <memory>

class ButtonExtd;
class CustomToggleSwitchExtd;
class ImageMobile;

// The controls of the selection stages: close (top left), left and right
// arrows, the select button whose caption names the scene in view, and on
// the housing stage the rent-or-own toggle above it. A horizontal swipe on
// the wizard's stage counts as an arrow, drawn as a fading circle. It
// decides nothing: every action goes out as a GUIEvent sent on the overlay.
// The controls are built when the overlay first enters the display tree.
class GUI : public GUIBase
{
    Q_OBJECT

public:
    static inline const QString SCROLLSTATE_LEFT = QStringLiteral("SCROLLSTATE_LEFT");
    static inline const QString SCROLLSTATE_RIGHT = QStringLiteral("SCROLLSTATE_RIGHT");
    static inline bool supportScreenSwipe = true;

    explicit GUI(std::shared_ptr<StageInitDAO> stageInitDAO);
    ~GUI() override;

    void update(std::shared_ptr<StageInitDAO> stageInitDAO) { _stageInitDAO = std::move(stageInitDAO); }
    const StageInitDAO& stageInitDAO() const { return *_stageInitDAO; }

    void setModal(bool modal) { _modal = modal; }
    bool isModal() const { return _modal; }
    void showGuiElements();
    void hideGuiElements();
    void dispose() override;

    bool swipeEnabled() const { return _swipeEnabled; }
    ButtonExtd* closeButton() const { return _btnClose; }
    ButtonExtd* leftButton() const { return _btnLeft; }
    ButtonExtd* rightButton() const { return _btnRight; }
    ButtonExtd* selectButton() const { return _btnSelect; }
    CustomToggleSwitchExtd* toggle() const { return _toggle; }
    const ImageMobile* swipeFeedback() const { return _swipeFeedback; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void placeControls();
    void rebuildSelectButton();
    void enableSwipe();
    void onButton(ButtonExtd* button);
    void onToggleChanged();
    void judgeSwipe();
    bool onVisibleControl(QPointF stagePoint) const;
    void drawSwipe();

    std::shared_ptr<StageInitDAO> _stageInitDAO;
    bool _built = false;
    bool _swipeEnabled = false;
    Clock::CallId _swipeEnabling = 0;
    QPointF _touchStart, _touchEnd;
    ButtonExtd* _btnClose = nullptr;
    ButtonExtd* _btnLeft = nullptr;
    ButtonExtd* _btnRight = nullptr;
    ButtonExtd* _btnSelect = nullptr;
    CustomToggleSwitchExtd* _toggle = nullptr;
    ImageMobile* _swipeFeedback = nullptr;
    QObject* _watchedStage = nullptr;
    ListenerScope _listeners;
    ListenerScope _selectListener;
};
