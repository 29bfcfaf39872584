// The move, selection and settings commands of the command table on ABC,
// with /PUMP drawn and selected: the drag commands of the selection and of
// the handle alone, the position and offset entries, the turn to the world
// in navigate mode, modify mode from a plain item, and the colour and ghost
// settings reaching the manager of a mode entered later.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/commands/move_commands.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

GFX_InteractionManager& edit_interaction() { return *GFX_InteractionManager::instance(); }

std::string edit_pump_east() {
    return std::to_string(std::lround(abc_element("/PUMP")->getTransform().shift().x()));
}

void run_command(int32_t number, int32_t event_code = 0) { gfx_find_command(number)->execute(event_code); }

int edit_command_checks() {
    show_abc_top_view(5000.0F, 4000.0F, {"/PUMP"}, -60.0F);
    GFX_CommandTable::instance().buildBase();
    const std::array<int32_t, 2> pump = sample_element("/PUMP");
    GFX_SelectedObjects::instance().doSelection(pump.data(), NOUN_WORL, GFX_SelectionFlags());
    for (const char* form : {"gfxsetposition", "gfxsetoffset"}) {
        type_command_line(std::string("$M ") + KRV_VALUE_FORMS_DIR + "/" + form + ".zekfrm");
    }
    check_output_line("--- checks");

    // In navigate mode there is no handle to turn.
    run_command(141);
    check_output_line("141 in navigate: mode " + std::to_string(edit_interaction().currentMode()) + ", pump E " + edit_pump_east());
    // Magenta and the translucent ghost, set in navigate mode, are the model
    // editor's once it is entered.
    run_command(148);
    run_command(152);
    run_command(65, 4);
    GFX_GraphicsManager& editor = *edit_interaction().currentManager();
    check_output_line("148, 152, then 65 on: mode " + std::to_string(edit_interaction().currentMode()) + ", colour " +
                      std::to_string(editor.handleColour() == static_cast<int32_t>(0x80de00deU)) + ", ghost " +
                      std::to_string(editor.ghostMode()));

    run_command(164);
    const GFX_SetOffset& offset = GFX_SetOffset::instance();
    const auto active = [](const GFX_SetValue& form, std::string_view gadget) {
        return std::to_string(kandor::UI_get_int(form.gadget(gadget), kandor::property::kSensitive));
    };
    check_output_line("164: form open " + std::to_string(gfx_value_form_open()) + ", offset fields " +
                      active(offset, "XMOVE") + active(offset, "YMOVE") + active(offset, "ZMOVE"));
    GFX_SetOffset::instance().cancel();
    run_command(163);
    const GFX_SetPosition& position = GFX_SetPosition::instance();
    check_output_line("163: form open " + std::to_string(gfx_value_form_open()) + ", east field " +
                      kandor::UI_get_char(position.gadget("EWPOS"), kandor::property::kValue));
    GFX_SetPosition::instance().cancel();

    // A plain item's event is no toggle switched on.
    run_command(65, 0);
    check_output_line("65 from a plain item: mode " + std::to_string(edit_interaction().currentMode()));
    return 0;
}

int undo_steps() {
    int steps = 0;
    std::string text;
    while (UndoManager::instance().getDescription(steps, text)) ++steps;
    return steps;
}

// The selection's deletion in the model editor: refused while /PUMP is
// locked, then answered no and yes on the console (the forms are not up),
// and undone. Each command line is an undo step of its own.
int deletion_command_checks() {
    show_abc_top_view(5000.0F, 4000.0F, {"/PUMP"}, -60.0F);
    GFX_CommandTable::instance().buildBase();
    const std::unique_ptr<MUVO_Element> pump = abc_element("/PUMP");
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    selection.doSelection(pump->getRef(), NOUN_WORL, GFX_SelectionFlags());
    edit_interaction().setModifyMode(true);
    check_output_line("--- checks");
    const auto state = [&](std::string_view when) {
        check_output_line(std::string(when) + ": /PUMP in the database " +
                          std::to_string(gfx_element_alive(pump.get())) + ", selected " +
                          std::to_string(selection.size()) + ", undo steps " +
                          std::to_string(undo_steps()));
    };
    state("before");

    type_command_line("/PUMP");
    type_command_line("LOCKELEMENT");
    run_command(201);
    state("201 locked");
    type_command_line("UNLOCK");

    run_command(201);
    state("201 answered no");
    run_command(201);
    state("201 confirmed");
    UndoManager::instance().undo();
    state("undone");
    return 0;
}

class EditCommandsOnAbc : public ProjectCommands {};

TEST_F(EditCommandsOnAbc, CommandsReachTheManagersAndTheirEntries) {
    const Outcome outcome = check_on_design(edit_command_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "141 in navigate: mode 1, pump E 5000\n"
              "148, 152, then 65 on: mode 2, colour 1, ghost 2\n"
              "164: form open 1, offset fields 111\n"
              "163: form open 1, east field 5000mm\n"
              "65 from a plain item: mode 1\n")
        << outcome.err;
}

// Command 201 refuses an unmovable selection and keeps it; confirmed on a
// movable one it deletes in one undo step that brings the element and the
// selection back.
TEST_F(EditCommandsOnAbc, DeletionRefusesUnmovableAndUndoesAsOneStep) {
    RunOptions options;
    options.check = deletion_command_checks;
    options.batch = false;
    const Outcome outcome =
        run_script("PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) + "\nMDB /DESIGN\nEXIT\n", "N\nY\n", options);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string question = "Delete the selected elements from the database?";
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "before: /PUMP in the database 1, selected 1, undo steps 0\n"
              "The selection holds an element that cannot be modified: nothing is deleted\n"
              "201 locked: /PUMP in the database 1, selected 1, undo steps 1\n" +
                  question + "201 answered no: /PUMP in the database 1, selected 1, undo steps 2\n" + question +
                  "201 confirmed: /PUMP in the database 0, selected 0, undo steps 3\n"
                  "undone: /PUMP in the database 1, selected 1, undo steps 2\n")
        << outcome.err;
}

// The drag commands of the selection and of the handle alone differ in that
// flag only, and each keeps its own copy of the move mode.
TEST(DragCommands, SelectionAndHandleAloneDifferInTheFlagOnly) {
    GFX_CommandTable::instance().buildBase();
    const auto* selection = dynamic_cast<GFX_DragPositionToComm*>(gfx_find_command(157));
    const auto* handle = dynamic_cast<GFX_DragPositionToComm*>(gfx_find_command(295));
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(handle, nullptr);
    EXPECT_FALSE(selection->handleOnly());
    EXPECT_TRUE(handle->handleOnly());
    EXPECT_EQ(selection->mode(), GFX_Movemode::PtToPt());
    EXPECT_EQ(handle->mode(), GFX_Movemode::PtToPt());
    EXPECT_NE(&selection->mode(), &GFX_Movemode::PtToPt()) << "a copy, not the singleton";
}

}  // namespace
}  // namespace krv::testing
