/*
 * Builds the selection stages' controls once, slides them in and out, and turns taps and swipes
 * into GUIEvents. showGuiElements() reads the stage id and scene from the shared StageInitDAO,
 * remakes the select button for that scene and arms swiping after a delay; hideGuiElements()
 * disarms it at once. Touches on the stage pass through eventFilter() to judgeSwipe(), which sends
 * the same events as the arrows. `_modal` mutes buttons, toggle and swipes alike until it is
 * reset, which showGuiElements() also does.
 */
#include "wizard/gui/GUI.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "shell/ApplicationError.h"
#include "shell/Debug.h"
#include "wizard/ImageMobile.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardText.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/CustomToggleSwitchExtd.h"
#include "wizard/gui/GUIEvent.h"
#include "wizard/gui/GUIFactoryExtd.h"
#include "wizard/sound/SoundPlayer.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// Counted from showGuiElements(), so a swipe made while the controls start to slide in is ignored.
constexpr qint64 SWIPE_ENABLE_DELAY_MS = 500;

// Housing is left out because showGuiElements() treats it apart: it alone shows the toggle.
bool isSelectionStage(const QString& id)
{
    return id == QLatin1String("03_pet") || id == QLatin1String("05_vehicles") || id == QLatin1String("07_vacation");
}

} // namespace

GUI::GUI(std::shared_ptr<StageInitDAO> stageInitDAO) : _stageInitDAO(std::move(stageInitDAO))
{
    // The overlay can enter the tree again, and showGuiElements() may have built already; `_built`
    // keeps the controls from being made twice.
    _listeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) {
        if (!_built)
            build();
    });
}

GUI::~GUI() = default;

void GUI::build()
{
    _built = true;
    if (supportScreenSwipe) {
        const int d = Scaler::getScaledValue(125);
        // At least 1 pixel a side, since a QImage of size 0 is null and cannot be painted on.
        auto circle = std::make_shared<QImage>(std::max(1, d), std::max(1, d), QImage::Format_ARGB32_Premultiplied);
        circle->fill(Qt::transparent);
        QPainter painter(circle.get());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, qRound(0.75 * 255)));
        painter.drawEllipse(circle->rect());
        painter.end();
        // Owned by the overlay while it is off the display tree between swipes.
        _swipeFeedback = new ImageMobile(Texture{QStringLiteral("swipeFeedback"), circle, circle->rect()}, this);
        _swipeFeedback->setMouseEnabled(false);
        removeChild(_swipeFeedback);
    }
    // The GUIBase constructor took the measures already; taking them again gives those in force
    // when the controls are built.
    GUIFactoryExtd::init();
    const QHash<QString, QString> texts = WizardText::gui().value_or(WizardText::Table());
    _btnLeft = addChild(GUIFactoryExtd::getSimpleButtonExtd(GUIFactoryExtd::COLOR_GREEN(), QStringLiteral("icon-left")));
    _btnRight = addChild(GUIFactoryExtd::getSimpleButtonExtd(GUIFactoryExtd::COLOR_GREEN(), QStringLiteral("icon-right")));
    // Has to come before placeControls(), which reads the select button's height to set the toggle
    // above it.
    rebuildSelectButton();
    _btnClose = addChild(GUIFactoryExtd::getSimpleButtonExtd(GUIFactoryExtd::COLOR_GREEN(), QStringLiteral("icon-close")));
    _toggle = addChild(GUIFactoryExtd::getCustomToggleSwitchExtd(texts.value(QStringLiteral("rentPropertyToggleSwitch1")), 1,
                                                                 texts.value(QStringLiteral("rentPropertyToggleSwitch2")), 2));
    // Set before the CHANGE listener is attached, so the starting value sends no RENT_PROPERTY.
    _toggle->setIsSelected(_stageInitDAO->housingDAO->rent_property);
    placeControls();

    for (ButtonExtd* button : {_btnClose, _btnLeft, _btnRight})
        _listeners.listen(*button, KitButton::TRIGGERED, [this, button](const Event&) { onButton(button); });
    _listeners.listen(*_toggle, CustomToggleSwitch::CHANGE, [this](const Event&) { onToggleChanged(); });
    // The filter needs a stage to watch, so it is installed only if the overlay is on the display
    // tree when build() runs.
    if (supportScreenSwipe && stage()) {
        _watchedStage = stage();
        _watchedStage->installEventFilter(this);
    }
}

