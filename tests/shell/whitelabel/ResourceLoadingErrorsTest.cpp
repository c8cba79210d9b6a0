/*
 * Checks how loading ends when a brand folder is broken or incomplete. Each test edits a copy of
 * the fixture brand first, then builds a harness on its root and loads. Errors leave load() as
 * exceptions, and runAll() afterwards shows that no queued step carries on to completion. The last
 * tests cover gaps that are allowed.
 */
#include "ContextHarness.h"
#include "shell/ApplicationError.h"

// Each case breaks one thing in an otherwise sound brand folder and expects
// loading to stop with that error's code and message, without "complete".
struct LoadingErrorCase
{
    // Also becomes the test's name, so it must be unique and hold only letters and digits.
    const char* label;
    const char* file;    // brand-relative file to replace (or remove when content is null)
    const char* content;
    int code;
    const char* message;
};

// Carries nothing itself; it only binds the parameter type for TEST_P.
class ResourceLoadingErrors : public ::testing::TestWithParam<LoadingErrorCase>
{
};

TEST_P(ResourceLoadingErrors, StopLoadingWithTheirCodeAndMessage)
{
    const LoadingErrorCase& c = GetParam();
    BrandCopy brand(QStringLiteral("base"));
    const QString file = QStringLiteral("velmora/") + QLatin1String(c.file);
    if (c.content)
        brand.write(file, c.content);
    else
        brand.remove(file);
    ContextHarness harness(brand.root());

    try {
        harness.load();
        // FAIL() returns from the test, so the checks after the try block run only when an
        // ApplicationError was caught.
        FAIL() << "loading went through";
    } catch (const ApplicationError& error) {
        EXPECT_EQ(error.code(), c.code);
        EXPECT_EQ(error.message(), QString::fromUtf8(c.message));
    }
    harness.runAll(); // nothing further was queued: loading has stopped for good
    EXPECT_EQ(harness.completeCount, 0);
    EXPECT_FALSE(harness.context().isLoaded());
}

// Messages are compared in full. Two cases pin the loading order: within a file an entry can refer
// only to earlier entries, so "a" cannot see "b" after it, and a style cannot refer to a string
// because strings are loaded after styles. A drawable must be a plain file name within its
// folders: a path with ".." is not found although it leads to a picture, and a reference is
// reported with nothing after the colon.
INSTANTIATE_TEST_SUITE_P(
    Brand, ResourceLoadingErrors,
    ::testing::Values(
        LoadingErrorCase{"missingMainFile", "res/dimens.json", nullptr, 1,
                         "Missing resource config: velmora/res/dimens.json"},
        LoadingErrorCase{"fontWithoutClass", "res/fonts.json",
                         R"({"fonts":[{"name":"a","value":{"fontName":"A"}}]})", 7, "Missing field 'fontClass'."},
        LoadingErrorCase{"fontWithoutName", "res/fonts.json",
                         R"({"fonts":[{"name":"a","value":{"fontClass":"RobotoRegular"}}]})", 7,
                         "Missing field 'fontName'."},
        LoadingErrorCase{"fontClassNotInLibrary", "res/fonts.json",
                         R"({"fonts":[{"name":"a","value":{"fontClass":"Nope","fontName":"A"}}]})", 2,
                         "Couldn't find font Nope in velmora/res/fonts/fonts"},
        LoadingErrorCase{"unknownPrefix", "res/colors.json",
                         R"({"colors":[{"name":"a","value":"@colours/white"}]})", 4,
                         "Unknown resourceId prefix.: @colours/"},
        LoadingErrorCase{"forwardReferenceInKind", "res/colors.json",
                         R"({"colors":[{"name":"a","value":"@colors/b"},{"name":"b","value":"0x000000"}]})", 5,
                         "Unknown resourceId postfix: b"},
        LoadingErrorCase{"referenceToLaterKind", "res/styles.json",
                         R"({"styles":[{"name":"a","value":{"fontName":"@strings/title"}}]})", 5,
                         "Unknown resourceId postfix: title"},
        LoadingErrorCase{"unknownUnit", "res/dimens.json", R"({"dimens":[{"name":"a","value":"wide"}]})", 6,
                         "Unknown dimension unit."},
        LoadingErrorCase{"unknownUnitInStyle", "res/styles.json",
                         R"({"styles":[{"name":"a","value":{"fontSize":"big"}}]})", 6, "Unknown dimension unit."},
        LoadingErrorCase{"missingDrawable", "res/drawables.json",
                         R"({"drawables":[{"name":"ghost","value":"ghost.png"}]})", 8,
                         "Couldn't find drawable ghost:ghost.png"},
        LoadingErrorCase{"missingPortraitDrawable", "res-port/drawables.json",
                         R"({"drawables":[{"name":"ghost","value":"ghost.png"}]})", 8,
                         "Couldn't find drawable ghost:ghost.png"},
        LoadingErrorCase{"drawableOutsideItsFolders", "res/drawables.json",
                         R"({"drawables":[{"name":"up","value":"../drawable/flat.png"}]})", 8,
                         "Couldn't find drawable up:../drawable/flat.png"},
        LoadingErrorCase{"drawableByReference", "res/drawables.json",
                         R"({"drawables":[{"name":"ref","value":"@colors/white"}]})", 8,
                         "Couldn't find drawable ref:"}),
    [](const ::testing::TestParamInfo<LoadingErrorCase>& info) { return std::string(info.param.label); });

