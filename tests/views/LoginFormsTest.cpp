/*
 * Puts the login, invite-code and password forms on a phone-sized stage and works them as a user
 * would, by taps, typed text and single keys. The fixture stores copies of the listened-for events
 * in one list, in the order sent, and the tests read from it what a form gave out. Listening must
 * therefore begin before the tap or key under test. Delayed effects, such as the submit after
 * Enter, come only when a test moves the clock. The last group follows the keyboard focus through
 * the forms.
 */
#include "LoginFormFixture.h"

#include "platform/KeyboardEvent.h"
#include "shell/components/UIStateButton.h"
#include "shell/components/ValidationIndicator.h"
#include "views/AuthUserView.h"
#include "views/ChangePasswordView.h"
#include "views/ConfirmIdentityView.h"
#include "views/LoginView.h"
#include "views/SetPasswordView.h"
#include "views/components/login/AuthUserViewEvent.h"
#include "views/components/login/ChangePasswordViewEvent.h"
#include "views/components/login/ConfirmIdentityViewEvent.h"
#include "views/components/login/LoginViewEvent.h"
#include "views/components/login/SetPasswordViewEvent.h"

namespace {

// Meets all five password rules, so it enables the Next button wherever a test is about something
// else. It contains capitals, which makes its lower-case form a mismatch by case alone.
const QString GOOD = QStringLiteral("Sonnenblume#2024");

// --- login form -------------------------------------------------------------

class LoginFormTest : public LoginFormFixture
{
protected:
    // The base set-up must come first, since it makes the stage the form is shown on. The events
    // are listened for before any test body runs, so a test finds its clicks in the list without
    // further preparation.
    void SetUp() override
    {
        LoginFormFixture::SetUp();
        form = show(std::make_unique<LoginView>(true));
        record(*form, {LoginViewEvent::LOGIN_CLICK, LoginViewEvent::FORGOT_PASSWORD_CLICK,
                       LoginViewEvent::REGISTER_CLICK});
    }
    // An index past the recorded events throws from at(), so a missing event fails the test
    // instead of reading beyond the list.
    const LoginViewEvent& sent(int i = 0) const { return *recorded.at(i)->as<LoginViewEvent>(); }

