// SPLCRE over a pipe of 200 straight branches of 50 shop members each (ten
// flanged valves between gaskets, 200 mm of tube between them), beside the
// walk alone: every branch's members read as the numbering reads them (type,
// shop flag, p-points, end codes, tube lengths and tube shop answers) with
// nothing searched or written. Goal: numbering within 2 times the walk.
//
// The pipe is written into a copy of the sample's model text in the run's
// own folder before the sample builder makes ABC from it.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "bench/module/extended_sample.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/splnum/spool_branch_facts.h"
#include "drawings/spool/splnum/spool_name_codes.h"
#include "drawings/spool/splnum/spool_numbering.h"
#include "drawings/spool/splnum/spool_numbering_record.h"
#include "drawings/spool/splnum/spool_text_access.h"
#include "system/memory/memory_areas.h"

namespace {

using krv::bench::model_position;

constexpr std::string_view kPassword = "Bench-spool-numbers-3";
// The set-up checks the pipe's branch count against this number. With ten groups of five in each
// branch, a run covers 200 * 50 = 10,000 members.
constexpr int kBranches = 200;
constexpr int kGroups = 10;  // five members each
// Distance between the starts of neighbouring groups. It must stay above 325, the offset of a
// group's last flange: at 600 the next group starts 275 beyond that flange, which leaves room for
// the tube.
constexpr double kPitch = 600.0;

using Reference = std::array<int32_t, 2>;

// Each owner is written before its members, one indentation level deeper per step down. The branch
// names run from /SN-P1/B1 to /SN-P1/B200.
std::string generated_pipe_text() {
    std::string text = "    SITE /SITESN\n        ZONE /ZSN\n            PIPE /SN-P1  PSPE /A1\n";
    constexpr double kZ = 1000.0;
    for (int b = 0; b < kBranches; ++b) {
        // Branches lie parallel and 1000 apart: y runs from -200000 for the first to -1000 for the
        // last, so no two share a line.
        const double y = -200000.0 + 1000.0 * b;
        const double x0 = -100000.0;
        // The tail lies 200 past ten full pitches: -100000 + 6000 + 200 = -93800. The last flange
        // is at -100000 + 200 + 5400 + 325 = -94075, so 275 remain between the two positions.
        const double end = x0 + kPitch * kGroups + 200.0;
        text += "                BRAN /SN-P1/B" + std::to_string(b + 1) + "  PSPE /A1  HPOS " +
                model_position(x0, y, kZ) + "  HDIR (-1 0 0)  HBOR 100  HCON \"BWD\"  TPOS " +
                model_position(end, y, kZ) + "  TDIR (1 0 0)  TBOR 100  TCON \"BWD\"  HSTU /A1-TUBE-100\n";
        for (int g = 0; g < kGroups; ++g) {
            const double s = x0 + 200.0 + kPitch * g;
            const auto at = [&](double d) { return model_position(s + d, y, kZ); };
            const std::string tube = "  LSTU /A1-TUBE-100  SHOP true\n";
            text += "                    FLAN  POS " + at(0) + "  SPRE /A1-FLAN-100" + tube;
            text += "                    GASK  POS " + at(45) + "  SPRE /A1-GASK-100" + tube;
            text += "                    VALV  POS " + at(162.5) + "  SPRE /A1-VALV-100" + tube;
            text += "                    GASK  POS " + at(277) + "  SPRE /A1-GASK-100" + tube;
            // The closing flange is turned by half a turn, so its arrive and leave points are
            // given explicitly as 2 and 1.
            text += "                    FLAN  POS " + at(325) +
                    "  ORI (0 0 180)  SPRE /A1-FLAN-100  ARRI 2  LEAV 1" + tube;
        }
    }
    return text;
}

// The flag stays false on every early return of the set-up, so a benchmark has to test it before
// it uses the other fields.
struct GeneratedPipe {
    bool ready = false;
    Reference pipe{};
    std::vector<Reference> branches;
    int32_t list = 0;
};

// Built on the first call and shared by both benchmarks. Each calls it ahead of its timing loop,
// so the set-up is not part of the measured time.
const GeneratedPipe& generated_pipe() {
    static const GeneratedPipe made = [] {
        GeneratedPipe g;
        // The workspace and the session are static so that they outlive this lambda; the
        // benchmarks read the open model long after it returns. Statics are destroyed in reverse
        // order, so the session goes before the folder its data came from.
        static BenchWorkspace source("krv-spool-numbering-data-");
        const std::string data = krv::bench::sample_data_with_model(source, generated_pipe_text());
        if (data.empty()) return g;
        static krv::bench::SampleSession session("krv-spool-numbering-bench-", kPassword, false, data);
        if (!session.ready) return g;
        krv::MDENCO("/SN-P1", g.pipe);
        if (krv::db_last_error() != 0 || !krv::go_to_reference(g.pipe)) return g;
        // Members are counted from 1 and always from the pipe, hence the step back up after each
        // one. The first number with no member ends the loop.
        for (int32_t b = 1; krv::move_down(krv::kDbDirectionFromStart, b); ++b) {
            g.branches.push_back(krv::current_reference());
            krv::return_up();
        }
        // The loop ends on a move that fails, so its error is cleared before the calls below.
        krv::db_clear_error();
        // The catalogue's families plugged as at the module's start-up, so
        // that the members' p-points are read from their catalogue entries.
        krv::KRVPPG();
        krv::CATPPG();
        int32_t area = 0;
        krv::HCRTAR(" ", area);
        krv::HCRTEL(area, 0, 0, g.list);
        // SPLCRE takes no arguments; the list is handed over through this shared record, so
        // fill_branch_list must fill the same list.
        krv::numbering_lists().branch_list = g.list;
        // A pipe that came out with fewer branches would time less work than the benchmark states,
        // so it counts as not made.
        g.ready = g.branches.size() == static_cast<std::size_t>(kBranches);
        return g;
    }();
    return made;
}

// Empties the list and then appends three words per branch, the two of its reference and a zero.
// Each triple starts one past the current length, at 1, 4, 7 and so on, up to 600 words for 200
// branches.
void fill_branch_list(const GeneratedPipe& g) {
    krv::HLENIR(g.list, 0);
    for (const Reference& branch : g.branches) {
        const std::array<int32_t, 3> triple{branch[0], branch[1], 0};
        krv::HPUTIA(g.list, krv::HQLNIR(g.list) + 1, triple, 3);
    }
}

void SpoolNumberingOfThePipe(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    krv::SpoolNumberingRecord& record = krv::spool_numbering_record();
    // The pipe, mode, function and prefix are set once, since they are the same for every run;
    // only the counters and the list are renewed inside the loop.
    krv::numbering_record().identified_element = g.pipe;
    krv::numbering_record().identified_type = krv::spool_names::kPipe;
    krv::set_spool_numbering_mode(krv::kSpoolModeUpdate);
    record.function = krv::kSpoolFunctionPlain;
    krv::assign_counted(record.working_prefix, "SN-");
    for (auto _ : state) {
        // Both counters go back to zero so that each run starts its numbering from the same point
        // and does not continue from the last one.
        record.smax = 0;
        record.current_spool = 0;
        fill_branch_list(g);
        krv::SPLCRE();
        benchmark::DoNotOptimize(record.smax);
    }
    // This is the value left by the last run, not a sum over the runs.
    state.counters["spools"] = static_cast<double>(record.smax);
}

void WalkAloneOfTheSameBranches(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    std::size_t members = 0;
    for (auto _ : state) {
        members = 0;
        // The walk does not read this list. Filling it here gives both benchmarks the same
        // overhead, so the comparison is between the numbering and the walk.
        fill_branch_list(g);
        // Summing the member counts gives the walk a result that has to be kept; fifty members in
        // each branch make 10,000.
        for (const Reference& branch : g.branches) members += krv::spool_facts::branch_facts(branch).members.size();
        benchmark::DoNotOptimize(members);
    }
    state.counters["members"] = static_cast<double>(members);
}

BENCHMARK(SpoolNumberingOfThePipe)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkAloneOfTheSameBranches)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
