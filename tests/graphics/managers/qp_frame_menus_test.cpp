// The quick-routing handle menu by the part picked and the feature menu by
// the move mode: entries in order with the numbered commands they run,
// labels as the toolkit's keys (an empty resource table answers each key
// with itself), the greyed distance-from-origin entry, and the modes that
// offer nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/views/v3_popup.h"
#include "platform/kandor/resource_texts.h"
#include "platform/kandor/toolkit_state.h"
#include "tests/graphics/managers/top_view_fixture.h"

namespace krv::testing {
namespace {

class QpNumberedCommand : public Command {
public:
    explicit QpNumberedCommand(int32_t number) : number_(number) {}
    void execute(int32_t /*event_code*/) override {}
    int32_t number() const { return number_; }

private:
    int32_t number_;
};

constexpr int32_t kQpMenuFrameNumber = 77;

class QpFrameMenuTest : public TopViewTest {
protected:
    void SetUp() override {
        TopViewTest::SetUp();
        kandor::kandor_load_resource_texts("");
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::QUICK_PIPE);
        // Each number stands for itself, in place of the mode's commands.
        for (const int32_t n : {190, 204, 205, 206, 207, 208, 209, 216, 347, 348, 349, 350, 351, 355, 356, 357, 360,
                                362, 363, 365, 370, 372, 373, 374, 375, 376, 379, 380}) {
            GFX_CommandTable::instance().add(n, std::make_unique<QpNumberedCommand>(n));
        }
        owned_ = std::make_unique<GFX_QP_FrameOfRef>(kQpMenuFrameNumber);
        popup.init(this);
    }
    void TearDown() override {
        GFX_FeatureManager::instance().setCurrent(nullptr);
        owned_.reset();
        // The mode's own commands come back for the tests that follow: the
        // manager, made once, does not register them again.
        if (auto* quick = dynamic_cast<GFX_QP_GraphicsManager*>(
                GFX_InteractionManager::instance()->managerForMode(interaction_mode::QUICK_PIPE))) {
            GFX_CommandTable::instance().buildQP(quick);
        }
        kandor::kandor_load_resource_texts(kandor::kandor_built_in_resource_texts());
        TopViewTest::TearDown();
    }
    // The drawn handle picked where the part of the mode shows, found by
    // a search over the view.
    void pickPart(const GFX_Movemode& mode) {
        owned_->setHandleState(1);
        owned_->setFreeRotate(true);
        owned_->createHandle(D3_Transform());
        render();
        for (int32_t y = 0; y < 400; y += 3) {
            for (int32_t x = 0; x < 400; x += 3) {
                owned_->pickMoveMode(x, y, view_object_);
                if (owned_->qpHandle().getMoveMode() == mode) return;
            }
        }
        FAIL() << "no pixel shows " << mode.name();
    }
    // Each entry as its key and its command's number ("-" a separator, a
    // pull-right its key and its entries in braces); "x" marks a greyed
    // entry, "*" a toggle that is on.
    static std::vector<std::string> entries(int32_t menu) {
        std::vector<std::string> out;
        if (kandor::find_widget(menu) == nullptr) return out;
        for (const int32_t child : kandor::find_widget(menu)->children) {
            const kandor::Widget& w = *kandor::find_widget(child);
            std::string text;
            if (w.kind == kandor::WidgetKind::separator) {
                text = "-";
            } else if (w.kind == kandor::WidgetKind::pull_right) {
                text = kandor::UI_get_name(child) + " {";
                for (const std::string& inner : entries(child)) text += " " + inner;
                text += " }";
            } else {
                const auto* numbered = dynamic_cast<const QpNumberedCommand*>(static_cast<Command*>(w.handle));
                text = kandor::UI_get_name(child) + " " +
                       (numbered != nullptr ? std::to_string(numbered->number()) : std::string("?"));
                if (kandor::UI_get_int(child, widget_property::VALUE) != 0) text += "*";
            }
            if (!w.sensitive) text += "x";
            out.push_back(text);
        }
        return out;
    }

