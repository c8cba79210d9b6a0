#include "wizard/WizardMainView.h"

#include "calculator/pdf/PDFCreationEvent.h"
#include "platform/PointerEvent.h"
#include "shell/NavigationEvent.h"
#include "shell/TimeTravelEvent.h"

WizardMainView::WizardMainView() : PlaceholderView(QStringLiteral("WizardMainView"), NavigationEvent::TARGET_WIZARD)
{
    addEventListener(PointerEvent::CLICK, [this](const Event&) { onClick(); });
}

void WizardMainView::reInitStage()
{
    ++_sceneBuilds;
    setDetail(QStringLiteral("scene %1").arg(_sceneBuilds));
}

void WizardMainView::onClick()
{
    dispatchEvent(TimeTravelEvent(TimeTravelEvent::ON_TIME_TRAVEL_START, true));
    dispatchEvent(Event(WIZARD_COMPLETE));
}
