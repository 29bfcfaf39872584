// The drag command's steps, its first runs and the moves it writes.
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbreflib/frame_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/position_flags.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "model/modelling/drag/drag_command.h"
#include "model/modelling/orient/member_walk.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/positioning_state.h"
#include "model/modelling/structures/section_ends.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace drag_execution {

using Trace = RoutineTrace<kActionsFlag>;

constexpr int32_t kDragExecutionModule = 61;
constexpr int32_t kDragExecutionBranch = name_code("BRAN");
constexpr int32_t kDragExecutionHanger = name_code("HANG");
constexpr int32_t kEquipment = name_code("EQUI");
constexpr int32_t kNozzle = name_code("NOZZ");
constexpr int32_t kDragExecutionAttachment = name_code("ATTA");
constexpr int32_t kDragExecutionPosition = name_code("POS");
constexpr int32_t kDragExecutionHeadPosition = name_code("HPOS");
constexpr int32_t kDragExecutionTailPosition = name_code("TPOS");
constexpr int32_t kDragExecutionConnected = name_code("CREF");

namespace {

bool drag_execution_is_head_and_tail(int32_t type) { return type == kDragExecutionBranch || type == kDragExecutionHanger; }

// The types a drag may start from; DRAGIN refuses the command when the current element has another
// one.
bool draggable(int32_t type) {
    return IPCOMP(type) > 0 || IHCOMP(type) > 0 || type == kEquipment || type == kNozzle || drag_execution_is_head_and_tail(type);
}

DragVector difference(const DragVector& a, const DragVector& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

bool positioned() {
    int32_t position = 0;
    int32_t orientation = 0;
    POFLG(position, orientation);
    return (position & 1) != 0;
}

// The value moved by the vector turned into the frame of the element.
DragVector in_frame(std::span<const int32_t, 2> element, const DragVector& vector) {
    // Of the twelve elements only the first nine are used, in three groups of three, one for each
    // component of the vector. With (0, 1, 0), (-1, 0, 0) and (0, 0, 1) in them, the vector (5, 0,
    // 0) becomes (0, 5, 0). The last three are left out because a movement, unlike a position, has
    // no origin to shift.
    std::array<float, 12> transform{};
    int32_t failed = 0;
    CSTRAM(transform, element, poscom().frame_element, failed);
    db_clear_error();
    DragVector local{};
    for (std::size_t i = 0; i < 3; ++i) {
        local[i] = transform[i] * vector[0] + transform[3 + i] * vector[1] + transform[6 + i] * vector[2];
    }
    return local;
}

// Reads the attribute, adds by and writes the sum with the routine for that end: 1 is the head, 2
// the tail, any other value a plain position. by is added as it comes, so the caller must have
// turned it first. An element that cannot be reached, or whose value cannot be read, is left as it
// is without a message, so a run may include members that have no position.
void move_by(std::span<const int32_t, 2> element, int32_t attribute, const DragVector& by, int32_t end) {
    const DB_StackGuard kept;
    if (!go_to_reference(element)) return;
    DragVector value{};
    if (!frame_reads::three_reals(attribute, value)) return;
    for (std::size_t i = 0; i < 3; ++i) value[i] += by[i];
    const int32_t type = current_element_type();
    bool ok = false;
    if (end == 1) {
        STHEAD(attribute, value, element, type, ok);
    } else if (end == 2) {
        STTAIL(attribute, value, element, type, ok);
    } else {
        STPOS(value, {element[0], element[1]}, type, ok);
    }
}

// The steps share drag_record() between calls. The default step checks the element and records its
// type; 2, 3 and 5 each fix the position and the vector in their own way; 4 carries out the drag
// from what they left and so has to come last.
void step(int32_t number) {
    DragRecord& record = drag_record();
    DragVector position{};
    switch (number) {
        case 2:
            DRAGPO(position);
            record.position = position;
            // The vector leads from the current position to the given one: from (100, 0, 0) to
            // (250, 0, 0) it is (150, 0, 0).
            record.vector = difference(poscom().given_position, position);
            return;
        case 3:
            DRAGPO(position);
            record.position = position;
            record.vector = posaux().relative_vector;
            return;
        case 4:
            // DRAGIN sets this flag and DRAGPO clears it, so a refusal while the position was
            // being read still stops the drag here.
            if (!poscom().valid) return LABORT();
            return DRAGBG(record.type, posaux().end_selector, record.vector, record.position);
        case 5:
            DRAGPO(position);
            record.position = position;
            record.vector = posres().relative_result;
            return;
        default:
            DRAGIN();
            record.type = current_element_type();
            return;
    }
}

}  // namespace
}  // namespace drag_execution

