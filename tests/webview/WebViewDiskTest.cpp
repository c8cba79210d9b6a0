/*
 * Runs the start-up step that copies the packaged web folder into storage, with its text files
 * rewritten, and records the app's version in a marker file. Each test lays out packaged files,
 * calls initialize() one or more times and then looks at the storage folder and at the notices
 * that were sent. The marker links one start to the next: an equal version skips the processing, a
 * different one repeats it. The last tests feed the two text functions directly, without a disk or
 * a stage.
 */
#include "webview/WebViewDisk.h"

#include "platform/ListenerScope.h"
#include "platform/Stage.h"
#include "shell/PackagedFiles.h"
#include "shell/PackagedFolder.h"
#include "webview/WebViewDiskEvent.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty text, so a missing file fails a comparison with its
// expected content and does not stop the test.
QString read(const QString& file)
{
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    return QString::fromUtf8(in.readAll());
}

// Makes the folders on the way first, because QFile does not create them.
void write(const QString& file, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(content);
}

// A packaged "www" folder and a fresh storage folder; the app's version is
// set for the test and put back afterwards.
class WebViewDiskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The version is read before it is replaced; otherwise TearDown would put back the test's
        // own value.
        previousVersion = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        listeners.listen(disk(), WebViewDiskEvent::START_DISK_PARSING, [this](const Event& e) { notices << e.type(); });
        listeners.listen(disk(), WebViewDiskEvent::END_DISK_PARSING, [this](const Event& e) { notices << e.type(); });
    }
    void TearDown() override { QCoreApplication::setApplicationVersion(previousVersion); }

    static WebViewDisk& disk() { return WebViewDisk::instance(); }
    static QString www(const QString& name) { return QDir(PackagedFiles::assetFolder()).filePath("www/" + name); }
    static QString storage(const QString& name)
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(name);
    }
    void initialize()
    {
        // Emptied first, so that the notices belong to this start alone even when a test starts
        // twice.
        notices.clear();
        disk().initialize(&stage);
    }

    PackagedFolder packaged;
    Stage stage;
    QString previousVersion;
    QStringList notices;
    // Declared last and therefore destroyed first, while the list its callbacks write to still
    // exists.
    ListenerScope listeners;
};

// The comparison is ordered: the start notice has to come before the end notice, and neither may
// come twice.
const QStringList BOTH_NOTICES = {WebViewDiskEvent::START_DISK_PARSING, WebViewDiskEvent::END_DISK_PARSING};

TEST_F(WebViewDiskTest, FirstStartProcessesTheWebFolderAndWritesTheMarker)
{
    write(www("index.html"), "<html><head><title>x</title></head><body></body></html>");
    write(www("css/site.css"), "body { background: url(appfile:/img/bg.png); }");
    write(www("img/bg.png"), "PNG");
    write(www(".hidden.html"), "<head>");
    initialize();

    EXPECT_EQ(notices, BOTH_NOTICES);
    const QString page = read(storage("www/index.html"));
    EXPECT_TRUE(page.startsWith("<html><head>" + WebViewDisk::scriptElement() + "<title>"));
    EXPECT_EQ(read(storage("www/css/site.css")),
              "body { background: url(" + disk().paths().sourcesPath + "/img/bg.png); }");
    // Pictures stay in the package on desktop systems; hidden files are skipped.
    EXPECT_FALSE(QFile::exists(storage("www/img/bg.png")));
    // The hidden file has an extension that is otherwise processed, so its name alone is what
    // keeps it out.
    EXPECT_FALSE(QFile::exists(storage("www/.hidden.html")));

    // The marker holds a two-byte length, high byte first, and then the version: 0, 5 and the five
    // characters of "1.2.3", 7 bytes in all. The size is passed explicitly because the leading
    // zero byte would end a C string. The literal is split because "\x05" directly followed by "1"
    // would be read as one longer escape.
    QFile marker(storage(WebViewDisk::MARKER_FILE));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), QByteArray("\x00\x05" "1.2.3", 7));
}

