#include "wizard/WizardMainViewController.h"

#include "platform/Injector.h"
#include "services/QuorbEvent.h"
#include "services/QuorbService.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"

WizardMainViewController::WizardMainViewController(Injector& injector)
    : _quorbService(injector.get<QuorbService>()), _savedState(std::make_unique<WizardDAO>())
{
}

WizardMainViewController::~WizardMainViewController() = default;

void WizardMainViewController::init()
{
    _savedState = std::make_unique<WizardDAO>();
    _dataProvider = &WizardDataProvider::getInstance();
    _listeners.clear();
    _listeners.listen(_quorbService, QuorbEvent::FAMILY_CHANGED, [this](const Event&) { copyFamily(); });
    _listeners.listen(*_dataProvider, WizardDataProvider::RESET,
                      [this](const Event&) { _savedState = std::make_unique<WizardDAO>(); });
}

void WizardMainViewController::copyFamily()
{
    FamilyDAO::clone(_quorbService.getFamily(false), _savedState->family);
}
