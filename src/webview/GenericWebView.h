#pragma once

#include "webview/WebViewScreen.h"

#include <QSet>
#include <QString>

// The remote web view (targets 0xFF0001, 0xFF0004 and 0xFF0014, one object):
// the glossary and the web pages the menu names.
class GenericWebView : public WebViewScreen
{
    Q_OBJECT

public:
    using WebViewScreen::WebViewScreen;

    static inline const QString RANDOM_PARAMETER = QStringLiteral("rnd=");

    // The address with a fresh "rnd" query value, so no cached copy is shown:
    // joined with "?", or with "&" when the address has a query already.
    static QString cacheBusted(const QString& path);

    // The origins of the menu's pages, which a page may move to besides its own.
    void setMenuOrigins(QSet<QString> origins) { _menuOrigins = std::move(origins); }
    void show(const QString& path);

private:
    QSet<QString> _menuOrigins;
};
