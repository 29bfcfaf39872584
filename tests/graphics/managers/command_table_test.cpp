// The numbered command table: the numbers its builders register, a number
// registered again, menu fields bound by the tags of their callback texts
// through the forms layer's item building, and the greying and toggles of
// the bound fields that follow modify mode, the undo stacks and the current
// manager's settings.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/objects/undo/undo_manager.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/commands/move_commands.h"
#include "graphics/managers/commands/pipe_component_commands.h"
#include "graphics/managers/commands/quick_pipe_commands.h"
#include "graphics/managers/commands/section_plane_commands.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/views/v3_view_commands.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "platform/kandor/toolkit_state.h"
#include "tests/database/objects/undo/fake_undo_step.h"
#include "tests/graphics/managers/goal_view_fixture.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/gadgets/fmmenu/menu_fields.h"
#include "ui/gadgets/fmmenu/menus.h"

namespace krv::testing {
namespace {

constexpr int32_t kOrange = static_cast<int32_t>(0x80ffb400U);
constexpr int32_t kBlue = static_cast<int32_t>(0x800000ffU);

class CommandTableTest : public V3ViewTest {
protected:
    void SetUp() override {
        V3ViewTest::SetUp();
        table.buildBase();
        GFX_InteractionManager::instance()->updateModifyButton(false);
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NAVIGATE);
        HCRTEL(FZMAIN(), 1, 1, menu_);
        ASSERT_NE(menu_, 0);
        HTYPEL(menu_, forms_kind::MENU);
        popup_ = kandor::UICRPP(kandor::UICRPN(0, "W", 0, 0, 200, 100, "W", 0), 0, "POP");
        ASSERT_NE(popup_, 0);
    }
    void TearDown() override {
        // The table and the registry outlive the forms store the fields are in.
        table.forgetMenuItems();
        V3_ViewRegistry::instance().forgetMenuFields();
        V3_ViewRegistry::instance().deleteAllViews();
        GFX_InteractionManager::instance()->updateModifyButton(false);
        GFX_InteractionManager::instance()->InitialiseMode(interaction_mode::NONE);
        // A mode's commands rebuilt here without their manager would stay
        // bound to nothing for the tests after this one, while the mode's
        // kept manager believes it registered them: the manager is dropped,
        // and the next use of the mode makes one that registers them again.
        for (const int32_t mode : modes_built_without_manager_)
            GFX_InteractionManager::instance()->setManagerForMode(mode, nullptr);
        UndoManager::instance().clearAll();
        V3ViewTest::TearDown();
    }
    void built_without_manager(std::initializer_list<int32_t> modes) {
        modes_built_without_manager_.insert(modes_built_without_manager_.end(), modes);
    }
    // A field with the callback text, its item made as a menu opens it; only
    // a field marked as a graphics command goes to the command table.
    int32_t field(std::string_view text, bool toggle = false, bool graphics_command = true) {
        int32_t made = 0;
        FZCRMF(toggle ? "TOGGLE" : "CALLBACK", "F", "Label", text, 0, made);
        EXPECT_NE(made, 0);
        HINSEL(made, menu_, forms_tree::kLastChild);
        if (graphics_command) FSTMFC(made, 1);
        FZBMFL(popup_, made);
        return made;
    }
    static kandor::Widget& item(int32_t field) { return *kandor::find_widget(FQUMFW(field)); }
    GFX_GraphicsManager& manager() { return *gfx_current_manager(); }

