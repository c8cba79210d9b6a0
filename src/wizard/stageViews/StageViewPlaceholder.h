#pragma once

#include "platform/Clock.h"
#include "wizard/SpriteMobile.h"
#include "wizard/stageManager/SceneNrDAO.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageViews/IStageView_01_Intro.h"
#include "wizard/stageViews/IStageView_08_Timelapse.h"

#include <QJsonObject>

// The stand-in scene of every stage until the stage's own scene exists: it
// shows the stage's first picture and name and reports its init animation
// as ended on the next frame; after RUN_MS it ends by itself the way its
// stage does: the pre-intro confirms its data warning (the wizard's data is
// reset), a selection stage picks its centre scene, then it fades out.
// A scroll swaps the centre scene at once.
class StageViewPlaceholder : public SpriteMobile, public IStageView_01_Intro, public IStageView_08_Timelapse
{
    Q_OBJECT

public:
    static constexpr qint64 RUN_MS = 2000;
    static constexpr qint64 FADE_MS = 500;

    StageViewPlaceholder(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj, SpriteMobile* guiContainerSpr);
    ~StageViewPlaceholder() override;

    bool isSelected() const override;
    void onHumanFadeOutStart() override {}
    std::shared_ptr<StageInitDAO> getStageInitDAO() override { return _record; }
    bool stageIsInInteractionMode() const override { return _interactive; }
    void fadeOut(bool toPreviousStage = false) override;
    bool fadeOutToPreviousStage() const override { return _toPreviousStage; }
    void openClosePopup(std::function<void()> callback) override;
    void onDevicePitchChanged(double) override {}

    void init() override;
    void selectScene() override;
    DisplayObject& displayObject() override { return *this; }
    void dispose() override;
    void removeFromParent(bool dispose = false) override;
    const SceneNrDAO& sceneNrDAO() const override { return _sceneNrDAO; }
    QString gui_lastScrollState() const override { return {}; }
    std::shared_ptr<StageInitDAO> stageInitDAO() override { return _record; }
    const QJsonObject& stageConfigJsonObj() const override { return _config; }
    void scrollRight() override;
    void scrollLeft() override;

    void stageModalBlurOutComplete() override {}
    void pdfCreationHasFinished(bool) override {}
    void onHumanInitAnimComplete() override {}

    quint32 scenesCount() const { return _sceneNrDAO.scenesCount(); }

private:
    void buildPicture();
    void finish();
    void scrollTo(quint32 sceneNr);

    std::shared_ptr<StageInitDAO> _record;
    QJsonObject _config;
    SceneNrDAO _sceneNrDAO;
    bool _interactive = false;
    bool _toPreviousStage = false;
    Clock* _clock = nullptr;
};
