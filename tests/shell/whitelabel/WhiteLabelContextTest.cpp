/*
 * Checks how the shared white-label context splits resource ids, loads a brand's resources and
 * answers or refuses lookups. Most tests drive the load by hand through ContextHarness, which
 * steps the queued work and counts completions; the last one uses the real event loop instead.
 * Refused lookups throw ApplicationError, and two helpers turn that into a code or a message to
 * compare. The context is one instance per process, so a test that sets it up without the harness
 * also disposes of it.
 */
#include "ContextHarness.h"
#include "platform/DisplayObject.h"
#include "shell/ApplicationError.h"
#include "shell/whitelabel/ResourceId.h"

namespace {
// Gives -1 when the lookup succeeds, which no expected code here equals, so a missing error fails
// the comparison. Exceptions of other types pass through and fail the test.
int codeOf(const std::function<void()>& lookup)
{
    try {
        lookup();
    } catch (const ApplicationError& error) {
        return error.code();
    }
    return -1;
}

// Runs the lookup anew rather than reusing the error codeOf caught, so a lookup given to both has
// to fail the same way twice. Empty when nothing was thrown.
QString messageOf(const std::function<void()>& lookup)
{
    try {
        lookup();
    } catch (const ApplicationError& error) {
        return error.message();
    }
    return {};
}
} // namespace

TEST(WhiteLabelContext, SecondConstructionIsRefusedAndNamesTheClass)
{
    ContextHarness harness(fixtureBrand(QStringLiteral("base")));
    // Kept so that the end of the test can show that the refused construction did not replace the
    // instance.
    WhiteLabelContext* first = &WhiteLabelContext::instance();
    try {
        WhiteLabelContext second;
        FAIL() << "a second context was made";
    } catch (const ApplicationError& error) {
        EXPECT_EQ(error.code(), ApplicationError::ERROR_SINGLETON_INSTANTIATION);
        EXPECT_EQ(error.message(),
                  QStringLiteral("Can't create instance of shell.whitelabel::WhiteLabelContext. Singleton class."));
    }
    EXPECT_EQ(&WhiteLabelContext::instance(), first);
}

TEST(WhiteLabelContext, LookupBeforeInitFailsWithCode3)
{
    ContextHarness harness(fixtureBrand(QStringLiteral("base")));
    // The harness exists but init() was never called, so even a well-formed id is refused.
    auto lookup = [] { WhiteLabelContext::instance().getResource(QStringLiteral("@colors/white")); };
    EXPECT_EQ(codeOf(lookup), ApplicationError::ERROR_CONTEXT_NOT_INITIALIZED);
    EXPECT_EQ(messageOf(lookup), QStringLiteral("Context isn't initialized."));
}

struct IdSplitCase
{
    const char* id;
    const char* prefix;
    const char* name;
};

class ResourceIdSplit : public ::testing::TestWithParam<IdSplitCase>
{
};

