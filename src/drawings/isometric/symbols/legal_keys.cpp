// The fixed legal-key tables and their component types. The groups of keys
// that share a component type (named by their order of first appearance)
// map to our component nouns in kGroupNouns; the tables keep the stored
// order, since the first match decides (FLBL is a blind flange before it is
// a flange, NC** a part component before anything else). The look-up keeps
// that answer without scanning: every entry is also held sorted by its four
// characters, and the wildcard entries by their fixed first character, so a
// key meets only the wildcards that begin as it does and that come before
// its own entry.
#include <algorithm>
#include <array>
#include <string_view>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "drawings/isometric/symbols/symbol_keys.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// These counts size the flattened tables and bound the index in LGGTYP. The assertions below stop
// the build if a key is added to a run without changing its count.
constexpr int32_t kPatternKeys = 75;
// Whether a component whose key is in neither classification list is an olet.
constexpr int32_t kOletFlag = name_code("ISOLET");
constexpr int32_t kMainKeys = 132;

// Group n (1 to 25) is the noun kGroupNouns[n - 1].
constexpr std::array<std::string_view, 25> kGroupNouns = {
    "CROS", "ELBO", "BEND", "FILT", "FTUB", "INST", "LJSE", "PCOM", "OLET", "TEE",  "TRAP", "VFWA", "VTWA",
    "WELD", "ATTA", "CAP",  "CLOS", "COUP", "FBLI", "FLAN", "REDU", "SHU",  "UNIO", "VALV", "VENT"};

constexpr std::array<int32_t, 25> legal_key_group_codes() {
    std::array<int32_t, 25> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = pack_name(kGroupNouns[i]);
    return codes;
}
constexpr std::array<int32_t, 25> kGroupCodes = legal_key_group_codes();

// The group must be 1 to 25, as nothing is tested here; legal_key_group_type is the form for a
// number that may be out of range.
int32_t group_noun(int32_t group) { return kGroupCodes[static_cast<std::size_t>(group - 1)]; }

// The keys stand end to end with no separator, so a short key must be padded to four characters,
// as in "WS  ". One missing blank would shift every key after it in the run.
struct LegalKeyRun {
    int32_t group;
    std::string_view keys;  // four characters a key
};

// Beside plain keys this table uses three wildcard forms, read by pattern_entry_matches: two
// closing stars, @ in second place and + in third place.
constexpr std::array kPatternRuns = {
    LegalKeyRun{1, "CRBWCRCPCRFLCRSCCRSOCRRFCRSW"},
    LegalKeyRun{2, "ELBWETBWEUBWELCPETCPEBSCELSCETSCELSWETSWER**"},
    LegalKeyRun{3, "BEFLBTFLBUFLMIFLMTFLMIBWMIPLMTBWMTPLL@FLT@FLL@BWL@PLT@BWT@PLPB+DBU+DTB+D"},
    LegalKeyRun{4, "FR**"},
    LegalKeyRun{5, "FPFL"},
    LegalKeyRun{6, "IR**IDPLIDFLC3**C4**S3**S4**M3**M4**H3**H4**"},
    LegalKeyRun{7, "FLRGFLSE"},
    LegalKeyRun{8, "BA**BR**UNIV"},
    LegalKeyRun{9, "ITFLOFLW"},
    LegalKeyRun{10, "TEBWTECPTEFLTESCTESOTERFTESWTSBWTSFLTSCPTSSWTPUL"},
    LegalKeyRun{11, "TR**"},
    LegalKeyRun{12, "V4**"},
    LegalKeyRun{13, "V3**"},
    LegalKeyRun{14, "WS  WF  WW  "},
    LegalKeyRun{15, "INPP"},
};

