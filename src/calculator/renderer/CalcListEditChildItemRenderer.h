#pragma once

#include "calculator/renderer/CalcListBaseItemRenderer.h"

class ResourceBitmap;

// The editor of one family member: a child's age with its stepper, and a
// delete button that covers the row with a confirmation (delete on the left
// half, cancel on the right).
class CalcListEditChildItemRenderer : public CalcListBaseItemRenderer
{
    Q_OBJECT

public:
    CalcListEditChildItemRenderer(int totalW, int totalH, bool smartphone = defaultLayout());
    ~CalcListEditChildItemRenderer() override;

    void setData(const CalcListNode& node) override;
    void updateSelectedStateGfx() override {}

    CalcNumericStepperForBaseItemRenderer* ageStepper() const { return _ageStepper; }
    IconButton* deleteButton() const { return _deleteBtn; }
    DisplayObject* confirmation() const { return _confirmation; }
    DisplayObject* confirmDeleteHalf() const { return _deleteHalf; }
    DisplayObject* cancelHalf() const { return _cancelHalf; }

protected:
    void refreshGoDeeperIcon() override {}
    void refreshIsSelection() override {}
    void refreshIsStepper() override {}
    void handleMouseOnBgShape(const Event&) override {}
    void posElements() override;
    void onUpdateItemRenderer() override;

private:
    void buildEditor();
    void refreshAge();
    void showConfirmation();
    void cancelConfirmation();

    CalcNumericStepperForBaseItemRenderer* _ageStepper = nullptr;
    TextField* _ageCaption = nullptr;
    IconButton* _deleteBtn = nullptr;
    DisplayObject* _confirmation = nullptr;
    DisplayObject* _deleteHalf = nullptr;
    DisplayObject* _cancelHalf = nullptr;
    ListenerScope _editorListeners;
};
