/*
 * Constructs the switch first, since the slide's constructor already hides the control it is
 * given.
 */
#include "wizard/gui/CustomToggleSwitchExtd.h"

CustomToggleSwitchExtd::CustomToggleSwitchExtd(const QString& label1, int id1, const QString& label2, int id2,
                                               DisplayObject* parent)
    : CustomToggleSwitch(label1, id1, label2, id2, parent), _slide(*this, {0.5, false})
{
}