DragRecord& drag_record() {
    static DragRecord record;
    return record;
}

void DEDRAG(int32_t& step) {
    const drag_execution::Trace trace("drag/DEDRAG");
    drag_execution::step(step);
}

void DRAGIN() {
    if (!drag_execution::draggable(current_element_type())) return refuse_command(drag_execution::kDragExecutionModule, 150);
    CCSYS();
    poscom().valid = true;
    posaux().reference_point_known = false;
}

void DRAGPO(DragVector& position) {
    namespace de = drag_execution;
    position = {};
    const int32_t type = current_element_type();
    if (!de::drag_execution_is_head_and_tail(type)) {
        frame_reads::three_reals(de::kDragExecutionPosition, position);
        return;
    }
    const int32_t end = posaux().end_selector;
    // A branch or hanger has a position at each end, so the selector has to name the head (1) or
    // the tail (2) before one can be read.
    if (end != 1 && end != 2) {
        poscom().valid = false;
        return refuse_command(de::kDragExecutionModule, 81);
    }
    frame_reads::three_reals(end == 1 ? de::kDragExecutionHeadPosition : de::kDragExecutionTailPosition, position);
}

// Goes up to the owner and counts its members until the component turns up, so the third member
// gives 3. Attachments count like the rest, since the runs use the same numbering. branch is
// filled before the search, so test the result before using it.
int32_t member_index(std::span<const int32_t, 2> component, std::array<int32_t, 2>& branch) {
    const DB_StackGuard kept;
    if (!go_to_reference(component)) return 0;
    branch = current_owner();
    if (!go_to_reference(branch)) return 0;
    int32_t index = 0;
    for (const ListedMember& member : members_of()) {
        ++index;
        if (member.element[0] == component[0] && member.element[1] == component[1]) return index;
    }
    return 0;
}

void DRAGAT(std::span<const int32_t, 2> component, RunList& done, RunList& to_do, bool& /*status*/) {
    std::array<int32_t, 2> branch{};
    const int32_t index = member_index(component, branch);
    if (index == 0) return;
    int32_t count = 0;
    {
        const DB_StackGuard kept;
        if (go_to_reference(branch)) count = static_cast<int32_t>(members_of().size());
    }
    // The members on either side go with it: the tubes beside an attachment
    // are one tube.
    const int32_t first = index == 1 ? 0 : index - 1;
    // At either end of the branch the neighbour is the branch end itself: of 7 members, member 1
    // gives the run 0 to 2, member 4 gives 3 to 5 and member 7 gives 6 to kRunToTail.
    const int32_t last = index == count ? kRunToTail : index + 1;
    // DRAGCH rather than DRAGTS, because DRAGAD also comes here in mid-examination, when the
    // branch may already have a run in done.
    DRAGCH(done, to_do, {branch, first, last});
}

void DRAGNZ(std::span<const int32_t, 2> nozzle, RunList& done, RunList& to_do, bool& status) {
    ElementRef branch{};
    {
        const DB_StackGuard kept;
        if (go_to_reference(nozzle)) read_reference(drag_execution::kDragExecutionConnected, branch);
    }
    // Treated like any other connection: DRAGAD returns at once on a null reference, and for a
    // branch it looks for the end that refers back to the nozzle.
    DRAGAD(done, to_do, nozzle, branch, status);
}

