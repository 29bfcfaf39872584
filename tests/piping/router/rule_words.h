#pragma once
// Router rules changed in place on the sample, in a child on the project:
// a selection or an expression compiled from its text, and stored into an
// element's attribute as the router's rule command would store it.
#include <string>
#include <string_view>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/error_state.h"
#include "language/expressions/compiled_results.h"
#include "language/macro/command_engine.h"
#include "project_commands_fixture.h"
#include "query/selection_results.h"
#include "system/text/name_codes.h"

namespace krv::testing {

using RuleWords = std::vector<int32_t>;

// The compiled selection of "Q text" (empty when it does not compile).
inline RuleWords compiled_selection(std::string_view text) {
    const std::string line = "Q " + std::string(text) + "\n";
    ZEKDO1(line, static_cast<int32_t>(line.size()));
    RuleWords words(2000);
    int32_t status = 0;
    ATGTST(words, status);
    if (status != 0) return {};
    words.resize(static_cast<std::size_t>(words[0]));
    return words;
}

// The compiled expression of "Q text" (empty when it does not compile).
inline RuleWords compiled_expression(std::string_view text) {
    type_command_line("Q " + std::string(text));
    RuleWords code(2000);
    int32_t type = 0;
    int32_t status = -1;
    EXGTST(code, type, status);
    if (status != 0) return {};
    code.resize(static_cast<std::size_t>(code[0]));
    return code;
}

inline int32_t rule_element_type(std::string_view name) {
    go_to_reference(sample_element(name));
    return current_element_type();
}

// Stores the words as the element's integer array; says so when refused.
inline void put_rule_words(std::string_view name, std::string_view attribute, const RuleWords& words) {
    bool ok = false;
    BPUTIA(pack_name(attribute), words, static_cast<int32_t>(words.size()), sample_element(name),
           rule_element_type(name), ok);
    db_clear_error();
    if (!ok) check_output_line("(" + std::string(attribute) + " of " + std::string(name) + " not stored)");
}

// The rule's purpose.
inline void put_rule_purpose(std::string_view rule, std::string_view purpose) {
    bool ok = false;
    BPUTI(name_code("RKIND"), pack_name(purpose), sample_element(rule), rule_element_type(rule), ok);
    db_clear_error();
}

}  // namespace krv::testing
