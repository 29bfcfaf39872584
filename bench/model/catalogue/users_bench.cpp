// The users of a p-point set: GATDDP of ABC's flange p-point set when 2,000
// generated flanges under /P1 use it (through their specification
// component and its catalogue component), beside a naive scan of every
// element of the design databases that follows each element's SPRE to its
// catalogue component and compares that component's PTRE. Goal: GATDDP 3
// times faster than the scan. Both sides must find the same elements.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/mdb_bridges.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "model/catalogue/catalogue_queries.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace {

using Reference = std::array<int32_t, 2>;

constexpr std::string_view kPassword = "Bench-users-1";
constexpr int kFlanges = 2000;

// The error state is cleared before returning, so a caller can't learn from it that the lookup
// failed.
Reference named(std::string_view name) {
    Reference reference{};
    krv::MDENCO(name, reference);
    krv::db_clear_error();
    return reference;
}

// Reads from whichever element is current, so the caller must navigate first. The result starts as
// a zero pair, which the scan takes to mean that there is no reference.
Reference read_reference(int32_t attribute) {
    Reference value{};
    krv::DGETF(attribute, value);
    krv::db_clear_error();
    return value;
}

// Shared by both cases. The other fields may be used only when ready is true, because an early
// return leaves them at zero.
struct Setup {
    Reference ppoints{};
    int32_t area = 0;
    int32_t list = 0;
    bool ready = false;
};

// A branch of flanges one after another along +X, each on the specification
// component of ABC's DN50 flange.
bool generate() {
    krv::KRVPPG();
    krv::CATPPG();
    // Resolved once, before the loop, since every flange gets the same specification component.
    const Reference flange = named("/A1-FLAN-50");
    krv::DGOTO(named("/P1"));
    if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("BRAN")) != 1) return false;
    krv::DPUTF(krv::name_code("PSPE"), named("/A1"));
    for (int i = 0; i < kFlanges; ++i) {
        if (krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("FLAN")) != 1) return false;
        // Flanges stand 100 apart along X: number 3 is at 300 and the last, number 1999, at
        // 199,900.
        krv::DPUTRA(krv::name_code("POS"), std::array<float, 3>{100.0F * static_cast<float>(i), 0.0F, 0.0F}, 3);
        krv::DPUTF(krv::name_code("SPRE"), flange);
        // Goes back up to the branch, so that the next flange is created beside this one and not
        // from inside it.
        krv::DRETUR();
    }
    return krv::db_last_error() == 0;
}

const Setup& setup() {
    static const Setup made = [] {
        Setup s;
        // Static, so the session outlives this lambda: both cases go on reading its databases
        // after the setup has returned.
        static krv::bench::SampleSession session("krv-users-bench-", kPassword, false);
        // The order matters: generation writes to the databases, so it runs only once the session
        // is ready.
        if (!session.ready || !generate()) return s;
        s.ppoints = named("/C-FLAN-PTS");
        krv::HCRTAR(" ", s.area);
        krv::HCRTEL(s.area, 0, 0, s.list);
        s.ready = s.list != 0;
        return s;
    }();
    return made;
}

// Visits the current element and then everything below it, depth first. The caller must make the
// top element current, and the visitor must leave the current element as it found it, because the
// member steps that follow start from there.
void walk(const std::function<void()>& visit) {
    visit();
    // Puts the list position ahead of the first member, so the first forward step of 1 lands on
    // that member.
    krv::DBEFOR();
    krv::db_clear_error();
    for (;;) {
        krv::DFIND(krv::kDbDirectionForward, 1);
        // An error from the step is how the end of the members shows itself. It is cleared so that
        // it isn't taken for a failure by the level above.
        if (krv::db_last_error() != 0) {
            krv::db_clear_error();
            return;
        }
        walk(visit);
        // Climbs back to the owner after the subtree; the next forward step then moves on to the
        // following sibling.
        krv::DRETUR();
        krv::db_clear_error();
    }
}