    LoginView* form = nullptr;
};

TEST_F(LoginFormTest, ButtonNeedsATextOfTheUsersInBothFields)
{
    EXPECT_FALSE(form->loginButton()->enabled());
    typeInto(*form->loginNameInput(), "nwdemo");
    EXPECT_FALSE(form->loginButton()->enabled());
    typeInto(*form->passwordInput(), "x");
    EXPECT_TRUE(form->loginButton()->enabled());

    // The password was one character long, so one Backspace empties the field while it still has
    // the focus. The button must go off at that moment and stay off once the hint is back,
    // although the field then displays text again.
    pressKey(Qt::Key_Backspace);
    EXPECT_FALSE(form->loginButton()->enabled()) << "an emptied field";
    leaveField();
    EXPECT_TRUE(form->passwordInput()->showsHint());
    EXPECT_FALSE(form->loginButton()->enabled()) << "the hint is back";
}

TEST_F(LoginFormTest, ATypedHintIsAPasswordAndAShownHintIsNone)
{
    typeInto(*form->loginNameInput(), "nwdemo");
    tap(*form->loginButton());
    EXPECT_TRUE(recorded.empty()) << "a disabled button sends nothing";

    // The typed text equals the hint letter for letter. The button can be enabled here only if the
    // form tells typed text from a shown hint by state and not by comparing strings.
    typeInto(*form->passwordInput(), form->passwordInput()->hintText());
    ASSERT_TRUE(form->loginButton()->enabled());
    tap(*form->loginButton());
    ASSERT_EQ(recordedTypes(), QStringList{LoginViewEvent::LOGIN_CLICK});
    EXPECT_EQ(sent().loginName(), "nwdemo");
    EXPECT_EQ(sent().password(), "Passwort");
}

// Two blanks count as a login name: they enable the button and arrive in the event untrimmed.
TEST_F(LoginFormTest, BlanksAreALoginNameAndSentAsTyped)
{
    typeInto(*form->loginNameInput(), "  ");
    typeInto(*form->passwordInput(), GOOD);
    tap(*form->loginButton());
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(sent().loginName(), "  ");
    EXPECT_EQ(sent().password(), GOOD);
}

TEST_F(LoginFormTest, EnterInThePasswordFieldSubmitsAfterTheKeyboardHasGone)
{
    typeInto(*form->loginNameInput(), "nwdemo");
    typeInto(*form->passwordInput(), GOOD);
    // Enter takes the focus away at once, while the event waits for the submit delay. Stopping one
    // millisecond short and then adding it pins the exact moment, so a change of the delay's
    // handling shows up here.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(stage->focusItem(), nullptr);
    EXPECT_TRUE(recorded.empty());
    Clock::instance().advance(LoginView::ENTER_SUBMIT_DELAY_MS - 1);
    EXPECT_TRUE(recorded.empty());
    Clock::instance().advance(1);
    ASSERT_EQ(recordedTypes(), QStringList{LoginViewEvent::LOGIN_CLICK});
    EXPECT_EQ(sent().password(), GOOD);
}

TEST_F(LoginFormTest, EnterSendsNothingWithoutBothFieldsOrFromTheNameField)
{
    typeInto(*form->passwordInput(), GOOD);
    pressKey(Qt::Key_Return);
    // The submit after Enter is delayed, so the clock has to move on before the check. Checked at
    // once, the list would be empty even with a submit pending.
    Clock::instance().advance(500);
    EXPECT_TRUE(recorded.empty()) << "no login name";

    // Both fields are now filled, so the only thing left to hold back the event is that Enter is
    // pressed in the name field.
    typeInto(*form->loginNameInput(), "nwdemo");
    pressKey(Qt::Key_Return);
    Clock::instance().advance(500);
    EXPECT_TRUE(recorded.empty()) << "Enter in the login-name field";
}

TEST_F(LoginFormTest, CapsLockWarningFollowsTheKeyAndKeepsItsPlace)
{
    // The link's place is read before the warning first appears and compared again after a fresh
    // layout, so showing or hiding the warning must not push the link about.
    const qreal linkY = form->forgotPasswordLink()->y();
    EXPECT_FALSE(form->capsLockWarning()->isVisible());
    pressKey(Qt::Key_CapsLock);
    EXPECT_TRUE(form->capsLockWarning()->isVisible()) << "heard on the stage without a focused field";
    typeInto(*form->passwordInput(), "a");
    pressKey(Qt::Key_CapsLock);
    EXPECT_FALSE(form->capsLockWarning()->isVisible()) << "heard in the password field";
    form->layout();
    EXPECT_EQ(form->forgotPasswordLink()->y(), linkY);

    // The first press turned the state on and the second turned it off. The third comes while the
    // form is off the stage, so the state must still be off. The form outlives its removal, which
    // lets the test ask it afterwards.
    root->removeChild(form);
    pressKey(Qt::Key_CapsLock);
    EXPECT_FALSE(form->capsLockOn()) << "not heard while the form is not shown";
}

TEST_F(LoginFormTest, LabelsAreCentredUnderThePasswordInput)
{
    // The centre is the left edge plus half the width: an input at 20 that is 200 wide has its
    // centre at 120. The labels may be half a unit off.
    const qreal inputCentre = form->passwordInput()->x() + form->passwordInput()->width() / 2;
    for (const DisplayObject* label : {static_cast<DisplayObject*>(form->capsLockWarning()),
                                       static_cast<DisplayObject*>(form->forgotPasswordLink())})
        EXPECT_NEAR(label->x() + label->width() / 2, inputCentre, 0.5);
}

TEST_F(LoginFormTest, LinksSendTheirEvents)
{
    EXPECT_EQ(form->forgotPasswordLink()->text(), "Passwort vergessen?");
    EXPECT_TRUE(form->forgotPasswordLink()->textFormat().font.underline());
    EXPECT_EQ(form->registerLink(), nullptr);
    tap(*form->forgotPasswordLink());

    // The second constructor argument adds the register link, which the plain form lacks and
    // returns as null. Both forms record into the same list, so the event of the first form's link
    // stands before that of the second.
    auto* multi = show(std::make_unique<LoginView>(true, true));
    record(*multi, {LoginViewEvent::FORGOT_PASSWORD_CLICK, LoginViewEvent::REGISTER_CLICK});
    ASSERT_NE(multi->registerLink(), nullptr);
    tap(*multi->registerLink());
    EXPECT_EQ(recordedTypes(), (QStringList{LoginViewEvent::FORGOT_PASSWORD_CLICK, LoginViewEvent::REGISTER_CLICK}));
}

// A failed login does not say which input was wrong: both are marked, but the message stands under
// the password only. Clearing must undo the marks as well as the text.
TEST_F(LoginFormTest, ErrorMarksBothInputsAndSitsUnderThePassword)
{
    form->showError("Falsch");
    EXPECT_FALSE(form->loginNameInput()->isValid());
    EXPECT_FALSE(form->passwordInput()->isValid());
    EXPECT_EQ(form->passwordInput()->errorText(), "Falsch");
    EXPECT_TRUE(form->loginNameInput()->errorText().isEmpty());
    form->clearError();
    EXPECT_TRUE(form->loginNameInput()->isValid());
    EXPECT_TRUE(form->passwordInput()->isValid());
    EXPECT_TRUE(form->passwordInput()->errorText().isEmpty());
}

TEST_F(LoginFormTest, LeavingTheStageClearsTheInputsAndTheButtonFollows)
{
    typeInto(*form->loginNameInput(), "nwdemo");
    typeInto(*form->passwordInput(), GOOD);
    ASSERT_TRUE(form->loginButton()->enabled());
    // Removing the form clears typed names and passwords, so none is there if the same form is
    // shown again. The button must follow this clearing just as it follows typing.
    root->removeChild(form);
    EXPECT_TRUE(form->loginNameInput()->showsHint());
    EXPECT_TRUE(form->passwordInput()->showsHint());
    EXPECT_FALSE(form->loginButton()->enabled());
}

TEST_F(LoginFormTest, ControlsAreAsWideAsTheTitle)
{
    // The first element is the title, and its width is the measure for the controls below it. The
    // button takes it rounded down, so a title 241.6 wide gives a button of 241.
    const qreal title = form->elements().front()->width();
    EXPECT_DOUBLE_EQ(form->loginButton()->width(), std::floor(title));
    // An input's width holds its outline.
    EXPECT_NEAR(form->loginNameInput()->width(), std::floor(title), UIInputTextField::BORDER_THICKNESS);
    EXPECT_NEAR(form->passwordInput()->width(), std::floor(title), UIInputTextField::BORDER_THICKNESS);
    // The column may be scaled as a whole, so its width is divided by its scale to compare it in
    // the same units as the title.
    EXPECT_NEAR(form->column()->width() / form->column()->scaleX(), title, UIInputTextField::BORDER_THICKNESS);
}

// --- invite-code forms ------------------------------------------------------

class InviteCodeFormTest : public LoginFormFixture
{
};

// With only the name filled the Next button stays disabled and a tap on it sends nothing. The code
// then arrives in the event as the API key, with its capitals kept.
TEST_F(InviteCodeFormTest, NextNeedsNameAndCodeAndSendsThem)
{
    auto* form = show(std::make_unique<AuthUserView>(true));
    record(*form, {AuthUserViewEvent::AUTH_USER_CLICK});
    EXPECT_EQ(form->cancelButton(), nullptr);
    typeInto(*form->loginNameInput(), "nwdemo");
    tap(*form->nextButton());
    EXPECT_TRUE(recorded.empty());
    EXPECT_FALSE(form->nextButton()->enabled());

    typeInto(*form->inviteCodeInput(), "NwDemo-815");
    tap(*form->nextButton());
    ASSERT_EQ(recorded.size(), 1u);
    const auto& click = *recorded.front()->as<AuthUserViewEvent>();
    EXPECT_EQ(click.loginName(), "nwdemo");
    EXPECT_EQ(click.apiKey(), "NwDemo-815");
}

// This form has a cancel button without a second constructor argument. It works while both inputs
// are empty, and pressing it leaves the form usable, since the test goes on to fill it in and send
// it.
TEST_F(InviteCodeFormTest, ForgottenPasswordFormHasAWayBack)
{
    auto* form = show(std::make_unique<ConfirmIdentityView>(true));
    record(*form, {ConfirmIdentityViewEvent::CONFIRM_IDENTITY_CLICK, ConfirmIdentityViewEvent::CANCEL_CLICK});
    ASSERT_NE(form->cancelButton(), nullptr);
    EXPECT_TRUE(form->cancelButton()->enabled());
    EXPECT_EQ(form->cancelButton()->width(), form->nextButton()->width());
    tap(*form->cancelButton());
    typeInto(*form->loginNameInput(), "nwdemo");
    typeInto(*form->inviteCodeInput(), "code");
    tap(*form->nextButton());
    EXPECT_EQ(recordedTypes(),
              (QStringList{ConfirmIdentityViewEvent::CANCEL_CLICK, ConfirmIdentityViewEvent::CONFIRM_IDENTITY_CLICK}));
}

// The second constructor argument gives the registration form its cancel button; with the first
// argument alone the button is null.
TEST_F(InviteCodeFormTest, MultiDeviceRegistrationCanBeCancelled)
{
    auto* form = show(std::make_unique<AuthUserView>(true, true));
    record(*form, {AuthUserViewEvent::CANCEL_CLICK});
    ASSERT_NE(form->cancelButton(), nullptr);
    tap(*form->cancelButton());
    EXPECT_EQ(recordedTypes(), QStringList{AuthUserViewEvent::CANCEL_CLICK});
}

TEST_F(InviteCodeFormTest, ErrorSitsUnderTheInviteCode)
{
    auto* form = show(std::make_unique<AuthUserView>(true));
    form->showError("Falsch");
    EXPECT_FALSE(form->loginNameInput()->isValid());
    EXPECT_FALSE(form->inviteCodeInput()->isValid());
    EXPECT_EQ(form->inviteCodeInput()->errorText(), "Falsch");
    form->clearError();
    EXPECT_TRUE(form->inviteCodeInput()->isValid());
    EXPECT_TRUE(form->inviteCodeInput()->errorText().isEmpty());
}

// --- password forms ---------------------------------------------------------

class PasswordFormTest : public LoginFormFixture
{
protected:
    // Reads each rule's state from the tint of its row, as the user sees it. A row counts as met
    // only if its tint is exactly the indicator's valid colour, and the length of the list is the
    // number of rows, so comparing with five values checks that number too.
    QList<bool> rowsValid(const PasswordForm& form) const
    {
        QList<bool> valid;
        const ValidationIndicator& indicator = *form.ruleIndicator();
        for (int i = 0; i < indicator.rowCount(); ++i)
            valid << (indicator.row(i)->tint() == QColor(QRgb(indicator.validColor())));
        return valid;
    }
};

TEST_F(PasswordFormTest, RulesShowLiveAndEnableNext)
{
    auto* form = show(std::make_unique<SetPasswordView>(true));
    EXPECT_EQ(rowsValid(*form), QList<bool>(5, false));
    EXPECT_FALSE(form->nextButton()->enabled());

    // Upper case, lower case and digits are there, but no special character, so only the third row
    // stays unmet and this alone keeps the button off.
    typeInto(*form->newPasswordInput(), "Abcdefgh1234");
    EXPECT_EQ(rowsValid(*form), (QList<bool>{true, true, false, true, true}));
    EXPECT_FALSE(form->nextButton()->enabled()) << "no special character";
    typeText("_");
    EXPECT_FALSE(form->nextButton()->enabled()) << "the underscore does not count";
    // The underscore is taken out again, so the exclamation mark is the only character that can
    // have met the last rule.
    pressKey(Qt::Key_Backspace);
    typeText("!");
    EXPECT_EQ(rowsValid(*form), QList<bool>(5, true));
    EXPECT_TRUE(form->nextButton()->enabled());

    // A confirmation that plainly differs leaves the button enabled. The two are compared when
    // Next is pressed, not while typing.
    typeInto(*form->confirmationInput(), "x");
    EXPECT_TRUE(form->nextButton()->enabled()) << "the confirmation takes no part";
}

TEST_F(PasswordFormTest, AHintIsNoPassword)
{
    auto* form = show(std::make_unique<SetPasswordView>(true));
    typeInto(*form->newPasswordInput(), GOOD);
    // The field loses the focus before it is cleared, so it is in the state where an empty field
    // shows its hint. The rules must then fail as they do on a fresh form.
    leaveField();
    ASSERT_TRUE(form->nextButton()->enabled());
    form->clearText();
    EXPECT_EQ(rowsValid(*form), QList<bool>(5, false));
    EXPECT_FALSE(form->nextButton()->enabled());
}

TEST_F(PasswordFormTest, MismatchSendsNothingUntilTheConfirmationMatchesExactly)
{
    auto* form = show(std::make_unique<SetPasswordView>(true));
    record(*form, {SetPasswordViewEvent::NEXT_CLICK});
    typeInto(*form->newPasswordInput(), GOOD);
    typeInto(*form->confirmationInput(), GOOD.toLower());
    // The button is enabled by the new password alone, so the tap reaches the comparison, and it
    // is the comparison that holds back the event.
    tap(*form->nextButton());
    EXPECT_TRUE(recorded.empty()) << "a difference in case is a mismatch";
    EXPECT_TRUE(form->showsMismatch());
    EXPECT_FALSE(form->newPasswordInput()->isValid());
    EXPECT_FALSE(form->confirmationInput()->isValid());
    EXPECT_EQ(form->confirmationInput()->errorText(), "Die Passwörter stimmen nicht überein.");

    // Typing nothing only puts the focus into the field. End moves the cursor behind the last
    // character, so one Backspace for each character empties the field wherever the tap had set
    // the cursor.
    typeInto(*form->confirmationInput(), "");
    pressKey(Qt::Key_End);
    for (int i = 0; i < GOOD.size(); ++i)
        pressKey(Qt::Key_Backspace);
    EXPECT_FALSE(form->showsMismatch()) << "cleared at the next edit";
    // The field still has the focus, so the text goes in without another tap. The match is exact
    // now and the same button sends the password.
    typeText(GOOD);
    tap(*form->nextButton());
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded.front()->as<SetPasswordViewEvent>()->password(), GOOD);
}

