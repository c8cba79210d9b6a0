/*
 * Moves a family's figures between a centre layout, a back row and the member editor, and writes
 * the result back to the stage record. updateData() supplies the record, then setState() starts
 * one flow at a time. A flow asks the motion helper for slots, sends each figure off with a
 * growing delay, and continues in ready() when a group of moves has reported. The list of figures,
 * ascending by age, is shared by all flows: slots are picked by index in it, and the record is
 * rebuilt from it.
 */
#include "wizard/stageComponents/FamilyEditor.h"

#include "platform/Tween.h"
#include "services/FamilyDAO.h"
#include "shell/Debug.h"
#include "wizard/PolaroidManager.h"
#include "wizard/Scaler.h"
#include "wizard/WizardClock.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/stageComponents/EditButtonLayout.h"
#include "wizard/stageComponents/FamilyEditorEvent.h"
#include "wizard/stageComponents/FamilyMember2D.h"
#include "wizard/stageComponents/FamilyMember2DEvent.h"
#include "wizard/stageComponents/FamilyMemberEditorEvent.h"
#include "wizard/stageManager/StageInitDAO.h"

#include <algorithm>
#include <cmath>

namespace {

// Chain steps and move times, seconds.
constexpr double CHAIN_START = 0.15;
// Taken off the delay after one row so that the next row starts before the first has finished.
constexpr double CHAIN_LOWERING = 0.2;
constexpr double SHORT_MOVE = 0.5;
constexpr double LONG_MOVE = 1.0;
constexpr int EDIT_PATH_SWING = 300; // design units
constexpr int RETURN_PATH_SWING = 200;
constexpr double EDIT_PATH_STEP = 0.1;
constexpr double RETURN_PATH_STEP = 0.5;

// Rounds instead of cutting, so that a sum of tenths lying a hair below its value does not lose a
// millisecond.
qint64 ms(double seconds) { return qint64(std::lround(seconds * 1000)); }

bool byAge(const FamilyMember2D* a, const FamilyMember2D* b)
{
    return a->familyMemberDAO().age < b->familyMemberDAO().age;
}

} // namespace

FamilyEditor::FamilyEditor()
    : _paths(CalculationArea(Scaler::getAbs_x(0), Scaler::getAbs_y(0), Scaler::stageWidth(), Scaler::stageHeight())),
      _characterWidth(Scaler::getScaledValue(CHARACTER_WIDTH)), _standingLine(Scaler::getAbs_y(STANDING_LINE)),
      _strollerLine(Scaler::getAbs_y(STROLLER_LINE)), _backRow(Scaler::getAbs_y(BACK_ROW)),
      _centerLine(Scaler::getAbs_x(CENTER_LINE)), _rightEdge(Scaler::getAbs_x(RIGHT_EDGE)),
      _offScreenX(Scaler::VIEW_RIGHT() + Scaler::getScaledValue(OFF_SCREEN))
{
    setObjectName(QStringLiteral("FamilyEditor"));
    // Member ids start at 0 again with each new editor; walkIn() hands them out.
    STATIC_ID = 0;
    _memberEditor.setRenderTarget(this, _standingLine);
    _listeners.listen(*this, FamilyMember2DEvent::ON_EDIT_BUTTON, [this](const Event& e) {
        // Stored before the event goes out, so that its handlers can ask touchedFamilyMember2d().
        _touched = e.as<FamilyMember2DEvent>()->familyMember2D();
        dispatch(FamilyEditorEvent::ON_FAMILY_MEMBER_EDIT_BUTTON_TOUCHED);
    });
}

FamilyEditor::~FamilyEditor()
{
    // The waiting call holds `this` and must not run after the editor is gone.
    if (_fadeOutCall)
        wizardClock().cancel(_fadeOutCall);
}

bool FamilyEditor::isPartnerMember(const FamilyMemberDAO& member)
{
    return member.isPartner || member.isAdult();
}

bool FamilyEditor::addPartnerAllowed(const FamilyDAO& family)
{
    return std::none_of(family.vecFamilyMembers.begin(), family.vecFamilyMembers.end(), &isPartnerMember);
}

