#pragma once

#include "shell/components/PlaceholderView.h"

#include <QJsonArray>
#include <QJsonObject>
#include <functional>
#include <vector>

class MainMenuItem;

// The main menu: a column of rows made from the menu file, sliding in from
// the left over the screens. It stays in the display tree for the app's whole
// life and is invisible while closed.
class MainMenuView : public PlaceholderView
{
    Q_OBJECT

public:
    static constexpr qint64 SLIDE_MS = 250;
    // Share of the stage width the menu covers.
    static constexpr qreal WIDTH_SHARE = 0.8;

    MainMenuView();

    // Rows for the menu's "items" and the children of each, replacing the
    // rows before.
    void build(const QJsonObject& menu);
    const std::vector<MainMenuItem*>& items() const { return _items; }

    void open();
    // The callback runs once the menu has slid out.
    void close(std::function<void()> onClosed = {});
    bool isOpen() const { return _open; }

    // Marks the rows that lead to the target, and no other.
    void setActiveTarget(quint32 target);

private:
    void addItems(const QJsonArray& nodes, qreal width);
    qreal menuWidth() const;

    std::vector<MainMenuItem*> _items;
    bool _open = false;
};
