#include "content/DecisionView.h"

#include "content/DecisionBox.h"
#include "content/VideoSkipEvent.h"
#include "platform/PointerEvent.h"
#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The border follows the device's main screen, not the window: a window
// smaller than the screen keeps the screen's border.
double border()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenWidth = screen ? screen->availableGeometry().width() : 0;
    return std::min(screenWidth * DecisionView::BORDER_RATIO,
                    DimensionsUtil::instance().dpToPx(DecisionView::BORDER_LIMIT));
}

} // namespace

DecisionView::DecisionView()
    : _veil(addChild(std::make_unique<DisplayObject>())), _container(addChild(std::make_unique<DisplayObject>())),
      _question(_container->addChild(TextFieldUtil::getDefaultTextField(DESIGN_WIDTH))),
      _leftBox(_container->addChild(std::make_unique<DecisionBox>(BOX_WIDTH, QString(), QString()))),
      _rightBox(_container->addChild(std::make_unique<DecisionBox>(BOX_WIDTH, QString(), QString())))
{
    TextStyleFormat::apply(*_question, getStyle(QStringLiteral("@styles/overlayDescriptionStyle")));
    _question->setMouseEnabled(false);
    _leftBox->addEventListener(PointerEvent::CLICK, [this](const Event&) { choose(true); });
    _rightBox->addEventListener(PointerEvent::CLICK, [this](const Event&) { choose(false); });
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
    dispatchEvent(VideoSkipEvent(VideoSkipEvent::SKIP, left ? _decision.leftTimeCode : _decision.rightTimeCode));
}

void DecisionView::layout(qreal width, qreal height)
{
    _size = QSizeF(width, height);
    _veil->graphics().clear();
    _veil->graphics().beginFill(getColor(QStringLiteral("@colors/overlayBackgroundColor")), BACKGROUND_ALPHA);
    _veil->graphics().drawRect(0, 0, width, height);
    _veil->graphics().endFill();
    placeContent();
}

// In container units: the question on top, the two boxes side by side under it.
void DecisionView::placeContent()
{
    _question->setPos(0, 0);
    _leftBox->setPos(0, _question->textHeight() + HEADLINE_SPACER);
    _rightBox->setPos(BOX_WIDTH + BOX_SPACER, _leftBox->y());
    _container->setUniformScale(std::max(0.0, _size.width() - 2 * border()) / DESIGN_WIDTH);
    _container->setPos(_size.width() / 2 - _container->width() / 2, _size.height() / 2 - _container->height() / 2);
}
