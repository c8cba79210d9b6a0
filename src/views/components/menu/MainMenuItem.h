#pragma once

#include "shell/components/PlaceholderView.h"

#include <QString>

// One row of the main menu, made from a menu node's "label" and "uri". The
// link decides where the row leads: "app://start", "app://videos/" and a
// number, "app://mycalculations", "app://html/" and a page id,
// "app://password/change", "app://logout", or a web address. A tap sends
// "menuItemTrigger" on the row.
class MainMenuItem : public PlaceholderView
{
    Q_OBJECT

public:
    static constexpr qreal ROW_HEIGHT = 48;
    static constexpr int NO_VIDEO = -1;

    MainMenuItem(const QString& label, const QString& uri, qreal width);

    const QString& label() const { return _label; }
    const QString& uri() const { return _uri; }
    // The target the row leads to; NO_TARGET for a link it does not know.
    quint32 target() const { return _target; }
    int videoId() const { return _videoId; }
    const QString& htmlFileId() const { return _htmlFileId; }
    // The web address of a row that opens the remote web view.
    const QString& wikiPath() const { return _wikiPath; }

    void setActive(bool active);
    bool active() const { return _active; }

private:
    void parseUri();

    QString _label;
    QString _uri;
    quint32 _target = NO_TARGET;
    int _videoId = NO_VIDEO;
    QString _htmlFileId;
    QString _wikiPath;
    bool _active = false;
};
