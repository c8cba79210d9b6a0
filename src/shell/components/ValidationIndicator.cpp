/*
 * Builds a column of check-mark rows and recolours them by flag. The constructor turns each id
 * into a row through addRow(), which places it under the earlier ones and appends it to _rows;
 * setIndication() later reaches the rows in that same order.
 */
#include "shell/components/ValidationIndicator.h"

#include "platform/TextField.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/TextStyleFormat.h"

#include <QColor>

ValidationIndicator::ValidationIndicator(const QStringList& textIds)
    : _validColor(getColor(QStringLiteral("@colors/uiValidationIndicatorValidColor"))),
      _invalidColor(getColor(QStringLiteral("@colors/uiValidationIndicatorInvalidColor")))
{
    for (const QString& id : textIds)
        addRow(id);
}

void ValidationIndicator::addRow(const QString& textId)
{
    // The height is read before the new row is attached, so the row cannot count towards its own
    // offset: at a height of 24 it starts at 44.
    const qreal y = _rows.isEmpty() ? 0 : height() + ROW_PADDING_BOTTOM;
    auto* row = addChild(std::make_unique<DisplayObject>());
    auto* checkMark = row->addChild(getDrawable(QStringLiteral("@drawables/checkMark")));
    checkMark->setPos(0, 0);
    auto* label = row->addChild(TextFieldUtil::getSingleLineTextField());
    label->setText(getString(textId));
    TextStyleFormat::apply(*label, getStyle(QStringLiteral("@styles/uiValidationIndicatorLabelStyle")));
    label->setPos(checkMark->width() + CHECKMARK_PADDING_LEFT, (checkMark->height() - label->textHeight()) / 2);
    row->setPos(0, y);
    tintRow(*row, _invalidColor);
    _rows << row;
}

void ValidationIndicator::setIndication(const QList<bool>& flags)
{
    // Rows without a flag keep the colour they have.
    for (int i = 0; i < _rows.size() && i < flags.size(); ++i)
        tintRow(*_rows.at(i), flags.at(i) ? _validColor : _invalidColor);
}

void ValidationIndicator::tintRow(DisplayObject& row, quint32 color)
{
    row.setTint(QColor(QRgb(color)));
    row.setTintAmount(1);
}
