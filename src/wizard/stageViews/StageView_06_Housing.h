#pragma once

#include "wizard/stageViews/StageView_Base.h"

#include <array>
#include <memory>

class MaskContainer;

// The housing stage: three homes, each drawn by eight layers in a scene
// container clipped to the scene's window, and two shared front layers. A
// scroll moves all 26 layers with their own delays; the incoming scene is
// stacked above the one that leaves. The rented/owned toggle lives in the
// overlay and changes no picture.
class StageView_06_Housing : public StageView_Base
{
    Q_OBJECT

public:
    static constexpr int LAYER_COUNT = 26;

    StageView_06_Housing(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                         SpriteMobile* guiContainerSpr);
    ~StageView_06_Housing() override;

    void init() override;
    void selectScene() override;
    void fadeOut(bool toPreviousStage = false) override;
    void dispose() override;

    // Layer n (1 to 26) and scene container s (0 to 2), for pictures and checks.
    SpriteMobile* layer(int n) const { return _layers.at(std::size_t(n - 1)); }
    MaskContainer* sceneContainer(int s) const { return _scenes.at(std::size_t(s)); }

protected:
    void onInitAnimComplete() override;
    void updateLayoutBeforeScroll() override;
    void scrollView() override;
    void onScrollViewComplete() override;

private:
    void buildLayer(int n);
    void restackScenes(quint32 leaving);
    std::vector<LayerMove> scrollMoves(quint32 leaving) const;
    // A solid rectangle at the left edge of the design area, kept by the view.
    DisplayObject* buildRect(qint32 height, quint32 colour);

    std::array<MaskContainer*, 3> _scenes{};
    std::array<SpriteMobile*, LAYER_COUNT> _layers{};
    std::array<std::unique_ptr<Layertype_StaticBase>, LAYER_COUNT> _layerObjects;
    QList<QPointer<DisplayObject>> _rects;
};
