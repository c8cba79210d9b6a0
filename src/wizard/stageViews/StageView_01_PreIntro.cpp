/*
 * Shows a picture with a text panel, asks before the wizard's data is reset and then waits for a
 * click to leave. The constructor does the whole layout; init() moves the panel and labels to
 * their final heights, and the end of that entry opens the popup. OK resets the data and puts an
 * event filter on the stage, whose next mouse release starts the fade-out; cancel only asks for
 * the exit by event.
 */
#include "wizard/stageViews/StageView_01_PreIntro.h"

#include "platform/Clock.h"
#include "platform/PictureRelease.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "shell/ApplicationError.h"
#include "shell/PackagedFiles.h"
#include "wizard/FontManager.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/WizardText.h"
#include "wizard/gui/PopupAlertEvent.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/StageViewEvent.h"

#include <QEvent>
#include <QImageReader>

namespace {

constexpr qint64 ENTRY_MS = 500;
constexpr double LEAVE_S = 2.0;

// An answer other than "hi" counts as the low package. buildLayout() asks once and uses the answer
// for pictures and fonts alike, so the two match.
bool highPackage()
{
    return WizardResolutionProvider::getInstance().getAssetPackageSizeToUse() == QLatin1String("hi");
}

// A packaged picture at one picture pixel per stage pixel before scaling; a
// missing one is a packaging fault.
ImageMobile* packagedImage(const QString& relative, DisplayObject* parent)
{
    QImageReader reader(PackagedFiles::brandFile(relative));
    QImage image = reader.read();
    if (image.isNull())
        throw ApplicationError(QStringLiteral("packaged picture '") + relative + QStringLiteral("' not readable: ")
                               + reader.errorString());
    Texture texture{relative, PictureRelease::shared(std::move(image)), {}, 1};
    // The image has been moved away by now, so the size is read from the atlas.
    texture.rect = texture.atlas->rect();
    auto* img = new ImageMobile(texture, parent);
    img->setSmoothing(false);
    img->setUniformScale(Scaler::scaleFactor());
    // The scale is set first because width() counts it in: with the centre at 512 and a scaled
    // width of 800 the picture starts at 112. The height is left to the caller.
    img->setX(Scaler::centerX() - img->width() / 2);
    return img;
}

// Without a text table the result is an empty string, so labels and popup stay blank.
QString preIntroText(const QString& key)
{
    const auto& table = WizardText::preIntro();
    return table ? table->value(key) : QString();
}

} // namespace

StageView_01_PreIntro::StageView_01_PreIntro(const StageInitDAO& stageInitDAO, const QJsonObject& stageConfigJsonObj,
                                             SpriteMobile* guiContainerSpr)
    : StageView_Base(stageInitDAO, stageConfigJsonObj, guiContainerSpr), _layer1(new SpriteMobile(_scrollableLayerContainer)),
      _layer2(new SpriteMobile(_scrollableLayerContainer)), _marging(Scaler::getScaledValue(20)), _margingTop(Scaler::getScaledValue(14))
{
    buildLayout();
}

StageView_01_PreIntro::~StageView_01_PreIntro()
{
    // Covers a view that is deleted without dispose().
    removeStageTouchListener();
}

void StageView_01_PreIntro::buildLayout()
{
    const bool hi = highPackage();
    _stillImg = packagedImage(hi ? HighStillImg : LowStillImg, _layer1);
    _stillImg->setY(0);
    _textImg = packagedImage(hi ? TextImgHigh : TextImgLow, _layer2);

    FontManager& fonts = FontManager::getInstance();
    _textLabel = new TextField(_layer2);
    _textLabel->setWordWrap(true);
    _textLabel->setMultiline(true);
    hi ? fonts.setFontsForPreIntroLabelTextHi(*_textLabel) : fonts.setFontsForPreIntroLabelTextLo(*_textLabel);
    _textLabel->setText(preIntroText("labelText"));
    _textLabel->setX(_textImg->x() + _marging);
    // One margin is left free on each side: a panel 600 wide with a margin of 20 leaves 560 for
    // the text.
    _textLabel->setWidth(_textImg->width() - 2 * _marging);
    _textLabel->setHeight(_textImg->height() - 2 * _marging);

    _clickToContinueLabel = new TextField(_layer2);
    _clickToContinueLabel->setWordWrap(true);
    _clickToContinueLabel->setAutoSize(TextField::AutoSize::Left);
    hi ? fonts.setFontsForContinueLabelTextHi(*_clickToContinueLabel) : fonts.setFontsForContinueLabelTextLo(*_clickToContinueLabel);
    // The shadow's angle is written as one radian, about 57.3 degrees.
    _clickToContinueLabel->setDropShadow(DropShadowFilter{2.5, qRadiansToDegrees(1.0), 0x000000, 0.5, 0, 0, 1, 1});
    _clickToContinueLabel->setX(Scaler::centerX() - Scaler::getScaledValue(110));
    // The label reaches from its left edge to the right edge of the view.
    _clickToContinueLabel->setWidth(Scaler::VIEW_RIGHT() - _clickToContinueLabel->x());
    _clickToContinueLabel->setText(CLICK_TO_CONTINUE);

    // Stacked upwards from the bottom of the view.
    const qreal bottom = Scaler::VIEW_HEIGHT();
    // The label sizes itself to its text, so its height is read only after font, width and text
    // are set. With a view 768 high, a margin of 14, a label of 30 and a panel of 300, the label
    // lands at 724, the panel at 724 - 14 - 300 = 410 and the text at 424.
    _clickToContinueLabel->setY(bottom - _margingTop - _clickToContinueLabel->height());
    _textImg->setY(_clickToContinueLabel->y() - _margingTop - _textImg->height());
    _textLabel->setY(_textImg->y() + _margingTop);
}

