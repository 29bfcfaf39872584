// Pairs of reals of a branch's specification for the bore at an element: a
// selector keyed by a type name, its row for the nominal bore and the ranges
// stored below that row for a kind of quantity.
#include <algorithm>
#include <array>
#include <vector>

#include "database/access/pline_values.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/tree_calls.h"
#include "model/catalogue/sellib/specification_reads.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kSpecification = name_code("PSPE");
constexpr int32_t kOwnBore = specification::kHeadBore;
constexpr int32_t kSelector = name_code("SELE");
constexpr int32_t kSelectorText = specification::kTextAnswer;
constexpr int32_t kKind = name_code("RNGK");
constexpr int32_t kRangeSelectorKind = 1;
constexpr int32_t kRowBore = specification::kAnswerValue;
constexpr int32_t kSecondValue = specification::kMaximumAnswer;
// The most real values an attribute holds.
constexpr std::size_t kMostValues = 200;

constexpr int32_t kNoSpecification = 52;
constexpr int32_t kNotPiping = 201;
constexpr int32_t kNoLeavePoint = 252;

// Moves down to the first member of the selector type, or on to the next
// one after a return; false, the owner still current, when there is none.
bool next_selector_member(bool first) {
    DFINDI(first ? kDbDirectionFromStart : kDbDirectionForward, kTypeAttribute, kSelector, kSelector);
    if (db_last_error() == 0) return true;
    db_clear_error();
    return false;
}

struct Source {
    ElementRef specification{};
    float bore = 0.0F;
};

// The specification and bore of a component: its owner's specification and
// the bore at which the member before it is left, the owner's own bore
// before the first member.
bool component_source(Source& source, int32_t& status) {
    CRETUR(status);
    db_clear_error();
    if (status != 0) return false;
    read_reference(kSpecification, source.specification);
    source.bore = specification::read_real(kOwnBore);
    DFIND(kDbDirectionBackward, 1);
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    int32_t connection = 0;
    int32_t number = 0;
    bool found = false;
    PLEAVE(position, direction, source.bore, connection, number, found);
    db_clear_error();
    if (found) return true;
    MRSREF(1, current_reference());
    status = kNoLeavePoint;
    return false;
}

// The member of the specification (current) whose text begins with the
// key's four letters; false when none does.
bool find_selector(int32_t key) {
    for (bool first = true; next_selector_member(first); first = false) {
        AnswerText text{};
        specification::read_text(kSelectorText, text);
        const int32_t code = specification::packed_word(text);
        if (code == key) return true;
        return_up();
    }
    return false;
}

// The member of the selector (current) for the nominal bore.
bool find_row(float bore) {
    const float wanted = specification::nominal(bore);
    for (bool first = true; next_selector_member(first); first = false) {
        if (specification::nominal(specification::read_real(kRowBore)) == wanted) return true;
        return_up();
    }
    return false;
}

bool kind_is(int32_t kind) {
    int32_t value = 0;
    const bool read = read_integer(kKind, value);
    return read && value == kind;
}

// The pairs of the current element's selector members, while there is room.
void collect(std::span<float> values, int32_t& count) {
    for (bool first = true; next_selector_member(first); first = false) {
        if (static_cast<std::size_t>(count) + 2 > values.size()) {
            return_up();
            return;
        }
        values[static_cast<std::size_t>(count)] = specification::read_real(kRowBore);
        values[static_cast<std::size_t>(count) + 1] = specification::read_real(kSecondValue);
        count += 2;
        return_up();
    }
}

// The elements of the selector type of the kind below the current one, in
// scan order.
std::vector<ElementRef> ranges_below(int32_t kind) {
    std::vector<ElementRef> found;
    visit_tree_below([&](int32_t type) {
        if (type == kSelector && kind_is(kind)) found.push_back(current_reference());
    });
    return found;
}

}  // namespace

void GTRANG(std::span<const int32_t, 2> element, int32_t type, int32_t key, int32_t code, std::span<float> values,
            int32_t& count, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("krvgetattlib/GTRANG");
    count = 0;
    status = 0;
    if (type != kBranchType && IPCOMP(type) <= 0) {
        status = kNotPiping;
        return;
    }
    const DB_StackGuard keep;
    const int32_t wanted = key == 0 ? type : key;
    Source source;
    if (!go_to_reference(element)) {
        status = kNoSpecification;
        return;
    }
    if (type == kBranchType) {
        read_reference(kSpecification, source.specification);
        source.bore = specification::read_real(kOwnBore);
    } else if (!component_source(source, status)) {
        return;
    }
    if (!go_to_reference(source.specification)) {
        db_clear_error();
        status = kNoSpecification;
        return;
    }
    if (!find_selector(wanted) || !kind_is(kRangeSelectorKind) || !find_row(source.bore)) return;
    const std::span<float> room = values.first(std::min(values.size(), kMostValues));
    if (kind_is(code)) {
        collect(room, count);
    } else {
        for (const ElementRef& range : ranges_below(code)) {
            if (!go_to_reference(range)) continue;
            collect(room, count);
        }
    }
    db_clear_error();
}

}  // namespace krv
