/*
 * Turns each notice from the controls, the family editor and the character into the next calls on
 * the others. listenToGUI() and listenToEditor() map events to reactions. Adding a member waits
 * for the character's running clip, then readyToAdd() picks the controls, and the editor follows
 * once those report ready; editing waits for the character's fade-out instead. Finishing or
 * cancelling either one leads to onFinishAnimStarted(). Controls, editor and view are used
 * unchecked in the reactions, so they must be registered before events flow, while a missing
 * character is allowed for.
 */
#include "wizard/stageComponents/FamilyStageAI.h"

#include "shell/Debug.h"
#include "wizard/stageComponents/FamilyEditor.h"
#include "wizard/stageComponents/FamilyEditorEvent.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/FamilyStageGUIEvent.h"
#include "wizard/stageComponents/Human.h"
#include "wizard/stageComponents/HumanEvent.h"
#include "wizard/stageManager/StageAI.h"
#include "wizard/stageManager/StageInitDAO.h"
#include "wizard/stageManager/StageManager.h"
#include "wizard/stageViews/IFamilyStageView.h"

namespace {
std::unique_ptr<FamilyStageAI> g_instance;

using G = FamilyStageGUI;
using GE = FamilyStageGUIEvent;
using E = FamilyEditor;
using EE = FamilyEditorEvent;
} // namespace

FamilyStageAI::FamilyStageAI() : SingletonGuard("FamilyStageAI") {}

FamilyStageAI::~FamilyStageAI() = default;

FamilyStageAI& FamilyStageAI::getInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<FamilyStageAI>();
    return *g_instance;
}

// Asks without creating the instance, which getInstance() would do.
bool FamilyStageAI::exists()
{
    return g_instance != nullptr;
}

void FamilyStageAI::dispose()
{
    if (!g_instance)
        return;
    // The listeners go with the instance; the character lives on into the next stages.
    g_instance.reset();
    const QString line(64, QLatin1Char('-'));
    Debug::log(line);
    Debug::log(QStringLiteral("FamilyStageAI DISPOSED"));
    Debug::log(line);
}

// ---- registration -----------------------------------------------------------------

void FamilyStageAI::registerView(IFamilyStageView* view)
{
    _view = view;
}

void FamilyStageAI::registerHuman(Human* human)
{
    // Both scopes are emptied before the change, so neither the standing listener nor a wait of an
    // unfinished flow stays tied to the previous character. Null simply leaves the stage without
    // one.
    _humanListeners.clear();
    _humanOnce.clear();
    _human = human;
    if (!human)
        return;
    // The character has zoomed to the editor pose: the large character takes over.
    _humanListeners.listen(*human, HumanEvent::ON_FADE_OUT_COMPLETE, [this](const Event&) {
        if (_view)
            _view->onMainCharacterZoomInComplete();
    });
}

void FamilyStageAI::registerGUI(FamilyStageGUI* gui)
{
    // Without this, registering the same controls twice would run each reaction twice.
    _guiListeners.clear();
    _gui = gui;
    if (gui)
        listenToGUI();
}

void FamilyStageAI::registerFamilyEditor(FamilyEditor* editor)
{
    unregisterFamilyEditor();
    _editor = editor;
    if (editor)
        listenToEditor();
}

void FamilyStageAI::unregisterFamilyEditor()
{
    // The reactions use _editor without a check, so they have to be gone before the pointer is
    // cleared.
    _editorListeners.clear();
    _editor = nullptr;
}

void FamilyStageAI::updateData(std::shared_ptr<StageInitDAO> stageInitDAO)
{
    // The record is kept even while no editor is registered. registerFamilyEditor() does not pass
    // it on, so an editor registered afterwards gets it from here only through another
    // updateData().
    _stageInitDAO = std::move(stageInitDAO);
    if (_editor)
        _editor->updateData(_stageInitDAO);
}

void FamilyStageAI::setToIntroState()
{
    _gui->setState(G::STATE_INTRO);
}

void FamilyStageAI::setToInitState()
{
    _editor->setState(E::STATE_INIT);
}

