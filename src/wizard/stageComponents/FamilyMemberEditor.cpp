/*
 * Keeps a list of member records and a list of figures, the shown member at the front and the
 * target of a running change at the back. setRenderTarget() must come before init(), and init()
 * before a member is given, because figures are added to the sprite that init() creates. Each
 * wizard clock tick advances the private clock, which runs the flip and the shrink-and-grow
 * tweens; an event marks the end of a change. A flip and a morph never run together: starting one
 * first settles the other at its target.
 */
#include "wizard/stageComponents/FamilyMemberEditor.h"

#include "platform/Tween.h"
#include "wizard/Scaler.h"
#include "wizard/Sprite3D.h"
#include "wizard/WizardClock.h"
#include "wizard/stageComponents/FamilyMember2D.h"
#include "wizard/stageComponents/FamilyMember2DEvent.h"
#include "wizard/stageComponents/FamilyMemberEditorEvent.h"

namespace {

QString otherGender(const QString& gender)
{
    // Any value other than "f" yields "f".
    return gender == QLatin1String("f") ? QStringLiteral("m") : QStringLiteral("f");
}

} // namespace

FamilyMemberEditor::FamilyMemberEditor() : _clock(Clock::createIndependent()) {}

FamilyMemberEditor::~FamilyMemberEditor()
{
    reset();
}

void FamilyMemberEditor::setRenderTarget(DisplayObject* target, int groundY)
{
    _target = target;
    // Read when init() places the sprite; a later call does not move a sprite already on the
    // stage.
    _spot = QPoint(Scaler::truncate(Scaler::stageWidth() / 2.0), groundY);
}

void FamilyMemberEditor::init()
{
    // Ends a former session first, so a repeated init() leaves no second sprite or frame listener
    // behind.
    reset();
    _active = true;
    _tickClock = &wizardClock();
    _lastTick = _tickClock->now();
    _tickListener = _tickClock->addFrameListener([this] { onFrameTick(); }, this);
    auto sprite = std::make_unique<Sprite3D>();
    sprite->setPos(_spot);
    _sprite = _target->addChild(std::move(sprite));
}

void FamilyMemberEditor::setRenderTargetZindex(int index)
{
    if (_target && _sprite)
        _target->addChildAt(_sprite, index);
}

void FamilyMemberEditor::initWithNewMember(const FamilyMemberDAO& member, int startFrame, const QString& assetId)
{
    // Pushed first, since makeFigure() builds from the newest record.
    _records.push_back(member.getClone());
    makeFigure(startFrame, assetId, false);
}

void FamilyMemberEditor::initWithExistingMember(const FamilyMemberDAO& member, int startFrame, const QString& assetId)
{
    _backup = member.getClone();
    FamilyMemberDAO edited = member.getClone();
    // The backup keeps the member's own id, while the edited copy works under -1.
    edited.internalId = -1;
    initWithNewMember(edited, startFrame, assetId);
}

FamilyMember2D* FamilyMemberEditor::makeFigure(int startFrame, const QString& assetId, bool atBack)
{
    auto figure = std::make_unique<FamilyMember2D>(_records.back(), startFrame, assetId, false);
    figure->alignPivotBottomCenter();
    figure->setVisible(!atBack);
    FamilyMember2D* raw = figure.get();
    _figureListeners.listen(*raw, FamilyMember2DEvent::ANIM_COMPLETE,
                            [this, raw](const Event&) { onFigureAnimComplete(raw); });
    if (atBack)
        _sprite->addChildAt(figure.release(), 0);
    else
        _sprite->addChild(std::move(figure));
    _figures.emplace_back(raw);
    return raw;
}

void FamilyMemberEditor::removeFirst()
{
    // Records and figures are erased separately because their counts can differ: while a figure
    // shrinks away there are two records but one figure.
    if (!_records.empty())
        _records.erase(_records.begin());
    if (_figures.empty())
        return;
    if (FamilyMember2D* figure = _figures.front()) {
        figure->dispose();
        _sprite->takeChild(figure);
    }
    _figures.erase(_figures.begin());
}

// Ends every tween of the editor where it stands. The clock itself stays:
// this may run inside one of its own tweens' callbacks.
void FamilyMemberEditor::stopTweens()
{
    Tween::killTweensOf(*_clock, _sprite);
    for (const QPointer<FamilyMember2D>& figure : _figures)
        Tween::killTweensOf(*_clock, figure);
}

void FamilyMemberEditor::clear()
{
    stopTweens();
    _sprite->setRotationY(0);
    while (!_figures.empty() || !_records.empty())
        removeFirst();
    _figureListeners.clear();
}

void FamilyMemberEditor::endAtTarget()
{
    // Copied before clear() erases the record. The new figure starts at frame 0 and full size,
    // whatever state the stopped tween had reached.
    const FamilyMemberDAO target = _records.back().getClone();
    clear();
    _records.push_back(target);
    makeFigure(0, {}, false);
}

