// Two in-core graphs built by a small byte language (items, connectors and
// links, glue, labels, comparison attributes with their value types and
// junction marks), then walked, reduced both ways, ranked and matched as a
// comparison pairs two chunks. The log goes nowhere. Every run must end
// with its lists, reports and graphs released, whatever was built.
//
// Bytes: the low three bits choose the operation, the next byte its operand:
//   0 item (operand: its label "A" to "H", or none), 1 connector, 2 link,
//   3 glue two objects (two operands), 4 a comparison attribute (object,
//   name and value), 5 the junction mark (object), 6 the other graph,
//   7 a chain of connector, link, connector and item after the last item.
// The first byte's top bit asks for the full report (every object of every
// pair written), else only differences are.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/calib/object_caches.h"
#include "checks/compare/cclib/attribute_comparison.h"
#include "checks/compare/cdlib/attribute_ranking.h"
#include "checks/compare/cdlib/chunk_pair_matcher.h"
#include "checks/compare/cdlib/comparison_driver.h"
#include "checks/compare/cdlib/difference_reports.h"
#include "checks/compare/cminit/topology_start.h"
#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "checks/compare/gh_incore/in_core_graph.h"
#include "checks/compare/gh_internal/graph_store.h"
#include "checks/compare/gh_public/graph_interface.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/mulib/graph_walks.h"
#include "fuzz/discarded_output.h"
#include "fuzz/fuzz_input.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"

using krv::fuzzing::require;

namespace {

constexpr std::size_t kMostObjects = 4000;
constexpr std::array<std::string_view, 5> kNames{"SIZE", "FLOW", "SPEC", "TOPO", "NAME"};
constexpr std::array<std::string_view, 6> kValues{"50", "50.0005", "IN", "AB   ", "JUNCTION", "1O"};

void start_once() {
    static const bool started = [] {
        krv::fuzzing::discard_stream_output();
        const int32_t area = krv::CMSPAR();
        krv::ALINIT(area);
        krv::register_comparison_name_sets();
        krv::GHINIT(area);
        krv::CAINIT(area);
        int32_t status = 0;
        krv::MGINIT(area, status);
        krv::MUINIT(area, status);
        krv::CCINIT(status);
        krv::CCSTEX(status);
        krv::CDINIT();
        return true;
    }();
    (void)started;
}

struct Built {
    int32_t graph = 0;
    std::vector<int32_t> objects;
    int32_t last_item = 0;

