/*
 * Maps Qt keys to the runtime's codes, by table or, for letters and digits, directly.
 */
#include "platform/KeyboardEvent.h"

#include <QtGlobal>
#include <qnamespace.h>

quint32 KeyboardEvent::keyCodeOf(int qtKey)
{
    switch (qtKey) {
    // The main and the keypad Enter keys share one code.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ENTER;
    case Qt::Key_CapsLock:
        return CAPS_LOCK;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    default:
        break;
    }
    // Qt numbers these keys by their ASCII codes, so Key_A is already 65 and Key_0 is 48.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<quint32>(qtKey);
    return 0;
}
