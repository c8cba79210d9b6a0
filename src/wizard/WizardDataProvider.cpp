#include "wizard/WizardDataProvider.h"

WizardDataProvider& WizardDataProvider::getInstance()
{
    static WizardDataProvider instance;
    return instance;
}
