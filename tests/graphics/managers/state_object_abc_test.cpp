// STATE and the undo buttons on ABC in the model editor: modify mode read
// and forbidden through the macro language, a boolean demanded, and the undo
// and redo buttons' tooltips and sensitivity after moves, undo and redo.
#include <gtest/gtest.h>

#include <string>

#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/state/gfx_core_buttons.h"
#include "graphics/managers/state/gfx_undo_observer.h"
#include "platform/kandor/widgets.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

void typed(std::string_view line) {
    check_output_line(std::string("> ") + std::string(line));
    type_command_line(line);
}

std::string button(int32_t widget) {
    return "'" + kandor::UI_get_char(widget, kandor::property::kTooltip) + "' " +
           std::to_string(kandor::UI_get_int(widget, kandor::property::kSensitive));
}

int state_checks() {
    show_abc_top_view(5000.0F, 4000.0F, {"/PUMP"}, -60.0F);
    gfx_register_state_object();
    // The main form's undo and redo buttons.
    type_command_line("SETUP FORM !!CORE\nBUTTON .COREUNDOBUTTON 'Undo'\nBUTTON .COREREDOBUTTON 'Redo'\nEXIT\nSHOW !!CORE");
    int32_t core = 0;
    VUFRNM("CORE", core);
    GFX_CoreButtons& buttons = GFX_CoreButtons::instance();
    const bool bound = buttons.bind(core);
    // Made with graphics on, it registers itself.
    GFX_UndoObserver observer;
    const std::array<int32_t, 2> pump = sample_element("/PUMP");
    GFX_SelectedObjects::instance().doSelection(pump.data(), NOUN_WORL, GFX_SelectionFlags());
    check_output_line("--- checks");
    check_output_line(std::string("buttons bound ") + (bound ? "yes" : "no"));
    for (const std::string_view line : {"!s = object STATE()", "q var !s.valid()", "!s.modifymode(TRUE)",
                                        "q var !s.modifymode()", "q var !s.enablemodifymode(FALSE)",
                                        "q var !s.enablemodifymode()", "!s.modifymode('yes')"}) {
        typed(line);
    }
    GFX_GraphicsManager& editor = *GFX_InteractionManager::instance()->currentManager();
    editor.fixPosition(false, &GFX_Movemode::PtToPt(), D3_Point(5100, 4000, 0));
    check_output_line("moved: undo " + button(buttons.undoWidget()) + ", redo " + button(buttons.redoWidget()));
    UndoManager::instance().undo();
    check_output_line("undone: undo " + button(buttons.undoWidget()) + ", redo " + button(buttons.redoWidget()));
    editor.fixPosition(false, &GFX_Movemode::PtToPt(), D3_Point(5200, 4000, 0));
    check_output_line("moved again: undo " + button(buttons.undoWidget()) + ", redo " + button(buttons.redoWidget()));
    UndoManager::instance().removeObserver(&observer);
    return 0;
}

class StateObjectOnAbc : public ProjectCommands {};

TEST_F(StateObjectOnAbc, MacrosReadAndForbidModifyModeAndTheButtonsNameTheNextSteps) {
    const Outcome outcome = check_on_design(state_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // A text given for the boolean fits no method, and the engine's type
    // error is shown with the line.
    const std::string refused = "(2,779)   No method fits the call <STATE>.MODIFYMODE(<STRING>)\n";
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "buttons bound yes\n"
              "> !s = object STATE()\n"
              "> q var !s.valid()\n\n<BOOLEAN> TRUE\n"
              "> !s.modifymode(TRUE)\n"
              "> q var !s.modifymode()\n\n<BOOLEAN> TRUE\n"
              // Forbidding modify mode while it is on is refused; it stays allowed.
              "> q var !s.enablemodifymode(FALSE)\n\n<BOOLEAN> FALSE\n"
              "> q var !s.enablemodifymode()\n\n<BOOLEAN> TRUE\n"
              "> !s.modifymode('yes')\n" + refused + "!s.modifymode('yes')\n" + refused +
              "moved: undo 'Undo Model Editor' 1, redo '' 0\n"
              // The only step undone: the plain undo text, the redo text naming it.
              "undone: undo 'Undo' 0, redo 'Redo Model Editor' 1\n"
              // A new step leaves the redo text until the next undo, redo,
              // removal or clearing; the redo stack is empty.
              "moved again: undo 'Undo Model Editor' 1, redo 'Redo Model Editor' 0\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
