// The operands of the connect command: the source from the mark, and the
// target forms, each leaving the target p-point in the connection record in
// the current element's terms.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/modelling/connect/connect_reads.h"
#include "model/modelling/connect/connection_messages.h"
#include "model/modelling/connect/connection_commands.h"
#include "model/modelling/connect/connection_tests.h"
#include "model/modelling/position/positioning_state.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using namespace connect_names;
using namespace connect_messages;
using Trace = RoutineTrace<kActionsFlag>;

// The highest p-point number a branch end may take from a mark.
constexpr int32_t kHighestBranchPoint = 10;



// The member initialisers read the current element at the moment a variable is declared, so the
// operand routines declare it at their start, before a call can move the current element.
struct CurrentElement {
    ConnectRef element = current_reference();
    int32_t type = current_element_type();
};

// The mark's data as a target of a head or tail.
void copy_mark_into_target(ConnectionRecord& record) {
    // STBCON needs these values besides the position and direction, which target_from supplies.
    const MrkComRecord& mark = mrkcom();
    record.target_bore = mark.bore;
    record.target_connection = mark.connection_type;
    record.target_element = mark.element;
    record.target_type = mark.element_type;
    record.target_point = mark.ppoint;
}

void target_from(const CurrentElement& ce, const ConnectRef& frame, int32_t frame_type, const ConnectPoint& position,
                 const ConnectPoint& direction) {
    ConnectionRecord& record = connection_record();
    CONCAL(ce.element, ce.type, frame, frame_type, position, direction, record.target_position,
           record.target_direction);
}

// The element whose frame an identified target's p-points are given in: a
// fitting-class element other than a panel gives them in the frame of the
// nearest positioned element at or above it.
ConnectRef frame_of(const ConnectRef& target, int32_t type, int32_t& frame_type) {
    // Set before the tests, so that an early return pairs the target with its own type.
    frame_type = type;
    if (IFCOMP(type) != 1 || type == kPanel) return target;
    // The climb moves the current element; the guard puts it back on return, after the answer has
    // been read.
    const DB_StackGuard keep;
    if (!connect_reads::reach(target)) return target;
    int32_t status = 0;
    CLIMBA(kPosition, status);
    if (status != 0) return target;
    frame_type = current_element_type();
    return current_reference();
}

// An identified target other than the current element and not null.
bool identified_target(const CurrentElement& ce, const ConnectRef& element) {
    if (element == ce.element) return connect_reads::refuse(kTargetIsElement);
    if (is_null_reference(element)) return connect_reads::refuse(kGeneralModule, kNullReference);
    return true;
}

}  // namespace

// The target's type is the callers' to know; the transform needs only the
// element.
void CONCAL(const ConnectRef& element, int32_t type, const ConnectRef& target, int32_t /*target_type*/,
            const ConnectPoint& position, const ConnectPoint& direction, ConnectPoint& target_position,
            ConnectPoint& target_direction) {
    const Trace trace("connect/CONCAL");
    const DB_StackGuard keep;
    std::array<float, 12> between{};
    int32_t status = 0;
    // This transform leads from the target's frame into the element's own frame.
    CSTRAM(between, element, target, status);
    db_clear_error();
    ConnectPoint own{};
    TRAVEC(own, between, position);
    // A direction takes only the rotation; the translation would falsify it.
    const mathlib::Vec3 turned = mathlib::multiply(mathlib::rotation_of(between), mathlib::load(direction));
    // GETRAM reads the current element, so the element is reached first. Its transform then
    // carries the point from its own frame into its owner's.
    connect_reads::reach(element);
    std::array<float, 12> local{};
    GETRAM(local);
    db_clear_error();
    TRAVEC(target_position, local, own);
    mathlib::store(target_direction, turned);
    // Source and target face each other, so the source direction must end up opposite to the
    // target's. A p-point along (0, 0, 1) gives (0, 0, -1) when the frames agree.
    for (float& component : target_direction) component = -component;
    // When the target is the owner, its frame is the one the target position is in, so the
    // direction as passed in can be added directly. With the offset at 50, direction (0, 0, 1) and
    // a target z of 200, the result is z 250.
    if (INCOMP(type) != 0 && target == connect_reads::owner_of_current()) {
        for (std::size_t i = 0; i < 3; ++i) target_position[i] += head_offset() * direction[i];
    }
}

// Fills the source half of the record and the source operands, from a mark on the current element
// or, for a mark on the world, from a pin. CONPP2, CONPID and CONPCE test their targets against
// those operands, so this runs before them.
void CONPP1(bool& failed) {
    const Trace trace("connect/CONPP1");
    failed = false;
    const CurrentElement ce;
    ConnectRef world{};
    int32_t status = 0;
    // A failed world lookup refuses nothing by itself: the error is cleared and the status only
    // closes the pin case below.
    CGETEL(kWorld, status, world);
    db_clear_error();
    ConnectionRecord& record = connection_record();
    const MrkComRecord& mark = mrkcom();
    if (mark.element == ce.element) {
        record.source_position = mark.position;
        record.source_direction = mark.direction;
        source_operands() = {mark.ppoint, mark.bore, mark.connection_type};
        // On a branch or hanger the marked p-point number is itself the end, 1 for the head and 2
        // for the tail.
        record.end_index = is_head_and_tail(ce.type) ? mark.ppoint : 0;
        // The record outlives a command, so a pin or flip left from an earlier one would otherwise
        // act in finish.
        record.pin = -1;
        record.flip = false;
        return;
    }
    if (status == 0 && mark.element == world) {
        // Components, branches and hangers cannot take a pin as their source.
        if (is_component(ce.type) || is_head_and_tail(ce.type)) {
            record.pin = -1;
            failed = !connect_reads::refuse(kModelModule, kPinOntoComponent);
            return;
        }
        record.pin = mark.ppoint;
        PINORI(record.source_position, record.source_direction, mark.position, mark.direction);
        source_operands() = {mark.ppoint, mark.bore, mark.connection_type};
        record.end_index = 0;
        record.flip = false;
        return;
    }
    failed = !connect_reads::refuse(kMarkElsewhere);
}

