// Catalogue properties found by key below the element's catalogue component
// and evaluated for the element.
#include "database/access/keyed_properties.h"
#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_evaluation.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace keyed;
using Trace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kPreferredState = -1;

// A failure is reported when catalogue parameters are reported, which then
// clears it.
void report(int32_t& status) {
    if (status != 0) DEMES(kReportCode, 0, status);
}

float evaluate(std::span<const int32_t, 2> element, const std::vector<int32_t>& code, int32_t state,
               int32_t& status) {
    float value = 0.0F;
    if (!go_to_reference(element)) {
        status = getter_status::no_value;
        return value;
    }
    CATFSV(state);
    int32_t dimension = 0;
    EXEVRE(code, false, value, dimension, status);
    CATFSV(0);
    return value;
}

}  // namespace

void GATDTS(std::span<const int32_t, 2> element, int32_t type, int32_t key, int32_t& status) {
    const Trace trace("krvgetattlib/GATDTS");
    ElementRef component{};
    GATCAT(element, type, kCatalogueLink, component, status);
    db_clear_error();
    if (status != 0 || is_null_reference(component)) {
        status = kNoOwner;
        return;
    }
    if (!go_to_reference(component)) {
        status = getter_status::no_value;
        return;
    }
    ElementRef property{};
    status = member_with_key(key, property) && go_to_reference(property) ? 0 : kNoProperty;
    db_clear_error();
}

void GATCPR(std::span<const int32_t, 2> element, int32_t type, int32_t key, float& value, int32_t& status) {
    const Trace trace("krvgetattlib/GATCPR");
    const DB_StackGuard guard;
    value = 0.0F;
    MRSHSH(1, kReportCode);
    MRSHSH(2, key);
    GATDTS(element, type, key, status);
    if (status != 0) {
        report(status);
        return;
    }
    int32_t flag = 0;
    if (!read_integer(kKindFlag, flag) || flag != 1) {
        status = getter_status::no_value;
        report(status);
        return;
    }
    const ElementRef property = current_reference();
    const int32_t kind = kind_word();
    std::vector<int32_t> code = read_expression(-kPrimary);
    const bool preferred = !code.empty();
    if (!preferred) code = read_expression(-kFallback);
    if (code.empty()) {
        status = getter_status::no_value;
    } else {
        value = evaluate(element, code, preferred ? kPreferredState : 0, status);
        if (preferred && status != 0 && status != kNested) {
            std::vector<int32_t> fallback;
            if (go_to_reference(property)) fallback = read_expression(-kFallback);
            value = evaluate(element, fallback.empty() ? code : fallback, 0, status);
        }
        if (status != 0 && status != kNested) status = getter_status::no_value;
    }
    GATPSV(kind);
    CATFSV(0);
    if (status != 0) value = 0.0F;
    report(status);
    db_clear_error();
}

}  // namespace krv