// A key may stand in more than one run. FLBL is entry 15 under group 19 and again entry 21 under
// group 20, and NC** comes under group 8 before group 22. Moving a run changes both the answers
// and the index that LGSKEY hands out.
constexpr std::array kMainRuns = {
    LegalKeyRun{16, "KABWKACPKASCKASW"},
    LegalKeyRun{17, "PF  PV  "},
    LegalKeyRun{18, "NRSCNBSCCOCPCOSCCOSWCEBWCESWCESC"},
    LegalKeyRun{19, "FLBLFLRCFLRE"},
    LegalKeyRun{4, "FI**FA**FO**"},
    LegalKeyRun{20, "FLBLFLFLFLLBFLRCFLREFLSCFLSOFLSJFOSOFLSWFLWNFOWN"},
    LegalKeyRun{5, "FPPLTUBE"},
    LegalKeyRun{6, "II**IA**IO**OP  PR  DR  RA**XA**CV**CA**SV**SA**MV**MA**HV**HA**XV**RV**"},
    LegalKeyRun{8, "BO**EX**FT**FX**CH**NC**PL  RP  SG**SP  SR  SB  TU**"},
    LegalKeyRun{21, "RC**CPBWCSBWCTBWCZBWCXBWCPFLCSFLCTFLCZFLCXFLRNSCCTSCRBSCCTSWRBSWRF  "
                    "REBWEPBWESBWOTBWEZBWEXBWRESCOTSCREFLEPFLESFLOTFLEZFLEXFL"},
    LegalKeyRun{22, "NC**"},
    LegalKeyRun{9, "HC**LA**NI**SK**SW**TH**WT**"},
    LegalKeyRun{11, "TI**TA**TO**"},
    LegalKeyRun{23, "UNSCUNSW"},
    LegalKeyRun{24, "AV**AX**AR**VB**VV**VY**VC**CK**VK**VD**VT**VG**VN**VP**VX**VR**VS**"},
    LegalKeyRun{25, "RD  "},
    LegalKeyRun{15, "01HGFLORFLOW"},
    LegalKeyRun{10, "Y@**"},
    LegalKeyRun{1, "X@**"},
};

struct LegalKeyEntry {
    std::array<char, 4> key;
    int32_t group;
};

// Lays the runs out as one array in stored order, giving each key the group of its run. Count has
// to equal the number of keys: too small fails at compile time, too large would leave zeroed
// entries at the end.
template <std::size_t Count, std::size_t Runs>
constexpr std::array<LegalKeyEntry, Count> flatten_legal_keys(const std::array<LegalKeyRun, Runs>& runs) {
    std::array<LegalKeyEntry, Count> entries{};
    std::size_t n = 0;
    for (const LegalKeyRun& run : runs) {
        for (std::size_t at = 0; at + 4 <= run.keys.size(); at += 4) {
            LegalKeyEntry& entry = entries[n++];
            for (std::size_t c = 0; c < 4; ++c) entry.key[c] = run.keys[at + c];
            entry.group = run.group;
        }
    }
    return entries;
}

template <std::size_t Runs>
constexpr std::size_t legal_key_count(const std::array<LegalKeyRun, Runs>& runs) {
    std::size_t n = 0;
    for (const LegalKeyRun& run : runs) n += run.keys.size() / 4;
    return n;
}
static_assert(legal_key_count(kPatternRuns) == kPatternKeys);
static_assert(legal_key_count(kMainRuns) == kMainKeys);

constexpr auto kPatternTable = flatten_legal_keys<kPatternKeys>(kPatternRuns);
constexpr auto kMainTable = flatten_legal_keys<kMainKeys>(kMainRuns);

using KeyChars = std::array<char, 4>;

// The key arrives as one character a word; only the low byte of each word is kept.
KeyChars key_chars(std::span<const int32_t, 4> key) {
    KeyChars chars{};
    for (std::size_t i = 0; i < 4; ++i) chars[i] = static_cast<char>(key[i] & 0xff);
    return chars;
}

// Two closing stars in a table entry stand for one of these six endings, not for any two
// characters.
bool end_type_suffix(const KeyChars& key) {
    static constexpr std::array<std::string_view, 6> kSuffixes = {"PL", "SC", "FL", "SW", "BW", "CP"};
    const std::string_view last(&key[2], 2);
    return std::find(kSuffixes.begin(), kSuffixes.end(), last) != kSuffixes.end();
}