    std::unique_ptr<GFX_QP_FrameOfRef> owned_;
    V3_Popup popup;
};

using QpEntries = std::vector<std::string>;

// The entries every arrow and ring shares after its own: orient, align,
// explicit direction, the two sub-menus, the ring toggle (on), cancel.
QpEntries qp_common_entries() {
    return {"-",
            "ID_PRESENTATION_ORIENT_TO_POINT_ 362",
            "ID_PRESENTATION_ALIGN_WITH_DIRECTION_ 360",
            "-",
            "ID_PRESENTATION_EXPLICIT_DIRECTION_ 370",
            "-",
            "ID_PRESENTATION_COMPONENT_CHOICE { ID_PRESENTATION_USE_ELBOWS 356* ID_PRESENTATION_USE_BENDS 355 }",
            "ID_PRESENTATION_DISTANCE_FEEDBACK { ID_PRESENTATION_OFFSET 351 ID_PRESENTATION_LEG_LENGTH 349* "
            "ID_PRESENTATION_FROM_ORIGIN 350 }",
            "ID_PRESENTATION_SHOW_ROTATION_HANDLES 357",
            "-",
            "ID_PRESENTATION_CANCEL 190"};
}

QpEntries qp_joined(QpEntries first, const QpEntries& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

TEST_F(QpFrameMenuTest, TheHandleMenuOfAnArrowOrARingOffersItsOwnEntriesThenTheCommonOnes) {
    MUVO_QPR_Operations::instance().setRequiredElementType(MUVO_QPR_Operations::ELBOW_ONLY);
    // Looked at from above the Z arrows stand on end: the Y arrow towards
    // the viewer's bottom stands for the axis arrows.
    pickPart(GFX_Movemode::YAxisNeg());
    owned_->makeHandleMenu(popup);
    // Without a route end the distance from the origin cannot be set.
    EXPECT_EQ(entries(popup.menu()), qp_joined({"ID_PRESENTATION_ENTER_OFFSET_ 207",
                                                "ID_PRESENTATION_ENTER_LEG_LENGTH_ 379",
                                                "ID_PRESENTATION_DISTANCE_FROM_ORIGIN_ 380x", "-",
                                                "ID_PRESENTATION_EXTEND_THROUGH_FEATURE_ 365"},
                                               qp_common_entries()));
    popup.clear();
    pickPart(GFX_Movemode::AboutZ());
    owned_->makeHandleMenu(popup);
    EXPECT_EQ(entries(popup.menu()),
              qp_joined({"ID_PRESENTATION_ENTER_VALUE_ 348", "ID_PRESENTATION_INTERSECT_WITH_LINE 363"},
                        qp_common_entries()));
    popup.clear();
    pickPart(GFX_Movemode::AboutY());
    owned_->makeHandleMenu(popup);
    EXPECT_EQ(entries(popup.menu()), qp_joined({"ID_PRESENTATION_ENTER_VALUE_ 347"}, qp_common_entries()));
    // Away from the handle: only cancel.
    popup.clear();
    owned_->pickMoveMode(5, 5, view_object_);
    owned_->makeHandleMenu(popup);
    EXPECT_EQ(entries(popup.menu()), (QpEntries{"-", "ID_PRESENTATION_CANCEL 190"}));
}

TEST_F(QpFrameMenuTest, TheFeatureMenuNamesTheActionOfTheModeAndIsEmptyForOthers) {
    const struct {
        const GFX_Movemode& mode;
        int32_t feature_mode;
        QpEntries menu;
    } cases[] = {
        {GFX_Movemode::XAxis(), 3, {"ID_PRESENTATION_EXTEND 376", "-", "ID_PRESENTATION_CANCEL 190"}},
        {GFX_Movemode::AboutZ(), 3, {"ID_PRESENTATION_ROTATE 376", "-", "ID_PRESENTATION_CANCEL 190"}},
        // Without a snappable feature the action is greyed, cancel is not.
        {GFX_QP_Movemodes::QP_DirectToFeature(), 2,
         {"ID_PRESENTATION_INTERSECT_WITH_LINE 376x", "-", "ID_PRESENTATION_CANCEL 190"}},
        {GFX_QP_Movemodes::QP_DirectToFeature(), 1,
         {"ID_PRESENTATION_ORIENT_TO_POINT 376x", "-", "ID_PRESENTATION_CANCEL 190"}},
        {GFX_QP_Movemodes::QP_ConnectTo(), 4, {"ID_PRESENTATION_CONNECT 376x", "-", "ID_PRESENTATION_CANCEL 190"}},
        {GFX_Movemode::PtToPt(), 3, {}},
    };
    for (const auto& c : cases) {
        popup.clear();
        owned_->setMoveMode(c.mode);
        GFX_FeatureManager::instance().setMode(c.feature_mode);
        owned_->makeFeatureMenu(popup, 1);
        EXPECT_EQ(entries(popup.menu()), c.menu) << c.mode.name() << " " << c.feature_mode;
    }
}

}  // namespace
}  // namespace krv::testing