void StageView_01_PreIntro::init()
{
    // The still below the panel.
    _scrollableLayerContainer->addChild(_layer1);
    _scrollableLayerContainer->addChild(_layer2);
    const qreal bottom = Scaler::VIEW_HEIGHT();
    // With the same view of 768 and panel of 300 the panel ends at 768 - 300 - 50 = 418. The text
    // keeps its offset _margingTop to the panel, so both move as one.
    const qreal panelY = bottom - _textImg->height() - 50;
    TweenOptions options = TweenOptions::eased(QStringLiteral("linear"));
    options.clock = &clock();
    Tween::to(_textImg, ENTRY_MS, {{"y", panelY}}, options);
    Tween::to(_textLabel, ENTRY_MS, {{"y", panelY + _margingTop}}, options);
    Tween::to(_clickToContinueLabel, ENTRY_MS, {{"y", bottom - 45}}, options);
    // The end is timed by a call of the same length on the same clock, not by one of the three
    // tweens.
    clock().delayedCall(ENTRY_MS, [this] { onInitAnimComplete(); }, this);
}

// Listeners hear that the entry is complete before the popup makes the view modal.
void StageView_01_PreIntro::onInitAnimComplete()
{
    StageView_Base::onInitAnimComplete();
    dispatchEvent(StageViewEvent(StageViewEvent::ON_INIT_ANIM_COMPLETE));
    showDataOverrideWarningPopup();
}

void StageView_01_PreIntro::showDataOverrideWarningPopup()
{
    setViewModal(true);
    auto popup = std::make_unique<PopupAlert>(preIntroText("popupWarningHeadline"), preIntroText("popupWarningText"),
                                              preIntroText("popupWarningCancel"), preIntroText("popupWarningOk"));
    _dataOverrideWarningPopup = _guiContainerSpr->addChild(std::move(popup));
    _dataOverrideWarningPopup->setPositions(Scaler::stageWidth(), 0, Scaler::getAbs_x(500), 0);
    // Both listeners are attached before show() and held in one place, so disposeWarningPopup()
    // can drop them together.
    _warningListeners.listen(*_dataOverrideWarningPopup, PopupAlertEvent::OK,
                             [this](const Event&) { onCloseDataOverrideWarningPopup_ok(); });
    _warningListeners.listen(*_dataOverrideWarningPopup, PopupAlertEvent::CANCEL,
                             [this](const Event&) { onCloseDataOverrideWarningPopup_cancel(); });
    _dataOverrideWarningPopup->show();
}

// The data is reset before the click is awaited, so it is done by the time the stage can be left
// by a click.
void StageView_01_PreIntro::onCloseDataOverrideWarningPopup_ok()
{
    StageManager::getInstance().resetData();
    setViewModal(false);
    waitForUserInteraction();
}

// Leaves the data untouched and installs no click listener. The popup object itself is kept until
// dispose().
void StageView_01_PreIntro::onCloseDataOverrideWarningPopup_cancel()
{
    setViewModal(false);
    dispatchEvent(StageViewEvent(StageViewEvent::FORCE_EXIT));
}

void StageView_01_PreIntro::waitForUserInteraction()
{
    // Takes the filter off a stage from an earlier call first. If the view is on no stage, none is
    // installed and no click will start the fade-out.
    removeStageTouchListener();
    _touchStage = stage();
    if (_touchStage)
        _touchStage->installEventFilter(this);
}

bool StageView_01_PreIntro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == _touchStage && event->type() == QEvent::GraphicsSceneMouseRelease) {
        // Removed before the fade-out, so a second click cannot start another one.
        removeStageTouchListener();
        fadeOut();
    }
    // The event is only observed; returning false lets it reach its own receiver as well.
    return false;
}

void StageView_01_PreIntro::removeStageTouchListener()
{
    if (_touchStage)
        _touchStage->removeEventFilter(this);
    // With the pointer cleared, a repeated call does nothing, which lets the click, dispose() and
    // the destructor all call this.
    _touchStage = nullptr;
}

void StageView_01_PreIntro::fadeOut(bool toPreviousStage)
{
    leave(toPreviousStage, LEAVE_S, {{_layer1, 0.1}, {_layer2, 0}}, {}, QStringLiteral("easeInOut"));
}

void StageView_01_PreIntro::disposeWarningPopup()
{
    if (!_dataOverrideWarningPopup)
        return;
    // Dropped first, so nothing the popup sends while it is taken down comes back to this view.
    _warningListeners.clear();
    // The popup hangs in the GUI container, which disposeChildren() on the scrollable layer does
    // not reach.
    if (DisplayObject* parent = _dataOverrideWarningPopup->parentObject())
        parent->removeChild(_dataOverrideWarningPopup);
    _dataOverrideWarningPopup->dispose();
    _dataOverrideWarningPopup->deleteLater();
    _dataOverrideWarningPopup = nullptr;
}

void StageView_01_PreIntro::dispose()
{
    removeStageTouchListener();
    disposeWarningPopup();
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{_textLabel, _textImg, _stillImg}) {
        if (!part)
            continue;
        // dispose() may come while the entry is still running; its tweens would otherwise go on
        // moving parts about to be deleted.
        Tween::killTweensOf(clock(), part);
        if (DisplayObject* parent = part->parentObject())
            parent->removeChild(part);
        part->deleteLater();
    }
    // The parts are deleted later, so the pointers are cleared now; the null check in the loop
    // then skips them on a repeated call.
    _textLabel = nullptr;
    _textImg = nullptr;
    _stillImg = nullptr;
    // Takes what is left in the layer, after the three parts have been detached from it.
    disposeChildren(*_scrollableLayerContainer);
    StageManager::removeAllTweenObservationsByStageId(stageId());
    StageView_Base::dispose();
}
