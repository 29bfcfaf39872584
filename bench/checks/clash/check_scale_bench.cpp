// The clash check of 100,000 equipment against a broad phase of its own: an
// R-tree of the map's boxes asked for each box, with the same pair decision
// over the pairs it finds. A design database holds the scale model
// (bench/module/scale/scale_model.h) twice, filed in the database's spatial
// map: equipment of one 100 mm box each in rows of 1,000, 90 mm apart,
// every box 10 mm into its east neighbour's, in one site 100 to a zone and
// in another, 200 m further north, all in one zone (argument 1). The check runs as CLASH
// CHECK does without its report: CLCINI, CLCHCK of the site against the
// site as obstruction, and the primitive tests of every pair the map search
// finds. The baseline starts the same, reads the map's entries into a
// Boost.Geometry R-tree (quadratic, 16), makes each box's item as the check
// does (its owners, its connection and member exclusions) and hands each pair
// the tree finds to the same pair decision (CLCDET). Both count the clash
// list's pairs: N less one a row.
//
// Goals: the check at most 3 times the baseline; the check of the site all
// in one zone at most 1.5 times that of the site in zones of 100.
#include <benchmark/benchmark.h>

#include <array>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <cstdint>
#include <limits>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "bench/database/bench_workspace.h"
#include "bench/module/scale/scale_model.h"
#include "checks/clash/clash_display.h"
#include "checks/clash/clash_name_codes.h"
#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_check/check_driver.h"
#include "checks/clash/clx_check/connection_exclusions.h"
#include "checks/clash/clx_check/pair_decision.h"
#include "checks/clash/clx_clash/clash_list.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_clash/element_lists.h"
#include "checks/clash/clx_prim/primitive_tests.h"
#include "checks/clash/maplib/map_bands.h"
#include "checks/clash/maplib/map_entries.h"
#include "checks/clash/maplist/change_list.h"
#include "database/access/family_registration.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/table_calls.h"
#include "geometry/modeller/gm_forms_settings.h"
#include "system/memory/memory_areas.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using Point = bg::model::point<int32_t, 3, bg::cs::cartesian>;
using RBox = bg::model::box<Point>;
using Reference = std::array<int32_t, 2>;

constexpr int kFullCheck = 1;

constexpr float kSiteSpacing = 200000.0F;

// One site of the model, its boxes and their equipment.
struct Site {
    krv::bench::ScaleModel model;
    Reference site{};
    std::vector<Reference> boxes;
    std::vector<Reference> equipment;
};

struct Fixture {
    BenchWorkspace workspace{"check_scale"};
    Reference world{};
    std::array<Site, 2> sites;
    bool ready = false;

    void make_site(Site& made, int64_t per_zone, float north) {
        made.model.equipment = 100000;
        made.model.per_zone = per_zone;
        krv::DGOTO(world);
        made.site = bench_make("SITE");
        Reference zone{};
        for (int64_t e = 0; e < made.model.equipment; ++e) {
            if (e % made.model.per_zone == 0) {
                krv::DGOTO(made.site);
                zone = bench_make("ZONE");
            }
            krv::DGOTO(zone);
            made.equipment.push_back(bench_make("EQUI"));
            const float x = static_cast<float>(e % krv::bench::kScaleRowLength) * 90.0F;
            const float y = north + static_cast<float>(e / krv::bench::kScaleRowLength) * 1000.0F;
            krv::db_put_real_array(krv::name_code("POS"), std::array<float, 3>{x, y, 0.0F}, 3);
            made.boxes.push_back(bench_make("BOX"));
            for (const char* length : {"XLEN", "YLEN", "ZLEN"}) krv::db_put_real(krv::pack_name(length), 100.0F);
            krv::db_put_integer(krv::name_code("OBST"), 2);
            krv::MAPINS(std::array<float, 6>{x - 50.0F, y - 50.0F, -50.0F, x + 50.0F, y + 50.0F, 50.0F},
                        std::array<int32_t, 3>{0, -1, 0}, false);
        }
    }

    Fixture() {
        if (!open_design_database(workspace, world)) return;
        krv::KRVPPG();
        krv::MPCNIT();
        krv::DCXINI();
        krv::GMSNMT(0.01F);
        make_site(sites[0], 100, 0.0F);
        make_site(sites[1], 100000, kSiteSpacing);
        krv::db_clear_error();
        krv::clash_settings().overrideMapCheck = true;
        ready = krv::db_last_error() == 0;
    }

    // The site of the layout as the check's obstruction.
    const Site& obstruction(int64_t layout) {
        const Site& site = sites[static_cast<std::size_t>(layout)];
        krv::CLONON(krv::kObstructionList);
        int32_t status = 0;
        krv::CLOBS(site.site, false, krv::kObstructionList, status);
        if (status != 0) ready = false;
        return site;
    }
};

