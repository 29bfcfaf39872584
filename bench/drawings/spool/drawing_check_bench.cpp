// The path check of a spool drawing of 500 pieces on one branch of 5,000
// components (groups of ten, shop and field in turn, so that every group is
// a piece of its own), beside the same check once it has passed, which the
// remembered checks answer with one look-up. Goal: the second check at least
// 1,000 times faster than the first.
//
// The branch is written into a copy of the sample's model text; the drawing
// is made under the sample's isometric register, its pieces formed by the
// engine from the first uncovered component along the branch.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "bench/module/extended_sample.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/spool/engine/spool_checked_drawings.h"
#include "drawings/spool/engine/spool_entries.h"
#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/krv_spool/spool_piece.h"
#include "model/elements/objects/db_object.h"
#include "system/text/name_codes.h"

namespace {

using krv::bench::model_position;
using Reference = std::array<int32_t, 2>;

constexpr std::string_view kPassword = "Bench-drawing-check-5";
// Each group is two runs of five components, so 500 groups give the 5,000.
constexpr int kGroups = 500;
constexpr double kPitch = 400.0;  // a flange, gasket and valve run of five every 400 mm

// Builds the model text of a site, zone, pipe and one straight branch along X, with the components
// in the order they are met from head to tail.
std::string generated_branch_text() {
    std::string text = "    SITE /SITESCK\n        ZONE /ZSCK\n            PIPE /SCK-P1  PSPE /A1\n";
    constexpr double kY = -300000.0;
    constexpr double kZ = 1000.0;
    const double x0 = -100000.0;
    // The 1,000 runs take 400,000 mm, which puts the tail at 300,200. The last flange stands at
    // 300,125, so 75 mm are left after it, as between runs.
    const double end = x0 + kPitch * 2 * kGroups + 200.0;
    text += "                BRAN /SCK-P1/B1  PSPE /A1  HPOS " + model_position(x0, kY, kZ) +
            "  HDIR (-1 0 0)  HBOR 100  HCON \"BWD\"  TPOS " + model_position(end, kY, kZ) +
            "  TDIR (1 0 0)  TBOR 100  TCON \"BWD\"  HSTU /A1-TUBE-100\n";
    for (int g = 0; g < kGroups; ++g) {
        // Even groups are shop and odd ones field, and all ten components of a group carry the
        // same value. Neighbouring groups therefore always differ, which is what parts the pieces.
        const std::string tube = std::string("  LSTU /A1-TUBE-100  SHOP ") + (g % 2 == 0 ? "true" : "false") + "\n";
        for (int run = 0; run < 2; ++run) {
            // The start of a run: group 1, run 0 gives -100000 + 200 + 400 * 2 = -99000. The
            // offsets below go up to 325, short of the next run at 400.
            const double s = x0 + 200.0 + kPitch * (2 * g + run);
            const auto at = [&](double d) { return model_position(s + d, kY, kZ); };
            text += "                    FLAN  POS " + at(0) + "  SPRE /A1-FLAN-100" + tube;
            text += "                    GASK  POS " + at(45) + "  SPRE /A1-GASK-100" + tube;
            text += "                    VALV  POS " + at(162.5) + "  SPRE /A1-VALV-100" + tube;
            text += "                    GASK  POS " + at(277) + "  SPRE /A1-GASK-100" + tube;
            // The closing flange is turned half round, so its arrive and leave points are swapped
            // to keep the branch running the same way.
            text += "                    FLAN  POS " + at(325) + "  ORI (0 0 180)  SPRE /A1-FLAN-100  ARRI 2  LEAV 1" +
                    tube;
        }
    }
    return text;
}

// The flag turns true only after the drawing has passed its check; every earlier way out leaves it
// false, and the benchmarks then skip with an error.
struct GeneratedDrawing {
    bool ready = false;
    Reference drawing{};
    int pieces = 0;
};

// Lists the members in branch order, which form_pieces depends on. A branch that cannot be reached
// gives an empty list, and so no pieces.
std::vector<Reference> branch_members(const Reference& branch) {
    std::vector<Reference> members;
    if (!krv::go_to_reference(branch)) return members;
    // Members count from 1 and the loop ends at the first move that fails. Each successful move is
    // undone by return_up, because the next one must start from the branch again.
    for (int32_t m = 1; krv::move_down(krv::kDbDirectionFromStart, m); ++m) {
        members.push_back(krv::current_reference());
        krv::return_up();
    }
    // Running off the end is the normal way out of the loop, so no error from it may stay behind
    // for later calls.
    krv::db_clear_error();
    return members;
}

// The pieces the engine forms, one from each component along the branch
// that no piece made so far holds.
int form_pieces(const Reference& drawing, const std::vector<Reference>& members) {
    // The drawing was just created through the kernel calls, so objects are looked up afresh here,
    // and the cache is emptied again before the check.
    DB_Object::clearCache();
    DB_Object* owner = DB_Object::find(DB_Ref(drawing.data()));
    if (owner == nullptr) return 0;
    SpoolItemSet covered;
    int made = 0;
    for (const Reference& member : members) {
        DB_Object* component = DB_Object::find(DB_Ref(member.data()));
        if (component == nullptr) continue;
        const SpoolItem item(component, false);
        // A piece usually holds several components. Once the first of a group has made its piece,
        // the others it took in are passed over here.
        if (covered.contains(item)) continue;
        SpoolPiece piece(item, 0);
        // An invalid or empty piece gets -1 and so shares the failure path with a createUnder that
        // does not return 0. One failure gives up the whole drawing: the count returned is 0,
        // which the caller does not accept.
        const int32_t created = piece.isValidAndNotEmpty() ? piece.createUnder(owner) : -1;
        if (created != 0) {
            std::fprintf(stderr, "piece %d not made: %d\n", made + 1, created);
            return 0;
        }
        // All items of the piece are marked before the next member is looked at; without this each
        // of them would start a piece of its own.
        for (const SpoolItem& held : piece.items()) covered.insert(held);
        ++made;
    }
    DB_Object::clearCache();
    return made;
}

const GeneratedDrawing& generated_drawing() {
    static const GeneratedDrawing made = [] {
        GeneratedDrawing g;
        // The workspace and the session are static because the benchmarks go on using the database
        // after this lambda returns. The session is made later and so is destroyed first, while
        // its source data still exists.
        static BenchWorkspace source("krv-drawing-check-data-");
        const std::string data = krv::bench::sample_data_with_model(source, generated_branch_text());
        if (data.empty()) return g;
        static krv::bench::SampleSession session("krv-drawing-check-bench-", kPassword, false, data);
        if (!session.ready) return g;
        krv::KRVPPG();
        krv::CATPPG();
        krv::ISOPPG();
        Reference branch{};
        Reference register_element{};
        krv::MDENCO("/SCK-P1/B1", branch);
        krv::MDENCO("/P2-ISO", register_element);
        if (krv::db_last_error() != 0 || !krv::go_to_reference(register_element)) return g;
        // The register was made current just above, so the drawing is created under it and becomes
        // the element whose reference is read next.
        if (!krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("SPLDRG"))) return g;
        g.drawing = krv::current_reference();
        krv::db_clear_error();
        try {
            g.pieces = form_pieces(g.drawing, branch_members(branch));
        } catch (...) {
            return g;
        }
        // The status starts at -1, so a check that never sets it counts as failed. Only a drawing
        // that passes is of use, since the second benchmark measures the answer remembered for a
        // passed check.
        int32_t status = -1;
        spoolResetChecks();
        spoolDrawingCheck(g.drawing.data(), status);
        g.ready = status == 0 && g.pieces > 1;
        if (!g.ready) std::fprintf(stderr, "drawing of %d pieces, check status %d\n", g.pieces, status);
        return g;
    }();
    return made;
}

