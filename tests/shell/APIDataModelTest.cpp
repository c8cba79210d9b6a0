/*
 * Drives an APIDataModel on its own through its two lookups: the wiki path, which falls back to
 * the configured base, and the local pages, which are stored and selected by id.
 */
#include "shell/APIDataModel.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

TEST(APIDataModel, CurrentWikiPathFallsBackToTheBasePath)
{
    APIDataModel model;
    EXPECT_TRUE(model.currentWikiPath().isEmpty());
    model.setPaths(QJsonObject{{"base", "https://cdn.example/index.html"}});
    EXPECT_EQ(model.currentWikiPath(), "https://cdn.example/index.html");
    model.setCurrentWikiPath("https://cms.example/kontakt");
    EXPECT_EQ(model.currentWikiPath(), "https://cms.example/kontakt");
    // An empty string is enough to return to the base path; the paths are not set again.
    model.setCurrentWikiPath("");
    EXPECT_EQ(model.currentWikiPath(), "https://cdn.example/index.html");
}

TEST(APIDataModel, LocalPagesAreKeptById)
{
    APIDataModel model;
    model.setLocalHTMLFile("datenschutz", "<p>alt</p>");
    model.setLocalHTMLFile("datenschutz", "<p>neu</p>");
    model.setLocalHTMLFileID("datenschutz");
    EXPECT_EQ(model.localHTMLFile(), "<p>neu</p>");
    // Selecting an id that was never stored gives a null string, not the page chosen before.
    model.setLocalHTMLFileID("impressum");
    EXPECT_TRUE(model.localHTMLFile().isNull());
}

} // namespace