TEST(ResourceLoading, MissingFontLibraryNamesTheReadError)
{
    BrandCopy brand(QStringLiteral("base"));
    brand.remove(QStringLiteral("velmora/res/fonts/fonts"));
    ContextHarness harness(brand.root());
    try {
        harness.load();
        FAIL() << "loading went through";
    } catch (const ApplicationError& error) {
        EXPECT_EQ(error.code(), ApplicationError::ERROR_LOADING_RESOURCE);
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Error loading resource:"))) << error.message().toStdString();
        // The rest of the message is the read error's own text, so the test asks only that there
        // is some.
        EXPECT_GT(error.message().size(), QStringLiteral("Error loading resource:").size());
    }
}

TEST(ResourceLoading, KindsBeforeTheFailureStayAvailable)
{
    BrandCopy brand(QStringLiteral("base"));
    brand.remove(QStringLiteral("velmora/res/dimens.json"));
    ContextHarness harness(brand.root());
    // Fonts and colours are loaded before dimensions and strings after them, so removing the
    // dimensions file splits the kinds into available and absent.
    EXPECT_THROW(harness.load(), ApplicationError);
    EXPECT_EQ(harness.context().getString(QStringLiteral("@fonts/robotoRegular")), QStringLiteral("Roboto"));
    EXPECT_EQ(harness.context().getColor(QStringLiteral("@colors/white")), 0xFFFFFFu);
    try {
        harness.context().getResource(QStringLiteral("@strings/title"));
        FAIL();
    } catch (const ApplicationError& error) {
        // The "@strings/" prefix is known even though its kind was never loaded; only the name
        // after it is reported as unknown.
        EXPECT_EQ(error.code(), ApplicationError::ERROR_UNKNOWN_RESOURCE_POSTFIX);
    }
}

TEST(ResourceLoading, InvalidJsonStopsLoading)
{
    BrandCopy brand(QStringLiteral("base"));
    brand.write(QStringLiteral("velmora/res/options.json"), "{\"options\": [");
    ContextHarness harness(brand.root());
    // Any standard exception will do here, as the kind of error for malformed JSON is left open.
    EXPECT_THROW(harness.load(), std::exception);
    harness.runAll();
    EXPECT_EQ(harness.completeCount, 0);
}

TEST(ResourceLoading, OptionalSetsMayLackAnyFile)
{
    BrandCopy brand(QStringLiteral("base"));
    // Unlike a file missing from "res", which stops loading with code 1, a file missing from an
    // orientation set is passed over.
    brand.remove(QStringLiteral("velmora/res-port/drawables.json")); // and there is no res-land at all
    ContextHarness harness(brand.root());
    harness.load();
    EXPECT_EQ(harness.completeCount, 1);
}

TEST(ResourceLoading, MissingRootArrayAddsNothing)
{
    BrandCopy brand(QStringLiteral("base"));
    // The JSON is sound but lacks the "options" array that belongs to this file. Loading
    // completes, and the flag that the untouched fixture defines is then unknown.
    brand.write(QStringLiteral("velmora/res/options.json"), R"({"settings": []})");
    ContextHarness harness(brand.root());
    harness.load();
    EXPECT_EQ(harness.completeCount, 1);
    EXPECT_THROW(harness.context().getResource(QStringLiteral("@options/flag")), ApplicationError);
}
