// A clash check from end to end: the map and obstruction tests, the start
// with its search roots, margin and copies of the settings, each element of
// the check list, the copies of the lists it ran with and the report.
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clash_start.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/check_driver.h"
#include "checks/clash/clx_check/clash_check.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_prim/primitive_tests.h"
#include "checks/clash/clx_report/clash_report.h"
#include "checks/clash/maplib/map_walks.h"
#include "checks/clash/maplist/change_list.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "geometry/modeller/gm_forms_settings.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Beyond this many obstruction elements the roots are their databases'
// worlds, which the map search reaches just as well.
constexpr std::size_t kMostSearchRoots = 300;
constexpr float kNormalisationTolerance = 0.01F;

void add_root(std::vector<std::array<int32_t, 2>>& roots, const std::array<int32_t, 2>& root) {
    if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
}

std::vector<std::array<int32_t, 2>> every_world() {
    std::vector<std::array<int32_t, 2>> worlds;
    const DB_StackGuard kept;
    for (const int32_t type : {kModelDatabaseType, kCatalogueDatabaseType}) {
        for (const int32_t dbno : mdb_databases_of_type(type)) {
            if (go_to_world_of(dbno)) add_root(worlds, current_reference());
            db_clear_error();
        }
    }
    return worlds;
}

uint64_t reference_key(const std::array<int32_t, 2>& reference) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(reference[0])) << 32) | static_cast<uint32_t>(reference[1]);
}

// Each reference once, in the order first met.
class Roots {
public:
    void add(const std::array<int32_t, 2>& root) {
        if (seen_.insert(reference_key(root)).second) roots_.push_back(root);
    }
    std::vector<std::array<int32_t, 2>> take() { return std::move(roots_); }
    std::size_t size() const { return roots_.size(); }

private:
    std::vector<std::array<int32_t, 2>> roots_;
    std::unordered_set<uint64_t> seen_;
};

// What the climb from an owner to its world found: the world and the steps
// up to it, or nothing where an owner is missing or cannot be gone to.
struct WorldClimb {
    std::optional<std::array<int32_t, 2>> world;
    int32_t steps = 0;
};
using WorldClimbs = std::unordered_map<uint64_t, WorldClimb>;

// The world that go_to_world_here climbs to from the current element, the
// owners' climbs kept: the members of one owner share theirs. The current
// element moves.
std::optional<std::array<int32_t, 2>> world_above(WorldClimbs& kept) {
    std::vector<uint64_t> path;  // the owners climbed, nearest first
    WorldClimb found;
    bool known = false;
    for (int32_t step = 0; step < kMaxOwnerSteps; ++step) {
        if (step > 0) {
            const std::array<int32_t, 2> at = current_reference();
            if (const auto kept_climb = kept.find(reference_key(at)); kept_climb != kept.end()) {
                found = kept_climb->second;
                found.steps += step;
                known = true;
                break;
            }
            path.push_back(reference_key(at));
        }
        if (current_element_type() == clash_codes::kWorldType) {
            found = {current_reference(), step};
            known = true;
            break;
        }
        const std::array<int32_t, 2> owner = current_owner();
        if (is_null_reference(owner)) {
            known = true;
            break;
        }
        // A going that fails, and is reported, is not kept: asked again, it
        // is gone again.
        if (!go_to_reference(owner)) return std::nullopt;
    }
    // Too many steps: the climb's end is not known, nor kept.
    if (!known || (found.world && found.steps >= kMaxOwnerSteps)) return std::nullopt;
    for (std::size_t n = 0; n < path.size(); ++n) {
        kept[path[n]] = {found.world, found.world ? found.steps - static_cast<int32_t>(n) - 1 : 0};
    }
    return found.world;
}

std::vector<std::array<int32_t, 2>> obstruction_roots() {
    Roots roots;
    Roots worlds;
    WorldClimbs climbs;
    const DB_StackGuard kept;
    for (int32_t record = 0; CLISTN(clash_store().lists[kObstructionList], record);) {
        const ClashKey key{{HGETI1(record, 1), HGETI1(record, 2)}};
        if (go_to_reference(key.reference())) {
            roots.add(key.reference());
            // Kept for a list too long to search element by element.
            if (const auto world = world_above(climbs)) worlds.add(*world);
        }
        db_clear_error();
    }
    return roots.size() <= kMostSearchRoots ? roots.take() : worlds.take();
}

bool obstructions_given() {
    const ClashStore& store = clash_store();
    int32_t record = 0;
    return store.all[kObstructionList] || CLISTN(store.lists[kObstructionList], record);
}

// A list's copy for the last check: its records, flag and counts.
void copy_list(int32_t from, int32_t to) {
    ClashStore& store = clash_store();
    ClashRecordList& copy = store.lists[static_cast<std::size_t>(to)];
    clash_list_release(copy);
    const ClashRecordList& source = store.lists[static_cast<std::size_t>(from)];
    for (std::size_t b = 0; b < source.buckets.size(); ++b) {
        if (source.buckets[b] != 0) CHCOPY(source.buckets[b], copy.buckets[b]);
    }
    store.all[static_cast<std::size_t>(to)] = store.all[static_cast<std::size_t>(from)];
    store.last_insertion[static_cast<std::size_t>(to)] = store.last_insertion[static_cast<std::size_t>(from)];
    store.member_count[static_cast<std::size_t>(to)] = store.member_count[static_cast<std::size_t>(from)];
}

