/*
 * Numbers each row from a shared counter and announces changes of its amount.
 */
#include "calculator/conversion/CalcConsiderationListVO.h"

#include "calculator/conversion/ConversionSideBarEvent.h"

#include <cmath>

CalcConsiderationListVO::CalcConsiderationListVO(QString label, bool hasDivider, std::optional<QString> infoText)
    : _id(nextId()), _label(std::move(label)), _hasDivider(hasDivider), _infoText(std::move(infoText))
{
}

int CalcConsiderationListVO::nextId()
{
    // The first row constructed gets 0, the next 1.
    static int counter = 0;
    return counter++;
}

void CalcConsiderationListVO::setValue(double value)
{
    if (value == _value && !std::isnan(value))
        return;
    // Stored before the event goes out, because listeners read the new amount back through
    // value().
    _value = value;
    dispatchEvent(ConversionSideBarEvent(ConversionSideBarEvent::ON_UPDATE_LIST_ITEM));
}
