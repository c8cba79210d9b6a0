#pragma once

#include "platform/AsyncCommand.h"

#include <QByteArray>

class PDFDataModel;
struct PDFReportValues;

// Gathers today's figures and those at pension start, composes the page on
// the template and makes a one-page A4 document of it in memory. Any error
// (a missing brand resource, a service that is not set up) fails the step.
class PDFGenerateCommand : public AsyncCommand
{
public:
    static constexpr quint32 COLOR_GREEN = 0x6AB739;
    static constexpr quint32 COLOR_RED = 0xB02D18;
    static constexpr int RESOLUTION_DPI = 300;

    void execute() override;

    // The bar's colour: green unless the balance is a gap (below 0).
    static quint32 barColour(double balance);
    // The page's picture: template, bars and texts, one pixel per template pixel.
    static QImage composePage(PDFDataModel& model, const PDFReportValues& values);
    // A4 portrait at 300 dpi with the picture filling the page, unscaled.
    static QByteArray writeDocument(const QImage& page);
};
