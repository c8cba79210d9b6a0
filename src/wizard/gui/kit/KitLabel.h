#pragma once

#include "platform/TextField.h"

// The component kit's label: a display text in one of the wizard's text
// styles (FontManager), in the embedded fonts, sized to its text and
// taking no taps, so whatever it lies on receives them.
class KitLabel : public TextField
{
    Q_OBJECT

public:
    explicit KitLabel(DisplayObject* parent = nullptr);
};
