// quorb-webview-gallery OUTDIR [--window WxH]
//
// Renders the remote web view (the demo glossary's start page and one
// article, served by this tool on the loopback address, and a page that does
// not load) and the local web view (each packaged page) on a phone stage and
// a tablet stage in a window, as the app shows them, and the remote one once
// more with the main menu open. With --window every picture shows its stage
// in a window of that size, and its file name ends in "-WxH".
#include "ShotFile.h"
#include "platform/Clock.h"
#include "platform/GuardedApplication.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "shell/LoadLocalHTMLFilesCommand.h"
#include "shell/PackagedFiles.h"
#include "shell/Screenshot.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "webview/GenericWebView.h"
#include "webview/LocalWebviewView.h"
#include "webview/MenuSlide.h"
#include "webview/WebViewBridge.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QTcpServer>
#include <QWebEnginePage>
#include <cstdio>
#include <unistd.h>

namespace {

// The window size asked for with --window (empty: the stage's own size).
QSize s_window;

constexpr QSizeF PHONE(390, 844);
constexpr QSizeF TABLET(1180, 820);

void loadBrand()
{
    WhiteLabelContext& context = WhiteLabelContext::instance();
    context.setAssetRoot(ResourceConfig::defaultAssetRoot());
    context.loadNow();
}

void runFor(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Runs the event loop until the page has loaded and painted.
bool waitForPage(WebViewBridge& bridge)
{
    bool done = false;
    QObject::connect(bridge.page(), &QWebEnginePage::loadFinished, bridge.page(), [&done] { done = true; });
    QDeadlineTimer deadline(20000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    runFor(700);
    return done;
}

// A window showing one stage with one web-view screen on it.
template <class Screen> class Shot
{
public:
    Shot(QSizeF size, bool phone) : _window(&_stage)
    {
        _window.resize(s_window.isEmpty() ? size.toSize() : s_window);
        _window.show();
        _stage.setStageSize(size);
        _root = new DisplayObject; // owned by the stage
        _stage.setRoot(_root);
        auto screen = std::make_unique<Screen>(phone);
        screen->setupDiskView(&_stage, size);
        _screen = _root->addChild(std::move(screen));
    }
    Screen& screen() { return *_screen; }
    bool save(const QString& file)
    {
        Clock::instance().advanceFrames(2);
        runFor(200);
        const QString named = QString(file).insert(file.size() - 4, ShotFile::suffixFor(s_window));
        const bool ok = Screenshot::savePng(Screenshot::ofView(_window), named);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(named));
        return ok;
    }

private:
    Stage _stage;
    StageView _window;
    DisplayObject* _root;
    Screen* _screen;
};

bool remote(const QString& dir, const QString& device, QSizeF size, bool phone, const QString& base)
{
    bool ok = true;
    for (const QString& page : {QStringLiteral("index"), QStringLiteral("altersrente")}) {
        Shot<GenericWebView> shot(size, phone);
        shot.screen().show(base + "/glossary/" + page + ".html");
        ok &= waitForPage(*shot.screen().bridge());
        ok &= shot.save(dir + "/webview-remote-" + page + "-" + device + ".png");
        if (page != u"index")
            continue;
        shot.screen().onMenuOpened();
        Clock::instance().advance(MenuSlide::durationMs() + 16);
        ok &= shot.save(dir + "/webview-remote-" + device + "-menu-open.png");
    }
    return ok;
}

// A page whose server is gone shows the brand's text.
bool failed(const QString& dir, const QString& device, QSizeF size, bool phone, const QString& address)
{
    Shot<GenericWebView> shot(size, phone);
    shot.screen().show(address);
    runFor(2000);
    return shot.save(dir + "/webview-remote-failed-" + device + ".png");
}

bool local(const QString& dir, const QString& device, QSizeF size, bool phone)
{
    bool ok = true;
    for (const LoadLocalHTMLFilesCommand::Page& page : LoadLocalHTMLFilesCommand::pages()) {
        QFile file(PackagedFiles::brandFile(page.file));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(page.file));
            ok = false;
            continue;
        }
        Shot<LocalWebviewView> shot(size, phone);
        shot.screen().show(QString::fromUtf8(file.readAll()));
        ok &= waitForPage(*shot.screen().bridge());
        ok &= shot.save(dir + "/webview-local-" + page.id + "-" + device + ".png");
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    GuardedApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--window WxH]\n", argv[0]);
        return 2;
    }
    s_window = ShotFile::windowOption(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    loadBrand();

    QHttpServer server;
    server.route("/glossary/<arg>", [](const QString& name) {
        const QFileInfo file(QDir(QStringLiteral(QUORB_DEMO_GLOSSARY_DIR)).filePath(name));
        if (name.contains(QLatin1Char('/')) || !file.isFile())
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        return QHttpServerResponse::fromFile(file.filePath());
    });
    const quint16 port = server.listen(QHostAddress::LocalHost, 0);
    QTcpServer gone;
    if (port == 0 || !gone.listen(QHostAddress::LocalHost)) {
        std::fprintf(stderr, "cannot listen on the loopback address\n");
        return 1;
    }
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/index.html").arg(gone.serverPort());
    gone.close();

    bool ok = true;
    for (const auto& [device, size, phone] :
         {std::tuple{QStringLiteral("phone"), PHONE, true}, std::tuple{QStringLiteral("tablet"), TABLET, false}}) {
        ok &= remote(dir, device, size, phone, base);
        ok &= failed(dir, device, size, phone, unreachable);
        ok &= local(dir, device, size, phone);
    }
    return ok ? 0 : 1;
}
