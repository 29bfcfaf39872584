// ---- The identification of a VAR target -------------------------------------------
// The name group of a variable the command language names: "!" or "!!" and
// the name, members appended after ".", and an element index from the index
// expression. Step 5 keeps it in the value cell the following actions read.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "database/project/command_abort.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_variables.h"
#include "language/macro/variable_names.h"
#include "language/macro/varutil/var_state.h"
#include "language/values/expression_actions.h"
#include "language/values/expression_results.h"
#include "module/sp/command_tables.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"

namespace krv {
namespace {

// A member may make the name (without its marks) at most this long, less one.
constexpr int32_t kLongestMemberName = 64;

struct IdentificationRecord {
    var_command::Descriptor group;
    int32_t marks = 0;
};

IdentificationRecord& identification() {
    static IdentificationRecord record;
    return record;
}

void name_group(std::string_view marks) {
    IdentificationRecord& record = identification();
    const ValueText<kShortNameCharacters>& name = scanner_values().variable;
    const int32_t length = std::clamp(name.length, 0, kShortNameCharacters);
    record.group = {kWholeVariable, 0, 0};
    for (const char c : marks) record.group.push_back(c);
    for (int32_t i = 0; i < length; ++i) record.group.push_back(name.text[static_cast<std::size_t>(i)]);
    record.group[2] = static_cast<int32_t>(record.group.size()) - 3;
    record.marks = static_cast<int32_t>(marks.size());
}

void append_member() {
    IdentificationRecord& record = identification();
    const ValueText<kShortNameCharacters>& member = scanner_values().point;
    const int32_t length = std::clamp(member.length, 0, kShortNameCharacters);
    const int32_t bare = record.group[2] - record.marks;
    if (bare + length >= kLongestMemberName) {
        zek_set_message_name(1, var_command::descriptor_name(record.group));
        zek_set_message_int(1, kLongestMemberName);
        ZEKSER(ZEKCEO(46, 29, true));
        LABORT();
        return;
    }
    record.group.push_back('.');
    for (int32_t i = 0; i < length; ++i) record.group.push_back(member.text[static_cast<std::size_t>(i)]);
    record.group[2] = static_cast<int32_t>(record.group.size()) - 3;
}

// The index expression the graph just parsed, finished as a statement's
// expression is and fetched as a REAL.
void take_index() {
    IdentificationRecord& record = identification();
    int32_t step = kCloseListStep;
    NXEXP(step);
    step = 1;
    NXEXP(step);
    int32_t token = 0;
    if (!NXRES("REAL", token)) {
        ZEKSER(token);
        LABORT();
        return;
    }
    double value = 0.0;
    if (!ZEKGRV(token, value) || !std::isfinite(value)) {
        zek_set_message_name(1, var_command::descriptor_name(record.group));
        ZEKSER(ZEKCEO(46, 41, true));
        LABORT();
        return;
    }
    record.group[0] = kArrayElement;
    record.group[1] = static_cast<int32_t>(std::clamp(std::trunc(value), -2147483647.0, 2147483647.0));
}

}  // namespace

void VARID(int32_t& step) {
    switch (step) {
        case 1: return name_group("!");
        case 2: return name_group("!!");
        case 3: return append_member();
        case 4: return take_index();
        case 5: return TKVARS(identification().group);
        default: return;
    }
}

}  // namespace krv