    int32_t add(int32_t kind, std::string_view label = {}) {
        if (objects.size() >= kMostObjects) return 0;
        int32_t o = 0;
        int32_t status = 0;
        krv::GHADOB(graph, kind, o, status);
        if (status != 0) return 0;
        if (!label.empty()) krv::GHSETA(o, krv::kComparisonSet, "KIND", "ITEM", 3, status);
        if (!label.empty()) {
            int32_t list = 0;
            krv::GHGATL(o, list, status);
            krv::ALSETL(list, label, status);
            krv::GHSATL(o, list, status);
            krv::ALFREE(list, status);
        }
        objects.push_back(o);
        if (kind == krv::object_kind::kItem) last_item = o;
        return o;
    }
    int32_t pick(uint8_t b) const { return objects.empty() ? 0 : objects[b % objects.size()]; }
};

void glue(int32_t a, int32_t b) {
    if (a == 0 || b == 0) return;
    int32_t status = 0;
    krv::GHGLUE(a, b, status);
}

void build(krv::fuzzing::FuzzInput& input, std::array<Built, 2>& sides) {
    std::size_t side = 0;
    for (int32_t steps = 0; steps < 8000 && !input.empty(); ++steps) {
        const uint8_t op = input.byte();
        Built& b = sides[side];
        switch (op & 7) {
        case 0: {
            const uint8_t l = input.byte();
            const std::string label = l % 9 == 8 ? std::string() : "/" + std::string(1, static_cast<char>('A' + l % 9));
            b.add(krv::object_kind::kItem, label);
            break;
        }
        case 1: b.add(krv::object_kind::kConnector); break;
        case 2: b.add(krv::object_kind::kLink); break;
        case 3: {
            const int32_t x = b.pick(input.byte());
            glue(x, b.pick(input.byte()));
            break;
        }
        case 4: {
            const int32_t o = b.pick(input.byte());
            const uint8_t v = input.byte();
            int32_t status = 0;
            if (o != 0) {
                krv::GHSETA(o, krv::kComparisonSet, kNames[v % kNames.size()], kValues[(v / 8) % kValues.size()],
                            1 + (v / 64) % 4, status);
            }
            break;
        }
        case 5: {
            const int32_t o = b.pick(input.byte());
            int32_t status = 0;
            if (o != 0) krv::GHSETA(o, krv::kExportSystemSet, "TOPO", "JUNCTION", 3, status);
            break;
        }
        case 6: side = 1 - side; break;
        default: {
            // Only the new item stays picked: the graph updates every live
            // record at each glue, so a long chain keeps few.
            const int32_t from = b.last_item;
            std::array<int32_t, 3> between{};
            int32_t status = 0;
            for (const int32_t kind : {krv::object_kind::kConnector, krv::object_kind::kLink, krv::object_kind::kConnector}) {
                const std::size_t at = kind == krv::object_kind::kLink ? 1 : (between[0] == 0 ? 0 : 2);
                krv::GHADOB(b.graph, kind, between[at], status);
            }
            const int32_t item = b.add(krv::object_kind::kItem);
            glue(from, between[0]);
            glue(between[0], between[1]);
            glue(between[1], between[2]);
            glue(between[2], item);
            for (int32_t& o : between) {
                if (o != 0) krv::GHOBFR(o, status);
            }
            break;
        }
        }
    }
}

void release_list(int32_t list) {
    if (list == 0 || !krv::HQEXST(list)) return;
    int32_t status = 0;
    for (int32_t at = 1; at <= krv::HQLNIR(list); ++at) {
        int32_t o = krv::HGETI1(list, at);
        krv::GHOBFR(o, status);
    }
    krv::HDLTEL(list);
}

void exercise(int32_t a, int32_t b) {
    int32_t status = 0;
    int32_t list = 0;
    krv::MUOBJT(a, 0, list, status);
    release_list(list);
    for (const bool merge : {true, false}) {
        int32_t reduced = 0;
        krv::MUTOPX(a, merge, reduced, status);
        if (reduced != 0) krv::GHFREE(reduced, status);
    }
    int32_t ranking = 0;
    krv::CDRANK(a, b, ranking, status);
    if (ranking != 0) krv::DXFREE(ranking, status);
    bool same = false;
    krv::CDSAML(a, b, same, status);
    if (!same || status != 0) return;
    int32_t seed = 0;
    std::array<char, 120> label{};
    krv::GHNTHL(a, 1, label, seed, status);
    if (status != 0 || seed == 0) return;
    int32_t grade = -1;
    int32_t report = 0;
    krv::ObjectLists lists{};
    krv::CDINNR(a, b, seed, 0, grade, report, lists, status);
    require(status != 0 || (grade >= 0 && grade <= 3), "a pair's grade is 0 to 3");
    require(status != 0 || (grade == 0) == (report == 0), "a report comes exactly with a difference");
    for (int32_t& l : lists) {
        if (l != 0 && krv::HQEXST(l)) krv::HDLTEL(l);
    }
    if (report != 0) krv::CRFREE(report, status);
    // A failed relaxation still leaves the configured exclusions.
    require(!krv::CCEXCL("SIZE") && !krv::CCEXCL("FLOW"), "no relaxation outlives the pair");
    krv::GHOBFR(seed, status);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    start_once();
    krv::MGWORK().reporting =
        size > 0 && (data[0] & 0x80) != 0 ? krv::reporting_level::kFull : krv::reporting_level::kLongErrors;
    krv::fuzzing::FuzzInput input(data, size);
    std::array<Built, 2> sides;
    int32_t status = 0;
    for (Built& b : sides) krv::GHMEMO(b.graph, status);
    build(input, sides);
    for (Built& b : sides) krv::GHFINI(b.graph, status);
    // Either side may be built as anything, so one order of the pair serves.
    exercise(sides[0].graph, sides[1].graph);
    for (Built& b : sides) krv::GHFREE(b.graph, status);
    return 0;
}
