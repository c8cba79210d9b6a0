/*
 * Builds a figure from two sibling containers, one for the animation and one for the edit button,
 * and moves it between the rows by stepping through a list of points. A clip's end is dispatched
 * on the figure itself, a tap on the button on its parent, with the figure attached. Both row
 * moves go through movePath(), which keeps one tween at a time and calls a step function that
 * changes the child order once.
 */
#include "wizard/stageComponents/FamilyMember2D.h"

#include "platform/PointerEvent.h"
#include "platform/Tween.h"
#include "shell/Debug.h"
#include "wizard/Scaler.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/GUIFactoryExtd.h"
#include "wizard/sound/SoundPlayer.h"
#include "wizard/stageComponents/FamilyMember2DEvent.h"
#include "wizard/stageComponents/FamilyMemberSpriteAnim.h"
#include "wizard/stageComponents/FamilyMemberSpriteAnimEvent.h"

#include <algorithm>

FamilyMember2D::FamilyMember2D(const FamilyMemberDAO& member, int startFrame, const QString& useAssetId,
                               bool hasEditButton)
    : _member(member)
{
    _animContainer = addChild(std::make_unique<SpriteMobile>());
    _buttonContainer = addChild(std::make_unique<SpriteMobile>());
    _anim = std::make_unique<FamilyMemberSpriteAnim>(*_animContainer, _member, startFrame, useAssetId);
    _anim->play();
    _listeners.listen(*_anim, FamilyMemberSpriteAnimEvent::UPPER_BODY_ANIM_COMPLETE,
                      [this](const Event&) { dispatchEvent(FamilyMember2DEvent(FamilyMember2DEvent::ANIM_COMPLETE)); });
    // Needs _anim in place: bodyBounds() caches the first result it gets, and without the
    // animation that would be an empty rectangle for good.
    if (hasEditButton)
        makeEditButton();
}

FamilyMember2D::~FamilyMember2D()
{
    // The tween's step callback holds a bare `this`, so it must not outlive the figure.
    stopPath();
}

void FamilyMember2D::makeEditButton()
{
    auto button = GUIFactoryExtd::getSimpleButtonExtd(GUIFactoryExtd::COLOR_PURPLE(), QStringLiteral("icon-edit"));
    _listeners.listen(*button, KitButton::TRIGGERED, [this](const Event&) { onEditButton(); });
    _button = _buttonContainer->addChild(std::move(button));
    // Centred over the head, a stroller's a little to the right of it (over
    // the handle side of the pram).
    const QRectF body = bodyBounds();
    const QSizeF size = _button->size();
    // With a body centred at x 60 and a button 40 wide, the left edge is 60 - 20 = 40; a stroller
    // adds its scaled offset.
    const qreal x = body.center().x() - size.width() / 2 + (isStroller() ? Scaler::getScaledValue(STROLLER_BUTTON_X) : 0);
    placeEditButton(QPointF(x, body.top() - Scaler::getScaledValue(BUTTON_GAP) - size.height()));
}

QRectF FamilyMember2D::bodyBounds() const
{
    // Cached without the container's offset, which is added on each call, so the result still fits
    // after alignPivotBottomCenter() has shifted the container.
    if (!_poseBounds)
        _poseBounds = _anim ? _anim->poseBounds() : QRectF();
    return _poseBounds->translated(_animContainer->pos());
}

QRectF FamilyMember2D::editButtonRect() const
{
    if (!_button)
        return {};
    return QRectF(_buttonContainer->pos() + _buttonShownAt, _button->size());
}

void FamilyMember2D::placeEditButton(QPointF topLeft)
{
    if (!_button)
        return;
    // Kept relative to the button container and rounded to whole units; editButtonRect() adds the
    // container's position back. With a height of 40 and a shown y of -50, the slide starts at y
    // -90.
    _buttonShownAt = (topLeft - _buttonContainer->pos()).toPoint();
    const int h = int(_button->size().height());
    _button->setPositions(_buttonShownAt.x(), _buttonShownAt.y() - h, _buttonShownAt.x(), _buttonShownAt.y());
}

void FamilyMember2D::onEditButton()
{
    if (SoundPlayer::exists())
        SoundPlayer::getInstance().playClickSound();
    if (DisplayObject* parent = parentObject())
        parent->dispatchEvent(FamilyMember2DEvent(FamilyMember2DEvent::ON_EDIT_BUTTON, this));
}

void FamilyMember2D::alignPivotBottomCenter()
{
    const QRectF bounds = _animContainer->contentBounds();
    // Bounds from x 0 to 100 with the bottom at 200 give (-50, -200). Both containers take the
    // same shift, so the button stays over the head.
    const QPointF offset(-bounds.center().x(), -bounds.bottom());
    _animContainer->setPos(offset);
    _buttonContainer->setPos(offset);
}

