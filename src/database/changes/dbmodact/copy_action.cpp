// The COPY command: a whole hierarchy, a run of members or the attributes
// of an identified element onto the current element, or each element of a
// selection next to itself, optionally renaming the copies by a text
// replacement.
#include <algorithm>
#include <array>

#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/dbmodact/compiled_selection.h"
#include "database/changes/element_copies.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kTextCut = 95;  // of module 41
constexpr int32_t kCopyTokenRoom = 1024;

enum class CopyMode { hierarchy = 1, members = 2, attributes = 3, adjacent = 4 };

struct CopyCommand {
    std::array<int32_t, 2> source{};
    int32_t source_type = 0;
    CopyMode mode = CopyMode::hierarchy;
    int32_t skip_kind_1 = 0;
    int32_t rules = -1;
    int32_t rename = 0;
    int32_t finish = 0;
    int32_t first = 1;
    int32_t count = -1;
    std::array<int32_t, kLongestCopyText> old_text{};
    int32_t old_length = 0;
    std::array<int32_t, kLongestCopyText> new_text{};
    int32_t new_length = 0;
};

CopyCommand& copy_command() {
    static CopyCommand record;
    return record;
}

// The name token of the command, cut to the longest text a copy's name
// takes (with the message).
int32_t take_copy_text(std::array<int32_t, kLongestCopyText>& text) {
    std::array<int32_t, kCopyTokenRoom> token{};
    const int32_t length = std::clamp(TKNAMA(token), 0, static_cast<int32_t>(token.size()));
    if (length > kLongestCopyText) {
        MRSINT(1, kLongestCopyText);
        BARMES(kTextCut);
    }
    const int32_t kept = std::min(length, kLongestCopyText);
    std::copy(token.begin(), token.begin() + kept, text.begin());
    return kept;
}

// A copy that failed part-way is taken back before its message, so that
// no partial copy is left.
void report_copy(int32_t status) {
    if (status == 0) return;
    undo_failed_command();
    if (status == kCopyRefusedPartWay) {
        // The module's refusal has been reported.
    } else if (status > 10000) {
        BARMES(status - 10000);
    } else {
        MOLMES(status);
    }
    LABORT();
}

void execute_copy() {
    const CopyCommand& c = copy_command();
    open_command_undo("COPY");
    std::array<int32_t, 2> target{};
    int32_t target_type = 0;
    IDGTCE(target, target_type);
    int32_t status = 0;
    switch (c.mode) {
        case CopyMode::hierarchy:
            COPALL(c.source, c.source_type, target, target_type, c.rules, c.rename, c.finish, c.old_text,
                   c.old_length, c.new_text, c.new_length, status);
            break;
        case CopyMode::members:
            COPMEM(c.source, c.source_type, target, target_type, c.first, c.count, c.rules, c.rename, c.old_text,
                   c.old_length, c.new_text, c.new_length, status);
            break;
        case CopyMode::attributes:
            COPELE(c.source, c.source_type, target, target_type, c.skip_kind_1, c.rules, status);
            break;
        case CopyMode::adjacent: {
            int32_t list = 0;
            int32_t count = 0;
            take_current_selection(list, count, status);
            if (status == 0 && list != 0) {
                COPADJ(list, count, c.rules, c.rename, c.old_text, c.old_length, c.new_text, c.new_length);
            }
            if (list != 0) HDLTEL(list);
            status = 0;
            break;
        }
    }
    db_clear_error();
    report_copy(status);
}

}  // namespace

void COPY(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/COPY");
    CopyCommand& c = copy_command();
    switch (step) {
        case 1: c = CopyCommand{}; return;
        case 2: c.rules = 0; return;
        case 3: c.mode = CopyMode::members; return;
        case 4: c.mode = CopyMode::attributes; return;
        case 5: c.mode = CopyMode::adjacent; return;
        case 6:
            c.skip_kind_1 = -1;
            c.mode = CopyMode::attributes;
            return;
        case 7:
            c.first = std::max(TKVALI(), 1);
            c.count = 1;
            return;
        case 8: {
            // A range in either order.
            const int32_t v = TKVALI();
            int32_t count = v - c.first;
            if (count < 0) {
                c.first = v;
                count = -count;
            }
            c.count = count + 1;
            return;
        }
        case 9: {
            int32_t status = 0;
            IDGTEV(c.source, c.source_type, status);
            if (status != 0) {
                MOLMES(status);
                LABORT();
            }
            return;
        }
        case 10: {
            // Only checked here: the copy takes the current selection.
            int32_t status = 0;
            evaluate_compiled_selection(status);
            if (status != 0) {
                MOLMES(status);
                LABORT();
            }
            return;
        }
        case 11:
            c.old_length = take_copy_text(c.old_text);
            c.rename = -1;
            return;
        case 12: c.new_length = take_copy_text(c.new_text); return;
        case 13: c.finish = -1; return;
        case 14: return execute_copy();
        default: return;
    }
}

}  // namespace krv