bool FamilyEditor::addChildAllowed(const FamilyDAO& family)
{
    const auto children = std::count_if(family.vecFamilyMembers.begin(), family.vecFamilyMembers.end(),
                                        [](const FamilyMemberDAO& m) { return !isPartnerMember(m); });
    return children < qsizetype(FamilyDAO::MAX_CHILDS);
}

bool FamilyEditor::addPartnerAllowed() const { return addPartnerAllowed(records()); }

bool FamilyEditor::addChildAllowed() const { return addChildAllowed(records()); }

// Gives callers a family to read and write in every case: without a stage record they get the
// editor's own stand-by family, so no caller needs a null check.
FamilyDAO& FamilyEditor::records() const
{
    return _stageInitDAO && _stageInitDAO->familyDAO ? *_stageInitDAO->familyDAO : _noFamily;
}

// The record is shared, not copied: later changes to the family here are seen by everyone who
// holds the same stage record.
void FamilyEditor::updateData(std::shared_ptr<StageInitDAO> stageInitDAO)
{
    _stageInitDAO = std::move(stageInitDAO);
    records().sort();
    // The members' ages and genders are personal: the log gets their number only.
    Debug::info(this, QStringLiteral("family members: %1").arg(records().vecFamilyMembers.size()));
}

// A state that matches none of the names is ignored, and so is a request to edit without a touched
// figure. Pass the constants, not texts spelled after them: the one for a confirmed edit holds
// STATE_ADD_CONFIRMED.
void FamilyEditor::setState(const QString& state, FamilyMember2D* touched)
{
    if (state == STATE_INIT)
        walkIn();
    else if (state == STATE_ADD_MEMBER)
        makeRoom();
    else if (state == STATE_ADD_PARTNER)
        addNewMember(newPartner());
    else if (state == STATE_ADD_CHILD) {
        FamilyMemberDAO child = FamilyMemberDAO::getUniqueInstance();
        child.gender = QStringLiteral("f");
        child.age = 0;
        // Numbered members start at 0, so -1 marks one that is new; confirm() looks for this id
        // when the member comes back.
        child.internalId = -1;
        addNewMember(child);
    } else if (state == STATE_EDIT_EXISTING_MEMBER && touched)
        editMember(touched);
    else if (state == STATE_EDIT_FINISHED_CONFIRMED)
        confirm();
    else if (state == STATE_EDIT_FINISHED_CANCEL)
        cancel();
    else if (state == STATE_FADE_OUT)
        fadeOut();
}

// ---- figures

double FamilyEditor::nextAgeFraction()
{
    // The fraction grows with each call and is never set back, which gives members of the same
    // whole age a fixed order. Two members aged 5 become 5.00001 and 5.00002, and the one taken in
    // later counts as the older.
    _ageFraction += AGE_FRACTION_STEP;
    return _ageFraction;
}

// The child list owns the figure; the pointer returned here is only borrowed. With the pivot at
// the bottom centre, a figure's position is the point it stands on, so figures of different height
// share one line.
FamilyMember2D* FamilyEditor::makeFigure(const FamilyMemberDAO& member, int startFrame, const QString& assetId)
{
    auto figure = std::make_unique<FamilyMember2D>(member, startFrame, assetId, true);
    figure->alignPivotBottomCenter();
    return addChild(std::move(figure));
}

void FamilyEditor::insertFigure(FamilyMember2D* figure)
{
    _figures.push_back(figure);
    sortFigures();
}

// Has to run before slots are asked for or picked, as index 0 stands for the youngest.
void FamilyEditor::sortFigures()
{
    std::stable_sort(_figures.begin(), _figures.end(), byAge);
}

// Keeps the order of the figure list, so the last entry is the oldest standing member.
std::vector<FamilyMember2D*> FamilyEditor::standing() const
{
    std::vector<FamilyMember2D*> list;
    std::copy_if(_figures.begin(), _figures.end(), std::back_inserter(list), [](auto* f) { return !f->isStroller(); });
    return list;
}

std::vector<FamilyMember2D*> FamilyEditor::strollers() const
{
    std::vector<FamilyMember2D*> list;
    std::copy_if(_figures.begin(), _figures.end(), std::back_inserter(list), [](auto* f) { return f->isStroller(); });
    return list;
}

// ---- flows

