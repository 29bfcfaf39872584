// 200 free valves placed on a branch of 50 legs, four to a leg, each leg a
// straight run of 2 m between two valves the user placed: every valve is
// placed after the one before it by the router's placement, with its
// connection components and the clash detector's test of each trial.
// Reported per component placed; there is no other implementation to set
// it against, so the figure stands alone.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <vector>

#include "bench/module/sample_elements.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/guarded_puts.h"
#include "module/krvmain/router_state.h"
#include "module/logical_words.h"
#include "piping/autorouter/branch.h"
#include "system/text/name_codes.h"

namespace {

using krv::ElementRef;

constexpr std::string_view kPassword = "Bench-place-5";
constexpr int kLegs = 50;
constexpr int kFreePerLeg = 4;
// 50 legs of 4 valves give 200. The build checks its count against this, and the reported time per
// component divides by it.
constexpr int kFree = kLegs * kFreePerLeg;
constexpr float kLegLength = 2000.0F;
constexpr float kNorth = 60000.0F;

// Made on the first call and shared by later ones. Its ready flag has to be true before the model
// is built from its elements.
krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-placement-bench-", kPassword, false);
    return made;
}

using krv::bench::element;
using krv::bench::make;

// The put reports through its last argument. Returning that flag lets callers chain puts with &&
// and stop at the first one that fails.
bool put_reference(std::string_view attribute, const ElementRef& value, const ElementRef& at, std::string_view type) {
    bool ok = false;
    krv::BPUTF(krv::pack_name(attribute), value, at, krv::pack_name(type), ok);
    return ok;
}

bool put_reals(std::string_view attribute, std::array<float, 3> value, const ElementRef& at, std::string_view type) {
    bool ok = false;
    krv::BPUTRA(krv::pack_name(attribute), value, 3, at, krv::pack_name(type), ok);
    return ok;
}

// RLOC is 0 for the fixed valves and 1 for the free ones, and is written only when both references
// went in.
bool put_valve(const ElementRef& valve, int placement) {
    bool ok = put_reference("SPRE", element("/A1-VALV-50"), valve, "VALV") &&
              put_reference("LSTU", element("/A1-TUBE-50"), valve, "VALV");
    if (ok) krv::BPUTI(krv::pack_name("RLOC"), placement, valve, krv::pack_name("VALV"), ok);
    return ok;
}

// Holds the whole branch rather than one leg, with the free valves in the order they were made,
// leg by leg. The ready flag stays false when the build stops early.
struct Leg {
    ElementRef branch{};
    std::vector<ElementRef> free;
    bool ready = false;
};

Leg build() {
    Leg made;
    krv::KRVPPG();
    const ElementRef pipe = make(element("/PZ"), "PIPE", "/PLACING");
    made.branch = make(pipe, "BRAN", "/PLACING/B1");
    const ElementRef& branch = made.branch;
    // Head and tail face each other along X. The tail is at 2000 * 51 = 102000, the same point as
    // the last fixed valve (leg 50), and the first fixed valve is at 2000.
    bool ok = put_reference("PSPE", element("/A1"), branch, "BRAN") &&
              put_reals("HPOS", {0, kNorth, 0}, branch, "BRAN") && put_reals("HDIR", {1, 0, 0}, branch, "BRAN") &&
              put_reals("TPOS", {kLegLength * (kLegs + 1), kNorth, 0}, branch, "BRAN") &&
              put_reals("TDIR", {-1, 0, 0}, branch, "BRAN");
    if (!ok) return made;
    krv::BPUTR(krv::pack_name("HBOR"), 50.0F, branch, krv::pack_name("BRAN"), ok);
    if (ok) krv::BPUTR(krv::pack_name("TBOR"), 50.0F, branch, krv::pack_name("BRAN"), ok);
    if (ok) krv::BPUTL(krv::pack_name("LHEA"), krv::kRoutineTrue, branch, krv::pack_name("BRAN"), ok);
    if (ok) krv::BPUTL(krv::pack_name("LTAI"), krv::kRoutineTrue, branch, krv::pack_name("BRAN"), ok);
    if (!ok) return made;
    // Runs once more than there are legs, as 50 legs need 51 fixed valves. The last one closes leg
    // 49 and has no free valves after it.
    for (int leg = 0; leg <= kLegs; ++leg) {
        const std::string name = "/PLACING-S" + std::to_string(leg);
        const ElementRef fixed = make(branch, "VALV", name);
        if (!put_valve(fixed, 0) || !put_reals("POS", {kLegLength * (leg + 1), kNorth, 0}, fixed, "VALV"))
            return made;
        if (leg == kLegs) break;
        for (int n = 1; n <= kFreePerLeg; ++n) {
            const ElementRef free = make(branch, "VALV", name + "-F" + std::to_string(n));
            if (!put_valve(free, 1)) return made;
            // A free valve gets no POS. Its POSI flag is written false instead, which leaves the
            // position to the router.
            krv::BPUTL(krv::pack_name("POSI"), krv::logical_word(false), free, krv::pack_name("VALV"), ok);
            made.free.push_back(free);
        }
    }
    made.ready = static_cast<int>(made.free.size()) == kFree;
    return made;
}

