// The location tests of extracts in a multi-location project: a database's
// primary location is the CURLOC of its location member.
#include <array>
#include <vector>

#include "system/text/name_codes.h"
#include "database/project/bridges/system_bridges.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/extract_families.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/sysdblib_trace.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/system_codes.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kLocationMember = name_code("LOCMEM");
constexpr int32_t kPrimaryLocation = name_code("CURLOC");

struct Primary {
    bool has_member = false;
    ElementWords location{};
};

// The location member of the current DB element.
Primary primary_of_current() {
    Primary primary;
    walk_members([&] {
        if (current_type() != kLocationMember) return true;
        primary.has_member = true;
        primary.location = read_reference(kPrimaryLocation);
        return false;
    });
    return primary;
}

ElementWords current_location() {
    std::array<char, 3> identifier{};
    ElementWords location{};
    CURLOC(identifier, location);
    return location;
}

ElementWords administering_location() {
    std::array<char, 3> identifier{};
    ElementWords location{};
    ADMLOC(identifier, location);
    return location;
}

// Reaches the current element's owner (itself for a master); false when
// the owner cannot be reached.
bool reach_owner() {
    const ElementWords owner = read_reference(kExtractOwner);
    return is_null_reference(owner) || reach(owner);
}

// The test of one database (current): its primary location is here; one
// without a location member counts as at the administering location.
bool primary_here(const ElementWords& here) {
    const Primary primary = primary_of_current();
    return (primary.has_member ? primary.location : administering_location()) == here;
}

// The common frame: TRUE outside a multi-location project, error 201 and
// TRUE for a non-DB element or one that cannot be reached.
template <class Test>
bool location_test(std::span<const int32_t, 2> database, int32_t type, int32_t& error, Test test) {
    error = 0;
    if (!ISPLZN()) return true;
    const KeptPosition kept;
    if (type != kDatabaseType || !reach(database)) {
        error = kNotADatabaseError;
        return true;
    }
    return test(current_location());
}

}  // namespace

bool ISEXOP(std::span<const int32_t, 2> database, int32_t type, int32_t& error) {
    const SysdblibTrace trace("sysdblib/ISEXOP");
    return location_test(database, type, error, [&](const ElementWords& here) {
        if (!reach_owner()) {
            error = kNotADatabaseError;
            return false;
        }
        return primary_here(here);
    });
}

bool ISEXMP(std::span<const int32_t, 2> database, int32_t type, int32_t& error) {
    const SysdblibTrace trace("sysdblib/ISEXMP");
    return location_test(database, type, error, [&](const ElementWords& here) {
        for (int32_t step = 0; step < kLongestExtractChain; ++step) {
            const ElementWords owner = read_reference(kExtractOwner);
            if (is_null_reference(owner)) return primary_here(here);
            if (!reach(owner)) break;
        }
        error = kNotADatabaseError;
        return false;
    });
}

bool ISEXAP(std::span<const int32_t, 2> database, int32_t type, int32_t& error) {
    const SysdblibTrace trace("sysdblib/ISEXAP");
    return location_test(database, type, error, [&](const ElementWords& here) {
        for (int32_t step = 0; step < kLongestExtractChain; ++step) {
            const Primary primary = primary_of_current();
            if (primary.has_member && primary.location != here) return false;
            const ElementWords owner = read_reference(kExtractOwner);
            if (is_null_reference(owner)) return true;
            if (!reach(owner)) break;
        }
        error = kNotADatabaseError;
        return false;
    });
}

bool ISEXCP(std::span<const int32_t, 2> database, int32_t type, int32_t& error) {
    const SysdblibTrace trace("sysdblib/ISEXCP");
    return location_test(database, type, error, [&](const ElementWords& here) {
        int32_t area = 0;
        HCRTAR(" ", area);
        if (area == 0) return false;
        HTAGAR(area, "ISEXCP children ");
        int32_t list = 0;
        HCRTEL(area, 0, 0, list);
        int32_t count = 0;
        int32_t flag = 0;
        EXTCHL(database, list, count, flag);
        bool all_here = flag == 0;
        for (int32_t entry = 1; all_here && entry <= count; ++entry) {
            const ElementWords child{HGETI1(list, 3 * entry - 2), HGETI1(list, 3 * entry - 1)};
            if (!reach(child)) continue;
            const Primary primary = primary_of_current();
            if (primary.has_member && primary.location != here) all_here = false;
        }
        HDLTAR(area);
        return all_here;
    });
}

}  // namespace krv