// Queues a run that holds one branch end and no member, 0 to 0 for the head or kRunToTail to
// kRunToTail for the tail. The scans add members to it from there.
void DRAGHT(std::span<const int32_t, 2> branch, int32_t end_selector, RunList& /*done*/, RunList& to_do) {
    const int32_t end = end_selector == 1 ? 0 : kRunToTail;
    DRAGTS(to_do, {{branch[0], branch[1]}, end, end});
}

// Relies on done holding one entry for a branch, which DRAGTS ensures by merging; overlapping
// entries would move the members they share twice.
void GODRAG(const DragVector& vector, RunList& done) {
    namespace de = drag_execution;
    for (int32_t i = 0; i < done.size(); ++i) {
        const DragRun run = done.at(i);
        // Turned once for the branch, then added alike to its ends and its members.
        const DragVector by = de::in_frame(run.branch, vector);
        if (run.first == 0) de::move_by(run.branch, de::kDragExecutionHeadPosition, by, 1);
        if (run.last == kRunToTail) de::move_by(run.branch, de::kDragExecutionTailPosition, by, 2);
        std::vector<ListedMember> members;
        {
            const DB_StackGuard kept;
            if (go_to_reference(run.branch)) members = members_of();
        }
        // kRunToTail is cut down to the member count and a first of 0 is raised to 1, so with 6
        // members the run 0 to kRunToTail moves members 1 to 6. The head alone has last 0 and the
        // tail alone has first above the count; both leave the loop empty.
        const int32_t last = std::min(run.last, static_cast<int32_t>(members.size()));
        for (int32_t index = std::max(run.first, 1); index <= last; ++index) {
            de::move_by(members[static_cast<std::size_t>(index - 1)].element, de::kDragExecutionPosition, by, 0);
        }
    }
}

void DRAGBG(int32_t type, int32_t end_selector, const DragVector& vector, const DragVector& position) {
    const drag_execution::Trace trace("drag/DRAGBG");
    namespace de = drag_execution;
    // Both lists go with this scope, whichever way the drag ends.
    RunList done;
    RunList to_do;
    bool status = done.made() && to_do.made();
    const ElementRef element = current_reference();
    if (status) {
        if (type == de::kEquipment) {
            for (const ListedMember& member : members_of()) {
                if (member.type == de::kNozzle) DRAGNZ(member.element, done, to_do, status);
                if (!status) break;
            }
        } else if (type == de::kNozzle) {
            DRAGNZ(element, done, to_do, status);
        } else if (type == de::kDragExecutionAttachment) {
            if (de::positioned()) {
                DRAGAT(element, done, to_do, status);
            } else {
                ERROR(de::kDragExecutionModule, 155, true);
                status = false;
            }
        } else if (de::drag_execution_is_head_and_tail(type)) {
            DRAGHT(element, end_selector, done, to_do);
        } else {
            std::array<int32_t, 2> branch{};
            const int32_t index = member_index(element, branch);
            // An index of 0 adds no run; DRAGON then finds to_do empty and GODRAG has nothing to
            // move.
            if (index > 0) DRAGTS(to_do, {branch, index, index});
        }
    }
    if (status) DRAGON(vector, done, to_do, status);
    // Has to stay ahead of GODRAG, so that a failure found by the examination stops the drag
    // before the first move is written.
    if (!status) return LABORT();
    GODRAG(vector, done);
    // The runs in done move branch ends and branch members only, so the nozzle or equipment that
    // started the drag gets its new position here, from the position and vector the steps
    // recorded.
    if (type == de::kNozzle || type == de::kEquipment) {
        const DragVector moved{position[0] + vector[0], position[1] + vector[1], position[2] + vector[2]};
        bool ok = false;
        STPOS(moved, element, type, ok);
    }
}

}  // namespace krv
