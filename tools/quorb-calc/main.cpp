// quorb-calc: prints every figure the pension service hands out for one
// employee record (the backend's JSON), so that anyone can check a figure
// without the app. Exit status 0 on success, 1 when the record cannot be read
// or the calculation fails, 2 for wrong arguments.
#include "quorbmath/helpers/FigureReport.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/LibraryFigures.h"
#include "quorbmath/helpers/Today.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <optional>

namespace {

constexpr int EXIT_UNREADABLE = 1;
constexpr int EXIT_USAGE = 2;

int fail(int status, const QString& message)
{
    QTextStream(stderr) << "quorb-calc: " << message << '\n';
    return status;
}

std::optional<QJsonObject> readRecord(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the record %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = QStringLiteral("the record %1 is no JSON: %2 at offset %3")
                    .arg(path, parseError.errorString())
                    .arg(parseError.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        error = QStringLiteral("the record %1 is no JSON object").arg(path);
        return std::nullopt;
    }
    return document.object();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorb-calc"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints every pension figure of an employee record as JSON."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("record"), QStringLiteral("The employee record (JSON)."));
    const QCommandLineOption progressOption(QStringLiteral("progress"),
                                            QStringLiteral("A saved progress text to replay."),
                                            QStringLiteral("file"));
    const QCommandLineOption todayOption(QStringLiteral("today"), QStringLiteral("The date to take as today."),
                                         QStringLiteral("DD.MM.YYYY"));
    parser.addOption(progressOption);
    parser.addOption(todayOption);
    if (!parser.parse(QCoreApplication::arguments())) {
        return fail(EXIT_USAGE, parser.errorText());
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parser.showHelp();
    }
    if (parser.positionalArguments().size() != 1) {
        return fail(EXIT_USAGE, QStringLiteral("expects exactly one record file; see --help"));
    }
    if (parser.isSet(progressOption)) {
        return fail(EXIT_USAGE, QStringLiteral("--progress needs the pension service, which replays saved "
                                               "progress; this build computes from the record alone"));
    }
    if (parser.isSet(todayOption)) {
        const DumbDate today = FormatHelper::parseGermanDate(parser.value(todayOption), DumbDate());
        if (!today.valid() || !today.toDate().isValid() || today.toDate().day() != today.day) {
            return fail(EXIT_USAGE, QStringLiteral("--today needs a date as DD.MM.YYYY, not '%1'")
                                        .arg(parser.value(todayOption)));
        }
        Today::setToday(today);
    }

    QString error;
    const std::optional<QJsonObject> record = readRecord(parser.positionalArguments().first(), error);
    if (!record) {
        return fail(EXIT_UNREADABLE, error);
    }
    try {
        LibraryFigures figures(*record);
        const QJsonObject report = FigureReport::collect(figures);
        const QByteArray text = QJsonDocument(report).toJson(QJsonDocument::Indented);
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    } catch (const std::exception& exception) {
        return fail(EXIT_UNREADABLE, QStringLiteral("the calculation failed: %1").arg(exception.what()));
    }
    return 0;
}
