/*
 * Checks the caller's condition after the window's paints and, the first time it holds, prints the
 * figures and calls back. eventFilter() only schedules checkFrame(), which does the work, and
 * _done makes sure that happens once.
 */
#include "FirstScreenProbe.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

FirstScreenProbe::FirstScreenProbe(QWidget& window, std::function<bool()> shown, std::function<void()> reached)
    : _shown(std::move(shown)), _reached(std::move(reached))
{
    // A graphics view paints on its viewport.
    auto* view = qobject_cast<QAbstractScrollArea*>(&window);
    (view ? view->viewport() : &window)->installEventFilter(this);
}

bool FirstScreenProbe::eventFilter(QObject*, QEvent* event)
{
    // The paint itself runs after this filter: look once it is done.
    if (event->type() == QEvent::Paint && !_done)
        QTimer::singleShot(0, this, [this] { checkFrame(); });
    return false;
}

void FirstScreenProbe::checkFrame()
{
    // Several paints can queue several checks before the first one runs, so _done is tested here
    // again.
    if (_done || !_shown())
        return;
    _done = true;
    std::printf("first-screen %lld %lld\n", monotonicNanoseconds(), peakResidentKib());
    std::fflush(stdout);
    _reached();
}

long long FirstScreenProbe::monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Takes the number out of the VmHWM line: "VmHWM:   51200 kB" gives 51200. The result is -1 when
// the file cannot be opened or has no such line.
long long FirstScreenProbe::peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

double FirstScreenProbe::cpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
