/*
 * Walks the wizard's family stage as a user would: waits for a control, sends the event its press
 * stands for, then in most steps waits for the control that shows the next state. startEditor()
 * has to come first, because it fetches the _gui and _editor the other steps use. Steps are
 * chained with &&, so the first one to fail ends the chain and its false reaches the caller.
 */
#include "FamilyWalk.h"

#include "WizardFrameBench.h"
#include "wizard/gui/AgeSliderExtd.h"
#include "wizard/gui/ButtonExtd.h"
#include "wizard/gui/PopupAlert.h"
#include "wizard/stageComponents/FamilyEditor.h"
#include "wizard/stageComponents/FamilyMember2D.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/FamilyStageGUIEvent.h"
#include "wizard/stageViews/StageView_01_Intro.h"

#include <cstdio>

namespace {

using E = FamilyStageGUIEvent;

constexpr qint64 WAIT_MS = 20000;

// Null while no scene or a different one is up, which is what startEditor() polls on.
StageView_01_Intro* family()
{
    return dynamic_cast<StageView_01_Intro*>(WizardSceneRun::scene());
}

} // namespace

// Returns false so that callers can report and give up in one expression.
bool FamilyWalk::fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    return false;
}

bool FamilyWalk::shown(const DisplayObject* control)
{
    const bool ok = _bench.runUntil([control] { return control->isVisible(); }, WAIT_MS);
    // A condition that never holds makes this a plain pause of 700, letting the stage run on after
    // the control turns visible.
    _bench.runUntil([] { return false; }, 700);
    return ok || fail("a control did not show");
}

bool FamilyWalk::press(const DisplayObject* control, const QString& type)
{
    if (!shown(control))
        return false;
    // The event goes out from the stage's GUI, not from the control, which serves only as the sign
    // that the press is possible.
    _gui->dispatchEvent(FamilyStageGUIEvent(type));
    return true;
}

bool FamilyWalk::startEditor()
{
    if (!_bench.runUntil([] { return family() != nullptr; }, WAIT_MS))
        return fail("the family stage did not start");
    _gui = family()->familyStageGUI();
    _editor = family()->familyEditor();
    return press(_gui->startEditorButton(), E::ON_BTN_START_FAMILY_EDITOR) && shown(_gui->nextStageButton());
}

bool FamilyWalk::addPartner()
{
    return press(_gui->addMemberButton(), E::ON_BTN_ADD_MEMBER) && press(_gui->addPartnerButton(), E::ON_BTN_ADD_PARTNER)
           && confirm();
}

bool FamilyWalk::addChild(int years)
{
    return press(_gui->addMemberButton(), E::ON_BTN_ADD_MEMBER) && setAge(years) && confirm();
}

bool FamilyWalk::setAge(int years)
{
    if (!shown(_gui->ageSlider()))
        return false;
    _gui->ageSlider()->setValue(years);
    _bench.runUntil([] { return false; }, 1500); // the member editor's morph
    return true;
}

bool FamilyWalk::confirm()
{
    return press(_gui->addButton(), E::ON_BTN_ADD) && shown(_gui->nextStageButton());
}

bool FamilyWalk::edit(bool partner)
{
    FamilyMember2D* figure = nullptr;
    // Has no break, so the last match wins: with two children, edit(false) takes the later figure
    // in the list.
    for (FamilyMember2D* f : _editor->figures())
        if (FamilyEditor::isPartnerMember(f->familyMemberDAO()) == partner)
            figure = f;
    if (!figure || !shown(figure->editButton()))
        return fail("no edit button to press");
    // Unlike press(), this triggers the button itself, as the figure carries its own edit button.
    figure->editButton()->dispatchEvent(Event(KitButton::TRIGGERED));
    return shown(_gui->addButton());
}

bool FamilyWalk::deleteEdited()
{
    if (!press(_gui->deleteButton(), E::ON_BTN_DELETE))
        return false;
    // Waits on the pointer, since there is no popup to ask for visibility until the delete press
    // has made one.
    if (!_bench.runUntil([this] { return _gui->popup() != nullptr; }, WAIT_MS))
        return fail("no delete popup");
    _bench.runUntil([] { return false; }, 800);
    _gui->popup()->okButton()->dispatchEvent(Event(KitButton::TRIGGERED));
    return true;
}

bool FamilyWalk::leave()
{
    return shown(_gui->nextStageButton()) && press(_gui->nextStageButton(), E::ON_BTN_NEXT_STAGE)
           && _bench.runUntil([] { return WizardSceneRun::sceneStageId() == QLatin1String("03_pet"); }, WAIT_MS);
}
