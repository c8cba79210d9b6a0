#pragma once

#include "platform/DisplayObject.h"
#include "platform/EventDispatcher.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/TextStyle.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class AbstractResourceLoader;

// The one resource context of the process: loads the brand's fonts, colours,
// dimensions, text styles, pictures, options and strings (in that order, one
// kind and one file at a time) and answers lookups by resource id such as
// "@colors/calcSelectColor" in the main (0), portrait (1) or landscape (2) set.
//
// What a lookup answers, by kind, inside the QVariant:
//   "@fonts/"     QString, the font name text styles ask for
//   "@colors/"    quint32 0xRRGGBB
//   "@dimens/"    double, pixels
//   "@styles/"    TextStyle
//   "@drawables/" Drawable, a value that makes display objects of the picture
//                 (a ResourceBitmap, or a DelayedDispayObject for vector
//                 pictures); getDrawable() makes one and hands it out
//   "@options/"   the JSON value: bool, QString or double
//   "@strings/"   QString
// Lookups throw ApplicationError: code 3 before init(), 4 for a prefix that
// names no kind, 5 for a name the asked set does not hold (or an index >= 3).
//
// Sends COMPLETE once every kind has loaded. Errors while loading (missing
// file, bad reference, ...) are not caught: they reach whoever runs the
// scheduled work (the event loop's uncaught-error handler in the app), and
// loading stops for good without COMPLETE.
class WhiteLabelContext : public EventDispatcher
{
public:
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString QUALIFIED_NAME = QStringLiteral("shell.whitelabel::WhiteLabelContext");

    // Runs a piece of loading work later, on the UI thread. The default posts
    // it to the Qt event loop; tests and tools run the queued work by hand.
    using Scheduler = std::function<void(std::function<void()>)>;

    static WhiteLabelContext& instance();
    // Drops the instance with its loaded resources; the next instance() makes
    // a fresh, uninitialised context.
    static void dispose();

    // Throws SingletonInstantiationError (code 9) unless instance() constructs.
    WhiteLabelContext();
    ~WhiteLabelContext() override;

    // The folder holding the brand folder "velmora"; set before init().
    void setAssetRoot(const QString& folder) { _assetRoot = folder; }
    const QString& assetRoot() const { return _assetRoot; }
    void setScheduler(Scheduler scheduler) { _scheduler = std::move(scheduler); }
    void schedule(std::function<void()> work) const;

    // Starts loading all kinds. Once loaded, a repeated init() sends COMPLETE
    // at once; while a load is under way it starts nothing and the running
    // load's COMPLETE answers it.
    void init();
    // Loads the brand from the asset root at once, on the calling thread and
    // without the event loop (tools, benchmarks and test fixtures); throws
    // when it does not load.
    void loadNow();
    bool isInitialized() const { return _initialized; }
    bool isLoaded() const { return _loaded; }
    // Whether an error stopped the load: the brand cannot be shown then.
    bool hasFailed() const { return _failed; }

    QVariant getResource(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;

    // Typed forms of getResource for the kinds above.
    quint32 getColor(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;
    double getDimension(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;
    TextStyle getStyle(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;
    QString getString(const QString& id, unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;
    std::unique_ptr<DisplayObject> getDrawable(const QString& id,
                                               unsigned resourceIndex = ResourceConfig::RES_INDEX_MAIN) const;

private:
    void startNextLoader();
    void onLoaderComplete();

    static bool& constructionAllowed();
    static std::unique_ptr<WhiteLabelContext>& slot();

    QString _assetRoot;
    Scheduler _scheduler;
    bool _initialized = false;
    bool _loaded = false;
    mutable bool _failed = false; // set from the scheduled work
    std::vector<std::unique_ptr<AbstractResourceLoader>> _loaders;
    std::vector<AbstractResourceLoader*> _queue;
};
