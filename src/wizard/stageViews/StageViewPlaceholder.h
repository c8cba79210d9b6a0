#pragma once

#include "platform/Clock.h"
#include "wizard/SpriteMobile.h"
#include "wizard/stageManager/IStageView.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QJsonObject>

// The stand-in scene of every stage until the stage's own scene exists: it
// shows the stage's first picture and name, plays the scene atmosphere, and
// after RUN_MS ends by itself the way its stage does: the pre-intro confirms
// its data warning (the wizard's data is reset), a selection stage picks its
// centre scene, then it fades out.
class StageViewPlaceholder : public SpriteMobile, public IStageView
{
    Q_OBJECT

public:
    static constexpr qint64 RUN_MS = 2000;
    static constexpr qint64 FADE_MS = 500;

    StageViewPlaceholder(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj, SpriteMobile* guiContainerSpr);
    ~StageViewPlaceholder() override;

    DisplayObject& displayObject() override { return *this; }
    void init() override;
    std::shared_ptr<StageInitDAO> getStageInitDAO() override { return _record; }
    bool fadeOutToPreviousStage() const override { return false; }
    bool stageIsInInteractionMode() const override { return _interactive; }
    void openClosePopup(std::function<void()> callback) override;
    void removeFromParent(bool dispose) override;
    quint32 scenesCount() const { return _scenesCount; }

private:
    void buildPicture();
    void finish();

    std::shared_ptr<StageInitDAO> _record;
    QJsonObject _config;
    quint32 _scenesCount = 0;
    bool _interactive = false;
    Clock* _clock = nullptr;
};
