#pragma once

#include "shell/components/PlaceholderView.h"

// The disclosure screen. Built once by the screen controller.
class DisclosureView : public PlaceholderView
{
    Q_OBJECT

public:
    DisclosureView();
};