void FamilyEditor::walkIn()
{
    // A group without moves would never report, so an empty family is ready at once.
    if (records().vecFamilyMembers.empty())
        return ready();
    // Taken by reference: the id and the age fraction are written to the record as well as to the
    // figure made from it.
    for (FamilyMemberDAO& member : records().vecFamilyMembers) {
        member.internalId = STATIC_ID++;
        member.age = std::floor(member.age) + nextAgeFraction();
        insertFigure(makeFigure(member, 0, {}));
    }
    const HorizontalDistributedCoords coords =
        _motion.getEvenDistributedXCoordinates(_figures, _centerLine, _characterWidth);
    // Has to come before the first groupMove(), because it sets the count back to 0.
    startGroup([this] { ready(); });
    double chain = CHAIN_START;
    const auto up = standing();
    // Added to the layer in the order they walk in: the strollers last, in front.
    for (int i = int(up.size()) - 1; i >= 0; --i, chain += 0.1) { // oldest first, to the leftmost slot
        addChild(up[i]);
        up[i]->setPos(_offScreenX, _standingLine);
        // The index is mirrored: of three standing members, number 2, the oldest, goes to slot 0
        // after 0.15 s, number 1 to slot 1 after 0.25 s, and number 0 to slot 2 after 0.35 s.
        moveTo(up[i], LONG_MOVE, {{"x", coords.vecOthersPos[up.size() - 1 - i]}, {"y", _standingLine}}, chain,
               groupMove());
    }
    const auto low = strollers();
    for (int i = int(low.size()) - 1; i >= 0; --i, chain += 0.1) {
        addChild(low[i]);
        low[i]->setPos(_offScreenX, _strollerLine);
        moveTo(low[i], LONG_MOVE, {{"x", coords.vecStrollersPos[i]}, {"y", _strollerLine}}, chain, groupMove());
    }
}

HorizontalDistributedCoords FamilyEditor::backRowSlots()
{
    sortFigures();
    return _motion.getEvenRightAlignedXCoordinates(_figures, _rightEdge, _characterWidth, BACK_ROW_SCALE);
}

double FamilyEditor::standInBackRow(const HorizontalDistributedCoords& coords, const FamilyMember2D* kept)
{
    double chain = CHAIN_START;
    const auto up = standing();
    for (int i = int(up.size()) - 1; i >= 0; --i, chain += 0.1) // oldest first, to the leftmost slot
        if (up[i] != kept)
            moveTo(up[i], SHORT_MOVE,
                   {{"x", coords.vecOthersPos[i]}, {"y", _backRow}, {"uniformScale", BACK_ROW_SCALE}}, chain);
    return chain - CHAIN_LOWERING;
}

// Starts no group, so nothing reports when the row stands. The oldest stroller goes first and
// takes stroller slot 0.
void FamilyEditor::makeRoom()
{
    const HorizontalDistributedCoords coords = backRowSlots();
    double chain = standInBackRow(coords, nullptr);
    const auto low = strollers();
    for (int i = int(low.size()) - 1, slot = 0; i >= 0; --i, ++slot, chain += 0.1)
        moveTo(low[i], SHORT_MOVE,
               {{"x", coords.vecStrollersPos[slot]}, {"y", _backRow}, {"uniformScale", BACK_ROW_SCALE}}, chain);
}

// Builds the suggestion from the user's character id, a letter followed by a number: "m35" gives a
// partner "f" aged 35. Any other first letter, or no id, gives "m", and a rest that is not a
// number gives age 0.
FamilyMemberDAO FamilyEditor::newPartner() const
{
    const QString character = _stageInitDAO ? _stageInitDAO->characterIdStr : QString();
    FamilyMemberDAO partner = FamilyMemberDAO::getUniqueInstance();
    partner.gender = character.startsWith(QLatin1Char('m')) ? QStringLiteral("f") : QStringLiteral("m");
    partner.age = character.mid(1).toInt();
    partner.internalId = -1;
    partner.isPartner = true;
    return partner;
}

void FamilyEditor::addNewMember(const FamilyMemberDAO& member)
{
    _memberEditor.init();
    _memberEditor.setRenderTargetZindex(numChildren() - 1);
    _memberEditor.initWithNewMember(member, 0, {});
}

