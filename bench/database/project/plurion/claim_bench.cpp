// The database object's claim of 1,000 elements of a multiwrite model, one
// list for the kernel, against 1,000 single kernel claims (DCLMEL one
// element at a time) on the same file; the claims are given back, untimed,
// before each round. Goal: the list at least 5 times faster, as it takes the
// file's exclusive-mode window once per group instead of once per element.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_element.h"
#include "database/objects/db_utils.h"
#include "database/objects/kernel_error.h"
#include "database/project/files/db_db.h"
#include "kernel_use.h"
#include "location_sample.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace {

// Times claiming the same elements of one model by a single list call and by one kernel call per
// element. Both benchmarks share a model that is made at first use, and both give the claims back
// with the clock stopped before each round and once more after the last. The list call takes the
// elements as objects, the single calls take the same references as pairs of integers.
constexpr int kElements = 1000;

// AAA's multiwrite model with 1,000 equipment made under a zone and saved,
// open for writing in this process.
class ClaimModel {
public:
    // Returns early at the first failure, which leaves ready_ false; it turns true only when the
    // new equipment has been saved.
    ClaimModel() {
        bench_locations::Locations& where = bench_locations::locations();
        if (!where.built) return;
        ::setenv("ABC000", (where.aaa() / "abc000").c_str(), 1);
        const std::array<int32_t, 3> code{'A', 'B', 'C'};
        krv::USPROJ(code);
        std::vector<std::string> errors;
        // The kernel must be running before a database object is opened, and the project code is
        // set before that.
        if (!kernel_.start("claim_bench", 5'120'000, 40, errors)) return;
        system_ = std::make_unique<DB_DBSystem>();
        if (!system_->openRead(0)) return;
        MR_Message error;
        // The model's element is looked up in the system database, so that one has to be open
        // first.
        model_.reset(DB_DB::construct(system_->findElement("/*TEAM/MODEL"), error));
        if (!model_ || !model_->openWrite()) return;
        const DB_Element zone = model_->findElement("/Z1");
        for (int i = 0; i < kElements; ++i) {
            // Creating makes the new equipment current, as the read of its reference below relies
            // on. Without going back to the zone, the next one would be asked for under the
            // equipment just made.
            if (!zone->elGoto()) return;
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("EQUI"));
            std::array<int32_t, 2> made{};
            krv::DGETF(krv::name_code("REF"), made);
            // One check covers both the creation and the reading of the reference, so no element
            // is listed from a failed step.
            if (krv::db_last_error() != 0) return;
            elements_.emplace_back(DB_Ref(made[0], made[1]));
        }
        // Two integers for each element, 2,000 in all: element i lies at positions 2i and 2i + 1.
        pairs_ = DB_Utils::vectorToInt(elements_, 0);
        ready_ = model_->saveWork("equipment to claim");
    }
    // The pointers are tested because the constructor may have stopped before making them. The
    // model is closed before the system database it was found through.
    ~ClaimModel() {
        if (model_) static_cast<void>(model_->close());
        if (system_) static_cast<void>(system_->close());
    }

    bool ready() const { return ready_; }
    // Call only when ready() is true; otherwise the pointer may be null.
    DB_DB& model() { return *model_; }
    const std::vector<DB_Element>& elements() const { return elements_; }
    const std::vector<int32_t>& pairs() const { return pairs_; }

    bool give_back() {
        // The count is of elements, not integers: 1,000 for the 2,000 integers in the list.
        krv::DRLSEL(model_->number(), pairs_, kElements);
        return take_kernel_error() == 0;
    }

private:
    // Declared first, so it is destroyed after the database objects that use the kernel.
    tools::KernelUse kernel_;
    std::unique_ptr<DB_DB> system_;
    std::unique_ptr<DB_DB> model_;
    std::vector<DB_Element> elements_;
    std::vector<int32_t> pairs_;
    bool ready_ = false;
};

ClaimModel& claim_model() {
    // The constructor calls locations(), so that static is complete before this one and is
    // destroyed after it: the sample's folder is removed only once the model is closed.
    static ClaimModel model;
    return model;
}

void BM_ClaimOfTheListThroughTheDatabaseObject(benchmark::State& state) {
    ClaimModel& model = claim_model();
    if (!model.ready()) {
        state.SkipWithError("the model cannot be made");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        model.give_back();
        state.ResumeTiming();
        // One call for the whole list, with its 1,000 elements counted as one iteration.
        if (!model.model().claim(model.elements(), false)) {
            state.SkipWithError(model.model().returnError().Format().c_str());
            break;
        }
    }
    model.give_back();
}
BENCHMARK(BM_ClaimOfTheListThroughTheDatabaseObject)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SingleKernelClaims(benchmark::State& state) {
    ClaimModel& model = claim_model();
    if (!model.ready()) {
        state.SkipWithError("the model cannot be made");
        return;
    }
    const std::vector<int32_t>& pairs = model.pairs();
    for (auto _ : state) {
        state.PauseTiming();
        model.give_back();
        state.ResumeTiming();
        for (int i = 0; i < kElements; ++i) {
            // Takes the two integers of element i: for i = 3 the part begins at 6 and holds
            // positions 6 and 7. The final 1 is the count of elements.
            krv::DCLMEL(model.model().number(), std::span<const int32_t>(pairs).subspan(2 * static_cast<std::size_t>(i), 2), 1);
        }
        if (take_kernel_error() != 0) {
            state.SkipWithError("a single claim failed");
            break;
        }
    }
    // Leaves the shared model without these claims for whatever runs next in the process.
    model.give_back();
}
// Wall-clock time is reported, so waiting on the file counts as well as processor time.
BENCHMARK(BM_SingleKernelClaims)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
