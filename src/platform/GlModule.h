#pragma once

#include <memory>

class QWidget;

// The OpenGL module "gl" (QtOpenGL), loaded the first time `instance()` is
// asked for: only the wizard's scene draws through OpenGL, so a start that
// shows the login loads none of its libraries.
class GlModule
{
public:
    static constexpr char NAME[] = "gl";
    static constexpr char ENTRY[] = "quorbGlModule";

    static GlModule& instance();

    virtual ~GlModule() = default;

    // Whether the platform can make an OpenGL context.
    virtual bool contextAvailable() const = 0;
    // A viewport widget that draws a graphics view through OpenGL.
    virtual std::unique_ptr<QWidget> createViewport() = 0;
};
