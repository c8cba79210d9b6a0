#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <vector>

class APIDataModel;
class MainMenuItem;
class ScrollableList;
class TextField;

// The off-canvas main menu: a column as high as the stage with the rows of
// the menu file, one sub-column per entry that has children, and the app's
// version in the lower right corner. All rows of all columns stand in one
// row container; only the current column's rows are visible. The menu
// publishes the slide timing the screens follow when it comes in.
class MainMenuView : public ResourceSprite
{
    Q_OBJECT

public:
    // Seconds, despite the name: 0 until the first layout, then 0.3 on
    // tablet displays and 0 on smartphone displays.
    static inline double SLIDE_IN_SPEED_IN_MS = 0;
    static inline const QString SLIDE_EASE = QStringLiteral("linear");
    static constexpr qint64 SWITCH_VIEW_DELAY_IN_MS = 50;
    static constexpr double TABLET_SLIDE_SECONDS = 0.3;

    static constexpr int POS_OFFSET_SCROLL = 20;
    static constexpr qreal OFF_CANVAS_X_OFFSET = 250;
    static constexpr double OFFCANVAS_ITEM_DELAY_FACTOR = 10;
    static constexpr double OFFCANVAS_ITEM_SPEED_IN_S = 0.25;
    static inline const QString ROOT = QStringLiteral("root");
    static inline const QString RESIZE = QStringLiteral("resize");

    // The slide time in milliseconds, as the screens sliding along use it.
    static qint64 slideMs() { return qint64(SLIDE_IN_SPEED_IN_MS * 1000); }

    explicit MainMenuView(bool smartphone);

    // Builds the menu anew from apiDataModel.menu(). A menu without a list
    // of items is logged and leaves the rows as they were, or, when there
    // are none yet, builds the essential rows.
    void init(const APIDataModel& apiDataModel);
    // Width of the background once built.
    qreal menuWidth() const { return _width; }
    const QString& mainMenuPosition() const { return _align; }
    bool alignedLeft() const;
    bool smartphone() const { return _smartphone; }

    void showColumn(const QString& to);
    void backColumn();
    const QString& currentColumn() const { return _currentColumn; }

    void unselectMenuItems(quint32 to);
    void setSingleEntityActive(quint32 to);
    void setSingleEntityDeactivatedBySync(quint32 to);
    void setSingleEntityActivatedBySync(quint32 to);

    bool wizardLocked() const { return _wizardLocked; }
    void setWizardLocked(bool locked);
    bool videosLocked() const { return _videosLocked; }
    void setVideosLocked(bool locked);

    // Every row of every column, in the order they were made.
    const std::vector<MainMenuItem*>& items() const { return _items; }
    const std::vector<MainMenuItem*>& column(const QString& key) const;
    ScrollableList* list() const { return _list; }
    TextField* versionLine() const { return _version; }

    void layout();

private:
    void discard();
    // Start, the password change and the logout, for a session without a menu file.
    QJsonArray essentialItems() const;
    void makeColumn(const QString& key, const QJsonArray& nodes, const QString& backLabel);
    void applyLink(MainMenuItem& row, const QString& uri) const;
    void moveColumn(const QString& key, qreal toX, bool fadeIn);
    void applyDimming();
    void onAddedToStage();

    bool _smartphone;
    QString _align;
    qreal _xMargin;
    qreal _yMargin;
    qreal _lineHeight;
    quint32 _background;
    qreal _width = 0;
    qreal _widestRow = 0;
    bool _wizardLocked = false;
    bool _videosLocked = false;
    QString _currentColumn = ROOT;
    QString _previousColumn;
    QHash<QString, std::vector<MainMenuItem*>> _columns;
    std::vector<MainMenuItem*> _items;
    DisplayObject* _backgroundShape = nullptr;
    DisplayObject* _rows = nullptr;
    ScrollableList* _list = nullptr;
    TextField* _version = nullptr;
    ListenerScope _stageListeners;
    ListenerScope _resizeListeners;
};
