#pragma once

#include "wizard/SingletonGuard.h"

#include <QString>

// Chooses, once per app start, the asset package ("lo" on phone builds, "hi"
// on tablet builds) and, at each set-up of the wizard's scene, the GUI
// package that fits the stage height; answers the multipliers of GUI, fonts
// and scenes.
class WizardResolutionProvider : SingletonGuard<WizardResolutionProvider>
{
public:
    static WizardResolutionProvider& getInstance();

    void setAssetPackageSizeToUse(const QString& name);
    QString getAssetPackageSizeToUse() const { return _assetPackage; }
    qint32 designResolutionWidth() const { return _designWidth; }
    qint32 designResolutionHeight() const { return _designHeight; }
    double jsonCoordsResizeFac() const { return _jsonFactor; }

    void init(qint32 stageHeight);
    QString getGUIPackageSizeToUse() const;

    double waitTimeBeforeStageFadeOut() const;
    bool skipMoveAnims() const;
    double guiScaleMulti() const;
    double guiGfxScaleMulti() const;
    double fontScaleMulti() const;

    WizardResolutionProvider() : SingletonGuard("WizardResolutionProvider") {}

private:
    void requireKnownPackage() const;

    QString _assetPackage;
    QString _guiPackage;
    qint32 _designWidth = 0;
    qint32 _designHeight = 0;
    double _jsonFactor = qQNaN();
};