void FirstCheckOfTheDrawing(benchmark::State& state) {
    const GeneratedDrawing& g = generated_drawing();
    if (!g.ready) return state.SkipWithError("the generated drawing could not be made or does not pass its check");
    int32_t status = 0;
    for (auto _ : state) {
        // Forgetting the remembered checks in every pass forces the full check each time; the
        // reset itself is part of the measured time.
        spoolResetChecks();
        spoolDrawingCheck(g.drawing.data(), status);
        benchmark::DoNotOptimize(status);
    }
    state.counters["pieces"] = g.pieces;
    state.counters["status"] = status;
}

void SecondCheckOfTheDrawing(benchmark::State& state) {
    const GeneratedDrawing& g = generated_drawing();
    if (!g.ready) return state.SkipWithError("the generated drawing could not be made or does not pass its check");
    int32_t status = 0;
    // One reset and one full check outside the loop put the remembered answer in place, whichever
    // benchmark ran before. There must be no reset inside the loop.
    spoolResetChecks();
    spoolDrawingCheck(g.drawing.data(), status);
    for (auto _ : state) {
        spoolDrawingCheck(g.drawing.data(), status);
        benchmark::DoNotOptimize(status);
    }
    state.counters["pieces"] = g.pieces;
    state.counters["status"] = status;
}

BENCHMARK(FirstCheckOfTheDrawing)->Unit(benchmark::kMillisecond);
// The units differ by 1,000, so the goal is met when this figure is no larger than the one above:
// 30 ms for the first check allows 30 microseconds here.
BENCHMARK(SecondCheckOfTheDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