// Gives the close button, the arrows and the toggle a hidden spot just past an edge and a shown
// spot inside it. The select button is placed by rebuildSelectButton(), as its width changes with
// its caption.
void GUI::placeControls()
{
    const int m = _marging;
    const int left = Scaler::VIEW_LEFT(), right = Scaler::VIEW_RIGHT();
    const int w = Scaler::stageWidth(), h = Scaler::stageHeight();
    auto t = [](double v) { return Scaler::truncate(v); };
    const QSizeF close = _btnClose->size(), arrow = _btnLeft->size(), arrowR = _btnRight->size();
    _btnClose->setPositions(t(left - close.width()), m, left + m, m);
    _btnLeft->setPositions(t(left - arrow.width()), t(h / 2.0 - arrow.height() / 2), left + m, t(h / 2.0 - arrow.height() / 2));
    _btnRight->setPositions(right, t(h / 2.0 - arrowR.height() / 2), t(right - m - arrowR.width()),
                            t(h / 2.0 - arrowR.height() / 2));
    const QRectF toggle = _toggle->contentBounds();
    const qreal textButtonHeight = _btnSelect->size().height();
    // With h 768, m 20, a select button 80 high and a toggle 60 high, the toggle waits at y 768
    // and rests at 768 - 20 - 80 - 20 - 60 = 588.
    _toggle->setPositions(t(w / 2.0 - toggle.width() / 2), h, t(w / 2.0 - toggle.width() / 2),
                          t(h - m - textButtonHeight - m - toggle.height()));
}

// Replaces the select button instead of changing its caption, so width and centring are worked out
// anew for the scene in view. An unknown stage or scene gives an empty caption.
void GUI::rebuildSelectButton()
{
    const QString& id = _stageInitDAO->stageIdStr;
    QString caption;
    if (const auto& captions = WizardText::selectButtons())
        caption = captions->value(id).value(int(_stageInitDAO->sceneNr));
    // Made before the old button goes: if the factory throws, the old button and its listener are
    // still in place.
    std::unique_ptr<ButtonExtd> button = GUIFactoryExtd::getButtonExtd(0, caption, QStringLiteral("icon-check"));
    _selectListener.clear();
    if (_btnSelect) {
        _btnSelect->dispose();
        takeChild(_btnSelect);
    }
    _btnSelect = addChild(std::move(button));
    _selectListener.listen(*_btnSelect, KitButton::TRIGGERED, [this](const Event&) { onButton(_btnSelect); });
    const QSizeF size = _btnSelect->size();
    // Centred for this caption: a button 300 wide on a stage of 1024 gets x = 512 - 150 = 362, the
    // same hidden and shown, so it slides straight up.
    const int x = Scaler::truncate(Scaler::stageWidth() / 2.0 - size.width() / 2);
    _btnSelect->setPositions(x, Scaler::stageHeight(), x, Scaler::truncate(Scaler::stageHeight() - _marging - size.height()));
}

void GUI::showGuiElements()
{
    _modal = false;
    const QString& id = _stageInitDAO->stageIdStr;
    // These stages have no controls; returning here also leaves swiping unarmed.
    if (id == QLatin1String("01_preIntro") || id == QLatin1String("01_intro") || id == QLatin1String("08_timelapse"))
        return;
    const bool housing = id == QLatin1String("06_housing");
    if (!isSelectionStage(id) && !housing)
        throw ApplicationError(QStringLiteral("UNSUPPORTED SATGE ID: ") + id);
    if (!_built)
        build();
    _btnClose->show();
    _btnLeft->show();
    _btnRight->show();
    if (housing) {
        // Set while the toggle is still hidden, so onToggleChanged() plays no sound for a change
        // made here by code.
        _toggle->setIsSelected(_stageInitDAO->housingDAO->rent_property);
        _toggle->show();
    }
    rebuildSelectButton();
    _btnSelect->show();
    enableSwipe();
}

// Restarts the wait if one is pending, so that two quick shows leave a single call; an id of 0
// means none is pending.
void GUI::enableSwipe()
{
    if (_swipeEnabling)
        wizardClock().cancel(_swipeEnabling);
    _swipeEnabling = wizardClock().delayedCall(SWIPE_ENABLE_DELAY_MS, [this] {
        _swipeEnabling = 0;
        _swipeEnabled = true;
    }, this);
}

// Disarms swiping at once and drops a pending enableSwipe() call, which would otherwise arm it
// again with the controls gone.
void GUI::hideGuiElements()
{
    _swipeEnabled = false;
    if (_swipeEnabling)
        wizardClock().cancel(_swipeEnabling);
    _swipeEnabling = 0;
    if (!_built)
        return;
    // Hidden controls are skipped, as hiding one would run a needless slide; the toggle stays
    // hidden outside housing.
    for (ButtonExtd* button : {_btnClose, _btnLeft, _btnRight, _btnSelect})
        if (button->isVisible())
            button->hide();
    if (_toggle->isVisible())
        _toggle->hide();
}

// Select and the arrows hide the controls after their event has been sent, while close leaves them
// standing.
void GUI::onButton(ButtonExtd* button)
{
    if (_modal)
        return;
    SoundPlayer& sound = SoundPlayer::getInstance();
    if (button == _btnClose) {
        sound.playClickSound();
        dispatchEvent(GUIEvent(GUIEvent::MENU));
    } else if (button == _btnSelect) {
        sound.playSelectSound(_stageInitDAO->sceneNr);
        dispatchEvent(GUIEvent(GUIEvent::SELECT));
        hideGuiElements();
    } else {
        // The left arrow brings the left neighbour in: the picture moves right.
        sound.playClickSound();
        dispatchEvent(GUIEvent(button == _btnLeft ? GUIEvent::SCROLL_RIGHT : GUIEvent::SCROLL_LEFT));
        hideGuiElements();
    }
}

