#include "views/SetPasswordView.h"

#include "shell/NavigationEvent.h"

SetPasswordView::SetPasswordView() : PlaceholderView(QStringLiteral("SetPasswordView"), NavigationEvent::TARGET_SET_PASSWORD) {}
