/*
 * Builds wizard buttons through GUIFactoryExtd and checks their size, skin, caption and icon
 * places, taps and slides against the textures and metrics of the GUI package in use. Size and
 * skin can be read from a button that was never shown. For taps and motion a button is added to
 * the fixture's root, shown, and carried past its slide with GuiFixture::advance(), which steps
 * the clock; only then does the pointer act on it.
 */
#include "GuiFixture.h"

#include "platform/TextField.h"
#include "shell/ApplicationError.h"
#include "wizard/ImageMobile.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/kit/NineSliceImage.h"

namespace {

struct PackageCase
{
    QSizeF stage;
    const char* package;
    int iconCell;
};

class GUIFactoryExtdPackages : public ::testing::TestWithParam<PackageCase>
{
protected:
    // Built from the parameter before the test body runs, so the package already matches the stage
    // size when the first button is made.
    GuiFixture gui{GetParam().stage};
};

// The shown skin of a button: the one visible NineSliceImage child.
QString shownSkin(const KitButton& button)
{
    // Visibility is asked relative to the button, because a new ButtonExtd is itself hidden and a
    // plain isVisible() would then be false for its skins too. Children of other types are passed
    // over.
    for (int i = 0; i < button.numChildren(); ++i)
        if (auto* skin = dynamic_cast<NineSliceImage*>(button.getChildAt(i)); skin && skin->isVisibleTo(&button))
            return skin->texture().name;
    // Without a visible skin the name is empty, which fails a comparison with a skin name instead
    // of crashing.
    return {};
}

} // namespace

TEST_P(GUIFactoryExtdPackages, TextButtonWidthIsTheNaturalOnePlusTwoCellsOrTheGivenOne)
{
    EXPECT_EQ(WizardResolutionProvider::getInstance().getGUIPackageSizeToUse(), GetParam().package);
    EXPECT_EQ(GUIFactoryExtd::metrics().iconCell, GetParam().iconCell);
    auto natural = GUIFactoryExtd::getButtonExtd(0, "Kleintier?", "icon-check");
    auto fixed = GUIFactoryExtd::getButtonExtd(300, "Kleintier?", "icon-check");
    auto longer = GUIFactoryExtd::getButtonExtd(0, "Ein viel längerer Text?", "icon-check");
    const int c = GetParam().iconCell;
    // A width of 0 asks for the natural width plus one icon cell on each side, so 192 extra pixels
    // with a cell of 96. Any caption of the same button built with 300 gets exactly 300.
    EXPECT_DOUBLE_EQ(natural->size().width(), natural->naturalSize().width() + 2 * c);
    EXPECT_GT(natural->naturalSize().width(), natural->labelField()->width());
    EXPECT_DOUBLE_EQ(fixed->size().width(), 300);
    EXPECT_GT(longer->size().width(), natural->size().width());
    // The skin takes the button's whole size; its height is the skin picture's.
    EXPECT_EQ(natural->size().height(), ResourceManager::getInstance().getGuiTexture("btn-up-skin").size().height());
}

// The cells are 96 times the graphics scale of the package: 0.5, 1, 1.25 and 1.5 give 48, 96, 120
// and 144.
INSTANTIATE_TEST_SUITE_P(Packages, GUIFactoryExtdPackages,
                         ::testing::Values(PackageCase{{1256, 768}, "res_768", 48}, PackageCase{{1180, 820}, "res_1024", 96},
                                           PackageCase{{2048, 1536}, "res_1536", 120},
                                           PackageCase{{2732, 2048}, "res_2048", 144}),
                         [](const auto& info) { return std::string(info.param.package); });

class GUIFactoryExtdTest : public ::testing::Test
{
protected:
    GuiFixture gui;
};

TEST_F(GUIFactoryExtdTest, OnlyColourTwoBuildsThePurpleIconButton)
{
    // Values outside the known colours, such as -1 and 99, fall back to green instead of failing.
    // The temporary button lives until the end of the whole statement, long enough for shownSkin()
    // to read it.
    for (int color : {0, 1, 3, -1, 99})
        EXPECT_EQ(shownSkin(*GUIFactoryExtd::getSimpleButtonExtd(color, "icon-add")), "btn-simple-green-up-skin") << color;
    EXPECT_EQ(shownSkin(*GUIFactoryExtd::getSimpleButtonExtd(2, "icon-edit")), "btn-simple-purple-up-skin");
    auto green = GUIFactoryExtd::getSimpleButtonExtd(GUIFactoryExtd::COLOR_GREEN(), "icon-left");
    EXPECT_EQ(green->size(), QSizeF(ResourceManager::getInstance().getGuiTexture("btn-simple-green-up-skin").size()));
}

