#pragma once

#include "platform/EventDispatcher.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Stage;

// The process-wide part of the web views: the stage, the page script and a
// disk cache of the packaged web folder "www". The cache is prepared on the
// first start and after every change of the app's version (the marker file
// "swvb.init" in the cache root holds the version it was made for): the
// folder's HTML, CSS and script files are copied below the cache root with
// their "appfile:" and "docfile:" prefixes resolved and the page script
// inserted. The temp folder is emptied at every start, when the app is
// deactivated and when it exits. Notices "START_DISK_PARSING" and
// "END_DISK_PARSING" are sent on the instance.
class WebViewDisk : public QObject, public EventDispatcher
{
    Q_OBJECT

public:
    static inline const QString DOCUMENT_FOLDER = QStringLiteral("www");
    static inline const QString MARKER_FILE = QStringLiteral("swvb.init");
    static inline const QString TEMP_FOLDER = QStringLiteral("SWVBTmp");

    // Where the cache lives and the addresses it writes into the files.
    struct Paths
    {
        QString cacheRoot;     // folder
        QString workingFolder; // folder below the cache root with the processed files
        QString packagedFolder;
        QString tempFolder;
        QString rootPath; // addresses
        QString sourcesPath;
        QString documentsPath;
    };

    static WebViewDisk& instance();

    // The page script as one line (line feeds and tabs removed).
    static const QString& jsCode();
    // The script element that carries the page script.
    static QString scriptElement();
    // "html", "htm", "css", "js".
    static const QStringList& processedExtensions();
    // The text with its "appfile:" and "docfile:" prefixes resolved.
    static QString rewritePrefixes(const QString& text, const Paths& paths);
    static QString insertScript(const QString& html);

    void setDebugMode(bool mode) { _debugMode = mode; }
    bool debugMode() const { return _debugMode; }

    // Throws std::invalid_argument without a stage.
    void initialize(Stage* stage);
    Stage* stage() const { return _stage; }
    const Paths& paths() const { return _paths; }

private:
    WebViewDisk() = default;
    static Paths pathsForThisSystem();
    // The version in the marker, or a null text when there is none.
    QString markerVersion() const;
    void writeMarker(const QString& version) const;
    void deleteTempFolder() const;
    void process();
    void processFile(const QString& file) const;
    void watchLifecycle();

    Stage* _stage = nullptr;
    Paths _paths;
    bool _debugMode = false;
    bool _watching = false;
};
