#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Start-up measurement of a process: watches a window's paints and, once a
// frame has been drawn while `shown` holds (in the app: the first
// interactive screen, the invite-code or login form, is on it), prints one
// line to stdout,
//   "first-screen <CLOCK_MONOTONIC ns> <peak resident memory in KiB>",
// and calls `reached` (the app quits or goes on idling then). The benchmark
// that spawned the process takes the time from there.
class FirstScreenProbe : public QObject
{
public:
    FirstScreenProbe(QWidget& window, std::function<bool()> shown, std::function<void()> reached);

    // The line's figures, also for the bare comparison program.
    static long long monotonicNanoseconds();
    static long long peakResidentKib();
    static double cpuMilliseconds();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkFrame();

    std::function<bool()> _shown;
    std::function<void()> _reached;
    bool _done = false;
};
