#pragma once

#include "shell/components/PlaceholderView.h"

class Stage;

// The remote web view (targets 0xFF0001, 0xFF0004 and 0xFF0014, one object).
class GenericWebView : public PlaceholderView
{
    Q_OBJECT

public:
    GenericWebView();

    // Once, right after construction, with the stage's width and height.
    void setupDiskView(Stage* stage, const QSizeF& sizes);
    void open(const QString& url);
};
