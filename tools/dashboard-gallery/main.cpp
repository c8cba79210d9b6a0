// quorb-dashboard-gallery OUTDIR [--window WxH]
//
// Renders the logged-in screens over the packaged brand at the density of
// this desktop, as the app shows them here: the dashboard with its package
// tiles locked, downloading and unlocked, the main menu open over the dimmed
// dashboard and with its glossary column, the header bar on the dashboard,
// a web view and the PDF screen, and the two placeholder screens.
#include "HeadlessToolApp.h"
#include "ShotFile.h"
#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"
#include "shell/APIDataModel.h"
#include "shell/NavigationEvent.h"
#include "shell/Screenshot.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "views/ContactView.h"
#include "views/DashboardView.h"
#include "views/DisclosureView.h"
#include "views/components/HeaderView.h"
#include "views/components/menu/MainMenuView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <cstdio>

namespace {

// With --window, every picture shows its stage as a window of that size does.
QSize s_window;

using N = NavigationEvent;

constexpr QSizeF PHONE(390, 844);
constexpr QSizeF TABLET(1180, 820);

// A stage with the app's layers: screens, menu, header.
class Shot
{
public:
    // The tree takes ownership of the layers through the unique_ptrs. The raw pointers kept here
    // stay usable while _stage lives, which is as long as the Shot itself.
    Shot(QSizeF size, bool phone) : _phone(phone)
    {
        _stage.setStageSize(size);
        _root = new DisplayObject; // owned by the stage
        _stage.setRoot(_root);
        _screens = _root->addChild(std::make_unique<DisplayObject>());
        _menu = _root->addChild(std::make_unique<MainMenuView>(phone));
        _header = _root->addChild(std::make_unique<HeaderView>(phone));
    }
    DashboardView* dashboard()
    {
        auto* view = _screens->addChild(std::make_unique<DashboardView>(
            _stage.stageWidth(), _stage.stageHeight(), _phone));
        Clock::instance().advance(10);
        return view;
    }
    template <class Screen> Screen* screen() { return _screens->addChild(std::make_unique<Screen>()); }
    MainMenuView& menu() { return *_menu; }
    HeaderView& header() { return *_header; }
    // The menu built and placed as its mediator would (closed).
    void buildMenu(const APIDataModel& api)
    {
        _menu->init(api);
        // Placed after init(), with its right edge at x = 0, just off the stage.
        _menu->setX(-_menu->menuWidth());
    }
    void openMenu(DashboardView* dashboard)
    {
        // A menu that isn't aligned left ends at the stage's right edge: one 300 wide on the 390
        // wide phone would start at x = 90. Header and dashboard get the menu's width before their
        // transitions start.
        _menu->setX(_menu->alignedLeft() ? 0 : _stage.stageWidth() - _menu->menuWidth());
        _header->setMenuTransitionDistance(_menu->menuWidth());
        _header->transitionToMenuClosedState();
        if (dashboard) {
            dashboard->setMenuTransitionDistance(_menu->menuWidth());
            dashboard->darkenAndBlur();
        }
    }
    bool save(const QString& file)
    {
        // Moves the clock on by hand, so that transitions started by the caller advance without
        // real waiting, then delivers the queued calls, since main() runs no event loop.
        Clock::instance().advance(2000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // The suffix goes in front of the last four characters, so the name has to end in a
        // three-letter extension: contact-phone.png has 17 characters and gets it at position 13,
        // before the dot.
        const QString named = QString(file).insert(file.size() - 4, ShotFile::suffixFor(s_window));
        const bool ok = Screenshot::savePng(Screenshot::ofStage(_stage, s_window), named);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(named));
        return ok;
    }

private:
    bool _phone;
    Stage _stage;
    DisplayObject* _root;
    DisplayObject* _screens;
    MainMenuView* _menu;
    HeaderView* _header;
};

// Each picture has a Shot in a scope of its own, so no view state carries over to the next. The &=
// evaluates its right-hand side even when ok is already false, so one failed picture doesn't keep
// the later ones from being written.
bool dashboards(const QString& dir, const QString& device, QSizeF size, bool phone)
{
    bool ok = true;
    {
        Shot shot(size, phone);
        DashboardView* view = shot.dashboard();
        view->fadeIn();
        view->updateAssetProgress(31, 250, false);
        view->lockWizard();
        view->lockBeratung();
        shot.header().setView(N::TARGET_DASHBOARD);
        ok &= shot.save(dir + "/dashboard-" + device + "-locked.png");
    }
    {
        Shot shot(size, phone);
        DashboardView* view = shot.dashboard();
        view->fadeIn();
        view->lockWizard();
        view->lockBeratung();
        // Progress is reported twice in rising order, ending at 160 of 250 files (64 %) and 420 of
        // 700 megabytes (60 %).
        for (quint64 files : {120, 160})
            view->updateAssetProgress(files, 250, true);
        for (quint64 megabytes : {200, 420})
            view->updateVideoProgress(megabytes, 700, true);
        shot.header().setView(N::TARGET_DASHBOARD);
        ok &= shot.save(dir + "/dashboard-" + device + "-downloading.png");
    }
    {
        Shot shot(size, phone);
        DashboardView* view = shot.dashboard();
        view->fadeIn();
        view->unlockWizard();
        view->unlockBeratung();
        shot.header().setView(N::TARGET_DASHBOARD);
        ok &= shot.save(dir + "/dashboard-" + device + "-unlocked.png");
    }
    return ok;
}

// Both pictures come from one Shot: the second adds the column to the menu that the first left
// open, so their order matters.
bool menus(const QString& dir, const QString& device, QSizeF size, bool phone, const APIDataModel& api)
{
    bool ok = true;
    {
        Shot shot(size, phone);
        DashboardView* view = shot.dashboard();
        view->fadeIn();
        // Lets the fade-in advance before openMenu() starts to darken the dashboard.
        Clock::instance().advance(2000);
        shot.header().setView(N::TARGET_DASHBOARD);
        // Has to come before openMenu(), which reads the menu's width and moves it into view; the
        // other way round, buildMenu() would put it back off the stage.
        shot.buildMenu(api);
        shot.menu().setVideosLocked(true);
        shot.openMenu(view);
        ok &= shot.save(dir + "/menu-" + device + ".png");
        shot.menu().showColumn(QStringLiteral("app://wiki"));
        ok &= shot.save(dir + "/menu-" + device + "-column.png");
    }
    return ok;
}

bool headers(const QString& dir, const QString& device, QSizeF size, bool phone)
{
    bool ok = true;
    for (const auto& [name, target] : {std::pair{"webview", N::TARGET_WEBVIEW_WIKI},
                                       std::pair{"pdf", N::TARGET_OPEN_PDF}}) {
        Shot shot(size, phone);
        shot.header().setView(target);
        shot.header().setVisible(true);
        ok &= shot.save(dir + "/header-" + device + "-" + name + ".png");
    }
    return ok;
}

// The contact picture leaves the header as its constructor set it, while the disclosure one gives
// it a target and shows it.
bool placeholders(const QString& dir, const QString& device, QSizeF size, bool phone)
{
    bool ok = true;
    {
        Shot shot(size, phone);
        shot.screen<DisclosureView>();
        shot.header().setView(N::TARGET_DISCLOSURE_VIEW);
        shot.header().setVisible(true);
        ok &= shot.save(dir + "/disclosure-" + device + ".png");
    }
    {
        Shot shot(size, phone);
        shot.screen<ContactView>();
        ok &= shot.save(dir + "/contact-" + device + ".png");
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::User);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--window WxH]\n", argv[0]);
        return 2;
    }
    // Set before the first picture is saved, since save() reads it for both name and image. The
    // folder is taken from argv[1], so the option has to follow it.
    s_window = ShotFile::windowOption(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    HeadlessToolApp::loadBrand();

    APIDataModel api;
    QFile menu(ResourceConfig::defaultAssetRoot() + QStringLiteral("/velmora/") + APIDataModel::MENU_DATA_FILENAME);
    if (!menu.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the packaged menu is missing\n");
        return 1;
    }
    // Text that is not valid JSON gives an empty object here, and the run goes on with that; a
    // file that can't be opened ends it above.
    api.setMenu(QJsonDocument::fromJson(menu.readAll()).object());

    bool ok = true;
    // Nine pictures per device, 18 in all. One failure makes the exit code 1 but doesn't stop the
    // rest.
    for (const auto& [device, size, phone] :
         {std::tuple{QStringLiteral("phone"), PHONE, true}, std::tuple{QStringLiteral("tablet"), TABLET, false}}) {
        ok &= dashboards(dir, device, size, phone);
        ok &= menus(dir, device, size, phone, api);
        ok &= headers(dir, device, size, phone);
        ok &= placeholders(dir, device, size, phone);
    }
    return ok ? 0 : 1;
}
