#pragma once

#include "views/PlaceholderView.h"

// The forgotten-password screen: login name and code. Built once by the screen controller.
class ConfirmIdentityView : public PlaceholderView
{
    Q_OBJECT

public:
    ConfirmIdentityView();
};
