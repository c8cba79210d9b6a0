#pragma once

#include "WizardSceneRun.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

// Frame cost of the wizard's scene, headless: a wizard run whose every frame
// is one 16 ms step of the app's clock followed by a full raster render of
// the scene into a picture of the stage's size (kept, so a frame allocates
// nothing of its own). Each frame is timed in wall time, the frame time the
// user waits for and the one held against the target, and in the processor
// time of all the process's threads (the raster engine's pool included),
// the work a frame costs. Wall time counts only on a quiet machine; the
// processor time, which other load hardly inflates, shows whether a change
// made a frame cheaper. Frames are counted under the stage whose scene ran
// at their start, those of the pick's photo effect (badge and shrinking
// photo) apart as "<stage> photo"; frames between stages (loading,
// transition) are counted apart too and stay out of the total. The report
// gives the median, the 99th percentile and the longest frame per stage and
// over all stages, each stage's wall p99 beside the frame target; then each
// change of stage (a run of frames between stages: the loading, the build
// of the next scene) with its frames, its wall and processor time in all
// and its longest frame beside the change's frame target; and the process's
// peak resident memory beside its target. A benchmark reports; it never
// fails on a missed target.
class WizardFrameBench : public WizardSceneRun
{
public:
    struct Figures
    {
        QString label;
        std::size_t frames = 0;
        double p50 = 0, p99 = 0, max = 0; // processor time of all threads, ms
        double wallP50 = 0, wallP99 = 0; // wall time, ms
    };
    static inline const QString BETWEEN_STAGES = QStringLiteral("between stages");
    static inline const QString ALL_STAGES = QStringLiteral("all stages");
    static inline const QString PHOTO_SUFFIX = QStringLiteral(" photo");
    // One change of stage: the frames from the last one of a stage (or the
    // start) to the first one of `into`.
    struct Change
    {
        QString into;
        std::size_t frames = 0;
        double wallMs = 0, cpuMs = 0, longestWallMs = 0;
    };
    // The longest frame a change of stage may take.
    static constexpr double CHANGE_FRAME_TARGET_MS = 33;

    WizardFrameBench(const QString& quality, QSizeF stageSize);

    void step() override;
    const QImage& lastFrame() const { return _image; }

    // Per stage in the order they ran, then all stages together, then the
    // frames between stages.
    std::vector<Figures> figures() const;
    std::vector<Change> changes() const;
    // ru_maxrss of the process, in MB of 10^6 bytes.
    static double peakResidentMb();
    void printReport(const QString& title, double p99TargetMs, double peakTargetMb) const;

    // The main of a wizard frame benchmark: `[RUNS] [PACKAGE_DIR]` read from
    // the command line (package else $QUORB_WIZARD_PACKAGE_DIR, else the
    // build's), then `walk` in RUNS fresh "hi" runs at the tablet's stage
    // size, each run's table printed under `title` beside the targets
    // (p99 at most 8.3 ms per stage, a change's frames at most 33 ms, at
    // most 250 MB). Exit 0 when every walk completed.
    static int runMain(int argc, char** argv, const QString& title, const std::function<bool(WizardFrameBench&)>& walk);

private:
    struct Frame
    {
        QString label;
        double cpuMs, wallMs;
    };
    static QString frameLabel();
    static Figures figuresOf(const QString& label, const std::vector<const Frame*>& frames);
    static const char* verdict(bool met) { return met ? "met" : "MISSED"; }
    void printStages(double p99TargetMs) const;
    void printChanges() const;

    QImage _image;
    std::vector<Frame> _frames;
};
