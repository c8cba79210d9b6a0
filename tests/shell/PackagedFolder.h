#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Sets an environment variable for the life of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const QString& value) : _name(name), _had(qEnvironmentVariableIsSet(name))
    {
        _previous = qgetenv(name);
        qputenv(name, value.toUtf8());
    }
    ~ScopedEnv()
    {
        if (_had)
            qputenv(_name, _previous);
        else
            qunsetenv(_name);
    }

private:
    const char* _name;
    bool _had;
    QByteArray _previous;
};

// A packaged-files folder of the test's own (QUORB_ASSET_DIR points at it
// while the object lives) and a fresh storage folder (XDG_DATA_HOME). The
// brand's resource files stay where they are; only the files the test
// writes or copies lie in the brand folder here.
class PackagedFolder
{
public:
    PackagedFolder()
        : _assetEnv("QUORB_ASSET_DIR", _assets.path()), _storageEnv("XDG_DATA_HOME", _storage.path())
    {
        QDir(_assets.path()).mkpath(QStringLiteral("velmora"));
    }

    QString brandFile(const QString& name) const { return _assets.filePath(QStringLiteral("velmora/") + name); }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(brandFile(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }
    // The packaged file of the source tree, unchanged.
    void copy(const QString& name) const
    {
        QFile::copy(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/") + name, brandFile(name));
    }
    static QByteArray source(const QString& name)
    {
        QFile file(QStringLiteral(QUORB_SOURCE_ASSET_DIR "/velmora/") + name);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QTemporaryDir _assets;
    QTemporaryDir _storage;
    ScopedEnv _assetEnv;
    ScopedEnv _storageEnv;
};
