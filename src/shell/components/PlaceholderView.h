#pragma once

#include "platform/ListenerScope.h"
#include "shell/components/ResourceSprite.h"

#include <QString>

// Stands in for a screen, panel or bar whose own drawing is not built yet:
// a plain area that names what it stands for (its class and, for screens and
// panels, its target id), so the app can be walked through end to end. It
// lays itself out on the stage size when it enters the stage and on every
// resize, as every screen does.
class PlaceholderView : public ResourceSprite
{
    Q_OBJECT

public:
    // Without a target id (bars, rows) only the name is shown.
    static constexpr quint32 NO_TARGET = 0xFFFFFFFF;

    explicit PlaceholderView(QString name, quint32 targetId = NO_TARGET);

    // The text the placeholder shows.
    QString caption() const;

    // Fixes the size instead of following the stage (bars, panels, rows).
    void setFixedSize(qreal width, qreal height);
    // A second line under the caption (what the placeholder was given to show).
    void setDetail(const QString& detail);

protected:
    // Redraws on the current size; subclasses call it after changing what
    // they show.
    void redraw();

private:
    void onAddedToStage();
    QSizeF drawingSize() const;

    QString _name;
    quint32 _targetId;
    QString _detail;
    QSizeF _fixedSize;
    ListenerScope _listeners;
    ListenerScope _stageListeners;
};
