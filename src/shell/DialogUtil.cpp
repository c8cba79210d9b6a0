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
    if (isNativeAlertSupported())
        showNative(title, message, {}, DEFAULT_OK_LABEL, QString(), false);
    else
        NativeAlert(stage()).alert(title, message, DEFAULT_OK_LABEL);
}

void DialogUtil::showConfirm(const QString& title, const QString& message, std::function<void()> callback,
                             const QString& okLabel, const QString& cancelLabel)
{
    if (isNativeAlertSupported())
        showNative(title, message, std::move(callback), okLabel, cancelLabel, true);
    else
        NativeAlert(stage()).confirm(title, message, okLabel, std::move(callback), cancelLabel);
}

void DialogUtil::showNative(const QString& title, const QString& message, std::function<void()> callback,
                            const QString& okLabel, const QString& cancelLabel, bool confirm)
{
    auto box = std::make_unique<QMessageBox>();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setTextFormat(Qt::PlainText);
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(message);
    QPushButton* ok = box->addButton(okLabel, QMessageBox::AcceptRole);
    if (confirm)
        box->addButton(cancelLabel, QMessageBox::RejectRole);
    if (callback)
        QObject::connect(ok, &QPushButton::clicked, ok, [callback] { callback(); });
    box.release()->show(); // deletes itself when closed
}
