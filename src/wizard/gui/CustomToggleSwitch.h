#pragma once

#include "wizard/gui/GuiMetrics.h"
#include "wizard/SpriteMobile.h"

class KitToggleSwitch;
class TextField;

// A switch between two captions: the red captions stand on the track, the
// thumb covers one half and shows its caption in white, raised with the
// thumb's face. `isSelected` false puts the thumb on the first caption.
// Sends "change" on every change of `isSelected`, by a tap or by code.
class CustomToggleSwitch : public SpriteMobile
{
    Q_OBJECT

public:
    static inline const QString CHANGE = QStringLiteral("change");

    CustomToggleSwitch(const QString& label1, int id1, const QString& label2, int id2, DisplayObject* parent = nullptr);
    ~CustomToggleSwitch() override;

    bool isSelected() const;
    void setIsSelected(bool selected);
    QString label1() const { return _label1; }
    QString label2() const { return _label2; }
    int id1() const { return _id1; }
    int id2() const { return _id2; }

    KitToggleSwitch* kitSwitch() const { return _switch; }
    TextField* backgroundLabel(int n) const { return n == 1 ? _bgLabel1 : _bgLabel2; }
    TextField* topLabel(int n) const { return n == 1 ? _topLabel1 : _topLabel2; }
    DisplayObject* thumbMask() const { return _mask; }

    void dispose();

private:
    TextField* makeLabel(const QString& text, bool onThumb) const;
    void followThumb();

    QString _label1, _label2;
    int _id1, _id2;
    GuiMetrics _m;
    KitToggleSwitch* _switch = nullptr;
    TextField* _bgLabel1 = nullptr;
    TextField* _bgLabel2 = nullptr;
    TextField* _topLabel1 = nullptr;
    TextField* _topLabel2 = nullptr;
    DisplayObject* _mask = nullptr;
    QPointF _topLabelPos1, _topLabelPos2;
};
