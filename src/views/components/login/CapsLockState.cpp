#include "views/components/login/CapsLockState.h"

#include "platform/Stage.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {
// X11's modifier bit of the lock key.
constexpr quint32 X11_LOCK_MASK = 0x2;
}

CapsLockState::CapsLockState(Listener onChange) : _onChange(std::move(onChange)) {}

CapsLockState::~CapsLockState()
{
    unwatch();
}

void CapsLockState::watch(Stage& stage)
{
    unwatch();
    _stage = &stage;
    stage.installEventFilter(this);
    connect(&stage, &QObject::destroyed, this, [this] { _stage = nullptr; });
}

void CapsLockState::unwatch()
{
    if (!_stage)
        return;
    _stage->removeEventFilter(this);
    disconnect(_stage, nullptr, this, nullptr);
    _stage = nullptr;
}

bool CapsLockState::stateAfterPress(const QKeyEvent& press, bool stateBefore, bool fromNativeModifiers)
{
    if (fromNativeModifiers)
        return !(press.nativeModifiers() & X11_LOCK_MASK);
    return !stateBefore;
}

bool CapsLockState::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_CapsLock && !key->isAutoRepeat()) {
            static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
            const bool on = stateAfterPress(*key, _on, x11);
            if (on != _on) {
                _on = on;
                _onChange(_on);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