TEST_F(PasswordFormTest, ChangeFormSendsBothPasswordsAndAnUntouchedCurrentOneAsEmpty)
{
    auto* form = show(std::make_unique<ChangePasswordView>(true));
    record(*form, {ChangePasswordViewEvent::NEXT_CLICK, ChangePasswordViewEvent::CANCEL_CLICK});
    typeInto(*form->newPasswordInput(), GOOD);
    typeInto(*form->confirmationInput(), GOOD);
    // The first press comes with the current password untouched. It is still sent, with that
    // password empty, so the form leaves it to the receiver to refuse it; the second press sends
    // the password typed since.
    tap(*form->nextButton());
    typeInto(*form->currentPasswordInput(), "Alt#Passwort99");
    tap(*form->nextButton());
    tap(*form->cancelButton());
    ASSERT_EQ(recordedTypes(), (QStringList{ChangePasswordViewEvent::NEXT_CLICK, ChangePasswordViewEvent::NEXT_CLICK,
                                            ChangePasswordViewEvent::CANCEL_CLICK}));
    EXPECT_EQ(recorded[0]->as<ChangePasswordViewEvent>()->password(), "") << "the hint is not sent";
    EXPECT_EQ(recorded[1]->as<ChangePasswordViewEvent>()->password(), "Alt#Passwort99");
    // In this event password() is the current password and newPassword() the chosen one. Mixing
    // them up would be easy, as the event of the set-password form carries its new one in
    // password().
    EXPECT_EQ(recorded[1]->as<ChangePasswordViewEvent>()->newPassword(), GOOD);
}

