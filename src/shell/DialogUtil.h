#pragma once

#include <QString>
#include <functional>

class Stage;

// Every dialog of the app: a one-button alert or a two-button confirmation.
// Where the platform has a native alert dialog it is used; the desktop
// systems get drawn dialogs in their own borderless windows, centred over the
// app's window and not modal; before the brand's resources have loaded, the
// platform's own dialog stands in for them. Each call makes a new dialog.
// Titles and messages are shown as plain text, whatever markup they hold.
class DialogUtil
{
public:
    static inline const QString DEFAULT_OK_LABEL = QStringLiteral("OK");
    static inline const QString DEFAULT_CANCEL_LABEL = QStringLiteral("Cancel");

    // The app's main stage, over whose window the drawn dialogs open.
    static void init(Stage* stage);
    static Stage* stage();

    static void showAlert(const QString& title, const QString& message);
    // callback runs only when the OK button is pressed.
    static void showConfirm(const QString& title, const QString& message, std::function<void()> callback,
                            const QString& okLabel = DEFAULT_OK_LABEL,
                            const QString& cancelLabel = DEFAULT_CANCEL_LABEL);

    static bool isNativeAlertSupported();

private:
    static void showNative(const QString& title, const QString& message, std::function<void()> callback,
                           const QString& okLabel, const QString& cancelLabel, bool confirm);
};
