/*
 * Probes for OpenGL with a throwaway context and creates OpenGL viewports, both reached through
 * one exported C function.
 */
#include "modules/gl/QtGlModule.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>

bool QtGlModule::contextAvailable() const
{
    QOpenGLContext context;
    return context.create();
}

std::unique_ptr<QWidget> QtGlModule::createViewport()
{
    return std::make_unique<QOpenGLWidget>();
}

extern "C" __attribute__((visibility("default"))) GlModule& quorbGlModule()
{
    static QtGlModule module;
    return module;
}