TEST_F(PasswordFormTest, IndicatorStandsIndentedAndCancelIsAsWideAsTheColumn)
{
    auto* form = show(std::make_unique<ChangePasswordView>(true));
    EXPECT_EQ(form->ruleIndicator()->x(), PasswordForm::VALIDATON_LEFT_PADDING);
    EXPECT_EQ(form->cancelButton()->width(), form->nextButton()->width());
    // An input's width includes its outline, so it may differ from the button's by the border's
    // thickness.
    EXPECT_NEAR(form->cancelButton()->width(), form->currentPasswordInput()->width(),
                UIInputTextField::BORDER_THICKNESS);
}

// --- keyboard focus ---------------------------------------------------------

// Tab and Shift+Tab walk a form's inputs and enabled buttons top to bottom
// and round again, as on any desktop form; Enter on a focused button presses it.
class TabOrderTest : public LoginFormFixture
{
protected:
    void tab() { pressKey(Qt::Key_Tab); }
    // Qt reports Shift+Tab as a key of its own, Backtab, with the Shift modifier still set, so
    // both are sent here.
    void backTab() { pressKey(Qt::Key_Backtab, Qt::ShiftModifier); }
    bool focused(const DisplayObject& control) const { return stage->focusItem() == &control; }
    // An input as a whole does not take the focus; its inner text field does, so that is what is
    // compared with the stage's focus item.
    bool focused(const LoginInputField& input) const { return focused(*input.textField()); }
};

