#pragma once

// The bounds, in scene pixels, inside which a path keeps its control points.
class CalculationArea
{
public:
    CalculationArea(double minX, double minY, double maxX, double maxY)
        : _minX(minX), _minY(minY), _maxX(maxX), _maxY(maxY)
    {
    }

    double minX() const { return _minX; }
    double minY() const { return _minY; }
    double maxX() const { return _maxX; }
    double maxY() const { return _maxY; }
    void setMinX(double v) { _minX = v; }
    void setMinY(double v) { _minY = v; }
    void setMaxX(double v) { _maxX = v; }
    void setMaxY(double v) { _maxY = v; }

private:
    double _minX, _minY, _maxX, _maxY;
};
