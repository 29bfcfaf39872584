// The view commands through menu fields bound by their tags: what each does
// to the current view, the fields' toggles and sensitivity that follow it,
// and the commands with no view to act on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_commands.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/gadget_widgets.h"
#include "tests/graphics/managers/goal_view_fixture.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmmenu/menu_fields.h"

namespace krv::testing {
namespace {

// Puts a forms menu and a popup beside the goal view, so that a test can bind a field to a command
// by its tag and choose it through the event queue. The registry is a single object that outlives
// a test, so the views and fields given to it here have to be taken out again in TearDown.
class ViewCommandsTest : public V3ViewTest {
protected:
    void SetUp() override {
        V3ViewTest::SetUp();
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
        HCRTEL(FZMAIN(), 1, 1, menu_);
        ASSERT_NE(menu_, 0);
        HTYPEL(menu_, forms_kind::MENU);
        popup_ = kandor::UICRPP(kandor::UICRPN(0, "W", 0, 0, 200, 100, "W", 0), 0, "POP");
        ASSERT_NE(popup_, 0);
        // show_view puts a newly opened view's number in view_, so the first view's number is kept
        // apart for tests that open a second one.
        module_view_ = view_;
        // getEntry makes the entry on the first request and makes its view the current one.
        // Without this call view() would have nothing to return.
        ASSERT_NE(registry.getEntry(view_), nullptr);
    }
    void TearDown() override {
        registry.deleteAllViews();
        // The registry outlives the forms store this test's fields are in.
        registry.forgetMenuFields();
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NONE);
        V3ViewTest::TearDown();
    }
    // A TOGGLE or CALLBACK field with its item, bound by the tag.
    struct Bound {
        int32_t field = 0;
        int32_t widget = 0;
    };
    // Makes the field, hangs it last under the menu, makes the widget that fits its kind and ties
    // the two together before both go to the registry, which needs the finished pair.
    Bound bind(std::string_view tag, bool toggle = false) {
        Bound bound;
        FZCRMF(toggle ? "TOGGLE" : "CALLBACK", tag, tag, "V." + std::string(tag), 0, bound.field);
        // An ASSERT would not compile here, as it returns without a value from a function that has
        // to return a Bound.
        EXPECT_NE(bound.field, 0);
        HINSEL(bound.field, menu_, forms_tree::kLastChild);
        bound.widget = toggle ? kandor::UIAMNT(popup_, bound.field, tag, tag, 0)
                              : kandor::UIAMNI(popup_, bound.field, tag, tag);
        FSTMFW(bound.field, bound.widget);
        registry.bindMenuField(bound.field, bound.widget, tag);
        return bound;
    }
    // Queues the event and lets UISTRT work it off, so the command has run by the time this
    // returns. The flag picks the kind of event and not the kind of field: a TOGGLE field may also
    // be chosen with a plain activation.
    void choose(const Bound& bound, bool toggle = false) {
        if (toggle) {
            kandor::kandor_queue_toggle(bound.widget);
        } else {
            kandor::kandor_queue_activate(bound.widget);
        }
        kandor::UISTRT();
    }
    // Looks the current view up afresh at each call. It must not be used after the last view is
    // deleted, as currentView is null then.
    V3_View& view() { return *registry.currentView(); }
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
    int32_t menu_ = 0;
    int32_t popup_ = 0;
    int32_t module_view_ = 0;
};

TEST_F(ViewCommandsTest, EachTagRunsItsCommandOnTheCurrentViewAndAnUnknownTagNothing) {
    // The condition is asked before the choice as well as after it, so a state that already held
    // fails the case. The cases share one view and their order counts: BLKB leaves background 15,
    // which keeps WHIB's condition of 10 unmet until its own turn.
    struct Case {
        std::string_view tag;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"ZOOM", [this] { return view().getMouseMode() == mouse_mode::ZOOM; }},
        {"PANN", [this] { return view().getMouseMode() == mouse_mode::PAN; }},
        {"SAV2", [this] { return view().slotSaved(2); }},
        {"BLKB", [this] { return view().background() == 15; }},
        {"WHIB", [this] { return view().background() == 10; }},
        {"ANIM", [this] { return view().animated(); }},
        {"QUAL", [this] { return view().quality(); }},
        {"LDOW", [this] { return HGETRF(view_, view3d_word::ELEVATION) == -90.0F; }},
        {"LUPP", [this] { return HGETRF(view_, view3d_word::ELEVATION) == 90.0F; }},
        {"ISO4", [this] { return HGETRF(view_, view3d_word::BEARING) == 135.0F; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag));
        const Bound bound = bind(c.tag);
        EXPECT_FALSE(c.done());
        choose(bound);
        EXPECT_TRUE(c.done());
    }
    // Tags are matched exactly: these bind the command that does nothing.
    view().setMouseMode(mouse_mode::ROTATE);
    for (const std::string_view tag : {"ROTX", "rote", "ROT", ""}) {
        choose(bind(tag));
        EXPECT_EQ(view().getMouseMode(), mouse_mode::ROTATE) << tag;
    }
    EXPECT_NE(registry.command(view_command::NOTHING), nullptr);
    EXPECT_NE(registry.command(view_command::ZOOM_UNDO), nullptr) << "a code without a tag";
    // A code without a command gives null, which a caller has to test for before execute.
    EXPECT_EQ(registry.command(2), nullptr);
    EXPECT_EQ(registry.command(44), nullptr);
}

