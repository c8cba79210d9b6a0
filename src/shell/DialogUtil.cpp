#include "shell/DialogUtil.h"

#include "platform/Stage.h"
#include "shell/DeviceUtil.h"
#include "shell/NativeAlert.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<Stage>& mainStage()
{
    static QPointer<Stage> stage;
    return stage;
}
} // namespace

void DialogUtil::init(Stage* stage)
{
    mainStage() = stage;
}

Stage* DialogUtil::stage()
{
    return mainStage();
}

bool DialogUtil::isNativeAlertSupported()
{
    return DeviceUtil::isIOs() || DeviceUtil::isAndroid();
}

void DialogUtil::showAlert(const QString& title, const QString& message)
{
    if (!isNativeAlertSupported()) {
        try {
            NativeAlert(stage()).alert(title, message, DEFAULT_OK_LABEL);
            return;
        } catch (const std::exception&) {
            // The drawn dialog needs the brand's resources; an error raised
            // while they load must still reach the user, so the platform's
            // own dialog shows it.
        }
    }
    showNative(title, message, {}, DEFAULT_OK_LABEL, QString(), false);
}

void DialogUtil::showConfirm(const QString& title, const QString& message, std::function<void()> callback,
                             const QString& okLabel, const QString& cancelLabel)
{
    if (!isNativeAlertSupported()) {
        try {
            NativeAlert(stage()).confirm(title, message, okLabel, callback, cancelLabel);
            return;
        } catch (const std::exception&) {
            // As for alerts: without the brand's resources the platform's dialog asks.
        }
    }
    showNative(title, message, std::move(callback), okLabel, cancelLabel, true);
}

void DialogUtil::showNative(const QString& title, const QString& message, std::function<void()> callback,
                            const QString& okLabel, const QString& cancelLabel, bool confirm)
{
    auto box = std::make_unique<QMessageBox>();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(title);
    box->setText(message);
    QPushButton* ok = box->addButton(okLabel, QMessageBox::AcceptRole);
    if (confirm)
        box->addButton(cancelLabel, QMessageBox::RejectRole);
    if (callback)
        QObject::connect(ok, &QPushButton::clicked, ok, [callback] { callback(); });
    box.release()->show(); // deletes itself when closed
}
