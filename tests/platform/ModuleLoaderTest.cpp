#include "platform/MediaModule.h"
#include "platform/ModuleLoader.h"
#include "platform/WebEngineModule.h"

#include <gtest/gtest.h>

namespace {

TEST(ModuleLoader, AMissingModuleOrEntryIsReportedByName)
{
    try {
        ModuleLoader::entry<void()>("nowhere", "entry");
        FAIL() << "a module that does not exist loaded";
    } catch (const ModuleError& error) {
        EXPECT_NE(std::string(error.what()).find("libquorb_nowhere.so"), std::string::npos) << error.what();
    }
    try {
        ModuleLoader::entry<void()>(MediaModule::NAME, "noSuchEntry");
        FAIL() << "an entry that does not exist resolved";
    } catch (const ModuleError& error) {
        EXPECT_NE(std::string(error.what()).find("noSuchEntry"), std::string::npos) << error.what();
    }
}

// Both modules are found through the program's run path, and each answers
// with the one instance of its interface.
TEST(ModuleLoader, TheAppsModulesLoadThroughTheRunPath)
{
    MediaModule& media = MediaModule::instance();
    EXPECT_EQ(&media, &MediaModule::instance());
    const std::unique_ptr<MediaStream> stream = media.createStream(false);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->duration(), 0);

    WebEngineModule& web = WebEngineModule::instance();
    EXPECT_EQ(&web, &WebEngineModule::instance());
}

} // namespace
