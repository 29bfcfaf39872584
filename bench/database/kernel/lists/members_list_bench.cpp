// The steps on one member of a long members list, side by side in one run,
// under owners of 1,000, 10,000, 100,000 and 1,000,000 members, each made
// and saved in an earlier session and changed once since: a new member at
// the end (going to the owner, making the member, going to it, which lets go
// of the owner's list); going to the owner, counting its members and going
// back to a member; the position of a member (going to it, to its owner, and
// finding it there by its reference, as a command's climb to an owner does);
// the next and the previous member found from one that is the only element
// on the stack; and a new member at the front, its chunk linked into the
// chain or the list written again from its first word. Each runs with the kernel's short ways (the members lists
// kept in core and their indexes) and without them, the long ways, which
// read and write the owner's whole list at each step. A step must cost the
// same under every owner: from N to 10N at most 12 times, where the long
// ways grow tenfold.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "bench/database/kernel_elements.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_shortcuts.h"
#include "database/kernel/elements/kept_lists.h"
#include "database/kernel/elements/list_index.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/kernel/pages/page_layout.h"
#include "system/files/file_tokens.h"

namespace {

using krv::name_code;
using bench_kernel::current_reference;
using bench_kernel::make;
using bench_kernel::Ref;

constexpr int32_t kDbno = 12;
constexpr int32_t kSchema = name_code("KORV");
// As the module configures the kernel for 10,000 frames: a reference cache of
// one entry for every 100 words of them.
constexpr int32_t kFrames = 10'000;
constexpr int32_t kLookups = kFrames * 512 / 100;
constexpr std::array<int32_t, 4> kSizes{1'000, 10'000, 100'000, 1'000'000};
// Members made per repetition of the new-member case, taken out again after.
constexpr int32_t kNewMembers = 300;

struct Zone {
    Ref zone{};
    std::vector<Ref> members;
};

struct Plant {
    bool ready = false;
    std::string failure;
    std::array<Zone, kSizes.size()> zones;
    // Zones of 1,000 to 100,000 members each made at the front in the
    // session of the cases, so that every member's words are a chunk of
    // their own linked into the chain.
    std::array<Zone, 3> front_zones;
    int32_t junk = 0;
    int32_t schema = 0;
    int32_t file = 0;
};

bool failed(Plant& plant, const std::string& what) {
    plant.failure = what + ": kernel error " + std::to_string(krv::db_last_error());
    krv::db_clear_error();
    return false;
}


// A zone of count members, made with the zone kept current, so that its list
// is written once, when the zone is let go of.
bool make_zone(Plant& plant, const Ref& site, int32_t count, Zone& zone) {
    if (krv::db_go_to_element(site) == 0 || !make(name_code("ZONE"), krv::kDbDirectionFromEnd, zone.zone)) {
        return failed(plant, "zone");
    }
    zone.members.resize(static_cast<std::size_t>(count));
    for (Ref& member : zone.members) {
        if (krv::db_go_to_element(zone.zone) == 0 || !make(name_code("EQUI"), krv::kDbDirectionFromEnd, member)) {
            return failed(plant, "equipment");
        }
    }
    return true;
}

bool build(Plant& plant, const BenchWorkspace& space) {
    krv::fh_configure();
    if (!krv::FHFIND(space.file("junk.tmp"), "NEW,MODIFY", "DB,BL 512", plant.junk)) {
        plant.failure = "no work file";
        return false;
    }
    const std::array<int32_t, 5> keys{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages, krv::kDbKeyLookupSize,
                                      krv::kDbKeyStackDepth, krv::kDbKeyStackCount};
    const std::array<int32_t, 5> values{plant.junk, kFrames, kLookups, 100, 200};
    krv::DCONFG(keys, values, 5, {}, 0, {}, 0, "BENCH", 1, nullptr, nullptr, nullptr, nullptr);
    if (krv::db_last_error() != 0) return failed(plant, "configuration");
    int32_t status = -1;
    krv::ATTOPE(std::string("/") + KRV_ATTLIB_FILE, status);
    if (status != 0) {
        plant.failure = "attribute data file";
        return false;
    }
    if (!krv::FHFIND(std::string(KRV_SCHEMA_DIR) + "/krvvir.dat", "OLD,READ", "READONLY,DB,BL 512", plant.schema) ||
        krv::db_open_template_db(kSchema, plant.schema) == 0) {
        return failed(plant, "schema");
    }
    const std::array<int32_t, 1> extracts{1};
    if (!krv::FHFIND(space.file("plant.db"), "NEW,SHARED,MODIFY", "DB,BL 512", plant.file) ||
        krv::db_create_master_db(kDbno, plant.file, 1, kSchema, krv::kDbAccessUpdate, {}, 0) == 0) {
        return failed(plant, "new database");
    }
    const std::array<int32_t, 1> tokens{plant.file};
    if (krv::db_open_write_db(kDbno, krv::kDbAccessUpdate, extracts, tokens, 1) == 0) {
        return failed(plant, "open for writing");
    }
    Ref world{};
    Ref site{};
    if (!make(name_code("WORL"), krv::kDbDirectionNoList, world) ||
        !make(name_code("SITE"), krv::kDbDirectionFromEnd, site)) {
        return failed(plant, "world");
    }
    for (std::size_t z = 0; z < kSizes.size(); ++z) {
        if (!make_zone(plant, site, kSizes[z], plant.zones[z])) return false;
    }
    // Saved: the steps then work in a later session, whose first change of an
    // owner copies its record and writes its whole list once, which is done
    // here, outside the cases' time, by a member made and deleted.
    if (krv::db_save_work(kDbno, "members lists", 0) == 0) return failed(plant, "save");
    for (const Zone& zone : plant.zones) {
        Ref member{};
        if (krv::db_go_to_element(zone.zone) == 0 || !make(name_code("EQUI"), krv::kDbDirectionFromEnd, member) ||
            krv::db_go_to_element(member) == 0 || krv::db_delete_element() == 0) {
            return failed(plant, "first change");
        }
    }
    for (std::size_t z = 0; z < plant.front_zones.size(); ++z) {
        Zone& zone = plant.front_zones[z];
        if (krv::db_go_to_element(site) == 0 || !make(name_code("ZONE"), krv::kDbDirectionFromEnd, zone.zone)) {
            return failed(plant, "zone");
        }
        zone.members.resize(static_cast<std::size_t>(kSizes[z]));
        for (Ref& member : zone.members) {
            if (krv::db_go_to_element(zone.zone) == 0 ||
                !make(name_code("EQUI"), krv::kDbDirectionFromStart, member) || krv::db_go_to_element(member) == 0) {
                return failed(plant, "equipment at the front");
            }
        }
    }
    plant.ready = true;
    return true;
}

Plant& plant() {
    static BenchWorkspace space("krv-members-list-bench-");
    static Plant built = [] {
        Plant made;
        build(made, space);
        return made;
    }();
    return built;
}

bool go(const Ref& element) { return krv::db_go_to_element(element) != 0; }

// The zone of the case and the way it runs; false when the case cannot run.
const Zone* set_up(benchmark::State& state) {
    const Plant& built = plant();
    if (!built.ready) {
        state.SkipWithError(built.failure.c_str());
        return nullptr;
    }
    krv::db_set_kernel_shortcuts(state.range(1) != 0);
    state.SetLabel(state.range(1) != 0 ? "short ways" : "long ways");
    return &built.zones[static_cast<std::size_t>(state.range(0))];
}

void report(benchmark::State& state, bool ok, int64_t steps) {
    if (!ok) {
        state.SkipWithError(("kernel error " + std::to_string(krv::db_last_error())).c_str());
        krv::db_clear_error();
    }
    krv::db_set_kernel_shortcuts(true);
    state.SetItemsProcessed(state.iterations() * steps);
    state.counters["members"] = static_cast<double>(kSizes[static_cast<std::size_t>(state.range(0))]);
}

void BM_NewMemberAtEnd(benchmark::State& state) {
    const Zone* zone = set_up(state);
    if (zone == nullptr) return;
    std::vector<Ref> made;
    made.reserve(kNewMembers);
    bool ok = true;
    for (auto _ : state) {
        Ref member{};
        ok = go(zone->zone) && make(name_code("EQUI"), krv::kDbDirectionFromEnd, member) && go(member);
        if (!ok) break;
        made.push_back(member);
    }
    // Untimed: the members made go again, last first, so that every
    // repetition starts from the same list.
    for (auto at = made.rbegin(); ok && at != made.rend(); ++at) ok = go(*at) && krv::db_delete_element() != 0;
    report(state, ok, 1);
}

// A new member at the front, as a command's NEW with the owner current puts
// it: every member after it moves on a place. With the kernel's short ways,
// its chunk linked into the chain (splicing) or, as before, every word after
// it written again.
void new_members_at_the_front(benchmark::State& state, const Zone* zone) {
    if (zone == nullptr) return;
    krv::db4_set_chunk_splicing(state.range(2) != 0);
    state.SetLabel(state.range(2) != 0 ? "linked in" : "written word by word");
    std::vector<Ref> made;
    made.reserve(kNewMembers);
    bool ok = true;
    const int64_t splices = krv::db4_chunk_splices();
    const krv::Db4KeptCounts kept = krv::db4_kept_counts();
    for (auto _ : state) {
        Ref member{};
        ok = go(zone->zone) && make(name_code("EQUI"), krv::kDbDirectionFromStart, member) && go(member);
        if (!ok) break;
        made.push_back(member);
    }
    const int64_t linked = krv::db4_chunk_splices() - splices;
    const krv::Db4KeptCounts kept_after = krv::db4_kept_counts();
    for (auto at = made.rbegin(); ok && at != made.rend(); ++at) ok = go(*at) && krv::db_delete_element() != 0;
    krv::db4_set_chunk_splicing(true);
    report(state, ok, 1);
    state.counters["linked_in"] = static_cast<double>(linked);
    state.counters["kept_taken"] = static_cast<double>(kept_after.taken - kept.taken);
    state.counters["kept_words"] = static_cast<double>(kept_after.words);
}

void BM_NewMemberAtTheFront(benchmark::State& state) { new_members_at_the_front(state, set_up(state)); }

// The same under an owner whose members were each made at the front in this
// session, each a chunk of its own: the chain's index holds a chunk for
// every member.
void BM_NewMemberAtTheFrontOfChunkEach(benchmark::State& state) {
    const Zone* zone = set_up(state);
    if (zone == nullptr) return;
    new_members_at_the_front(state, &plant().front_zones[static_cast<std::size_t>(state.range(0))]);
}

// The owner's list is read at the owner, as anything that counts or walks its
// members reads it, and let go of again on going back to the member.
void BM_GoToOwnerAndBack(benchmark::State& state) {
    const Zone* zone = set_up(state);
    if (zone == nullptr) return;
    const Ref& member = zone->members[zone->members.size() / 2];
    bool ok = go(member);
    for (auto _ : state) {
        int32_t where = 0;
        int32_t count = 0;
        ok = go(zone->zone) && krv::db_get_locn_in_list(where, count) != 0 && go(member);
        if (!ok) break;
        benchmark::DoNotOptimize(count);
    }
    report(state, ok, 1);
}

void BM_PositionOfMember(benchmark::State& state) {
    const Zone* zone = set_up(state);
    if (zone == nullptr) return;
    // Members spread over the list, each found in turn.
    std::vector<Ref> members;
    for (std::size_t i = 0; i < 64; ++i) members.push_back(zone->members[(2 * i + 1) * zone->members.size() / 128]);
    std::size_t next = 0;
    bool ok = true;
    for (auto _ : state) {
        const Ref& member = members[next];
        next = (next + 1) % members.size();
        ok = go(member) && go(zone->zone) && krv::db_find_reference(krv::kDbDirectionFromStart, krv::kDbSettingReference,
                                                                     member) != 0;
        if (!ok) break;
    }
    report(state, ok, 1);
}

// From a member alone on the stack to its neighbour in the direction, alone
// on the stack in turn.
bool neighbour(const Ref& zone, const Ref& from, int32_t direction, Ref& reached) {
    if (!go(from) || !go(zone) ||
        krv::db_find_reference(krv::kDbDirectionFromStart, krv::kDbSettingReference, from) == 0 ||
        krv::db_return() == 0 || krv::db_move_down(direction, 1) == 0) {
        return false;
    }
    reached = current_reference();
    return go(reached);
}

void BM_NextAndPrevious(benchmark::State& state) {
    const Zone* zone = set_up(state);
    if (zone == nullptr) return;
    const Ref& start = zone->members[zone->members.size() / 2];
    bool ok = true;
    for (auto _ : state) {
        Ref next{};
        Ref back{};
        ok = neighbour(zone->zone, start, krv::kDbDirectionForward, next) &&
             neighbour(zone->zone, next, krv::kDbDirectionBackward, back) && back == start;
        if (!ok) break;
    }
    report(state, ok, 2);
}

// Every size, with the short ways and with the long ways.
void sizes_and_ways(benchmark::internal::Benchmark* case_) {
    for (int64_t size = 0; size < static_cast<int64_t>(kSizes.size()); ++size) {
        for (const int64_t way : {1, 0}) case_->Args({size, way});
    }
    case_->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_NewMemberAtEnd)->Apply(sizes_and_ways)->Iterations(kNewMembers);
// 1,000 to 100,000 members; written word by word, a step at a million members
// would take the run's time.
BENCHMARK(BM_NewMemberAtTheFront)
    ->Apply([](benchmark::internal::Benchmark* case_) {
        for (int64_t size = 0; size < 3; ++size) {
            for (const int64_t splicing : {1, 0}) case_->Args({size, 1, splicing});
        }
        case_->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
    })
    ->Iterations(kNewMembers);
BENCHMARK(BM_NewMemberAtTheFrontOfChunkEach)
    ->Apply([](benchmark::internal::Benchmark* case_) {
        for (int64_t size = 0; size < 3; ++size) case_->Args({size, 1, 1});
        case_->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
    })
    ->Iterations(kNewMembers);
BENCHMARK(BM_GoToOwnerAndBack)->Apply(sizes_and_ways)->MinTime(0.2);
BENCHMARK(BM_PositionOfMember)->Apply(sizes_and_ways)->MinTime(0.2);
BENCHMARK(BM_NextAndPrevious)->Apply(sizes_and_ways)->MinTime(0.2);

}  // namespace

BENCHMARK_MAIN();
