#include "shell/BootMacro.h"

#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/Debug.h"
#include "shell/SequenceSteps.h"

void BootMacro::prepare()
{
    Debug::info(this, QStringLiteral("BootMacro - prepare (atomic)."));
    const SequenceSteps& steps = inject<ApplicationContext>().bootSteps();
    steps.prepare(injector());
    for (const auto& step : steps.steps())
        addStep(step.value.factory, step.value.named);
    addCompletionListener([this] { onComplete(); });
}

// Sending is the last thing done here: listeners of "bootComplete" may start
// work that releases this finished sequence.
void BootMacro::onComplete()
{
    Debug::info(this, QStringLiteral("BootMacro - done."));
    Debug::info(this, QStringLiteral("Launching Application."));
    dispatch(ApplicationEvent(ApplicationEvent::BOOT_COMPLETE, true, false));
}
