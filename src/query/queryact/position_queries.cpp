// Q LOCATION and Q DIRECTION: the current element's position, or a given
// position or direction, in the frame of its owner or of a named element.
#include <array>

#include "database/access/getattlib/typed_getters.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/command_abort.h"
#include "language/expressions/position_actions.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "query/variable_queries.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kPositionAttribute = name_code("POS");
constexpr int32_t kUnsetStatus = 223;
constexpr int32_t kInvisibleMessage = 230;
constexpr int32_t kHeadingModule = 62;
constexpr int32_t kPositionHeading = 91;
constexpr int32_t kDirectionHeading = 92;
constexpr int32_t kUnsetPosition = 220;
// Trace flag 8 shows what the dictionary hides.
constexpr int32_t kShowHiddenFlag = 8;
constexpr int32_t kPositionKind = 1;
constexpr int32_t kDirectionKind = 2;

// The frame an answer is given in: a reference and the type that goes with it, passed on together
// to the calls that work out or evaluate the position.
struct QueryFrame {
    std::array<int32_t, 2> element{};
    int32_t type = 0;
};

// Each query keeps a frame of its own, so choosing one for a direction leaves the frame chosen for
// a position as it was.
struct PositionQueryRecord {
    QueryFrame position;
    QueryFrame direction;
};

// The record lives as long as the program, because the frame is chosen in one call and used in a
// later one. The caller's step number alone does not carry it across.
PositionQueryRecord& position_query_record() {
    static PositionQueryRecord record;
    return record;
}

// Step 1 the owner's frame, 2 the identified element's; false when the
// command was abandoned.
bool choose_frame(int32_t step, QueryFrame& frame) {
    if (step == 2) {
        int32_t status = 0;
        IDGTEV(frame.element, frame.type, status);
        if (status != 0) {
            MOLMES(status);
            LABORT();
            return false;
        }
        return true;
    }
    const CurrentElementRecord& current = current_element_record();
    const DB_StackGuard kept;
    int32_t status = 0;
    DBOWNR(current.current, current.current_type, frame.element, frame.type, status);
    return true;
}

// Evaluates the position or direction given in the command, in the frame chosen by an earlier
// step. A nonzero status gives its message and abandons the command before anything is added to
// the answer.
void given_value(const QueryFrame& frame, int32_t wanted) {
    int32_t kind = 0;
    std::array<float, 3> values{};
    std::array<int32_t, 3> axis_flags{};
    int32_t status = 0;
    DOGTEV(frame.element, frame.type, kind, values, axis_flags, status);
    if (status != 0) {
        MOLMES(status);
        LABORT();
        return;
    }
    if (wanted == kPositionKind) {
        QADPOS(values);
    } else {
        // Only the direction gets a heading from here; the position's values are added without
        // one.
        QADMSQ(kDirectionHeading, kHeadingModule);
        QADDIR(values, 0);
    }
    QADNL();
}

void current_position(const QueryFrame& frame) {
    const CurrentElementRecord& current = current_element_record();
    // The trace flag is tested first, so with flag 8 set the dictionary is not even asked. The two
    // inserts name the attribute and the element for the message that follows, so they have to be
    // set before it.
    if (trace_flag(kShowHiddenFlag) == 0 && QINVIS(kPositionAttribute)) {
        MRSHSH(1, kPositionAttribute);
        MRSREF(1, current.current);
        MOLMES(kInvisibleMessage);
        LABORT();
        return;
    }
    std::array<float, 3> position{};
    int32_t status = 0;
    GATPOS(current.current, current.current_type, kPositionAttribute, 0, frame.element, 0, position, status);
    // An unset position is an answer, not a failure: the line has its usual heading with the unset
    // text in place of the numbers. Any other nonzero status is reported as a message and adds no
    // line.
    if (status == kUnsetStatus) {
        QADMSQ(kPositionHeading, kHeadingModule);
        QADMSG(kUnsetPosition, kHeadingModule);
        QADNL();
        return;
    }
    if (status != 0) {
        MOLMES(status);
        return;
    }
    QADMSQ(kPositionHeading, kHeadingModule);
    QADPOS(position);
    QADNL();
}

}  // namespace

// Step 1 or 2 has to run before step 3 or 4, since those read the frame it stored. Any step not
// listed chooses the owner's frame.
void QPOS(int32_t& step) {
    QueryFrame& frame = position_query_record().position;
    switch (step) {
        case 2: choose_frame(2, frame); return;
        case 3: return given_value(frame, kPositionKind);
        case 4: return current_position(frame);
        default: choose_frame(1, frame); return;
    }
}

// There is no step here for a current direction, so a 4 would fall to the default and choose the
// owner's frame again.
void QDIR(int32_t& step) {
    QueryFrame& frame = position_query_record().direction;
    switch (step) {
        case 2: choose_frame(2, frame); return;
        case 3: return given_value(frame, kDirectionKind);
        default: choose_frame(1, frame); return;
    }
}

}  // namespace krv
