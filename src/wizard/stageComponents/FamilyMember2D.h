#pragma once

#include "platform/ListenerScope.h"
#include "services/FamilyMemberDAO.h"
#include "wizard/SpriteMobile.h"
#include "wizard/stageComponents/BezierPathAnimDAO.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class ButtonExtd;
class FamilyMemberSpriteAnim;
class Tween;

// One member of the user's family on the family scene: its idle animation,
// optionally the purple edit button above its head, and the drives along a
// curved path between the front and the back row.
class FamilyMember2D : public SpriteMobile
{
    Q_OBJECT

public:
    static constexpr int STROLLER_BUTTON_X = 20; // design units
    // Between the edit button and the head it stands over.
    static constexpr int BUTTON_GAP = 10;
    static constexpr double BUTTON_DELAY_PER_ID = 1.0 / 30; // seconds

    FamilyMember2D(const FamilyMemberDAO& member, int startFrame = 0, const QString& useAssetId = {},
                   bool hasEditButton = true);
    ~FamilyMember2D() override;

    bool isStroller() const { return _member.isStroller(); }
    const FamilyMemberDAO& familyMemberDAO() const { return _member; }
    FamilyMemberDAO& familyMemberDAO() { return _member; }
    int currentFrame() const;
    QString currentlyUsedAssetId() const;
    bool idleTimerActive() const;
    ButtonExtd* editButton() const { return _button; }
    // Shown (or sliding in) and taking taps.
    bool editButtonShown() const { return _buttonShown; }
    // The body in the figure's units: where any of its idle poses draws.
    QRectF bodyBounds() const;
    // Where the edit button stands when shown, in the figure's units; empty
    // without a button.
    QRectF editButtonRect() const;
    // Moves the shown place of the edit button to `topLeft` (figure units);
    // it slides in from one button height above it.
    void placeEditButton(QPointF topLeft);

    // Shifts the drawing so that the figure's origin is at its feet (bottom
    // centre): it then scales and turns about that point.
    void alignPivotBottomCenter();

    // Seconds until the button's slide ends (0 without a button).
    double showButton();
    double hideButton();

    // The path is walked from its last point to its first, on a quadratic
    // ease-out; both return the move's time in seconds.
    double moveAlongPathFront2Back(const std::vector<QPoint>& path, double time, double delay, int standingLineY,
                                   double backRowScale, std::function<void()> onComplete);
    double moveAlongPathBack2Front(const std::vector<QPoint>& path, double time, double delay, int standingLineY,
                                   int targetIndex, std::function<void(int)> swap, int swapArg,
                                   std::function<void()> onComplete);

    void dispose();

private:
    void makeEditButton();
    void onEditButton();
    void movePath(const std::vector<QPoint>& path, double time, double delay, double targetScale,
                  std::function<void()> onStep, std::function<void()> onComplete);
    void stopPath();

    FamilyMemberDAO _member;
    SpriteMobile* _animContainer = nullptr;
    SpriteMobile* _buttonContainer = nullptr;
    ButtonExtd* _button = nullptr;
    QPoint _buttonShownAt;
    mutable std::optional<QRectF> _poseBounds; // the same for every clip the figure plays
    bool _buttonShown = false;
    std::unique_ptr<FamilyMemberSpriteAnim> _anim;
    std::shared_ptr<BezierPathAnimDAO> _path;
    QPointer<Tween> _pathTween;
    ListenerScope _listeners;
};
