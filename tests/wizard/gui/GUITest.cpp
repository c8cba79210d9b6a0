/*
 * Drives the wizard's stage overlay with pointer presses and a hand-moved clock, and checks the
 * events it sends, the sounds it plays and what stays visible. The overlay and the tests share one
 * record, so a test changes the stage or scene there and then shows the overlay to see the effect.
 * Listeners note the events in order, and the tests compare that list. Slides and the enabling of
 * swipes run as the clock is advanced, and a scroll or select hides the overlay, so it must be
 * shown again before the next gesture.
 */
#include "GuiFixture.h"

#include "shell/ApplicationError.h"
#include "wizard/ImageMobile.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/GUIEvent.h"

namespace {

class Overlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        record->stageIdStr = "03_pet";
        record->sceneNr = 1;
        overlay = new GUI(record);
        gui.root().addChild(overlay);
        // These types go into one list, which therefore also shows the order between them; data
        // keeps the payload of the last event alone.
        for (const QString& type : {GUIEvent::SCROLL_LEFT, GUIEvent::SCROLL_RIGHT, GUIEvent::SELECT, GUIEvent::MENU,
                                    GUIEvent::RENT_PROPERTY})
            overlay->addEventListener(type, [this](const Event& e) {
                sent << e.type();
                data = e.data();
            });
    }
    void showAndSettle()
    {
        overlay->showGuiElements();
        // Swipes are still ignored 400 ms after showing and count at 600 ms, so too short a wait
        // would make the swipe tests fail.
        GuiFixture::advance(600);
    }
    // A horizontal drag across the upper middle of the stage, away from the controls.
    void swipe(qint32 pixels)
    {
        // Starting half the distance before the middle centres the drag: 300 pixels run from 150
        // left of it to 150 right, and a negative value runs from right to left.
        const QPointF start(Scaler::stageWidth() / 2.0 - pixels / 2.0, Scaler::stageHeight() * 0.3);
        PointerDriver pointer = gui.pointer();
        pointer.press(start);
        pointer.release(start + QPointF(pixels, 0));
    }
    int oneShots() const { return SoundPlayer::getInstance().playingOneShots(); }

    GuiFixture gui;
    std::shared_ptr<StageInitDAO> record = std::make_shared<StageInitDAO>();
    GUI* overlay = nullptr;
    QStringList sent;
    QVariant data;
};

} // namespace

TEST_F(Overlay, ControlsStandAtTheirShownPositions)
{
    showAndSettle();
    const int m = Scaler::getScaledValue(20);
    EXPECT_EQ(overlay->closeButton()->pos(), QPointF(Scaler::VIEW_LEFT() + m, m));
    EXPECT_EQ(overlay->leftButton()->x(), Scaler::VIEW_LEFT() + m);
    const ButtonExtd& right = *overlay->rightButton();
    EXPECT_EQ(right.x(), Scaler::truncate(Scaler::VIEW_RIGHT() - m - right.size().width()));
    const ButtonExtd& select = *overlay->selectButton();
    EXPECT_EQ(select.y(), Scaler::truncate(Scaler::stageHeight() - m - select.size().height()));
    EXPECT_EQ(select.label(), WizardText::selectButtons()->value("03_pet").value(1));
    EXPECT_FALSE(overlay->toggle()->isVisible());
}

TEST_F(Overlay, SwipesFromFiftyDesignUnitsOnScroll)
{
    showAndSettle();
    // One unit below the threshold nothing is sent or heard; exactly 50 already counts, so the
    // limit is inclusive.
    swipe(Scaler::getScaledValue(49));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(oneShots(), 0);
    swipe(Scaler::getScaledValue(50));
    EXPECT_EQ(sent, QStringList{GUIEvent::SCROLL_RIGHT});
    EXPECT_EQ(oneShots(), 1); // the swipe sound
    GuiFixture::advance(600);
    EXPECT_FALSE(overlay->leftButton()->isVisible()); // the overlay hid
    showAndSettle();
    swipe(-Scaler::getScaledValue(300));
    EXPECT_EQ(sent, (QStringList{GUIEvent::SCROLL_RIGHT, GUIEvent::SCROLL_LEFT}));
}

