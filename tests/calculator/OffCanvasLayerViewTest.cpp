/*
 * Lays out side-panel rows, steps the panel's opening and closing by hand and compares the
 * resulting coordinates, on phone and tablet stages. panel() sizes the stage before it builds the
 * view, because a closed panel waits at the stage's right edge. node() records go in through
 * createListItems(), and rowYs() reads back where the rows landed. On tablets the slide moves only
 * as the shared Clock is advanced, so each position checked depends on the steps made before it.
 */
#include "CalcWidgetFixture.h"

#include "calculator/CalcHeader.h"
#include "calculator/CalcTabBar.h"
#include "calculator/OffCanvasLayerView.h"
#include "calculator/renderer/CalcBreadCrumb.h"
#include "calculator/renderer/CalcListRenderer.h"
#include "shell/DimensionsUtil.h"
#include "views/components/ScrollableList.h"

namespace {

using VO = CalcListDataVO;

class OffCanvasLayerViewTest : public CalcWidgetFixture
{
protected:
    // The view gets the shorter side of the stage: 390 for a stage of 390 x 844, 820 for one of
    // 1180 x 820.
    OffCanvasLayerView* panel(bool phone, QSizeF size)
    {
        stage.setStageSize(size);
        auto* p = show(std::make_unique<OffCanvasLayerView>(phone, int(std::min(size.width(), size.height()))));
        return p;
    }
    static CalcListNode node(bool futureOnly = false, bool presentOnly = false, int kind = VO::CUSTOM_RENDERER_TYPE_BASE)
    {
        auto n = std::make_shared<VO>();
        n->label = QStringLiteral("Zeile");
        n->itemJustVisibleInFuture = futureOnly;
        n->itemJustVisibleInPresent = presentOnly;
        n->customRendererType = kind;
        return n;
    }
    static std::vector<double> rowYs(const OffCanvasLayerView& p)
    {
        std::vector<double> ys;
        for (CalcListRenderer* row : p.currentListItems())
            ys.push_back(row->y());
        return ys;
    }
};

TEST_F(OffCanvasLayerViewTest, LevelsListTheirRowsBelowTheBreadcrumbWithoutHiddenNodesOrPlaceholders)
{
    OffCanvasLayerView* p = panel(true, QSizeF(390, 844));
    // Truncated to a whole number, so row n is expected at exactly n * h and the positions can be
    // compared with ==.
    const double h = std::trunc(130 * DimensionsUtil::instance().getFactor());
    auto placeholder = node(false, false, VO::CUSTOM_RENDERER_TYPE_PLACEHOLDER);
    auto list = std::make_shared<CalcList>(CalcList{node(), node(true), placeholder, node(false, true), node()});
    p->createListItems(list);
    EXPECT_EQ(rowYs(*p), (std::vector<double>{0, h, 2 * h})) << "present mode: the future-only row and the placeholder go";
    p->addBreadCrumb(QStringLiteral("Zurück"));
    p->createListItems(list);
    // The breadcrumb takes one row's height, so the first row moves from 0 to h. Three positions,
    // not six, show that a second call replaces the rows.
    EXPECT_EQ(rowYs(*p), (std::vector<double>{h, 2 * h, 3 * h}));
    p->createListItems(std::make_shared<CalcList>(CalcList{placeholder}));
    EXPECT_TRUE(p->currentListItems().empty());
    ASSERT_NE(p->breadCrumb(), nullptr);
    EXPECT_TRUE(p->breadCrumb()->isVisible()) << "the breadcrumb stays alone";
    p->createListItems(nullptr);
    EXPECT_TRUE(p->currentListItems().empty());

    p->updateBreadCrumbValue(40);
    EXPECT_EQ(p->breadCrumb()->valueLabelText(), QStringLiteral("40,00 €"));
    // Removing twice, updating a removed breadcrumb and disposing of help that was never opened
    // must all pass without effect.
    p->removeBreadCrumb();
    p->removeBreadCrumb();
    p->updateBreadCrumbLabel(QStringLiteral("x"));
    p->updateBreadCrumbValue(1);
    p->disposeHelp();
    EXPECT_EQ(p->breadCrumb(), nullptr);
}

TEST_F(OffCanvasLayerViewTest, OnPhonesThePanelComesAndGoesAtOnceAndTurnsOnALandscapeStage)
{
    OffCanvasLayerView* p = panel(true, QSizeF(390, 844));
    EXPECT_DOUBLE_EQ(p->x(), 390) << "waiting at the stage's right edge";
    bool shown = false;
    p->show([&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_DOUBLE_EQ(p->x(), 0);
    p->hide({});
    EXPECT_FALSE(p->isVisible());
    EXPECT_DOUBLE_EQ(p->x(), 390);

    stage.setStageSize(QSizeF(844, 390));
    p->show({});
    // Turned by -90 degrees the panel's x axis points up the screen, so its origin has to sit at
    // the bottom edge, y = 390.
    EXPECT_DOUBLE_EQ(p->rotation(), -90);
    EXPECT_DOUBLE_EQ(p->y(), 390);
    p->hide({});
    stage.setStageSize(QSizeF(390, 844));
    p->show({});
    EXPECT_DOUBLE_EQ(p->rotation(), 0);
}

TEST_F(OffCanvasLayerViewTest, OnTabletsTheCloseButtonStandsLeftOfTheBodyAndThePanelSlides)
{
    OffCanvasLayerView* p = panel(false, QSizeF(1180, 820));
    const double f = DimensionsUtil::instance().getFactor();
    EXPECT_EQ(p->viewWidth(), 768);
    ASSERT_NE(p->closeButtonHitArea(), nullptr);
    EXPECT_LT(p->closeButtonHitArea()->x() + p->closeButtonHitArea()->width(), p->header()->x());
    // The close button lies inside panelWidth() but outside the body, so the body's width is what
    // remains from the header's x onwards.
    EXPECT_NEAR(p->panelWidth() - p->header()->x(), 768 * f, 1e-9);
    int closes = 0;
    p->addEventListener(CalcSideBarEvent::ON_CLOSE_BTN_CLICK, [&](const Event&) { ++closes; });
    click(*p->closeButtonHitArea());
    EXPECT_EQ(closes, 1);

    p->show({});
    // x runs from 1180 down to 1180 - panelWidth(): after 300 it is still on its way, after 600 it
    // has arrived. Hiding takes one step of 300.
    Clock::instance().advance(300);
    EXPECT_GT(p->x(), 1180 - p->panelWidth()) << "two slide times: half way";
    Clock::instance().advance(300);
    EXPECT_DOUBLE_EQ(p->x(), 1180 - p->panelWidth());
    p->hide({});
    EXPECT_FALSE(p->isVisible()) << "invisible before it moves";
    Clock::instance().advance(300);
    EXPECT_DOUBLE_EQ(p->x(), 1180);
    EXPECT_DOUBLE_EQ(p->scrollableList()->y(), p->tabBar()->y() + 130 * f);
}

} // namespace
