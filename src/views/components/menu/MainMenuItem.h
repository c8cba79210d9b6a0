#pragma once

#include "shell/components/DpSprite.h"

#include <QString>

class TextField;

// One row of the main menu: a text in one of three styles over a
// transparent click area, in dp. The menu makes every row as (-1000, none)
// and sets its members from the row's link; a row may open a column
// (forward arrow) or lead back from one (back arrow, kept in its tap style).
// The row never reacts to the pointer itself: the menu's list decides what
// is a tap and calls selectItem().
class MainMenuItem : public DpSprite
{
    Q_OBJECT

public:
    static inline const QString ON_TAP_STATE = QStringLiteral("onTapState");
    static inline const QString ACTIVE_STATE = QStringLiteral("activeState");
    static inline const QString DEFAULT_STATE = QStringLiteral("defaultState");
    static constexpr int NO_TARGET = -1000;
    static constexpr qreal ITEM_WIDTH = 350;
    static constexpr qreal ITEM_HEIGHT = 50;
    static constexpr qreal TEXT_WIDTH = 400;
    static constexpr qreal ARROW_RIGHT_OFFSET = 130;
    static constexpr qreal ARROW_LINEHEIGHT_OFFSET = 5;
    static constexpr qreal DIMMED_ALPHA = 0.3;

    explicit MainMenuItem(int clickID = NO_TARGET, const QString& wikiLink = QString(), int videoLink = -1);

    int clickID = NO_TARGET;
    QString wikiLink;
    int videoLink = -1;
    bool colEntity = false;
    QString colId;
    bool backEntity = false;
    bool hasForwardArrow = false;

    void setHTMLID(const QString& id) { _localHTMLID = id; }
    const QString& loalHTMLID() const { return _localHTMLID; }

    // The label, shown as plain text.
    void setText(const QString& title);
    QString getText() const;

    void setState(const QString& state);
    const QString& state() const { return _state; }
    void tapItem() { setState(ON_TAP_STATE); }
    void unselectItem() { setState(DEFAULT_STATE); }
    // Raises "menuItemTrigger" on the row, then shows it active unless it
    // opens a column or leads back.
    void selectItem();

    void setColumnIndicator(const QString& columnKey, qreal menuWidth);
    // The column arrow near the menu's right edge (menuWidth in pixels).
    void showForwardArrow(qreal menuWidth);
    void setBackIndicator(const QString& label);

    void activateItemBySync();
    void deactivateItemBySync();
    bool dimmedBySync() const;

    TextField* textField() const { return _text; }
    // The transparent area that takes the row's presses.
    DisplayObject* clickArea() const { return _clickArea; }

private:
    void placeClickArea(const QRectF& dpArea);

    TextField* _text;
    DisplayObject* _clickArea;
    DisplayObject* _arrow = nullptr;
    QString _state = DEFAULT_STATE;
    QString _localHTMLID;
};
