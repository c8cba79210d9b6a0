#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class Stage;

// The Caps Lock state as far as the app can know it: Qt offers no query,
// so the state is read from the Caps Lock key presses that reach the stage
// (every key press of the window passes the stage, focused field or not).
// Under X11 a key event carries the lock state from before the press; on
// other platforms each press toggles the state. The state starts off.
class CapsLockState : public QObject
{
    Q_OBJECT

public:
    using Listener = std::function<void(bool on)>;

    explicit CapsLockState(Listener onChange);
    ~CapsLockState() override;

    bool isOn() const { return _on; }

    // Reads key presses of this stage until unwatch() (or another watch).
    void watch(Stage& stage);
    void unwatch();

    // The state after a Caps Lock press; `stateBefore` is the last one known,
    // `fromNativeModifiers` whether the event's native modifiers are X11's.
    static bool stateAfterPress(const QKeyEvent& press, bool stateBefore, bool fromNativeModifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Listener _onChange;
    QObject* _stage = nullptr;
    bool _on = false;
};
