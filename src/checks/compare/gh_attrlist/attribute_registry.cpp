// The registry of name sets, kept for the process.
#include <array>

#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_list_state.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace attribute_list_records {

// Holds one state record for the process, with the area for new elements and the handle of the
// registry, and answers questions about names by scanning that registry. ALINIT has to succeed
// first: until then the handle is 0, look-ups find nothing, the count is 0 and ALRGNS fails with
// kMemory. Registrations are only appended, so the number of one stays the same as long as its
// registry exists.
AttributeListState& attribute_list_state() {
    static AttributeListState state;
    return state;
}

// Registration i lies in words 2i and 2i+1, so the names are at words 2, 4, 6 and so on. The
// result 0 stands for an unknown name, so no name-set type may itself be 0.
int32_t registered_type(int32_t name) {
    const int32_t registry = attribute_list_state().registry;
    if (registry == 0) return 0;
    const int32_t count = HGETI1(registry, 1);
    for (int32_t i = 1; i <= count; ++i) {
        if (HGETI1(registry, 2 * i) == name) return HGETI1(registry, 2 * i + 1);
    }
    return 0;
}

}  // namespace attribute_list_records

using namespace attribute_list_status;
using attribute_list_records::attribute_list_state;

void ALINIT(int32_t area) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALINIT");
    attribute_list_records::AttributeListState& state = attribute_list_state();
    // Lists outside the comparison start the registry on first use; a later
    // start of the comparison keeps it and the names it holds.
    if (state.registry != 0 && HQEXST(state.registry)) return;
    // The area is kept even if the registry cannot be made. The handle then stays 0, so a later
    // call tries again.
    state.area = area;
    state.registry = 0;
    if (area <= 0) return;
    int32_t registry = 0;
    HCRTEL(area, 1, 0, registry);
    if (registry == 0) return;
    HPUTI1(registry, 1, 0);
    state.registry = registry;
}

void ALRGNS(int32_t name, int32_t type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALRGNS");
    if (type != kIntegerNameSet && type != kTextNameSet) {
        status = kBadType;
        return;
    }
    const int32_t registry = attribute_list_state().registry;
    if (registry == 0) {
        status = kMemory;
        return;
    }
    if (const int32_t known = attribute_list_records::registered_type(name); known != 0) {
        // Registering a name again never changes its type. The same type gives kRegisteredAlready,
        // which unpack_into accepts and goes on from; another type gives kOtherType.
        status = known == type ? kRegisteredAlready : kOtherType;
        return;
    }
    const int32_t count = HGETI1(registry, 1);
    const std::array<int32_t, 2> entry{name, type};
    HADDIA(registry, 0, entry, 2);
    // With 2 registrations the element has 5 words and must have 7 after the append, 2 * 2 + 3.
    // The count is raised only then, so a failed append is not seen by a scan.
    if (HQLNIR(registry) != 2 * count + 3) {
        status = kMemory;
        return;
    }
    HPUTI1(registry, 1, count + 1);
    status = 0;
}

void ALNRNS(int32_t& count, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALNRNS");
    const int32_t registry = attribute_list_state().registry;
    count = registry == 0 ? 0 : HGETI1(registry, 1);
    status = 0;
}

void ALNTHR(int32_t n, int32_t& name, int32_t& type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALNTHR");
    int32_t count = 0;
    ALNRNS(count, status);
    // A missing registry counts as 0 registrations, so it is refused here too and the handle read
    // below is not 0.
    if (n < 1 || n > count) {
        status = kBadRegistration;
        return;
    }
    const int32_t registry = attribute_list_state().registry;
    name = HGETI1(registry, 2 * n);
    type = HGETI1(registry, 2 * n + 1);
    status = 0;
}

void ALNSTY(int32_t name, int32_t& type, int32_t& status) {
    const RoutineTrace<kQueryLibrariesFlag> trace("gh_attrlist/ALNSTY");
    const int32_t known = attribute_list_records::registered_type(name);
    if (known == 0) {
        status = kNotRegistered;
        return;
    }
    type = known;
    status = 0;
}

}  // namespace krv
