// The forms layer's entries into the graphics layer: the core toolbar
// buttons on a form with and without a 3D view, the modify toggle, the
// "GFX" gadgets and forms handed to the current manager, and the main form's
// modify, undo and redo buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/graphics_objects.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/state/gfx_core_buttons.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "support/narrow.h"
#include "system/text/fixed_text.h"
#include "tests/graphics/managers/goal_view_fixture.h"
#include "ui/gadgets/fmbutton/button_gadget.h"

namespace krv::testing {
namespace {

// Presses buttons and registers names through the forms layer's entry functions, then reads the
// effect back from the view, the interaction manager and the undo and redo button record. The
// fixture puts the interaction manager in NAVIGATE mode over a form with a 3D view, and each test
// adds the gadgets or plain forms it needs. A recording manager can take over NAVIGATE to show
// which names reach the current manager. Much of this state sits in singletons that outlive a
// test, so the teardown has to put it back.
class BindingManager : public GFX_GraphicsManager {
public:
    void initialise() override { resetFeatureState(); }
    void reset() override {}
    void clearEventHandlers() override {}
    GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }
    void bindValueFormGadget(int32_t form, int32_t gadget, std::string_view name) override {
        // Form and gadget are kept as one sum, so a call with 10 and 1 is recorded as 11. The name
        // is copied because the view may not outlive the call.
        bound.emplace_back(form + gadget, std::string(name));
    }
    std::vector<std::pair<int32_t, std::string>> bound;
};

class FormsEntryTest : public V3ViewTest {
protected:
    void SetUp() override {
        V3ViewTest::SetUp();
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
        // view() dereferences the current view, so a missing one has to stop the test before its
        // body runs.
        ASSERT_NE(registry.currentView(), nullptr);
    }
    void TearDown() override {
        GFX_InteractionManager* im = GFX_InteractionManager::instance();
        im->updateModifyButton(false);
        im->setEnableModifyMode(true);
        // The mode is left before its manager is taken away, so that NAVIGATE is not current while
        // it has none.
        im->InitialiseMode(interaction_mode::NONE);
        im->setManagerForMode(interaction_mode::NAVIGATE, nullptr);
        forms_record().main_form = 0;
        registry.deleteAllViews();
        V3ViewTest::TearDown();
    }
    static int32_t button(int32_t form, std::string_view name, std::string_view value = "FALSE") {
        const int32_t made = FDFGAD(form, name, forms_kind::BUTTON);
        EXPECT_NE(made, 0) << name;
        // The length goes along explicitly because a string_view need not end in a null.
        HPUTS1(made, gadget_string::VALUE, value, narrow<int32_t>(value.size()));
        return made;
    }
    V3_View& view() { return *registry.currentView(); }
    V3_ViewRegistry& registry = V3_ViewRegistry::instance();
};

TEST_F(FormsEntryTest, CoreViewButtonsDriveTheFormsViewAndOnlyAFormWithAViewHandlesThem) {
    // The start and the table's order make each press a real change: ROTATE, then ZOOMRECT, ZOOM,
    // PAN and ROTATE again.
    view().setMouseMode(mouse_mode::ROTATE);
    const std::pair<std::string_view, int32_t> modes[] = {
        {"COREZOOMRECTBUTTON", mouse_mode::ZOOMRECT}, {"COREZOOMINOUTBUTTON", mouse_mode::ZOOM},
        {"COREPANBUTTON", mouse_mode::PAN},            {"COREROTATEBUTTON", mouse_mode::ROTATE},
    };
    for (const auto& [name, mode] : modes) {
        EXPECT_TRUE(gfx_toolbar_button(button(form_, name))) << name;
        EXPECT_EQ(view().getMouseMode(), mode) << name;
    }
    // Saved view 1 comes back with its bearing.
    const float bearing = HGETRF(view_, view3d_word::BEARING);
    view().saveView(1);
    view().lookAt(D3_Vector(1.0, 0.0, 0.0));
    // Without a changed bearing the restore below would pass even if it did nothing.
    ASSERT_NE(HGETRF(view_, view3d_word::BEARING), bearing);
    EXPECT_TRUE(gfx_toolbar_button(button(form_, "CORERESTOREVIEW1BUTTON")));
    EXPECT_FLOAT_EQ(HGETRF(view_, view3d_word::BEARING), bearing);
    EXPECT_TRUE(gfx_toolbar_button(button(form_, "CORERESTOREVIEW4BUTTON"))) << "an empty slot is still handled";
    // The whole name has to match: one letter too many or a missing CORE prefix is not handled.
    EXPECT_FALSE(gfx_toolbar_button(button(form_, "COREPANBUTTONX")));
    EXPECT_FALSE(gfx_toolbar_button(button(form_, "PAN")));

    int32_t plain = 0;
    FDFFRM("PLAIN", plain);
    view().setMouseMode(mouse_mode::ROTATE);
    // A known button name is not enough: this form has no 3D view, and the other form's view must
    // keep its mode.
    EXPECT_FALSE(gfx_toolbar_button(button(plain, "COREPANBUTTON")));
    EXPECT_EQ(view().getMouseMode(), mouse_mode::ROTATE);
}

TEST_F(FormsEntryTest, TheModifyToggleIsOnForTrueAloneAndIsSetBackWhenModifyModeIsForbidden) {
    GFX_InteractionManager* im = GFX_InteractionManager::instance();
    // Four letters that are not TRUE are off.
    int32_t other = 0;
    FDFFRM("OTHER", other);
    // The toggle is handled on a form without a 3D view too, unlike the view buttons.
    EXPECT_TRUE(gfx_toolbar_button(button(other, "COREMODIFYBUTTON", "ABCD")));
    EXPECT_FALSE(im->isModifyMode());

    // On in any case; forbidden, modify mode stays off and the main form's
    // toggle is set back.
    forms_record().main_form = form_;
    const int32_t toggle = button(form_, "COREMODIFYBUTTON");
    ASSERT_TRUE(im->setEnableModifyMode(false));
    for (const std::string_view on : {"TRUE", "true"}) {
        // The value is written anew for each spelling, since the press before set it back to
        // FALSE.
        HPUTS1(toggle, gadget_string::VALUE, on, narrow<int32_t>(on.size()));
        EXPECT_TRUE(gfx_toolbar_button(toggle));
        EXPECT_FALSE(im->isModifyMode());
        EXPECT_EQ(trim_right(forms_string(toggle, gadget_string::VALUE)), "FALSE") << on;
    }
}

TEST_F(FormsEntryTest, GadgetsAndFormsNamedGfxAfterTheirPrefixGoToTheCurrentManager) {
    auto owned = std::make_unique<BindingManager>();
    // The reference is taken before ownership moves to the interaction manager, and holds until
    // the teardown replaces the manager.
    BindingManager& manager = *owned;
    GFX_InteractionManager* im = GFX_InteractionManager::instance();
    im->setManagerForMode(interaction_mode::NAVIGATE, std::move(owned));
    // SetUp already entered NAVIGATE, so the mode is initialised again to bring in the new
    // manager.
    im->InitialiseMode(interaction_mode::NAVIGATE);
    ASSERT_EQ(gfx_current_manager(), &manager);
    // The two leading characters are dropped whatever they are: "!!GFXSETPOSITION" arrives as
    // "GFXSETPOSITION" and "..GFX" as "GFX".
    gfx_register_form(10, 1, 0, "!!GFXSETPOSITION");
    gfx_register_gadget(20, 2, 0, "..GFX");
    // Refused in turn: no prefix, lower case, too short, empty, and GFX not directly after the
    // prefix.
    for (const std::string_view name : {"GFXSET", "!!gfxset", "!!GF", "", "!!XGFX"}) {
        gfx_register_gadget(30, 3, 0, name);
        gfx_register_form(30, 3, 0, name);
    }
    const std::vector<std::pair<int32_t, std::string>> expected{{11, "GFXSETPOSITION"}, {22, "GFX"}};
    EXPECT_EQ(manager.bound, expected);
}

TEST_F(FormsEntryTest, AMainFormPutUpKeepsItsUndoAndRedoButtons) {
    int32_t main = 0;
    FDFFRM("MAIN", main);
    button(main, "COREUNDOBUTTON");
    button(main, "COREREDOBUTTON");
    // Zero means no main form and has to be accepted before a real one is set.
    gfx_main_form_set(0);
    gfx_main_form_set(main);
    int32_t result = 0;
    FFIFRM(main, result);
    EXPECT_EQ(FCHFDS(main, 0, 0, 0), 0);
    FZSHOW();
    EXPECT_TRUE(GFX_CoreButtons::instance().bind(main)) << "both buttons have widgets once shown";
    EXPECT_NE(GFX_CoreButtons::instance().undoWidget(), 0);
    int32_t plain = 0;
    FDFFRM("PLAIN", plain);
    // A form without the two buttons cannot be bound.
    EXPECT_FALSE(GFX_CoreButtons::instance().bind(plain));
    gfx_noop(0);
}

}  // namespace
}  // namespace krv::testing