// Clears the stage for the editor: the others go to the back row, the touched figure walks to the
// editor's spot last, and onTouchedArrived() swaps it for the editor.
void FamilyEditor::editMember(FamilyMember2D* touched)
{
    _memberEditor.init();
    hideMembersEditButtons();
    const HorizontalDistributedCoords coords = backRowSlots();
    // The touched member keeps its slot and its step: the slot stays empty.
    double chain = standInBackRow(coords, touched);
    const double d1 = chain;
    const auto low = strollers();
    for (size_t i = 0; i < low.size(); ++i, chain += 0.3) {
        // Skipping still adds 0.3 to the chain, as the loop header does that.
        if (low[i] == touched)
            continue;
        const QPointF from = low[i]->pos();
        const int slotX = coords.vecStrollersPos[i];
        std::vector<QPoint> way = path({from, {double(slotX - Scaler::getScaledValue(EDIT_PATH_SWING)), (from.y() + _backRow) / 2},
                                        {double(slotX), double(_backRow)}},
                                       EDIT_PATH_STEP);
        // Turned round so that the points run from the slot to the figure's present place, the
        // order moveStrollerHome() builds directly.
        std::reverse(way.begin(), way.end());
        low[i]->moveAlongPathFront2Back(way, LONG_MOVE, chain, _standingLine, BACK_ROW_SCALE, groupMove());
    }
    const double d2 = chain;
    // The second sum already contains the first. With two standing members, one of them touched,
    // and one stroller, they are 0.15 and 0.45, so the touched figure starts after 0.5 + 0.15 +
    // 0.45 - 0.3 = 0.8 s.
    moveTo(touched, SHORT_MOVE, {{"x", _memberEditor.getX()}, {"y", _memberEditor.getY()}}, SHORT_MOVE + d1 + d2 - 0.3,
           [this, touched] { onTouchedArrived(touched); });
}

void FamilyEditor::onTouchedArrived(FamilyMember2D* touched)
{
    // Member, frame and asset id are read first, because the figure is disposed of below and the
    // editor goes on from exactly this look.
    const FamilyMemberDAO member = touched->familyMemberDAO().getClone();
    const int frame = touched->currentFrame();
    const QString assetId = touched->currentlyUsedAssetId();
    // From here until the member is taken back the figure list lacks it, while the record still
    // has it.
    std::erase(_figures, touched);
    touched->dispose();
    takeChild(touched);
    // The figure is leaving the layer, so the pointer handed out to others must not go on naming
    // it.
    if (_touched == touched)
        _touched = nullptr;
    // Counted only after the figure has been taken out, since that changes the number of children.
    _memberEditor.setRenderTargetZindex(numChildren() - 1);
    _memberEditor.initWithExistingMember(member, frame, assetId);
    dispatch(FamilyEditorEvent::EDIT_EXISTING_MEMBER_STATE_READY);
}

// Waits twice, first for the editor to end the edit and then for its running animation, and only
// then reads the member. If the editor holds none, nothing is taken back.
void FamilyEditor::confirm()
{
    _memberEditor.cancelEdit([this] {
        _memberEditor.onCurrentAnimComplete([this] {
            std::optional<FamilyMemberDAO> member = _memberEditor.familyMemberDAO();
            if (!member)
                return;
            // The old fraction is cut off and a fresh one added, so the member lines up as the
            // oldest among those of its whole age.
            member->age = std::floor(member->age) + nextAgeFraction();
            takeBackFromEditor(*member, -1);
        });
    });
}

// Replaces the editor's picture by a figure with the same frame, asset and place, so the change is
// not seen. This has to happen before returnAnimation(), which resets the editor. The figure joins
// the list before the record is rebuilt, or the record would miss it.
void FamilyEditor::takeBackFromEditor(const FamilyMemberDAO& member, qint32 returnId)
{
    FamilyMember2D* figure = makeFigure(member, _memberEditor.currentFrame(), _memberEditor.currentAssetId());
    figure->setPos(_memberEditor.getX(), _memberEditor.getY());
    insertFigure(figure);
    rewriteRecords();
    addChild(figure); // on top
    returnAnimation(returnId);
}

