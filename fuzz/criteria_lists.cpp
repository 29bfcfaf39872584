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
#include "fuzz/fuzz_input.h"
#include "fuzz/rule_data.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

using namespace krv::fuzzing::rules;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Model& m = model();
    require(m.ready, "the scratch model is made");
    FuzzInput input(data, size);
    put_criteria_lists(input, m);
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