int FamilyMember2D::currentFrame() const { return _anim ? _anim->currentFrame() : 0; }

QString FamilyMember2D::currentlyUsedAssetId() const
{
    return _anim ? _anim->currentlyUsedAssetId() : FamilyMemberSpriteAnim::NOT_SET;
}

bool FamilyMember2D::idleTimerActive() const { return _anim && _anim->idleTimerActive(); }

double FamilyMember2D::showButton()
{
    if (!_button)
        return 0;
    // Staggers the buttons by member: id 3 waits 3/30 = 0.1 s.
    _button->setDelay(_member.internalId * BUTTON_DELAY_PER_ID);
    _buttonShown = true;
    return _button->show();
}

double FamilyMember2D::hideButton()
{
    _buttonShown = false;
    return _button ? _button->hide() : 0;
}

double FamilyMember2D::moveAlongPathFront2Back(const std::vector<QPoint>& path, double time, double delay,
                                               int standingLineY, double backRowScale, std::function<void()> onComplete)
{
    // The step runs on every tween update, so this flag limits the reordering to the first one
    // above the standing line; index 0 then puts the figure behind its siblings.
    auto sentBack = std::make_shared<bool>(false);
    movePath(path, time, delay, backRowScale,
             [this, standingLineY, sentBack] {
                 if (*sentBack || y() >= standingLineY)
                     return;
                 *sentBack = true;
                 if (DisplayObject* parent = parentObject())
                     parent->addChildAt(this, 0);
             },
             std::move(onComplete));
    return time;
}

double FamilyMember2D::moveAlongPathBack2Front(const std::vector<QPoint>& path, double time, double delay,
                                               int standingLineY, int targetIndex, std::function<void(int)> swap,
                                               int swapArg, std::function<void()> onComplete)
{
    DisplayObject* parent = parentObject();
    // The figure whose id equals swapArg keeps its child index at the start; another one goes
    // behind its siblings until it crosses the line.
    if (parent && _member.internalId != swapArg)
        parent->addChildAt(this, 0);
    auto swapped = std::make_shared<bool>(false);
    movePath(path, time, delay, 1,
             [this, standingLineY, targetIndex, swap = std::move(swap), swapArg, swapped] {
                 if (*swapped || y() <= standingLineY)
                     return;
                 *swapped = true;
                 if (DisplayObject* p = parentObject())
                     p->addChildAt(this, targetIndex);
                 // Runs after the reordering, so the callback finds this figure already moved. A
                 // path that never gets below the line triggers neither.
                 if (swap)
                     swap(swapArg);
             },
             std::move(onComplete));
    return time;
}

void FamilyMember2D::movePath(const std::vector<QPoint>& path, double time, double delay, double targetScale,
                              std::function<void()> onStep, std::function<void()> onComplete)
{
    stopPath();
    // An empty path completes at once and leaves position and scale alone; the size() - 1 below
    // would wrap round on it.
    if (path.empty()) {
        if (onComplete)
            onComplete();
        return;
    }
    _path = std::make_shared<BezierPathAnimDAO>();
    _path->index = unsigned(path.size() - 1);
    _path->scl = scaleX();
    _path->vPth = path;
    _path->fm2d = this;
    // The callback shares ownership, so its points stay valid when a later move replaces _path.
    const auto state = _path;
    const unsigned startIndex = state->index;
    const double startScale = state->scl;
    Tween::Options options;
    options.delay = qint64(delay * 1000);
    options.ease = QStringLiteral("quadOut");
    options.onComplete = std::move(onComplete);
    // Runs on the app's clock, as the tween library's own moves do.
    _pathTween = Tween::progress(
        qint64(time * 1000),
        [this, state, startIndex, startScale, targetScale, onStep = std::move(onStep)](double eased) {
            // With 11 points startIndex is 10: eased 0 gives 10, 0.25 gives 7.5, cut to 7, and 1
            // gives 0, the first point.
            state->index = unsigned(Scaler::truncate(startIndex - startIndex * eased));
            state->scl = startScale + (targetScale - startScale) * eased;
            const QPoint& p = state->vPth[std::min<size_t>(state->index, state->vPth.size() - 1)];
            // Set before onStep(), which compares the new y() with the standing line.
            setPos(p);
            setUniformScale(state->scl);
            onStep();
        },
        options);
}

void FamilyMember2D::stopPath()
{
    if (_pathTween)
        _pathTween->kill();
    _pathTween = nullptr;
}

void FamilyMember2D::dispose()
{
    stopPath();
    _listeners.clear();
    if (_button) {
        _button->dispose();
        _buttonContainer->takeChild(_button);
        _button = nullptr;
    }
    // From here on currentFrame() returns 0, currentlyUsedAssetId() NOT_SET and idleTimerActive()
    // false.
    _anim.reset();
    Debug::log(QStringLiteral("FamilyMember2D disposed"));
}
