#pragma once

#include "services/FigureKey.h"

#include <QStringList>

class QDate;
class VersorgungVO;

// Receives the figures of FigureReport::walk one by one, each under its key.
// The report's JSON writer is one sink; a benchmark that measures only the
// calculation is another.
class FigureSink
{
public:
    virtual ~FigureSink() = default;

    virtual void put(const FigureKey& key, double value) = 0;
    virtual void put(const FigureKey& key, int value) = 0;
    virtual void put(const FigureKey& key, unsigned value) = 0;
    virtual void put(const FigureKey& key, bool value) = 0;
    virtual void put(const FigureKey& key, const QString& value) = 0;
    virtual void put(const FigureKey& key, const QStringList& value) = 0;
    virtual void put(const FigureKey& key, const QDate& value) = 0;
    virtual void put(const FigureKey& key, const VersorgungVO& value) = 0;
};
