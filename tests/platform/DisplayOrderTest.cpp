// The stacking order of a container's children.
#include "platform/DisplayObject.h"

#include <gtest/gtest.h>

namespace {

QList<int> order(const DisplayObject& parent, const std::vector<DisplayObject*>& children)
{
    QList<int> ids;
    for (int i = 0; i < parent.numChildren(); ++i)
        ids << int(std::find(children.begin(), children.end(), parent.getChildAt(i)) - children.begin());
    return ids;
}

TEST(DisplayOrder, AddChildAtMovesAChildAlreadyThereUpAndDown)
{
    const struct
    {
        int child;
        int index;
        QList<int> expected;
    } cases[] = {
        {3, 0, {3, 0, 1, 2}},
        {0, 2, {1, 2, 0, 3}},
        {0, 3, {1, 2, 3, 0}},
        {1, 99, {0, 2, 3, 1}}, // past the top: on top
        {2, 2, {0, 1, 2, 3}},
        {2, -5, {2, 0, 1, 3}},
    };
    for (const auto& c : cases) {
        DisplayObject parent;
        std::vector<DisplayObject*> children;
        for (int i = 0; i < 4; ++i)
            children.push_back(parent.addChild(std::make_unique<DisplayObject>()));
        parent.addChildAt(children[c.child], c.index);
        EXPECT_EQ(order(parent, children), c.expected) << "child " << c.child << " to " << c.index;
    }
}

TEST(DisplayOrder, AddChildAtInsertsANewChildAtItsSlot)
{
    DisplayObject parent;
    std::vector<DisplayObject*> children;
    for (int i = 0; i < 3; ++i)
        children.push_back(parent.addChild(std::make_unique<DisplayObject>()));
    children.push_back(parent.addChildAt(new DisplayObject, 1));
    EXPECT_EQ(order(parent, children), (QList<int>{0, 3, 1, 2}));
}

} // namespace