Fixture& fixture() {
    static Fixture made;
    return made;
}

int64_t clash_list_pairs() {
    int64_t entries = 0;
    int32_t record = 0;
    while (krv::CLISTN(krv::clash_store().lists[krv::kClashList], record)) {
        entries += (krv::HQLNIR(record) - krv::kClashRecordKeyWords) / krv::kClashEntryWords;
    }
    return entries / 2;
}

void BM_ClashCheck(benchmark::State& state) {
    Fixture& f = fixture();
    const Site& site = f.obstruction(state.range(0));
    if (!f.ready) return state.SkipWithError("no design database");
    int64_t pairs = 0;
    for (auto _ : state) {
        krv::CLCINI(kFullCheck);
        int32_t status = 0;
        krv::CLCHCK(site.site, false, status);
        pairs = clash_list_pairs();
        krv::CLCLCA();
    }
    state.counters["pairs"] = static_cast<double>(pairs);
    if (pairs != site.model.clashes()) state.SkipWithError("not the model's clashes");
}
BENCHMARK(BM_ClashCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

struct Entry {
    Reference element;
    int32_t number;
    std::array<int32_t, krv::kBoxRecordWords> record;
};

// The map's entries, read as the check reads its bands.
std::vector<Entry> map_entries() {
    std::vector<Entry> entries;
    int32_t token = 0;
    krv::DITSRC(kBenchDesignDbno, krv::clash_codes::kMapTable,
                std::array<int32_t, 1>{std::numeric_limits<int32_t>::min()}, 1, token);
    for (;;) {
        std::array<int32_t, 1> key{};
        int32_t key_count = 1;
        Entry entry{};
        int32_t count = krv::kBoxRecordWords;
        krv::DITNXT(token, key, key_count, entry.element, entry.number, entry.record, count);
        if (krv::db_last_error() != 0) break;
        if (count == krv::kBoxRecordWords) entries.push_back(entry);
    }
    krv::db_clear_error();
    return entries;
}

void BM_RTreeAndPairDecision(benchmark::State& state) {
    Fixture& f = fixture();
    const Site& site = f.obstruction(state.range(0));
    if (!f.ready) return state.SkipWithError("no design database");
    using Value = std::pair<RBox, std::size_t>;
    const krv::ClashSettings& settings = krv::clash_settings();
    int64_t pairs = 0;
    std::vector<Value> hits;
    for (auto _ : state) {
        krv::CLCINI(kFullCheck);
        const int32_t margin = krv::clash_check_work().boxMargin;
        const std::vector<Entry> entries = map_entries();
        std::vector<Value> values;
        values.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& r = entries[i].record;
            values.emplace_back(RBox(Point(r[0], r[1], r[2]), Point(r[3], r[4], r[5])), i);
        }
        const bgi::rtree<Value, bgi::quadratic<16>> tree(values.begin(), values.end());
        for (std::size_t b = 0; b < site.boxes.size(); ++b) {
            const Reference& box = site.boxes[b];
            krv::DGOTO(box);
            std::array<int32_t, krv::kBoxRecordWords> record{};
            if (!krv::map_entry_record(false, record)) continue;
            std::vector<Reference> chain;
            std::vector<int32_t> types;
            krv::CLCDB(2, chain, types);
            krv::ClashItem item;
            krv::CONALL(krv::pack_name("BOX"), settings.branchCheckOption == 2, settings.sectionConnectionMode,
                        item.exclusions);
            int32_t members = 0;
            krv::CLCMEM(site.equipment[b], krv::pack_name("EQUI"), members);
            krv::CLCLST(box, krv::pack_name("BOX"), record, members, 0, item.exclusions, 0, chain, item);
            if (members != 0) krv::HDLTEL(members);
            hits.clear();
            const auto& r = item.box;
            tree.query(bgi::intersects(RBox(Point(r[0] - margin, r[1] - margin, r[2] - margin),
                                            Point(r[3] + margin, r[4] + margin, r[5] + margin))),
                       std::back_inserter(hits));
            for (const Value& hit : hits) {
                const Entry& other = entries[hit.second];
                if (other.element == item.reference) continue;
                krv::DGOTO(item.reference);
                krv::CLCDET(item, other.element, other.number == 2, other.record);
            }
            krv::HDLTEL(item.exclusions);
        }
        pairs = clash_list_pairs();
        krv::CLCLCA();
    }
    state.counters["pairs"] = static_cast<double>(pairs);
    if (pairs != site.model.clashes()) state.SkipWithError("not the model's clashes");
}
BENCHMARK(BM_RTreeAndPairDecision)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
