// The records of a pipe of 2,000 components (elbows, tees with short
// branches of their own, flanged valves) made by PBRAN in memory, beside a
// plain walk of the same members that reads each p-point once and appends
// one 14-word record to a std::vector. Goal: within 6 times, since the
// handlers read each p-point through the cached catalogue and the item table
// is the kernel's hash table, so nothing grows with the square of the pipe.
//
// The pipe is written into a copy of the sample's model text in the run's
// own folder before the sample builder makes ABC from it: a staircase of
// legs alternately along +Y and +X, each an elbow, a tee whose third
// p-point heads a memberless branch, and a flanged valve between gaskets.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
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
#include "drawings/isometric/extraction/bolt_lengths.h"
#include "drawings/isometric/extraction/branch_walk.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/pipe_header.h"
#include "drawings/isometric/extraction/ppoint_geometry.h"
#include "drawings/isometric/extraction/start_branch.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_option_indices.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace {

using krv::bench::model_position;

constexpr std::string_view kPassword = "Bench-branch-walk-5";
constexpr int kComponents = 2000;
constexpr int kLegComponents = 7;
constexpr double kLegLength = 1900.0;
constexpr double kTeeRunOffset = 104.8;  // the tee's p-point 3 from its centre
constexpr double kShortBranchLength = 300.0;
constexpr int32_t kTeeType = krv::name_code("TEE");

using Reference = std::array<int32_t, 2>;

// The pipe's site as model text, indented as the sample's model file is: the
// main branch /BW-P1/B1 of kComponents members, then one short branch per
// tee, headed at the tee's p-point 3 and open at its tail.
std::string generated_pipe_text() {
    constexpr double kZ = 1000.0;
    double cx = -128000.0;
    double cy = -128000.0;
    std::string main_members;
    std::string short_branches;
    int made = 0;
    int tees = 0;
    bool along_y = true;  // the first elbow turns the flow from +X into +Y
    double end_x = cx;
    double end_y = cy;
    for (int leg = 0; made < kComponents; ++leg, along_y = !along_y) {
        const double dx = along_y ? 0.0 : 1.0;
        const double dy = along_y ? 1.0 : 0.0;
        const auto at = [&](double s) { return model_position(cx + s * dx, cy + s * dy, kZ); };
        const std::string run_ori = along_y ? "(0 0 90)" : "(0 0 0)";
        const std::string back_ori = along_y ? "(0 0 -90)" : "(0 0 180)";
        std::vector<std::string> lines;
        lines.push_back("ELBO  POS " + at(0) + "  ORI " + (along_y ? "(0 180 0)" : "(0 0 -90)") +
                        "  ANGL 90  SPRE /A1-ELBO-100-LR");
        const std::string tee = "/BW-T" + std::to_string(tees + 1);
        const std::string branch = "/BW-P1/S" + std::to_string(tees + 1);
        lines.push_back("TEE " + tee + "  POS " + at(600) + "  ORI " + (along_y ? "(90 0 90)" : "(90 0 0)") +
                        "  CREF " + branch + "  SPRE /A1-TEE-100");
        lines.push_back("FLAN  POS " + at(1100) + "  ORI " + run_ori + "  SPRE /A1-FLAN-100");
        lines.push_back("GASK  POS " + at(1145) + "  ORI " + run_ori + "  SPRE /A1-GASK-100");
        lines.push_back("VALV  POS " + at(1262.5) + "  ORI " + run_ori + "  SPRE /A1-VALV-100");
        lines.push_back("GASK  POS " + at(1377) + "  ORI " + run_ori + "  SPRE /A1-GASK-100");
        lines.push_back("FLAN  POS " + at(1425) + "  ORI " + back_ori + "  SPRE /A1-FLAN-100  ARRI 2  LEAV 1");
        for (std::size_t k = 0; k < lines.size() && made < kComponents; ++k, ++made) {
            main_members += "                    " + lines[k] + "  LSTU /A1-TUBE-100\n";
            if (k != 1) continue;
            ++tees;
            const double tx = cx + 600 * dx;
            const double ty = cy + 600 * dy;
            short_branches += "                BRAN " + branch + "  PSPE /A1  HPOS " +
                              model_position(tx, ty, kZ + kTeeRunOffset) +
                              "  HDIR (0 0 1)  HBOR 100  HCON \"BWD\"  HREF " + tee + "  LHEA true  TPOS " +
                              model_position(tx, ty, kZ + kTeeRunOffset + kShortBranchLength) +
                              "  TDIR (0 0 -1)  TBOR 100  TCON \"BWD\"  HSTU /A1-TUBE-100\n";
        }
        end_x = cx + 1600 * dx;
        end_y = cy + 1600 * dy;
        if (made == kComponents) break;
        cx += kLegLength * dx;
        cy += kLegLength * dy;
    }
    const std::string tail_dir = along_y ? "(0 -1 0)" : "(-1 0 0)";
    return "    SITE /SITEBW\n        ZONE /ZBW\n            PIPE /BW-P1  PSPE /A1\n"
           "                BRAN /BW-P1/B1  PSPE /A1  HPOS " +
           model_position(-128000.0 - 1000.0, -128000.0, kZ) +
           "  HDIR (1 0 0)  HBOR 100  HCON \"BWD\"  LHEA true  TPOS " + model_position(end_x, end_y, kZ) + "  TDIR " +
           tail_dir + "  TBOR 100  TCON \"BWD\"  HSTU /A1-TUBE-100\n" + main_members + short_branches;
}

struct GeneratedPipe {
    bool ready = false;
    Reference pipe{};
    std::vector<Reference> branches;  // the main branch first
    std::vector<std::vector<Reference>> members;
    std::size_t components = 0;
};

