// getAtt of a stored real on each of 100,000 elements, against the bare
// kernel calls that read the same values (go to the element, read the real)
// without saving and restoring the kernel's stack. Handles are made before
// the timing. Goal: getAtt within 3 times the bare calls.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "bench/database/bench_schema_database.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/tree/element_tree.h"
#include "database/objects/db_element.h"

namespace {

using Ref = std::array<int32_t, 2>;

constexpr int32_t kDbno = 12;
constexpr int32_t kSchema = krv::name_code("RDTS");
constexpr int32_t kLength = krv::name_code("LENG");
constexpr int kSites = 100;
constexpr int kPerSite = 1000;

Ref current() {
    Ref reference{};
    krv::db_get_reference(krv::kDbSettingReference, reference);
    return reference;
}

// The database with its elements, made once for the process.
struct Plant {
    // Declared first, so it exists before build() runs and is destroyed after the handles.
    krv::fuzzing::ScratchDirectory folder;
    std::vector<Ref> equipment;
    std::vector<DB_Element> handles;
    bool ready = false;

    Plant() { ready = build(); }

    // The kernel calls act on the current element: a create leaves the new element current, the
    // value is put on it and its reference read, and db_return() steps back to its owner. Each
    // create is matched by one return, or the next equipment would land under the wrong owner.
    bool build() {
        const std::string schema = std::string(KRV_READS_SCHEMA_DIR) + "/reads.dat";
        if (!open_bench_database(folder, KRV_READS_ATTLIB, schema, kSchema, kDbno)) return false;
        for (int s = 0; s < kSites; ++s) {
            if (!krv::db4_create_element_in_list(krv::name_code("SITE"), krv::kDbDirectionFromEnd, {})) return false;
            for (int e = 0; e < kPerSite; ++e) {
                // Lengths run from 0 to 999 in each site, all exact as float. One site sums to
                // 499,500 and the hundred to 49,950,000, the total either benchmark reaches when
                // every read succeeds.
                if (!krv::db4_create_element_in_list(krv::name_code("EQUI"), krv::kDbDirectionFromEnd, {}) ||
                    krv::db_put_real(kLength, static_cast<float>(e)) != 1) {
                    return false;
                }
                equipment.push_back(current());
                if (krv::db_return() != 1) return false;
            }
            if (krv::db_return() != 1) return false;
        }
        // Same order as equipment, so both benchmarks visit the elements in the same sequence.
        for (const Ref& reference : equipment) handles.emplace_back(DB_Ref(reference[0], reference[1]));
        return krv::db4_destroy_stacks_for_db(kDbno);
    }
};

Plant& plant() {
    static Plant built;
    return built;
}

void BM_GetAttReal(benchmark::State& state) {
    Plant& p = plant();
    if (!p.ready) {
        state.SkipWithError("the database could not be built");
        return;
    }
    const DB_Attribute* length = nullptr;
    // Looked up once, outside the timing. length is dereferenced for every element, so the
    // attribute library has to know LENG.
    DB_Attribute::findAttribute("LENG", length);
    for (auto _ : state) {
        double sum = 0;
        for (const DB_Element& element : p.handles) {
            double value = 0;
            element->getAtt(*length, value);
            sum += value;
        }
        // Gives the sum a use; otherwise the compiler could drop the additions as dead code.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.handles.size()));
}

void BM_KernelReal(benchmark::State& state) {
    Plant& p = plant();
    if (!p.ready) {
        state.SkipWithError("the database could not be built");
        return;
    }
    for (auto _ : state) {
        double sum = 0;
        for (const Ref& reference : p.equipment) {
            // Reset for each element, so a read that stores nothing adds zero and not the previous
            // value.
            float value = 0;
            // The read has no element argument: it takes the current one, so the move has to come
            // first.
            krv::db_go_to_element(reference);
            krv::db_get_real(kLength, value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.equipment.size()));
}

BENCHMARK(BM_KernelReal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetAttReal)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