bool digit_1_to(char c, char highest) { return c >= '1' && c <= highest; }

// An entry matches the identical key, stars included. VV** also matches VVFL but not VVXX. With @
// in second place the last two characters are not looked at: Y@** takes Y1 to Y4 with any ending.
bool main_entry_matches(const KeyChars& entry, const KeyChars& key) {
    if (entry == key) return true;
    if (entry[2] == '*' && entry[3] == '*' && entry[0] == key[0] && entry[1] == key[1] && end_type_suffix(key))
        return true;
    return entry[1] == '@' && entry[0] == key[0] && digit_1_to(key[1], '4');
}

// The first wildcard form found in the entry decides, and the forms are stricter than in the main
// table. L@PL matches L1PL to L9PL, with the ending compared exactly.
bool pattern_entry_matches(const KeyChars& entry, const KeyChars& key) {
    if (entry == key) return true;
    const bool first_two = entry[0] == key[0] && entry[1] == key[1];
    if (entry[2] == '*' && entry[3] == '*') return first_two && end_type_suffix(key);
    // PB+D matches PB1D to PB9D, and also PB** as a key.
    if (entry[2] == '+') {
        return first_two &&
               ((key[2] == '*' && key[3] == '*') || (entry[3] == key[3] && digit_1_to(key[2], '9')));
    }
    return entry[1] == '@' && entry[0] == key[0] && entry[2] == key[2] && entry[3] == key[3] &&
           digit_1_to(key[1], '9');
}

// A table's entries sorted by key (the lower position first among equal
// keys) and its wildcard entries sorted by first character, then position.
template <std::size_t Count, std::size_t Wildcards>
struct LegalKeyLookup {
    // Keeping the position beside the key lets the sorted copy answer in terms of the stored
    // table, which itself is never reordered.
    struct Sorted {
        uint32_t key;
        int32_t index;  // 1-based position in the stored table
    };
    struct Wildcard {
        char first;
        int32_t index;
    };
    std::array<Sorted, Count> sorted{};
    std::array<Wildcard, Wildcards> wildcards{};

    // The first position of the table whose entry matches the key, or 0.
    template <typename Matches>
    int32_t first_match(const std::array<LegalKeyEntry, Count>& table, const KeyChars& key, Matches matches) const {
        // The exact entry is found by binary search and gives an upper limit; only wildcards
        // stored before it can still win. This gives the answer a scan of the table from the top
        // would give.
        const uint32_t packed = packed_key(key);
        const auto hit = std::lower_bound(sorted.begin(), sorted.end(), packed,
                                          [](const Sorted& s, uint32_t k) { return s.key < k; });
        // Equal keys are sorted by position, so lower_bound lands on the earliest: for FLBL in the
        // main table that is 15, not 21.
        const int32_t equal = hit != sorted.end() && hit->key == packed ? hit->index : 0;
        auto w = std::lower_bound(wildcards.begin(), wildcards.end(), key[0],
                                  [](const Wildcard& x, char c) { return x.first < c; });
        // Wildcards with the same first character are in ascending position, so the loop can stop
        // at the first one past the exact entry, and the first that matches is the earliest.
        for (; w != wildcards.end() && w->first == key[0] && (equal == 0 || w->index < equal); ++w) {
            if (matches(table[static_cast<std::size_t>(w->index - 1)].key, key)) return w->index;
        }
        return equal;
    }

    // The first character goes into the highest byte, so FLBL becomes 0x464C424C. The cast to
    // unsigned char keeps a negative char from spreading its sign over the other bytes.
    static constexpr uint32_t packed_key(const KeyChars& key) {
        uint32_t packed = 0;
        for (char c : key) packed = packed << 8 | static_cast<unsigned char>(c);
        return packed;
    }
};

