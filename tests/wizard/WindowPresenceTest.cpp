#include "wizard/WindowPresence.h"

#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void appState(Qt::ApplicationState state)
{
    Q_EMIT qGuiApp->applicationStateChanged(state);
}

} // namespace

// The window as the desktop changes it, and the app's own state: only what
// takes the wizard out of sight counts, not the focus moving elsewhere.
TEST(WindowPresence, FollowsWhatTheUserCanSeeNotTheFocus)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    WindowPresence presence;
    presence.watch(&window);
    std::vector<bool> changes;
    QObject::connect(&presence, &WindowPresence::inViewChanged, [&](bool inView) { changes.push_back(inView); });
    ASSERT_TRUE(presence.inView());

    appState(Qt::ApplicationInactive);
    EXPECT_TRUE(presence.inView()) << "a focus change";
    window.showMinimized();
    EXPECT_FALSE(presence.inView());
    window.showNormal();
    EXPECT_TRUE(presence.inView());
    window.hide();
    EXPECT_FALSE(presence.inView());
    window.show();
    appState(Qt::ApplicationHidden);
    EXPECT_FALSE(presence.inView());
    appState(Qt::ApplicationActive);
    EXPECT_TRUE(presence.inView());
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false, true, false, true}));
}
