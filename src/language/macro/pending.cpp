// ---- Variables named by the command language ------------------------------------
// Until the engine's variable actions exist, a variable token becomes a name
// group of its own (kind 1), whose value the engine's name entries read.
#include <algorithm>
#include <array>

#include "language/macro/variable_names.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"

namespace krv {
namespace {

struct VariableNameRecord {
    std::array<int32_t, 3 + 2 + kShortNameCharacters> group{};
    int32_t words = 0;
};

VariableNameRecord& variable_name() {
    static VariableNameRecord record;
    return record;
}

void name_group(std::string_view marks) {
    VariableNameRecord& record = variable_name();
    const ValueText<kShortNameCharacters>& name = scanner_values().variable;
    const int32_t n = static_cast<int32_t>(marks.size()) + std::clamp(name.length, 0, kShortNameCharacters);
    record.group = {};
    record.group[0] = kWholeVariable;
    record.group[2] = n;
    std::size_t at = 3;
    for (const char c : marks) record.group[at++] = c;
    for (int32_t i = 0; at < static_cast<std::size_t>(3 + n); ++i) record.group[at++] = name.text[static_cast<std::size_t>(i)];
    record.words = 3 + n;
}

}  // namespace

void VARID(int32_t& step) {
    if (step == 1) name_group("!");
    if (step == 2) name_group("!!");
    if (step == 5) {
        const VariableNameRecord& record = variable_name();
        TKVARS(std::span<const int32_t>(record.group).first(static_cast<std::size_t>(record.words)));
    }
}

}  // namespace krv

// ---- Waiting for a form --------------------------------------------------------------
// Until the main loop holds a macro while its blocking form is up, the
// macro goes on at once.
#include "language/macro/command_engine.h"

namespace krv {

void ZEKWAT() {}

}  // namespace krv

// ---- Update requests of scopes -----------------------------------------------------
// No scope holds an update request yet, so there is none to clear.
#include "language/macro/command_engine.h"

namespace krv {

void ZEKCUR() {}

}  // namespace krv
