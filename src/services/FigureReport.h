#pragma once

#include <QJsonObject>

class FigureSink;
class QuorbService;

// Every figure the pension service hands out for the model it holds, keyed
// by the service's call forms: getters by name ("incomeBrutto"), getters
// with arguments once per argument set ("getPetExpense(true)",
// "calcExpensesById(2,true,1)", "getSelectionForId(3,false)"). The prices
// cover every expense id with each of its options in both modes, the
// selections and hand-set values every id of ExpenseIDs in both modes.
class FigureReport
{
public:
    // Hands every figure to the sink, in a fixed order. Reading a figure may
    // throw what the service throws.
    static void walk(const QuorbService& service, FigureSink& sink);
    // The figures as one JSON object: numbers that are no number (a search
    // without result) are null, dates "yyyy-MM-dd".
    static QJsonObject collect(const QuorbService& service);

private:
    static void walkRecordValues(const QuorbService& service, FigureSink& sink);
    static void walkMoney(const QuorbService& service, FigureSink& sink);
    static void walkConversion(const QuorbService& service, FigureSink& sink);
    static void walkPrices(const QuorbService& service, FigureSink& sink);
    static void walkRecords(const QuorbService& service, FigureSink& sink);
};
