/*
 * Turns two constant tables into shared records whose texts come from the white-label resources.
 * The lists are kept in optionals, and a filled one makes its create method return at once, so a
 * change of variant needs dropListsUnlessBuiltFor before the create calls. Both lists share one
 * variant flag, which is why they are dropped together.
 */
#include "calculator/conversion/ConversionModel.h"

#include "shell/whitelabel/WhiteLabelContext.h"

namespace {

QString text(const char* id)
{
    return WhiteLabelContext::instance().getResource(QString::fromLatin1(id)).toString();
}

struct Segment
{
    const char* normalLabel;
    const char* capitalLabel;
    double initialValue;
    quint32 color;
};

// Order matters: the position becomes the record's id, and the mediator writes values by index.
// The third and fourth entries have other labels in the capital variant, so the mediator picks
// their figures by variant too.
const Segment SEGMENTS[] = {
    {"@strings/calcCCPension", "@strings/calcCCPension", 50, 0x9FD7F2},
    {"@strings/calcCCOperationalPension", "@strings/calcCCOperationalPension", 100, 0x47A1BB},
    {"@strings/calcCCAdditionalPension", "@strings/calcCCCurrent", 150, 0xAFBF76},
    {"@strings/calcCCCurrent", "@strings/calcCCCaptialPowerCurrent", 200, 0xF7D653},
    {"@strings/calcCCFuture", "@strings/calcCCCaptialPowerFuture", 200, 0xD2A4C8},
    {"@strings/calcCCSupplyGap", "@strings/calcCCSupplyGap", 400, 0xB01D3A},
};

struct Row
{
    const char* normalLabel;
    const char* capitalLabel;
    double initialValue;
    bool hasDivider;
    const char* infoText;
};

const Row ROWS[] = {
    {"@strings/calcCCListItemSupplyTarget", "@strings/calcCCListItemSupplyTarget", 3451.52, true,
     "@strings/infoSupplyTarget"},
    {"@strings/calcCCListItemIncomeWithoutChange", "@strings/calcCCListItemIncomeWithoutChangeCapital", 2321.36, true,
     nullptr},
    {"@strings/calcCCListItemIncomeWithChange", "@strings/calcCCListItemIncomeWithChangeCapital", 2911.42, false,
     nullptr},
};

} // namespace

void ConversionModel::createChartData(bool isKapitalWandler)
{
    if (_chartData)
        return;
    _builtForKapitalWandler = isKapitalWandler;
    ConversionChartData segments;
    int id = 0;
    for (const Segment& s : SEGMENTS) {
        auto vo = std::make_shared<CalcConsiderationConversionVO>();
        vo->id = id++;
        vo->label = text(isKapitalWandler ? s.capitalLabel : s.normalLabel);
        vo->initialValue = s.initialValue;
        vo->value = s.initialValue;
        vo->color = s.color;
        segments.push_back(std::move(vo));
    }
    _chartData = std::move(segments);
}

void ConversionModel::createListData(bool isKapitalWandler)
{
    if (_listData)
        return;
    _builtForKapitalWandler = isKapitalWandler;
    ConversionListData rows;
    for (const Row& r : ROWS) {
        // A null infoText becomes nullopt and is not looked up as a key.
        auto vo = std::make_shared<CalcConsiderationListVO>(
            text(isKapitalWandler ? r.capitalLabel : r.normalLabel), r.hasDivider,
            r.infoText ? std::optional<QString>(text(r.infoText)) : std::nullopt);
        vo->setValue(r.initialValue);
        rows.push_back(std::move(vo));
    }
    _listData = std::move(rows);
}

void ConversionModel::dropListsUnlessBuiltFor(bool isKapitalWandler)
{
    if (_builtForKapitalWandler == isKapitalWandler)
        return;
    // Records still held elsewhere through shared pointers, as by the chart, live on until their
    // holders get new lists.
    _chartData.reset();
    _listData.reset();
}
