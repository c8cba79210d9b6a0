/*
 * Prepares a disk copy of the packaged web folder in which prefixes are resolved and the page
 * script is in place. initialize() works out the paths, compares the marker file with the app's
 * version and runs process() only when they differ or no marker can be read. process() sends each
 * packaged file through processFile() and writes the marker last. The static text helpers need no
 * initialize(), so bridges can use insertScript() on their own.
 */
#include "webview/WebViewDisk.h"

#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/PackagedFiles.h"
#include "webview/WebViewDiskEvent.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

namespace {

// An unreadable file gives a null text, which callers cannot tell from an empty file by isEmpty().
QString readUtf8(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.readAll());
}

bool writeUtf8(const QString& file, const QString& text)
{
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(text.toUtf8()) >= 0;
}

QString addressOf(const QString& folder)
{
    return QUrl::fromLocalFile(folder).toString();
}

QString storageFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

WebViewDisk& WebViewDisk::instance()
{
    static WebViewDisk disk;
    return disk;
}

// Built once, on the first call. If the script is missing the exception leaves the static unset,
// so the next call tries again.
const QString& WebViewDisk::jsCode()
{
    static const QString code = [] {
        // Registers the resource by hand, which Qt needs when the resource is linked in from a
        // static library.
        Q_INIT_RESOURCE(webview_page_script);
        QString text = readUtf8(QStringLiteral(":/webview/WebViewBridge.js"));
        if (text.isEmpty())
            throw std::logic_error("The page script is not embedded in the app");
        // Joining the lines means the script must end its statements with semicolons and hold no
        // "//" comments, as such a comment would swallow all that follows.
        return text.remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
    }();
    return code;
}

QString WebViewDisk::scriptElement()
{
    return QStringLiteral("<script type=\"text/javascript\">") + jsCode() + QStringLiteral("</script>");
}

// Matches the exact text "<head>" in lower case and without attributes. Text that lacks it comes
// back unchanged, which is why style and script files can pass through as well.
QString WebViewDisk::insertScript(const QString& html)
{
    static const QString head = QStringLiteral("<head>");
    return QString(html).replace(head, head + scriptElement());
}

const QStringList& WebViewDisk::processedExtensions()
{
    static const QStringList extensions = {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("css"),
                                           QStringLiteral("js")};
    return extensions;
}

