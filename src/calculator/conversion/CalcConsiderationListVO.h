#pragma once

#include "platform/EventDispatcher.h"

#include <QString>
#include <limits>
#include <optional>

// One amount row of the deferred-compensation panel. The row view listens to
// it: a changed value sends ConversionSideBarEvent::ON_UPDATE_LIST_ITEM.
class CalcConsiderationListVO : public EventDispatcher
{
public:
    CalcConsiderationListVO(QString label, bool hasDivider, std::optional<QString> infoText);

    // From a counter of the whole process, so the info overlay can find the row.
    int id() const { return _id; }
    const QString& label() const { return _label; }
    bool hasDivider() const { return _hasDivider; }
    const std::optional<QString>& infoText() const { return _infoText; }

    double value() const { return _value; }
    // Stores and announces a changed value; a NaN held or written always counts as changed.
    void setValue(double value);

private:
    static int nextId();

    int _id;
    QString _label;
    bool _hasDivider;
    std::optional<QString> _infoText;
    double _value = std::numeric_limits<double>::quiet_NaN();
};
