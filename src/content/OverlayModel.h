#pragma once

#include <QString>

// A stop that shows an information box of three paragraphs and a legend.
struct OverlayModel
{
    double timecode = 0;
    QString text01;
    QString text02;
    QString text03;
    QString legend;
    QString tooltip;
};
