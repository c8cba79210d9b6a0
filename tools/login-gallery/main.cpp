// quorb-login-gallery OUTDIR [--window WxH]
//
// Renders the login and password forms on a phone stage and a tablet stage,
// each with what a user typed and an error shown (and the login form also
// busy), over the packaged brand at the density of this desktop, as the app
// shows them here.
#include "HeadlessToolApp.h"
#include "ShotFile.h"
#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "shell/Screenshot.h"
#include "shell/components/UIInputTextField.h"
#include "shell/components/UIStateButton.h"
#include "shell/whitelabel/WhiteLabelContext.h"
#include "views/AuthUserView.h"
#include "views/ChangePasswordView.h"
#include "views/ConfirmIdentityView.h"
#include "views/LoginView.h"
#include "views/SetPasswordView.h"
#include "views/components/ScrollableList.h"
#include "views/components/login/LoginInputField.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <cstdio>
#include <deque>
#include <functional>

namespace {

// With --window, every picture shows its stage as a window of that size does.
QSize s_window;

// PHONE and TABLET each get the full set of forms in main(); SMALL_PHONE serves just the scrolled
// change-password picture.
constexpr QSizeF PHONE(390, 844);
constexpr QSizeF SMALL_PHONE(320, 568);
constexpr QSizeF TABLET(1180, 820);

// The text comes from the loaded brand, so main() has to call loadBrand() before the first form is
// built.
QString text(const QString& id)
{
    return WhiteLabelContext::instance().getString(id);
}

// A stage with one form on it and a user's hands.
class Shot
{
public:
    // No view shows this scene, so nothing else would activate it. It gets its activation event
    // here, before a form is added, because keyboard focus in a graphics scene depends on the
    // scene being active.
    explicit Shot(QSizeF size)
    {
        _stage.setStageSize(size);
        _root = new DisplayObject; // owned by the stage
        _stage.setRoot(_root);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&_stage, &activate);
    }
    // The root takes the form over; the returned pointer is for use while this Shot lives.
    template <class Form> Form* show(std::unique_ptr<Form> form) { return _root->addChild(std::move(form)); }

    void press(QPointF at) { mouse(QEvent::GraphicsSceneMousePress, at, Qt::LeftButton); }
    void move(QPointF at) { mouse(QEvent::GraphicsSceneMouseMove, at, Qt::LeftButton); }
    // A release reports no button as still held; mouse() names the left button as the one that
    // changed.
    void release(QPointF at) { mouse(QEvent::GraphicsSceneMouseRelease, at, Qt::NoButton); }
    // Tapping the field gives it the focus, and the characters then go to the stage one key press
    // at a time, so they reach whichever field has the focus.
    void type(LoginInputField& field, const QString& text)
    {
        // The centre is in the box's own coordinates, while press() and release() take scene
        // positions.
        const QPointF at = field.box()->mapToScene(field.box()->contentBounds().center());
        press(at);
        release(at);
        // No real time passes between the tap and the first key, so the clock is moved past the
        // tap delay by hand.
        Clock::instance().advance(UIInputTextField::TAP_DELAY);
        for (QChar c : text) {
            // The character travels as the event's text with key code 0, so signs like '#' need no
            // key mapping.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&_stage, &key);
        }
    }
    // For keys that carry no text, such as Caps Lock; type() sends the ones that do.
    void key(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&_stage, &event);
    }
    void leaveFields() { _stage.clearFocus(); }
    bool save(const QString& file)
    {
        // Lets three frames run first, so that changes made just before the call can show in the
        // picture.
        Clock::instance().advanceFrames(3);
        // The suffix goes before the last four characters, so the name must end in a three-letter
        // extension: "login-phone.png" has 15 characters and the suffix goes in at 11, before
        // ".png".
        const QString named = QString(file).insert(file.size() - 4, ShotFile::suffixFor(s_window));
        const bool ok = Screenshot::savePng(Screenshot::ofStage(_stage, s_window), named);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(named));
        return ok;
    }

private:
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(Qt::LeftButton);
        event.setButtons(buttons);
        // A move or release carries the position of the last press, from which a receiver can
        // measure the drag.
        event.setButtonDownScenePos(Qt::LeftButton, _down);
        if (type == QEvent::GraphicsSceneMousePress)
            _down = at;
        QCoreApplication::sendEvent(&_stage, &event);
    }

    Stage _stage;
    DisplayObject* _root;
    // Scene position of the last press, kept between events by mouse().
    QPointF _down;
};

// Takes two pictures of one form: the busy one is built on top of the first, so it still has the
// typed text and had the error set before it.
bool loginForm(const QString& dir, const QString& device, QSizeF size, bool phone)
{
    Shot shot(size);
    auto* form = shot.show(std::make_unique<LoginView>(phone));
    shot.type(*form->loginNameInput(), "nwdemo");
    shot.type(*form->passwordInput(), "Sonnenblume#2023");
    // Sent while the password field has the focus; after leaveFields() no field would receive the
    // key.
    shot.key(Qt::Key_CapsLock);
    shot.leaveFields();
    // The error is set directly on the form; no login is attempted.
    form->showError(text("@strings/loginWrongCredentialsErrorText"));
    bool ok = shot.save(dir + "/login-" + device + ".png");
    form->showIdleLoader();
    // A failed first picture does not stop the second; the result is true only when both were
    // saved.
    ok &= shot.save(dir + "/login-" + device + "-busy.png");
    return ok;
}

