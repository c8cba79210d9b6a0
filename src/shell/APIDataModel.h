#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

// The configured paths, the menu and the texts of the packaged HTML pages.
class APIDataModel
{
public:
    static inline const QString MENU_DATA_FILENAME = QStringLiteral("menu.json");

    const QJsonObject& paths() const { return _paths; }
    void setPaths(const QJsonObject& paths) { _paths = paths; }

    // The stored page, or paths "base" while none (or an empty one) is set.
    QString currentWikiPath() const;
    void setCurrentWikiPath(const QString& path) { _currentWikiPath = path; }

    const QString& localHTMLFileID() const { return _localHTMLFileID; }
    void setLocalHTMLFileID(const QString& id) { _localHTMLFileID = id; }

    // The text of the page localHTMLFileID(); a null text when that page was not read.
    QString localHTMLFile() const { return _localHTMLFiles.value(_localHTMLFileID); }
    void setLocalHTMLFile(const QString& id, const QString& text) { _localHTMLFiles.insert(id, text); }

    const QJsonObject& menu() const { return _menu; }
    void setMenu(const QJsonObject& menu) { _menu = menu; }

private:
    QJsonObject _paths;
    QString _currentWikiPath;
    QString _localHTMLFileID;
    QHash<QString, QString> _localHTMLFiles;
    QJsonObject _menu;
};
