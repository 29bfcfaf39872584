#pragma once
// What the rule checks on ABC share: lines printed for the test to compare,
// elements by name, and a rule's expression compiled by a query of it at
// the current element (the last expression finished).
#include <array>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/opcodes.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing::rule_checks {

inline constexpr int32_t kXlen = name_code("XLEN");
inline constexpr int32_t kYlen = name_code("YLEN");
inline constexpr int32_t kZlen = name_code("ZLEN");
inline constexpr int32_t kReal = 2;

inline void print(const std::string& line) {
    std::fflush(stdout);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

inline std::array<int32_t, 2> named(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

inline void go(std::string_view name) {
    DGOTO(named(name));
    db_clear_error();
}

// The query ends at the module's current element: a check that moved only
// the kernel moves it again before storing the rule.
inline std::vector<int32_t> compiled(std::string_view expression) {
    type_command_line("Q " + std::string(expression));
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = -1;
    EXGTST(code, type, status);
    if (status != 0) return {};
    return {code.begin(), code.begin() + code[0]};
}

// The checks' lines without the values that compiling a rule's expression
// by a query printed: they say nothing of the rules.
inline std::string without_echoes(const std::string& lines) {
    static const std::regex echo("^-?[0-9.]+(mm|in)$");
    std::string kept;
    std::size_t at = 0;
    while (at < lines.size()) {
        std::size_t end = lines.find('\n', at);
        if (end == std::string::npos) end = lines.size();
        const std::string line = lines.substr(at, end - at);
        if (!std::regex_match(line, echo)) kept += line + "\n";
        at = end + 1;
    }
    return kept;
}

}  // namespace krv::testing::rule_checks
