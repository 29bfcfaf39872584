// The bolting of ABC's flanged joints: BLTSET for four joint ends of /P1 and
// /P2 in turn, so that no set-up is reused (the walk, the selection of four
// studs and washers and the fitting of their lengths each time); beside a
// baseline that makes the same kinds of reads with no bolting logic: each
// end's element and p-point, and a search of the bolting specification for
// a stud and a washer per bolt. Goal: the library within 1.3 times the
// baseline, its own work a few comparisons and list appends per joint.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "bench/module/bolt_item_search.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/changes/catalogue_ppoints.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "model/catalogue/bolting.h"
#include "model/catalogue/specification_search.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace {

constexpr std::string_view kPassword = "Bench-bolting-3";
using Words = std::array<int32_t, 2>;

struct End {
    std::string_view name;
    int32_t ppoint;
};
constexpr std::array<End, 4> kEnds{{{"/FL1", 2}, {"/V1", 1}, {"/P2-FL1", 2}, {"/P2-V1", 2}}};

krv::bench::SampleSession& session() {
    static krv::bench::SampleSession made("krv-bolting-bench-", kPassword, true);
    return made;
}

Words element(std::string_view name) {
    Words words{};
    krv::MDENCO(name, words);
    krv::db_clear_error();
    return words;
}

struct Joints {
    std::array<Words, 4> elements{};
    std::array<int32_t, 4> types{};
    Words bolting{};
    bool ready = false;
};

// The bolting area as the module's start-up makes it, and the ends' elements.
const Joints& joints() {
    static const Joints made = [] {
        Joints j;
        if (!session().ready) return j;
        krv::KRVPPG();
        krv::CATPPG();
        int32_t area = 0;
        krv::HCRTAR(" ", area);
        krv::HTAGAR(area, "Bolting items");
        krv::USLTSP(area);
        int32_t list = 0;
        krv::HCRTEL(area, 0, 0, list);
        krv::USTTOT(0);
        krv::USTLST(list);
        krv::HCRTEL(area, 0, 0, list);
        krv::USPTOT(0);
        krv::USPLST(list);
        krv::BLTINI();
        for (std::size_t i = 0; i < kEnds.size(); ++i) {
            j.elements[i] = element(kEnds[i].name);
            krv::DGOTO(j.elements[i]);
            krv::DGETI(krv::name_code("TYPE"), j.types[i]);
            krv::db_clear_error();
        }
        j.bolting = element("/A1-BOLTING");
        j.ready = true;
        return j;
    }();
    return made;
}

void BoltJoints(benchmark::State& state) {
    const Joints& j = joints();
    if (!j.ready) return state.SkipWithError("the sample project could not be opened");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t at = i++ % kEnds.size();
        int32_t status = 0;
        krv::BLTSET(j.elements[at], j.types[at], kEnds[at].ppoint, 0, status);
        if (status != 0) return state.SkipWithError("a joint was not bolted");
        benchmark::DoNotOptimize(krv::UQTTOT());
    }
    state.SetItemsProcessed(state.iterations());
}

// The reads alone: the end and its p-point, the gasket's and the far end's
// p-points, and per bolt a search for the stud and one for the washer.
int32_t search(const Words& root, std::string_view type) { return krv::bench::search_bolt_item(root, type, true); }

void SameReads(benchmark::State& state) {
    const Joints& j = joints();
    if (!j.ready) return state.SkipWithError("the sample project could not be opened");
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t at = i++ % kEnds.size();
        for (int32_t ppoint : {kEnds[at].ppoint, 1, 2, 1}) {
            krv::DGOTO(j.elements[at]);
            std::array<float, 3> position{};
            std::array<float, 3> direction{};
            float bore = 0.0F;
            int32_t connection = 0;
            int32_t status = 0;
            krv::PPOINT(ppoint, position, direction, bore, connection, 0, status);
            benchmark::DoNotOptimize(position);
        }
        for (int bolt = 0; bolt < 4; ++bolt) {
            if (search(j.bolting, "WASH") != 0 || search(j.bolting, "STUD") != 0) {
                return state.SkipWithError("no bolt found");
            }
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BoltJoints);
BENCHMARK(SameReads);

}  // namespace

BENCHMARK_MAIN();
