// Whether two connection ends fit, and which end of the current element fits
// a target end.
#include "database/kernel/interface/kernel_name_codes.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/bore_tables.h"
#include "model/catalogue/catalogue_definitions.h"
#include "model/catalogue/unit_settings.h"
#include "model/modelling/connect/connect_reads.h"
#include "model/modelling/connect/connection_messages.h"
#include "model/modelling/connect/connection_tests.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

using namespace connect_messages;
using Trace = RoutineTrace<kActionsFlag>;

constexpr float kBoreTolerance = 0.1F;

bool fits(int32_t connection1, int32_t connection2) { return CMPTBL(connection1, connection2) == kCompatibleWord; }

float nominal(float bore) {
    float size = 0.0F;
    CNOMBO(bore, size, QBORUN());
    return size;
}

}  // namespace

// Bores are compared as given, not as nominal sizes: 100 and 100.05 agree, 100 and 100.5 do not.
// Types are tested first, so their message wins when both differ. The force setting skips both
// tests.
bool LCOMPT(int32_t connection1, float bore1, int32_t connection2, float bore2) {
    const Trace trace("connect/LCOMPT");
    if (connection_record().force) return true;
    if (!fits(connection1, connection2)) return connect_reads::refuse(kTypesDoNotFit);
    if (!REQTOL(bore1, bore2, kBoreTolerance)) return connect_reads::refuse(kBoresDiffer);
    return true;
}

// Tries the end of the current element that side prefers, then the opposite one, and sets flip
// when the second is taken. The outputs are written only in take, so a refusal leaves them alone.
bool LCMPFL(int32_t target_connection, float target_bore, int32_t side, ConnectPoint& position,
            ConnectPoint& direction, bool& flip) {
    const Trace trace("connect/LCMPFL");
    const float target = nominal(target_bore);
    const bool arrive_first = side == kDbDirectionForward;
    connect_reads::PointData first;
    // This read comes before the force test because a forced connection still needs a point to
    // take; an unreadable first end is refused without trying the second.
    if (!connect_reads::arrive_or_leave(arrive_first, first)) return connect_reads::refuse(kNoEndToTry);
    const bool first_bore_equal = REQTOL(nominal(first.bore), target, kBoreTolerance);
    const auto take = [&](const connect_reads::PointData& point, bool flipped) {
        position = point.position;
        direction = point.direction;
        flip = flipped;
        return true;
    };
    // Under force the preferred end is taken whatever its type and bore, and never flipped.
    if (connection_record().force) return take(first, false);
    if (first_bore_equal && fits(first.connection, target_connection)) return take(first, false);
    connect_reads::PointData second;
    if (!connect_reads::arrive_or_leave(!arrive_first, second)) return connect_reads::refuse(kNoEndToTry);
    if (REQTOL(nominal(second.bore), target, kBoreTolerance)) {
        if (fits(second.connection, target_connection)) return take(second, true);
        return connect_reads::refuse(kTypesDoNotFit);
    }
    // The second bore is wrong here, so the first end decides the message. For a target of 100,
    // ends of 100 and 80 report the types, since the first failed on type alone; ends of 80 and 80
    // report the bores.
    return connect_reads::refuse(first_bore_equal ? kTypesDoNotFit : kBoresDiffer);
}

}  // namespace krv
