#pragma once

#include "shell/components/ToggleButton.h"

#include <memory>

class TextField;

// One tab of the calculator's tab bar (contents in dp): icon, title, the
// monthly total with a small text after it, and the selection underline.
// Selected: icon and texts in the selection look; a tap on the selected tab
// does nothing.
class CalcTabBarButton : public ToggleButton
{
    Q_OBJECT

public:
    static constexpr quint32 COLOR_NORMAL = 0x767676;

    // w, h in pixels.
    CalcTabBarButton(int w, int h, std::unique_ptr<DisplayObject> icon, const QString& bigTextLine1,
                     const QString& smallTextLine1, const QString& valueText, const QString& smallTextLine2);

    void setValueText(const QString& text);
    QString valueText() const;
    // The tab as it looks, on the header grey, at its size in pixels.
    QImage screenShot() const;

protected:
    void handleMouse(const PointerEvent& event) override;
    void handleToggle() override;

private:
    void applyStyles();
    void placeLines();

    quint32 _colorSelected;
    double _w;
    double _h;
    DisplayObject* _icon;
    DisplayObject* _labelHolder;
    TextField* _labelBigLine1;
    TextField* _labelSmallLine1;
    TextField* _labelBigLine2;
    TextField* _labelSmallLine2;
    QString _valueText;
    DisplayObject* _lineBottom;
};
