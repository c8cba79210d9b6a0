#pragma once

#include "shell/components/PlaceholderView.h"

class Stage;

// The web view of a packaged HTML page (target 0xFF0018).
class LocalWebviewView : public PlaceholderView
{
    Q_OBJECT

public:
    LocalWebviewView();

    // Once, right after construction, with the stage's width and height.
    void setupDiskView(Stage* stage, const QSizeF& sizes);
    // A null text shows an empty page.
    void showHTML(const QString& html);
};
