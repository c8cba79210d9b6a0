#pragma once

#include "platform/GlModule.h"

// The OpenGL module on QtOpenGL; its one instance is the module's entry.
class QtGlModule : public GlModule
{
public:
    bool contextAvailable() const override;
    std::unique_ptr<QWidget> createViewport() override;
};