void FamilyStageAI::listenToGUI()
{
    FamilyStageGUI& gui = *_gui;
    // The event object is dropped: a reaction that needs a value, such as the chosen age, asks the
    // controls for it.
    auto on = [this, &gui](const QString& type, std::function<void()> reaction) {
        _guiListeners.listen(gui, type, [reaction = std::move(reaction)](const Event&) { reaction(); });
    };
    on(GE::ON_BTN_START_FAMILY_EDITOR, [this] {
        _gui->setState(G::STATE_FADE_OUT);
        _view->onGuiBtnStartFamilyEditor();
    });
    // Leaving takes two steps: the editor fades out first, and the view hears of the next stage
    // only when FADE_OUT_STATE_READY comes back.
    on(GE::ON_BTN_NEXT_STAGE, [this] {
        _gui->setState(G::STATE_FADE_OUT_IMMEDIATELY);
        _editor->setState(E::STATE_FADE_OUT);
    });
    on(GE::ON_BTN_ADD_MEMBER, [this] { onBtnAddMember(); });
    on(GE::ON_BTN_CANCEL_EDIT, [this] {
        _gui->setState(G::STATE_FADE_OUT);
        _editor->setState(E::STATE_EDIT_FINISHED_CANCEL);
    });
    on(GE::ON_BTN_DELETE, [this] { onDelete(); });
    on(GE::ON_BTN_ADD, [this] {
        _gui->setState(G::STATE_FADE_OUT);
        _editor->setState(E::STATE_EDIT_FINISHED_CONFIRMED);
    });
    on(GE::ON_BTN_ADD_PARTNER, [this] { addPartner(); });
    // The editor starts only when the controls report that they are shown, so the gender preset on
    // the toggle is already in place. Adding a child works the same way.
    on(GE::STATE_ADD_PARTNER_READY, [this] { _editor->setState(E::STATE_ADD_PARTNER); });
    on(GE::ON_BTN_ADD_CHILD, [this] { _gui->setState(G::STATE_ADD_CHILD); });
    on(GE::STATE_ADD_CHILD_READY, [this] { _editor->setState(E::STATE_ADD_CHILD); });
    on(GE::ON_BTN_TOGGLE_CHILD_GENDER, [this] { _editor->childGenderChanged(_gui->getChildGender()); });
    on(GE::ON_BTN_TOGGLE_PARTNER_GENDER, [this] { _editor->partnerGenderChanged(_gui->getPartnerGender()); });
    on(GE::ON_AGE_SLIDER_CHANGED, [this] { _editor->childAgeChanged(_gui->getChildAge()); });
    on(GE::ON_BTN_SETTINGS, [] { StageAI::getInstance().onBtnSettingsTouched(); });
    on(GE::ON_BTN_MENU, [] { StageAI::getInstance().onBtnMenuTouched(); });
    on(GE::ON_POPUP_DELETE_BTN_OK, [this] { _editor->deleteMember(); });
    on(GE::ON_POPUP_DELETE_BTN_CANCEL, [this] { _gui->setState(G::STATE_HIDE_POPUP_WITH_LAST_MENU); });
}

void FamilyStageAI::listenToEditor()
{
    FamilyEditor& editor = *_editor;
    auto on = [this, &editor](const QString& type, std::function<void()> reaction) {
        _editorListeners.listen(editor, type, [reaction = std::move(reaction)](const Event&) { reaction(); });
    };
    // The flag is set before the state because the controls read it when they show STATE_INIT, to
    // decide on the add button.
    on(EE::INIT_STATE_READY, [this] {
        _gui->setFlag(G::FLAG_ADD_MEMBER_ALLOWED, _editor->addMemberAllowed());
        _gui->setState(G::STATE_INIT);
    });
    on(EE::FADE_OUT_STATE_READY, [this] { _view->onGuiBtnNextStage(); });
    on(EE::EDIT_STATE_FINISHED_ANIM_STARTED, [this] { onFinishAnimStarted(); });
    on(EE::ON_START_ANIM_EDIT_CANCEL, [this] { onFinishAnimStarted(); });
    on(EE::ON_FAMILY_MEMBER_EDIT_BUTTON_TOUCHED, [this] { onEditButtonTouched(); });
    on(EE::EDIT_EXISTING_MEMBER_STATE_READY, [this] { onEditExistingMemberStateReady(); });
    on(EE::EDIT_EXISTING_MEMBER_CANCELED, [this] { _gui->setState(G::STATE_FADE_OUT); });
    on(EE::DATA_UPDATED, [this] { onDataUpdated(); });
}

// ---- add flow ---------------------------------------------------------------------

void FamilyStageAI::onBtnAddMember()
{
    _gui->setState(G::STATE_FADE_OUT);
    _editor->hideMembersEditButtons();
    // Drops a wait left over from an earlier flow, which would otherwise still fire in this one.
    _humanOnce.clear();
    if (_human && _human->isUpperBodyPlaying()) {
        // Landscape, step back and zoom all start when the running clip has ended.
        _humanOnce.listen(*_human, HumanEvent::ON_UPPER_BODY_ANIM_COMPLETE, [this](const Event&) {
            // Cleared before going on, since the end of any later clip would otherwise run
            // readyToAdd() again.
            _humanOnce.clear();
            readyToAdd();
        });
    } else {
        readyToAdd();
    }
    // Called after the branch above, so the wait is already listening when the character is told
    // to start, and with no clip running the landscape has begun to move first.
    if (_human)
        _human->playEditorStart();
}

