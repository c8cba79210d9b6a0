/*
 * Checks how LoginViewBase lays out a form: the stacked column, the phone box at three heights,
 * the tablet picture, and the layer shown while the form is busy. The layout cases show a
 * BlockForm, whose plain blocks of known height let the expected positions be worked out by hand.
 * Those sizes are in base units and are multiplied by the form's scale to give stage pixels. The
 * busy cases use the real LoginView, since they need its inputs and its button.
 */
#include "LoginFormFixture.h"

#include "platform/PointerEvent.h"
#include "shell/components/IdleLoader.h"
#include "shell/components/UIStateButton.h"
#include "views/LoginView.h"
#include "views/components/ScrollableList.h"
#include "views/components/login/LoginViewBase.h"

#include <cmath>

namespace {

// A form of plain blocks of the given heights (base units) and gaps.
class BlockForm : public LoginViewBase
{
public:
    BlockForm(bool smartphone, QList<qreal> heights, QList<int> gaps)
        : LoginViewBase(smartphone), _heights(std::move(heights)), _gaps(std::move(gaps))
    {
        // Runs here and not in the base constructor, because a virtual call made there would not
        // reach the overrides below, which also need both lists to be filled.
        setUp();
    }

protected:
    Elements getUIElements() override
    {
        Elements blocks;
        for (qreal height : _heights) {
            auto block = std::make_unique<DisplayObject>();
            block->graphics().beginFill(0x808080);
            block->graphics().drawRect(0, 0, 400, height);
            block->graphics().endFill();
            blocks.push_back(std::move(block));
        }
        return blocks;
    }
    QList<int> getUIElementsPadding() override { return _gaps; }

private:
    QList<qreal> _heights;
    QList<int> _gaps;
};

class Unfinished : public LoginViewBase
{
public:
    // Neither getter is overridden, so setUp() runs into the base version and the constructor
    // throws.
    Unfinished() : LoginViewBase(true) { setUp(); }
};

class LoginViewBaseTest : public LoginFormFixture
{
protected:
    // A phone form whose box reaches the given share of the stage height.
    BlockForm* phoneFormReaching(double share)
    {
        const double s = PHONE.width() / LoginViewBase::BASE_WIDTH_PORTRAIT;
        // Logo top 57, logo 0.5 x its height, gap 60; the block fills the rest.
        const double logoBottom = (LoginViewBase::UI_BOX_PADDING_VERTICAL + 144 * LoginViewBase::LOGO_SCALE_PORTRAIT +
                                   LoginViewBase::LOGO_BOTTOM_PADDING_PORTRAIT) * s;
        // On a stage of 640 x 1000, s would be 1 and a share of 0.9 would leave 900 - (57 + 72 +
        // 60) = 711 units for the block.
        const double block = (PHONE.height() * share - logoBottom) / s;
        return show(std::make_unique<BlockForm>(true, QList<qreal>{block}, QList<int>{0}));
    }
    // Reads the box's own drawing without its children, so it gives the height of the fill even
    // where the content is shorter.
    double fillHeight(const LoginViewBase& form) const { return form.box()->graphics().bounds().height(); }
};

TEST_F(LoginViewBaseTest, ColumnStacksWithTheGapsAndKeepsPlacesOfHiddenElements)
{
    // The places are 0, 10 + 5 = 15 and 15 + 20 + 7 = 42, and the column ends at 42 + 30 = 72. The
    // 999 follows the last block and must not show in the height.
    auto* form = show(std::make_unique<BlockForm>(true, QList<qreal>{10, 20, 30}, QList<int>{5, 7, 999}));
    form->elements()[1]->setVisible(false);
    form->layout();
    EXPECT_EQ(form->elements()[0]->y(), 0);
    EXPECT_EQ(form->elements()[1]->y(), 15);
    EXPECT_EQ(form->elements()[2]->y(), 42);
    EXPECT_DOUBLE_EQ(form->column()->height() / form->column()->scaleY(), 72) << "the last gap has no effect";
}

TEST_F(LoginViewBaseTest, PhoneBoxFitsTheStage)
{
    // The content ends at nine tenths of the stage, yet the fill must reach the whole height.
    auto* form = phoneFormReaching(0.9);
    EXPECT_DOUBLE_EQ(form->layoutScale(), PHONE.width() / 640);
    EXPECT_DOUBLE_EQ(fillHeight(*form), PHONE.height());
    EXPECT_EQ(form->scroller(), nullptr);
    EXPECT_EQ(form->backdrop(), nullptr);
    EXPECT_NEAR(form->logo()->x() + form->logo()->width() / 2, PHONE.width() / 2, 0.5);
    EXPECT_NEAR(form->column()->x() + form->column()->width() / 2, PHONE.width() / 2, 0.5);
}

TEST_F(LoginViewBaseTest, PhoneBoxSomewhatTallerFillsAFifthMoreWithoutScroller)
{
    auto* form = phoneFormReaching(1.1);
    EXPECT_DOUBLE_EQ(fillHeight(*form), std::floor(PHONE.height() * 1.2));
    EXPECT_EQ(form->scroller(), nullptr);
}

TEST_F(LoginViewBaseTest, PhoneBoxMuchTallerScrollsUntilItsBottomMeetsTheStageBottom)
{
    auto* form = phoneFormReaching(1.5);
    ScrollableList* scroller = form->scroller();
    ASSERT_NE(scroller, nullptr);
    ASSERT_NE(form->backdrop(), nullptr);
    EXPECT_EQ(scroller->content(), form->box());
    EXPECT_EQ(scroller->boundsHeight(), int(PHONE.height()));
    EXPECT_EQ(form->getChildIndex(form->backdrop()), 0);

    // Drags up 700 pixels in steps of 20, one every 16 ms. The second that passes after the
    // release lets any motion left over end before the box is measured.
    PointerDriver hand(*stage);
    hand.press({200, 800});
    for (int y = 780; y >= 100; y -= 20) {
        Clock::instance().advance(16);
        hand.move({200, qreal(y)});
    }
    hand.release({200, 100});
    Clock::instance().advance(1000);
    const DisplayObject* box = form->box();
    EXPECT_NEAR(box->y() + box->height(), PHONE.height(), 1);

    // A resize has to undo the scroller too: the box returns from it to being a direct child of
    // the form.
    stage->setStageSize({PHONE.width(), 2000});
    EXPECT_EQ(form->scroller(), nullptr) << "a stage that holds the box needs no scroller";
    EXPECT_EQ(form->box()->parentObject(), form);
}

TEST_F(LoginViewBaseTest, TabletPictureTallerThanTheStage)
{
    stage->setStageSize(TABLET);
    auto* form = show(std::make_unique<BlockForm>(false, QList<qreal>{300}, QList<int>{0}));
    const double s = TABLET.width() / LoginViewBase::BASE_WIDTH_LANDSCAPE;
    EXPECT_DOUBLE_EQ(form->background()->width(), TABLET.width());
    // The picture is centred on the stage, so one that is too tall starts above it, while the
    // frame stays at the top edge.
    EXPECT_LT(form->background()->y(), 0);
    EXPECT_EQ(form->frame()->y(), 0);
    EXPECT_EQ(form->logo()->y(), std::floor(133 * s));
    EXPECT_EQ(form->logo()->x(), std::floor(TABLET.width() - 462 * s));
    EXPECT_EQ(form->box()->x(), std::floor(256 * s));
    EXPECT_NEAR(form->box()->y() + form->box()->height() / 2, TABLET.height() / 2, 0.5);
    // The block's 300 plus 57 of padding above and below makes 414 base units.
    EXPECT_NEAR(fillHeight(*form), (300 + 2 * 57) * s, 0.01);
    EXPECT_DOUBLE_EQ(form->column()->x(), 50 * s);
    EXPECT_DOUBLE_EQ(form->column()->y(), 57 * s);
}

TEST_F(LoginViewBaseTest, TabletPictureShorterThanTheStageIsCentredAndFramed)
{
    stage->setStageSize({1000, 1400});
    auto* form = show(std::make_unique<BlockForm>(false, QList<qreal>{300}, QList<int>{0}));
    const double pictureHeight = form->background()->height();
    ASSERT_LT(pictureHeight, 1400);
    // Half the stage less half the picture, rounded down: a picture 601 high would start at
    // floor(399.5) = 399.
    const double pictureY = std::floor(700 - pictureHeight / 2);
    EXPECT_EQ(form->background()->y(), pictureY);
    EXPECT_EQ(form->frame()->y(), pictureY);
    const double frameLine = std::round(LoginViewBase::BORDER_WIDTH * form->layoutScale());
    EXPECT_NEAR(form->frame()->height(), std::floor(pictureHeight) + frameLine, 1);
    EXPECT_EQ(form->logo()->y(), std::floor(pictureY + 133 * form->layoutScale()));
}

TEST_F(LoginViewBaseTest, BusyLayerCoversTheStageAndTakesThePointer)
{
    auto* form = show(std::make_unique<LoginView>(true));
    typeInto(*form->loginNameInput(), "nwdemo");
    typeInto(*form->passwordInput(), "secret");
    // Declared before the scope because the listener holds a reference to it; locals are destroyed
    // in reverse order, so the counter outlives the scope.
    int clicks = 0;
    ListenerScope listeners;
    listeners.listen(*form->loginButton(), PointerEvent::CLICK, [&](const Event&) { ++clicks; });

    form->showIdleLoader();
    EXPECT_TRUE(form->isIdleLoaderShown());
    EXPECT_EQ(form->getChildIndex(form->busyLayer()), form->numChildren() - 1);
    EXPECT_TRUE(form->spinner()->isRunning());
    EXPECT_NEAR(form->spinner()->x() + form->spinner()->width() / 2, PHONE.width() / 2, 0.5);
    EXPECT_EQ(form->busyLayer()->width(), PHONE.width());
    tap(*form->loginButton());
    EXPECT_EQ(clicks, 0);

    form->hideIdleLoader();
    EXPECT_FALSE(form->spinner()->isRunning());
    // The same tap counts now, which shows that the zero above came from the layer and not from a
    // tap that missed the button.
    tap(*form->loginButton());
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoginViewBaseTest, LeavingWhileBusyHidesTheLayerAndClearsTheInputs)
{
    auto* form = show(std::make_unique<LoginView>(true));
    typeInto(*form->loginNameInput(), "nwdemo");
    form->showIdleLoader();
    // The same form is put back on the stage, so what is checked is the state that leaving reset,
    // not that of a new form.
    root->removeChild(form);
    root->addChild(form);
    EXPECT_FALSE(form->isIdleLoaderShown());
    EXPECT_TRUE(form->loginNameInput()->showsHint());
}

TEST_F(LoginViewBaseTest, AFormMustSupplyItsElements)
{
    try {
        Unfinished form;
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Abstract method. Has to be implemented in extending class.");
    }
}

} // namespace
