#pragma once

#include "wizard/stageViews/StageView_Base.h"

#include <array>
#include <memory>

class MaskContainer;

// The vacation stage: three postcards on a tiled beige background. The
// background lies below the scrolling layers and scrolls by its own picture
// width; the postcards swing in with an overshoot; the moving items show
// only inside the postcards' picture windows, whose masks travel with them.
class StageView_07_Vacation : public StageView_Base
{
    Q_OBJECT

public:
    static constexpr int LAYER_COUNT = 7;

    StageView_07_Vacation(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                          SpriteMobile* guiContainerSpr);
    ~StageView_07_Vacation() override;

    void init() override;
    void selectScene() override;
    void fadeOut(bool toPreviousStage = false) override;
    void dispose() override;

    // Layer n (1 to 7), for pictures and checks; layer 4 is the masked one.
    SpriteMobile* layer(int n) const { return _layers.at(std::size_t(n - 1)); }
    MaskContainer* movingItemsContainer() const { return _movingItems; }

protected:
    void onInitAnimComplete() override;
    void updateLayoutBeforeScroll() override;
    void scrollView() override;
    void onScrollViewComplete() override;

private:
    void buildMaskVecPostcards();
    std::vector<LayerMove> scrollMoves() const;
    void updateSelectedStates(int fromLayer);

    MaskContainer* _movingItems;
    std::array<SpriteMobile*, LAYER_COUNT> _layers{};
    std::array<std::unique_ptr<Layertype_StaticBase>, LAYER_COUNT> _layerObjects;
    QList<QPointer<DisplayObject>> _maskVecPostcards;
};
