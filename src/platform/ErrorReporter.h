#pragma once

#include <QString>
#include <exception>
#include <functional>

// The runtime's last line of defence for errors nothing else catches. Code
// that runs work on behalf of the event loop (commands, sequence steps, clock
// callbacks, Qt event delivery) calls guard(); an exception that escapes the
// work is turned into its text and handed to the installed handler, and the
// work that raised it is abandoned while the app keeps running.
class ErrorReporter
{
public:
    using Handler = std::function<void(const QString& text)>;

    // Installs the handler and returns the previous one (tests restore it).
    // An error raised by the handler itself is written to the process's
    // error output instead of escaping.
    static Handler setHandler(Handler handler);
    static void report(const QString& text);

    // Runs fn; returns false when it raised an error, which is then reported.
    static bool guard(const std::function<void()>& fn);

    // The text of an error: the message of an error object, else its text form.
    static QString textOf(std::exception_ptr error);
};
