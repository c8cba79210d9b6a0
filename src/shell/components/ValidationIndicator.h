#pragma once

#include "shell/components/ResourceSprite.h"

#include <QList>
#include <QStringList>

// A column of rules, each a check mark and a text, each tinted in the valid
// or the invalid colour; every row starts invalid.
class ValidationIndicator : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr int CHECKMARK_PADDING_LEFT = 9;
    static constexpr int ROW_PADDING_BOTTOM = 20;

    // One row per "@strings/" id, in this order.
    explicit ValidationIndicator(const QStringList& textIds);

    // One flag per row, in the order of the ids; extra flags are ignored.
    void setIndication(const QList<bool>& flags);

    int rowCount() const { return int(_rows.size()); }
    DisplayObject* row(int index) const { return _rows.at(index); }
    quint32 validColor() const { return _validColor; }
    quint32 invalidColor() const { return _invalidColor; }

private:
    void addRow(const QString& textId);
    void tintRow(DisplayObject& row, quint32 color);

    quint32 _validColor;
    quint32 _invalidColor;
    QList<DisplayObject*> _rows;
};
