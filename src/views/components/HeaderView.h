#pragma once

#include "shell/components/PlaceholderView.h"

// The header bar over the screens of a logged-in user. A tap on it is its
// menu button.
class HeaderView : public PlaceholderView
{
    Q_OBJECT

public:
    static constexpr qreal HEIGHT = 56;
    static inline const QString MENU_BUTTON_CLICKED = QStringLiteral("menuButtonClicked");

    HeaderView();

    // On the web views the button is a back arrow with this label, leading
    // to the dashboard; a null label makes it the menu button again.
    void setBackLabel(const QString& label);
    bool showsBack() const { return !_backLabel.isNull(); }

private:
    QString _backLabel;
};
