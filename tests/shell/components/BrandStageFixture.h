#pragma once

#include "StageFixture.h"
#include "shell/DimensionsUtil.h"
#include "shell/whitelabel/ResourceConfig.h"
#include "shell/whitelabel/WhiteLabelContext.h"

#include <QCoreApplication>
#include <deque>
#include <optional>

// A stage over the packaged brand, loaded once per test suite at a density
// factor of 1 (a 326-dpi phone), so that units are pixels in the figures.
class BrandStageFixture : public StageFixture
{
public:
    static void SetUpTestSuite()
    {
        previousDensity() = DimensionsUtil::replaceInstance(DimensionsUtil(326, true));
        WhiteLabelContext::dispose();
        WhiteLabelContext& context = WhiteLabelContext::instance();
        context.setAssetRoot(ResourceConfig::defaultAssetRoot());
        context.loadNow();
        ASSERT_TRUE(context.isLoaded());
    }
    static void TearDownTestSuite()
    {
        WhiteLabelContext::dispose();
        DimensionsUtil::replaceInstance(previousDensity());
    }

    static WhiteLabelContext& resources() { return WhiteLabelContext::instance(); }

    // Delivers queued work of the event loop (vector pictures decode there).
    static void deliverPostedWork() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

private:
    static std::optional<DimensionsUtil>& previousDensity()
    {
        static std::optional<DimensionsUtil> density;
        return density;
    }
};
