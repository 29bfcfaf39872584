// The exclusions an owner gives the elements below it: the elements its
// structure connects to, the members of an equipment-like owner, and all
// that lies within an owner of an ignore-within type.
#include <algorithm>
#include <array>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/connection_exclusions.h"
#include "checks/clash/clx_check/exclusion_builder.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "database/dictionary/nounlib/noun_classes.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"

namespace krv {
namespace {

// Builds the exclusion lists an owner contributes, or answers 0 when there is nothing to exclude.
// CONSTL, CLCMEM and CLCWTH share one course: go to the owner under a stack guard, gather entries
// through visit_below, clear the database error and write the entries. The visitor's answer sets
// the depth: CONSTL stops at an element with a connection reference, CLCMEM at the direct members,
// and CLCWTH goes on wherever CLCTYP says the members are to be checked.
constexpr int32_t kOwnConnection = name_code("CREF");
constexpr std::array<int32_t, 4> kMemberOwnerTypes{clash_codes::kEquipmentType, clash_codes::kSubEquipmentType,
                                                   clash_codes::kTemplateType, clash_codes::kStructureType};

template <std::size_t N>
bool one_of(const std::array<int32_t, N>& types, int32_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The current element's connection, added when it names an element that
// exists; false when the element has no connection reference at all.
bool add_connection(ExclusionEntries& entries) {
    ElementRef connected{};
    if (!read_reference(kOwnConnection, connected)) return false;
    if (is_null_reference(connected)) return true;
    // The guard puts the walk back on the element it was visiting once the connected one's type
    // has been read.
    const DB_StackGuard kept;
    if (!go_to_reference(connected)) return true;
    const int32_t type = current_element_type();
    if (trace_flag<kClashDetectionFlag>() >= 1) {
        MTRREF("CONSTL CREF ", connected, true);
        MTRINT("CREF type =", type, true);
    }
    entries.push_back({connected, type});
    return true;
}

// The result tells whether the element itself is an item, members_checked whether to look below
// it; the two are independent answers of CLCTYP.
bool own_geometry_checked(int32_t type, bool& members_checked) {
    bool item = false;
    CLCTYP(type, false, item, members_checked);
    return item;
}

ExclusionEntries within(int32_t type) {
    ExclusionEntries entries;
    const auto add_tube = [&entries](const ElementRef& element) {
        entries.push_back({element, clash_codes::kTubeType});
    };
    // visit_below starts below the owner, so the owner's own tube has to be added here.
    if (type == clash_codes::kBranchType || type == clash_codes::kHangerType) add_tube(current_reference());
    visit_below([&](const ElementRef& element, int32_t below) {
        bool members = false;
        if (own_geometry_checked(below, members)) entries.push_back({element, below});
        const bool tubed = below == clash_codes::kBranchType || below == clash_codes::kHangerType ||
                           IPCOMP(below) != 0 || IHCOMP(below) != 0;
        // A component with its own geometry gives two entries under one reference, which CLDWTH
        // tells apart by the tube type.
        if (tubed) add_tube(element);
        return members;
    });
    return entries;
}

}  // namespace

void CONSTL(std::span<const int32_t, 2> reference, int32_t& list) {
    list = 0;
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) return db_clear_error();
    ExclusionEntries entries;
    // A null reference ends the descent as well, since add_connection answers false only when the
    // reference cannot be read.
    visit_below([&entries](const ElementRef&, int32_t) { return !add_connection(entries); });
    // visit_below has kept the structure current, so this reads the structure's own connection.
    add_connection(entries);
    db_clear_error();
    if (!entries.empty()) list = write_exclusions(entries);
}

void CLCMEM(std::span<const int32_t, 2> reference, int32_t type, int32_t& list) {
    list = 0;
    if (!one_of(kMemberOwnerTypes, type)) return;
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) return db_clear_error();
    ExclusionEntries entries;
    visit_below([&entries](const ElementRef& member, int32_t member_type) {
        bool members = false;
        if (own_geometry_checked(member_type, members)) entries.push_back({member, member_type});
        return false;
    });
    db_clear_error();
    if (!entries.empty()) list = write_exclusions(entries);
}

void CLCWTH(std::span<const int32_t, 2> reference, int32_t type, int32_t& list) {
    list = 0;
    const auto& ignored = clash_settings().ignoreWithinTypes;
    if (std::find(ignored.begin(), ignored.end(), type) == ignored.end()) return;
    const DB_StackGuard kept;
    if (!go_to_reference(reference)) return db_clear_error();
    const ExclusionEntries entries = within(type);
    db_clear_error();
    if (!entries.empty()) list = write_exclusions(entries);
}

}  // namespace krv
