#pragma once

#include "views/PlaceholderView.h"

// The invite-code screen of a first start: login name and invite code. Built once by the screen controller.
class AuthUserView : public PlaceholderView
{
    Q_OBJECT

public:
    AuthUserView();
};
