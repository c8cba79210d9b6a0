#include "views/ChangePasswordView.h"

#include "shell/NavigationEvent.h"

ChangePasswordView::ChangePasswordView() : PlaceholderView(QStringLiteral("ChangePasswordView"), NavigationEvent::TARGET_CHANGE_PASSWORD) {}
