// DATAL of a hierarchy of 5,002 elements (a site, a zone, 50 pieces of
// equipment with a description and a position, each holding 99 boxes with
// their sizes and a position) through the listing's writers and the report
// channel into a buffer, against a plain walk of the same tree that writes
// each element's type, name and stored values with snprintf into a buffer.
// Goal: within 3 times (the listing formats each attribute's line pieces
// once; the rest is the same walk).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/database/bench_design_database.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/tree_scans.h"
#include "database/dictionary/attribute_lists.h"
#include "query/datal/datal_listing.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/output/streams.h"
#include "system/memory/memory_areas.h"

namespace {

using Ref = std::array<int32_t, 2>;

constexpr int32_t kEquipment = 50;
constexpr int32_t kBoxes = 99;
constexpr int32_t kElements = 2 + kEquipment * (1 + kBoxes);
constexpr std::string_view kChannel = "BENCHDATAL";
constexpr std::string_view kStream = "BENCHDATALSTREAM";
constexpr int32_t kKindProperty = krv::name_code("TYPE");
constexpr int32_t kSizeProperty = krv::name_code("SIZE");

// The listing's lines, kept in memory as the baseline keeps its own.
class BufferDriver : public RIO_GUIDriver {
public:
    void write(const char* bytes, int32_t length) override { text.append(bytes, static_cast<std::size_t>(length)); }
    std::string text;
};

struct Model {
    BenchWorkspace workspace{"krv-datal-bench-"};
    Ref world{};
    Ref site{};
    int32_t selection = 0;
    BufferDriver driver;
    bool ready = false;

    Model() {
        krv::HINIT(krv::kestro_default_handler);
        ready = open_design_database(workspace, world);
        krv::RIOSET();
        if (!ready) return;
        site = bench_make("SITE");
        name("/BSITE");
        const Ref zone = bench_make("ZONE");
        for (int32_t e = 0; e < kEquipment; ++e) {
            krv::DGOTO(zone);
            const Ref equipment = bench_make("EQUI");
            name("/BE" + std::to_string(e));
            int32_t characters = 0;
            krv::DPUTS(krv::name_code("DESC"), "pump 'P-" + std::to_string(e) + "' of the cooling loop", characters);
            const std::array<float, 3> at{100.0F * static_cast<float>(e), 250.5F, -75.0F};
            krv::DPUTRA(krv::name_code("POS"), at, 3);
            for (int32_t b = 0; b < kBoxes; ++b) {
                krv::DGOTO(equipment);
                bench_make("BOX");
                name("/BE" + std::to_string(e) + "B" + std::to_string(b));
                krv::DPUTR(krv::name_code("XLEN"), 100.0F + static_cast<float>(b));
                krv::DPUTR(krv::name_code("YLEN"), 200.5F);
                krv::DPUTR(krv::name_code("ZLEN"), 12.25F * static_cast<float>(b % 7 + 1));
                const std::array<float, 3> offset{static_cast<float>(b), 0.0F, 10.0F};
                krv::DPUTRA(krv::name_code("POS"), offset, 3);
            }
        }
        krv::db_clear_error();
        // The selection DATAL takes: the site's reference and type.
        int32_t area = 0;
        krv::HCRTAR(" ", area);
        krv::HCRTEL(area, 3, 0, selection);
        const std::array<int32_t, 3> entry{site[0], site[1], krv::name_code("SITE")};
        krv::HPUTIA(selection, 1, entry, 3);
        // A channel of our own whose stream ends in the buffer.
        RIO_StreamRegistry::create(kStream)->addDestination(
            {RIO_DriverTable::registerDriver(&driver), kEncodingLocal});
        krv::OCOPEN(kChannel);
        krv::OCADDS(kChannel, kStream);
        krv::OCSEL(kChannel);
        ready = selection != 0 && krv::db_last_error() == 0;
    }

