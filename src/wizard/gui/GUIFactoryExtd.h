#pragma once

#include "wizard/gui/GuiMetrics.h"
#include "wizard/gui/kit/KitButton.h"

#include <QString>
#include <memory>

class AgeSliderExtd;
class ButtonExtd;
class CustomToggleSwitchExtd;

// Builds the wizard's animated controls, skinned from the GUI atlas of the
// GUI package in use. init() takes the measures of the current stage; every
// control layer calls it before building.
class GUIFactoryExtd
{
public:
    GUIFactoryExtd() = delete;

    static void init();

    // A text button: the caption centred left of a cell of width C at the
    // right end that holds the icon. Width w when above 0, else the natural
    // width for the caption plus 2C.
    static std::unique_ptr<ButtonExtd> getButtonExtd(int w, const QString& label, const QString& icon,
                                                     bool useAlternativeSkin = false);
    // An icon button at its skin's size: purple for COLOR_PURPLE, else green.
    static std::unique_ptr<ButtonExtd> getSimpleButtonExtd(int color, const QString& icon);
    static std::unique_ptr<AgeSliderExtd> getAgeSliderExtd();
    static std::unique_ptr<CustomToggleSwitchExtd> getCustomToggleSwitchExtd(const QString& label1, int id1,
                                                                             const QString& label2, int id2);

    static int COLOR_GREEN() { return 1; }
    static int COLOR_PURPLE() { return 2; }
    static const GuiMetrics& metrics() { return s_metrics; }

    // A skin of the GUI atlas; with `stretch` it takes the skin grid.
    static KitButton::Skin skin(const QString& textureName, bool stretch);

private:
    static inline GuiMetrics s_metrics;
};
