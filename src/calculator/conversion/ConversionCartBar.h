#pragma once

#include "calculator/conversion/CalcConsiderationConversionVO.h"
#include "platform/DisplayObject.h"

#include <memory>

// One piece of the stacked bar; the chart draws into it.
class ConversionCartBar : public DisplayObject
{
    Q_OBJECT

public:
    explicit ConversionCartBar(std::shared_ptr<CalcConsiderationConversionVO> vo);

    const std::shared_ptr<CalcConsiderationConversionVO>& vo() const { return _vo; }
    void setVo(std::shared_ptr<CalcConsiderationConversionVO> vo) { _vo = std::move(vo); }

private:
    std::shared_ptr<CalcConsiderationConversionVO> _vo;
};
