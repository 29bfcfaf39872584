#include <algorithm>
#include <array>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/changes/krvdblib/reference_queries.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/changes/list_tops.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/change/element_changes.h"
#include "graphics/drawlist/drawlist_name_codes.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using Trace = RoutineTrace<kGeneralCommandsFlag>;
using namespace drawlist_names;

constexpr int32_t kMostReferences = 10;

// The references held in the current element's attribute: one, or up to
// ten of an array; none when it cannot be read.
std::vector<ElementRef> references_of(int32_t attribute, int32_t count) {
    std::vector<ElementRef> found;
    if (count <= 1) {
        ElementRef reference{};
        if (read_reference(attribute, reference)) found.push_back(reference);
        db_clear_error();
        return found;
    }
    std::array<int32_t, 2 * kMostReferences> words{};
    int32_t read = std::min(count, kMostReferences);
    DGETFA(attribute, words, read);
    if (db_last_error() != 0) {
        db_clear_error();
        return found;
    }
    for (int32_t i = 0; i < std::min(read, kMostReferences); ++i) {
        found.push_back({words[static_cast<std::size_t>(2 * i)], words[static_cast<std::size_t>(2 * i + 1)]});
    }
    return found;
}

// The three relations from the current element to the elements whose
// back-references name it: connection array to joints, joint reference to
// section ends (the end's second attribute only when the first found
// nothing), section ends to joints.
bool first_relation() {
    return EVALRF(current_reference(), kConnectionArrayAttribute, kMostReferences, kJointReferenceAttribute);
}

bool second_relation() {
    const ElementRef element = current_reference();
    return EVALRF(element, kJointReferenceAttribute, 1, kSectionEndAttributes[0]) ||
           EVALRF(element, kJointReferenceAttribute, 1, kSectionEndAttributes[1]);
}

bool third_relation() {
    const ElementRef element = current_reference();
    const bool start = EVALRF(element, kSectionEndAttributes[0], 1, kJointReferenceAttribute);
    const bool end = EVALRF(element, kSectionEndAttributes[1], 1, kJointReferenceAttribute);
    return start || end;
}

// From the nearest element at or above the current one on which the
// attribute is valid.
void from_nearest(int32_t attribute, bool (*relation)()) {
    const DB_StackGuard keep;
    int32_t status = 0;
    CLIMBA(attribute, status);
    if (status == 0) static_cast<void>(relation());
    db_clear_error();
}

}  // namespace

void ADSTCH(std::span<const int32_t, 2> element) {
    const Trace trace("change/ADSTCH");
    const DB_StackGuard keep;
    if (!go_to_reference(element)) {
        db_clear_error();
        return;
    }
    from_nearest(kConnectionArrayAttribute, first_relation);
    from_nearest(kJointReferenceAttribute, second_relation);
    from_nearest(kSectionEndAttributes[0], third_relation);
    visit_tree_below([](int32_t /*type*/) {
        if (first_relation() || second_relation()) return;
        static_cast<void>(third_relation());
    });
}

bool EVALRF(std::span<const int32_t, 2> element, int32_t attribute, int32_t count, int32_t back_attribute) {
    const Trace trace("change/EVALRF");
    bool recorded = false;
    for (const ElementRef& reference : references_of(attribute, count)) {
        if (is_null_reference(reference)) continue;
        const DB_StackGuard keep;
        ElementRef back{};
        if (!go_to_reference(reference) || !read_reference(back_attribute, back) ||
            back != ElementRef{element[0], element[1]}) {
            db_clear_error();
            continue;
        }
        ElementRef top{};
        FNDTOP(false, top);
        db_clear_error();
        if (is_null_reference(top)) continue;
        const int32_t top_type = CGETTY(top);
        EVALCD(is_one_of(kOutlineMemberTypes, top_type) ? reference : top, kChangeRebuild);
        recorded = true;
    }
    return recorded;
}

}  // namespace krv