QString WebViewDisk::rewritePrefixes(const QString& text, const Paths& paths)
{
    // The lookahead rejects longer endings: "appfile:/a.js" matches, while "appfile:/a.json" does
    // not and is left to the plain replacement.
    static const QRegularExpression processedFile(
        QStringLiteral("appfile:/([A-Za-z0-9_\\-./%]*\\.(?:%1))(?![A-Za-z0-9_\\-./%])")
            .arg(processedExtensions().join(QLatin1Char('|'))),
        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    // Must run before the plain "appfile:" replacement, which would otherwise take these too.
    // "appfile:/css/a.css" becomes rootPath plus "/css/a.css", while "appfile:/img/a.png" goes to
    // sourcesPath.
    out.replace(processedFile, paths.rootPath + QStringLiteral("/\\1"));
    out.replace(QStringLiteral("appfile:"), paths.sourcesPath);
    out.replace(QStringLiteral("docfile:"), paths.documentsPath);
    return out;
}

WebViewDisk::Paths WebViewDisk::pathsForThisSystem()
{
    const bool android = DeviceUtil::isAndroid();
    const bool iOS = DeviceUtil::isIOs();
    Paths p;
    p.cacheRoot = iOS ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : storageFolder();
    // The folder is "wwwSource" on Android and iOS and "www" elsewhere.
    const QString working = android || iOS ? DOCUMENT_FOLDER + QStringLiteral("Source") : DOCUMENT_FOLDER;
    p.workingFolder = QDir(p.cacheRoot).filePath(working);
    p.packagedFolder = QDir(PackagedFiles::assetFolder()).filePath(DOCUMENT_FOLDER);
    p.tempFolder = iOS ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tmp"))
                       : QDir(storageFolder()).filePath(TEMP_FOLDER);
    p.rootPath = addressOf(p.cacheRoot) + QLatin1Char('/') + working;
    // Unprocessed files are copied to the working folder only on Android; elsewhere their
    // addresses point at the packaged folder.
    p.sourcesPath = android ? p.rootPath : addressOf(p.packagedFolder);
    p.documentsPath = addressOf(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return p;
}

void WebViewDisk::initialize(Stage* stage)
{
    if (!stage)
        throw std::invalid_argument("WebViewDisk.initialize needs the stage");
    // Called for its check alone: a missing page script throws here, before any state changes or
    // files are touched.
    jsCode();
    _stage = stage;
    _paths = pathsForThisSystem();
    watchLifecycle();

    const QString version = QCoreApplication::applicationVersion();
    const QString marked = markerVersion();
    // A null text means no marker, while an empty one means a marker without a version. Only
    // isNull() tells them apart.
    const bool firstRun = marked.isNull();
    const bool versionChanged = !firstRun && marked != version;
    deleteTempFolder();
    if (firstRun || versionChanged) {
        Debug::info(this, firstRun ? QStringLiteral("First run: preparing the web cache.")
                                   : QStringLiteral("New version: preparing the web cache again."));
        process();
        return;
    }
    // Both notices are sent even when there is nothing to prepare, so a listener can wait for the
    // end notice in either case. It must be registered before initialize() is called.
    dispatchEvent(WebViewDiskEvent(WebViewDiskEvent::START_DISK_PARSING));
    dispatchEvent(WebViewDiskEvent(WebViewDiskEvent::END_DISK_PARSING));
}

// Length-prefixed UTF-8: two bytes of length, high byte first, then the bytes.
QString WebViewDisk::markerVersion() const
{
    QFile file(QDir(_paths.cacheRoot).filePath(MARKER_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    quint16 length = 0;
    in >> length;
    // The stream has consumed just the two length bytes, so the file now stands at the text. For
    // "1.2.0" the length reads 5.
    const QByteArray bytes = file.read(length);
    // The empty literal is not null, so a marker with no text still counts as present.
    return bytes.isEmpty() ? QStringLiteral("") : QString::fromUtf8(bytes);
}

void WebViewDisk::writeMarker(const QString& version) const
{
    QDir().mkpath(_paths.cacheRoot);
    QFile file(QDir(_paths.cacheRoot).filePath(MARKER_FILE));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Debug::error(this, QStringLiteral("Cannot write the web cache marker: ") + file.errorString());
        return;
    }
    // Cut to 65535 bytes, the largest length two bytes can hold.
    const QByteArray bytes = version.toUtf8().left(0xFFFF);
    QDataStream out(&file);
    out << quint16(bytes.size());
    // Writes the bytes alone; writeBytes() would put a four-byte length of its own in front.
    out.writeRawData(bytes.constData(), int(bytes.size()));
}

void WebViewDisk::deleteTempFolder() const
{
    QDir temp(_paths.tempFolder);
    if (temp.exists())
        temp.removeRecursively();
}

void WebViewDisk::process()
{
    dispatchEvent(WebViewDiskEvent(WebViewDiskEvent::START_DISK_PARSING));
    QDirIterator files(_paths.packagedFolder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        processFile(files.next());
    // Written after the files, so a run that is broken off leaves the old marker or none, and the
    // next start prepares the cache again.
    writeMarker(QCoreApplication::applicationVersion());
    dispatchEvent(WebViewDiskEvent(WebViewDiskEvent::END_DISK_PARSING));
}

void WebViewDisk::processFile(const QString& file) const
{
    // The path below the packaged folder is kept, so links between processed files still fit.
    const QString relative = QDir(_paths.packagedFolder).relativeFilePath(file);
    if (processedExtensions().contains(QFileInfo(file).suffix())) {
        const QString text = insertScript(rewritePrefixes(readUtf8(file), _paths));
        if (!writeUtf8(QDir(_paths.workingFolder).filePath(relative), text))
            Debug::error(this, QStringLiteral("Cannot write the cached web file ") + relative);
        return;
    }
    // Android serves the other files from the working folder, under their bare names.
    if (DeviceUtil::isAndroid()) {
        const QString target = QDir(_paths.workingFolder).filePath(QFileInfo(file).fileName());
        QDir().mkpath(_paths.workingFolder);
        // QFile::copy() does not overwrite, so a copy left by an earlier version has to go first.
        QFile::remove(target);
        QFile::copy(file, target);
    }
}

void WebViewDisk::watchLifecycle()
{
    // A repeated initialize() must not connect the handlers twice.
    if (_watching)
        return;
    _watching = true;
    // Without a GUI application there is no activation state, and only the quit handler below is
    // connected.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                deleteTempFolder();
        });
    }
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { deleteTempFolder(); });
}
