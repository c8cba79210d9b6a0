#pragma once

#include "platform/Stage.h"
#include "shell/BaseAlertWindow.h"
#include "platform/StageView.h"

#include <QApplication>
#include <QList>

// The drawn dialogs whose windows are open, and the means to close them all
// between tests.
template <class Dialog> QList<Dialog*> openDialogs()
{
    QList<Dialog*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* view = qobject_cast<StageView*>(widget);
        if (!view || !view->isVisible())
            continue;
        auto* stage = qobject_cast<Stage*>(view->scene());
        if (auto* dialog = stage ? dynamic_cast<Dialog*>(stage->root()) : nullptr)
            found << dialog;
    }
    return found;
}

// Only the dialogs' windows: the app's own window is a stage view as well
// and stays open.
inline void closeAllDialogs()
{
    for (BaseAlertWindow* dialog : openDialogs<BaseAlertWindow>())
        dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
