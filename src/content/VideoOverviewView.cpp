/*
 * Builds the overview page once in the constructor and lays it out again whenever it joins a stage
 * or that stage resizes. setDimensions() derives one scale from the background's width and applies
 * it to the content and close button, then positions everything from the resulting sizes. Clicks
 * leave as VideoOverviewViewEvent: a box sends its video id, the close button a plain close event.
 */
#include "content/VideoOverviewView.h"

#include "content/DecisionBox.h"
#include "content/VideoOverviewViewEvent.h"
#include "platform/PointerEvent.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/CloseButton.h"
#include "shell/components/TextStyleFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// Same order as BOX_VIDEOS, because one index picks both the label and the video.
const QString BOX_LABELS[] = {QStringLiteral("@strings/videoOverviewLeftButtonLabel"),
                              QStringLiteral("@strings/videoOverviewMiddleButtonLabel"),
                              QStringLiteral("@strings/videoOverviewRightButtonLabel")};

} // namespace

VideoOverviewView::VideoOverviewView()
    : _background(addChild(getDrawable(QStringLiteral("@drawables/blurredBackground")))),
      _veil(addChild(ShapeUtil::drawRect(1, 1, 0x000000, BACKGROUND_ALPHA))),
      _logo(addChild(getDrawable(QStringLiteral("@drawables/logoRGBVideo")))),
      _content(addChild(std::make_unique<DisplayObject>())),
      _headline(_content->addChild(TextFieldUtil::getSingleLineTextField())),
      _closeButton(addChild(std::make_unique<CloseButton>()))
{
    for (DisplayObject* picture : {_background, _veil, _logo})
        picture->setMouseEnabled(false);
    TextStyleFormat::apply(*_headline, getStyle(QStringLiteral("@styles/overlayDescriptionStyle")));
    _headline->setText(getString(QStringLiteral("@strings/videoOverviewHeadlineLabel")));
    _headline->setMouseEnabled(false);
    for (size_t i = 0; i < _boxes.size(); ++i) {
        _boxes[i] = _content->addChild(std::make_unique<DecisionBox>(BOX_WIDTH, getString(BOX_LABELS[i]), QString(), false));
        _boxes[i]->addEventListener(PointerEvent::CLICK, [this, i](const Event&) {
            VideoOverviewViewEvent event(VideoOverviewViewEvent::BUTTON_CLICK);
            event.setVideoId(BOX_VIDEOS[i]);
            dispatchEvent(event);
        });
    }
    _closeButton->addEventListener(PointerEvent::CLICK, [this](const Event&) {
        dispatchEvent(VideoOverviewViewEvent(VideoOverviewViewEvent::CLOSE_CLICK));
    });
    // Starts hidden, so the owner has to call setButtonsVisible(true) to offer the boxes.
    setButtonsVisible(false);
    _stageListeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) {
        // Held in a scope of its own, since the stage exists only between adding and removal.
        // Clearing it on removal ends the resize calls, whose handler uses stage().
        _stayListeners.listen(*stage(), Stage::RESIZE,
                              [this](const Event&) { setDimensions(stage()->stageWidth(), stage()->stageHeight()); });
        setDimensions(stage()->stageWidth(), stage()->stageHeight());
    });
    _stageListeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { _stayListeners.clear(); });
}

void VideoOverviewView::setButtonsVisible(bool visible)
{
    _content->setVisible(visible);
    _closeButton->setVisible(visible);
}

bool VideoOverviewView::buttonsVisible() const
{
    return _content->isVisible();
}

void VideoOverviewView::setDimensions(qreal width, qreal height)
{
    // Where a tall stage leaves the background short, black shows, not the
    // stage's own colour.
    graphics().clear();
    graphics().beginFill(0x000000, 1);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    // Dividing by the current scale recovers the unscaled width, so repeated calls do not
    // compound. A background 1920 wide on a stage of 960 gives s = 0.5 each time.
    const qreal ownWidth = _background->width() / _background->scaleX();
    const qreal s = ownWidth > 0 ? width / ownWidth : 1;
    _background->setUniformScale(s);
    // The veil was drawn as a 1 by 1 rectangle, so its scale factors are its size in stage units.
    _veil->setScaleX(width);
    _veil->setScaleY(height);
    const qreal logoOwnWidth = _logo->width() / _logo->scaleX();
    // Makes the logo LOGO_BASE_WIDTH wide in background units whatever its picture measures: with
    // an own width of 224 and s = 0.5 the scale is 0.25, giving 56, which is 112 * 0.5.
    const qreal logoScale = logoOwnWidth > 0 ? LOGO_BASE_WIDTH / logoOwnWidth * s : s;
    _logo->setUniformScale(logoScale);
    _content->setUniformScale(s);
    _closeButton->setUniformScale(s);
    // Has to run before the content's width and height are read for centring below.
    layoutContent();
    _background->setPos(width / 2 - _background->width() / 2, height / 2 - _background->height() / 2);
    const qreal bgX = _background->x();
    const qreal bgY = _background->y();
    const qreal bgW = _background->width();
    const qreal bgH = _background->height();
    _content->setPos(std::floor(bgX + bgW / 2 - _content->width() / 2), bgY + bgH / 2 - _content->height() / 2);
    // Logo width plus the margin beside the centred content, which lines up the logo's right edge
    // with the content's.
    const qreal w = _logo->width() + (bgW - _content->width()) / 2;
    _logo->setPos(std::floor(std::max(bgX + bgW - w, width - w)),
                  std::floor(std::max(bgY + LOGO_OFFSET_Y * logoScale, LOGO_OFFSET_Y * logoScale)));
    _closeButton->setPos(std::floor(CLOSE_BUTTON_X * s), std::floor(CLOSE_BUTTON_Y * s));
}

// In the content's own units: one common box height, the row under the
// centred headline.
void VideoOverviewView::layoutContent()
{
    // Found in a first pass, because every box must be known before any is resized.
    double tallest = 0;
    for (DecisionBox* box : _boxes)
        tallest = std::max(tallest, box->boxHeight());
    double x = 0;
    const double rowY = _headline->textHeight() + SPACER;
    for (DecisionBox* box : _boxes) {
        box->resize(box->boxWidth(), tallest);
        box->setPos(x, rowY);
        x += box->boxWidth() + SPACER;
    }
    // Takes off the gap added after the last box: three boxes of 560 start at 0, 656 and 1312, x
    // ends at 1968 and the row is 1872 wide.
    const double rowWidth = x - SPACER;
    _headline->setPos(rowWidth / 2 - _headline->width() / 2, 0);
}