// Runs for changes by tap and by code alike. The choice is written to the shared DAO before the
// event goes out, so listeners find both in agreement.
void GUI::onToggleChanged()
{
    if (_modal)
        return;
    const bool owned = _toggle->isSelected();
    Debug::info(this, QStringLiteral("toggle state: ") + (owned ? QStringLiteral("true") : QStringLiteral("false")));
    _stageInitDAO->housingDAO->rent_property = owned;
    if (_toggle->isVisible())
        SoundPlayer::getInstance().playToggleSound();
    dispatchEvent(GUIEvent(GUIEvent::RENT_PROPERTY, false, false, QVariantMap{{QStringLiteral("rent_property"), owned}}));
}

// Notes where a press starts and judges the gesture on release. It returns false in every case, so
// the stage still handles the touch itself.
bool GUI::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != _watchedStage || _modal)
        return false;
    if (event->type() == QEvent::GraphicsSceneMousePress) {
        _touchStart = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
    } else if (event->type() == QEvent::GraphicsSceneMouseRelease) {
        _touchEnd = static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos();
        judgeSwipe();
    }
    return false;
}

// Compares in scene coordinates, the ones the touch points are stored in, hence the mapping of
// each control's bounds.
bool GUI::onVisibleControl(QPointF stagePoint) const
{
    const std::initializer_list<const DisplayObject*> controls = {_btnClose, _btnLeft, _btnRight, _btnSelect, _toggle};
    for (const DisplayObject* control : controls)
        if (control && control->isVisible() && control->mapRectToScene(control->contentBounds()).contains(stagePoint))
            return true;
    return false;
}

// A touch that starts or ends on a visible control is left to that control, so one gesture cannot
// act twice.
void GUI::judgeSwipe()
{
    if (!_swipeEnabled || onVisibleControl(_touchStart) || onVisibleControl(_touchEnd))
        return;
    const qreal distance = std::abs(_touchEnd.x() - _touchStart.x());
    // Only the horizontal distance counts. Requiring both arrows keeps swiping to times when the
    // arrows could be tapped too.
    if (distance < Scaler::getScaledValue(50) || !_btnLeft->isVisible() || !_btnRight->isVisible())
        return;
    drawSwipe();
    // A finger moving right brings the left neighbour in, as the left arrow does.
    if (_modal)
        return;
    SoundPlayer::getInstance().playSwipeSound();
    // From x 300 to x 200 the finger moved left, which sends SCROLL_LEFT as the right arrow does.
    dispatchEvent(GUIEvent(_touchEnd.x() > _touchStart.x() ? GUIEvent::SCROLL_RIGHT : GUIEvent::SCROLL_LEFT));
    hideGuiElements();
}

void GUI::drawSwipe()
{
    if (!_swipeFeedback)
        return;
    // A circle still fading from the last swipe is stopped first; its end step would take the new
    // one off the tree.
    Tween::killTweensOf(wizardClock(), _swipeFeedback);
    addChild(_swipeFeedback);
    const QPointF start = mapFromScene(_touchStart), end = mapFromScene(_touchEnd);
    _swipeFeedback->setPos(start);
    _swipeFeedback->setUniformScale(1);
    _swipeFeedback->setAlpha(1);
    // The horizontal speed is constant: where getScaledValue(2512) is 2512, a swipe of 628 pixels
    // takes 0.25 s, or 250 ms.
    const double seconds = std::abs(_touchEnd.x() - _touchStart.x()) / Scaler::getScaledValue(2512);
    TweenOptions options = TweenOptions::eased(QStringLiteral("linear"), [this] { removeChild(_swipeFeedback); });
    options.clock = &wizardClock();
    Tween::to(_swipeFeedback, std::llround(seconds * 1000),
              {{"x", end.x()}, {"y", end.y()}, {"uniformScale", 0.1}, {"alpha", 0.0}}, options);
}

void GUI::dispose()
{
    // Listeners and the stage filter go first, so no tap or touch reaches the overlay while its
    // controls are torn down.
    _listeners.clear();
    _selectListener.clear();
    if (_watchedStage)
        _watchedStage->removeEventFilter(this);
    _watchedStage = nullptr;
    // Called here mainly to cancel the delayed swipe call, which captures `this`.
    hideGuiElements();
    if (_swipeFeedback) {
        Tween::killTweensOf(wizardClock(), _swipeFeedback);
        // Deleted by hand because between swipes it is no child, so GUIBase::dispose() would not
        // find it.
        delete _swipeFeedback;
        _swipeFeedback = nullptr;
    }
    // The pointers are null if the overlay was never built.
    for (ButtonExtd* button : {_btnClose, _btnLeft, _btnRight, _btnSelect})
        if (button)
            button->dispose();
    if (_toggle)
        _toggle->dispose();
    _btnClose = _btnLeft = _btnRight = _btnSelect = nullptr;
    _toggle = nullptr;
    Debug::info(this, QStringLiteral("GUI DISPOSED"));
    GUIBase::dispose();
}
