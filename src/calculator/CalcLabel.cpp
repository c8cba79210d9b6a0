/*
 * Makes and fills the panels' text lines: add puts a field under a parent, set gives it text and
 * style, and withBreak prepares texts that carry a break mark.
 */
#include "calculator/CalcLabel.h"

#include "platform/TextField.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

TextField* CalcLabel::add(DisplayObject& parent, double scale)
{
    auto* field = static_cast<TextField*>(parent.addChild(TextFieldUtil::getSingleLineTextField()));
    field->setMouseEnabled(false);
    field->setUniformScale(scale);
    return field;
}

void CalcLabel::set(TextField& field, const QString& text, const TextStyle& style)
{
    field.setText(text);
    TextStyleFormat::apply(field, style);
}

QString CalcLabel::withBreak(const QString& text, bool smartphone)
{
    QString out = text;
    const QString mark = QStringLiteral("{$$break$$}");
    const qsizetype at = out.indexOf(mark);
    // indexOf gives -1 when the mark is absent, and the text then passes unchanged.
    if (at >= 0)
        out.replace(at, mark.size(), smartphone ? QStringLiteral("\n") : QStringLiteral(" "));
    return out;
}
