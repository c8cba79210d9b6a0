/*
 * Draws one tab in dp and restyles it when it is toggled or its amount changes. Both paths run
 * through applyStyles, which sets the styles for the current state and then calls placeLines,
 * since the lines are placed by their measured sizes. Incoming pixel sizes are turned into dp
 * once, in the constructor, and only screenShot goes back to pixels.
 */
#include "calculator/CalcTabBarButton.h"

#include "calculator/CalcLabel.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/ShapeUtil.h"

#include <QPainter>

CalcTabBarButton::CalcTabBarButton(int w, int h, std::unique_ptr<DisplayObject> icon, const QString& bigTextLine1,
                                   const QString& smallTextLine1, const QString& valueText,
                                   const QString& smallTextLine2)
    : _colorSelected(getColor(QStringLiteral("@colors/calcSelectColor")))
{
    const DimensionsUtil& dims = DimensionsUtil::instance();
    _w = dims.pxToDp(w);
    _h = dims.pxToDp(h);
    _icon = addChild(std::move(icon));
    _icon->setWidth(75);
    _icon->setHeight(75);
    _icon->setMouseEnabled(false);
    _icon->setPos(35, (_h - 75) / 2);
    _labelHolder = addChild(std::make_unique<DisplayObject>());
    _labelHolder->setMouseEnabled(false);
    _labelBigLine1 = CalcLabel::add(*_labelHolder, 1);
    _labelSmallLine1 = CalcLabel::add(*_labelHolder, 1);
    _labelBigLine2 = CalcLabel::add(*_labelHolder, 1);
    _labelSmallLine2 = CalcLabel::add(*_labelHolder, 1);
    _labelBigLine1->setText(bigTextLine1);
    _labelSmallLine1->setText(smallTextLine1);
    _labelSmallLine2->setText(smallTextLine2);
    _lineBottom = addChild(ShapeUtil::drawRect(_w, 6, _colorSelected, 1));
    _lineBottom->setY(_h - 6);
    _lineBottom->setMouseEnabled(false);
    // Added last, so it lies over the whole tab; the icon, the texts and the underline take no
    // mouse input themselves.
    addChild(ShapeUtil::drawRect(_w, _h, 0x000000, 0)); // takes the taps
    setValueText(valueText);
    // setValueText has styled the texts, but the icon tint and the underline get their first state
    // here. Both calls need all the children above to exist.
    handleToggle();
}

void CalcTabBarButton::handleMouse(const PointerEvent& event)
{
    // Dropping the input here keeps a tap from switching the selected tab off, which would leave
    // the bar with no selection.
    if (toggled())
        return;
    ToggleButton::handleMouse(event);
}

void CalcTabBarButton::handleToggle()
{
    _icon->setSolidTint(toggled() ? _colorSelected : COLOR_NORMAL);
    _lineBottom->setVisible(toggled());
    applyStyles();
}

void CalcTabBarButton::applyStyles()
{
    const QString big = toggled() ? QStringLiteral("@styles/calcTabBarBigSelected")
                                  : QStringLiteral("@styles/calcTabBarBigNormal");
    const QString small = toggled() ? QStringLiteral("@styles/calcTabBarSmallSelected")
                                    : QStringLiteral("@styles/calcTabBarSmallNormal");
    // The text is set again unchanged because CalcLabel::set takes text and style together.
    CalcLabel::set(*_labelBigLine1, _labelBigLine1->text(), getStyle(big));
    CalcLabel::set(*_labelBigLine2, _labelBigLine2->text(), getStyle(big));
    CalcLabel::set(*_labelSmallLine1, _labelSmallLine1->text(), getStyle(small));
    CalcLabel::set(*_labelSmallLine2, _labelSmallLine2->text(), getStyle(small));
    placeLines();
}

void CalcTabBarButton::setValueText(const QString& text)
{
    _valueText = text;
    // The match is exact: an empty text, "NaN" or "0.00" shows as dashes, any other text as given.
    const bool unset = text.isEmpty() || text == QLatin1String("NaN") || text == QLatin1String("0.00");
    _labelBigLine2->setText(unset ? QStringLiteral("---,--") : text);
    applyStyles();
}

QString CalcTabBarButton::valueText() const
{
    // Reads the line on show, so an unset amount comes back as the dashes.
    return _labelBigLine2->text();
}

void CalcTabBarButton::placeLines()
{
    auto after = [](TextField& small, const TextField& big) {
        small.setPos(big.x() + big.width() + 4, big.y() + big.height() - 2 - small.height());
    };
    _labelBigLine1->setPos(0, 0);
    after(*_labelSmallLine1, *_labelBigLine1);
    _labelBigLine2->setPos(0, _labelBigLine1->y() + _labelBigLine1->height() + 10);
    after(*_labelSmallLine2, *_labelBigLine2);
    const QRectF bounds = _labelHolder->contentBounds();
    // Subtracting the top of the bounds cancels any offset of the content inside the holder. In a
    // tab 120 high, content 80 high with its top at 3 puts the holder at y 17. x is 35 + 75 + 27 =
    // 137.
    _labelHolder->setPos(_icon->x() + 75 + 27, (_h - bounds.height()) / 2 - bounds.top());
}

QImage CalcTabBarButton::screenShot() const
{
    const double f = DimensionsUtil::instance().getFactor();
    QImage image(int(std::ceil(_w * f)), int(std::ceil(_h * f)), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF5F5F5));
    // The tab is drawn at its dp size first and then stretched to pixels. ceil keeps a fractional
    // size from losing its last row or column.
    QImage unscaled(int(std::ceil(_w)), int(std::ceil(_h)), QImage::Format_ARGB32_Premultiplied);
    unscaled.fill(QColor(0xF5F5F5));
    drawInto(unscaled);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, image.width(), image.height()), unscaled);
    return image;
}