void FamilyMemberEditor::updateGender(const QString& gender)
{
    if (!_active || _records.empty())
        return;
    // An unchanged gender returns without an event. During a flip the front's own gender is
    // accepted too, since it turns the figure back.
    if (_records.front().gender == gender && !_flipRunning)
        return;
    if (_morphRunning) {
        endAtTarget();
        _morphRunning = false;
    }
    // The newest record holds an age given during the flip.
    FamilyMemberDAO turned = _records.back().getClone();
    turned.gender = gender;
    if (_flipRunning) {
        clear();
        FamilyMemberDAO front = turned.getClone();
        // The flip restarts from the opposite gender: if f is turning to m and f is asked for, m
        // goes in front, f behind, and the half turn begins again.
        front.gender = otherGender(gender);
        _records.push_back(front);
        makeFigure(0, {}, false);
    }
    _records.push_back(turned);
    makeFigure(0, {}, true);
    startFlip();
}

void FamilyMemberEditor::startFlip()
{
    _flipRunning = true;
    FamilyMember2D* back = _figures.back();
    // Mirrored because the half turn shows this figure from behind, which mirrors it again and
    // makes it look right.
    back->setScaleX(-back->scaleX());
    Tween::Options options = Tween::Options::eased(QStringLiteral("easeInOut"), [this] { onFlipComplete(); });
    options.clock = _clock.get();
    options.onUpdate = [this] { onFlipUpdate(); };
    _sprite->setRotationY(0);
    Tween::to(_sprite, FLIP_TIME, {{"rotationY", NEAR_360_DEG}}, options);
}

void FamilyMemberEditor::onFlipUpdate()
{
    // At a quarter turn the sprite is edge-on, so the two figures can change places unseen.
    if (_sprite->rotationY() < HALF_OF_PI || _figures.size() < 2)
        return;
    _figures.front()->setVisible(false);
    _figures.back()->setVisible(true);
}

void FamilyMemberEditor::onFlipComplete()
{
    // Going back to 0 and undoing the mirroring cancel each other out, so the picture does not
    // jump.
    _sprite->setRotationY(0);
    FamilyMember2D* back = _figures.back();
    back->setScaleX(-back->scaleX());
    back->setVisible(true);
    removeFirst();
    // Cleared before the event, so a listener finds the editor settled and can start the next
    // change, as restoreStep() does.
    _flipRunning = false;
    dispatchEvent(FamilyMemberEditorEvent(FamilyMemberEditorEvent::UPDATE_GENDER_COMPLETE));
}

void FamilyMemberEditor::updateAge(int age)
{
    if (!_active || _records.empty())
        return;
    FamilyMemberDAO aged = _records.back().getClone();
    aged.age = age;
    // Within an age group the figure stays and the newest record takes the age; during a flip that
    // is the back one, which remains afterwards. Without a morph the event is sent before
    // updateAge() returns, even for an unchanged age.
    if (aged.isSameAgeType(_records.back())) {
        _records.back().age = age;
        // A running morph keeps its flag and sends the one notice when its growth ends.
        if (!_morphRunning)
            dispatchEvent(FamilyMemberEditorEvent(FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE));
        return;
    }
    if (_flipRunning || _morphRunning) {
        endAtTarget();
        _flipRunning = false;
    }
    _morphRunning = true;
    _records.push_back(aged);
    startMorph();
}

void FamilyMemberEditor::startMorph()
{
    FamilyMember2D* shown = _figures.front();
    Tween::Options options = Tween::Options::eased(QStringLiteral("easeIn"), [this] { onShrinkComplete(); });
    options.clock = _clock.get();
    // The origin is at the feet, so the figure also moves up by half its height to shrink towards
    // its middle: height 200 at y 0 ends at y -100.
    Tween::to(shown, SHRINK_TIME,
              {{"scaleX", 0.0}, {"scaleY", 0.0}, {"y", shown->y() - shown->height() / 2}}, options);
}

void FamilyMemberEditor::onShrinkComplete()
{
    // Drops the old record with its figure, so the aged record is now at the front and matches the
    // figure made next.
    removeFirst();
    FamilyMember2D* grown = makeFigure(0, {}, false);
    grown->setUniformScale(0);
    Tween::Options options = Tween::Options::eased(QStringLiteral("easeOut"), [this] { onGrowComplete(); });
    options.clock = _clock.get();
    Tween::to(grown, GROW_TIME, {{"scaleX", 1.0}, {"scaleY", 1.0}}, options);
}

void FamilyMemberEditor::onGrowComplete()
{
    _morphRunning = false;
    dispatchEvent(FamilyMemberEditorEvent(FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE));
}

void FamilyMemberEditor::waitOnce(const QString& type, std::function<void()> next)
{
    // The id is known only once listen() has returned, so the callback reads it through a shared
    // slot.
    auto id = std::make_shared<ListenerId>();
    *id = _waits.listen(*this, type, [this, id, next = std::move(next)](const Event&) {
        _waits.remove(*id);
        next();
    });
}