// Failure is set first and cleared on the last line, so an early return counts as a refusal.
void CONPP2(bool& failed) {
    const Trace trace("connect/CONPP2");
    failed = true;
    const CurrentElement ce;
    const MrkComRecord& mark = mrkcom();
    if (mark.element == ce.element) {
        connect_reads::refuse(kTargetIsElement);
        return;
    }
    const SourceOperands& source = source_operands();
    if (!LCNCHK(ce.element, ce.type, source.bore, source.connection, source.point, mark.element, mark.element_type,
                mark.bore, mark.connection_type, mark.ppoint)) {
        return;
    }
    target_from(ce, mark.element, mark.element_type, mark.position, mark.direction);
    if (is_head_and_tail(ce.type)) {
        // For a head or tail, point 10 passes and 11 is refused. The target position and direction
        // in the record have been overwritten by then, even on a refusal.
        if (mark.ppoint > kHighestBranchPoint) {
            connect_reads::refuse(kModelModule, kPointAboveTen);
            return;
        }
        copy_mark_into_target(connection_record());
    }
    failed = false;
}

// The caller names only an element; LCNPP2 finds its facing p-point and writes the bore,
// connection type and point number straight into the record.
void CONPID(const ConnectRef& element, int32_t type, bool& failed) {
    const Trace trace("connect/CONPID");
    failed = true;
    const CurrentElement ce;
    if (!identified_target(ce, element)) return;
    ConnectionRecord& record = connection_record();
    const SourceOperands& source = source_operands();
    ConnectPoint position{};
    ConnectPoint direction{};
    if (!LCNPP2(ce.element, ce.type, source.bore, source.connection, source.point, element, type, position, direction,
                record.target_bore, record.target_connection, record.target_point)) {
        return;
    }
    int32_t frame_type = 0;
    // The p-point's frame may belong to an element above the target. Only the transform uses that
    // element; the record keeps the identified one, which the end's reference must name.
    const ConnectRef frame = frame_of(element, type, frame_type);
    target_from(ce, frame, frame_type, position, direction);
    if (is_head_and_tail(ce.type)) {
        record.target_element = element;
        record.target_type = type;
    }
    failed = false;
}

// LCNPP3 finds the target from the source p-point number, so neither the mark nor an identified
// element is read here.
void CONPCE(bool& failed) {
    const Trace trace("connect/CONPCE");
    failed = true;
    const CurrentElement ce;
    const SourceOperands& source = source_operands();
    ConnectRef target{};
    int32_t target_type = 0;
    ConnectPoint position{};
    ConnectPoint direction{};
    int32_t point = 0;
    if (!LCNPP3(ce.type, source.bore, source.connection, source.point, target, target_type, position, direction,
                point)) {
        return;
    }
    target_from(ce, target, target_type, position, direction);
    failed = false;
}

// Needs no source step before it: LCNTOP picks the source on the current element and writes its
// position, direction, end and flip into the record.
void CONTOP(bool& failed) {
    const Trace trace("connect/CONTOP");
    failed = true;
    const CurrentElement ce;
    // Not const, because LCNTOP takes the mark's p-point number by reference and can change it.
    MrkComRecord& mark = mrkcom();
    if (mark.element == ce.element) {
        connect_reads::refuse(kTargetIsElement);
        return;
    }
    ConnectionRecord& record = connection_record();
    if (!LCNTOP(ce.element, ce.type, record.source_position, record.source_direction, record.end_index, mark.element,
                mark.element_type, mark.bore, mark.connection_type, mark.ppoint, record.flip)) {
        return;
    }
    target_from(ce, mark.element, mark.element_type, mark.position, mark.direction);
    // Copied after LCNTOP, so the record gets the p-point number as that test left it.
    if (is_head_and_tail(ce.type)) copy_mark_into_target(record);
    // A pin from an earlier explicit source may still be in the record; left there, finish would
    // move that pin.
    record.pin = -1;
    failed = false;
}

// Unlike CONPID, this does not read the source operands: LCNTOE chooses the source as well as
// reading the target's facing p-point.
void CONTOE(const ConnectRef& element, int32_t type, bool& failed) {
    const Trace trace("connect/CONTOE");
    failed = true;
    const CurrentElement ce;
    if (!identified_target(ce, element)) return;
    ConnectionRecord& record = connection_record();
    ConnectPoint position{};
    ConnectPoint direction{};
    if (!LCNTOE(ce.element, ce.type, record.source_position, record.source_direction, record.end_index, element, type,
                position, direction, record.target_bore, record.target_connection, record.target_point,
                record.flip)) {
        return;
    }
    target_from(ce, element, type, position, direction);
    record.target_element = element;
    record.target_type = type;
    record.pin = -1;
    failed = false;
}

// Only the record is filled; the element moves when CONDOR or CONGOR applies it afterwards.
void CONECT(bool& failed) {
    const Trace trace("connect/CONECT");
    failed = true;
    const CurrentElement ce;
    ConnectionRecord& record = connection_record();
    ConnectRef target{};
    int32_t target_type = 0;
    ConnectPoint position{};
    ConnectPoint direction{};
    int32_t point = 0;
    if (!LCNECT(ce.type, record.source_position, record.source_direction, target, target_type, position, direction,
                point, record.flip)) {
        return;
    }
    target_from(ce, target, target_type, position, direction);
    record.pin = -1;
    failed = false;
}

}  // namespace krv
