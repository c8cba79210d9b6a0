/*
 * Owns the process-wide resource context, loads the seven resource kinds one after another and
 * answers lookups by id. init() queues the loaders and starts the first; the COMPLETE event of a
 * loader starts the next, and the last one marks the context as loaded. A lookup splits the id,
 * picks the loader by the position of its prefix and asks it for the name. The order of the
 * prefixes and of the loaders must therefore stay the same.
 */
#include "shell/whitelabel/WhiteLabelContext.h"

#include "platform/DisplayObject.h"
#include "platform/Event.h"
#include "shell/whitelabel/ColorLoader.h"
#include "shell/whitelabel/DimensionLoader.h"
#include "shell/whitelabel/DrawableLoader.h"
#include "shell/whitelabel/FontLoader.h"
#include "shell/whitelabel/OptionLoader.h"
#include "shell/whitelabel/ResourceId.h"
#include "shell/Debug.h"
#include "shell/whitelabel/Drawable.h"
#include "shell/whitelabel/SingletonInstantiationError.h"
#include "shell/whitelabel/StringLoader.h"
#include "shell/whitelabel/StyleLoader.h"
#include "shell/whitelabel/UninitializedContextError.h"
#include "shell/whitelabel/UnknownResourceIdPostfixError.h"
#include "shell/whitelabel/UnknownResourceIdPrefixError.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <deque>
#include <stdexcept>

namespace {
// The kinds in loading order, with the prefix of their ids.
const std::array<QString, 7> PREFIXES = {
    QStringLiteral("@fonts/"),  QStringLiteral("@colors/"),  QStringLiteral("@dimens/"),
    QStringLiteral("@styles/"), QStringLiteral("@drawables/"), QStringLiteral("@options/"),
    QStringLiteral("@strings/")};
} // namespace

// Raised only while instance() constructs; the public constructor throws when it is down. The
// constructor has to be public because std::make_unique calls it.
bool& WhiteLabelContext::constructionAllowed()
{
    static bool allowed = false;
    return allowed;
}

std::unique_ptr<WhiteLabelContext>& WhiteLabelContext::slot()
{
    static std::unique_ptr<WhiteLabelContext> context;
    return context;
}

WhiteLabelContext& WhiteLabelContext::instance()
{
    if (!slot()) {
        constructionAllowed() = true;
        try {
            slot() = std::make_unique<WhiteLabelContext>();
        } catch (...) {
            // Lowered on failure as well, or a throwing construction would leave direct
            // construction open.
            constructionAllowed() = false;
            throw;
        }
        constructionAllowed() = false;
    }
    return *slot();
}

void WhiteLabelContext::dispose()
{
    slot().reset();
}

WhiteLabelContext::WhiteLabelContext() : _assetRoot(ResourceConfig::defaultAssetRoot())
{
    if (!constructionAllowed())
        throw SingletonInstantiationError(QUALIFIED_NAME);
}

// Defined here because the loaders are an incomplete type in the header.
WhiteLabelContext::~WhiteLabelContext() = default;

void WhiteLabelContext::schedule(std::function<void()> work) const
{
    // The error still goes on to whoever runs the work; the context only
    // remembers that its load has stopped.
    auto guarded = [this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // _failed is mutable because schedule() is const.
            _failed = true;
            throw;
        }
    };
    if (_scheduler) {
        _scheduler(std::move(guarded));
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(guarded), Qt::QueuedConnection);
}

// Swaps in a scheduler that only collects work, then runs it first in, first out. Work may
// schedule more work while it runs, so the loop goes on until the queue is empty. On a context
// that is already loaded, nothing is queued and the call simply returns after init() has sent
// COMPLETE.
void WhiteLabelContext::loadNow()
{
    std::deque<std::function<void()>> pending;
    Scheduler previous = std::exchange(_scheduler, [&pending](std::function<void()> work) {
        pending.push_back(std::move(work));
    });
    init();
    while (!pending.empty()) {
        auto work = std::move(pending.front());
        // Taken off the queue before it runs, since the work may append to the same queue.
        pending.pop_front();
        work();
    }
    _scheduler = std::move(previous);
    if (!_loaded)
        throw std::runtime_error("The brand resources did not load from " + _assetRoot.toStdString());
}