void FamilyMemberEditor::resetToBackupMember()
{
    // Without a backup, as for a newly added member, nothing happens and no completion event
    // follows.
    if (_backup && _active)
        restoreStep(1);
}

// The restore plays the changes back one after the other: a running morph
// and flip end first, then the gender, then the age.
void FamilyMemberEditor::restoreStep(int step)
{
    if (!_active || _records.empty())
        return;
    const FamilyMemberDAO& current = _records.front();
    switch (step) {
    case 1:
        if (_morphRunning)
            return waitOnce(FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE, [this] { restoreStep(2); });
        [[fallthrough]];
    case 2:
        if (_flipRunning)
            return waitOnce(FamilyMemberEditorEvent::UPDATE_GENDER_COMPLETE, [this] { restoreStep(3); });
        [[fallthrough]];
    case 3:
        // With a backup of f, 30 and a shown m, 30, the gender turns back first; step 4 then finds
        // equal ages and falls through to the completion event.
        if (_backup->gender != current.gender) {
            waitOnce(FamilyMemberEditorEvent::UPDATE_GENDER_COMPLETE, [this] { restoreStep(4); });
            return updateGender(_backup->gender);
        }
        [[fallthrough]];
    case 4:
        if (_backup->age != current.age) {
            // Registered before updateAge(), which sends its event at once when the age group
            // stays the same; in the other order the restore would wait for an event already gone.
            waitOnce(FamilyMemberEditorEvent::UPDATE_AGE_COMPLETE, [this] { restoreStep(5); });
            return updateAge(Scaler::truncate(_backup->age));
        }
        [[fallthrough]];
    default:
        dispatchEvent(FamilyMemberEditorEvent(FamilyMemberEditorEvent::RESET_TO_BACKUP_MEMBER_COMPLETE));
    }
}

void FamilyMemberEditor::cancelEdit(std::function<void()> onReady)
{
    // Stored only; onFrameTick() makes the call, and a second cancelEdit() before that replaces
    // the first callback.
    _editorReady = std::move(onReady);
}

void FamilyMemberEditor::onCurrentAnimComplete(std::function<void()> onEnded)
{
    if (!_figures.empty() && _figures.front() && _figures.front()->idleTimerActive()) {
        onEnded();
        return;
    }
    _clipEnded = std::move(onEnded);
}

void FamilyMemberEditor::onFigureAnimComplete(FamilyMember2D* figure)
{
    // Only the front figure counts: during a flip the end of the back figure's clip is ignored.
    if (!_clipEnded || _figures.empty() || _figures.front() != figure)
        return;
    // The slot is emptied before the call, so the callback can register a new one.
    std::exchange(_clipEnded, nullptr)();
}

void FamilyMemberEditor::onFrameTick()
{
    const qint64 now = _tickClock->now();
    const qint64 elapsed = now - _lastTick;
    _lastTick = now;
    if (elapsed > 0)
        _clock->advance(elapsed);
    // Checked after the advance, so a change that ends in this tick releases the waiting callback
    // in the same tick.
    if (_editorReady && !_morphRunning && !_flipRunning)
        std::exchange(_editorReady, nullptr)();
}

std::optional<FamilyMemberDAO> FamilyMemberEditor::familyMemberDAO()
{
    if (_records.empty())
        return std::nullopt;
    // Changes the stored record as well as the returned copy. While a figure shrinks, the front is
    // still the member before the age change.
    _records.front().internalId = -1;
    return _records.front();
}

int FamilyMemberEditor::currentFrame() const
{
    return !_figures.empty() && _figures.front() ? _figures.front()->currentFrame() : 0;
}

QString FamilyMemberEditor::currentAssetId() const
{
    return !_figures.empty() && _figures.front() ? _figures.front()->currentlyUsedAssetId() : QString();
}

int FamilyMemberEditor::getX() const { return _sprite ? Scaler::truncate(_sprite->x()) : _spot.x(); }

int FamilyMemberEditor::getY() const { return _sprite ? Scaler::truncate(_sprite->y()) : _spot.y(); }

void FamilyMemberEditor::reset()
{
    if (_tickClock && _tickListener)
        _tickClock->removeFrameListener(_tickListener);
    _tickListener = 0;
    _tickClock = nullptr;
    // Waiting steps and stored callbacks are dropped without being called.
    _waits.clear();
    // Comes before _figures is emptied and _sprite is released, because the tweens are found
    // through them.
    stopTweens();
    _figureListeners.clear();
    for (const QPointer<FamilyMember2D>& figure : _figures)
        if (figure)
            figure->dispose();
    _figures.clear();
    _records.clear();
    if (_sprite && _target)
        _target->takeChild(_sprite);
    // _target and _spot are kept, so init() can follow without another setRenderTarget().
    _sprite = nullptr;
    _backup.reset();
    _editorReady = nullptr;
    _clipEnded = nullptr;
    _morphRunning = _flipRunning = false;
    _active = false;
}
