// The download sync against the local content server on the loopback
// address, in the app's own context:
// - BM_SyncThroughput: a full asset run of a 256 MiB package (16 files of
//   16 MiB: streamed, digested, renamed into place, record stored after each
//   file), against BM_Md5sumOfTheSamePackage, md5sum over the same files in
//   the same run. The target is at least 0.9 of md5sum's byte rate.
//   The run's sequence includes the check of the stored files, which finds
//   none in the fresh storage folder.
// - BM_SyncPeakMemoryOfOneLargeFile: one 512 MiB file, stored by a run and
//   read back by the next start's check; the counter "peakAboveBaselineMiB"
//   is the rise of the process's peak resident size over both (target:
//   under 64 MiB).
// - BM_StartOfTheStoredWizardPackage: what a start costs with the wizard's
//   generated package stored: the local record, the list from the server
//   and the check that reads every stored file back (its byte rate counts
//   the package's bytes); BM_StoredFileCheckOfTheWizardPackage the check
//   alone, against BM_Md5sumOfTheWizardPackage over the same files.
// Both make their packages once in a temporary folder; QUORB_BENCH_SYNC_MIB
// scales them down (for example 16) where disk or time is short.
#include "BenchMain.h"
#include "ScratchDataHome.h"

#include "content/AssetSyncEvent.h"
#include "content/AssetsResourcesDataModel.h"
#include "content/GatherRemoteAssetsJSONCommand.h"
#include "content/LoadLocalAssetDataCommand.h"
#include "content/ShowSyncDialogCommand.h"
#include "content/StoredFileCheck.h"
#include "content/SyncCommandConfig.h"
#include "platform/CommandMap.h"
#include "platform/EventBus.h"
#include "QuorbSubsystems.h"
#include "platform/ListenerScope.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationModel.h"
#include "shell/InjectorConfig.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <type_traits>