// Checks each entry of the check list, keeping those that could be checked.
void check_each(int32_t mode) {
    ClashSettings& settings = clash_settings();
    const std::vector<ClashListEntry> entries = clash_list_entries(settings.checkList, settings.checkListCount);
    std::vector<ClashListEntry> kept;
    for (const ClashListEntry& entry : entries) {
        int32_t status = 0;
        CLCHCK(entry.reference, entry.tube, status);
        if (status == 0) {
            kept.push_back(entry);
            continue;
        }
        if (mode == 4 || status == 1) continue;
        MRSRLT(1, entry.reference, entry.tube);
        MSSAGE(69, status == 3 ? 7 : 6, true);
    }
    if (kept.size() == entries.size()) return;
    clash_list_renew(settings.checkList, settings.checkListCount);
    for (const ClashListEntry& entry : kept) {
        clash_list_append(settings.checkList, settings.checkListCount, entry.reference, entry.tube);
    }
}

}  // namespace

ClashCheckWork& clash_check_work() {
    static ClashCheckWork work;
    return work;
}

int32_t clash_box_margin() {
    const ClashSettings& s = clash_settings();
    const float d = s.clashesOnly ? s.touchOverlap : (s.clearance != 0.0F ? s.clearance : s.touchGap);
    return static_cast<int32_t>(std::lround(10.0 * static_cast<double>(d))) + 3;
}

void CLCINI(int32_t mode) {
    ClashSettings& settings = clash_settings();
    ClashCheckWork& work = clash_check_work();
    ClashStore& store = clash_store();
    settings.lastCheckMode = mode;
    for (ClashItem& item : work.batch) {
        if (item.exclusions != 0 && HQEXST(item.exclusions)) HDLTEL(item.exclusions);
    }
    work.batch.clear();
    store.clash_counter = 0;
    CLRNON();
    work.searchRoots = store.all[kObstructionList] ? every_world() : obstruction_roots();
    work.boxMargin = clash_box_margin();
    if (trace_flag<kClashDetectionFlag>() >= 2) MTRINT("ICLBOX=", work.boxMargin, true);
    std::vector<std::array<int32_t, 2>> none;
    std::vector<int32_t> types;
    CLCDB(0, none, types);
    LastCheck& last = settings.lastCheck;
    last.clearance = settings.clearance;
    last.touchOverlap = settings.touchOverlap;
    last.touchGap = settings.touchGap;
    last.branchCheckOption = settings.branchCheckOption;
    last.ignoreWithinTypes = settings.ignoreWithinTypes;
    last.limitsOn = settings.limitsOn;
    last.clashesOnly = settings.clashesOnly;
    if (settings.limitsOn) {
        last.limits = settings.limits;
        last.limitsTenths = settings.limitsTenths;
    }
}

void CLCDB(int32_t mode, std::vector<std::array<int32_t, 2>>& references, std::vector<int32_t>& types) {
    ClashCheckWork& work = clash_check_work();
    references.clear();
    types.clear();
    if (mode == 0) {
        work.lastChain.clear();
        return;
    }
    const DB_StackGuard kept;
    const ElementRef element = current_reference();
    const int32_t type = current_element_type();
    // Owner chains are held whole, however deep, so that no owner test
    // misses an owner.
    for (ElementRef owner = current_owner(); !is_null_reference(owner) && references.size() < kMaxOwnerSteps;
         owner = current_owner()) {
        if (!go_to_reference(owner)) break;
        references.insert(references.begin(), owner);
        types.insert(types.begin(), current_element_type());
    }
    db_clear_error();
    if (mode == 1) {
        references.push_back(element);
        types.push_back(type);
    }
    work.lastChain = references;
}

void CLCHEK(int32_t mode, int32_t& error) {
    error = 0;
    ClashSettings& settings = clash_settings();
    // The changes still listed are filed first, so that the check meets the
    // model as it stands.
    VDEMPR();
    if (!settings.overrideMapCheck) {
        int32_t usable = 0;
        MAPSTA(0, usable);
        if (usable == 0) {
            MAPSTA(2, usable);
            return ERROR(69, 85, true);
        }
    }
    if (mode != 2 && !obstructions_given()) return ERROR(69, 66, true);
    if (settings.checkAll) MCLALL(settings.checkList, settings.checkListCount);
    if (settings.checkListCount == 0) return;
    GMSNMT(kNormalisationTolerance);
    const DB_StackGuard kept;
    CLCINI(mode == 4 ? 1 : mode);
    check_each(mode);
    copy_list(kObstructionList, kCheckedObstructionList);
    copy_list(kExclusionList, kCheckedExclusionList);
    LastCheck& last = settings.lastCheck;
    if (last.list != 0 && HQEXST(last.list)) HDLTEL(last.list);
    last.list = 0;
    HCPYEL(settings.checkList, clash_area(), last.list);
    last.count = settings.checkListCount;
    if (settings.checkListCount > 0) CLRPT(settings.checkList, settings.checkListCount, 1, settings.totals);
    CLCLCA();
}

}  // namespace krv