constexpr bool stars_last(const KeyChars& key) { return key[2] == '*' && key[3] == '*'; }
// Entries that match more than their own four characters; each fixes at
// least its first character.
constexpr bool main_wildcard(const KeyChars& key) { return stars_last(key) || key[1] == '@'; }
// This test must cover every form that pattern_entry_matches accepts beyond equality. A wildcard
// it missed would not be listed and could match only its own four characters.
constexpr bool pattern_wildcard(const KeyChars& key) { return main_wildcard(key) || key[2] == '+'; }

// The result sizes the wildcard array, so make_lookup has to be given the same test; otherwise its
// entries would overrun the array or leave unused ones in it.
template <std::size_t Count>
constexpr std::size_t wildcard_count(const std::array<LegalKeyEntry, Count>& table, bool (*wild)(const KeyChars&)) {
    std::size_t n = 0;
    for (const LegalKeyEntry& entry : table) n += wild(entry.key) ? 1 : 0;
    return n;
}

template <std::size_t Wildcards, std::size_t Count>
constexpr LegalKeyLookup<Count, Wildcards> make_lookup(const std::array<LegalKeyEntry, Count>& table,
                                                      bool (*wild)(const KeyChars&)) {
    using Lookup = LegalKeyLookup<Count, Wildcards>;
    // Both arrays are filled in stored order with 1-based positions and sorted afterwards.
    // Position 0 stays free to mean no match.
    Lookup lookup;
    std::size_t w = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        const auto index = static_cast<int32_t>(i + 1);
        lookup.sorted[i] = {Lookup::packed_key(table[i].key), index};
        if (wild(table[i].key)) lookup.wildcards[w++] = {table[i].key[0], index};
    }
    // The position breaks ties between equal keys, which first_match relies on to find the
    // earliest entry.
    std::sort(lookup.sorted.begin(), lookup.sorted.end(), [](const auto& a, const auto& b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
    std::sort(lookup.wildcards.begin(), lookup.wildcards.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.index < b.index;
    });
    return lookup;
}

constexpr auto kMainLookup =
    make_lookup<wildcard_count(kMainTable, main_wildcard)>(kMainTable, main_wildcard);
constexpr auto kPatternLookup =
    make_lookup<wildcard_count(kPatternTable, pattern_wildcard)>(kPatternTable, pattern_wildcard);

bool key_is(const KeyChars& key, std::string_view text) { return std::string_view(key.data(), 4) == text; }
// The text may have at most four characters, since it is compared with the start of a
// four-character array.
bool key_begins(const KeyChars& key, std::string_view text) {
    return std::string_view(key.data(), text.size()) == text;
}

// The twelve tee keys and the forty-three olet keys of the classification.
constexpr std::string_view kTeeKeys = "TEBWTECPTEFLTESCTESOTPULTERFTESWTSBWTSFLTSCPTSSW";
// Seven prefixes with six endings give 42 keys; ITFL, tested on its own in olet_key, is the
// forty-third.
constexpr std::string_view kOletPrefixes = "HCLANISKSWTHWT";
constexpr std::string_view kOletEnds = "BWCPFLPLSCSW";

// Stepping by four compares whole keys only, so a match can't begin in the middle of one key and
// run into the next.
bool in_key_list(std::string_view list, const KeyChars& key) {
    for (std::size_t at = 0; at + 4 <= list.size(); at += 4)
        if (list.substr(at, 4) == std::string_view(key.data(), 4)) return true;
    return false;
}

bool olet_key(const KeyChars& key) {
    if (key_is(key, "ITFL")) return true;
    bool prefix = false;
    for (std::size_t at = 0; at < kOletPrefixes.size(); at += 2)
        prefix = prefix || kOletPrefixes.substr(at, 2) == std::string_view(key.data(), 2);
    if (!prefix) return false;
    for (std::size_t at = 0; at < kOletEnds.size(); at += 2)
        if (kOletEnds.substr(at, 2) == std::string_view(&key[2], 2)) return true;
    return false;
}

}  // namespace

