// Model-data properties found by key: the data owner of an element, the
// property in the groups of a start element or in the holders it names, and
// its value evaluated in the context of a model element.
#include <algorithm>
#include <optional>

#include "database/access/keyed_properties.h"
#include "database/access/krvgetattlib/keyed_roles.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_queries.h"
#include "language/expressions/element_operands.h"
#include "language/expressions/expression_evaluation.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using namespace keyed;
using Trace = RoutineTrace<kDatabaseAccessFlag>;

// Finds a property by its key and evaluates it for a model element. GATDDT yields a pair, the
// context and the property, which GATDPR evaluates to a number and GATDPF to a reference. Both go
// through evaluate_property, which decides between the primary and the fallback expression. GATDPL
// lists the keys found in the places GATDDT searches: the groups first, then the named holders.
// The helpers move the current element freely, so lists and attributes are read before moving
// away, and the entry points hold a DB_StackGuard.
constexpr int32_t kModelDatabase = 1;

void copy_reference(std::span<const int32_t, 2> from, std::span<int32_t, 2> to) {
    to[0] = from[0];
    to[1] = from[1];
}

// The start and context elements of a search by data kind; 0 or the status.
int32_t start_and_context(int32_t kind, std::span<const int32_t, 2> element, ElementRef& start,
                          ElementRef& context) {
    // The caller has already made the element current, which GATDDO, the type test and members_of
    // rely on. Kind 1 starts at the element's data owner and kind 3 at the element itself. Kind 4
    // takes the element as the context and looks for a set: the one EXPFGT gives under a keeper,
    // else the element's first set member.
    if (kind == 1) {
        int32_t status = 0;
        GATDDO(start, status);
        if (status != 0) return status;
    } else if (kind == 3) {
        start = {element[0], element[1]};
    } else if (kind == 4) {
        context = {element[0], element[1]};
        if (current_element_type() == kKeeper) {
            EXPFGT(start);
            if (is_null_reference(start) || !go_to_reference(start) || current_element_type() != kSet) {
                return kNoProperty;
            }
        } else {
            const std::vector<ElementRef> sets = members_of(kSet);
            if (sets.empty()) return kNoProperty;
            start = sets.front();
        }
        return 0;
    } else {
        return kNoProperty;
    }
    // For kinds 1 and 3 the start is its own context, unless it is a set: then the set's owner is
    // the context.
    context = start;
    if (!go_to_reference(start)) return kNoProperty;
    if (current_element_type() != kSet) return 0;
    int32_t status = 0;
    CRETUR(status);
    db_clear_error();
    if (status != 0) return kNoProperty;
    context = current_reference();
    const bool kept = current_element_type() == kKeeper;
    // The set is saved when a keeper owns it; otherwise a null reference is saved in its place.
    EXPFSV(kept ? start : ElementRef{});
    return 0;
}

// The first property with the key in the start's own groups, then in the
// holders it names.
std::optional<ElementRef> property_by_key(const ElementRef& start, int32_t key) {
    if (!go_to_reference(start)) return std::nullopt;
    // Read now, while the start is still current; the search through the groups moves away from
    // it.
    const std::vector<ElementRef> holders = current_element_type() == kSet ? read_holders() : std::vector<ElementRef>{};
    ElementRef found{};
    for (const ElementRef& group : members_of(kGroup)) {
        // Groups come before holders, so the start's own property hides one with the same key in a
        // holder. A group that cannot be reached is skipped.
        if (go_to_reference(group) && member_with_key(key, found)) return found;
    }
    for (const ElementRef& holder : holders) {
        if (go_to_reference(holder) && member_with_key(key, found)) return found;
    }
    return std::nullopt;
}

// The property's limits: a maximum, and a minimum when two values are held.
struct Limits {
    std::optional<float> maximum;
    std::optional<float> minimum;
    bool outside(float value) const {
        return (maximum && value > *maximum) || (minimum && value < *minimum);
    }
};

Limits read_limits() {
    std::array<float, 2> values{};
    int32_t count = 2;
    DGETRA(kLimits, values, count);
    const bool read = db_last_error() == 0;
    db_clear_error();
    Limits limits;
    if (read && count >= 1) limits.maximum = values[0];
    if (read && count >= 2) limits.minimum = values[1];
    return limits;
}

// Evaluates the property's primary expression, or its fallback when the
// primary is missing, in the context; when the primary fails (or, with
// limits, lands outside them) the fallback is evaluated in its place. The
// evaluation answers its status and whether the value was out of range.
template <typename Evaluate>
int32_t evaluate_property(std::span<const int32_t, 2> context, std::span<const int32_t, 2> property,
                          const Limits* limits, Evaluate evaluate, bool& out_of_range) {
    out_of_range = false;
    std::vector<int32_t> code = read_expression(kPrimary);
    const bool primary = !code.empty();
    if (!primary) code = read_expression(kFallback);
    if (code.empty()) return getter_status::no_value;
    const auto run = [&](const std::vector<int32_t>& stream) {
        // The expressions are read at the property but evaluated at the context, so a run has to
        // move there first.
        if (!go_to_reference(context)) return getter_status::no_value;
        int32_t status = 0;
        const bool outside = evaluate(stream, status);
        out_of_range = limits != nullptr && outside;
        return status;
    };
    int32_t status = run(code);
    // With limits 50 and 10, a primary of 60 and a fallback of 40 give 40 with status 0; a
    // fallback of 5 leaves the value out of range. When there is no fallback the primary's outcome
    // stands. A kNested status is never retried.
    if (primary && status != kNested && (status != 0 || out_of_range)) {
        // The run above moved to the context, so the property must be current again before its
        // fallback is read.
        if (!go_to_reference(property)) return status;
        const std::vector<int32_t> fallback = read_expression(kFallback);
        if (!fallback.empty()) status = run(fallback);
    }
    return status;
}

}  // namespace

