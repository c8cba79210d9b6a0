#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

class CalcClickBg;
class TextField;

// The bar above a sub-list: back arrow and the path of the list on the
// left, the list's subtotal on the right, on the selection colour. A tap
// anywhere asks to go back one level (ON_GO_BACK_BUTTON_CLICK).
class CalcBreadCrumb : public ResourceSprite
{
    Q_OBJECT

public:
    CalcBreadCrumb(int totalW, int totalH, bool smartphone);

    void setBackLabelText(const QString& text);
    void setValueLabelText(const QString& text);
    QString backLabelText() const;
    QString valueLabelText() const;
    CalcClickBg* background() const { return _bg; }

private:
    double _scale;
    int _width;
    int _height;
    CalcClickBg* _bg;
    DisplayObject* _arrow;
    TextField* _backLabel;
    TextField* _valueLabel;
    ListenerScope _listeners;
};