// The main table is asked first, and the pattern table only when it has no match. The index counts
// from 1 within the table named by the other result: FPFL has no match in the main table and is
// entry 38 of the pattern table.
void LGSKEY(std::span<const int32_t, 4> key, int32_t& index, int32_t& table) {
    const KeyChars chars = key_chars(key);
    const int32_t main = kMainLookup.first_match(kMainTable, chars, main_entry_matches);
    if (main != 0) {
        index = main;
        table = kLegalKeyMain;
        return;
    }
    const int32_t pattern = kPatternLookup.first_match(kPatternTable, chars, pattern_entry_matches);
    if (pattern != 0) {
        index = pattern;
        table = kLegalKeyPattern;
        return;
    }
    // The index is a valid-looking 75 even when nothing was found, so callers must go by the table
    // code and not by the index.
    index = kPatternKeys;
    table = kLegalKeyNotFound;
}

// On entry result holds the table code from LGSKEY; on return it is 0 for a legal pair, 1 for a
// mismatch and 2 for a mismatch of the stricter kinds. The entry value is lost, so it must be set
// again before each call.
void LGGTYP(std::span<const int32_t, 4> key, int32_t type, int32_t index, int32_t& key_type, int32_t& result) {
    key_type = 0;
    const bool main = result == kLegalKeyMain;
    const int32_t limit = main ? kMainKeys : kPatternKeys;
    // A key that was not found, or an index outside its table, ends with result 1 and key_type 0.
    if ((result != kLegalKeyMain && result != kLegalKeyPattern) || index < 1 || index > limit) {
        result = 1;
        return;
    }
    const auto at = static_cast<std::size_t>(index - 1);
    const int32_t group = main ? kMainTable[at].group : kPatternTable[at].group;
    key_type = group_noun(group);
    const KeyChars chars = key_chars(key);
    const auto is = [&](int32_t g) { return type == group_noun(g); };
    const bool key_group_is_9 = group == 9;
    const bool key_group_is_10 = group == 10;
    // Some pairs are legal although the types differ. UNIV goes with every type, and groups 9 and
    // 10 accept each other's keys. The others make up for the first match: FLBL is found under
    // group 19 but is also allowed for group 20, and NC keys are found under group 8 but allowed
    // for group 22.
    const bool legal = type == key_type || key_is(chars, "UNIV") || (is(10) && key_group_is_9) ||
                       (is(9) && key_group_is_10) || (is(10) && key_begins(chars, "Y")) ||
                       (is(1) && key_begins(chars, "X")) || (is(22) && key_begins(chars, "NC")) ||
                       (is(8) && key_begins(chars, "RP")) ||
                       (is(20) && (key_is(chars, "FLBL") || key_is(chars, "FLRC") || key_is(chars, "FLRE")));
    if (legal) {
        result = 0;
        return;
    }
    // The strict cases go by the component's type, except group 15, which is tested on the key.
    const bool strict = is(13) || is(12) || is(1) || is(14) || is(2) || is(10) || is(3) || group == 15;
    result = strict ? 2 : 1;
}

// Answers 2 for an olet and 1 for a tee. The key decides when it is in either list; otherwise the
// flag attribute does, and the component type only when the flag can't be read.
int32_t ITEOL(int32_t type, std::span<const int32_t, 4> key) {
    const KeyChars chars = key_chars(key);
    if (olet_key(chars)) return 2;
    if (in_key_list(kTeeKeys, chars)) return 1;
    int32_t olet = 0;
    DGETL(kOletFlag, olet);
    if (db_last_error() != 0) {
        // The failed read is expected here, so its error is cleared before the type decides: group
        // 9's noun gives 2, any other type 1.
        db_clear_error();
        return type == group_noun(9) ? 2 : 1;
    }
    return olet != 0 ? 2 : 1;
}

// A group outside 1 to 25 gives 0, the same value LGGTYP uses for no key type.
int32_t legal_key_group_type(int32_t group) {
    return group >= 1 && group <= static_cast<int32_t>(kGroupCodes.size()) ? group_noun(group) : 0;
}

}  // namespace krv
