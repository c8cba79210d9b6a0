#pragma once

#include <QString>

class TextField;

// The little HTML of the brand's form texts (underlines, "event:" links)
// on plain text fields, which take one format for their whole text: the
// text without its markup, a link label underlined when its markup says so
// (an underlined word inside a paragraph stays plain), and the target of
// its "event:" link.
class HtmlText
{
public:
    static QString plainText(const QString& html);
    static bool isUnderlined(const QString& html);
    // The part after "event:" of the first such link, empty without one.
    static QString eventTarget(const QString& html);

    // Puts the text into the field in the field's current format.
    static void fill(TextField& field, const QString& html);
};
