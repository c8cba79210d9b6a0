/*
 * Builds the burger, the cross and the back arrow with its label once, and from then on changes
 * faces by visibility alone. The show methods set all four parts and work from any state, while
 * the transition methods swap only burger and cross. Pointer events go to a transparent rectangle
 * that lies over the parts.
 */
#include "views/components/BurgerMenuButton.h"

#include "platform/TextField.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QCursor>
#include <cmath>

BurgerMenuButton::BurgerMenuButton(bool smartphone)
{
    _burger = addChild(getDrawable(QStringLiteral("@drawables/iconBurger")));
    _burger->setPos(0, BURGER_Y_OFFSET);
    _close = addChild(getDrawable(QStringLiteral("@drawables/iconClose")));
    _close->setPos(0, CLOSE_Y_OFFSET);

    // The arrow turned by 180 degrees, lying from x = 0 to its width.
    auto arrowHolder = std::make_unique<DisplayObject>();
    DisplayObject* arrow = arrowHolder->addChild(getDrawable(QStringLiteral("@drawables/iconArrowNoCircle")));
    arrow->setUniformScale(BACK_ARROW_SCALE);
    // Measured after scaling and before the turn, because the shift below needs the final size.
    const qreal arrowWidth = arrow->width();
    const qreal arrowHeight = arrow->height();
    arrow->setRotation(180);
    // Turning by 180 degrees about the origin throws the arrow to the left and above it. For a
    // size of 20 by 30 it then covers -20 to 0 and -30 to 0, and the shift brings it back to 0 to
    // 20 and 0 to 30.
    arrow->setPos(arrowWidth, arrowHeight);
    // Centres the arrow on the cross's height: 50 against 30 gives 10.
    arrowHolder->setPos(0, std::floor(_close->height() / 2 - arrowHeight / 2));
    _back = addChild(std::move(arrowHolder));

    auto label = TextFieldUtil::getSingleLineTextField();
    TextStyleFormat::apply(*label, getStyle(QStringLiteral("@styles/headerBackButtonLabelStyle")));
    label->setText(getString(QStringLiteral("@strings/wizardGUIBack")));
    label->setPos(2 * arrowWidth + LABEL_PADDING, std::floor(_back->y() + arrowHeight / 2 - label->height() / 2));
    _label = addChild(std::move(label));

    for (DisplayObject* part : {_burger, _close, _back, static_cast<DisplayObject*>(_label)})
        part->setMouseEnabled(false);
    // Reaches 10 beyond the burger at each side and, as the burger starts at y = 10, 20 above and
    // below it.
    auto hit = ShapeUtil::drawRect(_burger->width() + 20, _burger->height() + 40, 0x000000, 0);
    hit->setPos(-10, -10);
    addChild(std::move(hit));
    if (smartphone)
        setUniformScale(SMARTPHONE_SCALE);
    setCursor(Qt::PointingHandCursor);
    showMenuIcon();
}

void BurgerMenuButton::showMenuIcon()
{
    _burger->setVisible(true);
    _close->setVisible(false);
    _back->setVisible(false);
    _label->setVisible(false);
}

void BurgerMenuButton::showCloseIcon()
{
    _burger->setVisible(false);
    _close->setVisible(true);
    _back->setVisible(false);
    _label->setVisible(false);
}

void BurgerMenuButton::showBackIcon()
{
    _burger->setVisible(false);
    _close->setVisible(false);
    _back->setVisible(true);
    _label->setVisible(true);
}

// Leaves arrow and label alone, so it counts on their being hidden already, as they are after
// showMenuIcon().
void BurgerMenuButton::transitionToCloseButton()
{
    _burger->setVisible(false);
    _close->setVisible(true);
}

void BurgerMenuButton::transitionToMenuButton()
{
    _burger->setVisible(true);
    _close->setVisible(false);
}

// The tint lies on the whole button, so faces that are hidden now appear in the same colour later.
void BurgerMenuButton::setColor(quint32 color)
{
    _color = color;
    setTint(QColor::fromRgb(color));
    setTintAmount(1);
}

bool BurgerMenuButton::showsBurger() const
{
    return _burger->isVisible();
}

bool BurgerMenuButton::showsClose() const
{
    return _close->isVisible();
}

bool BurgerMenuButton::showsBack() const
{
    return _back->isVisible();
}
