#pragma once

#include <QString>

class DisplayObject;
class TextField;
struct TextStyle;

// The panels' text lines: single-line fields that size themselves to their
// text, take no pointer input and are scaled by the density factor, so that
// the style's sizes are dp on screen.
class CalcLabel
{
public:
    CalcLabel() = delete;

    // A new, empty line added to the parent.
    static TextField* add(DisplayObject& parent, double scale);
    // Text, then the style (styles are applied after every change of text).
    static void set(TextField& field, const QString& text, const TextStyle& style);
    // The first "{$$break$$}" as a line break on phone layouts, else a blank.
    static QString withBreak(const QString& text, bool smartphone);
    // y that centres an element of that height in a band of `bandHeight`.
    static double centred(double bandHeight, double elementHeight) { return (bandHeight - elementHeight) / 2; }
};
