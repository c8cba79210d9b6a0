// The PDF report: the position table, the page's composition, the gathered
// values against the pension service's figures, and the whole sequence on
// "startCreation" with the file it writes or, on failure, does not write.
#include "calculator/CalcPanelHarness.h"

#include "calculator/CalcCurrencyFormatter.h"
#include "calculator/pdf/PDFCreationEvent.h"
#include "calculator/pdf/PDFDataModel.h"
#include "calculator/pdf/PDFEvaluateAccessCommand.h"
#include "calculator/pdf/PDFGenerateCommand.h"
#include "calculator/pdf/PDFReportValues.h"
#include "calculator/pdf/PDFTemplateView.h"
#include "platform/CommandMap.h"
#include "platform/TextField.h"
#include "QuorbSubsystems.h"
#include "services/FigureReport.h"
#include "shell/ApplicationMessageEvent.h"
#include "shell/CommandConfig.h"
#include "security/BackendErrorEvent.h"
#include "shell/CredentialsModel.h"
#include "shell/SecurityEvent.h"
#include "shell/whitelabel/ResourceConfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {

using calctest::CalcPanelHarness;

TEST(PDFDataModelTest, PositionTableIsBuiltAfreshWithItsEntries)
{
    PDFDataModel model;
    model.generatePositions();
    // A copy, so it still holds the first build when the table is generated again and the two can
    // be compared.
    const auto first = model.positionData();
    model.generatePositions();
    EXPECT_EQ(model.positionData(), first);
    EXPECT_EQ(first.size(), 37);
    int bars = 0;
    for (const auto& entry : first)
        bars += entry.isBar() ? 1 : 0;
    // Two bars among 37 entries leave 35 positions for texts.
    EXPECT_EQ(bars, 2);
    const PDFDataModel::Entry& total = model.position("sumBalanceTotalRight");
    EXPECT_EQ(total.x, 2065);
    EXPECT_EQ(total.y, 3120);
    EXPECT_EQ(total.align, "right");
    EXPECT_EQ(total.format, "@styles/pdfFinalBalance");
    const PDFDataModel::Entry& bar = model.position("balanceBarLeft");
    EXPECT_EQ(bar.width, 715);
    EXPECT_EQ(bar.height, 120);
    EXPECT_EQ(model.position("sumNetRight").x, PDFDataModel::rightColumnRightMaxPosition);
    // An unknown name has to throw rather than yield an empty entry, which would put a text at the
    // page's corner unnoticed.
    EXPECT_THROW(model.position("nothing"), std::out_of_range);
}

class PDFTemplateViewTest : public ::testing::Test
{
protected:
    // Styles are looked up by ids such as "@styles/pdfTableValues", so the resources are loaded
    // before a view adds any text.
    void SetUp() override { resources.load(); }
    ContextHarness resources{QStringLiteral(QUORB_SOURCE_ASSET_DIR)};
};

TEST_F(PDFTemplateViewTest, RightAlignedAmountsOfAnyLengthEndAtTheirX)
{
    // Child 0 is the page template. The three amounts therefore become children 1 to 3 and the
    // date child 4.
    PDFTemplateView view;
    const QString style = QStringLiteral("@styles/pdfTableValues");
    const QStringList amounts = {"0,00 €", "1.234,00 €", "-98.765.432,00 €"};
    for (const QString& amount : amounts)
        view.addText(amount, 1120, 2005, style, "right");
    view.addText("01.07.2025", 860, 915, style);
    // Larger than any real position, so the first amount passes the comparison and only the later
    // ones are measured against their predecessor.
    qreal previousLeft = 1e9;
    for (int i = 0; i < amounts.size(); ++i) {
        auto* field = static_cast<TextField*>(view.getChildAt(1 + i));
        EXPECT_NEAR(field->x() + field->width(), 1120, 0.01) << qPrintable(amounts[i]);
        EXPECT_LT(field->x(), previousLeft) << "a longer amount reaches further left";
        previousLeft = field->x();
    }
    // Without an alignment argument x is the left edge, not the right one.
    EXPECT_EQ(view.getChildAt(4)->x(), 860);
    // The style is the report's, in template pixels: a table amount is about 10 pt at 300 dpi.
    EXPECT_EQ(static_cast<TextField*>(view.getChildAt(1))->textFormat().font.pixelSize(), 42);
}

