/*
 * Supplies the list of videos to make, either from a fixed table or from a JSON description. A
 * described video gets its length from the latest time code found in it, rounded up, plus
 * TAIL_SECONDS. Both ways return a vector by value and keep no state; an empty one from a
 * description tells the caller to stay with the table.
 */
#include "DemoVideoTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cmath>

std::vector<DemoVideo> DemoVideoTable::builtIn()
{
    // Video 0 runs past its last subtitle at 527 s (15 s long).
    return {
        {0, QStringLiteral("Altersrente_Main_C.mp4"), QStringLiteral("Altersrente"), 542 + TAIL_SECONDS},
        {1, QStringLiteral("Versorgungsluecke_Main_C.mp4"), QStringLiteral("Versorgungslücke"), 60},
        {2, QStringLiteral("Invaliditaetsrente_Main_C.mp4"), QStringLiteral("Invaliditätsrente"), 60},
        {3, QStringLiteral("Hinterbliebenenrente_Main_C.mp4"), QStringLiteral("Hinterbliebenenrente"), 60},
        {4, QStringLiteral("Versorgungsausgleich_Main_C.mp4"), QStringLiteral("Versorgungsausgleich"), 60},
        {5, QStringLiteral("Entgeltumwandlung_Main_C.mp4"), QStringLiteral("Entgeltumwandlung"), 60},
    };
}

std::vector<DemoVideo> DemoVideoTable::fromDescription(const QString& text)
{
    QString filled = text;
    // A bare @NAME@ is not valid JSON, so the whole text would fail to parse; "timecode": @X@
    // becomes "timecode": 0.
    filled.replace(QRegularExpression(QStringLiteral("@[A-Za-z0-9_]+@")), QStringLiteral("0"));
    std::vector<DemoVideo> videos;
    // Text that does not parse gives an empty array here, hence an empty result and no error.
    for (const QJsonValue& value : QJsonDocument::fromJson(filled.toUtf8()).object().value(QStringLiteral("videos")).toArray()) {
        const QJsonObject video = value.toObject();
        const QString fileName = video.value(QStringLiteral("filename")).toString();
        if (fileName.isEmpty())
            continue;
        const QString label = video.value(QStringLiteral("label")).toString();
        videos.push_back({video.value(QStringLiteral("id")).toInt(), fileName, label.isEmpty() ? fileName : label,
                          lastTimeCode(video) + TAIL_SECONDS});
    }
    return videos;
}

// A subtitle at 527 lasting 15 and a decision at 540.2 give 542.
int DemoVideoTable::lastTimeCode(const QJsonObject& video)
{
    double last = 0;
    auto take = [&last](const QJsonValue& value) {
        // A missing key is no double and leaves the maximum alone.
        if (value.isDouble())
            last = std::max(last, value.toDouble());
    };
    for (const QString& list : {QStringLiteral("subtitles"), QStringLiteral("optionals")})
        for (const QJsonValue& item : video.value(list).toArray())
            take(item.toObject().value(QStringLiteral("timecode")).toDouble() +
                 item.toObject().value(QStringLiteral("duration")).toDouble());
    // These are points in time, so no duration is added.
    for (const QJsonValue& item : video.value(QStringLiteral("decisions")).toArray())
        for (const QString& key : {QStringLiteral("timecode"), QStringLiteral("leftTimeCode"), QStringLiteral("rightTimeCode")})
            take(item.toObject().value(key));
    for (const QJsonValue& item : video.value(QStringLiteral("overlays")).toArray())
        take(item.toObject().value(QStringLiteral("timecode")));
    return int(std::ceil(last));
}
