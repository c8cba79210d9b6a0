/*
 * Keeps one labelled cost entry per frame of a wizard run and turns that list into tables on
 * stdout. step() appends to _frames, while figures(), changes() and the printing methods only read
 * it and derive their results afresh at each call. runMain() drives it all: it prepares the
 * package once, then for each run builds a new bench, hands it to the walk and prints its report,
 * whether or not the walk got through.
 */
#include "WizardFrameBench.h"

#include "FrameTimes.h"
#include "HeadlessToolApp.h"

#include "platform/DisplayObject.h"
#include "wizard/PolaroidManager.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <utility>

WizardFrameBench::WizardFrameBench(const QString& quality, QSizeF stageSize)
    : WizardSceneRun(quality, stageSize), _image(stageSize.toSize(), QImage::Format_ARGB32_Premultiplied)
{
}

void WizardFrameBench::step()
{
    // Taken before the step, because the step itself may switch the stage: the frame is charged to
    // the stage it began in. The stopwatch starts after it, so looking up the label is not timed.
    const QString label = frameLabel();
    const FrameStopwatch stopwatch;
    WizardSceneRun::step();
    render(_image);
    const FrameCost cost = stopwatch.elapsed();
    _frames.push_back({label, cost.cpuMs, cost.wallMs});
}

QString WizardFrameBench::frameLabel()
{
    const QString stage = sceneStageId();
    if (stage.isEmpty())
        return BETWEEN_STAGES;
    // exists() comes first so that getInstance() is only reached once there is a manager.
    const bool photo = PolaroidManager::exists()
                       && (PolaroidManager::getInstance().badge() || PolaroidManager::getInstance().photoShadow()->isVisible());
    return photo ? stage + PHOTO_SUFFIX : stage;
}

WizardFrameBench::Figures WizardFrameBench::figuresOf(const QString& label, const std::vector<const Frame*>& frames)
{
    FrameTimes times;
    for (const Frame* frame : frames)
        times.add({frame->cpuMs, frame->wallMs});
    const FrameTimes::Figures t = times.figures();
    return {label, t.frames, t.p50, t.p99, t.max, t.wallP50, t.wallP99};
}

std::vector<WizardFrameBench::Figures> WizardFrameBench::figures() const
{
    // Labels keep the order of their first appearance. A stage that comes up again adds to its
    // earlier row: frames A, B, A give the rows A (two frames) and B (one).
    QStringList labels;
    for (const Frame& frame : _frames)
        if (frame.label != BETWEEN_STAGES && !labels.contains(frame.label))
            labels << frame.label;
    std::vector<Figures> result;
    std::vector<const Frame*> staged, between;
    for (const QString& label : labels) {
        std::vector<const Frame*> of;
        for (const Frame& frame : _frames)
            if (frame.label == label)
                of.push_back(&frame);
        result.push_back(figuresOf(label, of));
    }
    for (const Frame& frame : _frames)
        (frame.label == BETWEEN_STAGES ? between : staged).push_back(&frame);
    // These two rows are appended even when they hold no frames, and printReport() finds the total
    // by its place, second from the end. Keep them last and in this order.
    result.push_back(figuresOf(ALL_STAGES, staged));
    result.push_back(figuresOf(BETWEEN_STAGES, between));
    return result;
}

double WizardFrameBench::peakResidentMb()
{
    return FrameTimes::peakResidentMb();
}

std::vector<WizardFrameBench::Change> WizardFrameBench::changes() const
{
    // One pass that gathers consecutive frames between stages in `open` and closes the change at
    // the next staged frame. Two such frames of 10 and 30 ms wall time followed by one of
    // "01_intro" give a change into "01_intro" with 2 frames, 40 ms in all and 30 ms as the
    // longest.
    std::vector<Change> result;
    Change open;
    for (const Frame& frame : _frames) {
        if (frame.label == BETWEEN_STAGES) {
            ++open.frames;
            open.wallMs += frame.wallMs;
            open.cpuMs += frame.cpuMs;
            open.longestWallMs = std::max(open.longestWallMs, frame.wallMs);
            continue;
        }
        if (open.frames > 0) {
            open.into = frame.label;
            // The exchange also resets `open`, so the next change counts from zero.
            result.push_back(std::exchange(open, {}));
        }
    }
    // No stage followed, so `into` stays empty and printChanges() shows the row as "(the end)".
    if (open.frames > 0) // the wizard's end
        result.push_back(open);
    return result;
}

