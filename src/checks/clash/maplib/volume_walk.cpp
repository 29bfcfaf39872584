// The volume query over the spatial map: the type lists prepared once per
// query, the walk of every band of every model database, and the elements
// each passing entry stands for.
#include "checks/clash/maplib/volume_walk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/map_bands.h"
#include "checks/clash/maplib/map_trace.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/maplib/spatial_map_keys.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounlib/noun_lists.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/kernel/interface/table_calls.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using clash_codes::kBranchType;
using clash_codes::kHangerType;
using clash_codes::kTubeType;

constexpr int32_t kOwnerList = name_code("OWNER");
constexpr int32_t kMembersList = name_code("MEM");
constexpr std::size_t kMostListedTypes = 1000;

// A negative count gives an empty span and one beyond the array is cut to its size: with 10 types
// given, -3 yields none and 12 yields 10. The lookups through here therefore stay inside the
// caller's array whatever count is passed.
std::span<const int32_t> first(std::span<const int32_t> types, int32_t count) {
    return types.first(std::min(static_cast<std::size_t>(std::max(count, 0)), types.size()));
}

bool listed(std::span<const int32_t> types, int32_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool is_branch(int32_t type) { return type == kBranchType || type == kHangerType; }

// The types the dictionary lists for the given ones under the list code, at
// every level, that pass the class test; status as GTHLIS's.
int32_t related_types(int32_t list_code, const std::vector<int32_t>& given, bool (*keep)(int32_t),
                      std::vector<int32_t>& kept) {
    kept.clear();
    // With nothing given the dictionary is not asked, and the caller sees success with an empty
    // result.
    if (given.empty()) return 0;
    std::vector<int32_t> related(kMostListedTypes + 1);
    // A lone tube type is answered directly: its owners are the branch and the hanger, with no
    // dictionary call. The class test below still applies to both.
    if (given.size() == 1 && given[0] == kTubeType && list_code == kOwnerList) {
        related = {kBranchType, kHangerType};
    } else {
        // The count goes in as the size of the buffer and is read back as the number of types
        // found.
        auto count = static_cast<int32_t>(related.size());
        int32_t status = 0;
        GTHLIS(list_code, given, static_cast<int32_t>(given.size()), true, related, count, status);
        if (status != 0) return status;
        // The returned count is held to 0..1000 before it sizes the vector, so a negative or
        // excessive value cannot become a huge length.
        related.resize(static_cast<std::size_t>(std::clamp<int32_t>(count, 0, kMostListedTypes)));
    }
    for (const int32_t type : related) {
        // A type may be related to several of the given ones. The search in the kept list leaves
        // it there once, in the order first met.
        if (keep(map_class(type)) && !listed(kept, type)) kept.push_back(type);
    }
    return 0;
}

bool keeps_parts(int32_t c) { return c == 1 || c == 5 || c == 6; }
bool lies_below_containers(int32_t c) { return c == 7 || c == 6 || c == 4 || c == 1 || c == 5; }

int32_t copy_out(const std::vector<int32_t>& found, std::span<int32_t> out, int32_t& count) {
    // The result must fit both the capacity the caller states and the real span. On overflow
    // neither the array nor the count has been touched, which lets MRFLIS leave its count as it
    // stood.
    if (found.size() > static_cast<std::size_t>(std::max(count, 0)) || found.size() > out.size()) return 1;
    std::copy(found.begin(), found.end(), out.begin());
    count = static_cast<int32_t>(found.size());
    return 0;
}

// Converts a length to whole tenths, half a tenth rounding away from zero: 12.34 gives 123 and
// 0.25 gives 3. Clamping comes before the cast because converting a double outside the int32 range
// is undefined; infinities end at the limit and NaN becomes 0.
int32_t limited_tenths(float value) {
    constexpr double kLimit = 2000000000.0;
    const double tenths = std::isnan(value) ? 0.0 : std::round(static_cast<double>(value) * 10.0);
    return static_cast<int32_t>(std::clamp(tenths, -kLimit, kLimit));
}

// Both boxes hold three minima followed by three maxima. With a volume of 100..200 on one axis, an
// entry of 200..250 meets it, as the comparisons are strict, but fails the inside test because 250
// exceeds 200.
bool passes(std::span<const int32_t> entry, std::span<const int32_t, 6> volume, bool inside) {
    for (std::size_t i = 0; i < 3; ++i) {
        const int32_t low = entry[i];
        const int32_t high = entry[i + 3];
        if (inside ? (low < volume[i] || high > volume[i + 3]) : (high < volume[i] || low > volume[i + 3])) {
            return false;
        }
    }
    return true;
}

// Reads the whole list back and compares references alone, so the type recorded first for an
// element stays when it is offered again with another. The cost of an addition grows with the
// list.
void add_item(int32_t list, std::span<const int32_t, 2> element, int32_t type) {
    const int32_t words = HQLNIR(list);
    std::vector<int32_t> held(static_cast<std::size_t>(std::max(words, 0)));
    if (!held.empty()) HGETIA(list, 1, held, words);
    for (std::size_t at = 0; at + 2 < held.size(); at += 3) {
        if (held[at] == element[0] && held[at + 1] == element[1]) return;
    }
    const std::array<int32_t, 3> item{element[0], element[1], type};
    HADDIA(list, 0, item, 3);
}

}  // namespace

