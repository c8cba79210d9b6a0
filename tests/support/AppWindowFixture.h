#pragma once

// The real app in a window of the build's own size (a phone's in portrait,
// a tablet's in landscape) or of the size a test gives, driven as a user
// would: taps, drags and typing given to the top-level window as the
// platform reports them (WindowPointer, WindowInput), the app's clock stepped
// by hand and the event loop running in between while the key derivation
// works.
#include "QuorbSubsystems.h"
#include "support/WindowInput.h"
#include "support/WindowPointer.h"
#include "shell/components/OpenDialogs.h"

#include "platform/Clock.h"
#include "platform/Injector.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/TextField.h"
#include "security/BackendSettings.h"
#include "shell/AlertWindow.h"
#include "shell/ApplicationContext.h"
#include "shell/DimensionsUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/QuorbApplication.h"
#include "shell/ViewController.h"
#include "shell/components/UIStateButton.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/AuthUserView.h"
#include "views/LoginView.h"
#include "views/SetPasswordView.h"
#include "views/components/BurgerMenuButton.h"
#include "views/components/HeaderView.h"
#include "views/components/ScrollableList.h"
#include "views/components/login/LoginInputField.h"
#include "views/components/menu/MainMenuItem.h"
#include "views/components/menu/MainMenuView.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

class AppWindowFixture : public ::testing::Test
{
protected:
    static inline const QSize WINDOW = QuorbApplication::defaultStageSize().toSize();