// Skips the chooser when there is only one thing to add: a partner alone goes to addPartner(), a
// child alone to the child controls. With both allowed the chooser offers both, and with neither
// it shows just the cancel button.
void FamilyStageAI::readyToAdd()
{
    _view->enviromentAnim_zoomOut();
    _editor->setState(E::STATE_ADD_MEMBER);
    const bool partner = _editor->addPartnerAllowed();
    const bool child = _editor->addChildAllowed();
    if (partner && !child) {
        addPartner();
    } else if (child && !partner) {
        _gui->setState(G::STATE_ADD_CHILD);
    } else {
        _gui->setFlag(G::FLAG_ADD_PARTNER_ALLOWED, partner);
        _gui->setFlag(G::FLAG_ADD_CHILD_ALLOWED, child);
        _gui->setState(G::STATE_ADD_MEMBER);
    }
}

void FamilyStageAI::addPartner()
{
    // The controls offer a partner only while there is none; a family never gets two.
    if (!_editor->addPartnerAllowed()) {
        Debug::warn(this, QStringLiteral("a partner is there already: no second one added"));
        return;
    }
    // Preselects the opposite gender: an id starting with "m" gives "f", and any other id, or no
    // record at all, gives "m". This has to come before the state change, because
    // STATE_ADD_PARTNER shows the toggle as it stands.
    const bool userIsMale = _stageInitDAO && _stageInitDAO->characterIdStr.startsWith(QLatin1Char('m'));
    _gui->setPartnerGender(userIsMale ? QStringLiteral("f") : QStringLiteral("m"));
    _gui->setState(G::STATE_ADD_PARTNER);
}

// ---- edit flow ---------------------------------------------------------------------

void FamilyStageAI::onEditButtonTouched()
{
    _gui->setState(G::STATE_FADE_OUT);
    _editor->hideMembersEditButtons();
    // With no character there is no fade-out to wait for, so the editor and the landscape start at
    // once.
    if (!_human) {
        _editor->setState(E::STATE_EDIT_EXISTING_MEMBER, _editor->touchedFamilyMember2d());
        _view->enviromentAnim_zoomOut();
        return;
    }
    // Heard after the standing listener, which has shown the large character.
    _humanOnce.clear();
    // The touched figure is read when the fade-out ends and not when the button is pressed, so the
    // editor has to keep it until then.
    _humanOnce.listen(*_human, HumanEvent::ON_FADE_OUT_COMPLETE, [this](const Event&) {
        _humanOnce.clear();
        _editor->setState(E::STATE_EDIT_EXISTING_MEMBER, _editor->touchedFamilyMember2d());
        _view->enviromentAnim_zoomOut();
    });
    _human->playEditorStart();
}

// A member marked as the partner is the partner at any age, as the pension
// service counts it; an adult is the partner too.
bool FamilyStageAI::memberInEditorIsPartner() const
{
    // With no member in the editor the answer is false, so the callers fall back to the child
    // variant of their controls or popup.
    const std::optional<FamilyMemberDAO> member = _editor->getFamilyMemberDAOfromFamilyMemberEditor();
    return member && FamilyEditor::isPartnerMember(*member);
}

void FamilyStageAI::onEditExistingMemberStateReady()
{
    const std::optional<FamilyMemberDAO> member = _editor->getFamilyMemberDAOfromFamilyMemberEditor();
    // The member goes along so that the controls can preset its gender and, for a child, its age.
    _gui->setState(memberInEditorIsPartner() ? G::STATE_EDIT_PARTNER : G::STATE_EDIT_CHILD, member);
}

void FamilyStageAI::onDelete()
{
    _gui->setState(memberInEditorIsPartner() ? G::STATE_SHOW_POPUP_DELETE_PARTNER : G::STATE_SHOW_POPUP_DELETE_CHILD);
}

// Shared by confirming and cancelling: it takes back the landscape zoom and the large character
// that the add and edit flows brought in.
void FamilyStageAI::onFinishAnimStarted()
{
    _view->enviromentAnim_zoomIn();
    _view->zoomOutBigMainCharacter();
    if (_human)
        _human->playEditorStop();
}

// ---- write-back -------------------------------------------------------------------------

void FamilyStageAI::onDataUpdated()
{
    // Without a registered stage manager the change stays in the record and no write-back is asked
    // for.
    if (_stageManager)
        _stageManager->onSceneChanged();
}