TEST_F(ViewCommandsTest, ToggledFieldsFollowTheViewAndSwitchByTheEventCode) {
    view().setMouseMode(mouse_mode::ROTATE);
    // Binding alone has to bring the fields into step with the view, as nothing calls
    // updateMenuStates before the first checks.
    const Bound rotate = bind("ROTE", true);
    const Bound zoom = bind("ZOOM", true);
    const Bound walk = bind("WALK", true);
    const Bound perspective = bind("PERS", true);
    EXPECT_TRUE(FQUMFT(rotate.field));
    EXPECT_FALSE(FQUMFT(zoom.field));
    // Walking needs perspective: in a parallel view the field is greyed
    // but still shows its toggle.
    EXPECT_FALSE(FQUMFA(walk.field));
    EXPECT_FALSE(FQUMFT(walk.field));
    EXPECT_EQ(kandor::UIGTIN(walk.widget, widget_property::SENSITIVE), 0) << "the widget at once";

    choose(perspective, true);  // switched on: event code 4
    // One choice changes two fields: PERS shows its toggle and WALK opens, so a command refreshes
    // other bound fields besides its own.
    EXPECT_EQ(view().projection(), 2);
    EXPECT_TRUE(FQUMFT(perspective.field));
    EXPECT_TRUE(FQUMFA(walk.field));
    // The view has one mouse mode at a time, so switching ZOOM on has to take the toggle from
    // ROTE.
    choose(zoom);
    EXPECT_TRUE(FQUMFT(zoom.field));
    EXPECT_FALSE(FQUMFT(rotate.field));

    // A plain item (any other event code) switches perspective off.
    EXPECT_EQ(viewCommandCallback(registry.command(view_command::PERSPECTIVE), 20), 1);
    EXPECT_NE(view().projection(), 2);
    EXPECT_FALSE(FQUMFT(perspective.field));
    EXPECT_FALSE(FQUMFA(walk.field));
}

TEST_F(ViewCommandsTest, RestoreFieldsWaitForTheirSlotInTheCurrentViewAndAllGreyWithoutAView) {
    // Both tags end in the number of the slot they work on, so SAV1 fills the slot that REV1 waits
    // for.
    const Bound restore = bind("REV1");
    const Bound save = bind("SAV1");
    const Bound tooltips = bind("TTIP", true);
    EXPECT_FALSE(FQUMFA(restore.field));
    choose(save);
    EXPECT_TRUE(FQUMFA(restore.field));

    // Another view has its own slots.
    show_view(30.0F, 20.0F, forms_kind::GM3D, "SECOND");
    const int32_t second = view_;
    ASSERT_NE(registry.getEntry(second), nullptr);
    registry.updateMenuStates();
    EXPECT_EQ(registry.currentView()->gadget(), second);
    EXPECT_FALSE(registry.currentView()->slotSaved(1));
    EXPECT_FALSE(FQUMFA(restore.field));
    // This lookup also makes the first view current again, and the fields follow without a call of
    // updateMenuStates. Slot 1 is saved in this view, so REV1 opens.
    ASSERT_NE(registry.getEntry(module_view_), nullptr);
    EXPECT_TRUE(FQUMFA(restore.field)) << "switching views recomputes them";

    // The first view is current at this point, so the registry is left without a view after the
    // second deletion and not after the first.
    registry.deleteView(second);
    registry.deleteView(module_view_);
    EXPECT_EQ(registry.currentView(), nullptr);
    EXPECT_FALSE(FQUMFA(restore.field));
    EXPECT_FALSE(FQUMFA(tooltips.field));
    EXPECT_TRUE(FQUMFA(save.field)) << "a field without a state is left alone";
    // Without a view a command does nothing and a new field is greyed.
    for (const int32_t code : {int32_t{view_command::BLACK_BACKGROUND}, int32_t{view_command::CLIPPING},
                               int32_t{view_command::SHADED}}) {
        registry.command(code)->execute(kToggledOn);
    }
    EXPECT_FALSE(FQUMFA(bind("SHAD", true).field));
    // A refresh without a view must leave the fields grey and not open them again.
    registry.updateMenuStates();
    EXPECT_FALSE(FQUMFA(tooltips.field));
}

// Unlike PERS, which goes by the event code, these two commands flip the present state: the same
// code given twice takes clipping from off to on and back to off.
TEST_F(ViewCommandsTest, TheClippingCommandSwitchesClippingBackAndForthAndTheOtherThePlaneDisplay) {
    V3_ViewCommands* clipping = registry.command(view_command::CLIPPING);
    ASSERT_NE(clipping, nullptr);
    EXPECT_EQ(clipping->getCommand(), clipping);
    ASSERT_FALSE(view().clipping());
    clipping->execute(kToggledOn);
    EXPECT_TRUE(view().clipping());
    clipping->execute(kToggledOn);
    EXPECT_FALSE(view().clipping()) << "the event code is not read";
    // The starting value is not taken for granted; the test asks just that one call changes it.
    const bool display = view().clipPlaneDisplay();
    registry.command(view_command::CLIP_PLANE_DISPLAY)->execute(kToggledOn);
    EXPECT_NE(view().clipPlaneDisplay(), display);
}

}  // namespace
}  // namespace krv::testing