// Works for a form that is built from the phone flag and has loginNameInput(), inviteCodeInput()
// and showError().
template <class Form> bool inviteForm(const QString& dir, const QString& name, QSizeF size, bool phone)
{
    Shot shot(size);
    auto* form = shot.show(std::make_unique<Form>(phone));
    shot.type(*form->loginNameInput(), "nwdemo");
    shot.type(*form->inviteCodeInput(), "falsch");
    shot.leaveFields();
    form->showError(text("@strings/loginWrongInviteCodeErrorText"));
    return shot.save(dir + "/" + name + ".png");
}

// A new password that meets the rules, a confirmation that does not match.
void mismatch(Shot& shot, PasswordForm& form)
{
    // The two entries differ just in their last two digits, 24 against 42, so length and kinds of
    // characters are the same and only the match fails.
    shot.type(*form.newPasswordInput(), "Sonnenblume#2024");
    shot.type(*form.confirmationInput(), "Sonnenblume#2042");
    shot.leaveFields();
}

// The button's position is looked up at the moment of the tap, so a layout changed by earlier
// typing is taken into account.
void tapNext(Shot& shot, PasswordForm& form)
{
    const QPointF at = form.nextButton()->mapToScene(form.nextButton()->contentBounds().center());
    shot.press(at);
    shot.release(at);
}

bool setPasswordForm(const QString& dir, const QString& device, QSizeF size, bool phone)
{
    bool ok = true;
    {
        // A password that breaks a rule: no upper-case letter.
        Shot shot(size);
        auto* form = shot.show(std::make_unique<SetPasswordView>(phone));
        shot.type(*form->newPasswordInput(), "sonnenblume#2024");
        shot.leaveFields();
        ok &= shot.save(dir + "/set-password-" + device + "-rules.png");
    }
    // A fresh stage, so nothing typed for the rules picture is left over. Here the form's own
    // reaction to the Next button is shown, without a call to showError().
    Shot shot(size);
    auto* form = shot.show(std::make_unique<SetPasswordView>(phone));
    mismatch(shot, *form);
    tapNext(shot, *form);
    ok &= shot.save(dir + "/set-password-" + device + ".png");
    return ok;
}

bool changePasswordForm(const QString& dir, const QString& device, QSizeF size, bool phone, bool scrolled)
{
    Shot shot(size);
    auto* form = shot.show(std::make_unique<ChangePasswordView>(phone));
    shot.type(*form->currentPasswordInput(), "Falsch#Passwort1");
    mismatch(shot, *form);
    tapNext(shot, *form);
    // Comes after the tap, so that this mark is the last change to the field whatever the tap did
    // to it.
    form->currentPasswordInput()->setIsValid(false);
    // A form without a scroller is saved as it stands, without the drag.
    if (scrolled && form->scroller()) {
        // A drag up to the end of the column.
        shot.press({size.width() / 2, size.height() - 20});
        // At height 568 the press is at 548 and the moves run from 528 down to 28 in steps of 20,
        // 26 in all, with the clock advanced before each so the drag takes time instead of being
        // one jump.
        for (qreal y = size.height() - 40; y > 20; y -= 20) {
            Clock::instance().advance(16);
            shot.move({size.width() / 2, y});
        }
        shot.release({size.width() / 2, 20});
        // Gives any movement that goes on after the release time to run out before the picture.
        Clock::instance().advance(1000);
    }
    return shot.save(dir + "/change-password-" + device + ".png");
}

} // namespace

int main(int argc, char** argv)
{
    HeadlessToolApp app(argc, argv, HeadlessToolApp::Storage::User);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [--window WxH]\n", argv[0]);
        return 2;
    }
    // Has to be set before the first save(), which reads it for both the picture and its file
    // name. OUTDIR is always the first argument, so the option follows it.
    s_window = ShotFile::windowOption(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    HeadlessToolApp::loadBrand();

    bool ok = true;
    // Makes seven pictures for each device; with the scrolled one below that is 15. A failure does
    // not end the run, it only turns the exit status to 1.
    for (const auto& [device, size, phone] :
         {std::tuple{QStringLiteral("phone"), PHONE, true}, std::tuple{QStringLiteral("tablet"), TABLET, false}}) {
        ok &= loginForm(dir, device, size, phone);
        ok &= inviteForm<AuthUserView>(dir, "registration-" + device, size, phone);
        ok &= inviteForm<ConfirmIdentityView>(dir, "forgot-password-" + device, size, phone);
        ok &= setPasswordForm(dir, device, size, phone);
        ok &= changePasswordForm(dir, device, size, phone, false);
    }
    ok &= changePasswordForm(dir, "small-phone-scrolled", SMALL_PHONE, true, true);
    return ok ? 0 : 1;
}
