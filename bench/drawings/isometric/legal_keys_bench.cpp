// LGSKEY over every symbol key of the sample catalogue and 10,000 random
// keys (a fixed seed), beside std::unordered_set membership of the same
// fixed keys followed by a linear pass over the wildcard entries. Goal: at
// par or faster, since the tables are sorted at build time and a wildcard is
// tried only when the key begins with its fixed first character.
//
// The baseline answers only found or not found; before timing, both are
// checked to agree on every key, so neither side skips work the other does.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "drawings/isometric/symbols/symbol_keys.h"

namespace {

using Key = std::array<int32_t, 4>;

Key key_words(std::string_view text) {
    Key key;
    key.fill(' ');
    for (std::size_t i = 0; i < key.size() && i < text.size(); ++i) key[i] = static_cast<unsigned char>(text[i]);
    return key;
}

std::string key_text(const Key& key) {
    std::string text(4, ' ');
    for (std::size_t i = 0; i < 4; ++i) text[i] = static_cast<char>(key[i] & 0xff);
    return text;
}

// The tables as stored: main first, then the patterns; a wildcard entry has
// ** as its last two, @ second or (patterns only) + third.
constexpr std::string_view kMainKeys =
    "KABWKACPKASCKASWPF  PV  NRSCNBSCCOCPCOSCCOSWCEBWCESWCESCFLBLFLRCFLREFI**FA**FO**"
    "FLBLFLFLFLLBFLRCFLREFLSCFLSOFLSJFOSOFLSWFLWNFOWNFPPLTUBE"
    "II**IA**IO**OP  PR  DR  RA**XA**CV**CA**SV**SA**MV**MA**HV**HA**XV**RV**"
    "BO**EX**FT**FX**CH**NC**PL  RP  SG**SP  SR  SB  TU**"
    "RC**CPBWCSBWCTBWCZBWCXBWCPFLCSFLCTFLCZFLCXFLRNSCCTSCRBSCCTSWRBSWRF  "
    "REBWEPBWESBWOTBWEZBWEXBWRESCOTSCREFLEPFLESFLOTFLEZFLEXFL"
    "NC**HC**LA**NI**SK**SW**TH**WT**TI**TA**TO**UNSCUNSW"
    "AV**AX**AR**VB**VV**VY**VC**CK**VK**VD**VT**VG**VN**VP**VX**VR**VS**RD  01HGFLORFLOWY@**X@**";
constexpr std::string_view kPatternKeys =
    "CRBWCRCPCRFLCRSCCRSOCRRFCRSWELBWETBWEUBWELCPETCPEBSCELSCETSCELSWETSWER**"
    "BEFLBTFLBUFLMIFLMTFLMIBWMIPLMTBWMTPLL@FLT@FLL@BWL@PLT@BWT@PLPB+DBU+DTB+D"
    "FR**FPFLIR**IDPLIDFLC3**C4**S3**S4**M3**M4**H3**H4**FLRGFLSEBA**BR**UNIV"
    "ITFLOFLWTEBWTECPTEFLTESCTESOTERFTESWTSBWTSFLTSCPTSSWTPULTR**V4**V3**WS  WF  WW  INPP";

enum class Wild { main, pattern };

struct Wildcard {
    std::array<char, 4> entry;
    Wild table;
};

bool end_type(char a, char b) {
    switch (a) {
        case 'P': return b == 'L';
        case 'S': return b == 'C' || b == 'W';
        case 'F': return b == 'L';
        case 'B': return b == 'W';
        case 'C': return b == 'P';
        default: return false;
    }
}

bool digit(char c, char highest) { return c >= '1' && c <= highest; }

bool wildcard_matches(const Wildcard& w, std::string_view key) {
    const std::array<char, 4>& e = w.entry;
    if (e[0] != key[0]) return false;  // every wildcard fixes its first character
    if (e[1] == key[1] && e[2] == key[2] && e[3] == key[3]) return true;
    const bool stars = e[2] == '*' && e[3] == '*';
    if (w.table == Wild::main) {
        return (stars && e[1] == key[1] && end_type(key[2], key[3])) || (e[1] == '@' && digit(key[1], '4'));
    }
    if (stars) return e[1] == key[1] && end_type(key[2], key[3]);
    if (e[2] == '+') {
        return e[1] == key[1] && ((key[2] == '*' && key[3] == '*') || (e[3] == key[3] && digit(key[2], '9')));
    }
    return e[1] == '@' && e[2] == key[2] && e[3] == key[3] && digit(key[1], '9');
}

struct Baseline {
    std::unordered_set<std::string> fixed;
    std::vector<Wildcard> wildcards;

