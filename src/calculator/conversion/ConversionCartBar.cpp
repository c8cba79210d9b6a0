/*
 * Keeps a shared pointer to its record, moved in without copying the record.
 */
#include "calculator/conversion/ConversionCartBar.h"

ConversionCartBar::ConversionCartBar(std::shared_ptr<CalcConsiderationConversionVO> vo) : _vo(std::move(vo))
{
}