// Every element of every design database; those with a specification
// component are followed to the catalogue component's p-point set.
std::vector<Reference> scanned_users(const Reference& ppoints) {
    // Pairs of element and specification component are collected first and followed afterwards.
    // Following a reference moves the current element, which would make the walk lose its place.
    std::vector<std::array<Reference, 2>> specified;
    // Asks for the next usable database from a given place on; searching again from at + 1 moves
    // past the one just walked, and 0 ends the loop.
    for (int32_t at = krv::mdb_usable_from(1, 1, 1); at != 0; at = krv::mdb_usable_from(at + 1, 1, 1)) {
        krv::go_to_world_of(krv::MDBINO(at));
        walk([&] {
            const Reference spec = read_reference(krv::name_code("SPRE"));
            if (spec != Reference{}) specified.push_back({read_reference(krv::name_code("REF")), spec});
        });
    }
    std::vector<Reference> users;
    for (const auto& [element, spec] : specified) {
        krv::DGOTO(spec);
        const Reference component = read_reference(krv::name_code("CATR"));
        // A specification component with no catalogue component can't lead to the set, so the
        // chain ends here.
        if (component == Reference{}) continue;
        krv::DGOTO(component);
        if (read_reference(krv::name_code("PTRE")) == ppoints) users.push_back(element);
    }
    krv::db_clear_error();
    return users;
}

std::vector<Reference> table_users(const Setup& s) {
    // One list serves every call, so its length is set to 0 before it is filled again.
    krv::HLENIR(s.list, 0);
    int32_t count = 0;
    int32_t status = 0;
    krv::GATDDP(s.ppoints, krv::name_code("PTSE"), s.list, count, status);
    std::vector<Reference> users;
    // A failed query gives an empty result, which same_users rejects because it requires at least
    // 2,000 users.
    if (status != 0) return users;
    for (int32_t n = 0; n < count; ++n) {
        // Entries lie three words apart: the first reference is read from positions 1 and 2, the
        // second from 4 and 5. The remaining word of each entry isn't needed.
        users.push_back({krv::HGETI1(s.list, 3 * n + 1), krv::HGETI1(s.list, 3 * n + 2)});
    }
    return users;
}

// Both results are sorted because the two methods may find the elements in different orders.
// Duplicates count, as whole vectors are compared. The lower bound stops two empty results from
// passing as equal, and leaves room for users beyond the generated flanges.
bool same_users(const Setup& s) {
    std::vector<Reference> found = table_users(s);
    std::vector<Reference> scanned = scanned_users(s.ppoints);
    std::sort(found.begin(), found.end());
    std::sort(scanned.begin(), scanned.end());
    return found == scanned && std::ssize(found) >= kFlanges;
}

void BM_NaiveScanOfSpecificationChains(benchmark::State& state) {
    const Setup& s = setup();
    // Setup and comparison run before the timed loop, so neither is part of the measured time.
    if (!s.ready || !same_users(s)) return state.SkipWithError("the flanges could not be generated or differ");
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<Reference> users = scanned_users(s.ppoints);
        found = users.size();
        benchmark::DoNotOptimize(users.data());
    }
    state.counters["users"] = static_cast<double>(found);
}
BENCHMARK(BM_NaiveScanOfSpecificationChains)->Unit(benchmark::kMillisecond);

void BM_GatddpOfThePpointSet(benchmark::State& state) {
    const Setup& s = setup();
    // The check is repeated here so that this case stands on its own when the other is filtered
    // out.
    if (!s.ready || !same_users(s)) return state.SkipWithError("the flanges could not be generated or differ");
    std::size_t found = 0;
    for (auto _ : state) {
        // Copying the list into a vector is timed too, so both cases deliver their users in the
        // same form.
        const std::vector<Reference> users = table_users(s);
        found = users.size();
        benchmark::DoNotOptimize(users.data());
    }
    state.counters["users"] = static_cast<double>(found);
}
BENCHMARK(BM_GatddpOfThePpointSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
