#include "views/LoginView.h"

#include "shell/NavigationEvent.h"

LoginView::LoginView() : PlaceholderView(QStringLiteral("LoginView"), NavigationEvent::TARGET_LOGIN) {}
