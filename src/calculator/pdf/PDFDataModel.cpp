/*
 * Holds the page layout as a table from position key to entry, and clears the two independent
 * halves of the model's state. generatePositions has to run before position is asked for a key,
 * since the table starts out empty. Dropping the document leaves the user's report flag and path
 * alone, and resetting the user leaves the document alone.
 */
#include "calculator/pdf/PDFDataModel.h"

#include <stdexcept>

namespace {

const QString LEFT = QStringLiteral("left");
const QString RIGHT = QStringLiteral("right");

// Width and height stay 0. The "@styles/" prefix keeps the format from ever being empty, which is
// what makes isBar answer false here.
PDFDataModel::Entry text(int x, int y, const QString& align, const char* style)
{
    return {x, y, align, QStringLiteral("@styles/") + QLatin1String(style), 0, 0};
}

// Align and format stay empty; isBar recognises a bar by the empty format alone.
PDFDataModel::Entry bar(int x, int y, int width, int height)
{
    return {x, y, {}, {}, width, height};
}

} // namespace

// Assigns a whole new table, so references handed out earlier by position must not be used after
// this call.
void PDFDataModel::generatePositions()
{
    constexpr int L = leftColumnRightMaxPosition;
    constexpr int LL = leftColumnLeftPosition;
    constexpr int R = rightColumnRightMaxPosition;
    // Entries that belong together share their numbers, so move them together. The left bar spans
    // x 350 to 350 + 715 = 1065, the x of the right-aligned sums above it, and y 3095 to 3095 +
    // 120 = 3215, which takes in the balance texts at y 3120. Each bar's static text starts 75
    // pixels in: 350 + 75 = 425 and 1415 + 75 = 1490.
    _positionData = {
        {QStringLiteral("dateHeader"), text(775, 98, LEFT, "pdfDateHeadline")},
        {QStringLiteral("nameAndAge"), text(408, 495, LEFT, "pdfNameAndAge")},
        {QStringLiteral("dateSubline"), text(860, 915, LEFT, "pdfNameAndAge")},
        {QStringLiteral("bruttoIncomeLeft"), text(LL, 1286, RIGHT, "pdfTableValues")},
        {QStringLiteral("miscIncomeLeft"), text(LL, 1440, RIGHT, "pdfTableValues")},
        {QStringLiteral("sumBruttoLeft"), text(LL, 1665, RIGHT, "pdfSums")},
        {QStringLiteral("sumNetLeft"), text(L, 1665, RIGHT, "pdfSums")},
        {QStringLiteral("expFamilyLeft"), text(L, 2005, RIGHT, "pdfTableValues")},
        {QStringLiteral("expPetLeft"), text(L, 2105, RIGHT, "pdfTableValues")},
        {QStringLiteral("expVehicleLeft"), text(L, 2205, RIGHT, "pdfTableValues")},
        {QStringLiteral("expHousingLeft"), text(L, 2305, RIGHT, "pdfTableValues")},
        {QStringLiteral("expVacationLeft"), text(L, 2405, RIGHT, "pdfTableValues")},
        {QStringLiteral("expMiscLeft"), text(L, 2505, RIGHT, "pdfTableValues")},
        {QStringLiteral("expBalanceSum"), text(L, 2630, RIGHT, "pdfSums")},
        {QStringLiteral("sumBalanceLeftInc"), text(1065, 2865, RIGHT, "pdfBalanceSums")},
        {QStringLiteral("sumBalanceLeftExp"), text(1065, 2965, RIGHT, "pdfBalanceSums")},
        {QStringLiteral("sumBalanceLeftTotal"), text(995, 3120, RIGHT, "pdfFinalBalance")},
        {QStringLiteral("dateSublineRight"), text(1935, 915, LEFT, "pdfNameAndAge")},
        {QStringLiteral("legalPension"), text(1890, 1286, RIGHT, "pdfTableValues")},
        {QStringLiteral("workPension"), text(1890, 1385, RIGHT, "pdfTableValues")},
        {QStringLiteral("miscPension"), text(1890, 1535, RIGHT, "pdfTableValues")},
        {QStringLiteral("sumBruttoRight"), text(1890, 1665, RIGHT, "pdfSums")},
        {QStringLiteral("sumNetRight"), text(R, 1665, RIGHT, "pdfSums")},
        {QStringLiteral("expFamilyRight"), text(R, 2005, RIGHT, "pdfTableValues")},
        {QStringLiteral("expPetRight"), text(R, 2105, RIGHT, "pdfTableValues")},
        {QStringLiteral("expVehicleRight"), text(R, 2205, RIGHT, "pdfTableValues")},
        {QStringLiteral("expHousingRight"), text(R, 2305, RIGHT, "pdfTableValues")},
        {QStringLiteral("expVacationRight"), text(R, 2405, RIGHT, "pdfTableValues")},
        {QStringLiteral("expMiscRight"), text(R, 2505, RIGHT, "pdfTableValues")},
        {QStringLiteral("expBalanceSumRight"), text(R, 2630, RIGHT, "pdfSums")},
        {QStringLiteral("sumBalanceRightInc"), text(2122, 2865, RIGHT, "pdfBalanceSums")},
        {QStringLiteral("sumBalanceRightExp"), text(2122, 2965, RIGHT, "pdfBalanceSums")},
        {QStringLiteral("sumBalanceTotalRight"), text(2065, 3120, RIGHT, "pdfFinalBalance")},
        {QStringLiteral("balanceBarLeft"), bar(350, 3095, 715, 120)},
        {QStringLiteral("balanceBarRight"), bar(1415, 3095, 715, 120)},
        {QStringLiteral("balanceStaticTextLeft"), text(425, 3120, LEFT, "pdfFinalBalance")},
        {QStringLiteral("balanceStaticTextRight"), text(1490, 3120, LEFT, "pdfFinalBalance")},
    };
}

// Returns a reference into the table, not a copy. An unknown key throws instead of yielding an
// empty entry, so a misspelt key stops the report rather than placing a text at 0, 0.
const PDFDataModel::Entry& PDFDataModel::position(const QString& key) const
{
    const auto found = _positionData.constFind(key);
    if (found == _positionData.constEnd())
        throw std::out_of_range("No report position named " + key.toStdString());
    return *found;
}

// Keeps the flag and the path, so a report already saved can still be opened afterwards.
void PDFDataModel::dropDocument()
{
    _currentPDF.clear();
    _currentPDFData.clear();
}

// Changes only what the model remembers; a file on disk stays where it is.
void PDFDataModel::resetUser()
{
    _pdfGenerated = false;
    _file.clear();
}