bool walk_database_map(int32_t dbno, std::span<const int32_t, 6> volume, bool inside,
                       const std::function<void(std::span<const int32_t, 2>, bool)>& found) {
    for (int32_t axis = 1; axis <= 3; ++axis) {
        // The top level is walked under axis 1 alone; since that level has no narrowed range,
        // repeating it for axes 2 and 3 would read it whole again.
        const int32_t top = axis == 1 ? kMapTopLevel : kMapTopLevel - 1;
        for (int32_t level = 0; level <= top; ++level) {
            // Below level 5 a box is narrower on the band's axis than the
            // level's bound, so only minima from the volume's low side less
            // that bound up to its high side can meet the volume; level 5
            // is read whole.
            int32_t from = kMapBandLow;
            int32_t to = kMapBandHigh;
            if (level < kMapTopLevel) {
                // Axis 1 to 3 picks minimum axis - 1 and maximum axis + 2, so axis 2 uses words 1
                // and 4. The subtraction runs in 64 bits because a low side near -2000000000 less
                // the bound may not fit 32. With a low side of 5000 and a bound of 1000 the search
                // would start at 4000.
                const int64_t low_side = int64_t{volume[static_cast<std::size_t>(axis - 1)]} -
                                         kMapLevelBounds[static_cast<std::size_t>(level)];
                const int64_t high_side = volume[static_cast<std::size_t>(axis + 2)];
                // A range wholly outside the band is skipped before the limits are applied, since
                // clamping it would leave from greater than to.
                if (high_side < kMapBandLow || low_side > kMapBandHigh) continue;
                from = static_cast<int32_t>(std::max<int64_t>(low_side, kMapBandLow));
                to = static_cast<int32_t>(std::min<int64_t>(high_side, kMapBandHigh));
            }
            const BandEnd end = walk_map_band(
                dbno, axis, level, from, to,
                [&](int32_t, std::span<const int32_t, 2> owner, int32_t number, std::span<const int32_t> entry) {
                    // The band narrows one axis only, so the entry's full box is still tested on
                    // all three. Entry number 2 is the one handed on as a tube entry.
                    if (entry.size() >= 6 && passes(entry, volume, inside)) found(owner, number == 2);
                });
            // A false return can come after some entries have already been handed to the callback.
            // An ended table, by contrast, stops the remaining levels and axes and counts as
            // success.
            if (end == BandEnd::not_started) return false;
            if (end == BandEnd::table_ended) return true;
        }
    }
    return true;
}

