#include "views/ConfirmIdentityView.h"

#include "shell/NavigationEvent.h"

ConfirmIdentityView::ConfirmIdentityView() : PlaceholderView(QStringLiteral("ConfirmIdentityView"), NavigationEvent::TARGET_CONFIRM_IDENTITY) {}
