#pragma once

#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/gui/PopupWindow.h"
#include "wizard/stageComponents/NumberTableInitDAO.h"
#include "wizard/stageViews/IStageView_08_Timelapse.h"
#include "wizard/stageViews/StageView_Base.h"

#include <QPointer>
#include <QVariantMap>
#include <vector>

class AnimClipMobile;
class NumberTable;
class RestingPile;
class TimelapseGUI;

// The wizard's last stage: the landscape with the ageing figure and the
// number table over the pile of photos. The user opens the calculator panel
// once, then starts the journey through time (zoom-out into an orbit view
// while the table counts up to the pension start and the figure ages), is
// shown a hint and a save warning whose confirmation has the PDF report
// made, and the scene lifts off the end picture. It neither scrolls nor
// selects.
class StageView_08_Timelapse : public StageView_Base, public IStageView_08_Timelapse
{
    Q_OBJECT

public:
    static inline const QString STATE_AWAIT_USER_OPEN_SETTINGS = QStringLiteral("STATE_AWAIT_USER_OPEN_SETTINGS");
    static inline const QString STATE_START = QStringLiteral("STATE_START");
    static inline const QString STATE_FUTURE_HINT_POPUP = QStringLiteral("STATE_FUTURE_HINT_POPUP");
    static inline const QString STATE_NEXT = QStringLiteral("STATE_NEXT");
    // How often the wide landscape textures repeat across.
    static constexpr int U_TILE = 4;
    static constexpr double HUMAN_FPS = 18;

    // One landscape child: where init put it and where the zoom-out left it.
    struct EnvPosition
    {
        QPointer<DisplayObject> displayObject;
        double x1 = 0, y1 = 0, scale1 = 1;
        double x2 = 0, y2 = 0, scale2 = 1;
    };

    StageView_08_Timelapse(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                           SpriteMobile* guiContainerSpr);
    ~StageView_08_Timelapse() override;

    void init() override;
    void onHumanInitAnimComplete() override;
    void stageModalBlurOutComplete() override;
    void pdfCreationHasFinished(bool success) override;
    void hideGuiElements();
    void fadeOut(bool toPreviousStage = false) override;
    void dispose() override;
    void removeFromParent(bool dispose = false) override;
    void selectScene() override {}

    // The ageing figure's first frame for a character id ("f40" ...); 0 for
    // an id outside the table.
    static int humanStartFrame(const QString& characterIdStr);

    // For the render command and the tests.
    const QString& viewState() const { return _viewState; }
    bool timetravelDone() const { return _timetravelDone; }
    TimelapseGUI* timelapseGUI() const { return _timelapseGUI; }
    NumberTable* numberTable() const { return _numberTable; }
    AnimClipMobile* humanMc() const { return _humanMc; }
    DisplayObject& humanContainer() const { return *_humanContainer; }
    DisplayObject& earthContainer() const { return *_earthContainer; }
    DisplayObject& landscapeContainer() const { return *_landscapeContainer; }
    const std::vector<EnvPosition>& enviromentPositions() const { return _enviromentPositions; }
    int rotatedObjectCount() const { return int(_vecRotatedObjects.size()); }
    PopupWindow* futureHintPopup() const { return _fhPopup; }
    PopupAlert* saveWarningPopup() const { return _saveWarningPopup; }
    PopupWindow* pdfPopup() const { return _pdfPopup; }
    // The end picture's container, once the leaving animation has built it.
    DisplayObject* endPicture() const { return _endPicture; }

protected:
    void updateLayoutBeforeScroll() override {}
    void onScrollViewComplete() override {}

private:
    // Entrance
    void buildLandscape();
    SpriteMobile* addEnvImage(const QString& texture, int tiles, double scale, int x, int y);
    SpriteMobile* addEnvRect(quint32 color, int x, int y);
    void buildHuman();
    NumberTableInitDAO numberTableInitDAO() const;
    void onPolaroidsShown();
    void checkInitComplete();
    void listenToGui();

    // Flow
    void onBtnStart();
    void onBtnNext();
    void animFinished();
    void onFutureHintClosed();
    void onSaveWarningOk();
    void showPdfFailure();
    void leaveStage();
    std::unique_ptr<PopupWindow> makePopupWindow(const QString& headline, const QString& text, const QString& caption) const;
    void placePopup(PopupBase& popup) const;

    // Journey
    void enviromentAnim1();
    void enviromentAnim2();
    void earthAnim1();
    void earthAnim2();
    void onCountProgress();
    void earthAnim3();
    void enviromentAnim3();
    void enviromentAnim4();
    void buildOrbit();
    void turnOrbit();
    void removeOrbit();
    void after(double seconds, void (StageView_08_Timelapse::*step)());
    void move(DisplayObject* object, double seconds, const QString& ease, const QVariantMap& to) const;

    // Leaving
    void buildEndPicture();
    void releasePopups();

    SpriteMobile* _earthContainer;
    SpriteMobile* _landscapeContainer;
    SpriteMobile* _polaroidsContainer;
    SpriteMobile* _tableContainer;
    SpriteMobile* _humanContainer;

    SpriteMobile* _envSky = nullptr;
    SpriteMobile* _envClouds_2 = nullptr;
    SpriteMobile* _envCity_2 = nullptr;
    SpriteMobile* _envCity_1 = nullptr;
    SpriteMobile* _envBush_3 = nullptr;
    SpriteMobile* _envGround_1 = nullptr;
    SpriteMobile* _envBush_1 = nullptr;
    SpriteMobile* _envBush_2 = nullptr;
    SpriteMobile* _envTree_1 = nullptr;
    SpriteMobile* _envTree_2 = nullptr;
    SpriteMobile* _envGreen = nullptr;
    std::vector<EnvPosition> _enviromentPositions;

    struct Turning
    {
        QPointer<DisplayObject> object;
        double period;
    };
    std::vector<Turning> _vecRotatedObjects;
    Clock::CallId _turnListener = 0;
    qint64 _turnStart = 0;

    AnimClipMobile* _humanMc = nullptr;
    int _humanFirstFrame = 0;
    NumberTable* _numberTable = nullptr;
    std::unique_ptr<RestingPile> _restingPile;
    TimelapseGUI* _timelapseGUI = nullptr;
    QPointer<PopupWindow> _fhPopup;
    QPointer<PopupAlert> _saveWarningPopup;
    QPointer<PopupWindow> _pdfPopup;
    QPointer<DisplayObject> _endPicture;

    QString _viewState;
    bool _initAnimHumanComplete = false;
    bool _initAnimItemsComplete = false;
    bool _timetravelDone = false;
    bool _leaving = false;

    ListenerScope _guiListeners;
    ListenerId _startListener = 0;
    ListenerId _nextListener = 0;
    ListenerScope _entranceListeners;
    ListenerScope _tableListeners;
    ListenerScope _popupListeners;
};
