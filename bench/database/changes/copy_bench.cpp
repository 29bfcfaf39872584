// Copying a zone of nine pipes (each of 20 branches of 10 components, every
// tee referring to the next branch: about 2,000 elements) onto a fresh zone
// through COPALL (permission checks, attribute lists by copy kind, the copy
// map in the kernel's lookup table, references redirected) against a plain
// kernel walk that creates the same elements and copies their records
// with the raw puts, the values read by their data types first. Goal:
// within 3 times.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "database/changes/element_copies.h"
#include "database/kernel/lookup_tables/lookup_table.h"
#include "database/objects/db_user_changes.h"

namespace {

using Ref = std::array<int32_t, 2>;

constexpr int32_t kPipes = 9;
constexpr int32_t kBranches = 20;
constexpr int32_t kComponents = 10;
constexpr int32_t kPos = krv::name_code("POS");
constexpr int32_t kCref = krv::name_code("CREF");
constexpr int32_t kZone = krv::name_code("ZONE");

// Holds the source zone that both benchmarks copy, and the site that takes the copies. When a step
// of the setup fails, ready stays false and time_copies skips the run.
struct Model {
    BenchWorkspace workspace{"krv-copy-bench-"};
    Ref world{};
    Ref site{};
    Ref source{};
    bool ready = false;

