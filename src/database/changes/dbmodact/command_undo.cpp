#include "database/changes/dbmodact/command_undo.h"

#include <cstdint>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/undo/undo_entries.h"
#include "database/objects/undo/undo_manager.h"

namespace krv {
namespace {

// Puts the current element's list position back where DLOCN found it.
void restore_list_position(int32_t state, int32_t number) {
    if (state < 0) DBEFOR();
    else if (state > 0) DAFTER();
    else if (move_down(kDbDirectionFromStart, number)) return_up();
    db_clear_error();
}

}  // namespace

void open_command_undo(std::string_view description) {
    // Marking sets the list position back to the start; the command goes on
    // from where the last one left it.
    int32_t state = 0;
    int32_t number = 0;
    DLOCN(state, number);
    const bool placed = db_last_error() == 0;
    db_clear_error();
    const std::vector<int32_t> text(description.begin(), description.end());
    if (UMMRKT(text, static_cast<int32_t>(text.size())) == 0) UMERR();
    if (placed) restore_list_position(state, number);
}

void undo_failed_command() {
    UndoManager& manager = UndoManager::instance();
    if (!manager.undo()) {
        UMERR();
        return;
    }
    manager.clearRedoStack();
}

}  // namespace krv
