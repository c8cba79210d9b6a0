#pragma once

#include "platform/EventDispatcher.h"
#include "shell/whitelabel/ResourceConfig.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <array>

class WhiteLabelContext;

// Walks one resource kind's file in the three set folders, entry by entry,
// resolves the references of each value through the context and keeps one
// map from resource name to stored value per set. Subclasses convert the
// values of their kind (onValueObject) and may load side files on the way.
//
// Every file read is asynchronous: it runs as scheduled work of the context,
// and its errors are thrown from there, uncaught, which stops the walk.
class AbstractResourceLoader : public EventDispatcher
{
public:
    static inline const QString COMPLETE = QStringLiteral("complete");

    AbstractResourceLoader(WhiteLabelContext& context, QString fileName, QString rootName);
    ~AbstractResourceLoader() override;

    // Starts the walk with the main folder; sends COMPLETE after the third.
    void load();
    // The stored value of a name in a set: null for a name the set lacks and
    // for an index of 3 or more.
    virtual QVariant getResource(const QString& name, unsigned resourceIndex) const;

protected:
    // A folder's file has been read and parsed; by default walks its entries.
    virtual void onLoadConfigComplete();
    // A side file asked for with loadResource() has been read.
    virtual void onLoadResourceComplete(const QByteArray& bytes, const QString& path);
    // A side file could not be read: an error in the main folder, else ignored.
    virtual void onLoadResourceIOError(const QString& path, const QString& errorText);
    // Converts and saves one entry whose references are resolved. Returns
    // false when the entry goes on asynchronously; the subclass then calls
    // nextValueObject() itself once it is done.
    virtual bool onValueObject(const QString& name, const QVariant& value) = 0;

    void loadResource(const QString& path);
    void nextValueObject();
    void save(const QString& name, const QVariant& value);

    unsigned currentConfigIndex() const { return _configIndex; }
    const QJsonObject& currentConfig() const { return _config; }
    QString getResourcePath(unsigned index, const QString& fileName) const;
    QString getCurrentPath(const QString& fileName) const { return getResourcePath(_configIndex, fileName); }
    // The file system path of a brand-relative path such as "velmora/res/x".
    QString absolutePath(const QString& path) const;
    WhiteLabelContext& context() const { return _context; }
    // Runs work later through the context, unless this loader is gone by then.
    void schedule(std::function<void()> work);

private:
    void loadConfig();
    void onConfigRead(const QByteArray& bytes);
    void nextConfig();
    QVariant resolveReferences(const QVariant& value);
    QVariant resolve(const QString& reference);

    WhiteLabelContext& _context;
    QString _fileName;
    QString _rootName;
    unsigned _configIndex = 0;
    QJsonObject _config;
    int _entryCounter = 0;
    std::array<QHash<QString, QVariant>, ResourceConfig::SET_COUNT> _maps;
};
