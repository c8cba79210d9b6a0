#include "content/DecisionView.h"

#include "content/StopText.h"
#include "content/VideoSkipEvent.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"

namespace {

constexpr quint32 BOX_COLOR = 0xF59B00;
constexpr qreal MARGIN = 24;

} // namespace

DecisionView::DecisionView()
    : _question(addChild(StopText::make(28, true))), _leftBox(addChild(std::make_unique<DisplayObject>())),
      _rightBox(addChild(std::make_unique<DisplayObject>())), _leftText(_leftBox->addChild(StopText::make(22))),
      _rightText(_rightBox->addChild(StopText::make(22)))
{
    _leftBox->addEventListener(PointerEvent::CLICK, [this](const Event&) { choose(true); });
    _rightBox->addEventListener(PointerEvent::CLICK, [this](const Event&) { choose(false); });
    setVisible(false);
    setAlpha(0);
}

void DecisionView::setDecision(const DecisionModel& decision)
{
    _decision = decision;
    _question->setText(decision.description);
    _leftText->setText(decision.leftHeadline + QLatin1Char('\n') + decision.leftSubline);
    _rightText->setText(decision.rightHeadline + QLatin1Char('\n') + decision.rightSubline);
}

void DecisionView::choose(bool left)
{
    dispatchEvent(VideoSkipEvent(VideoSkipEvent::SKIP, left ? _decision.leftTimeCode : _decision.rightTimeCode));
}

void DecisionView::layout(qreal width, qreal height)
{
    graphics().clear();
    graphics().beginFill(0x000000, 0.6);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    const qreal boxWidth = (width - 3 * MARGIN) / 2;
    const qreal boxHeight = height * 0.3;
    _question->setWidth(width - 2 * MARGIN);
    _question->setPos(MARGIN, height * 0.2);
    int index = 0;
    for (DisplayObject* box : {_leftBox, _rightBox}) {
        box->graphics().clear();
        box->graphics().beginFill(BOX_COLOR, 1);
        box->graphics().drawRect(0, 0, boxWidth, boxHeight);
        box->graphics().endFill();
        box->setPos(MARGIN + index++ * (boxWidth + MARGIN), height * 0.45);
    }
    for (TextField* text : {_leftText, _rightText}) {
        text->setWidth(boxWidth - 2 * MARGIN);
        text->setPos(MARGIN, MARGIN);
    }
}
