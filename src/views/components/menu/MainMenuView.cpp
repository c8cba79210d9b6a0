/*
 * Builds the menu's columns from JSON, slides between them and keeps the root rows' styles and
 * dimming up to date. init() clears the old menu, makes the rows recursively, measures them, and
 * only then sizes the background and the list. layout() needs a stage: it runs at the end of
 * init(), on entering the stage and on each stage resize, and publishes the width and the slide
 * time. The display tree owns the rows; _items and _columns hold plain pointers to them, so both
 * must be emptied whenever the rows go.
 */
#include "views/components/menu/MainMenuView.h"

#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "shell/APIDataModel.h"
#include "shell/Align.h"
#include "shell/Debug.h"
#include "shell/DeviceUtil.h"
#include "shell/NavigationEvent.h"
#include "shell/ShapeUtil.h"
#include "shell/TextFieldUtil.h"
#include "shell/components/HitArea.h"
#include "shell/components/TextStyleFormat.h"
#include "views/components/ScrollableList.h"
#include "views/components/menu/MainMenuItem.h"

namespace {
const QString APP = QStringLiteral("app");
const QString APP_SCHEME = QStringLiteral("app://");
constexpr qreal VERSION_MARGIN = 5;
constexpr int LIST_HEIGHT_CUT = 40;
} // namespace

MainMenuView::MainMenuView(bool smartphone)
    : _smartphone(smartphone),
      _align(getResource(QStringLiteral("@options/mainMenuAlign")).toString()),
      _xMargin(getDimension(QStringLiteral("@dimens/menuDefaultXMargin"))),
      _yMargin(getDimension(QStringLiteral("@dimens/menuDefaultYMargin"))),
      _lineHeight(getDimension(QStringLiteral("@dimens/menuLineHeight"))),
      _background(getColor(QStringLiteral("@colors/mainMenuBackgroundColor")))
{
    _stageListeners.listen(*this, ADDED_TO_STAGE, [this](const Event&) { onAddedToStage(); });
    // Off the stage there is nothing to lay out against, so the resize listener lives only as long
    // as the stay on it.
    _stageListeners.listen(*this, REMOVED_FROM_STAGE, [this](const Event&) { _resizeListeners.clear(); });
}

bool MainMenuView::alignedLeft() const
{
    return _align == Align::LEFT;
}

// An empty list counts as a valid menu and replaces the old rows with none; only a value that is
// no array takes the fallback.
void MainMenuView::init(const APIDataModel& apiDataModel)
{
    QJsonValue items = apiDataModel.menu().value(QStringLiteral("items"));
    if (!items.isArray()) {
        // The rows of the last good menu stay; without any, the user still
        // needs a way back to the dashboard, to the password and out.
        Debug::error(this, QStringLiteral("The menu has no list of items; the menu is left as it was."));
        if (!_items.empty())
            return;
        items = essentialItems();
    }
    discard();
    // A placeholder for the forward arrows made in makeColumn(), since the real width depends on
    // the widest row, which is known only afterwards. layout() places the arrows again with the
    // final width.
    _width = 1;
    auto scrolled = std::make_unique<DisplayObject>();
    _rows = scrolled->addChild(std::make_unique<DisplayObject>());
    _currentColumn = ROOT;
    makeColumn(ROOT, items.toArray(), QString());

    const qreal stageHeight = stage() ? stage()->stageHeight() : 0;
    const qreal stageWidth = stage() ? stage()->stageWidth() : 0;
    // On a tablet the width follows the content: margins of 20 and a widest row of 300 give 340.
    _width = _smartphone ? stageWidth : _xMargin + _widestRow + _xMargin;
    _backgroundShape = addChild(ShapeUtil::drawRect(_width, stageHeight, _background, 1));
    _backgroundShape->setPos(0, -1);
    // Presses between and below the rows drag the list as well.
    auto backdrop = ShapeUtil::drawRect(_width, stageHeight, 0x000000, 0);
    backdrop->setPos(0, -1);
    HitArea::mark(*backdrop);
    // Index 0 puts the backdrop behind the rows; in front of them it would take their presses.
    scrolled->addChildAt(backdrop.release(), 0);

    auto version = TextFieldUtil::getSingleLineTextField();
    TextStyleFormat::apply(*version, getStyle(QStringLiteral("@styles/versionStringStyle")));
    version->setText(DeviceUtil::getAppVersion());
    version->setMouseEnabled(false);

    // The list takes over the scrolled container, and with it the backdrop and all rows. A stage
    // 768 high gives a list height of 728.
    auto list = std::make_unique<ScrollableList>(scrolled.release(), POS_OFFSET_SCROLL, 0, int(_width),
                                                 int(stageHeight) - LIST_HEIGHT_CUT);
    _list = addChild(std::move(list));
    _list->setY(0);
    _version = addChild(std::move(version));

    // New rows start at full alpha, while the lock flags outlive a rebuild, so the dimming has to
    // be applied again.
    applyDimming();
    layout();
    if (!column(ROOT).empty())
        column(ROOT).front()->setState(MainMenuItem::ACTIVE_STATE);
}

