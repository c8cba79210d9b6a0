// The whole boot sequence, from "booting" to "bootComplete", in the app's own
// context: the brand's resources, the configuration and the packaged pages,
// the CMS lists, the credential search and the two package lists, with the
// screen controller building every screen. The backend and the CMS refuse
// connections at once (a closed port of the local machine), so the figure is
// the app's own work and not a network's.
#include "BenchMain.h"
#include "ScratchDataHome.h"

#include "platform/Clock.h"
#include "platform/EventBus.h"
#include "platform/ListenerScope.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationEvent.h"
#include "shell/QuorbApplication.h"
#include "QuorbSubsystems.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int GIVE_UP_MS = 20000;

// Packaged files of the bench's own: the brand's pages and menu, and a
// configuration whose hosts are a closed local port; and a fresh user-data
// folder.
class BenchPackage
{
public:
    BenchPackage()
    {
        const QDir brand(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora"));
        QDir(_assets.path()).mkpath(QStringLiteral("velmora"));
        for (const QString& name : brand.entryList({QStringLiteral("*.html"), QStringLiteral("*.json")}, QDir::Files))
            QFile::copy(brand.filePath(name), _assets.filePath(QStringLiteral("velmora/") + name));
        QFile properties(_assets.filePath(QStringLiteral("velmora/app.properties")));
        properties.open(QIODevice::WriteOnly);
        properties.write(R"({
  "backendUrl": "http://127.0.0.1:9",
  "maintenance": {"ios": "http://127.0.0.1:9/m.json", "android": "http://127.0.0.1:9/m.json",
                  "desktop": "http://127.0.0.1:9/m.json"},
  "paths": {"base": "http://127.0.0.1:9/index.html", "wiki-cats": "http://127.0.0.1:9/wp-json/api/cats",
            "page-cats": "http://127.0.0.1:9/wp-json/api/pages"},
  "meta": {"dateCreated": "30-06-2016", "logout-timeout": 180},
  "dashboard": {"automaticScrolling": true},
  "video": {"showDeferredCompensation": false}
})");
        properties.close();
        qputenv("QUORB_ASSET_DIR", _assets.path().toUtf8());
    }

private:
    QTemporaryDir _assets;
    ScratchDataHome _storage;
};

// One start of the app object; returns whether "bootComplete" came.
bool bootOnce()
{
    WhiteLabelContext::dispose();
    WhiteLabelContext::instance().setAssetRoot(QStringLiteral(QUORB_SOURCE_ASSET_DIR));
    QEventLoop loop;
    bool completed = false;
    QString error;
    QuorbApplication app(quorbSubsystems(), QuorbApplication::defaultStageSize(),
                         [&](const QString&, const QString& text) { error = text; loop.quit(); });
    ListenerScope listeners;
    listeners.listen(app.context().bus(), ApplicationEvent::BOOT_COMPLETE, [&](const Event&) {
        completed = true;
        loop.quit();
    });
    QTimer::singleShot(GIVE_UP_MS, &loop, &QEventLoop::quit);
    if (error.isEmpty())
        loop.exec();
    return completed && error.isEmpty();
}

void BM_BootUntilBootComplete(benchmark::State& state)
{
    BenchPackage package;
    Clock::instance().startRealTime();
    for (auto _ : state) {
        if (!bootOnce()) {
            state.SkipWithError("the boot did not reach bootComplete");
            break;
        }
    }
    Clock::instance().stopRealTime();
    Clock::instance().reset();
    WhiteLabelContext::dispose();
}
BENCHMARK(BM_BootUntilBootComplete)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run(argc, argv, BenchMain::Brand::Unloaded);
}