TEST_F(Overlay, NoSwipeInTheFirstHalfSecondOrAfterHiding)
{
    overlay->showGuiElements();
    GuiFixture::advance(400);
    swipe(Scaler::getScaledValue(300));
    EXPECT_TRUE(sent.isEmpty());
    GuiFixture::advance(200);
    swipe(Scaler::getScaledValue(300));
    EXPECT_EQ(sent.size(), 1);

    sent.clear();
    showAndSettle();
    // Showing again starts a new wait. It is 300 ms old when the overlay hides, and the next 300
    // ms pass the moment at which it would have enabled swipes.
    overlay->showGuiElements();
    GuiFixture::advance(300);
    overlay->hideGuiElements();
    GuiFixture::advance(300); // the pending enabling is gone; the buttons slide out
    swipe(Scaler::getScaledValue(300));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(overlay->swipeEnabled());
}

TEST_F(Overlay, ADragFromAControlIsNoSwipe)
{
    // The drag is six times as long as the swipe threshold, so its start on the button is what
    // rules it out; no SELECT arrives either.
    showAndSettle();
    const QPointF start = GuiFixture::centreOf(*overlay->selectButton());
    PointerDriver pointer = gui.pointer();
    pointer.press(start);
    pointer.release(start - QPointF(Scaler::getScaledValue(300), 0));
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(Overlay, SwipeFeedbackRunsItsDistanceAt2512DesignUnitsPerSecond)
{
    showAndSettle();
    // 628 / 2512 is 0.25 s, so the circle is still a child at 240 ms and gone at 270 ms.
    swipe(-Scaler::getScaledValue(628));
    const ImageMobile* circle = overlay->swipeFeedback();
    ASSERT_TRUE(circle);
    EXPECT_TRUE(overlay->containsChild(circle));
    GuiFixture::advance(240);
    EXPECT_TRUE(overlay->containsChild(circle));
    GuiFixture::advance(30);
    EXPECT_FALSE(overlay->containsChild(circle));
}

TEST_F(Overlay, ButtonsSendTheirEventsAndHideTheOverlay)
{
    showAndSettle();
    gui.pointer().click(GuiFixture::centreOf(*overlay->closeButton()));
    EXPECT_EQ(sent, QStringList{GUIEvent::MENU});
    EXPECT_TRUE(overlay->closeButton()->isEnabled()); // stays shown
    // The left button sends SCROLL_RIGHT, as a swipe to the right does, and the right button
    // SCROLL_LEFT.
    gui.pointer().click(GuiFixture::centreOf(*overlay->leftButton()));
    EXPECT_EQ(sent.last(), GUIEvent::SCROLL_RIGHT);
    GuiFixture::advance(600);
    showAndSettle();
    gui.pointer().click(GuiFixture::centreOf(*overlay->rightButton()));
    EXPECT_EQ(sent.last(), GUIEvent::SCROLL_LEFT);
    GuiFixture::advance(600);
    showAndSettle();
    gui.pointer().click(GuiFixture::centreOf(*overlay->selectButton()));
    EXPECT_EQ(sent.last(), GUIEvent::SELECT);
    GuiFixture::advance(600);
    for (const ButtonExtd* b : {overlay->leftButton(), overlay->rightButton(), overlay->selectButton(), overlay->closeButton()})
        EXPECT_FALSE(b->isVisible());
}

TEST_F(Overlay, ModalOverlayIsSilent)
{
    showAndSettle();
    overlay->setModal(true);
    for (const ButtonExtd* b : {overlay->closeButton(), overlay->leftButton(), overlay->selectButton()})
        gui.pointer().click(GuiFixture::centreOf(*b));
    swipe(Scaler::getScaledValue(300));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(oneShots(), 0);
    EXPECT_TRUE(overlay->leftButton()->isVisible()); // the controls stay where they are
    overlay->setModal(false);
    // Swipes work again at once, without a new showing or its wait.
    swipe(Scaler::getScaledValue(300));
    EXPECT_EQ(sent.size(), 1);
}

TEST_F(Overlay, StagesWithoutControlsShowNothingButEndModal)
{
    record->stageIdStr = "01_intro";
    // Modal is set before the showing to prove that a stage without controls still ends it.
    overlay->setModal(true);
    showAndSettle();
    EXPECT_FALSE(overlay->isModal());
    EXPECT_FALSE(overlay->leftButton()->isVisible());
    EXPECT_FALSE(overlay->selectButton()->isVisible());
    // By the check 1200 ms have passed since the showing, so a delayed enabling would have taken
    // effect.
    GuiFixture::advance(600);
    EXPECT_FALSE(overlay->swipeEnabled());

    record->stageIdStr = "09_unknown";
    try {
        overlay->showGuiElements();
        FAIL() << "no error";
    } catch (const ApplicationError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "UNSUPPORTED SATGE ID: 09_unknown");
    }
    EXPECT_FALSE(overlay->closeButton()->isVisible());
}

