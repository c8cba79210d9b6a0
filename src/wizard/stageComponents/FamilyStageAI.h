#pragma once

#include "platform/ListenerScope.h"
#include "wizard/SingletonGuard.h"

#include <QObject>
#include <QPointer>
#include <memory>

class FamilyEditor;
class FamilyStageGUI;
class Human;
class IFamilyStageView;
class StageInitDAO;
class StageManager;

// The mediator of the family stage: hears the family controls, the family
// editor and the main character and, for each notice, sets the next state of
// the controls and of the editor, moves the character, asks the scene for
// its landscape and large-character moves, and hands every confirmed change
// to the stage manager for the write-back. The family itself lives in the
// stage record, which the editor changes; this class only routes. One
// instance per visit of the stage, ended by the scene's disposal.
class FamilyStageAI : public QObject, SingletonGuard<FamilyStageAI>
{
    Q_OBJECT

public:
    static FamilyStageAI& getInstance();
    static bool exists();
    // Lets go of everything and ends the instance.
    static void dispose();

    void registerStageManager(StageManager* stageManager) { _stageManager = stageManager; }
    void registerView(IFamilyStageView* view);
    void registerHuman(Human* human);
    void registerGUI(FamilyStageGUI* gui);
    void registerFamilyEditor(FamilyEditor* editor);
    void unregisterFamilyEditor();
    // Keeps the record and hands it to the editor, which sorts the family by age.
    void updateData(std::shared_ptr<StageInitDAO> stageInitDAO);
    void setToIntroState();
    void setToInitState();

    FamilyStageAI();
    ~FamilyStageAI() override;

private:
    void listenToGUI();
    void listenToEditor();
    void onBtnAddMember();
    void readyToAdd();
    void addPartner();
    void onEditButtonTouched();
    void onEditExistingMemberStateReady();
    void onDelete();
    void onFinishAnimStarted();
    void onDataUpdated();
    bool memberInEditorIsPartner() const;

    StageManager* _stageManager = nullptr;
    IFamilyStageView* _view = nullptr;
    QPointer<Human> _human;
    QPointer<FamilyStageGUI> _gui;
    QPointer<FamilyEditor> _editor;
    std::shared_ptr<StageInitDAO> _stageInitDAO;
    ListenerScope _humanListeners;
    ListenerScope _guiListeners;
    ListenerScope _editorListeners;
    // A flow's one-time wait for the character.
    ListenerScope _humanOnce;
};
