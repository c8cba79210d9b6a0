// quorb-calc: prints every figure the pension service hands out for one
// employee record (the backend's JSON), optionally with a saved progress
// replayed, so that anyone can check a figure without the app. The figures
// come from the pension service itself, set up as at a login. Exit status 0
// on success, 1 when the record or the progress cannot be read or the
// calculation fails (a record that cannot be a person's is refused with the
// broken rule), 2 for wrong arguments.
#include "services/FigureReport.h"
#include "quorbmath/errors/RecordError.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"
#include "services/ProgressText.h"
#include "services/QuorbService.h"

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

std::optional<QByteArray> readFile(const QString& path, const QString& what, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the %1 %2: %3").arg(what, path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

// The service would take any text; a record that is no JSON object is
// reported here with where it breaks.
std::optional<QString> readRecord(const QString& path, QString& error)
{
    const std::optional<QByteArray> bytes = readFile(path, QStringLiteral("record"), error);
    if (!bytes) {
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &parseError);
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
    return QString::fromUtf8(*bytes);
}

// The service goes on without a progress it cannot read; asked for one by
// name, the tool says so instead of printing the record's figures alone.
std::optional<QString> readProgress(const QString& path, QString& error)
{
    const std::optional<QByteArray> bytes = readFile(path, QStringLiteral("progress"), error);
    if (!bytes) {
        return std::nullopt;
    }
    const QString text = QString::fromLatin1(*bytes).trimmed();
    try {
        ProgressText::read(text);
    } catch (const std::exception& exception) {
        error = QStringLiteral("the progress %1 cannot be read: %2").arg(path, exception.what());
        return std::nullopt;
    }
    return text;
}

bool setToday(const QString& text)
{
    const DumbDate today = FormatHelper::parseGermanDate(text, DumbDate());
    // parseGermanDate takes day 31 of February; a fixed today must be a real date.
    if (!today.valid() || today.toDate().day() != today.day || today.toDate().month() != today.month) {
        return false;
    }
    Today::setToday(today);
    return true;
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
    if (parser.isSet(todayOption) && !setToday(parser.value(todayOption))) {
        return fail(EXIT_USAGE,
                    QStringLiteral("--today needs a date as DD.MM.YYYY, not '%1'").arg(parser.value(todayOption)));
    }

    QString error;
    const std::optional<QString> record = readRecord(parser.positionalArguments().first(), error);
    if (!record) {
        return fail(EXIT_UNREADABLE, error);
    }
    std::optional<QString> progress;
    if (parser.isSet(progressOption)) {
        progress = readProgress(parser.value(progressOption), error);
        if (!progress) {
            return fail(EXIT_UNREADABLE, error);
        }
    }
    try {
        QuorbService service;
        service.setup(*record, progress.value_or(QString()));
        const QByteArray text = QJsonDocument(FigureReport::collect(service)).toJson(QJsonDocument::Indented);
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    } catch (const RecordError& refusal) {
        return fail(EXIT_UNREADABLE, QStringLiteral("the record %1 cannot be computed: %2")
                                         .arg(parser.positionalArguments().first(), refusal.what()));
    } catch (const std::exception& exception) {
        return fail(EXIT_UNREADABLE, QStringLiteral("the calculation failed: %1").arg(exception.what()));
    }
    return 0;
}
