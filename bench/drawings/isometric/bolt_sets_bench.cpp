// The bolting of 10,000 flanged joints of a generated pipe (each a flange, a
// gasket and a flange turned back, bolted by the library from the catalogue's
// bolt sets and fitted to /C-BOLT-LEN), beside a plain computation of the
// same length: both flange ends' bolt thicknesses and the gasket read from
// the database, the nut allowance added, and std::lower_bound over the same
// sorted table. Goal: within 3 times, since each joint asks the library
// once and the bolt item is found again in the pipe's item index. The goal
// stands against the plain lengths with the specification searches the
// joint's bolting must make (a stud and a washer for each of its bolts).
//
// The pipe is written into a copy of the sample's model text in the run's
// own folder before the sample builder makes ABC from it: a straight run
// along +X of joints 300 mm apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "bench/module/bolt_item_search.h"
#include "bench/module/extended_sample.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/isometric/extraction/definitions_reset.h"
#include "drawings/isometric/extraction/flange_bolting.h"
#include "drawings/isometric/extraction/iso_shortcuts.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "model/catalogue/pplib/catalogue_ppoints.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace {

using krv::bench::model_position;

constexpr std::string_view kPassword = "Bench-bolt-sets-7";
constexpr int kJoints = 10000;
constexpr double kJointSpacing = 300.0;
constexpr float kNutAllowance = 4.5F;  // /C-BOLT-M16: BXLN 1.5 and BILN (3)
constexpr std::array<float, 10> kStandardLengths{40, 45, 50, 55, 60, 65, 70, 80, 90, 100};

using Reference = std::array<int32_t, 2>;

std::string generated_pipe_text() {
    constexpr double kY = 64000.0;
    constexpr double kZ = 1000.0;
    const double start = -1500000.0;
    std::string members;
    for (int joint = 0; joint < kJoints; ++joint) {
        const double x = start + joint * kJointSpacing;
        members += "                    FLAN  POS " + model_position(x, kY, kZ) +
                   "  ORI (0 0 0)  SPRE /A1-FLAN-100  LSTU /A1-TUBE-100\n";
        members += "                    GASK  POS " + model_position(x + 45.0, kY, kZ) +
                   "  ORI (0 0 0)  SPRE /A1-GASK-100  LSTU /A1-TUBE-100\n";
        members += "                    FLAN  POS " + model_position(x + 93.0, kY, kZ) +
                   "  ORI (0 0 180)  SPRE /A1-FLAN-100  LSTU /A1-TUBE-100  ARRI 2  LEAV 1\n";
    }
    const double end = start + kJoints * kJointSpacing;
    return "    SITE /SITEBT\n        ZONE /ZBT\n            PIPE /BT-P1  PSPE /A1\n"
           "                BRAN /BT-P1/B1  PSPE /A1  HPOS " +
           model_position(start - 1000.0, kY, kZ) + "  HDIR (1 0 0)  HBOR 100  HCON \"BWD\"  LHEA true  TPOS " +
           model_position(end, kY, kZ) + "  TDIR (-1 0 0)  TBOR 100  TCON \"BWD\"  HSTU /A1-TUBE-100\n" + members;
}

struct GeneratedPipe {
    bool ready = false;
    Reference pipe{};
    std::vector<Reference> members;
};

const GeneratedPipe& generated_pipe() {
    static const GeneratedPipe made = [] {
        GeneratedPipe g;
        static BenchWorkspace source("krv-bolt-sets-data-");
        const std::string data = krv::bench::sample_data_with_model(source, generated_pipe_text());
        if (data.empty()) return g;
        static krv::bench::SampleSession session("krv-bolt-sets-bench-", kPassword, false, data);
        if (!session.ready) return g;
        Reference branch{};
        krv::MDENCO("/BT-P1/B1", branch);
        if (krv::db_last_error() != 0 || !krv::go_to_reference(branch)) return g;
        for (int32_t m = 1; krv::move_down(krv::kDbDirectionFromStart, m); ++m) {
            g.members.push_back(krv::current_reference());
            krv::return_up();
        }
        krv::db_clear_error();
        krv::MDENCO("/BT-P1", g.pipe);
        krv::KRVPPG();
        krv::CATPPG();
        krv::ISSARE();
        krv::TALVEF();
        krv::ISOOPT().optionTrace[0] = -1;
        krv::ISOOPT().materialTableState = 0;
        g.ready = g.members.size() == static_cast<std::size_t>(3 * kJoints);
        return g;
    }();
    return made;
}