    Baseline() {
        add(kMainKeys, Wild::main);
        add(kPatternKeys, Wild::pattern);
    }
    void add(std::string_view keys, Wild table) {
        for (std::size_t at = 0; at + 4 <= keys.size(); at += 4) {
            const std::string entry(keys.substr(at, 4));
            const bool wild = (entry[2] == '*' && entry[3] == '*') || entry[1] == '@' ||
                              (table == Wild::pattern && entry[2] == '+');
            if (wild) {
                wildcards.push_back({{entry[0], entry[1], entry[2], entry[3]}, table});
            } else {
                fixed.insert(entry);
            }
        }
    }
    bool legal(const std::string& key) const {
        if (fixed.count(key) != 0) return true;
        for (const Wildcard& w : wildcards)
            if (wildcard_matches(w, std::string_view(key))) return true;
        return false;
    }
};

const Baseline& baseline() {
    static const Baseline made;
    return made;
}

// The SKEY texts of the sample catalogue's source.
std::vector<Key> catalogue_keys() {
    std::vector<Key> keys;
    std::ifstream in(KRV_SAMPLE_CATALOGUE);
    std::string line;
    constexpr std::string_view kTag = "SKEY \"";
    while (std::getline(in, line)) {
        for (std::size_t at = line.find(kTag); at != std::string::npos; at = line.find(kTag, at + 1)) {
            const std::size_t begin = at + kTag.size();
            const std::size_t end = line.find('"', begin);
            if (end != std::string::npos) keys.push_back(key_words(std::string_view(line).substr(begin, end - begin)));
        }
    }
    return keys;
}

// Random keys are drawn from the letters and endings of real keys, so that
// about one in ten is legal and the rest miss at different depths.
std::vector<Key> random_keys() {
    std::mt19937 random(117);
    constexpr std::string_view kFirst = "ABCDEFHIKLMNOPRSTUVWXY0";
    constexpr std::string_view kSecond = "ABCEFILNORSTVWXY@1234589";
    constexpr std::array<std::string_view, 12> kLast = {"BW", "CP", "FL", "SC", "SW", "PL",
                                                        "**", "  ", "XX", "BL", "+D", "AB"};
    std::vector<Key> keys;
    for (int i = 0; i < 10000; ++i) {
        std::string text;
        text += kFirst[random() % kFirst.size()];
        text += kSecond[random() % kSecond.size()];
        text += kLast[random() % kLast.size()];
        keys.push_back(key_words(text));
    }
    return keys;
}

struct Workload {
    std::vector<Key> words;
    std::vector<std::string> texts;
    int found = 0;
};

const Workload& workload() {
    static const Workload made = [] {
        Workload w;
        const std::vector<Key> catalogue = catalogue_keys();
        if (catalogue.empty()) {
            std::fprintf(stderr, "no symbol keys in %s\n", KRV_SAMPLE_CATALOGUE);
            std::exit(1);
        }
        w.words = catalogue;
        for (const Key& key : random_keys()) w.words.push_back(key);
        for (const Key& key : w.words) {
            w.texts.push_back(key_text(key));
            int32_t index = 0;
            int32_t table = 0;
            krv::LGSKEY(key, index, table);
            const bool legal = table != krv::kLegalKeyNotFound;
            if (legal != baseline().legal(w.texts.back())) {
                std::fprintf(stderr, "the two disagree on \"%s\"\n", w.texts.back().c_str());
                std::exit(1);
            }
            w.found += legal ? 1 : 0;
        }
        return w;
    }();
    return made;
}

void LegalKeys(benchmark::State& state) {
    const Workload& w = workload();
    for (auto _ : state) {
        int32_t found = 0;
        for (const Key& key : w.words) {
            int32_t index = 0;
            int32_t table = 0;
            krv::LGSKEY(key, index, table);
            found += table != krv::kLegalKeyNotFound ? 1 : 0;
            benchmark::DoNotOptimize(index);
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = w.found;
    state.counters["keys"] = static_cast<double>(w.words.size());
}
BENCHMARK(LegalKeys);

void UnorderedSetAndPatterns(benchmark::State& state) {
    const Workload& w = workload();
    const Baseline& b = baseline();
    for (auto _ : state) {
        int32_t found = 0;
        for (const std::string& key : w.texts) found += b.legal(key) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = w.found;
}
BENCHMARK(UnorderedSetAndPatterns);

}  // namespace

BENCHMARK_MAIN();