// The objects have the same label and uri fields as the menu's own items and pass through
// makeColumn() and applyLink() like them. A uri added here must therefore use a word that
// applyLink() knows.
QJsonArray MainMenuView::essentialItems() const
{
    QJsonArray items;
    for (const auto& [label, uri] : {std::pair{"@strings/mainMenuTitleDashboard", "app://start"},
                                     std::pair{"@strings/mainMenuTitlePasswordChange", "app://password/change"},
                                     std::pair{"@strings/mainMenuTitleLogout", "app://logout"}})
        items.append(QJsonObject{{QStringLiteral("label"), getString(QString::fromLatin1(label))},
                                 {QStringLiteral("uri"), QString::fromLatin1(uri)}});
    return items;
}

// Tweens are stopped first, while the row pointers are still good. The rows leave with the list
// that contains them, so _rows, _items and _columns are reset together with it.
void MainMenuView::discard()
{
    Tween::killTweensOf(this);
    for (MainMenuItem* row : _items)
        Tween::killTweensOf(row);
    if (_list)
        takeChild(_list);
    if (_backgroundShape)
        takeChild(_backgroundShape);
    if (_version)
        takeChild(_version);
    _list = nullptr;
    _backgroundShape = nullptr;
    _version = nullptr;
    _rows = nullptr;
    _items.clear();
    _columns.clear();
    _previousColumn.clear();
    // Otherwise a menu with shorter labels would keep the width of the one before.
    _widestRow = 0;
}

// Works depth first: an entry with children is followed in _items by its back row and its whole
// sub-column, then by its next sibling. The entry's uri becomes the key of the sub-column and its
// label the text of the back row.
void MainMenuView::makeColumn(const QString& key, const QJsonArray& nodes, const QString& backLabel)
{
    const bool sub = key != ROOT;
    auto place = [&](std::unique_ptr<MainMenuItem> row) {
        MainMenuItem* raw = _rows->addChild(std::move(row));
        // The column is looked up anew for each row: the recursion below inserts into the hash,
        // which can move its values, so a reference kept across it could dangle.
        _columns[key].push_back(raw);
        _items.push_back(raw);
        return raw;
    };
    if (sub) {
        auto back = std::make_unique<MainMenuItem>();
        back->setBackIndicator(backLabel);
        back->setAutoAlpha(0);
        // The back row waits 250 to the right of its place and slides in when showColumn() moves
        // the column to _xMargin.
        back->setPos(_xMargin + OFF_CANVAS_X_OFFSET, _yMargin);
        _widestRow = std::max(_widestRow, place(std::move(back))->width());
    }
    for (int i = 0; i < nodes.size(); ++i) {
        const QJsonObject node = nodes.at(i).toObject();
        const QString label = node.value(QStringLiteral("label")).toString();
        auto owned = std::make_unique<MainMenuItem>();
        // Sub-columns start one line lower to leave room for the back row. With a margin of 20 and
        // a line height of 50, the entry at index 2 stands at 120 in the root and at 170 in a
        // sub-column.
        owned->setPos(_xMargin, _yMargin + (sub ? i + 1 : i) * _lineHeight);
        owned->setText(label);
        if (sub)
            owned->setAutoAlpha(0);
        MainMenuItem* row = place(std::move(owned));
        _widestRow = std::max(_widestRow, row->width());
        const QString uri = node.value(QStringLiteral("uri")).toString();
        // An entry without a uri stays a plain label: it gets no target, and its children are not
        // read, as there is no key for their column.
        if (uri.isEmpty())
            continue;
        applyLink(*row, uri);
        const QJsonValue children = node.value(QStringLiteral("children"));
        if (children.isArray()) {
            row->setColumnIndicator(uri, _width);
            makeColumn(uri, children.toArray(), label);
        }
    }
}

