#pragma once

#include "wizard/stageViews/StageView_Base.h"

#include <QPointer>

class ImageMobile;
class TextField;

// The wizard's first stage: a still with an introductory text panel. Every
// visit first asks whether the wizard may start over from the pension data
// ("ok" resets the wizard state, then the first lifted touch anywhere moves
// on; "cancel" closes the wizard). It neither scrolls nor selects.
class StageView_01_PreIntro : public StageView_Base
{
    Q_OBJECT

public:
    // The packaged pictures, below the brand folder.
    static inline const QString TextImgHigh = QStringLiteral("res/drawable/preIntro_text_high.png");
    static inline const QString HighStillImg = QStringLiteral("res/drawable/preIntro_high_still.jpg");
    static inline const QString TextImgLow = QStringLiteral("res/drawable/preIntro_text_low.png");
    static inline const QString LowStillImg = QStringLiteral("res/drawable/preIntro_low_still.jpg");
    static inline const QString CLICK_TO_CONTINUE = QStringLiteral("Klicken zum Fortfahren.");

    StageView_01_PreIntro(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj, SpriteMobile* guiContainerSpr);
    ~StageView_01_PreIntro() override;

    void init() override;
    void selectScene() override {}
    void fadeOut(bool toPreviousStage = false) override;
    void dispose() override;

    PopupAlert* dataOverrideWarningPopup() const { return _dataOverrideWarningPopup; }
    bool waitsForUserInteraction() const { return _touchStage != nullptr; }
    TextField* textLabel() const { return _textLabel; }
    TextField* clickToContinueLabel() const { return _clickToContinueLabel; }
    ImageMobile* textImg() const { return _textImg; }
    ImageMobile* stillImg() const { return _stillImg; }

protected:
    void onInitAnimComplete() override;
    void updateLayoutBeforeScroll() override {}
    void onScrollViewComplete() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void showDataOverrideWarningPopup();
    void onCloseDataOverrideWarningPopup_ok();
    void onCloseDataOverrideWarningPopup_cancel();
    void waitForUserInteraction();
    void removeStageTouchListener();
    void disposeWarningPopup();

    SpriteMobile* _layer1;
    SpriteMobile* _layer2;
    ImageMobile* _stillImg = nullptr;
    ImageMobile* _textImg = nullptr;
    TextField* _textLabel = nullptr;
    TextField* _clickToContinueLabel = nullptr;
    qint32 _marging;
    qint32 _margingTop;
    QPointer<PopupAlert> _dataOverrideWarningPopup;
    ListenerScope _warningListeners;
    QPointer<QObject> _touchStage;
};