    // dpi: the density the app measures; none keeps the platform's. The
    // stage has the build's size whatever the window's.
    void startApp(std::optional<double> dpi = std::nullopt, QSize windowSize = WINDOW)
    {
        ASSERT_TRUE(storage.isValid());
        // The app keeps the user's files under the platform's data folder.
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", storage.path().toUtf8());
        if (dpi)
            previousDensity = DimensionsUtil::replaceInstance(DimensionsUtil(*dpi, DimensionsUtil::isPhoneBuild()));
        densityReplaced = dpi.has_value();
        Clock::instance().reset();
        WhiteLabelContext::dispose();
        app = std::make_unique<QuorbApplication>(quorbSubsystems(), QSizeF(WINDOW),
                                                 [this](const QString& title, const QString& text) {
                                                     errors << title + ": " + text;
                                                 });
        window = std::make_unique<StageView>(&app->appStage());
        window->resize(windowSize);
        window->show();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&app->appStage(), &activate);
        pointer = std::make_unique<WindowPointer>(*window);
    }
    void SetUp() override { startApp(); }
    void TearDown() override
    {
        closeAllDialogs();
        pointer.reset();
        window.reset();
        app.reset();
        WhiteLabelContext::dispose();
        Clock::instance().reset();
        if (densityReplaced)
            DimensionsUtil::replaceInstance(previousDensity);
        qputenv("XDG_DATA_HOME", previousDataHome);
    }

    ViewController& screens() const { return app->context().injector().get<ViewController>(); }
    qint32 shown() const { return screens().currentView(); }
    template <class V> V& screen(quint32 id) const { return *dynamic_cast<V*>(screens().viewOf(id)); }

    // Frames of the app's clock, with the event loop running between them,
    // until the condition holds; the deadline only ends a hung test.
    template <class Condition> bool runUntil(Condition condition)
    {
        QDeadlineTimer deadline(120000);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            Clock::instance().advance(16);
        }
        return true;
    }
    bool waitForScreen(quint32 id) { return runUntil([&] { return shown() == qint32(id); }); }
    // The demo backend's server time is the wall clock in seconds, and a
    // password counts as expired in the second it was set.
    bool waitForTheNextSecond()
    {
        const qint64 second = QDateTime::currentSecsSinceEpoch();
        return runUntil([&] { return QDateTime::currentSecsSinceEpoch() > second; });
    }
    void runFor(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 16) {
            QCoreApplication::processEvents();
            Clock::instance().advance(16);
        }
    }

    void tap(const DisplayObject& object)
    {
        pointer->tap(object);
        runFor(64);
    }
    // A key struck on the window, as the platform reports it.
    void key(int code, const QString& text = QString())
    {
        ASSERT_NE(window->windowHandle(), nullptr);
        windowinput::stroke(*window->windowHandle(), code, text);
    }
    void type(const QString& text)
    {
        for (QChar c : text)
            key(0, QString(c));
    }
    // Taps the field, empties it and types the text.
    void fillIn(LoginInputField& field, const QString& text)
    {
        tap(field);
        key(Qt::Key_End);
        for (int i = field.textField()->length(); i > 0; --i)
            key(Qt::Key_Backspace);
        type(text);
    }
    // Registers the demo user with the invite code and a password; ends on
    // the login form.
    void registerDemoUser(const QString& password, const QString& loginName = QStringLiteral("nwdemo"))
    {
        ASSERT_TRUE(waitForScreen(NavigationEvent::TARGET_AUTH_USER));
        auto& invite = screen<AuthUserView>(NavigationEvent::TARGET_AUTH_USER);
        fillIn(*invite.loginNameInput(), loginName);
        fillIn(*invite.inviteCodeInput(), app->context().injector().get<BackendSettings>().demoInviteCode);
        tap(*invite.nextButton());
        ASSERT_TRUE(waitForScreen(NavigationEvent::TARGET_SET_PASSWORD));
        auto& setPassword = screen<SetPasswordView>(NavigationEvent::TARGET_SET_PASSWORD);
        fillIn(*setPassword.newPasswordInput(), password);
        fillIn(*setPassword.confirmationInput(), password);
        tap(*setPassword.nextButton());
        ASSERT_TRUE(waitForScreen(NavigationEvent::TARGET_LOGIN));
    }
    void login(const QString& password, const QString& loginName = QStringLiteral("nwdemo"))
    {
        auto& form = screen<LoginView>(NavigationEvent::TARGET_LOGIN);
        fillIn(*form.loginNameInput(), loginName);
        fillIn(*form.passwordInput(), password);
        tap(*form.loginButton());
    }
    HeaderView* header() const
    {
        return find<HeaderView>([](const HeaderView&) { return true; });
    }
    // Opens the main menu with the header's burger.
    void openMenu()
    {
        ASSERT_TRUE(header()->isVisible()) << "the header shows for a logged-in user";
        ASSERT_TRUE(header()->button()->showsBurger());
        tap(*header()->button());
        runFor(400);
    }
    MainMenuItem* menuRow(const QString& label) const
    {
        return find<MainMenuItem>([&](const MainMenuItem& row) { return row.isVisible() && row.getText() == label; });
    }
    // Where menu rows show: the window and the menu list's window.
    QRect menuWindow() const
    {
        QRect shown = pointer->viewportRect();
        if (const auto* menu = find<MainMenuView>([](const MainMenuView&) { return true; }); menu && menu->list())
            shown &= window->mapFromScene(menu->list()->sceneBoundingRect()).boundingRect();
        return shown;
    }
    // The row's whole height shows (rows are wider than a phone's window;
    // their left part takes the presses).
    bool rowShown(const MainMenuItem& row) const
    {
        const QRect area = pointer->windowRect(*row.clickArea());
        const QRect shown = menuWindow();
        return row.isVisible() && area.top() >= shown.top() && area.bottom() <= shown.bottom();
    }
    // Drags the menu's list until the row shows whole.
    void scrollTo(const MainMenuItem& row)
    {
        for (int attempt = 0; attempt < 12 && !rowShown(row); ++attempt) {
            const QRect shown = menuWindow();
            const bool below = pointer->windowRect(*row.clickArea()).bottom() > shown.bottom();
            const int x = shown.width() / 5;
            const QPoint low(x, shown.top() + shown.height() * 3 / 4);
            const QPoint high(x, shown.top() + shown.height() / 4);
            pointer->drag(below ? low : high, below ? high : low, 20, 40);
            runFor(1000);
        }
    }
    // Opens the menu, goes into the column first when one is named, scrolls
    // to the entry and taps it.
    void chooseFromMenu(const QString& label, const QString& column = QString())
    {
        openMenu();
        // The menu keeps the column it showed last: back to the first one.
        const QString wanted = column.isEmpty() ? label : column;
        for (int level = 0; level < 3 && !menuRow(wanted); ++level) {
            MainMenuItem* back = find<MainMenuItem>([](const MainMenuItem& row) { return row.isVisible() && row.backEntity; });
            ASSERT_NE(back, nullptr) << qPrintable(wanted);
            tap(*back->clickArea());
            runFor(1500);
        }
        if (!column.isEmpty()) {
            MainMenuItem* parent = menuRow(column);
            ASSERT_NE(parent, nullptr) << qPrintable(column);
            scrollTo(*parent);
            tap(*parent->clickArea());
            runFor(1500);
        }
        MainMenuItem* entry = menuRow(label);
        ASSERT_NE(entry, nullptr) << qPrintable(label);
        scrollTo(*entry);
        ASSERT_TRUE(rowShown(*entry)) << qPrintable(label);
        tap(*entry->clickArea());
        runFor(400);
    }
    template <class T, class Pred> T* find(Pred pred) const
    {
        for (QGraphicsItem* item : app->appStage().items()) {
            auto* object = dynamic_cast<T*>(item->toGraphicsObject());
            if (object && pred(*object))
                return object;
        }
        return nullptr;
    }
    static QStringList alerts()
    {
        QStringList messages;
        for (AlertWindow* alert : openDialogs<AlertWindow>())
            messages << alert->messageField()->text();
        return messages;
    }

    QTemporaryDir storage;
    QByteArray previousDataHome;
    std::optional<DimensionsUtil> previousDensity;
    bool densityReplaced = false;
    std::unique_ptr<QuorbApplication> app;
    std::unique_ptr<StageView> window;
    std::unique_ptr<WindowPointer> pointer;
    QStringList errors;
};