    Model() {
        ready = open_design_database(workspace, world);
        int32_t swap = 0;
        int32_t status = -1;
        ready = ready && krv::FHFIND(workspace.file("swap.tmp"), "NEW,MODIFY", "DB,BL 512", swap);
        // The lookup table needs its swap file open first, and COPALL needs the table for its copy
        // map.
        if (ready) krv::DTSTRT(512, 64, swap, status);
        ready = ready && status == 0;
        if (!ready) return;
        site = bench_make("SITE");
        source = bench_make("ZONE");
        const std::array<float, 3> position{1, 2, 3};
        for (int32_t p = 0; p < kPipes; ++p) {
            krv::DGOTO(source);
            const Ref pipe = bench_make("PIPE");
            // All branches of a pipe are made before any component, because a tee in branch b
            // refers to branch b + 1, which must already exist.
            std::vector<Ref> branches;
            for (int32_t b = 0; b < kBranches; ++b) {
                krv::DGOTO(pipe);
                branches.push_back(bench_make("BRAN"));
            }
            for (int32_t b = 0; b < kBranches; ++b) {
                for (int32_t c = 0; c < kComponents; ++c) {
                    krv::DGOTO(branches[static_cast<std::size_t>(b)]);
                    // Ten components give four tees (c = 0, 3, 6, 9), three elbows and three
                    // valves.
                    bench_make(c % 3 == 0 ? "TEE" : c % 3 == 1 ? "ELBO" : "VALV");
                    krv::DPUTRA(kPos, position, 3);
                    // The remainder closes the ring: the tees of branch 19 refer to branch 0.
                    if (c % 3 == 0) krv::DPUTF(kCref, branches[static_cast<std::size_t>((b + 1) % kBranches)]);
                    krv::db_clear_error();
                }
            }
        }
    }
    Ref fresh_zone() {
        krv::DGOTO(site);
        return bench_make("ZONE");
    }
};

// Built on the first call, which time_copies makes before its timed loop, and then shared by both
// benchmarks.
Model& model() {
    static Model record;
    return record;
}

Ref bench_make_of(int32_t type) {
    krv::db_create_element(krv::kDbDirectionFromEnd, type);
    Ref made{};
    krv::db_get_reference(krv::kDbSettingReference, made);
    return made;
}

// One attribute value of the current element, read raw by its data type.
struct RawValue {
    int32_t name = 0;
    int32_t type = 0;
    int32_t count = 0;
    std::array<int32_t, 512> words{};
    std::array<float, 512> reals{};
};

// The caller sets name and type and leaves no kernel error pending, since an old error would count
// as a failed read. A type without a case returns false, and that attribute is left out of the
// copy.
bool read_raw(RawValue& v) {
    // The capacity of both arrays, handed to the array getters; single values set it to 1.
    v.count = 512;
    switch (v.type) {
        case 2: krv::DGETR(v.name, v.reals[0]); v.count = 1; break;
        case 3: krv::DGETI(v.name, v.words[0]); v.count = 1; break;
        case 4: krv::DGETF(v.name, std::span<int32_t, 2>(v.words.data(), 2)); break;
        case 5: krv::DGETL(v.name, v.words[0]); v.count = 1; break;
        case 6: krv::DGETRA(v.name, v.reals, v.count); break;
        case 7: krv::DGETIA(v.name, v.words, v.count); break;
        case 9: krv::DGETLA(v.name, v.words, v.count); break;
        default: return false;
    }
    const bool read = krv::db_last_error() == 0;
    krv::db_clear_error();
    return read;
}

// Writes to the current element. The error is cleared at the end, so a refused put neither stops
// the copy nor spoils the next read_raw.
void write_raw(const RawValue& v) {
    switch (v.type) {
        case 2: krv::DPUTR(v.name, v.reals[0]); break;
        case 3: krv::DPUTI(v.name, v.words[0]); break;
        // The reference goes in as it was read: the plain copy keeps no map, so a copied tee is
        // given the source's branch.
        case 4: krv::DPUTX(v.name, std::span<const int32_t, 2>(v.words.data(), 2)); break;
        case 5: krv::DPUTL(v.name, v.words[0]); break;
        case 6: krv::DPUTRA(v.name, v.reals, v.count); break;
        case 7: krv::DPUTIA(v.name, v.words, v.count); break;
        case 9: krv::DPUTLA(v.name, v.words, v.count); break;
        default: break;
    }
    krv::db_clear_error();
}

// The plain copy: each member made at the end of its copy's owner and its
// record's values copied raw, depth first.
void plain_copy(const Ref& from, const Ref& onto) {
    krv::DGOTO(from);
    // The members are listed before any is copied, because copying moves the current element and
    // would lose the place in the walk.
    std::vector<std::pair<Ref, int32_t>> members;
    // The first move takes the first member and later ones step forward from it. db_return goes
    // back up before each step, and an element without members ends the recursion.
    for (int32_t direction = krv::kDbDirectionFromStart;
         krv::db_move_down(direction, 1) != 0; direction = krv::kDbDirectionForward) {
        Ref member{};
        int32_t type = 0;
        krv::db_get_reference(krv::kDbSettingReference, member);
        krv::db_get_integer(krv::kDbSettingHardType, type);
        members.push_back({member, type});
        krv::db_return();
    }
    krv::db_clear_error();
    std::array<int32_t, 200> names{};
    std::array<int32_t, 200> types{};
    // Reading needs the member current and writing needs its copy current, so all the values wait
    // here in between. Each level of the recursion has its own buffer.
    std::vector<RawValue> values;
    for (const auto& [member, type] : members) {
        krv::DGOTO(member);
        int32_t count = static_cast<int32_t>(names.size());
        krv::DGETAL(0, names, types, count);
        krv::db_clear_error();
        values.clear();
        for (int32_t i = 0; i < count; ++i) {
            // The copy gets its owner by being created under onto, so the source's owner must not
            // be written over it.
            if (names[static_cast<std::size_t>(i)] == krv::name_code("OWNER")) continue;
            RawValue& v = values.emplace_back();
            v.name = names[static_cast<std::size_t>(i)];
            v.type = types[static_cast<std::size_t>(i)];
            // The value is read in place at the back of the vector and dropped again on failure,
            // which saves copying a record of about 4 KB.
            if (!read_raw(v)) values.pop_back();
        }
        // Needed for each member, as the previous creation and recursion left another element
        // current.
        krv::DGOTO(onto);
        const Ref made = bench_make_of(type);
        // Must come before the recursion, while the new element is still current.
        for (const RawValue& v : values) write_raw(v);
        plain_copy(member, made);
    }
}

// Times only the copy itself. Every iteration gets an empty zone, made with the clock stopped, and
// the changes are transmitted untimed after either kind of copy, so one iteration's changes don't
// pile onto the next.
template <typename Copy>
void time_copies(benchmark::State& state, Copy copy) {
    if (!model().ready) return state.SkipWithError("no design database");
    for (auto _ : state) {
        state.PauseTiming();
        const Ref zone = model().fresh_zone();
        state.ResumeTiming();
        copy(zone);
        state.PauseTiming();
        DB_UserChanges::TransmitChanges();
        state.ResumeTiming();
    }
}

void BM_PlainKernelCopy(benchmark::State& state) {
    time_copies(state, [](const Ref& zone) { plain_copy(model().source, zone); });
}
// A fixed count limits the growth of the database: each iteration leaves another zone with 9
// pipes, 180 branches and 1,800 components in the site.
BENCHMARK(BM_PlainKernelCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyAll(benchmark::State& state) {
    time_copies(state, [](const Ref& zone) {
        int32_t status = 0;
        // Source and target are both zones, so the members of the source land directly in the
        // fresh zone, as they do in plain_copy.
        krv::COPALL(model().source, kZone, zone, kZone, -1, 0, 0, {}, 0, {}, 0, status);
        benchmark::DoNotOptimize(status);
    });
}
BENCHMARK(BM_CopyAll)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
