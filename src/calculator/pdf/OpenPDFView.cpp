/*
 * Shows whether a PDF exists, as an icon with headline and text above a button, centred on the
 * stage. showVisual() switches between the two states, and layout() recomputes every position from
 * the stage's size. It runs after each switch, on each resize and once shortly after the view is
 * added. A click leaves as SHOW_DIALOG only while a PDF exists.
 */
#include "calculator/pdf/OpenPDFView.h"

#include "calculator/pdf/PDFCreationEvent.h"
#include "platform/Clock.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/DeviceUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"
#include "shell/components/UIStateButton.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr quint32 GREY_FILL = 0xCCCCCC;
constexpr quint32 GREY_BORDER = 0xBBBBBB;

} // namespace

OpenPDFView::OpenPDFView() : OpenPDFView(DeviceUtil::hasSmartphoneDisplay())
{
}

OpenPDFView::OpenPDFView(bool smartphone) : _smartphone(smartphone)
{
    _background = addChild(std::make_unique<DisplayObject>());
    _content = addChild(std::make_unique<DisplayObject>());
    _icons = _content->addChild(std::make_unique<DisplayObject>());
    _fileIcon = _icons->addChild(getDrawable(QStringLiteral("@drawables/iconFile")));
    _attentionIcon = _icons->addChild(getDrawable(QStringLiteral("@drawables/iconAttention")));
    _headline = _content->addChild(TextFieldUtil::getSingleLineTextField());
    TextStyleFormat::apply(*_headline, getStyle(QStringLiteral("@styles/openPDFHeadline")));
    _headline->setText(getString(QStringLiteral("@strings/openPDFHeadlineLabel")));
    _text = _content->addChild(TextFieldUtil::getDefaultTextField(TEXT_FIELD_CONTENT_WIDTH_TABLET));
    TextStyle content = getStyle(QStringLiteral("@styles/openPDFContent"));
    content.leading = TEXT_FIELD_CONTENT_LEADING;
    TextStyleFormat::apply(*_text, content);
    // A child of the view, not of the content, so the content's scale does not apply to it;
    // layout() sets its width and place.
    _button = addChild(std::make_unique<UIStateButton>(TEXT_FIELD_CONTENT_WIDTH_TABLET, QStringLiteral("PDF öffnen")));
    _listeners.listen(*_button, PointerEvent::CLICK, [this](const Event&) { onButtonClick(); });
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    _listeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { _stageListeners.clear(); });
    // Starts without a PDF. There is no stage yet, so only the state is set and the layout follows
    // later.
    showVisual(false);
}

void OpenPDFView::showVisual(bool pdfExisting)
{
    _pdfExisting = pdfExisting;
    _fileIcon->setVisible(pdfExisting);
    _attentionIcon->setVisible(!pdfExisting);
    _text->setText(getString(pdfExisting ? QStringLiteral("@strings/openPDFContentExistingLabel")
                                         : QStringLiteral("@strings/openPDFContentNotExistingLabel")));
    if (pdfExisting)
        _button->setEnabled(true);
    else
        _button->setCustomColors(GREY_FILL, GREY_FILL, GREY_BORDER,
                                 getStyle(QStringLiteral("@styles/uiDisabledGreyButtonStyle")));
    layout();
}

// The grey button still ripples under the finger but opens nothing.
void OpenPDFView::onButtonClick()
{
    if (_pdfExisting)
        dispatchEvent(PDFCreationEvent(PDFCreationEvent::SHOW_DIALOG, true));
}

void OpenPDFView::onAddedToStage()
{
    // Being added twice must not leave two resize listeners behind.
    _stageListeners.clear();
    _stageListeners.listen(*stage(), Stage::RESIZE, [this](const Event&) { layout(); });
    Clock::instance().delayedCall(LAYOUT_DELAY_MS, [this] { layout(); }, this);
}

// Can run any number of times, since nothing builds on the previous result. The order matters:
// scale first, then the inner positions, and only then the block's size, which depends on both.
void OpenPDFView::layout()
{
    if (!stage())
        return;
    const QSizeF size = stage()->stageSize();
    // Without this each resize would draw another rectangle over the earlier ones.
    _background->graphics().clear();
    _background->graphics().beginFill(getColor(QStringLiteral("@colors/openPDFBackgroundColor")));
    _background->graphics().drawRect(0, 0, size.width(), size.height());
    _background->graphics().endFill();

    const qreal shrink = _smartphone ? qreal(TEXT_FIELD_CONTENT_WIDTH_SMARTPHONE) / TEXT_FIELD_CONTENT_WIDTH_TABLET : 1;
    const qreal base = _smartphone ? BASE_WIDTH_SMARTPHONE : BASE_WIDTH_TABLET;
    // Shrinks on stages narrower than the base width but never enlarges: at half the base the
    // factor is 0.5, at twice the base it stays 1. Phones are reduced further by the ratio of the
    // two text widths.
    _content->setUniformScale(std::min<qreal>(size.width() / base, 1) * shrink);

    const QRectF icon = _icons->contentBounds();
    _headline->setPos(icon.right() + ICON_RIGHT_PADDING, icon.center().y() - _headline->textHeight() / 2);
    _text->setPos(0, icon.bottom() + ICON_BOTTOM_PADDING);

    const qreal blockWidth = _content->width();
    _button->setWidth(blockWidth);
    // Only the content is centred, on whole pixels; the button hangs below it and does not count.
    _content->setPos(std::floor((size.width() - blockWidth) / 2), std::floor((size.height() - _content->height()) / 2));
    _button->setPos(_content->x(), _content->y() + _content->height() + BUTTON_TOP_GAP);
}
