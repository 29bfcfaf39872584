// Applying the connection record: the element oriented and placed on the
// target, or the head or tail of a branch or hanger written from it.
#include <array>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/frame_transforms.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "geometry/values/mathlib_transforms.h"
#include "model/catalogue/specification_selection.h"
#include "model/modelling/connect/connect_reads.h"
#include "model/modelling/connect/connection_messages.h"
#include "model/modelling/connect/connection_commands.h"
#include "model/modelling/orient/orientation.h"
#include "model/modelling/pins/pin_table.h"
#include "model/modelling/position/posit_command.h"
#include "model/modelling/position/positioning_state.h"
#include "model/modelling/structures/structural_references.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using namespace connect_names;
using namespace connect_messages;
using Trace = RoutineTrace<kActionsFlag>;


void finish(const ConnectRef& element, int32_t type, bool& failed) {
    const ConnectionRecord& record = connection_record();
    // The flip acts on the element as STCON left it, already oriented and placed.
    if (record.flip) STFLIP(element, type);
    // Pin numbers count from 0, so 0 is a pin too. The target position is in the owner's frame and
    // the source direction in the element's own, so each call gets the element whose frame its
    // value is in.
    if (record.pin >= 0) {
        POSPIN(record.pin, record.target_position, connect_reads::owner_of_current());
        DIRPIN(record.pin, record.source_direction, element);
    }
    failed = false;
}

// Works from the record alone, so the operands must have been accepted before. The element is the
// current one, which STCON relies on.
void apply(bool default_orientation, bool& failed) {
    failed = false;
    const ConnectRef element = current_reference();
    const int32_t type = current_element_type();
    ConnectionRecord& record = connection_record();
    // A branch or hanger gets its end data written instead of being turned and moved, so CONDOR
    // and CONGOR do the same for it and the axis clause has no effect.
    if (is_head_and_tail(type)) {
        bool ok = false;
        STBCON(element, type, record.target_position, record.target_direction, record.target_bore,
               record.target_connection, record.end_index, record.target_element, record.target_type,
               record.target_point, ok);
        failed = !ok;
        return;
    }
    ConnectPoint axis{};
    ConnectPoint axis_direction{};
    if (default_orientation) {
        bool ok = false;
        ORIDEF(record.source_direction, record.target_direction, axis, axis_direction, ok);
        if (!ok) {
            failed = !connect_reads::refuse(kModelModule, kNoDefaultOrientation);
            return;
        }
    } else {
        axis = axis_clause().axis;
        axis_direction = axis_clause().target;
    }
    bool ok = false;
    STCON(element, type, record.source_position, record.source_direction, record.target_position,
          record.target_direction, axis, axis_direction, ok);
    if (!ok) {
        failed = !connect_reads::refuse(kModelModule, kConnectionFailed);
        return;
    }
    finish(element, type, failed);
}

}  // namespace

void CONDOR(bool& failed) {
    const Trace trace("connect/CONDOR");
    apply(true, failed);
}

void CONGOR(bool& failed) {
    const Trace trace("connect/CONGOR");
    apply(false, failed);
}

void STCON(const ConnectRef& element, int32_t type, const ConnectPoint& source_position,
           const ConnectPoint& source_direction, const ConnectPoint& target_position,
           const ConnectPoint& target_direction, const ConnectPoint& axis, const ConnectPoint& axis_direction,
           bool& ok) {
    const Trace trace("connect/STCON");
    ok = false;
    // Orientation goes first, because turning the element moves its source point; the shift below
    // is measured on the turned element.
    STORI(element, type, source_direction, target_direction, axis, axis_direction, ok);
    if (!ok) {
        connect_reads::refuse(kModelModule, kOrientationNotStored);
        return;
    }
    std::array<float, 12> local{};
    // GETRAM takes no element and reads the current one, so the element passed in must be current
    // here.
    GETRAM(local);
    db_clear_error();
    ConnectPoint placed{};
    TRAVEC(placed, local, source_position);
    ConnectPoint position{};
    // The origin moves by the gap between where the source lies now and the target. With origin x
    // at 100, the source placed at 150 and the target at 400, the new origin is 100 + (400 - 150)
    // = 350.
    for (std::size_t i = 0; i < 3; ++i) position[i] = local[9 + i] + (target_position[i] - placed[i]);
    STPOS(position, element, type, ok);
}

void STBCON(const ConnectRef& element, int32_t type, const ConnectPoint& target_position,
            const ConnectPoint& target_direction, float bore, int32_t connection, int32_t end,
            const ConnectRef& target, int32_t target_type, int32_t target_point, bool& ok) {
    const Trace trace("connect/STBCON");
    const EndAttributes& attributes = end_attributes(end);
    BPUTRA(attributes.position, target_position, 3, element, type, ok);
    if (!ok) return;
    ConnectPoint direction = target_direction;
    // CONCAL hands the direction over reversed. For a numbered p-point of an ordinary element it
    // is turned back, so the end takes the p-point's own direction: with aligned frames (1, 0, 0)
    // arrives as (-1, 0, 0) and is stored as (1, 0, 0). Against another head or tail, or with a
    // point below 1, it stays reversed.
    if (target_point > 0 && !is_head_and_tail(target_type)) {
        for (float& component : direction) component = -component;
    }
    BPUTRA(attributes.direction, direction, 3, element, type, ok);
    BPUTL(attributes.connected, -1, element, type, ok);
    BPUTR(attributes.bore, bore, element, type, ok);
    BPUTW(attributes.connection, connection, element, type, ok);
    // A point below 1 still gives the end its position, direction, bore and connection type, but a
    // null reference.
    if (target_point < 1) {
        const ConnectRef none{};
        BPUTF(attributes.reference, none, element, type, ok);
        return;
    }
    if (end == 1 && type == kBranch) CNHSTU(element, bore);
    int32_t back = 0;
    // Point 1 of a branch or hanger is its head and point 2 its tail, so the matching reference
    // attribute of the target goes to SETREF; for other targets it stays 0.
    if (is_head_and_tail(target_type) && target_point == 1) back = kEnds[0].reference;
    if (is_head_and_tail(target_type) && target_point == 2) back = kEnds[1].reference;
    SETREF(element, type, target, attributes.reference, back, target_point, ok);
}

}  // namespace krv
