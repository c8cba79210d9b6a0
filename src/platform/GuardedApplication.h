#pragma once

#include <QApplication>

// The Qt application object of the app and the GUI tests. Errors that escape
// an event handler, a timer or a signal delivered by the event loop are handed
// to ErrorReporter instead of unwinding through Qt, so the app keeps running.
class GuardedApplication : public QApplication
{
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