void WizardFrameBench::printStages(double p99TargetMs) const
{
    std::printf("  %-16s %7s %9s %9s %9s %10s %10s  %s\n", "stage", "frames", "p50 ms", "p99 ms", "max ms", "wall p50",
                "wall p99", "wall p99 target");
    for (const Figures& f : figures()) {
        const bool staged = f.label != BETWEEN_STAGES;
        std::printf("  %-16s %7zu %9.2f %9.2f %9.2f %10.2f %10.2f  %s\n", qPrintable(f.label), f.frames, f.p50, f.p99,
                    f.max, f.wallP50, f.wallP99, staged ? verdict(f.wallP99 <= p99TargetMs) : "(see the changes)");
    }
}

void WizardFrameBench::printChanges() const
{
    std::printf("  %-16s %7s %10s %10s %12s  %s\n", "change into", "frames", "wall ms", "cpu ms", "longest ms",
                "longest frame target");
    // Stays 0 when there was no change of stage, which the closing line then reports as met.
    double longest = 0;
    for (const Change& c : changes()) {
        longest = std::max(longest, c.longestWallMs);
        std::printf("  %-16s %7zu %10.1f %10.1f %12.2f  %s\n", c.into.isEmpty() ? "(the end)" : qPrintable(c.into),
                    c.frames, c.wallMs, c.cpuMs, c.longestWallMs, verdict(c.longestWallMs <= CHANGE_FRAME_TARGET_MS));
    }
    std::printf("  longest frame of a change of stage (wall): %.2f ms, target <= %.0f ms: %s\n", longest,
                CHANGE_FRAME_TARGET_MS, verdict(longest <= CHANGE_FRAME_TARGET_MS));
}

void WizardFrameBench::printReport(const QString& title, double p99TargetMs, double peakTargetMb) const
{
    std::printf("%s\n", qPrintable(title));
    printStages(p99TargetMs);
    const std::vector<Figures> all = figures();
    // The "all stages" row. figures() returns at least two rows, so the index is valid even for a
    // run without frames.
    const Figures& staged = all.at(all.size() - 2);
    bool everyStage = true;
    for (const Figures& f : all)
        everyStage = everyStage && (f.label == BETWEEN_STAGES || f.wallP99 <= p99TargetMs);
    std::printf("  p99 frame time (all stages, wall): %.2f ms, target <= %.1f ms: %s; every stage: %s (processor "
                "time of all threads: p99 %.2f ms)\n",
                staged.wallP99, p99TargetMs, verdict(staged.wallP99 <= p99TargetMs), verdict(everyStage), staged.p99);
    printChanges();
    const double peak = peakResidentMb();
    std::printf("  peak resident memory: %.0f MB, target <= %.0f MB: %s\n", peak, peakTargetMb, verdict(peak <= peakTargetMb));
    std::fflush(stdout);
}

int WizardFrameBench::runMain(int argc, char** argv, const QString& title,
                              const std::function<bool(WizardFrameBench&)>& walk)
{
    constexpr double P99_TARGET_MS = 8.3;
    constexpr double PEAK_TARGET_MB = 250;
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::Scratch);
    const QStringList args = QCoreApplication::arguments();
    // toInt() gives 0 for text that is no number, so "abc", "0" and "-3" all lead to one run.
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 1;
    QString package = args.size() > 2 ? args[2] : qEnvironmentVariable("QUORB_WIZARD_PACKAGE_DIR");
    if (package.isEmpty())
        package = QStringLiteral(QUORB_WIZARD_PACKAGE_DIR);
    WizardSceneRun::prepare(package);
    bool ok = true;
    // A walk that returns false ends the loop after its own report is printed, and the exit code
    // becomes 1.
    for (int run = 1; run <= runs && ok; ++run) {
        WizardFrameBench bench("hi", QSizeF(1180, 820));
        ok = walk(bench);
        bench.printReport(QStringLiteral("%1, \"hi\", 1180 x 820, run %2 of %3").arg(title).arg(run).arg(runs),
                          P99_TARGET_MS, PEAK_TARGET_MB);
    }
    return ok ? 0 : 1;
}
