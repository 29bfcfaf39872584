// A DBREF assigned: member by member, or, for CE, the current element moved
// to the element it names.
#include <array>
#include <string_view>

#include "database/changes/dbscroutines/veto_tests.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/cxlib/value_members.h"
#include "language/expressions/plant_value_methods.h"
#include "language/expressions/plant_value_services.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/values/zizoz/value_operands.h"

namespace krv {
namespace {

bool is_current_element_variable(int32_t token) {
    std::array<char, 64> type{};
    const int32_t current = ZEKGTO("CE", 2, true, type);
    return current != 0 && nx_variable(current) == nx_variable(token);
}

// The current element moved to the source's element; a move the module
// refuses leaves everything as it was, without an error.
int32_t move_current_element(int32_t source) {
    std::array<int32_t, 2> reference{};
    int32_t type = 0;
    if (!cx_reference_of(source, reference, type)) return ZEKCEO(2, 822, true);
    if (!LGMOVE(reference, type)) return 0;
    DGOTO(reference);
    if (db_last_error() != 0) {
        db_set_error(0);
        return ZEKCEO(2, 822, true);
    }
    plant_value_services().make_current(reference, type);
    return 0;
}

}  // namespace

int32_t CXRFAS(std::span<const int32_t> tokens, int32_t& /*count*/, int32_t& /*error*/) {
    const NxTrace trace("CXRFAS");
    if (tokens.size() < 2) return 0;
    if (is_current_element_variable(tokens[0])) return move_current_element(tokens[1]);
    for (const std::string_view member : {"REF1", "REF2", "TYPE"}) {
        double value = 0.0;
        if (ZEKGOR(tokens[1], member, value)) {
            ZEKSOR(tokens[0], member, value);
        } else if (const int32_t target = ZEKGSM(tokens[0], member); target != 0) {
            ZEKUNS(target);
        }
    }
    return 0;
}

}  // namespace krv
