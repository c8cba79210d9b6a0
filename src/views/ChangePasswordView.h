#pragma once

#include "views/PlaceholderView.h"

// The change-password screen: the current and a new password. Built once by the screen controller.
class ChangePasswordView : public PlaceholderView
{
    Q_OBJECT

public:
    ChangePasswordView();
};
