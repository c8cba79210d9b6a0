#include "views/AuthUserView.h"

#include "shell/NavigationEvent.h"

AuthUserView::AuthUserView() : PlaceholderView(QStringLiteral("AuthUserView"), NavigationEvent::TARGET_AUTH_USER) {}
