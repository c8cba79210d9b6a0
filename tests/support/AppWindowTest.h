#pragma once

// The real app in its window for UI tests: typing and taps go to the app's
// window as the platform would send them, the app's clock is stepped by hand,
// and the event loop runs while the key derivation works. User data lies in a
// fresh data folder per test.
#include "shell/components/OpenDialogs.h"

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/TextField.h"
#include "security/BackendSettings.h"
#include "shell/AlertWindow.h"
#include "shell/ApplicationContext.h"
#include "shell/CredentialsModel.h"
#include "shell/NavigationEvent.h"
#include "shell/QuorbApplication.h"
#include "QuorbSubsystems.h"
#include "shell/ViewController.h"
#include "shell/components/UIStateButton.h"
#include "shell/components/ValidationIndicator.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "platform/Injector.h"
#include "views/AuthUserView.h"
#include "views/ChangePasswordView.h"
#include "views/LoginView.h"
#include "views/SetPasswordView.h"
#include "views/components/HeaderView.h"
#include "views/components/login/LoginInputField.h"
#include "views/components/menu/MainMenuItem.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace apptest {

inline const QString FIRST_PASSWORD = QStringLiteral("Sonnenblume#2024");

class AppWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(storage.isValid());
        // The app keeps the user's files under the platform's data folder.
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", storage.path().toUtf8());
        Clock::instance().reset();
        WhiteLabelContext::dispose();
        app = std::make_unique<QuorbApplication>(quorbSubsystems(), QSizeF(390, 844), [this](const QString& title, const QString& text) {
            errors << title + ": " + text;
        });
        window = std::make_unique<StageView>(&app->appStage());
        window->resize(390, 844);
        window->show();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&app->appStage(), &activate);
    }
    void TearDown() override
    {
        closeAllDialogs();
        window.reset();
        app.reset();
        WhiteLabelContext::dispose();
        Clock::instance().reset();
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

    // A tap of the finger on the middle of an object, through the window.
    void tap(const DisplayObject& object)
    {
        const QPointF scenePos = object.mapToScene(object.contentBounds().center());
        const QPoint at = window->mapFromScene(scenePos);
        QMouseEvent press(QEvent::MouseButtonPress, at, window->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, window->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window->viewport(), &release);
        runFor(64);
    }
    void key(int code, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QApplication::sendEvent(window.get(), &press);
    }
    void type(const QString& text)
    {
        for (QChar c : text)
            key(0, QString(c));
    }
    // Taps the field, empties it and types the text.
    void fillIn(LoginInputField& field, const QString& text)
    {
        tap(*field.box());
        key(Qt::Key_End);
        for (int i = field.textField()->length(); i > 0; --i)
            key(Qt::Key_Backspace);
        type(text);
    }
    // The demo user's first start: invite code and password; ends on the
    // login form, a second after the password was set.
    void registerDemoUser()
    {
        using N = NavigationEvent;
        ASSERT_TRUE(waitForScreen(N::TARGET_AUTH_USER));
        auto& invite = screen<AuthUserView>(N::TARGET_AUTH_USER);
        fillIn(*invite.loginNameInput(), "nwdemo");
        fillIn(*invite.inviteCodeInput(), app->context().injector().get<BackendSettings>().demoInviteCode);
        tap(*invite.nextButton());
        ASSERT_TRUE(waitForScreen(N::TARGET_SET_PASSWORD));
        auto& setPassword = screen<SetPasswordView>(N::TARGET_SET_PASSWORD);
        fillIn(*setPassword.newPasswordInput(), FIRST_PASSWORD);
        fillIn(*setPassword.confirmationInput(), FIRST_PASSWORD);
        tap(*setPassword.nextButton());
        ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));
        ASSERT_TRUE(waitForTheNextSecond());
    }
    void login(const QString& password)
    {
        auto& form = screen<LoginView>(NavigationEvent::TARGET_LOGIN);
        fillIn(*form.loginNameInput(), "nwdemo");
        fillIn(*form.passwordInput(), password);
        tap(*form.loginButton());
    }
    // Opens the main menu from the header bar and taps the entry.
    void chooseFromMenu(const QString& label)
    {
        HeaderView* header = find<HeaderView>([](const HeaderView& h) { return h.isVisible(); });
        ASSERT_NE(header, nullptr) << "the header shows for a logged-in user";
        tap(*header);
        runFor(400);
        MainMenuItem* entry = find<MainMenuItem>([&](const MainMenuItem& item) { return item.label() == label; });
        ASSERT_NE(entry, nullptr) << qPrintable(label);
        tap(*entry);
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
    std::unique_ptr<QuorbApplication> app;
    std::unique_ptr<StageView> window;
    QStringList errors;
};

} // namespace apptest
