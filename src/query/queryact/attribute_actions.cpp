// The actions of the attribute queries: every attribute, the value alone of
// one named by a word, the rules, the value of the command's expression and
// the definition of a user-defined attribute.
#include <array>

#include "database/dictionary/attribute_operand.h"
#include "database/dictionary/user_attributes.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/opcodes.h"
#include "language/expressions/operand_list.h"
#include "module/current_element.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "query/query_codes.h"
#include "query/attribute_queries.h"
#include "query/query_actions.h"
#include "query/query_frame.h"
#include "query/query_headings.h"
#include "query/value_formatting.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

using ActionTrace = RoutineTrace<kActionsFlag>;

constexpr int32_t kAttributesHeading = 207;
constexpr int32_t kTubeHasNoRules = 228;

int32_t buffer_mode() {
    int32_t mode = 0;
    QUXMOD(mode);
    return mode;
}

// The value of a stream in the buffer's mode; an error other than unset
// ends the query.
void print_value(std::span<const int32_t> code, int32_t kind) {
    int32_t status = 0;
    QEXPGO(code, CETUBI() != 0, kind, buffer_mode(), status);
    if (status == 0 || status == kUnsetValue) return;
    MOLMES(status);
    QUERR(2, 0, 0);
}

void all_attributes() {
    if (buffer_mode() == 1) {
        append_heading(kAttributesHeading);
    }
    QATTRS();
}

void attribute_by_word() {
    std::array<int32_t, kWordLetters> word{};
    const int32_t length = std::min<int32_t>(TKWRDA(word), kWordLetters);
    QPTADJ(word, length);
}

void rule_of_attribute() {
    // The answer is finished as the command is abandoned, so that no level
    // of the query buffer is left behind.
    if (CETUBI() != 0) {
        MOLMES(kTubeHasNoRules);
        return QUERR(2, 0, 0);
    }
    int32_t attribute = 0;
    int32_t type = 0;
    int32_t first = 0;
    int32_t last = 0;
    int32_t qualifier = 0;
    int32_t status = 0;
    ATCATT(attribute, type, first, last, qualifier, status);
    if (status == 0) QPTRL1(attribute, true, status);
    if (status == 0) return;
    MOLMES(status);
    QUERR(2, 0, 0);
}

}  // namespace

void QATTS(int32_t& step) {
    const ActionTrace trace("queryact/QATTS");
    switch (step) {
        case 2: return attribute_by_word();
        case 3: return rule_of_attribute();
        case 4: return QPTRUL(true);
        default: return all_attributes();
    }
}

void QMUVO(int32_t& step) {
    const ActionTrace trace("queryact/QMUVO");
    if (step == 1) return;
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t kind = 0;
    int32_t status = 0;
    EXGTST(code, kind, status);
    if (status != 0) {
        MOLMES(status);
        return QUERR(2, 0, 0);
    }
    print_value(code, kind);
}

void QDEF(int32_t& /*step*/) {
    const ActionTrace trace("queryact/QDEF");
    LXDEF(TKATTR());
}

void QPTADJ(std::span<const int32_t> word, int32_t length) {
    const ActionTrace trace("queryact/QPTADJ");
    int32_t attribute = 0;
    HSHPK4(word, std::min<int32_t>(length, 4), attribute);
    std::array<int32_t, kQueryPlugWords> stream{};
    int32_t kind = 0;
    int32_t status = 0;
    EXPLUG(attribute, 0, 1, 0, stream, kind, status);
    if (status != 0) {
        MOLMES(status);
        return QUERR(2, 0, 0);
    }
    // The value alone leaves the rest of the answer in the mode it had.
    const int32_t mode = buffer_mode();
    QEXPGO(stream, CETUBI() != 0, kind, 2, status);
    QUMODE(mode);
    if (status == 0 || status == kUnsetValue) return;
    MOLMES(status);
    QUERR(2, 0, 0);
}

}  // namespace krv