// Three cases: an edited member is first restored from its backup and then taken back, a new
// member is dropped, and without an active editor the family just returns to the centre.
void FamilyEditor::cancel()
{
    if (_memberEditor.isActivated() && _memberEditor.existingMemberBackup()) {
        dispatch(FamilyEditorEvent::EDIT_EXISTING_MEMBER_CANCELED);
        // Listening has to start before resetToBackupMember(), whose end it waits for.
        _restoreListener.listen(_memberEditor, FamilyMemberEditorEvent::RESET_TO_BACKUP_MEMBER_COMPLETE,
                                [this](const Event&) {
                                    _restoreListener.clear();
                                    const FamilyMemberDAO backup = *_memberEditor.existingMemberBackup();
                                    // The backup goes back with its own age and id: it keeps its
                                    // former place in the order, and returnAnimation() can find it
                                    // by that id.
                                    takeBackFromEditor(backup, backup.internalId);
                                });
        _memberEditor.resetToBackupMember();
    } else if (_memberEditor.isActivated()) {
        _memberEditor.cancelEdit([this] { cancelAnimation(); });
    } else {
        cancelAnimation();
    }
}

// Brings the back row to the centre with the record left as it is, since no figure has joined or
// left.
void FamilyEditor::cancelAnimation()
{
    dispatch(FamilyEditorEvent::ON_START_ANIM_EDIT_CANCEL);
    _memberEditor.reset();
    if (_figures.empty())
        return ready();
    const HorizontalDistributedCoords coords =
        _motion.getEvenDistributedXCoordinates(_figures, _centerLine, _characterWidth);
    startGroup([this] { ready(); });
    double chain = CHAIN_START;
    const auto low = strollers();
    for (size_t i = 0; i < low.size(); ++i, chain += 0.1)
        moveTo(low[i], SHORT_MOVE, {{"x", coords.vecStrollersPos[i]}, {"y", _strollerLine}, {"uniformScale", 1.0}},
               chain, groupMove());
    // After two strollers, started at 0.15 and 0.25 s, the chain falls from 0.35 to 0.15, so the
    // first standing member sets off together with the first stroller.
    chain -= CHAIN_LOWERING;
    const auto up = standing();
    for (size_t i = 0; i < up.size(); ++i, chain += 0.1)
        moveTo(up[i], SHORT_MOVE,
               {{"x", coords.vecOthersPos[up.size() - 1 - i]}, {"y", _standingLine}, {"uniformScale", 1.0}}, chain,
               groupMove());
}

// The edited figure already left the list in onTouchedArrived(), so rebuilding the record from the
// list is what removes the member.
void FamilyEditor::deleteMember()
{
    _memberEditor.reset();
    rewriteRecords();
    sortFigures();
    returnAnimation(IGNORE);
}

// Sends everyone to the centre layout after a member was confirmed, restored or deleted. The id
// names the figure that came from the editor; IGNORE means there is none.
void FamilyEditor::returnAnimation(qint32 newId)
{
    _memberEditor.reset();
    dispatch(FamilyEditorEvent::EDIT_STATE_FINISHED_ANIM_STARTED);
    if (records().vecFamilyMembers.empty() || _figures.empty()) {
        renumber();
        return ready();
    }
    FamilyMemberMotion::zSortDesc(*this, _figures);
    const auto isNew = [newId](const FamilyMember2D* f) { return f->familyMemberDAO().internalId == newId; };
    const auto added = std::find_if(_figures.begin(), _figures.end(), isNew);
    // Only a stroller gets the special way home; a standing member walks like the others.
    if (added == _figures.end() || !(*added)->isStroller())
        newId = IGNORE;
    const HorizontalDistributedCoords coords =
        _motion.getEvenDistributedXCoordinates(_figures, _centerLine, _characterWidth);
    startGroup([this] {
        // Ids change only when all moves have ended, as the new stroller is picked by its id while
        // the moves are being set up.
        renumber();
        ready();
    });
    double chain = CHAIN_START;
    const auto up = standing();
    for (size_t i = 0; i < up.size(); ++i, chain += 0.1)
        moveTo(up[i], SHORT_MOVE,
               {{"x", coords.vecOthersPos[up.size() - 1 - i]}, {"y", _standingLine}, {"uniformScale", 1.0}}, chain,
               groupMove());
    const auto low = strollers();
    // Strollers follow half a second apart, not a tenth: after two standing members they start at
    // 0.35 and 0.85 s.
    for (int i = int(low.size()) - 1, k = 1; i >= 0; --i, ++k, chain += 0.5)
        moveStrollerHome(low[i], QPoint(coords.vecStrollersPos[i], _strollerLine), chain,
                         low[i]->familyMemberDAO().internalId == newId, k);
}

