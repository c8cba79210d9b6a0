// The login road of a new user through the real app: typing and taps go to
// the app's window as the platform would send them, the app's clock is
// stepped by hand, and the event loop runs while the key derivation works.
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

namespace {

using N = NavigationEvent;

const QString FIRST_PASSWORD = QStringLiteral("Sonnenblume#2024");
const QString NEW_PASSWORD = QStringLiteral("Kastanienbaum!77");

class LoginRoadUiTest : public ::testing::Test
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
    void login(const QString& password)
    {
        auto& form = screen<LoginView>(N::TARGET_LOGIN);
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

TEST_F(LoginRoadUiTest, NewUserRegistersLogsInAndChangesThePassword)
{
    // First start: no credential files, so the invite code is asked for.
    ASSERT_TRUE(waitForScreen(N::TARGET_AUTH_USER));
    auto& invite = screen<AuthUserView>(N::TARGET_AUTH_USER);
    fillIn(*invite.loginNameInput(), "nwdemo");
    EXPECT_FALSE(invite.nextButton()->enabled());
    fillIn(*invite.inviteCodeInput(), app->context().injector().get<BackendSettings>().demoInviteCode);
    ASSERT_TRUE(invite.nextButton()->enabled());
    tap(*invite.nextButton());
    ASSERT_TRUE(waitForScreen(N::TARGET_SET_PASSWORD));

    // A password without an upper-case letter, then a good one.
    auto& setPassword = screen<SetPasswordView>(N::TARGET_SET_PASSWORD);
    fillIn(*setPassword.newPasswordInput(), FIRST_PASSWORD.toLower());
    fillIn(*setPassword.confirmationInput(), FIRST_PASSWORD.toLower());
    EXPECT_FALSE(setPassword.nextButton()->enabled());
    const ValidationIndicator& rules = *setPassword.ruleIndicator();
    EXPECT_EQ(rules.row(3)->tint(), QColor(QRgb(rules.invalidColor())));
    EXPECT_EQ(rules.row(4)->tint(), QColor(QRgb(rules.validColor())));
    tap(*setPassword.nextButton());
    runFor(200);
    EXPECT_EQ(shown(), qint32(N::TARGET_SET_PASSWORD)) << "a disabled Next does nothing";
    fillIn(*setPassword.newPasswordInput(), FIRST_PASSWORD);
    fillIn(*setPassword.confirmationInput(), FIRST_PASSWORD);
    ASSERT_TRUE(setPassword.nextButton()->enabled());
    tap(*setPassword.nextButton());
    EXPECT_TRUE(setPassword.isIdleLoaderShown());
    // The registration ends on the login form.
    ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));
    EXPECT_TRUE(app->context().injector().get<CredentialsModel>().initialized());

    ASSERT_TRUE(waitForTheNextSecond());
    login(FIRST_PASSWORD);
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    runFor(500);
    chooseFromMenu("Ausloggen");
    ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));

    // A wrong password, submitted with Enter, then the right one.
    auto& loginForm = screen<LoginView>(N::TARGET_LOGIN);
    fillIn(*loginForm.loginNameInput(), "nwdemo");
    fillIn(*loginForm.passwordInput(), "Falsch#Passwort1");
    key(Qt::Key_Return);
    ASSERT_TRUE(runUntil([&] { return !loginForm.passwordInput()->errorText().isEmpty(); }));
    EXPECT_EQ(loginForm.passwordInput()->errorText(), "Falscher Benutzername oder Passwort.");
    EXPECT_FALSE(loginForm.isIdleLoaderShown());
    EXPECT_EQ(shown(), qint32(N::TARGET_LOGIN));
    fillIn(*loginForm.passwordInput(), FIRST_PASSWORD);
    tap(*loginForm.loginButton());
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    EXPECT_TRUE(loginForm.passwordInput()->errorText().isEmpty());
    runFor(500);

    // The password change from the menu ends on the login form.
    chooseFromMenu("Passwort ändern");
    ASSERT_TRUE(waitForScreen(N::TARGET_CHANGE_PASSWORD));
    auto& change = screen<ChangePasswordView>(N::TARGET_CHANGE_PASSWORD);
    fillIn(*change.currentPasswordInput(), FIRST_PASSWORD);
    fillIn(*change.newPasswordInput(), NEW_PASSWORD);
    fillIn(*change.confirmationInput(), NEW_PASSWORD);
    tap(*change.nextButton());
    ASSERT_TRUE(waitForScreen(N::TARGET_LOGIN));
    EXPECT_FALSE(alerts().contains("Das aktuelle Passwort ist nicht korrekt."));
    EXPECT_TRUE(change.currentPasswordInput()->showsHint()) << "the form was cleared";

    ASSERT_TRUE(waitForTheNextSecond());
    login(NEW_PASSWORD);
    ASSERT_TRUE(waitForScreen(N::TARGET_DASHBOARD));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(" | ").toStdString();
}

} // namespace