    GFX_CommandTable& table = GFX_CommandTable::instance();
    std::vector<int32_t> modes_built_without_manager_;
    int32_t menu_ = 0;
    int32_t popup_ = 0;
};

TEST_F(CommandTableTest, TheBuildersRegisterTheirNumbers) {
    EXPECT_EQ(gfx_find_command(2), nullptr);
    EXPECT_EQ(gfx_find_command(500), nullptr);
    EXPECT_NE(dynamic_cast<GFX_DoNothingComm*>(gfx_find_command(kDoNothingCommand)), nullptr);
    const std::set<int32_t> base{
        0,   1,   44,  45,  46,  65,  67,  68,  74,  87,  88,  94,  106, 107, 113, 125, 127, 129, 130, 132, 134,
        135, 137, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 156, 157, 158,
        163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183,
        184, 185, 186, 189, 190, 192, 193, 194, 195, 196, 197, 198, 199, 201, 202, 203, 223, 224, 230, 242, 243,
        249, 261, 262, 268, 279, 280, 282, 283, 284, 286, 287, 288, 290, 291, 292, 293, 294, 295, 296, 301, 302,
        303, 307, 311, 315, 319, 323, 327, 328, 329, 330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 344, 345,
        346};
    for (const int32_t n : base) EXPECT_NE(gfx_find_command(n), nullptr) << n;
    // The mode builders' numbers, a spot check of each family's classes
    // and the rest by count.
    Command* const first_cancel = gfx_find_command(190);
    built_without_manager({interaction_mode::EQUIPMENT_EDITOR, interaction_mode::TELLAN, interaction_mode::QUICK_PIPE,
                           interaction_mode::PIPE_COMPONENT});
    table.buildEE(nullptr);
    table.buildSP(nullptr);
    table.buildQP(nullptr);
    table.buildPCM(nullptr);
    std::set<int32_t> modes;
    for (int32_t n = 0; n <= 500; ++n) {
        if (gfx_find_command(n) != nullptr && !base.contains(n)) modes.insert(n);
    }
    // The levels 2, the section planes 37, quick pipe 37 (190 is the base's)
    // and the components 15 more (204 and 205 are quick pipe's too).
    EXPECT_EQ(modes.size(), 91U);
    EXPECT_NE(dynamic_cast<GFX_SetSelectionColour*>(gfx_find_command(398)), nullptr);
    EXPECT_EQ(dynamic_cast<GFX_SetSelectionColour*>(gfx_find_command(398))->colour(), kMenuColours[6]);
    EXPECT_EQ(dynamic_cast<GFX_SetSelectionTransparency*>(gfx_find_command(404))->transparency(), 99);
    EXPECT_NE(dynamic_cast<GFX_DeleteStepSPComm*>(gfx_find_command(417)), nullptr);
    EXPECT_NE(dynamic_cast<GFX_QPR_SetLegLengthComm*>(gfx_find_command(380)), nullptr);
    EXPECT_NE(dynamic_cast<GFX_PCMDistanceFrom*>(gfx_find_command(391)), nullptr);
    EXPECT_NE(dynamic_cast<GFX_MoveCompleteComm*>(gfx_find_command(187)), nullptr);
    // 190 is the pipe-component builder's, registered last, over the base's.
    EXPECT_NE(gfx_find_command(190), first_cancel);
    EXPECT_NE(dynamic_cast<GFX_CancelHandleComm*>(gfx_find_command(190)), nullptr);
    EXPECT_NE(dynamic_cast<GFX_DoNothingComm*>(gfx_find_command(kDoNothingCommand)), nullptr)
        << "the pipe-component builder registers the do-nothing command again";
    // Commands built without their manager do nothing.
    for (const int32_t n : {399, 409, 398, 404, 347, 352, 353, 357, 359, 365, 372, 380, 340, 341, 383, 386}) {
        EXPECT_EQ(editCommandCallback(gfx_find_command(n), 4), 1) << n;
    }
}

TEST_F(CommandTableTest, ANumberRegisteredAgainKeepsTheCommandBoundBeforeAlive) {
    const int32_t dels = field("E.DELS");
    Command* const first = gfx_find_command(201);
    ASSERT_EQ(item(dels).handle, first);
    table.add(201, std::make_unique<GFX_DoNothingComm>());
    EXPECT_NE(gfx_find_command(201), first);
    EXPECT_EQ(item(dels).handle, first);
    EXPECT_EQ(editCommandCallback(item(dels).handle, 20), 1) << "the earlier command still runs";
    Command* const cancel = gfx_find_command(190);
    built_without_manager({interaction_mode::QUICK_PIPE});
    table.buildQP(nullptr);
    EXPECT_NE(gfx_find_command(190), cancel);
    EXPECT_EQ(editCommandCallback(cancel, 4), 1);
    EXPECT_EQ(editCommandCallback(nullptr, 4), 1);
}

TEST_F(CommandTableTest, CallbackTextsBindByTheirGroupLetterAndExactTag) {
    struct Case {
        std::string_view text;
        int32_t number;  // -1: the field keeps its own callback
        int32_t state;   // the state code the field is kept under, 0 none
    };
    const Case cases[] = {
        {"E.MOED", 65, 14},  {"E-MOED", 65, 14},  {"E.UNDO", 344, 3}, {"E.HRAZ", 294, 67}, {"E.DELS", 201, 2},
        {"S.HCOR", 145, 74}, {"S.SINC", 154, 0},   {"S.RECT", 0, 25},  {"S.WHWM", 44, 26},
        // Short texts have an empty tag; a tag in lower case or one letter
        // longer is no tag of the group: all run the do-nothing command.
        {"E", 188, 0},       {"E.", 188, 0},       {"E.moed", 188, 0}, {"E.MOEDX", 188, 0}, {"S.MOED", 188, 0},
        {"X.MOED", -1, 0},   {"$P new", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        table.forgetMenuItems();
        const int32_t bound = field(c.text);
        const kandor::Widget& widget = item(bound);
        if (c.number < 0) {
            EXPECT_NE(widget.callback, &editCommandCallback);
            EXPECT_EQ(widget.handle, nullptr);
            continue;
        }
        EXPECT_EQ(widget.callback, &editCommandCallback);
        EXPECT_EQ(widget.handle, gfx_find_command(c.number));
        for (const int32_t state : {2, 3, 14, 25, 26, 67, 74}) {
            EXPECT_EQ(table.menuItem(state), state == c.state ? bound : 0) << state;
        }
    }
    // View tags go to the view registry; a field not marked as a graphics
    // command keeps its callback whatever its text.
    const kandor::Widget& rotate = item(field("V.ROTE"));
    EXPECT_EQ(rotate.callback, &viewCommandCallback);
    EXPECT_EQ(rotate.handle, V3_ViewRegistry::instance().command(view_command::ROTATE));
    EXPECT_EQ(item(field("E.MOED", false, false)).handle, nullptr);
}

TEST_F(CommandTableTest, EditFieldsFollowModifyModeTheUndoStacksAndTheSelection) {
    UndoManager& undo = UndoManager::instance();
    undo.clearAll();
    const int32_t modify = field("E.MOED", true);
    const int32_t undo_field = field("E.UNDO");
    const int32_t redo_field = field("E.REDO");
    const int32_t reselect = field("E.RESE");
    const int32_t offset = field("E.SMO3");
    const int32_t handle_rotate = field("E.HRAZ");
    const int32_t remove = field("E.DELS");
    EXPECT_FALSE(FQUMFT(modify));
    for (const int32_t f : {undo_field, redo_field, reselect, offset, handle_rotate, remove}) {
        EXPECT_FALSE(FQUMFA(f)) << f;
    }
    EXPECT_EQ(kandor::UIGTIN(FQUMFW(reselect), widget_property::SENSITIVE), 0) << "the item is told at once";

    StepLog log;
    undo.add(std::make_unique<FakeUndoStep>(log, "move"));
    table.updateEditStates();
    EXPECT_TRUE(FQUMFA(undo_field));
    EXPECT_FALSE(FQUMFA(redo_field));
    ASSERT_TRUE(undo.undo());
    table.updateEditStates();
    EXPECT_FALSE(FQUMFA(undo_field));
    EXPECT_TRUE(FQUMFA(redo_field));

    GFX_InteractionManager::instance()->updateModifyButton(true);
    table.updateEditStates();
    EXPECT_TRUE(FQUMFT(modify));
    // Nothing selected: nothing to move, delete or reselect.
    for (const int32_t f : {reselect, offset, handle_rotate, remove}) EXPECT_FALSE(FQUMFA(f)) << f;
    undo.clearAll();  // while the steps' log lives
}

TEST_F(CommandTableTest, SettingsFieldsFollowTheCurrentManagersColourGhostModeAndBox) {
    manager().setHandleColour(kOrange);
    manager().setGhostMode(1);
    const int32_t orange = field("S.HCOR", true);
    const int32_t blue = field("S.HCBL", true);
    const int32_t wholly = field("S.WHWM", true);
    const int32_t partly = field("S.WPWM", true);
    const int32_t ghost1 = field("S.DISO", true);
    const int32_t ghost2 = field("S.DITR", true);
    const int32_t highlight = field("S.FHMO", true);
    EXPECT_TRUE(FQUMFT(orange));
    EXPECT_FALSE(FQUMFT(blue));
    EXPECT_TRUE(FQUMFT(wholly));
    EXPECT_FALSE(FQUMFT(partly));
    EXPECT_TRUE(FQUMFT(ghost1));
    EXPECT_FALSE(FQUMFT(ghost2));
    EXPECT_FALSE(FQUMFT(highlight));

    table.updateColourStates(kBlue);
    EXPECT_FALSE(FQUMFT(orange));
    EXPECT_TRUE(FQUMFT(blue));
    EXPECT_EQ(kandor::UIGTIN(FQUMFW(blue), widget_property::VALUE), 1) << "the item is told at once";

    manager().setGhostMode(2);
    manager().setWhollyWithin(false);
    table.updateSettingsStates();
    EXPECT_FALSE(FQUMFT(ghost1));
    EXPECT_TRUE(FQUMFT(ghost2));
    EXPECT_FALSE(FQUMFT(wholly));
    EXPECT_TRUE(FQUMFT(partly));
    EXPECT_TRUE(FQUMFT(blue)) << "the colours follow the colour command alone";
    manager().setWhollyWithin(true);
}

}  // namespace
}  // namespace krv::testing