TEST_F(PDFTemplateViewTest, TemplateSpansTheA4PageAndBarsAreOpaque)
{
    PDFTemplateView view;
    // A4 is 210 x 297 mm; at 300 dpi that is 210 / 25.4 * 300 = 2480 by 297 / 25.4 * 300 = 3508
    // pixels.
    EXPECT_EQ(view.getChildAt(0)->contentBounds().size().toSize(), QSize(2480, 3508));
    // Covers x 350 to 1065 and y 3095 to 3215, so the pixel read at (700, 3150) lies well inside.
    view.addShape(350, 3095, 715, 120, 0xFF6AB739);
    QImage page(2480, 3508, QImage::Format_ARGB32);
    // The page starts transparent and the pixel comparison includes alpha, so a bar drawn half
    // transparent would be noticed.
    page.fill(Qt::transparent);
    view.drawInto(page);
    EXPECT_EQ(page.pixel(700, 3150), 0xFF6AB739u);
    EXPECT_THROW(view.addText("x", 0, 0, "@styles/noSuchStyle"), std::exception);
}

TEST(PDFGenerateCommandTest, BarIsGreenUnlessTheBalanceIsAGap)
{
    // Zero is the border case: a balance that just breaks even is not a gap and stays green.
    EXPECT_EQ(PDFGenerateCommand::barColour(0), PDFGenerateCommand::COLOR_GREEN);
    EXPECT_EQ(PDFGenerateCommand::barColour(1), PDFGenerateCommand::COLOR_GREEN);
    EXPECT_EQ(PDFGenerateCommand::barColour(-1), PDFGenerateCommand::COLOR_RED);
}