namespace {

constexpr qint64 MIB = 1 << 20;

qint64 packageMiB(qint64 standard)
{
    const qint64 scaled = qEnvironmentVariableIntValue("QUORB_BENCH_SYNC_MIB");
    return scaled > 0 ? std::min(scaled, standard) : standard;
}

// A package folder of `files` files of `fileBytes` pseudo-random bytes each,
// with its remote list.
class BenchPackage
{
public:
    BenchPackage(int files, qint64 fileBytes)
    {
        QJsonArray assets;
        QRandomGenerator random(42);
        QByteArray chunk(int(MIB), Qt::Uninitialized);
        for (int i = 0; i < files; ++i) {
            const QString name = QStringLiteral("file%1.bin").arg(i);
            QDir(_dir.path()).mkpath(QStringLiteral("bench"));
            QFile file(QDir(_dir.path()).filePath(QStringLiteral("bench/") + name));
            file.open(QIODevice::WriteOnly);
            QCryptographicHash md5(QCryptographicHash::Md5);
            for (qint64 written = 0; written < fileBytes; written += chunk.size()) {
                random.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
                file.write(chunk);
                md5.addData(chunk);
            }
            _paths << file.fileName();
            assets.append(QJsonObject{{"id", QString::number(i)}, {"hash", QString::fromLatin1(md5.result().toHex())},
                                      {"filename", name}, {"subDirectory", "bench"}});
        }
        QFile list(QDir(_dir.path()).filePath(QStringLiteral("remote.list")));
        list.open(QIODevice::WriteOnly);
        list.write(QJsonDocument(QJsonObject{{"version", "1"}, {"size", files * fileBytes}, {"assets", assets}}).toJson());
        bytes = files * fileBytes;
    }
    QString path() const { return _dir.path(); }
    const QStringList& paths() const { return _paths; }
    qint64 bytes = 0;

private:
    QTemporaryDir _dir;
    QStringList _paths;
};

class ServerProcess
{
public:
    explicit ServerProcess(const QString& folder)
    {
        _process.start(QStringLiteral(QUORB_CONTENT_SERVER), {QStringLiteral("--assets"), folder});
        while (url.isEmpty() && _process.waitForReadyRead(10000)) {
            const QString line = QString::fromUtf8(_process.readLine()).trimmed();
            if (line.startsWith(QLatin1String("listening on ")))
                url = line.mid(13);
        }
    }
    ~ServerProcess()
    {
        _process.kill();
        _process.waitForFinished();
    }
    QString url;

private:
    QProcess _process;
};

// One asset run in a fresh context, storing into the user-data folder of the
// moment; whether it stored every file.
bool syncOnce(const QString& serverUrl)
{
    ApplicationContext context(QSizeF(390, 844));
    InjectorConfig::mapSingletons(context.injector(), quorbSubsystems());
    SyncCommandConfig::configure(context.commandMap());
    context.injector().get<ApplicationModel>().setFileBackendUrl(serverUrl);
    auto& model = context.injector().get<AssetsResourcesDataModel>();

    QEventLoop loop;
    ListenerScope listeners;
    for (const QString& end : {AssetSyncEvent::ASSET_SYNC_COMPLETE, AssetSyncEvent::ASSET_SYNC_FAILED})
        listeners.listen(context.bus(), end, [&](const Event&) { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
    ShowSyncDialogCommand::start(context.bus(), model, AssetSyncEvent::START_ASSET_SYNC);
    loop.exec();
    return model.assetsComplete();
}

template <class C> void runCommand(ApplicationContext& context)
{
    auto command = std::make_unique<C>();
    bool done = !std::is_base_of_v<AsyncCommand, C>;
    if constexpr (std::is_base_of_v<AsyncCommand, C>)
        command->addCompletionListener([&done] { done = true; });
    context.commandMap().execute(std::move(command), std::make_shared<Event>(QStringLiteral("bench")));
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

// What the boot does for the asset package at a start of the app, in a
// fresh context: the stored record, the list and the check of the stored
// files; whether the package counts complete after it.
bool startOnce(const QString& serverUrl)
{
    ApplicationContext context(QSizeF(390, 844));
    InjectorConfig::mapSingletons(context.injector(), quorbSubsystems());
    context.injector().get<ApplicationModel>().setFileBackendUrl(serverUrl);
    runCommand<LoadLocalAssetDataCommand>(context);
    runCommand<GatherRemoteAssetsJSONCommand>(context);
    return context.injector().get<AssetsResourcesDataModel>().assetsComplete();
}

qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Lets the next reading of VmHWM start from the current resident size.
void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_SyncThroughput(benchmark::State& state)
{
    const qint64 fileMiB = packageMiB(256) / 16 > 0 ? packageMiB(256) / 16 : 1;
    static BenchPackage package(16, fileMiB * MIB);
    ServerProcess server(package.path());
    for (auto _ : state) {
        // Making and deleting the storage folder is the bench's own work,
        // not the sync's: deleting 256 MiB of the last run takes a while.
        state.PauseTiming();
        auto storage = std::make_unique<ScratchDataHome>();
        state.ResumeTiming();
        const bool complete = syncOnce(server.url);
        state.PauseTiming();
        storage.reset();
        state.ResumeTiming();
        if (!complete) {
            state.SkipWithError("the run did not complete the package");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * package.bytes);
}

void BM_Md5sumOfTheSamePackage(benchmark::State& state)
{
    const qint64 fileMiB = packageMiB(256) / 16 > 0 ? packageMiB(256) / 16 : 1;
    static BenchPackage package(16, fileMiB * MIB);
    for (auto _ : state) {
        QProcess md5sum;
        md5sum.setStandardOutputFile(QProcess::nullDevice());
        md5sum.start(QStringLiteral("md5sum"), package.paths());
        if (!md5sum.waitForFinished(-1) || md5sum.exitCode() != 0) {
            state.SkipWithError("md5sum failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * package.bytes);
}

void BM_SyncPeakMemoryOfOneLargeFile(benchmark::State& state)
{
    BenchPackage package(1, packageMiB(512) * MIB);
    ServerProcess server(package.path());
    qint64 rise = 0;
    for (auto _ : state) {
        resetPeakResident();
        const qint64 baseline = peakResidentKiB();
        const ScratchDataHome storage;
        if (!syncOnce(server.url) || !startOnce(server.url)) {
            state.SkipWithError("the run did not complete the package, or the check refused it");
            break;
        }
        rise = std::max(rise, peakResidentKiB() - baseline);
    }
    state.counters["peakAboveBaselineMiB"] = double(rise) / 1024.0;
    state.SetBytesProcessed(state.iterations() * package.bytes);
}

// The generated wizard package as the content server serves it, and stored
// once by a run into a storage folder of its own.
class StoredWizardPackage
{
public:
    StoredWizardPackage()
    {
        const QString from = QStringLiteral(QUORB_WIZARD_PACKAGE_DIR);
        QDirIterator it(from + QStringLiteral("/assets"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString to = QDir(_served.path()).filePath(QDir(from + QStringLiteral("/assets")).relativeFilePath(file));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(file, to);
        }
        QFile::copy(from + QStringLiteral("/lists/linux/") + GatherRemoteAssetsJSONCommand::resolution() +
                        QStringLiteral(".json"),
                    QDir(_served.path()).filePath(QStringLiteral("remote.list")));
        server = std::make_unique<ServerProcess>(_served.path());
        stored = syncOnce(server->url);
        QDirIterator files(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                               .filePath(QStringLiteral("assets/wizard")),
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            paths << files.next();
            bytes += files.fileInfo().size();
        }
    }

    std::unique_ptr<ServerProcess> server;
    bool stored = false;
    QStringList paths;
    qint64 bytes = 0;

private:
    QTemporaryDir _served;
    ScratchDataHome _storage;
};

StoredWizardPackage& storedWizardPackage()
{
    static StoredWizardPackage package;
    return package;
}

void BM_StartOfTheStoredWizardPackage(benchmark::State& state)
{
    StoredWizardPackage& package = storedWizardPackage();
    for (auto _ : state) {
        if (!package.stored || !startOnce(package.server->url)) {
            state.SkipWithError("the package was not stored, or the check refused it");
            break;
        }
    }
    state.counters["files"] = double(package.paths.size());
    state.SetBytesProcessed(state.iterations() * package.bytes);
}

void BM_StoredFileCheckOfTheWizardPackage(benchmark::State& state)
{
    StoredWizardPackage& package = storedWizardPackage();
    ApplicationContext context(QSizeF(390, 844));
    InjectorConfig::mapSingletons(context.injector(), quorbSubsystems());
    context.injector().get<ApplicationModel>().setFileBackendUrl(package.server->url);
    runCommand<LoadLocalAssetDataCommand>(context);
    runCommand<GatherRemoteAssetsJSONCommand>(context);
    const QList<StoredFile> files = context.injector().get<AssetsResourcesDataModel>().storedFilesToCheck();
    for (auto _ : state) {
        if (files.size() != package.paths.size() || !StoredFileCheck::mismatches(files).isEmpty()) {
            state.SkipWithError("the check does not see the stored package");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * package.bytes);
}

void BM_Md5sumOfTheWizardPackage(benchmark::State& state)
{
    StoredWizardPackage& package = storedWizardPackage();
    for (auto _ : state) {
        QProcess md5sum;
        md5sum.setStandardOutputFile(QProcess::nullDevice());
        md5sum.start(QStringLiteral("md5sum"), package.paths);
        if (!md5sum.waitForFinished(-1) || md5sum.exitCode() != 0) {
            state.SkipWithError("md5sum failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * package.bytes);
}

BENCHMARK(BM_SyncThroughput)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_Md5sumOfTheSamePackage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_SyncPeakMemoryOfOneLargeFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_StartOfTheStoredWizardPackage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_StoredFileCheckOfTheWizardPackage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(BM_Md5sumOfTheWizardPackage)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace

int main(int argc, char** argv)
{
    return BenchMain::run(argc, argv, BenchMain::Brand::Loaded);
}