TEST_F(WebViewDiskTest, SameVersionProcessesNothingAndSendsBothNoticesAtOnce)
{
    write(www("index.html"), "<head>");
    initialize();
    // With the copy gone and the marker left, a file found after the second start could only have
    // been written by that start.
    QFile::remove(storage("www/index.html"));

    initialize();
    EXPECT_EQ(notices, BOTH_NOTICES);
    EXPECT_FALSE(QFile::exists(storage("www/index.html")));
}

TEST_F(WebViewDiskTest, AVersionChangeProcessesAgainAndRewritesTheMarker)
{
    write(www("index.html"), "<head>");
    initialize();
    QFile::remove(storage("www/index.html"));

    // Six characters instead of five, so the marker's length byte has to change along with the
    // text.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.10.0"));
    initialize();
    EXPECT_TRUE(QFile::exists(storage("www/index.html")));
    QFile marker(storage(WebViewDisk::MARKER_FILE));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(marker.readAll(), QByteArray("\x00\x06" "1.10.0", 8));
}

TEST_F(WebViewDiskTest, WithoutAWebFolderOnlyTheMarkerIsWritten)
{
    initialize();
    EXPECT_EQ(notices, BOTH_NOTICES);
    EXPECT_TRUE(QFile::exists(storage(WebViewDisk::MARKER_FILE)));
    EXPECT_FALSE(QDir(storage("www")).exists());
}

TEST_F(WebViewDiskTest, TheTempFolderIsEmptiedAtEveryStart)
{
    // Both starts run under the same version, so the emptying cannot depend on the processing that
    // a new version sets off.
    initialize();
    write(storage(WebViewDisk::TEMP_FOLDER + "/left/over.txt"), "x");
    initialize();
    EXPECT_FALSE(QDir(storage(WebViewDisk::TEMP_FOLDER)).exists());
}

TEST_F(WebViewDiskTest, AMissingStageIsAProgrammingError)
{
    EXPECT_THROW(disk().initialize(nullptr), std::invalid_argument);
}

// The match is exact in case and form: "<HEAD>" and a head tag with an attribute stay as they are,
// while a second plain "<head>" gets its own copy of the script.
TEST(WebViewDiskText, TheScriptGoesAfterEveryExactHeadTagOnly)
{
    const QString script = WebViewDisk::scriptElement();
    EXPECT_EQ(WebViewDisk::insertScript("<head></head><head>"), "<head>" + script + "</head><head>" + script);
    EXPECT_EQ(WebViewDisk::insertScript("<HEAD><head lang=\"de\">"), "<HEAD><head lang=\"de\">");
}

// The extension picks the folder: html, css and js go to the root path, others such as json and
// png to the sources path. Case does not matter (".CSS"), ".json" must not pass for ".js", and
// escapes such as "%20" are kept. Two addresses in one text are decided separately.
TEST(WebViewDiskText, PrefixesBecomeTheCacheAddresses)
{
    WebViewDisk::Paths paths;
    paths.rootPath = QStringLiteral("file:///root/www");
    paths.sourcesPath = QStringLiteral("file:///pkg/www");
    paths.documentsPath = QStringLiteral("file:///docs");
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"appfile:/a/b%20c.html", "file:///root/www/a/b%20c.html"},
        {"appfile:/Site.CSS", "file:///root/www/Site.CSS"},
        {"appfile:/x.json", "file:///pkg/www/x.json"},
        {"appfile:/img/p.png", "file:///pkg/www/img/p.png"},
        {"src=\"appfile:/m.js\" href=\"appfile:/s.css\"", "src=\"file:///root/www/m.js\" href=\"file:///root/www/s.css\""},
        {"docfile:/report.pdf", "file:///docs/report.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebViewDisk::rewritePrefixes(c.text, paths), QString::fromUtf8(c.expected)) << c.text;
}

} // namespace