// The "app://" vocabulary and web addresses.
void MainMenuView::applyLink(MainMenuItem& row, const QString& uri) const
{
    using N = NavigationEvent;
    // The prefix covers https as well.
    if (uri.startsWith(QStringLiteral("http"))) {
        row.clickID = int(N::TARGET_WEBVIEW_WIKI);
        row.wikiLink = uri;
        return;
    }
    if (!uri.startsWith(APP))
        return;
    QString rest = uri;
    const qsizetype scheme = rest.indexOf(APP_SCHEME);
    if (scheme >= 0)
        rest.remove(scheme, APP_SCHEME.size());
    const QStringList parts = rest.split(QLatin1Char('/'));
    const QString head = parts.value(0);
    if (head == QLatin1String("start")) {
        row.clickID = int(N::TARGET_DASHBOARD);
    } else if (head == QLatin1String("videos")) {
        row.clickID = int(N::TARGET_PLAYER);
        row.videoLink = parts.value(1).toInt(); // 0 when missing or not a number
    } else if (head == QLatin1String("mycalculations")) {
        row.clickID = int(N::TARGET_OPEN_PDF);
    } else if (head == QLatin1String("html")) {
        row.clickID = int(N::TARGET_LOCAL_WEBVIEW);
        row.setHTMLID(parts.value(1));
    } else if (head == QLatin1String("password")) {
        if (parts.value(1) == QLatin1String("change"))
            row.clickID = int(N::TARGET_CHANGE_PASSWORD);
    } else if (head == QLatin1String("logout")) {
        row.clickID = int(N::TARGET_LOGOUT);
    }
}

// An unknown key yields a shared empty vector, so callers can loop without a check and the hash
// gains no entry. The reference holds only until _columns changes.
const std::vector<MainMenuItem*>& MainMenuView::column(const QString& key) const
{
    static const std::vector<MainMenuItem*> none;
    const auto found = _columns.constFind(key);
    return found == _columns.cend() ? none : *found;
}

void MainMenuView::layout()
{
    if (!stage())
        return;
    if (_smartphone) {
        _width = stage()->stageWidth();
        // This is static and read through slideMs(), so the screens that slide along follow the
        // value set here.
        SLIDE_IN_SPEED_IN_MS = 0;
    } else {
        _width = _xMargin + _widestRow + _xMargin;
        SLIDE_IN_SPEED_IN_MS = TABLET_SLIDE_SECONDS;
    }
    for (MainMenuItem* row : _items)
        if (row->hasForwardArrow)
            row->showForwardArrow(_width);
    // Anchored to the lower right corner: on a stage 600 high, with a menu width of 340 and a text
    // of 60 by 15, it goes to (275, 580).
    if (_version)
        _version->setPos(_width - VERSION_MARGIN - _version->width(),
                         stage()->stageHeight() - VERSION_MARGIN - _version->height());
    // Sent last, so that a listener asking for menuWidth() gets the new value.
    dispatchEvent(Event(RESIZE));
}

