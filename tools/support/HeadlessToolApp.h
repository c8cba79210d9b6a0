#pragma once

#include <QString>
#include <memory>

class DimensionsUtil;
class GuardedApplication;
class ScratchDataHome;

// The Qt application of a gallery, screenshot tool or benchmark. It draws
// offscreen unless the caller chose a platform, and with Storage::Scratch it
// keeps whatever the app stores in a folder of its own that goes with it, so
// a tool never touches the user's app data.
class HeadlessToolApp
{
public:
    enum class Storage { User, Scratch };

    HeadlessToolApp(int& argc, char** argv, Storage storage,
                    const QString& applicationName = QStringLiteral("quorb"));
    ~HeadlessToolApp();

    HeadlessToolApp(const HeadlessToolApp&) = delete;
    HeadlessToolApp& operator=(const HeadlessToolApp&) = delete;

    int exec();
    // The brand's packaged resources, loaded at once as the boot would.
    static void loadBrand();
    // The same into a fresh context, for a screen of these dimensions.
    static void loadBrand(const DimensionsUtil& screen);

private:
    std::unique_ptr<ScratchDataHome> _scratch;
    std::unique_ptr<GuardedApplication> _app;
};