TEST_F(Overlay, HousingShowsTheToggleFromTheRecordSilently)
{
    record->stageIdStr = "06_housing";
    record->sceneNr = 0;
    record->housingDAO->rent_property = true;
    showAndSettle();
    CustomToggleSwitchExtd& toggle = *overlay->toggle();
    EXPECT_TRUE(toggle.isVisible());
    EXPECT_TRUE(toggle.isSelected());
    EXPECT_EQ(sent, QStringList{GUIEvent::RENT_PROPERTY});
    EXPECT_EQ(data.toMap().value("rent_property"), QVariant(true));
    EXPECT_TRUE(record->housingDAO->rent_property);
    EXPECT_EQ(oneShots(), 0);
    // Above the select button, one margin apart.
    const int m = Scaler::getScaledValue(20);
    // Counted from the bottom: with a height of 820, margins of 20, a button of 60 and a toggle of
    // 40 the top is at 820 - 20 - 60 - 20 - 40 = 680.
    EXPECT_EQ(toggle.y(), Scaler::truncate(Scaler::stageHeight() - m - overlay->selectButton()->size().height() - m
                                           - toggle.contentBounds().height()));

    sent.clear();
    // A tap flips true to false, and the new value reaches both the event and the record.
    gui.pointer().click(GuiFixture::centreOf(toggle));
    EXPECT_EQ(sent, QStringList{GUIEvent::RENT_PROPERTY});
    EXPECT_EQ(data.toMap().value("rent_property"), QVariant(false));
    EXPECT_FALSE(record->housingDAO->rent_property);
    EXPECT_EQ(oneShots(), 1); // the toggle sound
    EXPECT_TRUE(toggle.isVisible()); // the overlay stays
}

TEST_F(Overlay, TheSelectButtonIsRebuiltWithEachShowing)
{
    showAndSettle();
    overlay->hideGuiElements();
    GuiFixture::advance(600);
    record->sceneNr = 2;
    overlay->update(record);
    showAndSettle();
    // The button is fetched again after the showing, since a pointer kept from before would belong
    // to the replaced one.
    EXPECT_EQ(overlay->selectButton()->label(), WizardText::selectButtons()->value("03_pet").value(2));
    EXPECT_EQ(overlay->getChildIndex(overlay->selectButton()), overlay->numChildren() - 1);
}

TEST_F(Overlay, NoSwipeFeedbackOrListeningWithoutScreenSwipe)
{
    GUI::supportScreenSwipe = false;
    auto quiet = std::make_shared<StageInitDAO>(*record);
    GUI* second = new GUI(quiet);
    gui.root().addChild(second);
    // The flag is static and is set back at once for the other tests; the later showing runs with
    // it on, so the checks rest on its value at construction.
    GUI::supportScreenSwipe = true;
    EXPECT_EQ(second->swipeFeedback(), nullptr);
    int scrolls = 0;
    second->addEventListener(GUIEvent::SCROLL_RIGHT, [&](const Event&) { ++scrolls; });
    second->showGuiElements();
    GuiFixture::advance(600);
    swipe(Scaler::getScaledValue(300));
    EXPECT_EQ(scrolls, 0);
    second->dispose();
}
