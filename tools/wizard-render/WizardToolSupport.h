#pragma once

#include "TreeCopy.h"
#include "platform/Clock.h"
#include "platform/GpuRenderer.h"
#include "wizard/WizardDAO.h"
#include "wizard/WizardDataProvider.h"
#include "wizard/WizardMainViewGpu.h"
#include "wizard/WizardResolutionProvider.h"
#include "wizard/resourceManager/ResourceManager.h"

#include <QDir>
#include <memory>

// What the wizard's picture tools share: the app's clock stepped frame by
// frame and the generated package copied into the storage folder as the
// content sync leaves it.
namespace wizardtool {

inline void advance(qint64 ms)
{
    for (qint64 t = 0; t < ms; t += 16)
        Clock::instance().advance(16);
}

inline void installPackage(const QString& packageDir)
{
    TreeCopy::copy(packageDir + "/assets/wizard/stages",
                   QDir(ResourceManager::storageRoot()).filePath(ResourceManager::ROOT_FOLDER));
}

// The wizard started on a GPU stage of its own as the host view starts it,
// on a fresh wizard state and the given asset package; disposed with the
// object.
class WizardOnStage
{
public:
    WizardOnStage(const QString& quality, QSizeF size)
    {
        WizardResolutionProvider::getInstance().setAssetPackageSizeToUse(quality);
        WizardDataProvider::getInstance().setWizardDAO(std::make_shared<WizardDAO>());
        _renderer = std::make_unique<GpuRenderer>(size, [] { return std::make_unique<WizardMainViewGpu>(); }, nullptr);
        _renderer->start();
        advance(16);
        root().initStage();
        root().startWizard();
    }
    ~WizardOnStage() { root().dispose(); }
    WizardOnStage(const WizardOnStage&) = delete;
    WizardOnStage& operator=(const WizardOnStage&) = delete;

    GpuRenderer& renderer() const { return *_renderer; }
    WizardMainViewGpu& root() const { return *static_cast<WizardMainViewGpu*>(_renderer->root()); }

private:
    std::unique_ptr<GpuRenderer> _renderer;
};

} // namespace wizardtool
