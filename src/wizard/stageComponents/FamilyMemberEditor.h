#pragma once

#include "platform/Clock.h"
#include "platform/EventDispatcher.h"
#include "platform/ListenerScope.h"
#include "services/FamilyMemberDAO.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DisplayObject;
class FamilyMember2D;
#include "wizard/Sprite3D.h"

// Shows the family member being added or edited alone in the middle of the
// scene and animates every change: a gender change turns the figure half
// round on a 3-D sprite with the other gender on its back; an age change
// into another age group shrinks the old figure away and grows the new one.
// All of it runs on a clock of its own that the target's frame ticks drive
// while the editor is active, so its changes stand still with the editor.
class FamilyMemberEditor : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    static constexpr double HALF_OF_PI = 1.5707963267948966;
    static constexpr double NEAR_360_DEG = 3.141592653589693; // a half turn, just under pi
    static constexpr qint64 FLIP_TIME = 1500;
    static constexpr qint64 SHRINK_TIME = 250;
    static constexpr qint64 GROW_TIME = 150;

    FamilyMemberEditor();
    ~FamilyMemberEditor() override;

    void setRenderTarget(DisplayObject* target, int groundY);
    void init();
    void setRenderTargetZindex(int index);
    void initWithNewMember(const FamilyMemberDAO& member, int startFrame = 0, const QString& assetId = {});
    void initWithExistingMember(const FamilyMemberDAO& member, int startFrame = 0, const QString& assetId = {});
    void updateGender(const QString& gender);
    void updateAge(int age);
    void resetToBackupMember();
    // Called once, on the first frame tick at which neither a flip nor a morph runs.
    void cancelEdit(std::function<void()> onReady);
    // Called when the shown figure's clip has ended (at once if it has).
    void onCurrentAnimComplete(std::function<void()> onEnded);

    // The shown member, always with internalId -1; none without a member.
    std::optional<FamilyMemberDAO> familyMemberDAO();
    const std::optional<FamilyMemberDAO>& existingMemberBackup() const { return _backup; }
    int currentFrame() const;
    QString currentAssetId() const;
    int getX() const;
    int getY() const;
    bool isActivated() const { return _active; }
    bool isMorphRunning() const { return _morphRunning; }
    bool isFlipRunning() const { return _flipRunning; }
    // Shown first; during a change the target of the change second.
    const std::vector<QPointer<FamilyMember2D>>& figures() const { return _figures; }
    Sprite3D* sprite3D() const { return _sprite; }
    Clock* clock() const { return _clock.get(); }

    void reset();
    void dispose() { reset(); }

private:
    FamilyMember2D* makeFigure(int startFrame, const QString& assetId, bool atBack);
    void removeFirst();
    void stopTweens();
    void clear();
    void endAtTarget();
    void startFlip();
    void onFlipUpdate();
    void onFlipComplete();
    void startMorph();
    void onShrinkComplete();
    void onGrowComplete();
    void onFrameTick();
    void onFigureAnimComplete(FamilyMember2D* figure);
    void waitOnce(const QString& type, std::function<void()> next);
    void restoreStep(int step);

    QPointer<DisplayObject> _target;
    QPoint _spot;
    QPointer<Sprite3D> _sprite;
    std::vector<FamilyMemberDAO> _records;
    std::vector<QPointer<FamilyMember2D>> _figures;
    bool _active = false;
    bool _morphRunning = false;
    bool _flipRunning = false;
    std::optional<FamilyMemberDAO> _backup;
    std::function<void()> _editorReady;
    std::function<void()> _clipEnded;
    std::unique_ptr<Clock> _clock;
    Clock* _tickClock = nullptr;
    Clock::CallId _tickListener = 0;
    qint64 _lastTick = 0;
    ListenerScope _figureListeners;
    ListenerScope _waits;
};
