#pragma once

#include "shell/components/PlaceholderView.h"

// The screen behind the menu entry of the saved calculations (target
// 0xFF0010). A tap asks to open the saved report ("showDialog").
class OpenPDFView : public PlaceholderView
{
    Q_OBJECT

public:
    OpenPDFView();
};
