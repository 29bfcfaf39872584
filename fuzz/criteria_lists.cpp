// Criteria lists and rule selections come from a database file, so their
// words are whatever a damaged file holds: the input makes a criteria list
// of up to 500 words for a pipe and its branch, mostly entries of stored
// selections of all rules or all of one type with priorities, lengths bent
// now and then; selections for two rules; and direct and excluded rules for
// a valve. It puts them with the kernel's own put into a scratch design
// database and asks for the list's text, the rules of the valve one after
// another and the rules of the branch. Nothing may crash, hang or read
// outside the words; a search resumed after its last rule ends; the current
// element is kept.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "database/access/routing_rules.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "query/selection_start.h"
#include "query/stored_selection.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 15;
using Ref = std::array<int32_t, 2>;

struct Model {
    Ref zone{};
    Ref pipe{};
    Ref branch{};
    Ref valve{};
    std::array<Ref, 2> rules{};
    bool ready = false;
};

const Model& model() {
    static const Model made = [] {
        Model m;
        int32_t master = 0;
        if (!krv::fuzzing::new_design_database(kDbno, master)) return m;
        if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return m;
        krv::fuzzing::make_named(krv::name_code("SITE"), "/S1");
        krv::fuzzing::make_named(krv::name_code("ZONE"), "/Z1");
        m.zone = current_element();
        krv::fuzzing::make_named(krv::name_code("RLST"), "/RL");
        const Ref list = current_element();
        krv::fuzzing::make_named(krv::name_code("RRUL"), "/R1");
        m.rules[0] = current_element();
        krv::DGOTO(list);
        krv::fuzzing::make_named(krv::name_code("RRUL"), "/R2");
        m.rules[1] = current_element();
        krv::DGOTO(m.zone);
        krv::fuzzing::make_named(krv::name_code("PIPE"), "/P1");
        m.pipe = current_element();
        krv::fuzzing::make_named(krv::name_code("BRAN"), "/P1/B1");
        m.branch = current_element();
        krv::fuzzing::make_named(krv::name_code("VALV"), "/V1");
        m.valve = current_element();
        krv::SELINI();
        krv::fuzzing::forget_error();
        m.ready = true;
        return m;
    }();
    return made;
}

constexpr std::array<int32_t, 4> kTypes{krv::name_code("RRUL"), krv::name_code("VALV"), krv::name_code("BRAN"), 0};

// A stored selection of ALL or of all of one type, mostly in the zone, a
// word bent now and then.
void selection(FuzzInput& input, std::vector<int32_t>& words) {
    const std::size_t start = words.size();
    const int32_t type = kTypes[static_cast<std::size_t>(input.small(0, kTypes.size() - 1))];
    words.insert(words.end(), {0, krv::kSelectionMarker, krv::kSelectionVersion, krv::kItemClass,
                               type == 0 ? 2 : 4, krv::kSubAll});
    if (type != 0) words.insert(words.end(), {krv::kSubType, type});
    if (input.small(0, 3) != 0) {
        const Ref& zone = model().zone;
        words.insert(words.end(), {krv::kItemHierarchy, 7, krv::kSubElement, 5, 0, zone[0], zone[1], 3});
    }
    // A word of this selection's own, never one past it.
    const int32_t last = static_cast<int32_t>(words.size() - start) - 1;
    if (input.small(0, 7) == 0) words[start + static_cast<std::size_t>(input.small(1, last))] = input.word();
    words[start] = static_cast<int32_t>(words.size() - start);
}

std::vector<int32_t> criteria(FuzzInput& input) {
    std::vector<int32_t> words{0};
    const int32_t entries = input.small(0, 4);
    for (int32_t e = 0; e < entries && words.size() < 480; ++e) {
        const std::size_t start = words.size();
        selection(input, words);
        if (input.small(0, 7) == 0) words[start] = input.small(-2, 600);
        words.push_back(input.small(0, 5) == 0 ? input.word() : input.small(201, 202));
    }
    words[0] = input.small(0, 7) == 0 ? input.small(-2, 600) : static_cast<int32_t>(words.size());
    return words;
}

void put_references(int32_t attribute, FuzzInput& input, const Model& m) {
    std::vector<int32_t> words;
    const int32_t count = input.small(0, 3);
    for (int32_t i = 0; i < count; ++i) {
        const Ref& r = input.small(0, 3) == 0 ? m.valve : m.rules[static_cast<std::size_t>(input.small(0, 1))];
        words.insert(words.end(), r.begin(), r.end());
    }
    krv::DPUTFA(attribute, words, count);
    krv::fuzzing::forget_error();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Model& m = model();
    require(m.ready, "the scratch model is made");
    FuzzInput input(data, size);
    for (const Ref& holder : {m.pipe, m.branch}) {
        krv::DGOTO(holder);
        const std::vector<int32_t> list = criteria(input);
        krv::DPUTIA(krv::name_code("RCRIT"), list, static_cast<int32_t>(list.size()));
        krv::fuzzing::forget_error();
    }
    for (const Ref& rule : m.rules) {
        krv::DGOTO(rule);
        std::vector<int32_t> words;
        selection(input, words);
        krv::DPUTIA(krv::name_code("RRSEL"), words, static_cast<int32_t>(words.size()));
        krv::fuzzing::forget_error();
    }
    krv::DGOTO(m.valve);
    put_references(krv::name_code("RLDIR"), input, m);
    put_references(krv::name_code("RLEX"), input, m);

    std::array<int32_t, 1000> text{};
    for (const Ref& holder : {m.pipe, m.branch, m.valve}) {
        int32_t length = -1;
        int32_t status = 0;
        krv::QROSRU(holder, text, length, status);
        require(length >= 0 && length <= 1000, "the criteria text fits its room");
    }
    // Two rules: a search resumed after each rule it gives ends by the
    // third call.
    krv::DGOTO(m.valve);
    Ref rule{};
    int32_t found = 0;
    for (int32_t call = 0; call < 3; ++call) {
        int32_t status = 0;
        krv::ROGTRL(krv::name_code("ALL"), rule, status);
        if (status != 0 || (rule[0] == 0 && rule[1] == 0)) break;
        ++found;
    }
    require(found <= 2, "each rule is found once");
    require(current_element() == m.valve, "the search keeps the current element");
    std::array<int32_t, 2000> rules{};
    int32_t count = 0;
    int32_t status = 0;
    krv::GRBRRU(m.branch, krv::name_code("BRAN"), rules, count, status);
    require(count >= 0 && count <= 2, "the branch's rules are listed once each");
    require(current_element() == m.valve, "the collection keeps the current element");
    return 0;
}