TEST_F(TabOrderTest, InviteCodeFormTabsFromNameToCodeToNext)
{
    auto* form = show(std::make_unique<AuthUserView>(true));
    record(*form, {AuthUserViewEvent::AUTH_USER_CLICK});
    typeInto(*form->loginNameInput(), "nwdemo");
    tab();
    EXPECT_TRUE(focused(*form->inviteCodeInput()));
    // Typed without a tap, so the text can only reach the code field if Tab has really moved the
    // keyboard there. The name is checked as well, since a focus that merely looked moved would
    // append the code to it.
    typeText("NwDemo-815");
    EXPECT_EQ(form->loginNameInput()->text(), "nwdemo") << "the code goes into its own field";
    EXPECT_EQ(form->inviteCodeInput()->text(), "NwDemo-815");

    tab();
    EXPECT_TRUE(focused(*form->nextButton()));
    pressKey(Qt::Key_Return);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded.front()->as<AuthUserViewEvent>()->apiKey(), "NwDemo-815");

    // Three steps back from Next lead to the code, to the name and round to Next again. The last
    // step works only because both inputs are filled and the button is enabled.
    backTab();
    EXPECT_TRUE(focused(*form->inviteCodeInput()));
    backTab();
    EXPECT_TRUE(focused(*form->loginNameInput()));
    backTab();
    EXPECT_TRUE(focused(*form->nextButton())) << "Shift+Tab goes round from the top";
}

