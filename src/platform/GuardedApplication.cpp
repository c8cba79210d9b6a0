#include "platform/GuardedApplication.h"

#include "platform/ErrorReporter.h"

namespace {

// The web-engine module, loaded long after the application object, shares
// OpenGL contexts with the app's windows; that has to be asked for before
// the application object exists.
int& shareOpenGlContexts(int& argc)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return argc;
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(shareOpenGlContexts(argc), argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    ErrorReporter::guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