void MRFLIS(std::span<const int32_t> wanted, int32_t wanted_count, std::span<int32_t> owner_types,
            int32_t& owner_count, std::span<int32_t> container_types, int32_t& container_count, int32_t& status) {
    const RoutineTrace<kClashDetectionFlag> trace("maplib/MRFLIS");
    std::vector<int32_t> parts;
    std::vector<int32_t> containers;
    for (const int32_t type : first(wanted, wanted_count)) {
        int32_t c = 0;
        if (!map_class_known(type, c)) continue;
        // Classes 3 and 8 are looked up through their owners, class 2 through its members. Types
        // of other classes go into neither search, as MRFADD matches them by the entry's own type.
        if (c == 3 || c == 8) parts.push_back(type);
        if (c == 2) containers.push_back(type);
    }
    std::vector<int32_t> found;
    status = related_types(kOwnerList, parts, keeps_parts, found);
    if (status != 0) return;
    if (parts.empty()) {
        owner_count = 0;
    } else if (copy_out(found, owner_types, owner_count) != 0) {
        status = 1;
        return;
    }
    // The container search runs after the owner list has been written, so a failure from here on
    // leaves valid owner results beside an unchanged container count.
    status = related_types(kMembersList, containers, lies_below_containers, found);
    if (status != 0) return;
    if (containers.empty()) {
        container_count = 0;
    } else if (copy_out(found, container_types, container_count) != 0) {
        status = 1;
    }
}

void MAPELE(std::span<const float, 6> volume, int32_t& list, std::span<const int32_t> wanted, int32_t wanted_count,
            std::span<const int32_t> owner_types, int32_t owner_count, std::span<const int32_t> container_types,
            int32_t container_count, bool inside) {
    const RoutineTrace<kClashDetectionFlag> trace("maplib/MAPELE");
    PCRTAR();
    PCRTEL(0, 0, list);
    if (list == 0) return;
    std::array<int32_t, 6> tenths{};
    for (std::size_t i = 0; i < 6; ++i) tenths[i] = limited_tenths(volume[i]);
    const DB_StackGuard kept;
    const auto found = [&](std::span<const int32_t, 2> owner, bool tube) {
        int32_t type = tube ? kTubeType : 0;
        {
            const DB_StackGuard at_entry;
            // The element is visited even for a tube entry, whose type is already known, so an
            // entry whose reference cannot be reached adds nothing.
            if (!go_to_reference(owner)) return;
            if (type == 0) type = current_element_type();
        }
        MRFADD(list, owner, type, wanted, wanted_count, owner_types, owner_count, container_types, container_count);
    };
    for (const int32_t dbno : mdb_databases_of_type(kModelDatabaseType)) {
        // A database whose map cannot be read does not end the query: elements already added stay
        // and the next database follows. The failure is traced only when the debug level is above
        // 0.
        if (!walk_database_map(dbno, tenths, inside, found) && map_debug_level() > 0) {
            MTRINT("MAPELE: map not read, database ", dbno, true);
        }
        db_clear_error();
    }
    db_clear_error();
}

void MRFADD(int32_t list, std::span<const int32_t, 2> element, int32_t type, std::span<const int32_t> wanted,
            int32_t wanted_count, std::span<const int32_t> owner_types, int32_t owner_count,
            std::span<const int32_t> container_types, int32_t container_count) {
    const std::span<const int32_t> wanted_types = first(wanted, wanted_count);
    // The three tests are independent, so one entry can add its wanted parts, itself and its
    // wanted containers in a single call.
    if (listed(first(owner_types, owner_count), type)) {
        const DB_StackGuard kept;
        if (go_to_reference(element)) {
            walk_members([&](int32_t member_type) {
                // A class 1 member is passed over before the wanted test, so it is not added from
                // its owner's entry even if its type is wanted.
                if (map_class(member_type) == 1) return WalkStep::skip;
                if (listed(wanted_types, member_type)) add_item(list, current_reference(), member_type);
                return WalkStep::descend;
            });
        }
        db_clear_error();
    }
    if (listed(wanted_types, type)) add_item(list, element, type);
    if (listed(first(container_types, container_count), type)) {
        const DB_StackGuard kept;
        if (go_to_reference(element)) {
            // A branch's own tube entry makes the branch the first candidate.
            bool climb = !(type == kTubeType && is_branch(current_element_type()));
            for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
                // Each turn moves to the owner before testing it, except the first turn for a
                // branch's tube entry, which tests the branch itself. The step limit ends the
                // climb if owners form a cycle.
                if (climb && !go_to_reference(current_owner())) break;
                climb = true;
                const int32_t owner_type = current_element_type();
                if (owner_type == 0 || owner_type == kWorldType) break;
                // Owners of class 1 are not added as containers, but the climb goes on past them.
                if (map_class(owner_type) != 1 && listed(wanted_types, owner_type)) {
                    add_item(list, current_reference(), owner_type);
                }
            }
        }
        db_clear_error();
    }
}

}  // namespace krv