// The 35 gathered texts are the euro texts of the service's figures for
// the user now logged in (quorb-calc prints the same figures).
void expectGatheredTexts(const QuorbService& service, const QString& what)
{
    // The expected values come from FigureReport's JSON and the actual ones from PDFReportValues,
    // two separate readings of the same service.
    const QJsonObject f = FigureReport::collect(service);
    // A fixed day instead of today keeps the expected "01.07.2025" stable.
    const PDFReportValues values = PDFReportValues::gather(service, QDate(2025, 7, 1));
    // Adds the figures first and formats the sum once, so rounding happens at the end. A key the
    // JSON lacks counts as 0, so a misspelt key shows up as a wrong amount rather than as an
    // error.
    auto euro = [&](std::initializer_list<const char*> keys) {
        double sum = 0;
        for (const char* key : keys)
            sum += f.value(key).toDouble();
        return CalcCurrencyFormatter::numberToEuro(sum);
    };
    // The left column holds the figures of today, the right one those at pension start. Keys such
    // as "getFamilyExpense(false)" are plain JSON names, not calls; false and true tell the two
    // columns apart. The balance totals are income minus expenses, worked out here from the
    // unformatted figures.
    const struct
    {
        QString actual;
        QString expected;
    } cases[] = {
        {values.general("currentDate"), "01.07.2025"},
        {values.general("name"), f.value("name").toString()},
        {values.general("age"), QString::number(f.value("age").toInt()) + " Jahre"},
        {values.general("balanceStaticText"), "Bilanz"},
        {values.left("bruttoIncome"), euro({"salary"})},
        {values.left("miscIncome"), euro({"additionalIncome"})},
        {values.left("sumBrutto"), euro({"incomeBrutto"})},
        {values.left("sumNet"), euro({"incomeNetto"})},
        {values.left("expFamily"), euro({"getFamilyExpense(false)"})},
        {values.left("expPet"), euro({"getPetExpense(false)"})},
        {values.left("expVehicle"), euro({"getTransportExpense(false)"})},
        {values.left("expHousing"), euro({"getHousingExpense(false)"})},
        {values.left("expVacation"), euro({"getVacationExpense(false)"})},
        {values.left("expMisc"), "0,00 €"},
        {values.left("expBalanceSum"), euro({"totalExpenses"})},
        {values.left("sumBalanceIncoming"), euro({"incomeNetto"})},
        {values.left("sumBalanceExpenses"), euro({"totalExpenses"})},
        {values.left("sumBalanceTotal"),
         CalcCurrencyFormatter::numberToEuro(f.value("incomeNetto").toDouble() - f.value("totalExpenses").toDouble())},
        {values.right("pensionDate"), QDate::fromString(f.value("pensionStartDate").toString(), Qt::ISODate)
                                          .toString("dd.MM.yyyy")},
        {values.right("bruttoIncome"), euro({"svPension"})},
        {values.right("workIncome"), euro({"companyPension", "previousDcBenefits", "onwardDcBenefits",
                                           "previousKapitalWandlungAsPension", "onwardKapitalWandlungAsPension"})},
        {values.right("miscIncome"), euro({"additionalPensionMonthly", "additionalInvestmentAsPension"})},
        {values.right("sumBrutto"), euro({"pensionsBrutto"})},
        {values.right("sumNet"), euro({"pensionsNetto"})},
        {values.right("expFamily"), euro({"getFamilyExpense(true)"})},
        {values.right("expPet"), euro({"getPetExpense(true)"})},
        {values.right("expVehicle"), euro({"getTransportExpense(true)"})},
        {values.right("expHousing"), euro({"getHousingExpense(true)"})},
        {values.right("expVacation"), euro({"getVacationExpense(true)"})},
        {values.right("expMisc"), "0,00 €"},
        {values.right("expBalanceSum"), euro({"totalExpensesFuture"})},
        {values.right("sumBalanceIncoming"), euro({"pensionsNetto"})},
        {values.right("sumBalanceExpenses"), euro({"totalExpensesFuture"})},
        {values.right("sumBalanceTotal"), CalcCurrencyFormatter::numberToEuro(
                                              f.value("pensionsNetto").toDouble()
                                              - f.value("totalExpensesFuture").toDouble())},
    };
    // EXPECT carries on after a mismatch, so one run shows all wrong rows, with the record or user
    // they belong to.
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << qPrintable(what);
    // The income rows at pension start hold the whole gross sum.
    EXPECT_NEAR(f.value("svPension").toDouble()
                    + (f.value("companyPension").toDouble() + f.value("previousDcBenefits").toDouble()
                     + f.value("onwardDcBenefits").toDouble() + f.value("previousKapitalWandlungAsPension").toDouble()
                     + f.value("onwardKapitalWandlungAsPension").toDouble())
                    + f.value("additionalPensionMonthly").toDouble()
                    + f.value("additionalInvestmentAsPension").toDouble(),
                f.value("pensionsBrutto").toDouble(), 3)
        << qPrintable(what);
}

