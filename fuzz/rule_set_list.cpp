// Rule-set lists, rule selections, tests and actions come from a database
// file: the input makes the pipe's and the branch's criteria lists, the two
// rules' selections and their test and action words (a compiled
// expression's words or any words), and the valve's direct and excluded
// rules; the router's rule lookup then lists the valve's rules with the
// hierarchy on and off, tests each and takes its real value. Nothing may
// crash, hang or read outside the words; each rule is found once; the
// current element is kept.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/rule_data.h"
#include "piping/router/router/router_module_state.h"
#include "piping/router/router/rule_lookup.h"

using krv::fuzzing::current_element;
using krv::fuzzing::FuzzInput;
using krv::fuzzing::require;

using namespace krv::fuzzing::rules;

namespace {

// An expression's words: a length word (bent now and then) and codes.
std::vector<int32_t> expression(FuzzInput& input) {
    const int32_t count = input.small(0, 12);
    std::vector<int32_t> words{count + 1};
    for (int32_t i = 0; i < count; ++i) words.push_back(input.small(0, 3) == 0 ? input.word() : input.small(0, 300));
    if (input.small(0, 7) == 0) words[0] = input.small(-2, 600);
    return words;
}

}  // namespace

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
        for (const int32_t attribute : {krv::kRuleTest, krv::kRuleAction}) {
            const std::vector<int32_t> code = expression(input);
            krv::DPUTIA(attribute, code, static_cast<int32_t>(code.size()));
        }
        krv::fuzzing::forget_error();
    }
    krv::DGOTO(m.valve);
    put_references(krv::name_code("RLDIR"), input, m);
    put_references(krv::name_code("RLEX"), input, m);

    for (const int32_t hierarchy : {1, 0}) {
        krv::RTSHIE(hierarchy);
        krv::DGOTO(m.valve);
        Ref rule{};
        int32_t found = 0;
        for (int32_t call = 0; call < 3; ++call) {
            int32_t status = 0;
            krv::GRGTRL(krv::kAnyRulePurpose, rule, status);
            if (status != 0 || (rule[0] == 0 && rule[1] == 0)) break;
            ++found;
            bool passed = false;
            krv::GRTEST(rule, passed, status);
            float value = 0;
            krv::GRACT(rule, value, status);
            krv::fuzzing::forget_error();
        }
        require(found <= 2, "each rule is found once");
        require(current_element() == m.valve, "the lookup keeps the current element");
        float value = 0;
        int32_t status = 0;
        krv::GRREAL(m.valve, krv::kAnyRulePurpose, value, status);
        krv::fuzzing::forget_error();
        require(current_element() == m.valve, "the real value keeps the current element");
    }
    return 0;
}
