/*
 * Assembles the wizard's buttons from atlas textures, fonts and the measures that init() stores
 * for all of them. Each button getter fetches its skins and icon, sets up a ButtonExtd and gives
 * it a layout rule that places caption and icon anew for each state. init() must have run before,
 * or the measures are still their defaults with an empty skin grid.
 */
#include "wizard/gui/GUIFactoryExtd.h"

#include "wizard/FontManager.h"
#include "wizard/ImageMobile.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/LegibleText.h"
#include "wizard/resourceManager/ResourceManager.h"

void GUIFactoryExtd::init()
{
    // Affects later controls only; a button built earlier keeps the copy its layout rule captured.
    s_metrics = GuiMetrics::current();
}

KitButton::Skin GUIFactoryExtd::skin(const QString& textureName, bool stretch)
{
    KitButton::Skin skin{ResourceManager::getInstance().getGuiTexture(textureName), {}, 1};
    if (stretch)
        skin.grid = s_metrics.skinGrid;
    return skin;
}

std::unique_ptr<ButtonExtd> GUIFactoryExtd::getButtonExtd(int w, const QString& label, const QString& icon,
                                                          bool useAlternativeSkin)
{
    // Every texture first, so a missing one leaves nothing half built.
    const KitButton::Skin up = skin(useAlternativeSkin ? "btn-disabled-skin" : "btn-up-skin", true);
    // The alternative look uses the disabled skin as its up skin, so only its caption format can
    // set the two states apart.
    const KitButton::Skin down = skin(useAlternativeSkin ? "btn-alternative-down-skin" : "btn-down-skin", true);
    const KitButton::Skin disabled = skin("btn-disabled-skin", true);
    std::unique_ptr<ImageMobile> iconImage = ResourceManager::getInstance().getGuiImage(icon);

    auto button = std::make_unique<ButtonExtd>();
    FontManager::ButtonFonts fonts;
    if (useAlternativeSkin)
        FontManager::getInstance().setFontsForAlternativeBtn(fonts);
    else
        FontManager::getInstance().setFontsForNormalBtn(fonts);
    // Set before the width is worked out, since larger captions make the natural width larger.
    button->setLabelFormats(LegibleText::atLeastBody(fonts.up), LegibleText::atLeastBody(fonts.disabled));
    button->setSkin(KitButton::State::Up, up);
    button->setSkin(KitButton::State::Down, down);
    button->setSkin(KitButton::State::Disabled, disabled);
    button->setLabel(label);
    const QSizeF iconSize = iconImage->texture().size();
    button->setIcon(std::move(iconImage));
    // A caption of natural width 120 with a cell of 96 gives 120 + 192 = 312.
    button->setWidth(w > 0 ? w : button->naturalSize().width() + 2 * s_metrics.iconCell);

    // Pressing lowers caption and icon by L, the depth of the skin's raised edge.
    const GuiMetrics m = s_metrics;
    // Captures by value, because the rule runs after this function has returned.
    button->setLayoutRule([m, iconSize](KitButton::State state, QSizeF size) {
        const bool pressed = state == KitButton::State::Down;
        const qreal c = m.iconCell, l = m.bottomLine;
        KitButton::Placement place;
        // Centres the icon in the last cell: at width 312, cell 96 and icon 40, x = 216 + 28 =
        // 244.
        place.iconPosition = QPointF(size.width() - c + (c - iconSize.width()) / 2,
                                     pressed ? (size.height() - iconSize.height()) / 2 + l / 2
                                             : (size.height() - l - iconSize.height()) / 2);
        // Half a cell to the left centres the caption in the space beside the icon. With L 6 and s
        // 1 it sits at -6 when up and 0 when pressed, a drop of L.
        place.labelOffset = QPointF(-c / 2, pressed ? l / 2 - 3 * m.s : -l / 2 - 3 * m.s);
        return place;
    });
    return button;
}

std::unique_ptr<ButtonExtd> GUIFactoryExtd::getSimpleButtonExtd(int color, const QString& icon)
{
    // Any colour other than purple gets the green skins.
    const bool purple = color == COLOR_PURPLE();
    const QString prefix = purple ? QStringLiteral("btn-simple-purple-") : QStringLiteral("btn-simple-green-");
    const KitButton::Skin up = skin(prefix + "up-skin", false);
    const KitButton::Skin down = skin(prefix + "down-skin", false);
    const KitButton::Skin disabled = skin(prefix + "disabled-skin", false);
    std::unique_ptr<ImageMobile> iconImage = ResourceManager::getInstance().getGuiImage(icon);

    auto button = std::make_unique<ButtonExtd>();
    button->setPadding(0, 0);
    button->setSkin(KitButton::State::Up, up);
    button->setSkin(KitButton::State::Down, down);
    button->setSkin(KitButton::State::Disabled, disabled);
    button->setIcon(std::move(iconImage));
    const GuiMetrics m = s_metrics;
    button->setLayoutRule([m, purple](KitButton::State state, QSizeF) {
        const bool pressed = state == KitButton::State::Down;
        const qreal l = m.bottomLine, p = m.purpleBottomLine;
        KitButton::Placement place;
        // With L 6 and P 14, green goes from -3 to 3 and purple from -7 to -1: both drop by L,
        // though purple's edge is deeper.
        place.iconOffset.setY(purple ? (pressed ? -p / 2 + l : -p / 2) : (pressed ? l / 2 : -l / 2));
        return place;
    });
    return button;
}

std::unique_ptr<AgeSliderExtd> GUIFactoryExtd::getAgeSliderExtd()
{
    return std::make_unique<AgeSliderExtd>();
}

std::unique_ptr<CustomToggleSwitchExtd> GUIFactoryExtd::getCustomToggleSwitchExtd(const QString& label1, int id1,
                                                                                  const QString& label2, int id2)
{
    return std::make_unique<CustomToggleSwitchExtd>(label1, id1, label2, id2);
}
