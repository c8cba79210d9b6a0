#pragma once

#include "views/PlaceholderView.h"

// The set-password screen that ends the registration. Built once by the screen controller.
class SetPasswordView : public PlaceholderView
{
    Q_OBJECT

public:
    SetPasswordView();
};
