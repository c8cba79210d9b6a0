#pragma once

#include "platform/Clock.h"
#include "platform/GpuRenderer.h"

// The animation clock of the wizard's scene graph: the running renderer's
// own clock (which the blur and the background stop), or the app's clock
// where no renderer exists (records and managers used on their own).
inline Clock& wizardClock()
{
    GpuRenderer* renderer = GpuRenderer::current();
    return renderer ? renderer->juggler() : Clock::instance();
}
