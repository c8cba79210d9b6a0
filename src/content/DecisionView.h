#pragma once

#include "content/DecisionModel.h"
#include "shell/components/ResourceSprite.h"

class DecisionBox;
class TextField;

// The decision stop: over a veil, the question and two answer boxes, scaled
// as one to the stage width less a border on each side; a box answers with
// "VideoSkipEvent.skip" carrying its time code.
class DecisionView : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr double BOX_WIDTH = 504;
    static constexpr double HEADLINE_SPACER = 88;
    static constexpr double BOX_SPACER = 85;

    DecisionView();

    void setDecision(const DecisionModel& decision);
    const DecisionModel& decision() const { return _decision; }
    // What a tap on the left or the right box does.
    void choose(bool left);
    void layout(qreal width, qreal height);

    DecisionBox& leftBox() const { return *_leftBox; }
    DecisionBox& rightBox() const { return *_rightBox; }

private:
    void placeContent();

    DecisionModel _decision;
    QSizeF _size;
    DisplayObject* _veil;
    DisplayObject* _container;
    TextField* _question;
    DecisionBox* _leftBox;
    DecisionBox* _rightBox;
};
