#pragma once

#include "wizard/SpriteMobile.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <QJsonObject>
#include <QPointer>
#include <functional>
#include <memory>

class GUI;
class Human;
class IStageView;
class SpriteMobile;

namespace wizard {

// The one container of the running wizard stage (named Stage like the
// wizard's own; it lives in this namespace beside the display list's
// Stage). Builds each stage's scene from its configuration in the scene
// layer; holds the main character above it and the controls layer on top.
class Stage : public SpriteMobile
{
    Q_OBJECT

public:
    explicit Stage(std::shared_ptr<StageInitDAO> stageInitDAO);
    ~Stage() override;

    void init(bool isUpdate = false);
    void update(std::shared_ptr<StageInitDAO> stageInitDAO);
    QString getCurrentStageId() const { return _stageInitDAO->stageIdStr; }
    std::shared_ptr<StageInitDAO> getStageInitDAO() const;
    bool fadeOutToPreviousStage() const;
    bool stageIsInInteractionMode() const;
    Human* human() const { return _human; }
    IStageView* stageView() const { return _stageView; }
    void openClosePopup(std::function<void()> callback);
    void pdfCreationHasFinished(bool success);
    void stageModalBlurOutComplete();
    void disposeCurrentView();
    void dispose();

    // Checks a stage configuration before a scene is built from it: its
    // scene count matches the stage's selection list, and where the main
    // character plays, it names a positive frame rate and at least one idle
    // animation; throws when it does not.
    static void checkConfig(const QString& stageId, const QJsonObject& config);
    // The stage's configuration from the package, read and checked as a
    // scene is built from it (this check and the layers' own); throws the
    // refusal.
    static QJsonObject loadCheckedConfig(const QString& stageId);

    // Builds a scene from (stage record, configuration, GUI container).
    using SceneFactory = std::function<std::unique_ptr<IStageView>(const StageInitDAO&, const QJsonObject&, SpriteMobile*)>;
    // When set, it builds every stage's scene in place of the stage's own
    // scene class; an empty one restores those.
    static void setSceneFactory(SceneFactory factory);

private:
    std::unique_ptr<IStageView> makeScene(const QJsonObject& config);

    std::shared_ptr<StageInitDAO> _stageInitDAO;
    QJsonObject _stageConfigJsonObj;
    SpriteMobile* _stageViewContainerSpr;
    Human* _human;
    SpriteMobile* _guiContainerSpr;
    GUI* _gui = nullptr;
    IStageView* _stageView = nullptr;
};

} // namespace wizard
