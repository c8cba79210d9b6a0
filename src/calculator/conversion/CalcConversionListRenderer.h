#pragma once

#include "calculator/conversion/CalcConsiderationListVO.h"
#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <QImage>
#include <memory>

class TextField;

// One amount row of the deferred-compensation panel: label, info icon when
// the record has an info text, the amount at the right and an optional
// divider. It follows its record's changes; a tap anywhere on a row with an
// info text asks for the info overlay.
class CalcConversionListRenderer : public ResourceSprite
{
    Q_OBJECT

public:
    static constexpr double SIDE_GAP = 34;
    static inline const QString NO_VALUE = QStringLiteral("---,--");

    // Both in pixels.
    CalcConversionListRenderer(int w, int h);

    const std::shared_ptr<CalcConsiderationListVO>& data() const { return _data; }
    void setData(std::shared_ptr<CalcConsiderationListVO> data);
    // The row on white, W x H.
    QImage getScreenShot() const;

    int rowWidth() const { return _width; }
    int rowHeight() const { return _height; }
    TextField* labelText() const { return _label; }
    TextField* valueText() const { return _value; }
    DisplayObject* infoIcon() const { return _infoIcon; }
    DisplayObject* divider() const { return _divider; }

private:
    void updateValue();
    void place();

    double _scale;
    int _width;
    int _height;
    double _sideGap;
    std::shared_ptr<CalcConsiderationListVO> _data;
    TextField* _label = nullptr;
    TextField* _value = nullptr;
    DisplayObject* _infoIcon = nullptr;
    DisplayObject* _divider = nullptr;
    ListenerScope _listeners;
    ListenerScope _dataListeners;
};
