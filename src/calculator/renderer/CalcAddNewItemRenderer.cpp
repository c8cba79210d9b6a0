/*
 * Chooses between two looks each time a node is bound. The look must be set before the base class
 * binds the node, because the base's refresh steps read the label format and arrow icon from it.
 * For a member, the label and icon are then replaced and the row is laid out again.
 */
#include "calculator/renderer/CalcAddNewItemRenderer.h"

#include "calculator/CalcLabel.h"
#include "calculator/CalculatorModel.h"
#include "platform/TextField.h"

CalcAddNewItemRenderer::CalcAddNewItemRenderer(int totalW, int totalH, bool smartphone)
    : CalcListBaseItemRenderer(totalW, totalH, false, smartphone)
{
    chooseLook(false);
}

void CalcAddNewItemRenderer::chooseLook(bool member)
{
    _member = member;
    if (member) {
        labelTextFormat = getStyle(QStringLiteral("@styles/calcListBaseItemRendererLabel"));
        defaultColor = DEFAULT_COLOR;
        goDeeperIconName = QStringLiteral("@drawables/iconCalcEdit");
    } else {
        labelTextFormat = getStyle(QStringLiteral("@styles/calcListAddNewItemRendererLabel"));
        defaultColor = getColor(QStringLiteral("@colors/lightGrey"));
        goDeeperIconName = QStringLiteral("@drawables/iconCalcPlus");
    }
}

void CalcAddNewItemRenderer::applyMember()
{
    for (const CalcListNode& child : *_data->children) {
        // The first selected child decides; its own first child holds the gender and age.
        if (!child->selected())
            continue;
        if (!child->hasChildren())
            return;
        const CalcListNode& editor = child->children->front();
        // Label and icon are stored in the node, but the age goes only into the displayed text, so
        // repeated binding never appends it twice.
        _data->label = CalculatorModel::getGenderLabel(editor->gender);
        _data->iconStr = CalculatorModel::getGenderIcon(editor->gender);
        refreshIcon();
        QString text = _data->label;
        if (editor->gender == CalcListDataVO::GENDER_CHILD_MALE || editor->gender == CalcListDataVO::GENDER_CHILD_FEMALE)
            text += QStringLiteral(" (") + QString::number(editor->age()) + QStringLiteral(")");
        CalcLabel::set(*_label, text, labelTextFormat);
        return;
    }
}

void CalcAddNewItemRenderer::setData(const CalcListNode& node)
{
    // Tests whether a children list exists, not whether it has entries.
    if (node)
        chooseLook(bool(node->children));
    CalcListBaseItemRenderer::setData(node);
    if (!node)
        return;
    if (_member)
        applyMember();
    posElements();
    onUpdateItemRenderer();
}

void CalcAddNewItemRenderer::onUpdateItemRenderer()
{
    // The base update is not called, so a notice from the node changes nothing but the amount's
    // visibility.
    if (_valueLabel)
        _valueLabel->setVisible(_member && !_data->ignoreForSumCounting());
}