// Each joint bolted from its second flange's arrive end, as the walk does,
// into a pipe section made empty first; the words written.
// Arg 0 takes the extraction's long ways, as the walk did before its short
// ways (a step's member searched for in its branch's list).
void BoltSetsOfTheJoints(benchmark::State& state) {
    krv::iso_set_shortcuts(state.range(0) != 0);
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    std::size_t words = 0;
    for (auto _ : state) {
        krv::reset_transfer_section(krv::kPipeSection);
        krv::reset_transfer_section(krv::kMaterialTextSection);
        krv::start_pipe_items();
        for (std::size_t k = 2; k < g.members.size(); k += 3) {
            krv::go_to_reference(g.members[k]);
            krv::BOLTS(2, krv::walk_names::kPreviousMember, krv::walk_names::kLeave, krv::walk_names::kArrive);
        }
        words = krv::HQIXIR(krv::ISOSEC(krv::kPipeSection)).size();
        if (words == 0) return state.SkipWithError("no bolt record was written");
        benchmark::DoNotOptimize(words);
    }
    krv::iso_set_shortcuts(true);
    state.counters["joints"] = kJoints;
    state.counters["words"] = static_cast<double>(words);
}

float real_of(int32_t attribute) {
    float value = 0.0F;
    krv::DGETR(attribute, value);
    krv::db_clear_error();
    return value;
}

// The flange end's bolt thickness: its specification component's catalogue
// component names the bolt set.
float bolt_thickness(const Reference& flange) {
    static constexpr int32_t kSpecReference = krv::name_code("SPRE");
    static constexpr int32_t kCatalogueReference = krv::name_code("CATR");
    static constexpr int32_t kBoltSets = krv::name_code("BLRF");
    static constexpr int32_t kThickness = krv::name_code("BTHK");
    Reference next{};
    if (!krv::go_to_reference(flange)) return 0.0F;
    krv::DGETF(kSpecReference, next);
    if (!krv::go_to_reference(next)) return 0.0F;
    krv::DGETF(kCatalogueReference, next);
    if (!krv::go_to_reference(next)) return 0.0F;
    std::array<int32_t, 20> sets{};
    int32_t count = 10;
    krv::DGETFA(kBoltSets, sets, count);
    if (count < 1 || !krv::go_to_reference(Reference{sets[0], sets[1]})) return 0.0F;
    return real_of(kThickness);
}

float gasket_thickness(const Reference& gasket) {
    if (!krv::go_to_reference(gasket)) return 0.0F;
    krv::IsoWalkPpoint one;
    krv::IsoWalkPpoint two;
    if (!krv::walk_ppoint(1, one) || !krv::walk_ppoint(2, two)) return 0.0F;
    return std::fabs(two.position[0] - one.position[0]);
}

void PlainLengthsOfTheSameJoints(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    std::vector<float> lengths;
    for (auto _ : state) {
        lengths.clear();
        for (std::size_t k = 2; k < g.members.size(); k += 3) {
            const float sum = bolt_thickness(g.members[k - 2]) + gasket_thickness(g.members[k - 1]) +
                              bolt_thickness(g.members[k]) + kNutAllowance;
            const auto* fitted = std::lower_bound(kStandardLengths.begin(), kStandardLengths.end(), sum);
            lengths.push_back(fitted == kStandardLengths.end() ? sum : *fitted);
        }
        krv::db_clear_error();
        benchmark::DoNotOptimize(lengths.data());
    }
    state.counters["joints"] = static_cast<double>(lengths.size());
}

// The plain lengths, and for each of the joint's eight bolts the two
// searches its bolting must make: the stud from the bolting specification,
// then the washer its bolt catalogue element lists as an extra item. No
// texts are read and no record is written.
void PlainLengthsAndSearchesOfTheSameJoints(benchmark::State& state) {
    const GeneratedPipe& g = generated_pipe();
    if (!g.ready) return state.SkipWithError("the generated pipe could not be made");
    Reference bolting{};
    krv::MDENCO("/A1-BOLTING", bolting);
    krv::db_clear_error();
    constexpr int kBoltsAJoint = 8;  // /C-FLAN-100-BS: NOFF 8
    std::vector<float> lengths;
    for (auto _ : state) {
        lengths.clear();
        for (std::size_t k = 2; k < g.members.size(); k += 3) {
            const float sum = bolt_thickness(g.members[k - 2]) + gasket_thickness(g.members[k - 1]) +
                              bolt_thickness(g.members[k]) + kNutAllowance;
            for (int bolt = 0; bolt < kBoltsAJoint; ++bolt) {
                if (krv::bench::search_bolt_item(bolting, "STUD", true) != 0 || krv::bench::search_bolt_item(bolting, "WASH", false) != 0) {
                    return state.SkipWithError("no bolt item was found");
                }
            }
            const auto* fitted = std::lower_bound(kStandardLengths.begin(), kStandardLengths.end(), sum);
            lengths.push_back(fitted == kStandardLengths.end() ? sum : *fitted);
        }
        krv::db_clear_error();
        benchmark::DoNotOptimize(lengths.data());
    }
    state.counters["joints"] = static_cast<double>(lengths.size());
}

BENCHMARK(BoltSetsOfTheJoints)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLengthsOfTheSameJoints)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLengthsAndSearchesOfTheSameJoints)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
