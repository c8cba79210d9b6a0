/*
 * Checks the lock state worked out from a Caps Lock press: on X11 the lock bit in the native
 * modifiers tells the state before the press and is inverted, while elsewhere the known state is
 * toggled.
 */
#include "views/components/login/CapsLockState.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

QKeyEvent capsLockPress(quint32 nativeModifiers)
{
    return QKeyEvent(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, 0, 0, nativeModifiers);
}

TEST(CapsLockState, X11ReportsTheLockStateBeforeThePress)
{
    constexpr quint32 lockMask = 0x2;
    EXPECT_TRUE(CapsLockState::stateAfterPress(capsLockPress(0), true, true)) << "the known state does not count";
    EXPECT_FALSE(CapsLockState::stateAfterPress(capsLockPress(lockMask), false, true));
    // 0x2 | 0x1 gives 0x3, so the lock bit has to be masked out, not compared with the whole
    // value.
    EXPECT_FALSE(CapsLockState::stateAfterPress(capsLockPress(lockMask | 0x1), false, true)) << "with Shift held";
}

TEST(CapsLockState, ElsewhereEachPressToggles)
{
    EXPECT_TRUE(CapsLockState::stateAfterPress(capsLockPress(0x2), false, false));
    EXPECT_FALSE(CapsLockState::stateAfterPress(capsLockPress(0), true, false));
}

} // namespace