TEST_F(GUIFactoryExtdTest, PressingATextButtonLowersCaptionAndIconByTheBottomLine)
{
    auto owned = GUIFactoryExtd::getButtonExtd(0, "Kleintier?", "icon-check");
    // The reference is taken before release() empties the pointer, and is used from then on.
    ButtonExtd& button = *owned;
    gui.root().addChild(owned.release());
    button.show();
    // The slide lasts 500 ms, so after 600 the button stands still and the positions read below
    // are its resting ones.
    GuiFixture::advance(600);
    const GuiMetrics m = GUIFactoryExtd::metrics();
    const QSizeF size = button.size();
    const QPointF labelUp = button.labelField()->pos(), iconUp = button.icon()->pos();
    const QSizeF icon = button.icon()->boundingRect().size();
    // The icon is centred in the last cell of the button: with a width of 300, a cell of 96 and an
    // icon of 64 it starts at 204 + 16 = 220. Vertically it is centred in the height that remains
    // above the bottom line.
    EXPECT_DOUBLE_EQ(iconUp.x(), size.width() - m.iconCell + (m.iconCell - icon.width()) / 2);
    EXPECT_DOUBLE_EQ(iconUp.y(), (size.height() - m.bottomLine - icon.height()) / 2);

    PointerDriver pointer = gui.pointer();
    pointer.press(GuiFixture::centreOf(button));
    EXPECT_EQ(button.state(), KitButton::State::Down);
    EXPECT_EQ(shownSkin(button), "btn-down-skin");
    EXPECT_DOUBLE_EQ(button.labelField()->y() - labelUp.y(), m.bottomLine);
    EXPECT_DOUBLE_EQ(button.icon()->y() - iconUp.y(), m.bottomLine);
    EXPECT_DOUBLE_EQ(button.icon()->x(), iconUp.x());
    int triggered = 0;
    // Added between press and release, so the count of 1 comes from the release alone.
    button.addEventListener(KitButton::TRIGGERED, [&](const Event&) { ++triggered; });
    pointer.release(GuiFixture::centreOf(button));
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button.labelField()->pos(), labelUp);
    EXPECT_EQ(button.icon()->pos(), iconUp);
}

TEST_F(GUIFactoryExtdTest, AlternativeAndDisabledSkins)
{
    // The alternative look uses the same skin as a disabled button, so the skin's name alone does
    // not tell whether a button takes taps.
    auto alternative = GUIFactoryExtd::getButtonExtd(0, "Löschen", "icon-delete", true);
    EXPECT_EQ(shownSkin(*alternative), "btn-disabled-skin");
    auto normal = GUIFactoryExtd::getButtonExtd(0, "Weiter", "icon-check");
    normal->setButtonEnabled(false);
    EXPECT_EQ(shownSkin(*normal), "btn-disabled-skin");
    EXPECT_EQ(normal->labelField()->textFormat().color, QColor(0xA0B1B7));
}

TEST_F(GUIFactoryExtdTest, AMissingTextureBuildsNothing)
{
    // Caught by hand because the message is compared too, and it has to name the missing texture.
    try {
        GUIFactoryExtd::getButtonExtd(0, "x", "icon-nothing");
        FAIL() << "no error";
    } catch (const ApplicationError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Texture 'icon-nothing' not found!");
    }
}

// The slides of the animated controls, on the stepped clock.
TEST_F(GUIFactoryExtdTest, SlidesReturnTheirDurationsAndReplaceEachOther)
{
    auto owned = GUIFactoryExtd::getSimpleButtonExtd(1, "icon-close");
    ButtonExtd& button = *owned;
    gui.root().addChild(owned.release());
    EXPECT_FALSE(button.isVisible());
    // The first pair is the hidden position, the second the shown one.
    button.setPositions(-100, 20, 20, 20);

    EXPECT_DOUBLE_EQ(button.hide(), 0.5); // hidden already: stays invisible throughout
    GuiFixture::advance(600);
    EXPECT_FALSE(button.isVisible());

    button.setDelay(0.3);
    // The returned time includes the delay: 0.3 + 0.5 = 0.8 seconds. The button jumps to its
    // hidden position at once and waits there.
    EXPECT_DOUBLE_EQ(button.show(), 0.8);
    EXPECT_EQ(button.pos(), QPointF(-100, 20));
    GuiFixture::advance(250);
    EXPECT_EQ(button.pos(), QPointF(-100, 20)); // still waiting out the delay
    // 850 ms have now passed since show(), just more than the 800 it needs.
    GuiFixture::advance(600);
    EXPECT_EQ(button.pos(), QPointF(20, 20));
    EXPECT_TRUE(button.isEnabled());

    button.setDelay(0);
    button.hide();
    EXPECT_FALSE(button.isEnabled()); // no taps from the start of the slide-out
    // Stops within the 500 ms slide-out, so that show() has a running slide to replace.
    GuiFixture::advance(200);
    button.show(); // jumps back and slides in anew; the slide-out never completes
    EXPECT_EQ(button.pos(), QPointF(-100, 20));
    // Long enough for both slides: had the old slide-out gone on, it would have ended 300 ms into
    // this wait and left the button hidden.
    GuiFixture::advance(800);
    EXPECT_TRUE(button.isVisible());
    EXPECT_EQ(button.pos(), QPointF(20, 20));

    button.hideImmediately();
    EXPECT_FALSE(button.isVisible());
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(GUIFactoryExtdTest, TapsOnAButtonSlidingOutDoNothing)
{
    auto owned = GUIFactoryExtd::getSimpleButtonExtd(1, "icon-right");
    ButtonExtd& button = *owned;
    gui.root().addChild(owned.release());
    button.setPositions(1180, 300, 1000, 300);
    button.show();
    GuiFixture::advance(600);
    int triggered = 0;
    button.addEventListener(KitButton::TRIGGERED, [&](const Event&) { ++triggered; });
    // This first tap proves that the pointer hits the button, so the unchanged count after hide()
    // is not due to a miss.
    gui.pointer().click(GuiFixture::centreOf(button));
    EXPECT_EQ(triggered, 1);
    button.hide();
    // The clock has not moved since hide(), so the button is still under the pointer; the tap is
    // ignored because hide() disables the button at once.
    gui.pointer().click(GuiFixture::centreOf(button));
    EXPECT_EQ(triggered, 1);
}
