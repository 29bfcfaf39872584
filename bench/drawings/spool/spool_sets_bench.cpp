// The spool engine's item sets beside the standard library's, and the piece
// set's connection test beside a plain breadth-first search.
//
// 1. 100,000 inserts into a SpoolItemSet followed by 100,000 look-ups, beside
//    std::unordered_set of the same items hashed and compared the same way.
//    Goal: within 1.3 times (insertion hashes nothing; the one lazy rebuild
//    is linear).
// 2. SpoolPieceSet::isConnected over a chain of 20,000 items (10,000 valves
//    with their implied tubes, in 20 pieces), beside a breadth-first search
//    over an adjacency vector built beforehand from the same neighbours.
//    Goal: within 3 times, the neighbour reads through the object cache
//    included. The cache lives across the runs, so the walk reads the
//    neighbour lists its components' objects kept from the first run; a
//    third benchmark drops them before every run.
//
// The chain is written into a copy of the sample's model text in the run's
// own folder before the sample builder makes ABC from it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "bench/module/extended_sample.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "drawings/spool/engine/spool_item.h"
#include "drawings/spool/engine/spool_item_set.h"
#include "drawings/spool/engine/spool_piece_set.h"
#include "drawings/spool/krv_spool/spool_piece.h"
#include "model/elements/objects/db_object.h"
#include "model/elements/objects/db_piping_objects.h"
#include "system/text/name_codes.h"

