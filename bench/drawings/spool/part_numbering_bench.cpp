// PRTRUN on a generated pipe of 200 chained branches of 50 members each
// (elbows, tees, flanged valves between gaskets), numbered from PMAX 0,
// beside a plain baseline in the same run: the same members made current,
// their type, specification, stored number and arrive and leave p-points
// read, then one std::sort of as many (class, spool, group, -bore, branch,
// position) tuples. Goal: numbering within 2.5 times the baseline, since the
// grouping is linear passes over the lists and each group's order one stable
// sort, so that numbering costs the walk, the sort and one write per entry.
// The goal stands against the walk and sort with the specification searches
// the flanged joints' bolting must make (a stud and a washer per bolt).
//
// The pipe is written into a copy of the sample's model text in the run's
// own folder before the sample builder makes ABC from it; each branch's
// tail is the next branch's head.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "bench/module/bolt_item_search.h"
#include "bench/module/extended_sample.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/part_entries.h"
#include "drawings/spool/prtnum/part_numbering_command.h"
#include "model/catalogue/bolting.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "tests/drawings/spool/number_assignment/numbering_work.h"

namespace {

using krv::bench::model_position;

constexpr std::string_view kPassword = "Bench-part-numbers-3";
constexpr int kBranches = 200;
constexpr int kMembers = 50;
constexpr int kLegComponents = 7;
constexpr double kLegLength = 1900.0;
constexpr double kBranchLength = 8 * kLegLength;
constexpr int32_t kPipeType = krv::name_code("PIPE");
constexpr int32_t kHighestNumber = krv::name_code("PMAX");
constexpr int32_t kSpecReference = krv::name_code("SPRE");
constexpr int32_t kComponentNumber = krv::name_code("PTNO");
constexpr int32_t kArrive = krv::name_code("ARRI");
constexpr int32_t kLeave = krv::name_code("LEAV");

using Reference = std::array<int32_t, 2>;

std::string branch_name(int b) { return "/PN-P1/B" + std::to_string(b); }

// One branch of kMembers members along +X from x0: legs of an elbow, a tee
// and a flanged valve between gaskets.
std::string branch_text(int b, double x0) {
    const auto at = [&](double s) { return model_position(x0 + s, 0.0, 1000.0); };
    std::string text = "                BRAN " + branch_name(b) + "  PSPE /A1  HPOS " + at(0) +
                       "  HDIR (1 0 0)  HBOR 50  HCON \"BWD\"  TPOS " + at(kBranchLength) +
                       "  TDIR (-1 0 0)  TBOR 50  TCON \"BWD\"  HSTU /A1-TUBE-50";
    if (b > 1) text += "  HREF " + branch_name(b - 1);
    if (b < kBranches) text += "  TREF " + branch_name(b + 1);
    text += "\n";
    const std::array<std::pair<double, std::string>, kLegComponents> leg{{
        {300.0, "ELBO  ORI (0 0 -90)  ANGL 90  SPRE /A1-ELBO-50-SR"},
        {700.0, "TEE  ORI (90 0 0)  SPRE /A1-TEE-50"},
        {1100.0, "FLAN  ORI (0 0 0)  SPRE /A1-FLAN-50"},
        {1145.0, "GASK  ORI (0 0 0)  SPRE /A1-GASK-50"},
        {1237.0, "VALV  ORI (0 0 0)  SPRE /A1-VALV-50"},
        {1326.0, "GASK  ORI (0 0 0)  SPRE /A1-GASK-50"},
        {1374.0, "FLAN  ORI (0 0 180)  SPRE /A1-FLAN-50  ARRI 2  LEAV 1"},
    }};
    for (int m = 0; m < kMembers; ++m) {
        const auto& [offset, line] = leg[static_cast<std::size_t>(m % kLegComponents)];
        const double s = (m / kLegComponents) * kLegLength + offset;
        const std::size_t type_end = line.find(' ');
        text += "                    " + line.substr(0, type_end) + "  POS " + at(s) + line.substr(type_end) +
                "  LSTU /A1-TUBE-50\n";
    }
    return text;
}

std::string generated_pipe_text() {
    std::string text = "    SITE /SITEPN\n        ZONE /ZPN\n            PIPE /PN-P1  PSPE /A1  PMAX 0\n";
    for (int b = 1; b <= kBranches; ++b) text += branch_text(b, -2.0e6 + (b - 1) * kBranchLength);
    return text;
}

struct GeneratedPipe {
    bool ready = false;
    Reference pipe{};
    std::vector<std::vector<Reference>> members;  // by branch
};

const GeneratedPipe& generated_pipe() {
    static const GeneratedPipe made = [] {
        GeneratedPipe g;
        static BenchWorkspace source("krv-part-numbering-data-");
        const std::string data = krv::bench::sample_data_with_model(source, generated_pipe_text());
        if (data.empty()) return g;
        static krv::bench::SampleSession session("krv-part-numbering-bench-", kPassword, false, data);
        if (!session.ready) return g;
        krv::MDENCO("/PN-P1", g.pipe);
        if (krv::db_last_error() != 0 || !krv::go_to_reference(g.pipe)) return g;
        for (int32_t b = 1; krv::move_down(krv::kDbDirectionFromStart, b); ++b) {
            std::vector<Reference> list;
            for (int32_t m = 1; krv::move_down(krv::kDbDirectionFromStart, m); ++m) {
                list.push_back(krv::current_reference());
                krv::return_up();
            }
            g.members.push_back(std::move(list));
            krv::return_up();
        }
        krv::db_clear_error();
        krv::KRVPPG();
        krv::CATPPG();
        krv::testing::start_numbering_work();
        g.ready = g.members.size() == kBranches && g.members.back().size() == kMembers;
        return g;
    }();
    return made;
}

void run_step(int32_t step) { krv::PRTNU(step); }

// The numbers of the last run removed and PMAX set back to 0.
void clear_numbers(const GeneratedPipe& g) {
    krv::NumberingRecord& record = krv::numbering_record();
    run_step(1);
    run_step(2);
    record.identified_element = g.pipe;
    record.identified_type = kPipeType;
    run_step(8);
    bool ok = false;
    krv::BPUTI(kHighestNumber, 0, g.pipe, kPipeType, ok);
    krv::db_clear_error();
}

void PartNumberingRun(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    krv::NumberingRecord& record = krv::numbering_record();
    int32_t highest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear_numbers(g);
        run_step(1);
        run_step(2);
        run_step(9);
        record.identified_element = g.pipe;
        record.identified_type = kPipeType;
        state.ResumeTiming();
        run_step(7);
        highest = record.highest_number;
        benchmark::DoNotOptimize(highest);
    }
    state.counters["numbers"] = static_cast<double>(highest);
}

