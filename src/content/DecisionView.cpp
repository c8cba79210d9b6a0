/*
 * Shows a question with two answers and turns a tap into a skip event. setDecision fills the texts
 * and layout brings the stage size; either may change the arrangement, so both end in
 * placeContent, which uses the stored size and the current text height. The decision is kept as a
 * copy, from which choose later reads the time code.
 */
#include "content/DecisionView.h"

#include "content/DecisionBox.h"
#include "content/StopLayout.h"
#include "content/VideoSkipEvent.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

// Members are initialised in the order of their declaration, so _container must stay declared
// before the three children added to it.
DecisionView::DecisionView()
    : _veil(addChild(std::make_unique<DisplayObject>())), _container(addChild(std::make_unique<DisplayObject>())),
      _question(_container->addChild(TextFieldUtil::getDefaultTextField(StopLayout::DESIGN_WIDTH))),
      _leftBox(_container->addChild(std::make_unique<DecisionBox>(BOX_WIDTH, QString(), QString()))),
      _rightBox(_container->addChild(std::make_unique<DecisionBox>(BOX_WIDTH, QString(), QString())))
{
    TextStyleFormat::apply(*_question, getStyle(QStringLiteral("@styles/overlayDescriptionStyle")));
    _question->setMouseEnabled(false);
    _leftBox->addEventListener(PointerEvent::CLICK, [this](const Event&) { choose(true); });
    _rightBox->addEventListener(PointerEvent::CLICK, [this](const Event&) { choose(false); });
    // Starts hidden and fully transparent; nothing in this class shows it, that is up to its
    // owner.
    setVisible(false);
    setAlpha(0);
}

void DecisionView::setDecision(const DecisionModel& decision)
{
    _decision = decision;
    _question->setText(decision.description);
    _leftBox->setText(decision.leftHeadline, decision.leftSubline);
    _rightBox->setText(decision.rightHeadline, decision.rightSubline);
    placeContent();
}

void DecisionView::choose(bool left)
{
    // The time code goes out unchanged, a -1 included; the receiver has to interpret it.
    dispatchEvent(VideoSkipEvent(VideoSkipEvent::SKIP, left ? _decision.leftTimeCode : _decision.rightTimeCode));
}

void DecisionView::layout(qreal width, qreal height)
{
    _size = QSizeF(width, height);
    StopLayout::drawVeil(*_veil, _size, getColor(QStringLiteral("@colors/overlayBackgroundColor")));
    placeContent();
}

// In container units: the question on top, the two boxes side by side under it.
void DecisionView::placeContent()
{
    _question->setPos(0, 0);
    // A question 100 high puts both boxes at y = 188; the right one starts at x = 504 + 85 = 589.
    _leftBox->setPos(0, _question->textHeight() + HEADLINE_SPACER);
    _rightBox->setPos(BOX_WIDTH + BOX_SPACER, _leftBox->y());
    StopLayout::fit(*_container, _size);
}
