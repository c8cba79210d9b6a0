#pragma once

#include <QPoint>
#include <QString>
#include <vector>

class FamilyMember2D;

// The state of one path move of a family figure: the point it stands on
// (a whole index, counting down to 0) and its scale.
struct BezierPathAnimDAO
{
    unsigned index = 0;
    std::vector<QPoint> vPth;
    FamilyMember2D* fm2d = nullptr;
    double scl = 1;
    QString id;
};