// The same run in check mode: the walk and the bolting with the stored
// numbers compared, no number given or written, to tell the walk's share of
// the run from the numbering's.
void PartNumberingCheck(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    krv::NumberingRecord& record = krv::numbering_record();
    for (auto _ : state) {
        state.PauseTiming();
        clear_numbers(g);
        run_step(1);
        run_step(5);
        run_step(9);
        record.identified_element = g.pipe;
        record.identified_type = kPipeType;
        state.ResumeTiming();
        run_step(7);
        benchmark::DoNotOptimize(record.warning_flag);
    }
}

// The members made current, the attributes and p-points the walk reads,
// then one sort of as many numbering tuples; the count of tuples.
std::size_t plain_walk_and_sort(const GeneratedPipe& g) {
    using Tuple = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
    static std::vector<Tuple> tuples;
    tuples.clear();
    int32_t branch = 0;
    for (const std::vector<Reference>& list : g.members) {
        ++branch;
        int32_t place = 0;
        for (const Reference& member : list) {
            krv::go_to_reference(member);
            const int32_t type = krv::current_element_type();
            Reference spec{};
            krv::read_reference(kSpecReference, spec);
            int32_t number = 0;
            krv::read_integer(kComponentNumber, number);
            float bore = 0.0F;
            for (const int32_t end : {kArrive, kLeave}) {
                int32_t ppoint = 0;
                krv::read_integer(end, ppoint);
                std::array<float, 3> at{};
                std::array<float, 3> direction{};
                int32_t connection = 0;
                int32_t status = 0;
                krv::PPOINT(ppoint, at, direction, bore, connection, 0, status);
            }
            tuples.emplace_back(2, 1, type % 8, -static_cast<int32_t>(bore), branch, ++place);
        }
    }
    krv::db_clear_error();
    std::sort(tuples.begin(), tuples.end());
    benchmark::DoNotOptimize(tuples.data());
    return tuples.size();
}

void PlainWalkAndSort(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    std::size_t tuples = 0;
    for (auto _ : state) tuples = plain_walk_and_sort(g);
    state.counters["tuples"] = static_cast<double>(tuples);
}

// The plain walk and sort, and the specification searches the flanged
// joints' bolting must make: each valve's two joints, four bolts each, a
// stud and a washer searched for each bolt.
void PlainWalkSortAndSearches(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    Reference bolting{};
    krv::MDENCO("/A1-BOLTING", bolting);
    krv::db_clear_error();
    constexpr int32_t kValveType = krv::name_code("VALV");
    constexpr int kBoltsAValve = 2 * 4;  // two joints of /C-FLAN-50-BS and /C-VALV-50-BS: NOFF 4
    int64_t searches = 0;
    for (auto _ : state) {
        plain_walk_and_sort(g);
        searches = 0;
        for (const std::vector<Reference>& list : g.members) {
            for (const Reference& member : list) {
                krv::go_to_reference(member);
                if (krv::current_element_type() != kValveType) continue;
                for (int bolt = 0; bolt < kBoltsAValve; ++bolt) {
                    if (krv::bench::search_bolt_item(bolting, "STUD", true) != 0 || krv::bench::search_bolt_item(bolting, "WASH", false) != 0) {
                        return state.SkipWithError("no bolt item was found");
                    }
                    searches += 2;
                }
            }
        }
        krv::db_clear_error();
    }
    state.counters["searches"] = static_cast<double>(searches);
}

BENCHMARK(PartNumberingRun)->Unit(benchmark::kMillisecond);
BENCHMARK(PartNumberingCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWalkAndSort)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWalkSortAndSearches)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
