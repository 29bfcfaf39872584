#include "database/changes/dbscroutines/element_references.h"

#include "runtime/trace/routine_trace.h"

namespace krv {

namespace {
using Trace = RoutineTrace<kDatabaseAccessFlag>;
}  // namespace

bool EQREF(std::span<const int32_t, 2> first, std::span<const int32_t, 2> second) {
    const Trace trace("dbscroutines/EQREF");
    return first[0] == second[0] && first[1] == second[1];
}

bool NULREF(std::span<const int32_t, 2> reference) {
    const Trace trace("dbscroutines/NULREF");
    return reference[0] == 0 && reference[1] == 0;
}

void NULIFY(std::span<int32_t, 2> reference) {
    const Trace trace("dbscroutines/NULIFY");
    reference[0] = 0;
    reference[1] = 0;
}

}  // namespace krv