void GATDDO(std::span<int32_t, 2> owner, int32_t& status) {
    const Trace trace("krvgetattlib/GATDDO");
    const DB_StackGuard guard;
    owner[0] = owner[1] = 0;
    // Set in advance, so that the early returns below report it; it becomes 0 once an owner is
    // found.
    status = kNoOwner;
    const ElementRef self = current_reference();
    if (is_null_reference(self) || MDBTYP(self) != kModelDatabase) return;
    int32_t climbed = 0;
    CLEVEL(kGroup, climbed);
    // When CLEVEL stays on the element itself, one step up and a second climb follow, so an
    // element is not answered as its own data owner.
    if (climbed == 0 && current_reference() == self) {
        CRETUR(climbed);
        if (climbed == 0) CLEVEL(kGroup, climbed);
    }
    db_clear_error();
    if (climbed != 0) return;
    ElementRef found = current_reference();
    if (current_element_type() == kLevelSkip) found = current_owner();
    if (is_null_reference(found)) return;
    copy_reference(found, owner);
    status = 0;
}

void GATDDT(int32_t kind, int32_t key, std::span<const int32_t, 2> element, std::span<int32_t, 2> context,
            std::span<int32_t, 2> property, int32_t& status) {
    const Trace trace("krvgetattlib/GATDDT");
    const DB_StackGuard guard;
    std::fill(context.begin(), context.end(), 0);
    std::fill(property.begin(), property.end(), 0);
    if (!go_to_reference(element)) {
        status = kNoProperty;
        return;
    }
    ElementRef start{};
    ElementRef evaluated_in{};
    status = start_and_context(kind, element, start, evaluated_in);
    if (status == 0) {
        const std::optional<ElementRef> found = property_by_key(start, key);
        // Context and property are filled in together; if either cannot be found both stay null.
        if (found) {
            copy_reference(evaluated_in, context);
            copy_reference(*found, property);
        } else {
            status = kNoProperty;
        }
    }
    db_clear_error();
}

void GATDPR(std::span<const int32_t, 2> context, std::span<const int32_t, 2> property, float& value,
            int32_t& status) {
    const Trace trace("krvgetattlib/GATDPR");
    const DB_StackGuard guard;
    value = 0.0F;
    if (!go_to_reference(property)) {
        status = getter_status::no_value;
        return;
    }
    // Kind and limits are read here because the evaluation leaves the property.
    const int32_t kind = kind_word();
    const Limits limits = read_limits();
    bool out_of_range = false;
    status = evaluate_property(
        context, property, &limits,
        [&](const std::vector<int32_t>& code, int32_t& result) {
            int32_t dimension = 0;
            EXEVRE(code, false, value, dimension, result);
            // The limits are tested on a successful value alone, so a failed evaluation keeps its
            // own status and is not reported as out of range.
            return result == 0 && limits.outside(value);
        },
        out_of_range);
    // The value is still handed back with this status.
    if (status == 0 && out_of_range) status = kOutOfRange;
    GATPSV(kind);
    db_clear_error();
}

void GATDPF(std::span<const int32_t, 2> context, std::span<const int32_t, 2> property,
            std::span<int32_t, 2> reference, int32_t& status) {
    const Trace trace("krvgetattlib/GATDPF");
    const DB_StackGuard guard;
    std::fill(reference.begin(), reference.end(), 0);
    if (!go_to_reference(property)) {
        status = getter_status::no_value;
        return;
    }
    bool out_of_range = false;
    status = evaluate_property(
        context, property, nullptr,
        [&](const std::vector<int32_t>& code, int32_t& result) {
            int32_t type = 0;
            EXEVF(code, false, reference, type, result);
            return false;
        },
        out_of_range);
    db_clear_error();
}

void GATDPL(std::span<const int32_t, 2> element, std::span<int32_t> keys, int32_t& count) {
    const Trace trace("krvgetattlib/GATDPL");
    const DB_StackGuard guard;
    count = 0;
    if (!go_to_reference(element)) return;
    const std::size_t room = std::min(keys.size(), kExpressionRoom);
    std::size_t held = 0;
    const std::vector<ElementRef> holders = current_element_type() == kSet ? read_holders() : std::vector<ElementRef>{};
    const auto collect = [&](const std::vector<ElementRef>& owners, std::size_t own_keys) {
        for (const ElementRef& owner : owners) {
            if (!go_to_reference(owner)) continue;
            for (const ElementRef& member : all_members()) {
                // Once the room is used up further keys are dropped without a status; count never
                // exceeds the room.
                if (held >= room) return;
                int32_t key = 0;
                if (!go_to_reference(member) || !read_integer(kKey, key) || key == 0) continue;
                const auto own_end = keys.begin() + static_cast<std::ptrdiff_t>(own_keys);
                // Compares with the first own_keys entries alone, which is none for the groups.
                // Group keys 5, 7 and holder keys 7, 9, 9 give 5, 7, 9, 9.
                if (std::find(keys.begin(), own_end, key) != own_end) continue;
                keys[held++] = key;
            }
        }
    };
    collect(members_of(kGroup), 0);
    // Here held is passed by value, so it marks where the group keys end while collect goes on
    // adding.
    if (go_to_reference(element)) collect(holders, held);
    count = static_cast<int32_t>(held);
    db_clear_error();
}

}  // namespace krv
