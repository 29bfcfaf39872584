#pragma once
// What the checks run on the sample project in a child process share: names
// of elements as the user reads them, moving by name, and the marker after
// which the child's lines are the checks' own.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/element_names.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"

namespace krv::testing {

inline constexpr int32_t kFullName = 897000;

inline std::string name_of(std::span<const int32_t, 2> reference) {
    if (is_null_reference(reference)) return "null";
    std::array<int32_t, 200> text{};
    int32_t length = 0;
    int32_t status = 0;
    ELNAME(reference, 0, kFullName, text, length, status);
    std::string name;
    for (int32_t i = 0; i < length; ++i) name.push_back(static_cast<char>(text[static_cast<std::size_t>(i)]));
    return name;
}

inline std::string here() { return name_of(current_reference()); }

inline std::array<int32_t, 2> element_named(std::string_view name) {
    std::array<int32_t, 2> reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

inline void go(std::string_view name) {
    DGOTO(element_named(name));
    db_clear_error();
}

inline int marker() {
    std::fputs("--- checks\n", stdout);
    return 0;
}

inline std::string after_marker(const std::string& out) {
    const std::size_t at = out.find("--- checks\n");
    return at == std::string::npos ? "(no checks ran)\n" + out : out.substr(at + 11);
}

}  // namespace krv::testing