// The whole app's registrations on a harness, with the report's commands.
class PDFReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registers the commands that answer the events sent below. Without them a START_CREATION
        // would find no one to make the report.
        CommandConfig::configure(harness.shell->context().commandMap(), quorbSubsystems());
        harness.shell->record(PDFCreationEvent::CREATION_COMPLETE);
        harness.shell->record(ApplicationMessageEvent::SHOW_ALERT);
    }
    void login(const QString& loginName, const QString& record)
    {
        // The name is set before the record is loaded, because the report's file name is derived
        // from it.
        harness.shell->get<CredentialsModel>().setLoginName(loginName);
        harness.login(calctest::fixture(record));
    }
    PDFDataModel& model() const { return harness.shell->get<PDFDataModel>(); }
    QString reportPath(const QString& loginName) const
    {
        // Works out the expected path apart from the model, so that model().file() can be checked
        // against it. No separator is put between prefix and "pdf.pdf"; the prefix has to bring
        // its own.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(CredentialsModel::prefixFor(loginName) + "pdf.pdf");
    }
    // Runs the report; true when its one "creationComplete" reported success.
    bool create()
    {
        // Dropping earlier events makes the counts cover this run alone, including the alerts the
        // tests count after create() returns.
        harness.shell->heard.clear();
        harness.shell->send(PDFCreationEvent(PDFCreationEvent::START_CREATION, true));
        // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
        // value. No event loop runs between the send and this count, so a report finished later
        // would fail here.
        EXPECT_EQ(harness.shell->count(PDFCreationEvent::CREATION_COMPLETE), 1) << "before the dispatch returns";
        // Alerts are recorded in the same list; the dynamic_cast passes over them to the
        // completion event. Without one the result is false.
        for (const auto& e : harness.shell->heard)
            if (auto* done = dynamic_cast<const PDFCreationEvent*>(e.get()))
                return done->success();
        return false;
    }
    void evaluateAccess()
    {
        // Run directly, without an event. It brings the model in line with the current login name:
        // the file's path, and whether a report already lies there.
        harness.shell->context().commandMap().execute(std::make_unique<PDFEvaluateAccessCommand>(), nullptr);
    }

    CalcPanelHarness harness;
};

TEST_F(PDFReportTest, GatheredTextsAreTheServiceFiguresInEuro)
{
    // The three records are loaded one after the other under one name, so figures left over from
    // the previous record would show as a mismatch.
    for (const char* record : {"single-vo2004-9104.json", "statement-claims-9211.json", "low-income-gap-vo2004.json"}) {
        login("eva", record);
        expectGatheredTexts(harness.service(), record);
    }
}

// Demo users of both variants, among them one whose company pension holds
// capital conversion as a pension: the report of each is made before the
// dispatch returns, holds their figures, is the owner's alone and goes with
// the user's files.
TEST_F(PDFReportTest, DemoUsersOfBothVariantsGetTheirOwnReport)
{
    QFile users(ResourceConfig::defaultAssetRoot() + "/velmora/demo-users.json");
    ASSERT_TRUE(users.open(QIODevice::ReadOnly));
    const QJsonObject demo = QJsonDocument::fromJson(users.readAll()).object();
    // Makes sure the sample really includes a user with capital conversion; otherwise those rows
    // could pass with nothing but zeros.
    bool capitalSeen = false;
    for (const QString loginName : {"nwdemo", "tobias_wendt", "claudia_rossbach"}) {
        harness.shell->get<CredentialsModel>().setLoginName(loginName);
        harness.login(calctest::text(demo.value(loginName).toObject()));
        // Collected with |= because a single such user among the three is enough.
        capitalSeen |= harness.service().isKapitalWandler();
        expectGatheredTexts(harness.service(), loginName);
        evaluateAccess();
        ASSERT_TRUE(create()) << qPrintable(loginName);
        const QString path = reportPath(loginName);
        EXPECT_EQ(model().file(), path);
        struct stat info{};
        // encodeName turns the path into the bytes the file system uses, as the C call needs.
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << qPrintable(loginName);
        // The mask leaves the permission bits and drops the file type: 0100600 & 0777 is 0600,
        // read and write for the owner and nothing for others.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        // Sent while this user's name is still set, so the file that goes is theirs, before the
        // next pass changes the name.
        harness.shell->send(BackendErrorEvent(BackendErrorEvent::UNKNOWN_USER));
        EXPECT_FALSE(QFileInfo::exists(path)) << qPrintable(loginName);
    }
    EXPECT_TRUE(capitalSeen);
}

