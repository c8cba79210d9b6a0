#pragma once

class DisplayObject;
class FamilyEditor;
class FamilyStageGUI;
class QString;
class WizardFrameBench;

// The family stage played through its controls as a user does, on the
// frames of a wizard frame benchmark: every step waits until its control
// shows and has slid in, then presses it. Each step answers false (with a
// line on stderr) when the stage got stuck.
class FamilyWalk
{
public:
    explicit FamilyWalk(WizardFrameBench& bench) : _bench(bench) {}

    // Until the family stage runs, then its editor's start.
    bool startEditor();
    bool addPartner();
    bool addChild(int years);
    // The edit button of the partner or of the youngest member.
    bool edit(bool partner);
    bool setAge(int years);
    bool confirm();
    // The member being edited deleted, the question answered yes.
    bool deleteEdited();
    // The next-stage control, then until the pet stage runs.
    bool leave();

private:
    static bool fail(const char* what);
    bool shown(const DisplayObject* control);
    bool press(const DisplayObject* control, const QString& type);

    WizardFrameBench& _bench;
    FamilyStageGUI* _gui = nullptr;
    FamilyEditor* _editor = nullptr;
};