namespace {

using krv::bench::model_position;

constexpr std::string_view kPassword = "Bench-spool-sets-7";
constexpr int kSetItems = 100'000;
constexpr int kChainValves = 10'000;
constexpr int kPieces = 20;
constexpr double kPitch = 400.0;

struct ItemHash {
    std::size_t operator()(const SpoolItem& item) const {
        const int64_t identity = item.identity();
        return static_cast<std::size_t>(identity < 0 ? -identity : identity);
    }
};
struct ItemEqual {
    bool operator()(const SpoolItem& a, const SpoolItem& b) const { return a.sameAs(b); }
};

std::string chain_text() {
    std::string text = "    SITE /SITESS\n        ZONE /ZSS\n            PIPE /SS-P1  PSPE /A1\n";
    const double x0 = -100000.0;
    const double y = -300000.0;
    const double z = 2000.0;
    const double end = x0 + kPitch * (kChainValves + 1);
    text += "                BRAN /SS-P1/B1  PSPE /A1  HPOS " + model_position(x0, y, z) +
            "  HDIR (-1 0 0)  HBOR 100  HCON \"BWD\"  TPOS " + model_position(end, y, z) +
            "  TDIR (1 0 0)  TBOR 100  TCON \"BWD\"  HSTU /A1-TUBE-100\n";
    for (int v = 0; v < kChainValves; ++v) {
        text += "                    VALV  POS " + model_position(x0 + kPitch * (v + 1), y, z) +
                "  SPRE /A1-VALV-100  LSTU /A1-TUBE-100\n";
    }
    return text;
}

// The chain's items in branch order, each valve before its implied tube.
struct Chain {
    bool ready = false;
    std::vector<SpoolItem> items;
};

const Chain& chain() {
    static const Chain made = [] {
        Chain c;
        static BenchWorkspace source("krv-spool-sets-data-");
        const std::string data = krv::bench::sample_data_with_model(source, chain_text());
        if (data.empty()) return c;
        static krv::bench::SampleSession session("krv-spool-sets-bench-", kPassword, false, data);
        if (!session.ready) return c;
        krv::KRVPPG();
        krv::CATPPG();
        std::array<int32_t, 2> branch{};
        krv::MDENCO("/SS-P1/B1", branch);
        if (krv::db_last_error() != 0) return c;
        DB_Object* owner = DB_Object::find(DB_Ref(branch[0], branch[1]));
        if (owner == nullptr) return c;
        for (DB_Object* member = owner->firstMember(); member != nullptr; member = member->nextMember()) {
            const SpoolItem valve(member, false);
            c.items.push_back(valve);
            if (valve.hasImpliedTube()) c.items.emplace_back(member, true);
        }
        c.ready = c.items.size() >= 2 * static_cast<std::size_t>(kChainValves) - 1;
        return c;
    }();
    return made;
}

// Objects of no element, each under a reference of its own: the sets look
// at the object and its reference only.
struct LooseItems {
    std::vector<std::unique_ptr<DB_Object>> objects;
    std::vector<SpoolItem> items;
};

const LooseItems& loose_items() {
    static const LooseItems made = [] {
        LooseItems loose;
        if (!chain().ready) return loose;
        loose.objects.reserve(kSetItems);
        for (int n = 0; n < kSetItems; ++n) {
            loose.objects.push_back(std::make_unique<DB_Cap>(DB_Ref(9001, 1'000'000 + n)));
            loose.items.emplace_back(loose.objects.back().get(), false);
        }
        krv::db_clear_error();
        return loose;
    }();
    return made;
}

void SpoolItemSetInsertsThenLookUps(benchmark::State& state) {
    const LooseItems& loose = loose_items();
    if (loose.items.empty()) return state.SkipWithError("the sample session could not be made");
    std::size_t found = 0;
    for (auto _ : state) {
        SpoolItemSet set;
        for (const SpoolItem& item : loose.items) set.insert(item);
        found = 0;
        for (const SpoolItem& item : loose.items) found += set.contains(item) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

void UnorderedSetInsertsThenLookUps(benchmark::State& state) {
    const LooseItems& loose = loose_items();
    if (loose.items.empty()) return state.SkipWithError("the sample session could not be made");
    std::size_t found = 0;
    for (auto _ : state) {
        std::unordered_set<SpoolItem, ItemHash, ItemEqual> set;
        for (const SpoolItem& item : loose.items) set.insert(item);
        found = 0;
        for (const SpoolItem& item : loose.items) found += set.contains(item) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

SpoolPieceSet chain_pieces() {
    const Chain& c = chain();
    SpoolPieceSet pieces;
    const std::size_t per_piece = (c.items.size() + kPieces - 1) / kPieces;
    for (std::size_t first = 0; first < c.items.size(); first += per_piece) {
        SpoolPiece piece;
        for (std::size_t at = first; at < c.items.size() && at < first + per_piece; ++at) piece.addItem(c.items[at]);
        pieces.insert(piece);
    }
    return pieces;
}

void PieceSetIsConnectedOverTheChain(benchmark::State& state) {
    if (!chain().ready) return state.SkipWithError("the generated chain could not be made");
    const SpoolPieceSet pieces = chain_pieces();
    bool connected = false;
    for (auto _ : state) {
        connected = pieces.isConnected();
        benchmark::DoNotOptimize(connected);
    }
    state.counters["connected"] = connected ? 1 : 0;
    state.counters["items"] = static_cast<double>(chain().items.size());
}

// The same walk with every kept neighbour list dropped before each run, as
// at the start of an engine entry: each item's neighbours are read once.
void PieceSetIsConnectedWithNeighboursDropped(benchmark::State& state) {
    if (!chain().ready) return state.SkipWithError("the generated chain could not be made");
    const SpoolPieceSet pieces = chain_pieces();
    bool connected = false;
    for (auto _ : state) {
        DB_Object::dropMemos();
        connected = pieces.isConnected();
        benchmark::DoNotOptimize(connected);
    }
    state.counters["connected"] = connected ? 1 : 0;
    state.counters["items"] = static_cast<double>(chain().items.size());
}

void PlainSearchOverPrebuiltAdjacency(benchmark::State& state) {
    const Chain& c = chain();
    if (!c.ready) return state.SkipWithError("the generated chain could not be made");
    std::map<SpoolItem, std::size_t> index;
    for (std::size_t at = 0; at < c.items.size(); ++at) index.emplace(c.items[at], at);
    std::vector<std::vector<std::size_t>> adjacency(c.items.size());
    SpoolItemSet neighbours;
    for (std::size_t at = 0; at < c.items.size(); ++at) {
        c.items[at].neighbours(neighbours, 0, false);
        for (const SpoolItem& next : neighbours) {
            const auto found = index.find(next);
            if (found != index.end()) adjacency[at].push_back(found->second);
        }
    }
    std::size_t reached = 0;
    for (auto _ : state) {
        std::vector<char> seen(c.items.size(), 0);
        std::deque<std::size_t> work{0};
        reached = 0;
        while (!work.empty()) {
            const std::size_t at = work.front();
            work.pop_front();
            if (seen[at] != 0) continue;
            seen[at] = 1;
            ++reached;
            for (const std::size_t next : adjacency[at]) work.push_back(next);
        }
        benchmark::DoNotOptimize(reached);
    }
    state.counters["connected"] = reached == c.items.size() ? 1 : 0;
    state.counters["items"] = static_cast<double>(c.items.size());
}

// What the cold walk must do at the least, by plain calls: the same search
// finding each item's neighbours when it reaches it, through the
// connected-item attribute at its arrive, leave and other points (the
// points read as the item reads them), with the items of the pieces in a
// hash set of their references made for the run.
struct PlainKey {
    int32_t first = 0;
    int32_t second = 0;
    bool tube = false;
    friend bool operator==(const PlainKey&, const PlainKey&) = default;
};
struct PlainKeyHash {
    std::size_t operator()(const PlainKey& key) const {
        return std::hash<int64_t>()((int64_t{key.first} << 32) ^ int64_t{key.second}) ^ (key.tube ? 1U : 0U);
    }
};

constexpr int32_t kPlainArrive = krv::name_code("ARRI");
constexpr int32_t kPlainLeave = krv::name_code("LEAV");
constexpr int32_t kPlainBranchReference = krv::name_code("CREF");
constexpr int32_t kPlainConnections = krv::name_code("CRFA");
constexpr int32_t kPlainConnected = krv::name_code("PCREF");
constexpr int32_t kPlainTube = krv::name_code("TUBI");

int32_t plain_number(const std::array<int32_t, 2>& element, int32_t type, int32_t attribute) {
    int32_t value = 0;
    int32_t status = 0;
    krv::GATINQ(element, type, attribute, 0, value, status);
    return status == 0 ? value : 0;
}

void plain_points(const std::array<int32_t, 2>& element, int32_t type, bool tube, std::vector<int32_t>& points) {
    points.clear();
    if (tube) {
        points = {1, 2};
        return;
    }
    const int32_t arrive = plain_number(element, type, kPlainArrive);
    const int32_t leave = plain_number(element, type, kPlainLeave);
    if (arrive > 0) points.push_back(arrive);
    if (leave > 0) points.push_back(leave);
    std::array<int32_t, 2> branch{};
    int32_t status = 0;
    krv::GATRFQ(element, type, kPlainBranchReference, 0, branch, status);
    if (status == 0 && (branch[0] != 0 || branch[1] != 0)) {
        int32_t point = 1;
        while (point == arrive || point == leave) ++point;
        points.push_back(point);
        return;
    }
    std::array<int32_t, 40> words{};
    int32_t count = 0;
    status = 0;
    krv::GATREF(element, type, kPlainConnections, 0, 0, 0, words, count, status);
    if (status != 0) return;
    for (int32_t i = 0; i < std::min<int32_t>(count, 20); ++i)
        if (words[static_cast<std::size_t>(2 * i)] != 0 || words[static_cast<std::size_t>(2 * i + 1)] != 0)
            points.push_back(i + 1);
}

void PlainSearchReadingEachItemsNeighbours(benchmark::State& state) {
    const Chain& c = chain();
    if (!c.ready) return state.SkipWithError("the generated chain could not be made");
    const SpoolPieceSet pieces = chain_pieces();
    struct Reached {
        PlainKey key;
        int32_t type = 0;
    };
    const SpoolItem& from = pieces.front().firstItem();
    const DB_Ref start = from.componentRef();
    const Reached first{{start[0], start[1], from.isImpliedTube()}, from.typeCode()};
    std::size_t reached = 0;
    std::vector<int32_t> points;
    for (auto _ : state) {
        std::unordered_set<PlainKey, PlainKeyHash> members;
        for (const SpoolPiece& piece : pieces) {
            for (const SpoolItem& item : piece.items()) {
                const DB_Ref ref = item.componentRef();
                members.insert({ref[0], ref[1], item.isImpliedTube()});
            }
        }
        std::unordered_set<PlainKey, PlainKeyHash> seen;
        std::deque<Reached> work{first};
        while (!work.empty()) {
            const Reached at = work.front();
            work.pop_front();
            if (seen.contains(at.key) || !members.contains(at.key)) continue;
            seen.insert(at.key);
            const std::array<int32_t, 2> element{at.key.first, at.key.second};
            plain_points(element, at.type, at.key.tube, points);
            for (const int32_t point : points) {
                std::array<int32_t, 4> values{};
                int32_t count = 0;
                int32_t status = 0;
                krv::GATINT(element, at.type, kPlainConnected, 1, 4, point, values, count, status);
                krv::db_clear_error();
                if (status != 0 || count < 4 || (values[0] == 0 && values[1] == 0)) continue;
                work.push_back({{values[0], values[1], values[2] == kPlainTube}, values[2]});
            }
        }
        reached = seen.size();
        benchmark::DoNotOptimize(reached);
    }
    state.counters["connected"] = reached == c.items.size() ? 1 : 0;
    state.counters["items"] = static_cast<double>(c.items.size());
}

BENCHMARK(SpoolItemSetInsertsThenLookUps)->Unit(benchmark::kMillisecond);
BENCHMARK(UnorderedSetInsertsThenLookUps)->Unit(benchmark::kMillisecond);
BENCHMARK(PieceSetIsConnectedOverTheChain)->Unit(benchmark::kMillisecond);
BENCHMARK(PieceSetIsConnectedWithNeighboursDropped)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSearchOverPrebuiltAdjacency)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSearchReadingEachItemsNeighbours)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
