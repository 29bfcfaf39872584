// The branches to number: from a list element's member texts, a pipe's
// members, a spool drawing's branch list or the branch itself.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/project/muvo_mrb/counted_text_routines.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/spool/prtnum/branch_chaining.h"
#include "drawings/spool/prtnum/branch_list.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "drawings/spool/prtnum/numbering_name_codes.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/walk_reads.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

namespace names = numbering_names;

// Names are read to 121 characters, one a word after the length word.
constexpr int32_t kMemberTextRoom = 122;

// The text of the current element's member-text attribute; empty when it
// cannot be read.
std::string member_text() {
    std::array<int32_t, kMemberTextRoom> text{};
    int32_t used = static_cast<int32_t>(text.size());
    DGETTX(names::kMemberText, text, used);
    if (db_last_error() != 0) {
        db_clear_error();
        return {};
    }
    const int32_t length = std::clamp(text[0], 0, kMemberTextRoom - 1);
    std::string name;
    for (int32_t i = 1; i <= length; ++i) name += static_cast<char>(text[static_cast<std::size_t>(i)] & 0xff);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// A pipe lists its branches, a branch itself, anything else nothing.
void list_pipe_or_branch() {
    const int32_t type = current_element_type();
    if (type == names::kBranch) {
        PRTLST();
        return;
    }
    if (type != names::kPipe) return;
    for (const prtnum::Member& member : prtnum::current_members()) {
        if (member.type != names::kBranch) continue;
        const DB_StackGuard keep;
        if (go_to_reference(member.reference)) PRTLST();
    }
}

// The list element's members of the member type, in member order, each
// naming a pipe or a branch by its text. Names that lead nowhere add nothing.
void list_named_members() {
    std::vector<std::string> texts;
    {
        const DB_StackGuard keep;
        DFINDI(kDbDirectionFromStart, kTypeAttribute, names::kListGroup, names::kListGroup);
        while (db_last_error() == 0) {
            texts.push_back(member_text());
            DRETUR();
            if (db_last_error() != 0) break;
            DFINDI(kDbDirectionForward, kTypeAttribute, names::kListGroup, names::kListGroup);
        }
        db_clear_error();
    }
    for (std::string name : texts) {
        if (name.empty()) continue;
        if (name.front() != '/') name.insert(name.begin(), '/');
        std::array<int32_t, 2> named{};
        MDENCO(name, named);
        if (db_last_error() != 0) {
            db_clear_error();
            continue;
        }
        const DB_StackGuard keep;
        if (go_to_reference(named)) list_pipe_or_branch();
    }
}

// The drawing's branch list, at most as many as the attribute holds.
void list_drawing_branches(const std::array<int32_t, 2>& drawing) {
    NumberingRecord& record = numbering_record();
    std::array<int32_t, 2 * names::kMaxSpoolBranches> references{};
    int32_t count = 0;
    int32_t status = 0;
    GATREF(drawing, names::kSpoolDrawing, names::kSpoolBranchList, 1, names::kMaxSpoolBranches,
           names::kBranch, references, count, status);
    if (status != 0) {
        record.error_flag = kRoutineTrue;
        return;
    }
    count = std::clamp<int32_t>(count, 0, names::kMaxSpoolBranches);
    for (int32_t i = 0; i < count; ++i) {
        const std::array<int32_t, 2> branch{references[static_cast<std::size_t>(2 * i)],
                                            references[static_cast<std::size_t>(2 * i + 1)]};
        const DB_StackGuard keep;
        if (go_to_reference(branch)) PRTLST();
    }
}

}  // namespace

void PRTBSC() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTBSC");
    const NumberingRecord& record = numbering_record();
    const DB_StackGuard keep;
    if (!go_to_reference(record.identified_element)) return;
    const int32_t type = record.identified_type;
    if (type == names::kListElement || type == names::kListGroup) {
        list_named_members();
    } else if (type == names::kPipe) {
        list_pipe_or_branch();
    } else if (type == names::kSpoolDrawing) {
        list_drawing_branches(record.identified_element);
    } else {
        PRTLST();
    }
}

void PRTLST() {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTLST");
    if (current_element_type() != names::kBranch) return;
    append_listed_branch(current_reference());
    if (numbering_debug_level() > 0) MTRTXT("Adding Branch ", prtnum::current_name(), true);
}

}  // namespace krv
