/*
 * Builds the panel with its headline and text, and leaves the button row and the final height to
 * the subclass. The constructor stacks the labels from the top; a subclass then asks
 * buttonRowTop() where its buttons belong, makes them with captionButton() and reports the total
 * through setPanelHeight(). That height has to be known before setPositions(), which centres with
 * it.
 */
#include "wizard/gui/PopupBase.h"

#include "platform/TextField.h"
#include "shell/ApplicationError.h"
#include "wizard/FontManager.h"
#include "wizard/Scaler.h"
#include "wizard/gui/LegibleText.h"
#include "wizard/gui/kit/KitButton.h"
#include "wizard/gui/kit/KitLabel.h"
#include "wizard/gui/kit/NineSliceImage.h"
#include "wizard/resourceManager/ResourceManager.h"

PopupBase::PopupBase(const QString& headline, const QString& text, int margin)
    : _width(Scaler::getScaledValue(540)), _margin(margin), _slide(*this, {1.0, false})
{
    const int border = Scaler::getScaledValue(20);
    _panel = addChild(std::make_unique<NineSliceImage>(ResourceManager::getInstance().getGuiTexture("bg-alert-skin"),
                                                       QRect(border, border, border, border)));
    _panel->setSize(QSizeF(_width, _panel->size().height()));
    _headline = addLabel(headline, true);
    _headline->setPos(_margin, _margin);
    _text = addLabel(text, false);
    // Without a headline the text starts at the top margin. With margin 25 and a headline 40 high
    // it starts at 25 + 40 + 12.5 = 77.5.
    qreal textY = _margin;
    if (!headline.isEmpty())
        textY += _headline->height() + _margin / 2.0;
    _text->setPos(_margin, textY);
}

PopupBase::~PopupBase() = default;

TextField* PopupBase::addLabel(const QString& content, bool isHeadline)
{
    auto* label = new KitLabel();
    label->setMultiline(true);
    label->setWordWrap(true);
    // The wrap width is set before anyone reads the height, because the rows below are stacked on
    // the wrapped height.
    label->setWidth(_width - 2 * _margin);
    const FontManager& fonts = FontManager::getInstance();
    label->setTextFormat(
        LegibleText::grown(fonts.style(isHeadline ? QStringLiteral("PopupHeadline") : QStringLiteral("PopupText")),
                           textGrowth()));
    label->setText(content);
    addChild(label);
    return label;
}

qreal PopupBase::buttonRowTop() const
{
    if (!_text->text().isEmpty())
        return _text->y() + _text->height() + _margin;
    if (!_headline->text().isEmpty())
        return _headline->y() + _headline->height() + _margin;
    return _margin;
}

void PopupBase::setPanelHeight(int height)
{
    _height = height;
    _panel->setSize(QSizeF(_width, height));
}

double PopupBase::textGrowth()
{
    // The factor is measured on the text style alone but also applied to headline and captions, so
    // all three grow in the same ratio.
    return LegibleText::growthFor(FontManager::getInstance().style(QStringLiteral("PopupText")),
                                  LegibleText::wizardStage());
}

std::unique_ptr<KitButton> PopupBase::captionButton(const QString& caption) const
{
    auto button = std::make_unique<KitButton>();
    FontManager::ButtonFonts fonts;
    FontManager::getInstance().setFontsForNormalBtn(fonts);
    const double growth = textGrowth();
    button->setLabelFormats(LegibleText::grown(fonts.up, growth), LegibleText::grown(fonts.disabled, growth));
    button->setPressedLabelAlpha(0.6);
    // With no padding and no skin, the natural width measured below is the caption's own width.
    button->setPadding(0, 0);
    button->setLabel(caption);
    // A grown caption still fits the panel, half a margin from either side.
    const qreal room = _width - _margin;
    const qreal natural = button->naturalSize().width();
    if (natural > room && room > 0) {
        // With room 515, growth 1.5 and a natural width of 600, the growth drops to 1.5 * 515 /
        // 600, about 1.29.
        const double fit = growth * room / natural;
        button->setLabelFormats(LegibleText::grown(fonts.up, fit), LegibleText::grown(fonts.disabled, fit));
    }
    return button;
}

void PopupBase::setPositions(int x1, int, int x2, int)
{
    const int y = Scaler::centerY() - _height / 2;
    _slide.setPositions(x1, y, x2, y);
}

double PopupBase::hide()
{
    return _slide.hide([this] { slidOut(); });
}

void PopupBase::hideImmediately()
{
    throw ApplicationError(QStringLiteral("METHOD NOT IMPLEMENTED YET ..."));
}

void PopupBase::dispose()
{
    _slide.stop();
    while (numChildren() > 0)
        takeChild(getChildAt(0));
    // These pointed at the children just removed, so buttonRowTop() and setPanelHeight() must not
    // be called after this.
    _panel = nullptr;
    _headline = _text = nullptr;
}
