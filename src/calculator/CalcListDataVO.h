#pragma once

#include "platform/EventDispatcher.h"

#include <QString>
#include <limits>
#include <memory>
#include <vector>

class CalcListDataVO;
using CalcListNode = std::shared_ptr<CalcListDataVO>;
// A level of the calculator's drill-down lists. Lists are shared: a node's
// parentList names the live list its parent stands in.
using CalcList = std::vector<CalcListNode>;
using CalcListPtr = std::shared_ptr<CalcList>;

// One row's data in the calculator's lists: what the row shows, how it
// reacts, the expense or income id it stands for and its monthly amount.
// Nodes with children sum themselves up (refreshValues). A node tells the
// rows that show it about changes with CalcSideBarEvent UPDATE_ITEM_RENDERER
// (selection, exclusion, stepper count, age) and UPDATE_ITEM_RENDERER_VALUE
// (every write of an amount), sent on itself.
class CalcListDataVO : public EventDispatcher, public std::enable_shared_from_this<CalcListDataVO>
{
public:
    static constexpr int CUSTOM_RENDERER_TYPE_BASE = 0;
    static constexpr int CUSTOM_RENDERER_TYPE_INCOME = 1;
    static constexpr int CUSTOM_RENDERER_TYPE_TOTAL = 2;
    static constexpr int CUSTOM_RENDERER_TYPE_TOTAL_EDITABLE = 3;
    static constexpr int CUSTOM_RENDERER_TYPE_ADD_NEW_ITEM = 4;
    static constexpr int CUSTOM_RENDERER_TYPE_BASE_WITHOUT_VALUE_LABEL = 5;
    static constexpr int CUSTOM_RENDERER_TYPE_EDITABLE_CHILD_ITEM = 6;
    static constexpr int CUSTOM_RENDERER_TYPE_PLACEHOLDER = 7;

    static constexpr int GENDER_NONE = 0;
    static constexpr int GENDER_CHILD_MALE = 1;
    static constexpr int GENDER_CHILD_FEMALE = 2;
    static constexpr int GENDER_ADULT_MALE = 3;
    static constexpr int GENDER_ADULT_FEMALE = 4;

    static inline const QString FAM_CAT_ITEM = QStringLiteral("famCatItem");
    static inline const QString FAM_SUB_TOTAL = QStringLiteral("famSubTotal");
    static inline const QString FAM_ME_ITEM = QStringLiteral("famMeItem");
    static inline const QString COMPANY_PENSION_ITEM = QStringLiteral("companyPensionItem");

    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    CalcListDataVO();

    // Serial number from a process-wide counter starting at 0.
    int id() const { return _id; }

    // --- plain fields -------------------------------------------------------
    QString iconStr;
    QString label;
    QString labelForFuture;
    QString alternativeLabelForBreadCrumb;
    bool itemJustVisibleInFuture = false;
    bool itemJustVisibleInPresent = false;
    bool goDeeper = false;
    bool isSelection = false;
    bool isStepper = false;
    bool showsCurrency = false;
    bool stepperJustVisibleInFuture = false;
    bool stepperJustVisibleInPresent = false;
    bool touchable = true;
    double factor = 0;
    double startValue = 0;
    int accelerationCount = 1;
    int customRendererType = CUSTOM_RENDERER_TYPE_BASE;
    CalcListPtr children;
    int expenseId = 0;
    int expenseIdValue = 0;
    int gender = GENDER_NONE;
    int listIndex = 0;
    QString uniqueIdentifier;
    bool hideNettoLabel = false;
    QString infoText;

    // --- fields with notices ------------------------------------------------
    QString breadCrumbLabel() const;
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    // True when the stored flag is set or the node goes deeper.
    bool selectable() const { return _selectable || goDeeper; }
    void setSelectable(bool selectable) { _selectable = selectable; }
    double value() const { return _value; }
    void setValue(double value);
    double valueBrutto() const { return _valueBrutto; }
    void setValueBrutto(double value);
    double valueNetto() const { return _valueNetto; }
    void setValueNetto(double value);
    int stepperCount() const { return _stepperCount; }
    void setStepperCount(int count);
    int age() const { return _age; }
    void setAge(int age);
    bool ignoreForSumCounting() const { return _ignoreForSumCounting; }
    void setIgnoreForSumCounting(bool ignore);

    CalcListNode parent() const { return _parent.lock(); }
    // Sets the parent and makes this node the parent of its whole subtree.
    void setParent(const CalcListNode& parent);
    CalcListPtr parentList() const { return _parentList.lock(); }
    void setParentList(const CalcListPtr& list) { _parentList = list; }

    bool hasChildren() const { return children && !children->empty(); }
    // Recomputes the amounts of this node's subtree from its leaves.
    void refreshValues();
    // The bubbling UPDATE_ITEM_RENDERER.
    void forceUpdateRenderer();

private:
    void notify(const QString& type);

    int _id;
    bool _selected = false;
    bool _selectable = true;
    double _value = NaN;
    double _valueBrutto = NaN;
    double _valueNetto = NaN;
    int _stepperCount = 0;
    int _age = 0;
    bool _ignoreForSumCounting = false;
    std::weak_ptr<CalcListDataVO> _parent;
    std::weak_ptr<CalcList> _parentList;
};
