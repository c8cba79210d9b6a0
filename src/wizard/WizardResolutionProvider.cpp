/*
 * Keeps the wizard's sizing choices in two independent groups: the asset package fixes the design
 * size and coordinate factor, while the stage height selects the GUI package.
 * setAssetPackageSizeToUse() must come before the queries that call requireKnownPackage(), which
 * throw otherwise, and init() before getGUIPackageSizeToUse(), which would return an empty name.
 */
#include "wizard/WizardResolutionProvider.h"

#include "shell/Debug.h"
#include "wizard/Scaler.h"

namespace {
const QString UNSUPPORTED = QStringLiteral("unsupported asset package size!");
}

WizardResolutionProvider& WizardResolutionProvider::getInstance()
{
    static WizardResolutionProvider instance;
    return instance;
}

void WizardResolutionProvider::setAssetPackageSizeToUse(const QString& name)
{
    // The name is stored even when it is refused below; requireKnownPackage() then throws as well.
    _assetPackage = name;
    if (name == QLatin1String("lo")) {
        _designWidth = 628;
        _designHeight = 384;
        _jsonFactor = 0.5;
    } else if (name == QLatin1String("hi")) {
        _designWidth = 1256;
        _designHeight = 768;
        _jsonFactor = 1;
    } else {
        throw ApplicationError(UNSUPPORTED);
    }
}

void WizardResolutionProvider::requireKnownPackage() const
{
    if (_assetPackage != QLatin1String("lo") && _assetPackage != QLatin1String("hi"))
        throw ApplicationError(UNSUPPORTED);
}

void WizardResolutionProvider::init(qint32 stageHeight)
{
    // Later tests override earlier ones and the limits are exclusive: 768 keeps res_768, 1280
    // gives res_1024, 1400 gives res_1536 and 1600 gives res_2048.
    _guiPackage = QStringLiteral("res_768");
    if (stageHeight > 768)
        _guiPackage = QStringLiteral("res_1024");
    if (stageHeight > 1280)
        _guiPackage = QStringLiteral("res_1536");
    if (stageHeight > 1536)
        _guiPackage = QStringLiteral("res_2048");
}

QString WizardResolutionProvider::getGUIPackageSizeToUse() const
{
    Debug::info(this, QStringLiteral("\nUSING GUI PACKAGE SIZE: %1\n").arg(_guiPackage));
    return _guiPackage;
}

double WizardResolutionProvider::waitTimeBeforeStageFadeOut() const
{
    requireKnownPackage();
    return _assetPackage == QLatin1String("lo") ? 2 : 0;
}

bool WizardResolutionProvider::skipMoveAnims() const
{
    requireKnownPackage();
    return _assetPackage == QLatin1String("lo");
}

double WizardResolutionProvider::guiScaleMulti() const
{
    return Scaler::stageHeight() > 768 ? 2 : 1;
}

double WizardResolutionProvider::guiGfxScaleMulti() const
{
    // Uses the Scaler's current height, not the one given to init(): 768 gives 0.5, 1000 gives 1,
    // 1400 gives 1.25 and 1600 gives 1.5.
    const qint32 h = Scaler::stageHeight();
    double multi = 0.5;
    if (h > 768)
        multi = 1;
    if (h > 1280)
        multi = 1.25;
    if (h > 1536)
        multi = 1.5;
    return multi;
}

double WizardResolutionProvider::fontScaleMulti() const
{
    // With "lo" and a scale factor of 1.5 the result is 0.75; any other package name counts as 1.
    return (_assetPackage == QLatin1String("lo") ? 0.5 : 1.0) * Scaler::scaleFactor();
}
