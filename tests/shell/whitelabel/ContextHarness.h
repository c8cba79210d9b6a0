#pragma once

#include "platform/Event.h"
#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

// A fresh resource context over a brand folder whose file reads run only when
// the test says so, so that loading errors reach the test and the state in
// between can be looked at. Also fixes the density for the test's duration.
class ContextHarness
{
public:
    explicit ContextHarness(const QString& assetRoot, double dpi = 160, bool phoneBuild = true)
        : _previousDensity(DimensionsUtil::replaceInstance(DimensionsUtil(dpi, phoneBuild)))
    {
        WhiteLabelContext::dispose();
        context().setAssetRoot(assetRoot);
        context().setScheduler([this](std::function<void()> work) { _pending.push_back(std::move(work)); });
        context().addEventListener(WhiteLabelContext::COMPLETE, [this](const Event&) { ++completeCount; });
    }
    ~ContextHarness()
    {
        WhiteLabelContext::dispose();
        DimensionsUtil::replaceInstance(_previousDensity);
    }

    static WhiteLabelContext& context() { return WhiteLabelContext::instance(); }

    // Runs one piece of pending work (one file read); false when none is left.
    bool step()
    {
        if (_pending.empty())
            return false;
        auto work = std::move(_pending.front());
        _pending.pop_front();
        work();
        return true;
    }
    void runAll()
    {
        while (step()) {
        }
    }
    size_t pendingCount() const { return _pending.size(); }

    // init() and every file read; errors propagate to the caller.
    void load()
    {
        context().init();
        runAll();
    }

    int completeCount = 0;

private:
    std::optional<DimensionsUtil> _previousDensity;
    std::deque<std::function<void()>> _pending;
};

inline QString fixtureBrand(const QString& name)
{
    return QStringLiteral(QUORB_TEST_FIXTURES "/whitelabel/") + name;
}

// A writable copy of a fixture brand folder, for cases that break one file.
class BrandCopy
{
public:
    explicit BrandCopy(const QString& fixture)
    {
        const QDir source(fixtureBrand(fixture));
        QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = path(source.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
    }
    QString root() const { return _dir.path(); }
    QString path(const QString& relative) const { return _dir.filePath(relative); }
    void write(const QString& relative, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QFile file(path(relative));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
    }
    void remove(const QString& relative) const { QFile::remove(path(relative)); }

private:
    QTemporaryDir _dir;
};

// Delivers the queued decoding of vector picture holders.
inline void deliverPostedWork()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}