TEST_F(TabOrderTest, LoginFormSkipsTheDisabledButtonAndEnterStillSubmits)
{
    auto* form = show(std::make_unique<LoginView>(true));
    record(*form, {LoginViewEvent::LOGIN_CLICK});
    typeInto(*form->loginNameInput(), "nwdemo");
    tab();
    EXPECT_TRUE(focused(*form->passwordInput()));
    tab();
    // With the password still empty the ring has two stops, name and password. Once it is filled
    // the button becomes the third, without the form being built anew.
    EXPECT_TRUE(focused(*form->loginNameInput())) << "the login button is disabled: round to the top";
    tab();
    typeText(GOOD);
    tab();
    EXPECT_TRUE(focused(*form->loginButton()));
    backTab();
    EXPECT_TRUE(focused(*form->passwordInput()));

    // The focus is back in the password field, so this Enter goes through the delayed submit and
    // not through a press of the button. The clock is moved by the full delay before the event is
    // expected.
    pressKey(Qt::Key_Return);
    Clock::instance().advance(LoginView::ENTER_SUBMIT_DELAY_MS);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded.front()->as<LoginViewEvent>()->password(), GOOD);
}

TEST_F(TabOrderTest, SetPasswordFormTabsFromPasswordToConfirmationToNext)
{
    auto* form = show(std::make_unique<SetPasswordView>(true));
    typeInto(*form->newPasswordInput(), GOOD);
    tab();
    // The confirmation is typed without a tap, so both texts being right shows that the focus
    // moved and that neither field took the other's keys. After Next, which the valid password
    // enabled, Tab returns to the top.
    EXPECT_TRUE(focused(*form->confirmationInput()));
    typeText(GOOD);
    EXPECT_EQ(form->newPasswordInput()->text(), GOOD);
    EXPECT_EQ(form->confirmationInput()->text(), GOOD);
    tab();
    EXPECT_TRUE(focused(*form->nextButton()));
    tab();
    EXPECT_TRUE(focused(*form->newPasswordInput()));
}

} // namespace
