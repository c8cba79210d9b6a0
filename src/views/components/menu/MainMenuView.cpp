#include "views/components/menu/MainMenuView.h"

#include "platform/Stage.h"
#include "platform/Tween.h"
#include "views/components/menu/MainMenuItem.h"

#include <QJsonArray>

MainMenuView::MainMenuView() : PlaceholderView(QStringLiteral("MainMenuView"))
{
    setVisible(false);
}

qreal MainMenuView::menuWidth() const
{
    return stage() ? stage()->stageWidth() * WIDTH_SHARE : 0;
}

void MainMenuView::build(const QJsonObject& menu)
{
    for (MainMenuItem* item : _items)
        takeChild(item);
    _items.clear();
    addItems(menu.value(QStringLiteral("items")).toArray(), menuWidth());
}

void MainMenuView::addItems(const QJsonArray& nodes, qreal width)
{
    for (const QJsonValue& value : nodes) {
        const QJsonObject node = value.toObject();
        auto* item = addChild(std::make_unique<MainMenuItem>(node.value(QStringLiteral("label")).toString(),
                                                             node.value(QStringLiteral("uri")).toString(), width));
        item->setPos(0, qreal(_items.size()) * MainMenuItem::ROW_HEIGHT);
        _items.push_back(item);
        addItems(node.value(QStringLiteral("children")).toArray(), width);
    }
}

void MainMenuView::open()
{
    _open = true;
    const qreal width = menuWidth();
    setFixedSize(width, stage() ? stage()->stageHeight() : 0);
    setVisible(true);
    Tween::killTweensOf(this);
    Tween::fromTo(this, SLIDE_MS, {{QStringLiteral("x"), -width}}, {{QStringLiteral("x"), 0.0}},
                  {.ease = QStringLiteral("quadOut")});
}

void MainMenuView::close(std::function<void()> onClosed)
{
    _open = false;
    Tween::killTweensOf(this);
    Tween::to(this, SLIDE_MS, {{QStringLiteral("x"), -menuWidth()}},
              {.ease = QStringLiteral("quadOut"), .onComplete = [this, onClosed = std::move(onClosed)] {
                   setVisible(false);
                   if (onClosed)
                       onClosed();
               }});
}

void MainMenuView::setActiveTarget(quint32 target)
{
    for (MainMenuItem* item : _items)
        item->setActive(item->target() == target);
}
