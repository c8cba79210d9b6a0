#pragma once

#include "views/PlaceholderView.h"

// The login screen: login name and password. Built once by the screen controller.
class LoginView : public PlaceholderView
{
    Q_OBJECT

public:
    LoginView();
};
