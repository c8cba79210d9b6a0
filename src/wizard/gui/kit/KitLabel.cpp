/*
 * Presets a text field to serve as passive display text.
 */
#include "wizard/gui/kit/KitLabel.h"

KitLabel::KitLabel(DisplayObject* parent) : TextField(parent)
{
    setMouseEnabled(false);
    setSelectable(false);
    setEmbedFonts(true);
    setAutoSize(AutoSize::Left);
}
