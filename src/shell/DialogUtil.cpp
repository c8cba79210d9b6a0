#include "shell/DialogUtil.h"

#include "platform/Stage.h"
#include "shell/DeviceUtil.h"
#include "shell/NativeAlert.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<Stage>& mainStage()
{
    static QPointer<Stage> stage;
    return stage;
}
// The drawn dialogs speak the brand's German: the default labels name the
// brand's texts for them. Throws while the brand's resources are not loaded.
QString drawnLabel(const QString& label)
{
    if (label == DialogUtil::DEFAULT_OK_LABEL)
        return WhiteLabelContext::instance().getString(QStringLiteral("@strings/dialogOkLabel"));
    if (label == DialogUtil::DEFAULT_CANCEL_LABEL)
        return WhiteLabelContext::instance().getString(QStringLiteral("@strings/cancelLabel"));
    return label;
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
            NativeAlert(stage()).alert(title, message, drawnLabel(DEFAULT_OK_LABEL));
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
            NativeAlert(stage()).confirm(title, message, drawnLabel(okLabel), callback, drawnLabel(cancelLabel));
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