// Hands out one group report for a stroller on the curved path and two for the new one, which
// makes two moves; the group ends only when both are done.
void FamilyEditor::moveStrollerHome(FamilyMember2D* figure, QPoint slot, double delay, bool isNew, int k)
{
    if (isNew) {
        // The new stroller steps aside, then drives straight home in front of everyone.
        addChild(figure);
        // The step aside grows with the stroller's place in the row: at a scaled character width
        // of 80 it is 40 for k = 1 and 80 for k = 2.
        moveTo(figure, SHORT_MOVE * 0.75, {{"x", figure->x() - k * (_characterWidth / 2.0)}}, 0, groupMove());
        moveTo(figure, LONG_MOVE, {{"x", slot.x()}, {"y", slot.y()}}, delay, groupMove(),
               [this, figure] { addChild(figure); });
        return;
    }
    const QPointF from = figure->pos();
    const std::vector<QPoint> way =
        path({QPointF(slot), {double(slot.x() - Scaler::getScaledValue(RETURN_PATH_SWING)), (from.y() + slot.y()) / 2}, from},
             RETURN_PATH_STEP);
    figure->moveAlongPathBack2Front(way, LONG_MOVE, delay, _standingLine, numChildren(), {}, IGNORE, groupMove());
}

// Hides the buttons, waits for them and half a second more, then has the picture taken;
// onPictureTaken() continues when that has ended.
void FamilyEditor::fadeOut()
{
    double hidden = 0;
    for (FamilyMember2D* figure : _figures)
        hidden = figure->hideButton();
    _fadeOutCall = wizardClock().delayedCall(ms(SHORT_MOVE + hidden), [this] {
        _fadeOutCall = 0;
        // Set up before takePicture() so that the end of the picture cannot be missed.
        _photoListener.listen(PolaroidManager::getInstance(), PolaroidManager::TAKE_PICTURE_ANIM_COMPLETE,
                              [this](const Event&) { onPictureTaken(); });
        // Comes before the price, which is worked out from the stage record and needs the current
        // family.
        rewriteRecords();
        const quint32 price =
            _stageInitDAO ? WizardDataProvider::getInstance().getPriceBySelection(*_stageInitDAO) : 0;
        PolaroidManager::getInstance().takePicture(price);
    }, this);
}

// Serves one picture only, hence the listener is dropped first. Without figures the end is
// reported at once, as no move would do it.
void FamilyEditor::onPictureTaken()
{
    _photoListener.clear();
    hideMembersEditButtons();
    if (_figures.empty())
        return dispatch(FamilyEditorEvent::FADE_OUT_STATE_READY);
    startGroup([this] { dispatch(FamilyEditorEvent::FADE_OUT_STATE_READY); });
    double chain = CHAIN_START;
    for (FamilyMember2D* figure : _figures) {
        moveTo(figure, LONG_MOVE, {{"x", Scaler::stageWidth() + figure->width()}}, chain, groupMove());
        chain += 0.1;
    }
}

// Common end of walking in, cancelling and returning. The buttons get their places before they are
// shown, and the figures must have arrived by then, as the places depend on where they stand.
void FamilyEditor::ready()
{
    placeEditButtons();
    for (FamilyMember2D* figure : _figures)
        figure->showButton();
    dispatch(FamilyEditorEvent::INIT_STATE_READY);
}

// Over their heads in the centre layout the buttons of neighbours (and of a
// stroller and the member behind it) would lie over each other.
void FamilyEditor::placeEditButtons()
{
    // Both lists are in the editor's coordinates, so that figures of any position and scale can be
    // compared.
    std::vector<QRectF> bodies, buttons;
    for (const FamilyMember2D* figure : _figures) {
        bodies.push_back(figure->mapRectToParent(figure->bodyBounds()));
        buttons.push_back(figure->mapRectToParent(figure->editButtonRect()));
    }
    const QRectF stage = mapRectFromScene(QRectF(0, 0, Scaler::stageWidth(), Scaler::stageHeight()));
    const std::vector<QRectF> placed =
        EditButtonLayout::apart(bodies, buttons, Scaler::getScaledValue(FamilyMember2D::BUTTON_GAP), stage);
    // The result has the order of the figures, so one index serves both; each place is mapped back
    // into its own figure's coordinates.
    for (std::size_t i = 0; i < _figures.size(); ++i)
        _figures[i]->placeEditButton(_figures[i]->mapRectFromParent(placed[i]).topLeft());
}

