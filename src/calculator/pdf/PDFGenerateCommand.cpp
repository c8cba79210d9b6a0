/*
 * Turns the gathered values into PDF bytes in one pass: execute gathers them, composePage paints
 * bars and texts into a picture, and writeDocument wraps that picture in a page and lets
 * PDFIncrementalUpdate correct its size. The bytes and the values end up in PDFDataModel. Errors
 * travel as exceptions up to execute, which turns them into a failed step.
 */
#include "calculator/pdf/PDFGenerateCommand.h"

#include "calculator/pdf/PDFDataModel.h"
#include "calculator/pdf/PDFIncrementalUpdate.h"
#include "calculator/pdf/PDFReportValues.h"
#include "calculator/pdf/PDFTemplateView.h"
#include "quorbmath/helpers/Today.h"
#include "services/QuorbService.h"
#include "shell/Debug.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

// Position key, group and value key of every text, in drawing order.
struct Placement
{
    const char* position;
    const char* group;
    // Null marks the one text that is joined from two values, name and age.
    const char* value;
};

// Both columns use the same value keys, and the group tells them apart: "bruttoIncome" fills
// "bruttoIncomeLeft" from "left" and "legalPension" from "right". Each position key must exist in
// the model's table, or composePage throws.
const Placement PLACEMENTS[] = {
    {"dateHeader", "general", "currentDate"},
    {"nameAndAge", "general", nullptr},
    {"dateSubline", "general", "currentDate"},
    {"bruttoIncomeLeft", "left", "bruttoIncome"},
    {"miscIncomeLeft", "left", "miscIncome"},
    {"sumBruttoLeft", "left", "sumBrutto"},
    {"sumNetLeft", "left", "sumNet"},
    {"expFamilyLeft", "left", "expFamily"},
    {"expPetLeft", "left", "expPet"},
    {"expVehicleLeft", "left", "expVehicle"},
    {"expHousingLeft", "left", "expHousing"},
    {"expVacationLeft", "left", "expVacation"},
    {"expMiscLeft", "left", "expMisc"},
    {"expBalanceSum", "left", "expBalanceSum"},
    {"sumBalanceLeftInc", "left", "sumBalanceIncoming"},
    {"sumBalanceLeftExp", "left", "sumBalanceExpenses"},
    {"sumBalanceLeftTotal", "left", "sumBalanceTotal"},
    {"balanceStaticTextLeft", "general", "balanceStaticText"},
    {"dateSublineRight", "right", "pensionDate"},
    {"legalPension", "right", "bruttoIncome"},
    {"workPension", "right", "workIncome"},
    {"miscPension", "right", "miscIncome"},
    {"sumBruttoRight", "right", "sumBrutto"},
    {"sumNetRight", "right", "sumNet"},
    {"expFamilyRight", "right", "expFamily"},
    {"expPetRight", "right", "expPet"},
    {"expVehicleRight", "right", "expVehicle"},
    {"expHousingRight", "right", "expHousing"},
    {"expVacationRight", "right", "expVacation"},
    {"expMiscRight", "right", "expMisc"},
    {"expBalanceSumRight", "right", "expBalanceSum"},
    {"sumBalanceRightInc", "right", "sumBalanceIncoming"},
    {"sumBalanceRightExp", "right", "sumBalanceExpenses"},
    {"sumBalanceTotalRight", "right", "sumBalanceTotal"},
    {"balanceStaticTextRight", "general", "balanceStaticText"},
};

// A group or value key that is missing gives an empty text, not an error. A name "Ada" and an age
// "41" become "Ada, 41".
QString textOf(const PDFReportValues& values, const Placement& placement)
{
    if (!placement.value)
        return values.general(QStringLiteral("name")) + QStringLiteral(", ") + values.general(QStringLiteral("age"));
    return values.texts.value(QLatin1String(placement.group)).toMap().value(QLatin1String(placement.value)).toString();
}

void addBar(PDFTemplateView& view, const PDFDataModel::Entry& entry, double balance)
{
    view.addShape(entry.x, entry.y, entry.width, entry.height, PDFGenerateCommand::barColour(balance));
}

// QDate counts months from 1 and receives the month unchanged.
QDate todayDate()
{
    const DumbDate& today = Today::today();
    return QDate(today.year, today.month, today.day);
}

} // namespace

void PDFGenerateCommand::execute()
{
    bool success = false;
    try {
        PDFDataModel& model = inject<PDFDataModel>();
        const PDFReportValues values = PDFReportValues::gather(inject<QuorbService>(), todayDate());
        // The model is set only after writeDocument has returned, so a failure on the way leaves
        // its earlier document in place.
        model.setPdf(writeDocument(composePage(model, values)));
        model.setData(values.texts);
        Debug::info(this, QStringLiteral("done."));
        success = true;
    } catch (const std::exception& error) {
        Debug::error(this, QStringLiteral("The report could not be made: ") + QString::fromUtf8(error.what()));
    }
    // Stands outside the try block, so success and failure both complete the step, exactly once.
    complete(success);
}

// A balance of exactly 0 is green; -0.01 is red.
quint32 PDFGenerateCommand::barColour(double balance)
{
    return balance >= 0 ? COLOR_GREEN : COLOR_RED;
}

QImage PDFGenerateCommand::composePage(PDFDataModel& model, const PDFReportValues& values)
{
    // Has to precede the first position call, which throws on an empty table.
    model.generatePositions();
    PDFTemplateView view;
    // The bars are added before the texts, because the balance texts lie within their area.
    addBar(view, model.position(QStringLiteral("balanceBarLeft")), values.balanceToday);
    addBar(view, model.position(QStringLiteral("balanceBarRight")), values.balanceAtPension);
    for (const Placement& placement : PLACEMENTS) {
        const PDFDataModel::Entry& entry = model.position(QLatin1String(placement.position));
        view.addText(textOf(values, placement), entry.x, entry.y, entry.format, entry.align);
    }
    QImage page(view.getChildAt(0)->contentBounds().size().toSize(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    page.fill(Qt::white);
    view.drawInto(page);
    return page;
}

QByteArray PDFGenerateCommand::writeDocument(const QImage& page)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer's life before the bytes are read. The painter is
        // declared after the writer, so it is destroyed first, also when an exception is thrown.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        // Without margins the painter's origin is the corner of the sheet, so the picture can
        // reach every edge.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        writer.setResolution(RESOLUTION_DPI);
        writer.setCreator(QStringLiteral("Quorb"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("The PDF writer could not start a page");
        // The picture goes in as it is: losslessly, at x 0, filling the page.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        // The rectangle is computed at the resolution set on the writer; with a different one the
        // picture would not match the page.
        painter.drawImage(QRectF(QPointF(0, 0), writer.pageLayout().fullRectPixels(RESOLUTION_DPI).size()), page);
        painter.end();
    }
    if (bytes.isEmpty())
        throw std::runtime_error("The PDF writer produced no document");
    // The writer rounds the page to whole points; the page is the picture's
    // pixels at 300 dpi instead, which is A4 to a tenth of a millimetre.
    const QSizeF points = QSizeF(page.size()) * 72.0 / RESOLUTION_DPI;
    // For a picture of 2480 by 3508 pixels, points is 2480 * 72 / 300 = 595.2 by 3508 * 72 / 300 =
    // 841.92.
    return PDFIncrementalUpdate::apply(bytes, points);
}