void MainMenuView::onAddedToStage()
{
    // Clearing first keeps a second arrival on the stage from doubling the listener and the
    // layouts.
    _resizeListeners.clear();
    _resizeListeners.listen(*stage(), Stage::RESIZE, [this](const Event&) { layout(); });
    if (_items.empty())
        return;
    layout();
    if (!column(ROOT).empty())
        column(ROOT).front()->setState(MainMenuItem::ACTIVE_STATE);
}

// Starts the rows one after another, 100 ms apart, each moving for 250 ms: the row at index 3
// starts at 300 ms and ends at 550 ms.
void MainMenuView::moveColumn(const QString& key, qreal toX, bool fadeIn)
{
    const std::vector<MainMenuItem*>& rows = column(key);
    for (size_t i = 0; i < rows.size(); ++i) {
        MainMenuItem* row = rows[i];
        // A row may still be moving from the last switch; two tweens would fight over its x and
        // alpha.
        Tween::killTweensOf(row);
        if (fadeIn)
            row->setVisible(true);
        TweenOptions options;
        options.delay = qint64(double(i) / OFFCANVAS_ITEM_DELAY_FACTOR * 1000);
        options.ease = QStringLiteral("sineOut");
        Tween::to(row, qint64(OFFCANVAS_ITEM_SPEED_IN_S * 1000),
                  {{QStringLiteral("x"), toX}, {QStringLiteral("autoAlpha"), fadeIn ? 1.0 : 0.0}}, options);
    }
}

// The old column leaves to the left and the new one settles at the margin. An unknown key or the
// column already shown changes nothing, so _previousColumn never becomes equal to _currentColumn
// here.
void MainMenuView::showColumn(const QString& to)
{
    if (!_columns.contains(to) || to == _currentColumn)
        return;
    moveColumn(_currentColumn, -OFF_CANVAS_X_OFFSET, false);
    moveColumn(to, _xMargin, true);
    _previousColumn = _currentColumn;
    _currentColumn = to;
}

// The reverse of showColumn(): the current column leaves to the right, where it waits for its next
// showing. The keys are reassigned only after both moves have read them.
void MainMenuView::backColumn()
{
    if (_previousColumn.isEmpty())
        return;
    moveColumn(_previousColumn, _xMargin, true);
    moveColumn(_currentColumn, OFF_CANVAS_X_OFFSET, false);
    _currentColumn = _previousColumn;
    _previousColumn.clear();
}

void MainMenuView::unselectMenuItems(quint32 to)
{
    for (MainMenuItem* row : column(ROOT))
        if (quint32(row->clickID) != to)
            row->unselectItem();
}

// More than a change of style: selectItem() also raises the menu trigger on each matching row.
void MainMenuView::setSingleEntityActive(quint32 to)
{
    for (MainMenuItem* row : column(ROOT)) {
        if (quint32(row->clickID) == to)
            row->selectItem();
        else
            row->unselectItem();
    }
}

void MainMenuView::setSingleEntityDeactivatedBySync(quint32 to)
{
    for (MainMenuItem* row : column(ROOT))
        if (quint32(row->clickID) == to)
            row->deactivateItemBySync();
}

void MainMenuView::setSingleEntityActivatedBySync(quint32 to)
{
    for (MainMenuItem* row : column(ROOT))
        if (quint32(row->clickID) == to)
            row->activateItemBySync();
}

void MainMenuView::setWizardLocked(bool locked)
{
    _wizardLocked = locked;
    applyDimming();
}

void MainMenuView::setVideosLocked(bool locked)
{
    _videosLocked = locked;
    applyDimming();
}

// Both locks share the player rows, so these brighten only when neither is set: releasing the
// wizard while the videos are locked leaves them dimmed. Before init() there are no rows and only
// the flags are kept.
void MainMenuView::applyDimming()
{
    if (_videosLocked || _wizardLocked)
        setSingleEntityDeactivatedBySync(NavigationEvent::TARGET_PLAYER);
    else
        setSingleEntityActivatedBySync(NavigationEvent::TARGET_PLAYER);
}