TEST_F(PDFReportTest, StartCreationWritesAnOwnerOnlyA4ReportBeforeItReturns)
{
    // A name with a space, so the prefix is tried with more than plain letters.
    login("Eva Muster", "single-vo2004-9104.json");
    evaluateAccess();
    EXPECT_FALSE(model().pdfGenerated()) << "a user who never made a report";
    // The path is known before any report exists; the flag alone tells whether there is something
    // to open.
    EXPECT_EQ(model().file(), reportPath("Eva Muster"));
    EXPECT_FALSE(QFileInfo::exists(model().file()));

    ASSERT_TRUE(create());
    EXPECT_EQ(harness.shell->count(ApplicationMessageEvent::SHOW_ALERT), 0);
    const QString path = reportPath("Eva Muster");
    EXPECT_TRUE(model().pdfGenerated());
    EXPECT_EQ(model().file(), path);
    EXPECT_TRUE(model().getCurrentPDF().isEmpty()) << "the document is dropped after the save";
    // The gathered figures are emptied as well, so a finished report leaves no personal data
    // behind in the model.
    EXPECT_TRUE(model().data().isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
    struct stat info{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A second report replaces the file; a second user has a file of their own.
    ASSERT_TRUE(create());
    EXPECT_EQ(model().file(), path);
    login("Max", "statement-claims-9211.json");
    // Needed after each change of user: the flag still stands at true from the previous user's
    // report until the command looks again.
    evaluateAccess();
    EXPECT_FALSE(model().pdfGenerated());
    ASSERT_TRUE(create());
    EXPECT_TRUE(QFileInfo::exists(reportPath("Max")));
    EXPECT_TRUE(QFileInfo::exists(path));
    // Only the name changes here, with no new login. The flag turns true again because the earlier
    // file is found on disk.
    harness.shell->get<CredentialsModel>().setLoginName("Eva Muster");
    evaluateAccess();
    EXPECT_TRUE(model().pdfGenerated());
    EXPECT_EQ(model().file(), path);
}

TEST_F(PDFReportTest, LogoutForgetsTheReportAndAnUnknownUserLosesIt)
{
    login("eva", "single-vo2004-9104.json");
    ASSERT_TRUE(create());
    harness.shell->send(SecurityEvent(SecurityEvent::LOGOUT_RESPONSE, true));
    // Logging out clears the model only, so the next user does not start with this user's path.
    EXPECT_FALSE(model().pdfGenerated());
    EXPECT_TRUE(model().file().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(reportPath("eva"))) << "the report outlives the logout";
    // The model's path is already empty at this point, so the deletion has to manage without it.
    harness.shell->send(BackendErrorEvent(BackendErrorEvent::UNKNOWN_USER));
    EXPECT_FALSE(QFileInfo::exists(reportPath("eva")));
}

// A registration again (the forgot-password road too) clears the user's
// data: the report of their earlier figures goes, others' reports stay.
TEST_F(PDFReportTest, ANewRegistrationDeletesTheUsersFormerReport)
{
    // This report is the control: it has to survive what happens to the other user's file.
    login("max", "single-vo2004-9104.json");
    ASSERT_TRUE(create());
    harness.shell->send(SecurityEvent(SecurityEvent::LOGOUT_RESPONSE, true));
    login("eva", "single-vo2004-9104.json");
    ASSERT_TRUE(create());
    harness.shell->send(SecurityEvent(SecurityEvent::LOGOUT_RESPONSE, true));
    // Whose report goes is decided by the login name, so it is set before the event that reports
    // the registration.
    harness.shell->get<CredentialsModel>().setLoginName("eva");
    harness.shell->send(SecurityEvent(SecurityEvent::PERSIST_USER_SUCCESS_RESPONSE, true));
    EXPECT_FALSE(QFileInfo::exists(reportPath("eva")));
    EXPECT_TRUE(QFileInfo::exists(reportPath("max")));
    EXPECT_FALSE(model().pdfGenerated());
}

TEST_F(PDFReportTest, RasterisedPageShowsTheBarsInTheirColoursAtTheirPlaces)
{
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    login("eva", "low-income-gap-vo2004.json");
    ASSERT_TRUE(create());
    // Given without a suffix: with -singlefile, pdftoppm adds ".png" and no page number.
    const QString out = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("page");
    // At 300 dpi one image pixel equals one template pixel, so the positions of the table can be
    // used on the image as they are.
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "300", "-png", "-singlefile", model().file(), out}), 0);
    const QImage page(out + ".png");
    // Stops here on a wrong size, as the pixels read below could then lie outside the image.
    ASSERT_EQ(page.size(), QSize(2480, 3508));
    // Gathered again to learn the two balances, from which the expected bar colours follow.
    const PDFReportValues values = PDFReportValues::gather(harness.service(), QDate(2025, 7, 1));
    // Compares channel by channel and allows a difference of up to 11 for rendering; alpha is
    // ignored. For 0xFF6AB739 the red part is 0x6A = 106, so 95 to 117 passes.
    auto near = [](QRgb actual, quint32 expected) {
        return std::abs(qRed(actual) - int(expected >> 16 & 0xFF)) < 12
               && std::abs(qGreen(actual) - int(expected >> 8 & 0xFF)) < 12
               && std::abs(qBlue(actual) - int(expected & 0xFF)) < 12;
    };
    // Inside each bar, left of its label and right of its total.
    EXPECT_TRUE(near(page.pixel(360, 3200), PDFGenerateCommand::barColour(values.balanceToday)));
    // The right total ends at x 2065, so 2120 shows the bar's own colour and no digits.
    EXPECT_TRUE(near(page.pixel(2120, 3200), PDFGenerateCommand::barColour(values.balanceAtPension)));
    // The template is not shifted: its header band starts at the page's left edge.
    EXPECT_TRUE(near(page.pixel(2, 100), 0x143c8c));
    // The last column is 2479, so this point lies at the right edge; a page shifted or scaled to
    // either side would miss one of the two.
    EXPECT_TRUE(near(page.pixel(2477, 100), 0x143c8c));
}

