/*
 * Gathers the registrations of the seven subsystems into one list; the order written here is the
 * order the caller gets, so moving an entry changes it.
 */
#include "QuorbSubsystems.h"

#include "calculator/CalculatorRegistration.h"
#include "content/ContentRegistration.h"
#include "security/SecurityRegistration.h"
#include "shell/ShellRegistration.h"
#include "views/ViewsRegistration.h"
#include "webview/WebviewRegistration.h"
#include "wizard/WizardRegistration.h"

SubsystemRegistrations quorbSubsystems()
{
    return {shellRegistration(),   securityRegistration(),   contentRegistration(), viewsRegistration(),
            webviewRegistration(), calculatorRegistration(), wizardRegistration()};
}