// Built once. A failed build is kept too, so later calls see ready false again rather than a
// second attempt.
const Leg& model() {
    static const Leg made = build();
    return made;
}

DB_Element handle(const ElementRef& words) { return DB_Element(DB_Ref(words[0], words[1])); }

// Each free valve after the member before it; the number placed cleanly.
int place_all(RR_Branch& branch, const std::vector<RR_PipingComponent*>& free) {
    int placed = 0;
    for (RR_PipingComponent* component : free) {
        RR_PipingComponent* out = nullptr;
        // A return of 0 counts as placed. The neighbour is looked up at the moment of placing, so
        // the list has to run in branch order: each valve is set against one that already has its
        // place.
        if (component->place(branch.neighbourComponent(component, 1), 0, false, out) == 0) ++placed;
    }
    return placed;
}

// What the router put in goes, and the free valves are unplaced again.
void take_back(RR_Branch& branch, const std::vector<RR_PipingComponent*>& free) {
    // The next member is fetched first, because the current object may be deleted in the body and
    // could not be asked afterwards.
    for (DB_RouterObject* at = branch.firstMemberObject(); at != nullptr;) {
        DB_RouterObject* next = at->nextObject();
        auto* member = static_cast<RR_PipingComponent*>(at);
        if (at->isPipingComponent() && member->isInsertedByRouter()) {
            // The element is deleted through its object, so this call has to come before the
            // object itself is freed.
            member->deleteElement();
            delete member;
        }
        at = next;
    }
    for (RR_PipingComponent* component : free) component->unposition();
}

void PlaceFreeComponents(benchmark::State& state) {
    // The order matters: the model is built only once the session is ready. Both are made before
    // the timed loop, so their cost is not counted.
    if (!session().ready || !model().ready) return state.SkipWithError("the branch could not be made");
    // The router's distance tolerance, 1 mm, and a shortest tube of 100
    // for bore 50.
    krv::router_settings().stored_reference[0] = std::bit_cast<int32_t>(1.0F);
    // The branch bore of 50 lies between the 40 and 60 of this row, so its 100 applies.
    krv::router_settings().ranges = {{40.0F, 60.0F, 100.0F}};
    RR_Branch branch(handle(model().branch));
    // These pointers are used in each iteration. They outlive take_back, which frees only members
    // the router inserted.
    std::vector<RR_PipingComponent*> free;
    for (const ElementRef& words : model().free)
        free.push_back(branch.findMemberComponent(handle(words), nullptr, false));
    int placed = 0;
    for (auto _ : state) {
        placed = place_all(branch, free);
        // Undoing the placement is kept off the clock. It has to happen in each iteration, or the
        // next one would start with valves already placed.
        state.PauseTiming();
        take_back(branch, free);
        state.ResumeTiming();
    }
    state.counters["placed"] = placed;
    // Rate and invert together give seconds per component: 10 iterations in 1 s are 2000
    // components, so 0.0005 s each. All 200 are counted whatever the placed counter says.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFree,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(PlaceFreeComponents)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
