/*
 * Starts a whole shell on a fixed day and gives tests short calls to log in, navigate, find list
 * nodes and send what a user's tap would send. A test usually logs in, opens the panel and then
 * reaches it through panel() and mediator(), which look both up afresh on each call. Nodes come
 * from the model or from the mediator's last list, and rowOf leads from a node to the row that
 * shows it, where row events start. The day and the data folder variable belong to the process, so
 * only one harness may live at a time.
 */
#pragma once

#include "shell/ShellHarness.h"

#include "calculator/CalcSideBarEvent.h"
#include "calculator/CalculatorModel.h"
#include "calculator/OffCanvasLayerView.h"
#include "calculator/OffCanvasLayerViewMediator.h"
#include "calculator/renderer/CalcListRenderer.h"
#include "quorbmath/helpers/Today.h"
#include "services/QuorbService.h"
#include "shell/NavigationEvent.h"
#include "shell/SecurityEvent.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The calculator panel in the real context: the screen controller builds it,
// the mediator map gives it its mediator, and the real pension service is set
// up from fixture records on a fixed day. The device store lies in a fresh
// data folder per harness unless one is handed in.
namespace calctest {

inline DumbDate fixedToday()
{
    return DumbDate(2025, 7, 1);
}

inline QString fixture(const QString& name)
{
    QFile file(QStringLiteral(QUORB_TEST_FIXTURES "/records/") + name);
    // A missing file fails the test but does not stop it: the caller goes on with an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(name);
    return QString::fromUtf8(file.readAll());
}

inline QJsonObject record(const QString& name)
{
    // Text that is not a JSON object gives an empty object, not an error.
    return QJsonDocument::fromJson(fixture(name).toUtf8()).object();
}

inline QString text(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

inline QJsonObject child(const char* dateOfBirth, const char* sex = "m")
{
    return QJsonObject{{"ChildFirstName", "Kim"}, {"ChildDateOfBirth", dateOfBirth}, {"ChildSex", sex}};
}

// A single employee born 1983; married with the given partner and children.
inline QJsonObject familyRecord(bool partner, int children)
{
    // With partner false the status is 0 and the two mp fields are left out altogether, not set to
    // empty values.
    QJsonObject r{{"FirstName", "Eva"},     {"LastName", "Muster"}, {"Sex", "w"},
                  {"DateOfBirth", "15.03.1983"}, {"FamilyStatus", partner ? 1 : 0}, {"BeforeTax", 4200},
                  {"RV_EINKOMMEN", 50400}, {"PensBenefits", 310}, {"dcName", "VO2004"}};
    if (partner) {
        r["mpDateOfBirth"] = "01.02.1980";
        r["mpSex"] = "m";
    }
    QJsonArray list;
    for (int i = 0; i < children; ++i)
        list.append(child(QString("01.01.%1").arg(2012 + i).toLatin1().constData(), i % 2 ? "w" : "m"));
    r["Children"] = list;
    return r;
}

class CalcPanelHarness
{
public:
    explicit CalcPanelHarness(QString dataHome = {})
    {
        if (dataHome.isEmpty())
            dataHome = _data.path();
        // Kept so that the destructor can put it back for the tests that follow.
        _previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        Today::setToday(fixedToday());
        // Folder and day have to be set before the shell exists, so that nothing in it starts with
        // the user's real data folder or today's date.
        shell = std::make_unique<ShellHarness>();
        shell->startScreensAfterBoot();
    }
    ~CalcPanelHarness()
    {
        // The shell must go first, while day and folder are still in force. _data is declared
        // after shell and would otherwise be removed before it. Deferred deletions are then
        // delivered by hand, as no event loop does it.
        shell.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Today::setToday(std::nullopt);
        qputenv("XDG_DATA_HOME", _previousDataHome);
    }

    QuorbService& service() const { return shell->get<QuorbService>(); }
    CalculatorModel& model() const { return shell->get<CalculatorModel>(); }
    // Needs a panel that the controller has already built, since the looked-up pointer is used
    // unchecked. Tests should not keep the reference across steps that may rebuild the view.
    OffCanvasLayerView& panel() const
    {
        return *static_cast<OffCanvasLayerView*>(
            shell->get<ViewController>().viewOf(NavigationEvent::TARGET_CALCULATOR_OVERLAY));
    }
    OffCanvasLayerViewMediator& mediator() const
    {
        return *dynamic_cast<OffCanvasLayerViewMediator*>(shell->context().mediatorMap().mediatorOf(&panel()));
    }

    void login(const QString& json, const QString& progress = {}) { service().setup(json, progress); }
    void logout()
    {
        // The records are cleared before the shell hears of the logout, so listeners to the event
        // already find the service without a user.
        service().clear();
        shell->send(SecurityEvent(SecurityEvent::LOGOUT_RESPONSE, true));
    }
    void open() { shell->send(NavigationEvent::switchTo(NavigationEvent::TARGET_CALCULATOR_OVERLAY)); }
    void send(const QString& type) { panel().dispatchEvent(CalcSideBarEvent(type)); }

    // What a row sends for its node, sent from the row that shows it.
    void fromRow(const QString& type, const CalcListNode& node)
    {
        CalcListRenderer* row = rowOf(node);
        // The assertion leaves only this helper. The calling test runs on, and no event is sent.
        ASSERT_NE(row, nullptr) << "no row shows " << qPrintable(node->label);
        row->dispatchEvent(CalcSideBarEvent(type, true, node));
    }
    void tap(const CalcListNode& node) { fromRow(CalcSideBarEvent::ON_ITEM_RENDERER_CLICK, node); }
    CalcListRenderer* rowOf(const CalcListNode& node) const
    {
        // Compares the node pointers, not the labels: a copy with equal contents is not found, nor
        // is a node whose list is not the current one.
        for (CalcListRenderer* row : panel().currentListItems())
            if (row->data() == node)
                return row;
        return nullptr;
    }
    // The shown node whose label starts with the text.
    CalcListNode shown(const QString& labelStart) const
    {
        // The first match wins, so the text must be long enough to tell rows with a common
        // beginning apart.
        for (const CalcListNode& node : *mediator().lastDataList())
            if (node->label.startsWith(labelStart))
                return node;
        return nullptr;
    }
    CalcListNode category(int expenseId) const
    {
        // Searches only the top level of the expenditure tree; options inside a category are not
        // found, and an unknown id gives null.
        for (const CalcListNode& node : *model().listOutgoing())
            if (node->expenseId == expenseId)
                return node;
        return nullptr;
    }
    void showOutgoing() { panel().setSelectedTabBarBtn(1); }
    void drill(int expenseId)
    {
        // The outgoing tab comes first because tap only reaches rows of the list now shown.
        showOutgoing();
        tap(category(expenseId));
    }
    static QString label(const char* id) { return CalculatorModel::text(QString::fromLatin1(id)); }

    std::unique_ptr<ShellHarness> shell;

private:
    QTemporaryDir _data;
    QByteArray _previousDataHome;
};

} // namespace calctest
