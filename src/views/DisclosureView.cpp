#include "views/DisclosureView.h"

#include "shell/NavigationEvent.h"

DisclosureView::DisclosureView() : PlaceholderView(QStringLiteral("DisclosureView"), NavigationEvent::TARGET_DISCLOSURE_VIEW) {}
