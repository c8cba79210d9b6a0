#pragma once

#include <memory>

class TextField;

// Factories of the three kinds of text field the screens use. The fields
// start without text; callers apply fonts and styles from the style resources.
class TextFieldUtil
{
public:
    static constexpr int DEFAULT_LINE_HEIGHT = 50;

    // A paragraph: wraps at the width and grows downwards with its text.
    static std::unique_ptr<TextField> getDefaultTextField(double width);
    // A label: one line that sizes itself to its text.
    static std::unique_ptr<TextField> getSingleLineTextField();
    // An editable line, width x DEFAULT_LINE_HEIGHT, that keeps its size.
    static std::unique_ptr<TextField> getSingleLineInputTextField(double width = 1);
};
