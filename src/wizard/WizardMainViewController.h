#pragma once

#include "platform/ListenerScope.h"

#include <memory>

class Injector;
class QuorbService;
class WizardDAO;
class WizardDataProvider;

// Keeps the wizard's saved state in step with the pension service: the family
// the wizard starts from follows the service's family of today, and a reset
// of the data bridge drops the saved state.
class WizardMainViewController
{
public:
    explicit WizardMainViewController(Injector& injector);
    ~WizardMainViewController();

    void init();

    const WizardDAO& savedState() const { return *_savedState; }

private:
    void copyFamily();

    QuorbService& _quorbService;
    WizardDataProvider* _dataProvider = nullptr;
    std::unique_ptr<WizardDAO> _savedState;
    ListenerScope _listeners;
};
