// quorb-pdf-report: the report the app saves, for a record given on the
// command line. Exit status 0 on success, 1 when an input cannot be read or
// the report cannot be made, 2 for wrong arguments.
#include "calculator/pdf/PDFDataModel.h"
#include "calculator/pdf/PDFGenerateCommand.h"
#include "calculator/pdf/PDFReportValues.h"
#include "calculator/pdf/PDFSaveCommand.h"
#include "quorbmath/helpers/FormatHelper.h"
#include "quorbmath/helpers/Today.h"
#include "services/QuorbService.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <exception>

namespace {

// Hands the status back, so that main() can report and leave in one return statement.
int fail(int status, const QString& message)
{
    QTextStream(stderr) << "quorb-pdf-report: " << message << '\n';
    return status;
}

// Throws with the path and the system's reason when the file cannot be opened; main() turns that
// into exit status 1. The content is taken as UTF-8.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()).toStdString());
    return QString::fromUtf8(file.readAll());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the PDF report of an employee record."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("record"), QStringLiteral("The employee record (JSON)."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("The PDF file to write."));
    const QCommandLineOption progressOption(QStringLiteral("progress"), QStringLiteral("A saved progress to replay."),
                                            QStringLiteral("file"));
    const QCommandLineOption todayOption(QStringLiteral("today"), QStringLiteral("The date to take as today."),
                                         QStringLiteral("DD.MM.YYYY"));
    parser.addOption(progressOption);
    parser.addOption(todayOption);
    // Ends the program itself on --help or an unknown option, so the code below sees only options
    // that were parsed.
    parser.process(app);
    if (parser.positionalArguments().size() != 2)
        return fail(2, QStringLiteral("expects a record file and an output file; see --help"));
    if (parser.isSet(todayOption)) {
        // The empty date is the fallback for text that does not parse, and the check on valid()
        // then refuses it before any file is read.
        const DumbDate today = FormatHelper::parseGermanDate(parser.value(todayOption), DumbDate());
        if (!today.valid())
            return fail(2, QStringLiteral("--today needs a date as DD.MM.YYYY"));
        // Must happen before the service is set up and before today() is read below, so that
        // figures and report use the same day.
        Today::setToday(today);
    }
    try {
        WhiteLabelContext& context = WhiteLabelContext::instance();
        // The root comes first because the brand is loaded from it.
        context.setAssetRoot(ResourceConfig::defaultAssetRoot());
        context.loadNow();
        QuorbService service;
        // Without --progress the service gets a null string; a progress file that cannot be opened
        // ends the run instead of being left out.
        service.setup(readText(parser.positionalArguments().at(0)),
                      parser.isSet(progressOption) ? readText(parser.value(progressOption)) : QString());
        const DumbDate& today = Today::today();
        // The day is passed on by its parts: --today 01.02.2024 becomes QDate(2024, 2, 1).
        const PDFReportValues values = PDFReportValues::gather(service, QDate(today.year, today.month, today.day));
        PDFDataModel model;
        // The document is composed and rendered as an argument, so it is complete before
        // writeOwnerOnly() starts; an exception while composing leaves the output path untouched
        // by that call.
        PDFSaveCommand::writeOwnerOnly(parser.positionalArguments().at(1),
                                       PDFGenerateCommand::writeDocument(PDFGenerateCommand::composePage(model, values)));
    } catch (const std::exception& error) {
        // Unreadable inputs and failures in the brand, the calculation or the report all end here.
        // readText() stored its message as UTF-8, so it is decoded the same way.
        return fail(1, QString::fromUtf8(error.what()));
    }
    return 0;
}
