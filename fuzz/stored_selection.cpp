// Stored selections come back from element attributes and rule records, so
// their evaluation reads words it cannot trust: the input's words, most of
// them item codes, small lengths and element codes in the shapes the SELECT
// actions write, some raw, evaluated on a small design tree (EVAATT,
// LSELCE, with and without its kept decoded form, LEVALL) and printed
// (ATTRTX). Whatever the words, each answers a status, reads nothing
// outside the array and leaves the caller's current element and stack as
// they were.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "fuzz/design_database.h"
#include "fuzz/fuzz_input.h"
#include "query/element_selection.h"
#include "query/selection_results.h"
#include "query/selection_start.h"
#include "query/selection_text.h"
#include "runtime/trace/trace_flags.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

namespace {

constexpr int32_t kDbno = 11;
using Ref = std::array<int32_t, 2>;

// world > /S1 SITE > /Z1 ZONE > /E1 EQUI > /X1 BOX, and /E2 EQUI.
struct Tree {
    std::vector<Ref> elements;
    bool ready = false;
};

Tree build_tree() {
    Tree tree;
    int32_t master = 0;
    if (!krv::fuzzing::new_design_database(kDbno, master)) return tree;
    if (!krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL"))) return tree;
    tree.elements.push_back(current_element());
    for (const auto& [type, name] : {std::pair{"SITE", "/S1"}, std::pair{"ZONE", "/Z1"}, std::pair{"EQUI", "/E1"},
                                     std::pair{"BOX", "/X1"}}) {
        krv::fuzzing::make_named(krv::pack_name(type), name);
        tree.elements.push_back(current_element());
    }
    krv::db_return();
    krv::db_return();
    krv::fuzzing::make_named(krv::pack_name("EQUI"), "/E2");
    tree.elements.push_back(current_element());
    krv::SELINI();
    krv::fuzzing::forget_error();
    tree.ready = true;
    return tree;
}

const Tree& tree() {
    static const Tree built = build_tree();
    return built;
}

constexpr std::array<int32_t, 34> kCodes = {
    100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008, 100009, 100010, 100011, 100012,
    100013, 100014, 100015, 100017, 100018, 100019, 100020, 100023, 100024, 100025, 100026, 100027,
    100028, 100029, 100030, 100031, 100032, 100033, 100034, 549344, 1, 2};

int32_t number(FuzzInput& input) {
    const uint8_t kind = input.byte();
    return kind < 220 ? static_cast<int32_t>(kind % 24) - 2 : input.word();
}

std::vector<int32_t> words_from(FuzzInput& input) {
    std::vector<int32_t> words{0, 100016, 1};
    while (!input.empty() && words.size() < 2000) {
        const int32_t kind = input.small(0, 5);
        if (kind == 0) {
            words.push_back(number(input));
        } else if (kind == 1) {
            // An element code: a reference item of the tree.
            const auto& elements = tree().elements;
            const Ref r = elements[static_cast<std::size_t>(input.byte()) % elements.size()];
            words.insert(words.end(), {5, 0, r[0], r[1], 3});
        } else if (kind == 2) {
            // A WITH expression: a logical constant.
            words.insert(words.end(), {100015, 4, 1, 103, input.byte() > 128 ? 201 : 202});
        } else {
            words.push_back(kCodes[static_cast<std::size_t>(input.small(0, kCodes.size() - 1))]);
        }
    }
    words[0] = static_cast<int32_t>(words.size());
    const uint8_t damage = input.byte();
    if (damage > 240) words[0] = number(input);
    if (damage > 230 && damage <= 240) words[1] = number(input);
    if (damage > 220 && damage <= 230) words[2] = number(input);
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Tree& t = tree();
    if (!t.ready) return 0;
    FuzzInput input(data, size);
    const Ref start = t.elements[static_cast<std::size_t>(input.byte()) % t.elements.size()];
    const Ref tested = t.elements[static_cast<std::size_t>(input.byte()) % t.elements.size()];
    const std::vector<int32_t> words = words_from(input);
    krv::DGOTO(start);
    krv::fuzzing::forget_error();
    int32_t stacks_before = 0;
    krv::DQNSTK(stacks_before);

    int32_t status = 0;
    krv::MTRSFL(29, input.small(0, 2));
    krv::EVAATT(words, (input.byte() & 1) != 0, status);
    require(krv::EVACNT() >= 0, "a count of entries");
    const bool selected = krv::LSELCE(words, tested, 0, status);
    if (status != 0) require(!selected, "a status answers false");
    krv::LEVALL(words, status);
    std::array<char, 400> text{};
    int32_t length = -1;
    krv::ATTRTX(words, text, length, status);
    require(length >= 0 && static_cast<std::size_t>(length) <= text.size(), "the text stays in its room");
    krv::MTRSFL(29, 0);
    // The kept decoded form answers as the decoder does, made and reused.
    krv::SelectionMemo memo;
    for (int pass = 0; pass < 2; ++pass) {
        int32_t plain_status = 0;
        int32_t kept_status = 0;
        const bool plain = krv::LSELCE(words, tested, 0, plain_status);
        const bool kept = krv::LSELCE(memo, words, tested, 0, kept_status);
        require(plain == kept && plain_status == kept_status, "the kept form answers as the decoder");
    }

    int32_t stacks_after = 0;
    krv::DQNSTK(stacks_after);
    require(stacks_after == stacks_before, "no navigation stack is left behind");
    require(current_element() == start, "the current element comes back");
    krv::fuzzing::forget_error();
    return 0;
}