void WhiteLabelContext::init()
{
    if (_initialized) {
        // A load under way answers with its own COMPLETE when it is done.
        if (_loaded)
            dispatchEvent(Event(COMPLETE));
        return;
    }
    Debug::info(this, QStringLiteral("WhiteLabelContext initialization start."));
    // Set before any loader starts, so a second init() during the load stops at the check above
    // and lookups are already let through.
    _initialized = true;
    // Same order as PREFIXES, which getResource() relies on. Fonts and colours come before the
    // styles, which name them by reference.
    _loaders.push_back(std::make_unique<FontLoader>(*this));
    _loaders.push_back(std::make_unique<ColorLoader>(*this));
    _loaders.push_back(std::make_unique<DimensionLoader>(*this));
    _loaders.push_back(std::make_unique<StyleLoader>(*this));
    _loaders.push_back(std::make_unique<DrawableLoader>(*this));
    _loaders.push_back(std::make_unique<OptionLoader>(*this));
    _loaders.push_back(std::make_unique<StringLoader>(*this));
    for (const auto& loader : _loaders) {
        _queue.push_back(loader.get());
        // The listeners are in place before the first load starts, so no completion is missed.
        loader->addEventListener(AbstractResourceLoader::COMPLETE, [this](const Event&) { onLoaderComplete(); });
    }
    startNextLoader();
}

void WhiteLabelContext::startNextLoader()
{
    _queue.front()->load();
}

void WhiteLabelContext::onLoaderComplete()
{
    // Loaders run one at a time, so the one that has just finished is at the front.
    _queue.erase(_queue.begin());
    if (!_queue.empty()) {
        startNextLoader();
        return;
    }
    Debug::info(this, QStringLiteral("WhiteLabelContext initialized."));
    // Set before the event goes out, so a listener already sees the context as loaded.
    _loaded = true;
    dispatchEvent(Event(COMPLETE));
}

QVariant WhiteLabelContext::getResource(const QString& id, unsigned resourceIndex) const
{
    if (!_initialized)
        throw UninitializedContextError();
    const ResourceId parts = ResourceId::parse(id);
    const auto kind = std::find(PREFIXES.begin(), PREFIXES.end(), parts.prefix());
    if (kind == PREFIXES.end())
        throw UnknownResourceIdPrefixError(parts.prefix());
    // The position of the prefix is the index of the loader: "@dimens/" is at 2, and _loaders[2]
    // is the DimensionLoader.
    QVariant value = _loaders[kind - PREFIXES.begin()]->getResource(parts.name(), resourceIndex);
    // An invalid QVariant is the loader's sign for a name or index it does not hold.
    if (!value.isValid())
        throw UnknownResourceIdPostfixError(parts.name());
    return value;
}

// The typed forms throw as getResource() does, but an id of another kind is not an error: a value
// that does not convert gives 0 here.
quint32 WhiteLabelContext::getColor(const QString& id, unsigned resourceIndex) const
{
    return getResource(id, resourceIndex).toUInt();
}

double WhiteLabelContext::getDimension(const QString& id, unsigned resourceIndex) const
{
    return getResource(id, resourceIndex).toDouble();
}

// A value of another kind gives a style with nothing set.
TextStyle WhiteLabelContext::getStyle(const QString& id, unsigned resourceIndex) const
{
    return getResource(id, resourceIndex).value<TextStyle>();
}

QString WhiteLabelContext::getString(const QString& id, unsigned resourceIndex) const
{
    return getResource(id, resourceIndex).toString();
}

std::unique_ptr<DisplayObject> WhiteLabelContext::getDrawable(const QString& id, unsigned resourceIndex) const
{
    return getResource(id, resourceIndex).value<Drawable>().create();
}