// Numbers from the oldest: of three figures the youngest gets 2 and the oldest 0. Only the
// figures' own data change; the copies in the record keep their ids until the next
// rewriteRecords().
void FamilyEditor::renumber()
{
    const qint32 n = qint32(_figures.size());
    for (qint32 i = 0; i < n; ++i)
        _figures[i]->familyMemberDAO().internalId = n - 1 - i;
}

// The figures are the source and the record is the copy, in ascending order of age. A member still
// in the editor is not among them and is left out.
void FamilyEditor::rewriteRecords()
{
    FamilyDAO& family = records();
    family.vecFamilyMembers.clear();
    for (const FamilyMember2D* figure : _figures)
        family.vecFamilyMembers.push_back(figure->familyMemberDAO().getClone());
    dispatch(FamilyEditorEvent::DATA_UPDATED);
}

// ---- controls

void FamilyEditor::childGenderChanged(const QString& gender)
{
    if (_memberEditor.isActivated())
        _memberEditor.updateGender(gender);
}

void FamilyEditor::partnerGenderChanged(const QString& gender)
{
    childGenderChanged(gender);
}

void FamilyEditor::childAgeChanged(int age)
{
    if (_memberEditor.isActivated())
        _memberEditor.updateAge(age);
}

void FamilyEditor::hideMembersEditButtons()
{
    for (auto it = _figures.rbegin(); it != _figures.rend(); ++it)
        (*it)->hideButton();
}

std::optional<FamilyMemberDAO> FamilyEditor::getFamilyMemberDAOfromFamilyMemberEditor()
{
    return _memberEditor.familyMemberDAO();
}

// ---- moves

void FamilyEditor::startGroup(std::function<void()> callback)
{
    _groupCount = 0;
    _groupCallback = std::move(callback);
}

std::function<void()> FamilyEditor::groupMove()
{
    ++_groupCount;
    return [this] { groupReport(); };
}

void FamilyEditor::groupReport()
{
    // Moves may report without a group, as those of editMember() do; such reports are ignored.
    if (!_groupCallback)
        return;
    if (--_groupCount > 0)
        return;
    _groupCount = 0;
    // The callback is taken out before it runs, so it can start the next group itself and cannot
    // run twice.
    std::exchange(_groupCallback, nullptr)();
}

void FamilyEditor::moveTo(FamilyMember2D* figure, double seconds, const QVariantMap& to, double delay,
                          std::function<void()> onComplete, std::function<void()> onStart)
{
    Tween::Options options = Tween::Options::eased(QStringLiteral("easeInOut"), std::move(onComplete));
    options.delay = ms(delay);
    options.onStart = std::move(onStart);
    // dispose() stops the figures' moves on this same clock; a move on another clock would outlive
    // its figure's removal.
    options.clock = &wizardClock();
    Tween::to(figure, ms(seconds), to, options);
}

std::vector<QPoint> FamilyEditor::path(const std::vector<QPointF>& waypoints, double stepSize) const
{
    return _paths.quadraticBezierPath(waypoints, stepSize);
}

void FamilyEditor::dispatch(const QString& type)
{
    dispatchEvent(FamilyEditorEvent(type));
}

// Listeners and the waiting call go first so that nothing starts a new flow during the teardown.
// Each figure's tweens are stopped before the figure is taken out, and the list is cleared
// afterwards, as its pointers own nothing.
void FamilyEditor::dispose()
{
    _listeners.clear();
    _photoListener.clear();
    _restoreListener.clear();
    if (_fadeOutCall)
        wizardClock().cancel(_fadeOutCall);
    _fadeOutCall = 0;
    for (FamilyMember2D* figure : _figures) {
        Tween::killTweensOf(wizardClock(), figure);
        figure->dispose();
        takeChild(figure);
    }
    _figures.clear();
    _touched = nullptr;
    _memberEditor.dispose();
    removeChildren();
    Debug::log(QStringLiteral("FamilyEditor disposed"));
}
