#pragma once

#include "platform/Clock.h"
#include "platform/ListenerScope.h"
#include "services/FamilyDAO.h"
#include "wizard/SpriteMobile.h"
#include "wizard/stageComponents/FamilyMemberEditor.h"
#include "wizard/stageComponents/FamilyMemberMotion.h"
#include "wizard/stageComponents/PathCalculator.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FamilyMember2D;
class StageInitDAO;

// The layer of the family scene on which the user's partner and children
// stand. Driven by named states, it walks the family in, moves it into a
// back row while a member is added or edited in the member editor, takes the
// member back, keeps the stage record's family in step with the figures and,
// when the stage is left, takes the photo and walks the family off.
class FamilyEditor : public SpriteMobile
{
    Q_OBJECT

public:
    static inline const QString STATE_INIT = QStringLiteral("STATE_INIT");
    static inline const QString STATE_ADD_MEMBER = QStringLiteral("STATE_ADD_MEMBER");
    static inline const QString STATE_ADD_PARTNER = QStringLiteral("STATE_ADD_PARTNER");
    static inline const QString STATE_ADD_CHILD = QStringLiteral("STATE_ADD_CHILD");
    static inline const QString STATE_EDIT_EXISTING_MEMBER = QStringLiteral("STATE_EDIT_EXISTING_MEMBER");
    static inline const QString STATE_EDIT_FINISHED_CONFIRMED = QStringLiteral("STATE_ADD_CONFIRMED");
    static inline const QString STATE_EDIT_FINISHED_CANCEL = QStringLiteral("STATE_EDIT_FINISHED_CANCEL");
    static inline const QString STATE_FADE_OUT = QStringLiteral("STATE_FADE_OUT");

    static constexpr qint32 IGNORE = -2; // no new stroller
    static constexpr double AGE_FRACTION_STEP = 0.00001;
    // Design units.
    static constexpr int CHARACTER_WIDTH = 80;
    static constexpr int STANDING_LINE = 660;
    static constexpr int STROLLER_LINE = 680;
    static constexpr int BACK_ROW = 600;
    static constexpr int CENTER_LINE = 800;
    static constexpr int RIGHT_EDGE = 1040;
    static constexpr int OFF_SCREEN = 100;
    static constexpr double BACK_ROW_SCALE = 0.6;

    // Shared by all editors; every new editor starts it again at 0.
    static inline qint32 STATIC_ID = 0;

    FamilyEditor();
    ~FamilyEditor() override;

    // The partner: marked so, or an adult (30 or older) whatever the mark.
    static bool isPartnerMember(const FamilyMemberDAO& member);
    // No partner yet.
    static bool addPartnerAllowed(const FamilyDAO& family);
    // Fewer than FamilyDAO::MAX_CHILDS members who are not the partner.
    static bool addChildAllowed(const FamilyDAO& family);

    void updateData(std::shared_ptr<StageInitDAO> stageInitDAO);
    void setState(const QString& state, FamilyMember2D* touched = nullptr);
    bool addPartnerAllowed() const;
    bool addChildAllowed() const;
    bool addMemberAllowed() const { return addPartnerAllowed() || addChildAllowed(); }

    void childGenderChanged(const QString& gender);
    void partnerGenderChanged(const QString& gender);
    void childAgeChanged(int age);
    void deleteMember();
    void hideMembersEditButtons();
    std::optional<FamilyMemberDAO> getFamilyMemberDAOfromFamilyMemberEditor();
    FamilyMember2D* touchedFamilyMember2d() const { return _touched; }
    // Ascending by age.
    const std::vector<FamilyMember2D*>& figures() const { return _figures; }
    FamilyMemberEditor& memberEditor() { return _memberEditor; }
    void dispose();

private:

    FamilyDAO& records() const;
    double nextAgeFraction();
    FamilyMember2D* makeFigure(const FamilyMemberDAO& member, int startFrame, const QString& assetId);
    void insertFigure(FamilyMember2D* figure);
    void sortFigures();
    std::vector<FamilyMember2D*> standing() const;
    std::vector<FamilyMember2D*> strollers() const;

    void walkIn();
    HorizontalDistributedCoords backRowSlots();
    // Moves the standing members but `kept` into the back row; the chain after them.
    double standInBackRow(const HorizontalDistributedCoords& coords, const FamilyMember2D* kept);
    void makeRoom();
    void addNewMember(const FamilyMemberDAO& member);
    FamilyMemberDAO newPartner() const;
    void editMember(FamilyMember2D* touched);
    void onTouchedArrived(FamilyMember2D* touched);
    void confirm();
    void takeBackFromEditor(const FamilyMemberDAO& member, qint32 returnId);
    void cancel();
    void cancelAnimation();
    void returnAnimation(qint32 newId);
    void moveStrollerHome(FamilyMember2D* figure, QPoint slot, double delay, bool isNew, int k);
    void fadeOut();
    void onPictureTaken();
    void ready();
    void placeEditButtons();
    void renumber();
    void rewriteRecords();

    void startGroup(std::function<void()> callback);
    std::function<void()> groupMove();
    void groupReport();
    void moveTo(FamilyMember2D* figure, double seconds, const QVariantMap& to, double delay,
                std::function<void()> onComplete = {}, std::function<void()> onStart = {});
    std::vector<QPoint> path(const std::vector<QPointF>& waypoints, double stepSize) const;
    void dispatch(const QString& type);

    std::shared_ptr<StageInitDAO> _stageInitDAO;
    mutable FamilyDAO _noFamily; // the family while no stage record was given
    std::vector<FamilyMember2D*> _figures;
    FamilyMemberMotion _motion;
    FamilyMemberEditor _memberEditor;
    PathCalculator _paths;
    FamilyMember2D* _touched = nullptr;
    int _groupCount = 0;
    std::function<void()> _groupCallback;
    double _ageFraction = 0;
    Clock::CallId _fadeOutCall = 0;
    ListenerScope _listeners;
    ListenerScope _photoListener;
    ListenerScope _restoreListener;

    // Scaled once at construction.
    int _characterWidth, _standingLine, _strollerLine, _backRow, _centerLine, _rightEdge, _offScreenX;
};