    static void name(const std::string& text) {
        int32_t characters = 0;
        krv::db_put_name_table(krv::name_code("NAME"), text, characters);
    }
};

Model& model() {
    static Model record;
    if (!record.ready) {
        std::fprintf(stderr, "the design database could not be made\n");
        std::exit(1);
    }
    return record;
}

// One element as the plain walk writes it: type and name, then each stored
// attribute read raw by its data type and printed.
void print_element(std::string& out, std::vector<int32_t>& list, std::vector<int32_t>& words,
                   std::vector<float>& reals) {
    std::array<char, 256> line{};
    const int32_t type = krv::current_element_type();
    std::array<char, 122> name{};
    int32_t characters = 0;
    krv::DGTNTS(krv::name_code("NAME"), name, characters);
    krv::db_clear_error();
    int n = std::snprintf(line.data(), line.size(), "%s %.*s\n", krv::type_name(type).c_str(),
                          std::max(characters, 0), name.data());
    out.append(line.data(), static_cast<std::size_t>(n));
    int32_t count = 0, status = 0;
    krv::QATTLS(type, false, list, count, status);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t a = list[static_cast<std::size_t>(i)];
        int32_t kind = 0, size = 0, read = 0;
        krv::ATAINT(a, kKindProperty, kind, read);
        krv::ATAINT(a, kSizeProperty, size, read);
        int32_t got = static_cast<int32_t>(words.size());
        n = 0;
        switch (kind) {
            case 2:
            case 8:
            case 9:
                // Reals, positions and orientations.
                if (kind == 2 && size <= 1) {
                    krv::DGETR(a, reals[0]);
                    got = 1;
                } else {
                    krv::DGETRA(a, reals, got);
                }
                for (int32_t k = 0; k < got && k < 3 && krv::db_last_error() == 0; ++k)
                    n += std::snprintf(line.data() + n, line.size() - static_cast<std::size_t>(n), " %g",
                                       static_cast<double>(reals[static_cast<std::size_t>(k)]));
                break;
            case 4: {
                std::array<char, 120> text{};
                krv::DGETS(a, text, got);
                if (krv::db_last_error() == 0)
                    n = std::snprintf(line.data(), line.size(), " '%.*s'", std::max(got, 0), text.data());
                break;
            }
            case 5:
                krv::DGETF(a, std::span<int32_t, 2>(words.data(), 2));
                if (krv::db_last_error() == 0) n = std::snprintf(line.data(), line.size(), " =%d/%d", words[0], words[1]);
                break;
            default:
                krv::DGETI(a, words[0]);
                if (krv::db_last_error() == 0) n = std::snprintf(line.data(), line.size(), " %d", words[0]);
                break;
        }
        krv::db_clear_error();
        if (n > 0) {
            out += krv::attribute_name_text(a);
            out.append(line.data(), static_cast<std::size_t>(std::min<int>(n, static_cast<int>(line.size()) - 1)));
            out += '\n';
        }
    }
}

void BM_Datal(benchmark::State& state) {
    Model& m = model();
    for (auto _ : state) {
        m.driver.text.clear();
        krv::DTLLIS(m.selection, 1, false, krv::DatalOptions{});
        benchmark::DoNotOptimize(m.driver.text.data());
    }
    state.counters["elements"] = kElements;
    state.counters["bytes"] = static_cast<double>(m.driver.text.size());
    // Every element must have its NEW line, or the figure means nothing.
    std::size_t news = 0;
    for (std::size_t at = m.driver.text.find("NEW "); at != std::string::npos; at = m.driver.text.find("NEW ", at + 4)) ++news;
    if (news != static_cast<std::size_t>(kElements)) state.SkipWithError("the listing lacks elements");
}
BENCHMARK(BM_Datal)->Unit(benchmark::kMillisecond);

void BM_PlainWalk(benchmark::State& state) {
    Model& m = model();
    std::string out;
    std::vector<int32_t> list(1000), words(512);
    std::vector<float> reals(512);
    for (auto _ : state) {
        out.clear();
        krv::DGOTO(m.site);
        print_element(out, list, words, reals);
        krv::visit_tree_below([&](int32_t) { print_element(out, list, words, reals); });
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["elements"] = kElements;
    state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_PlainWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