// The prefix runs up to and including the slash that ends the first "@kind/", and the rest is the
// name: "@strings/a/b" gives "@strings/" and "a/b". Text before the "@" stays in the prefix, as in
// "x@colors/". With no word between "@" and "/", as in "@/white", the whole id becomes the prefix
// and the name is empty.
TEST_P(ResourceIdSplit, SplitsAtTheFirstKindRun)
{
    const ResourceId parts = ResourceId::parse(QString::fromUtf8(GetParam().id));
    EXPECT_EQ(parts.prefix(), QString::fromUtf8(GetParam().prefix));
    EXPECT_EQ(parts.name(), QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Ids, ResourceIdSplit,
                         ::testing::Values(IdSplitCase{"@colors/calcSelectColor", "@colors/", "calcSelectColor"},
                                           IdSplitCase{"@strings/a/b", "@strings/", "a/b"},
                                           IdSplitCase{"x@colors/white", "x@colors/", "white"},
                                           IdSplitCase{"loginTitle", "loginTitle", ""},
                                           IdSplitCase{"@Colors/black", "@Colors/", "black"},
                                           IdSplitCase{"@my_kind1/n", "@my_kind1/", "n"},
                                           IdSplitCase{"@/white", "@/white", ""},
                                           IdSplitCase{"", "", ""}));

// The load has run by the time a test body starts, and googletest builds a new fixture for each
// test, so completion counts start afresh.
class LoadedFixture : public ::testing::Test
{
protected:
    LoadedFixture() : harness(fixtureBrand(QStringLiteral("base"))) { harness.load(); }
    WhiteLabelContext& context() { return harness.context(); }
    ContextHarness harness;
};

TEST_F(LoadedFixture, BadIdsFailWithTheirCodeAndMessage)
{
    struct Case
    {
        QString id;
        // Which resource set is asked: 0 is the main one, 1 the portrait one.
        unsigned index;
        int code;
        QString message;
    };
    // Code 4 means the prefix is not known, and the message carries the parsed prefix, not the
    // whole id: "@Colors/black" reports "@Colors/", which also shows that case matters. Code 5
    // means the prefix is known but the set at that index has no such name.
    const std::vector<Case> cases = {
        {QStringLiteral("loginTitle"), 0, 4, QStringLiteral("Unknown resourceId prefix.: loginTitle")},
        {QStringLiteral("@Colors/black"), 0, 4, QStringLiteral("Unknown resourceId prefix.: @Colors/")},
        {QStringLiteral("x@colors/white"), 0, 4, QStringLiteral("Unknown resourceId prefix.: x@colors/")},
        {QStringLiteral("@colors/nothing"), 0, 5, QStringLiteral("Unknown resourceId postfix: nothing")},
        {QStringLiteral("@colors/white"), 3, 5, QStringLiteral("Unknown resourceId postfix: white")},
        {QStringLiteral("@colors/white"), 1, 5, QStringLiteral("Unknown resourceId postfix: white")},
        {QStringLiteral("@colors/white"), 2, 5, QStringLiteral("Unknown resourceId postfix: white")},
    };
    for (const Case& c : cases) {
        auto lookup = [&] { context().getResource(c.id, c.index); };
        EXPECT_EQ(codeOf(lookup), c.code) << c.id.toStdString() << " @" << c.index;
        EXPECT_EQ(messageOf(lookup), c.message) << c.id.toStdString();
    }
}

TEST_F(LoadedFixture, PortraitSetAnswersOnlyAtIndexOne)
{
    std::unique_ptr<DisplayObject> portrait = context().getDrawable(QStringLiteral("@drawables/flat"), 1);
    std::unique_ptr<DisplayObject> main = context().getDrawable(QStringLiteral("@drawables/flat"), 0);
    EXPECT_EQ(portrait->width(), 3); // the portrait set's own picture
    EXPECT_EQ(main->width(), 6);
    // The title does load into the main set, so code 5 at index 1 shows that a lookup does not
    // fall back to another set.
    EXPECT_EQ(codeOf([&] { context().getResource(QStringLiteral("@drawables/icon"), 1); }), 5);
    EXPECT_EQ(codeOf([&] { context().getResource(QStringLiteral("@strings/title"), 1); }), 5);
}

TEST_F(LoadedFixture, RepeatedInitCompletesAtOnceWithoutReading)
{
    ASSERT_EQ(harness.completeCount, 1);
    context().init();
    EXPECT_EQ(harness.completeCount, 2);
    // Nothing was queued, so the second completion came from init() itself.
    EXPECT_EQ(harness.pendingCount(), 0u);
}

TEST(WhiteLabelContext, InitWhileLoadingDoesNotCompleteEarly)
{
    ContextHarness harness(fixtureBrand(QStringLiteral("base")));
    harness.context().init();
    // One step leaves the load under way, so the second init() meets a context that is neither
    // fresh nor loaded.
    harness.step();
    harness.context().init();
    EXPECT_EQ(harness.completeCount, 0);
    harness.runAll();
    EXPECT_EQ(harness.completeCount, 1); // the one load answers both calls
    EXPECT_TRUE(harness.context().isLoaded());
}

TEST(WhiteLabelContext, LookupsSeeWhatHasLoadedSoFar)
{
    ContextHarness harness(fixtureBrand(QStringLiteral("base")));
    harness.context().init();
    // Walk until the pictures are being loaded: colours answer, strings not yet.
    while (harness.pendingCount() > 0) {
        harness.step();
        // The lookup throws until the picture is there; the first success leaves the loop with the
        // load still partway.
        try {
            // The caller owns the drawable it is handed.
            delete harness.context().getResource(QStringLiteral("@drawables/flat")).value<DisplayObject*>();
            break;
        } catch (const ApplicationError&) {
        }
    }
    EXPECT_EQ(harness.context().getColor(QStringLiteral("@colors/black")), 0u);
    // Strings load after the pictures, so the same id that fails here answers once the rest has
    // run.
    EXPECT_EQ(codeOf([&] { harness.context().getResource(QStringLiteral("@strings/title")); }), 5);
    harness.runAll();
    EXPECT_EQ(harness.context().getString(QStringLiteral("@strings/title")), QStringLiteral("Titel"));
}

TEST(WhiteLabelContext, DisposeLeavesAFreshUninitialisedContext)
{
    ContextHarness harness(fixtureBrand(QStringLiteral("base")));
    harness.load();
    WhiteLabelContext::dispose();
    EXPECT_FALSE(WhiteLabelContext::instance().isInitialized());
    EXPECT_EQ(codeOf([] { WhiteLabelContext::instance().getResource(QStringLiteral("@colors/white")); }), 3);
}

TEST(WhiteLabelContext, LoadsThroughTheEventLoopByDefault)
{
    // The density is shared by the whole process, so the earlier value is put back at the end.
    const auto previous = DimensionsUtil::replaceInstance(DimensionsUtil(160, true));
    WhiteLabelContext::dispose();
    WhiteLabelContext& context = WhiteLabelContext::instance();
    context.setAssetRoot(fixtureBrand(QStringLiteral("base")));
    int completes = 0;
    context.addEventListener(WhiteLabelContext::COMPLETE, [&](const Event&) { ++completes; });
    context.init();
    EXPECT_EQ(completes, 0); // nothing is read before the event loop runs
    // The limit on rounds makes a load that never completes fail the check below instead of
    // hanging.
    for (int round = 0; round < 1000 && completes == 0; ++round)
        deliverPostedWork();
    EXPECT_EQ(completes, 1);
    // The listener holds a reference to the local counter, so the context must not outlive this
    // body.
    WhiteLabelContext::dispose();
    DimensionsUtil::replaceInstance(previous);
}
