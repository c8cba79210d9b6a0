#pragma once

#include <QDate>
#include <QVariantMap>

class QuorbService;

// The report's values gathered from the pension service: groups "general",
// "left" (today) and "right" (at pension start) of texts, and the two
// balances that pick the bars' colours.
struct PDFReportValues
{
    QVariantMap texts;
    double balanceToday = 0;
    double balanceAtPension = 0;

    static PDFReportValues gather(const QuorbService& service, const QDate& today);

    QString general(const QString& key) const { return group("general", key); }
    QString left(const QString& key) const { return group("left", key); }
    QString right(const QString& key) const { return group("right", key); }

private:
    QString group(const char* name, const QString& key) const;
};
