#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

// The system browser's stand-in: catches every address handed to the
// platform's URL handlers, whatever its scheme, for its lifetime.
class BrowserRecorder : public QObject
{
    Q_OBJECT

public:
    static inline const QStringList SCHEMES = {"http", "https", "file", "javascript", "data", "tuoba", "about"};

    BrowserRecorder();
    ~BrowserRecorder() override;

    QStringList opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened << url.toString(); }
};
