// A million reads of a stored real (GATREA) and of a stored integer (GATINT),
// one on each of 100,000 elements ten times over, against the bare kernel
// calls that read the same values (go to the element, read the value) without
// the dictionary checks and without saving and restoring the kernel's stack.
// Goal: each getter within 4 times the bare calls.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/access/getattlib/typed_getters.h"
#include "bench/database/bench_schema_database.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tree/element_tree.h"

namespace {

using Ref = std::array<int32_t, 2>;

constexpr int32_t kDbno = 12;
constexpr int32_t kSchema = krv::name_code("GTTS");
constexpr int32_t kRate = krv::name_code("RATE");
constexpr int32_t kNumber = krv::name_code("NUMB");
constexpr int kSites = 100;
constexpr int kPerSite = 1000;
constexpr int kRounds = 10;

Ref current() {
    Ref reference{};
    krv::db_get_reference(krv::kDbSettingReference, reference);
    return reference;
}

// The database with its elements, made once for the process.
struct Plant {
    krv::fuzzing::ScratchDirectory folder;
    std::vector<Ref> equipment;
    bool ready = false;

    Plant() { ready = build(); }

    // Fails at the first refused step. ready then stays false and run() reports it without
    // touching the half-filled equipment list.
    bool build() {
        const std::string schema = std::string(KRV_GETTERS_SCHEMA_DIR) + "/getters.dat";
        if (!open_bench_database(folder, KRV_GETTERS_ATTLIB, schema, kSchema, kDbno)) return false;
        for (int s = 0; s < kSites; ++s) {
            // A new element is created inside the current one, so each EQUI and then each SITE is
            // closed with a db_return before its neighbour is made.
            if (!krv::db4_create_element_in_list(krv::name_code("SITE"), krv::kDbDirectionFromEnd, {})) return false;
            for (int e = 0; e < kPerSite; ++e) {
                // Both values equal e, 0 to 999, so a site adds 499,500 to the sum and a full
                // iteration of ten rounds 499,500,000, exact in a double.
                if (!krv::db4_create_element_in_list(krv::name_code("EQUI"), krv::kDbDirectionFromEnd, {}) ||
                    krv::db_put_real(kRate, static_cast<float>(e)) != 1 || krv::db_put_integer(kNumber, e) != 1) {
                    return false;
                }
                equipment.push_back(current());
                if (krv::db_return() != 1) return false;
            }
            if (krv::db_return() != 1) return false;
        }
        // The stacks are dropped once building is done, and only then is the first element made
        // current, so the reads start from a known place. equipment cannot be empty here, as
        // failures have already returned.
        return krv::db4_destroy_stacks_for_db(kDbno) && krv::db_go_to_element(equipment.front()) == 1;
    }
};

Plant& plant() {
    // Built on first use, ahead of the timed loop in run(), and kept until the process ends along
    // with its scratch folder.
    static Plant built;
    return built;
}

// Taking the lambda as a template parameter lets the compiler inline it, so no call through a
// pointer is added to the reads. Each round goes through the whole list, so two reads in a row are
// on different elements.
template <typename Read>
void run(benchmark::State& state, Read read) {
    Plant& p = plant();
    if (!p.ready) {
        state.SkipWithError("the database could not be built");
        return;
    }
    for (auto _ : state) {
        double sum = 0;
        for (int round = 0; round < kRounds; ++round) {
            for (const Ref& reference : p.equipment) sum += read(reference);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRounds * static_cast<int64_t>(p.equipment.size()));
}

constexpr Ref kNoWrt{0, 0};

void BM_GetterReal(benchmark::State& state) {
    run(state, [](const Ref& reference) {
        std::array<float, 1> value{};
        int32_t count = 0;
        int32_t status = 0;
        krv::GATREA(reference, 0, kRate, 1, 1, 0, kNoWrt, 0, value, count, status);
        return static_cast<double>(value[0]);
    });
}

void BM_KernelReal(benchmark::State& state) {
    run(state, [](const Ref& reference) {
        float value = 0;
        // DGETR reads from the current element, so the move belongs to the measured cost; GATREA
        // is given the reference instead.
        krv::DGOTO(reference);
        krv::DGETR(kRate, value);
        return static_cast<double>(value);
    });
}

void BM_GetterInteger(benchmark::State& state) {
    run(state, [](const Ref& reference) {
        std::array<int32_t, 1> value{};
        int32_t count = 0;
        int32_t status = 0;
        krv::GATINT(reference, 0, kNumber, 1, 1, 0, value, count, status);
        return static_cast<double>(value[0]);
    });
}

void BM_KernelInteger(benchmark::State& state) {
    run(state, [](const Ref& reference) {
        int32_t value = 0;
        krv::DGOTO(reference);
        krv::DGETI(kNumber, value);
        return static_cast<double>(value);
    });
}

// An iteration is a million reads, so the milliseconds shown are also nanoseconds a read: 50 ms
// means 50 ns. Each kernel run is the base its getter is compared with.
BENCHMARK(BM_KernelReal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetterReal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KernelInteger)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetterInteger)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
