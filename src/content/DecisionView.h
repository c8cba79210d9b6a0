#pragma once

#include "content/DecisionModel.h"
#include "shell/components/ResourceSprite.h"

class TextField;

// The decision stop: the question and two answer boxes; a box answers with
// "VideoSkipEvent.skip" carrying its time code.
class DecisionView : public ResourceSprite
{
    Q_OBJECT

public:
    DecisionView();

    void setDecision(const DecisionModel& decision);
    const DecisionModel& decision() const { return _decision; }
    // What a tap on the left or the right box does.
    void choose(bool left);
    void layout(qreal width, qreal height);

private:
    DecisionModel _decision;
    TextField* _question;
    DisplayObject* _leftBox;
    DisplayObject* _rightBox;
    TextField* _leftText;
    TextField* _rightText;
};
