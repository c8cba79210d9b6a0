#pragma once

#include "platform/TextFormat.h"
#include "shell/whitelabel/TextStyle.h"

class TextField;

// Puts a brand text style on a text field: what the style sets replaces the
// field's format, what it leaves out keeps the field's own value.
class TextStyleFormat
{
public:
    static TextFormat merged(const TextFormat& base, const TextStyle& style);
    // For the field's current text and for what is typed into it.
    static void apply(TextField& field, const TextStyle& style);
};
