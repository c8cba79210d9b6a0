#pragma once

#include "calculator/CalcListDataVO.h"

#include <QString>

// The calculator's lists, one instance for the app's whole run: the
// expenditure tree (five categories with their editable totals and options,
// built here) and the income list (built once, on the first set-up's
// request). Labels are the brand's texts, resolved when a node is made; no
// amount is stored here beyond what the panel's mediator fills in from the
// pension service.
class CalculatorModel
{
public:
    CalculatorModel();

    CalcListPtr listOutgoing() const { return _listOutgoing; }
    // Null until createIncomeList().
    CalcListPtr listIncome() const { return _listIncome; }
    // The variant the income list was built for (meaningful once built).
    bool incomeListIsKapitalWandler() const { return _incomeIsKapitalWandler; }

    // Builds the income list, nine rows or ten in the capital-conversion
    // variant, the sum row last. Keeps a list that exists already.
    void createIncomeList(bool isKapitalWandler);
    // Drops the income list so that the next createIncomeList builds anew.
    void dropIncomeList() { _listIncome.reset(); }
    void refreshValues();

    static CalcListNode getOutgoingDummyData(const QString& iconStr, const QString& label, bool goDeeper,
                                             bool isSelection, bool isStepper, bool selected, double value,
                                             CalcListPtr children = nullptr, CalcListPtr parentList = nullptr,
                                             int customRendererType = CalcListDataVO::CUSTOM_RENDERER_TYPE_BASE,
                                             int expenseId = -1, int expenseIdValue = -1);
    static CalcListNode getSubTotal(const CalcListPtr& parentList, const CalcListNode& parent, int expenseId = -1);
    static CalcListNode getAddNewItem(const CalcListPtr& parentList, const QString& label,
                                      const QString& alternativeLabelForBreadCrumb = QString());
    static CalcListPtr getVectorListForChildGender(const CalcListPtr& parentList, const CalcListNode& parent,
                                                   bool addPartner, bool addChildren);
    static CalcListPtr getVectorListForEditChild(const CalcListPtr& parentList, int selectedGender,
                                                 const CalcListNode& parent);
    static CalcListNode getSubItemForComapnyPension(const QString& label, int expenseId, const CalcListPtr& parentList,
                                                    const QString& iconStr = QStringLiteral("iconCalcMoneyIncome"));
    // The "me" row's icon and gender by the user's sex ("m" or "f").
    void setFamilyMeIcon(const QString& sex);

    // By gender code 1..4; empty for any other code.
    static QString getGenderIcon(int gender);
    static QString getGenderLabel(int gender);
    // The expense id of a member editor of that gender (0 for none).
    static int getGenderExpenseId(int gender);

    // A brand text by resource id.
    static QString text(const QString& resourceId);

private:
    void buildOutgoing();
    CalcListNode category(const QString& icon, const QString& labelId, int expenseId);
    CalcListNode editableTotal(const CalcListPtr& parentList, int expenseId);
    void addOptions(const CalcListNode& category, int expenseId,
                    std::initializer_list<std::tuple<QString, QString, int>> options);

    CalcListPtr _listOutgoing;
    CalcListPtr _listIncome;
    bool _incomeIsKapitalWandler = false;
};