const GeneratedPipe& generated_pipe() {
    static const GeneratedPipe made = [] {
        GeneratedPipe g;
        static BenchWorkspace source("krv-branch-walk-data-");
        const std::string data = krv::bench::sample_data_with_model(source, generated_pipe_text());
        if (data.empty()) return g;
        static krv::bench::SampleSession session("krv-branch-walk-bench-", kPassword, false, data);
        if (!session.ready) return g;
        krv::MDENCO("/BW-P1", g.pipe);
        if (krv::db_last_error() != 0 || !krv::go_to_reference(g.pipe)) return g;
        for (int32_t b = 1; krv::move_down(krv::kDbDirectionFromStart, b); ++b) {
            g.branches.push_back(krv::current_reference());
            std::vector<Reference> list;
            for (int32_t m = 1; krv::move_down(krv::kDbDirectionFromStart, m); ++m) {
                list.push_back(krv::current_reference());
                krv::return_up();
            }
            krv::db_clear_error();
            g.components += list.size();
            g.members.push_back(std::move(list));
            krv::return_up();
        }
        krv::db_clear_error();
        // The catalogue's families plugged and the sub-mode's areas made, as
        // at the module's start-up, the definitions reset.
        krv::KRVPPG();
        krv::CATPPG();
        krv::ISSARE();
        krv::TALVEF();
        // The sample's item codes hold no "/" and are longer than the
        // default maximum item-code length, which is not checked here.
        krv::ISOOPT().optionTrace[0] = -1;
        krv::ISOOPT().materialTableState = 0;
        g.ready = g.members.size() == 1 + static_cast<std::size_t>((kComponents + kLegComponents - 2) / kLegComponents) &&
                  g.members.front().size() == static_cast<std::size_t>(kComponents);
        return g;
    }();
    return made;
}

// The pipe's header and start branch, then its walk, as the run does them
// for each pipe; the number of words of the pipe section, 0 on a failure.
std::size_t walk_generated_pipe(const GeneratedPipe& g) {
    krv::IsoSharedRecord& shared = krv::iso_shared();
    krv::reset_transfer_section(krv::kPipeSection);
    krv::reset_transfer_section(krv::kMaterialTextSection);
    shared.pipeFailed = 0;
    shared.pipeSkipped = 0;
    krv::go_to_reference(g.pipe);
    krv::PIPEHD();
    krv::go_to_reference(g.pipe);
    krv::PINIT();
    int32_t interrupt = 0;
    krv::PBRAN(interrupt);
    if (interrupt != 0 || shared.pipeFailed != 0) return 0;
    return krv::HQIXIR(krv::ISOSEC(krv::kPipeSection)).size();
}

void PipeRecordsByTheBranchWalk(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    std::size_t words = 0;
    for (auto _ : state) {
        words = walk_generated_pipe(g);
        if (words == 0) return state.SkipWithError("the walk of the generated pipe failed");
        benchmark::DoNotOptimize(words);
    }
    state.counters["components"] = static_cast<double>(g.components);
    state.counters["branches"] = static_cast<double>(g.branches.size());
    state.counters["words"] = static_cast<double>(words);
}

// The same walk with bolting off for the run: the work the plain walk
// below matches. The joints' bolting (the bolt sets selected from the
// bolting specifications, their extra items and fitted lengths) is what the
// full walk does beyond it, and is timed apart by the bolt sets' benchmark.
void PipeRecordsWithoutBolting(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    int32_t& mode = krv::ISOOPT().IOPT[krv::iso_opt::kBoltingMode];
    const int32_t kept = mode;
    mode = mode / 10 * 10 + krv::kBoltingOff;
    std::size_t words = 0;
    for (auto _ : state) {
        words = walk_generated_pipe(g);
        if (words == 0) break;
        benchmark::DoNotOptimize(words);
    }
    mode = kept;
    if (words == 0) return state.SkipWithError("the walk of the generated pipe failed");
    state.counters["words"] = static_cast<double>(words);
}

// Each member made current once, its transform into world read, each of its
// p-points read and placed, and one record of its type, p-point positions
// (x 100) and bores appended.
void PlainWalkOfTheSameMembers(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    std::vector<krv::IsoRecord> records;
    for (auto _ : state) {
        records.clear();
        for (const std::vector<Reference>& list : g.members) {
            for (const Reference& member : list) {
                krv::go_to_reference(member);
                std::array<float, 12> t{};
                krv::IGTRAM(t);
                krv::IsoRecord record{};
                record[0] = krv::current_element_type();
                const int32_t ppoints = record[0] == kTeeType ? 3 : 2;
                for (int32_t p = 1; p <= ppoints; ++p) {
                    std::array<float, 3> at{};
                    std::array<float, 3> direction{};
                    float bore = 0.0F;
                    int32_t connection = 0;
                    int32_t extra = 0;
                    int32_t status = 0;
                    krv::SPPOIN(p, at, direction, bore, connection, extra, 0, status);
                    const auto base = static_cast<std::size_t>(1 + 3 * (p - 1));
                    for (std::size_t i = 0; i < 3; ++i) {
                        const float world = t[i] * at[0] + t[3 + i] * at[1] + t[6 + i] * at[2] + t[9 + i];
                        record[base + i] = static_cast<int32_t>(world * 100.0F);
                    }
                    record[static_cast<std::size_t>(9 + p)] = static_cast<int32_t>(bore);
                }
                records.push_back(record);
            }
        }
        krv::db_clear_error();
        benchmark::DoNotOptimize(records.data());
    }
    state.counters["records"] = static_cast<double>(records.size());
}

BENCHMARK(PipeRecordsByTheBranchWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(PipeRecordsWithoutBolting)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWalkOfTheSameMembers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
