/*
 * Shows one overlay at a time in a text box above a veil and reports its dismissal. The
 * constructor builds all display objects once; setOverlay() and clear() only change texts and
 * visibility, then call placeContent() to stack them again. layout() stores the stage size that
 * every later placement uses. The view starts hidden and transparent, and none of its methods
 * shows it: the owner does that.
 */
#include "content/OverlayView.h"

#include "content/StopLayout.h"
#include "content/VideoSkipEvent.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QCursor>

OverlayView::OverlayView(double boxWidth)
    : _boxWidth(boxWidth), _veil(addChild(std::make_unique<DisplayObject>())),
      _container(addChild(std::make_unique<DisplayObject>())),
      _textBox(_container->addChild(ShapeUtil::drawRect(
          boxWidth, 1, getColor(QStringLiteral("@colors/textOverlayBackgroundColor")), StopLayout::BACKGROUND_ALPHA)))
{
    // Created before the texts because its scaled width narrows them. With a box of 1123 and an
    // icon 40 wide after scaling, the text width is 1123 - 60 - 40 = 1023. It joins the container
    // only after the texts, so it lies above them.
    auto icon = getDrawable(QStringLiteral("@drawables/iconClose"));
    icon->setUniformScale(ICON_SCALE);
    const double textWidth = boxWidth - 2 * MARGIN - icon->width();
    const TextStyle style = getStyle(QStringLiteral("@styles/overlayBoxMultilineStyle"));
    const auto text = [&] {
        auto field = TextFieldUtil::getDefaultTextField(textWidth);
        TextStyleFormat::apply(*field, style);
        return _container->addChild(std::move(field));
    };
    for (TextField*& paragraph : _paragraphs)
        paragraph = text();
    _rule = _container->addChild(ShapeUtil::drawRect(textWidth, 1, 0xFFFFFF, 1));
    _legend = text();
    _icon = _container->addChild(std::move(icon));
    _icon->setMouseEnabled(false);
    // A fully transparent rectangle the size of the icon takes the taps in its place, so the whole
    // area reacts and not just the drawn strokes.
    _closeArea = _container->addChild(ShapeUtil::drawRect(_icon->width(), _icon->height(), 0, 0));
    _closeArea->setCursor(Qt::PointingHandCursor);
    _veil->addEventListener(PointerEvent::CLICK, [this](const Event&) { close(); });
    _closeArea->addEventListener(PointerEvent::CLICK, [this](const Event&) { close(); });
    _rule->setVisible(false);
    _legend->setVisible(false);
    setVisible(false);
    setAlpha(0);
}

void OverlayView::setOverlay(const OverlayModel& overlay)
{
    // The early return leaves the current overlay, its texts and the layout untouched.
    if (overlay.text01.isEmpty())
        return;
    _overlay = overlay;
    _paragraphs[0]->setText(overlay.text01);
    for (size_t i = 1; i < _paragraphs.size(); ++i) {
        const QString& text = i == 1 ? overlay.text02 : overlay.text03;
        _paragraphs[i]->setVisible(!text.isEmpty());
        if (!text.isEmpty())
            _paragraphs[i]->setText(text);
    }
    // The rule belongs to the legend: both are shown or hidden together.
    _legend->setVisible(!overlay.legend.isEmpty());
    _rule->setVisible(!overlay.legend.isEmpty());
    if (!overlay.legend.isEmpty())
        _legend->setText(overlay.legend);
    placeContent();
}

// The legend stays until the next overlay.
void OverlayView::close()
{
    // The event goes out while _overlay and the texts are still set; they are emptied only
    // afterwards. The content is not placed again, so the box keeps its size.
    dispatchEvent(VideoSkipEvent(VideoSkipEvent::RESUME));
    for (TextField* paragraph : _paragraphs)
        paragraph->setText(QString());
    _overlay = OverlayModel();
}

// Unlike close() this sends no event, and it places the content again for the emptied texts.
void OverlayView::clear()
{
    for (TextField* paragraph : _paragraphs)
        paragraph->setText(QString());
    _legend->setText(QString());
    _overlay = OverlayModel();
    placeContent();
}

void OverlayView::layout(qreal width, qreal height)
{
    // Kept because setOverlay() and clear() place the content again without being given a size.
    _size = QSizeF(width, height);
    StopLayout::drawVeil(*_veil, _size, getColor(QStringLiteral("@colors/overlayBackgroundColor")));
    placeContent();
}

// In container units: the paragraphs down the box, then the rule on its
// lower edge and the legend under it.
void OverlayView::placeContent()
{
    // Both sums start with the top margin. With three filled paragraphs 100, 50 and 20 high, they
    // go 30, 160, 240, 290: the box is 290 high, the rule lies at 290 and the legend at 320.
    double y = MARGIN;
    double boxHeight = MARGIN;
    for (size_t i = 0; i < _paragraphs.size(); ++i) {
        TextField* paragraph = _paragraphs[i];
        paragraph->setPos(MARGIN, y);
        y += paragraph->height() + MARGIN;
        if (i == 0 || !paragraph->text().isEmpty())
            boxHeight += paragraph->height() + MARGIN;
    }
    _rule->setPos(MARGIN, y);
    _legend->setPos(MARGIN, y + MARGIN);
    _textBox->setHeight(boxHeight);
    _icon->setPos(_boxWidth - _icon->width() - MARGIN, MARGIN);
    _closeArea->setPos(_icon->pos());
    StopLayout::fit(*_container, _size);
}
