#include "GuiFixture.h"

#include "platform/TextField.h"
#include "shell/DimensionsUtil.h"
#include "wizard/gui/GUI.h"
#include "wizard/gui/LegibleText.h"
#include "wizard/stageComponents/FamilyStageGUI.h"
#include "wizard/stageComponents/TimelapseGUI.h"

#include <functional>
#include <vector>

namespace {

// A caption and the control of its layer that holds it.
struct Caption
{
    const TextField* field;
    const QGraphicsItem* control;
};

void collect(const QGraphicsItem& item, const QGraphicsItem* control, std::vector<Caption>& out)
{
    for (const QGraphicsItem* child : item.childItems()) {
        const QGraphicsItem* holder = control ? control : child;
        const auto* field = dynamic_cast<const TextField*>(child);
        if (field && !field->text().isEmpty())
            out.push_back({field, holder});
        collect(*child, holder, out);
    }
}

QRectF onStage(const QGraphicsItem& item)
{
    const auto* object = dynamic_cast<const DisplayObject*>(&item);
    return item.mapRectToScene(object ? object->contentBounds() : item.boundingRect());
}

} // namespace

// A phone draws the wizard with the small asset package, whose fonts are
// half the size, on a landscape stage of a phone's size; a tablet with the
// large one on its own stage: every caption of every control layer still
// reads as the login forms' body text there, and its control has grown
// around it.
TEST(LegibleControls, EveryCaptionOfTheControlLayersIsAtLeastTheFormsBodyTextAndStaysInItsControl)
{
    const bool phone = DimensionsUtil::isPhoneBuild();
    const QSizeF stage = phone ? QSizeF(844, 390) : QSizeF(1180, 820);
    GuiFixture gui(stage, phone ? QStringLiteral("lo") : QStringLiteral("hi"));
    const int body = LegibleText::minimumPixelSize(stage);
    ASSERT_GE(body, 14);

    auto housing = std::make_shared<StageInitDAO>();
    housing->stageIdStr = "06_housing";
    const std::vector<std::pair<const char*, std::function<DisplayObject*()>>> layers = {
        {"stage overlay",
         [&] {
             auto* overlay = new GUI(housing);
             gui.root().addChild(overlay);
             overlay->showGuiElements();
             return overlay;
         }},
        {"family controls", [&] { return gui.root().addChild(std::make_unique<FamilyStageGUI>()); }},
        {"timelapse controls", [&] { return gui.root().addChild(std::make_unique<TimelapseGUI>()); }},
    };
    for (const auto& [name, build] : layers) {
        SCOPED_TRACE(name);
        DisplayObject* layer = build();
        GuiFixture::advance(600);
        std::vector<Caption> captions;
        collect(*layer, nullptr, captions);
        EXPECT_FALSE(captions.empty());
        for (const Caption& c : captions) {
            SCOPED_TRACE(c.field->text().toStdString());
            EXPECT_GE(c.field->textFormat().font.pixelSize(), body);
            EXPECT_TRUE(onStage(*c.control).contains(onStage(*c.field)));
        }
    }
}