TEST_F(PDFReportTest, FailedSaveReportsOnceAlertsAndKeepsTheEarlierState)
{
    login("eva", "single-vo2004-9104.json");
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(QDir().mkpath(folder));
    // Without the write bit no new file can be created in the folder, which makes the save fail.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Some users write regardless of the permission bits, so a real file is opened to find out. If
    // that works, the failure cannot be staged: the probe is removed, the rights are restored and
    // the test is skipped.
    if (QFileInfo(folder).isWritable() && QFile(folder + "/probe").open(QIODevice::WriteOnly)) {
        QFile::remove(folder + "/probe");
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root)";
    }
    evaluateAccess();
    EXPECT_FALSE(create());
    // Restored before the checks, so that the folder is writable again for later tests whatever
    // these find.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(harness.shell->count(ApplicationMessageEvent::SHOW_ALERT), 1);
    EXPECT_FALSE(model().pdfGenerated());
    EXPECT_FALSE(QFileInfo::exists(reportPath("eva")));
}

TEST_F(PDFReportTest, FailedGenerationReportsOnceAlertsAndWritesNothing)
{
    // No login: the service has no record to report on.
    harness.shell->get<CredentialsModel>().setLoginName("eva");
    // The failure comes while the figures are gathered, before there is a document to save. It
    // still has to end in one completion event, with success false.
    EXPECT_FALSE(create());
    EXPECT_EQ(harness.shell->count(ApplicationMessageEvent::SHOW_ALERT), 1);
    EXPECT_FALSE(QFileInfo::exists(reportPath("eva")));
    EXPECT_FALSE(model().pdfGenerated());
}

TEST_F(PDFReportTest, FailedSaveIntoAFileInsteadOfAFolderWritesNothing)
{
    login("eva", "single-vo2004-9104.json");
    // The report's name is taken by a folder: the save cannot replace it.
    ASSERT_TRUE(QDir().mkpath(reportPath("eva")));
    // Unlike a read-only folder, this obstacle also holds for root: a file cannot replace a
    // directory of the same name.
    EXPECT_FALSE(create());
    EXPECT_EQ(harness.shell->count(ApplicationMessageEvent::SHOW_ALERT), 1);
    // The failed save must leave what was there untouched and not clear it away to make room.
    EXPECT_TRUE(QFileInfo(reportPath("eva")).isDir());
    EXPECT_FALSE(model().pdfGenerated());
}

} // namespace
