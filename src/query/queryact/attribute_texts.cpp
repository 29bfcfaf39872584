// The formatted value of one attribute, or one rule line, handed back as
// text through a nested query buffer.
#include <algorithm>
#include <array>

#include "language/expressions/operand_list.h"
#include "query/query_codes.h"
#include "query/attribute_queries.h"
#include "query/query_frame.h"
#include "query/query_headings.h"
#include "query/queryact/text_hand_back.h"
#include "query/value_formatting.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Lets a caller get query output as text: QATTTX opens a nested buffer, has the value or rule
// written into it, and hand_back_query_text copies the text out and closes that buffer again. The
// heading helper instead writes to whatever buffer is in force.
constexpr int32_t kNewLine = 10;

}  // namespace

// Expects the nested buffer to be open already. The length goes in as the room and comes back as
// the text's length without its final newline: 4 words ending in a newline give 3.
void hand_back_query_text(std::span<int32_t> text, int32_t& length) {
    length = static_cast<int32_t>(text.size());
    QUXSTA(text, length);
    length = std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size()));
    if (length > 0 && text[static_cast<std::size_t>(length - 1)] == kNewLine) --length;
    QUFIN();
}

void append_heading(int32_t number) {
    QADMSG(number, kQueryMessageModule);
    // The message appender leaves a blank for a text that follows.
    int32_t length = 0;
    QULENG(length);
    // Cuts off that blank, so 12 becomes 11; an empty buffer is not set back to -1.
    if (length > 0) QUREST(length - 1);
    QADNL();
}

void QATTTX(int32_t attribute, std::span<const int32_t, 3> operand, bool tube, int32_t mode, std::span<int32_t> text,
            int32_t& length, int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("queryact/QATTTX");
    QUINI();
    QURAW(true);
    status = 0;
    // A negated attribute asks for its rule line instead of its value.
    if (attribute <= 0) {
        QPTRL1(-attribute, false, status);
    } else {
        std::array<int32_t, kQueryPlugWords> stream{};
        int32_t kind = 0;
        EXPLUG(attribute, operand[0], operand[1], operand[2], stream, kind, status);
        if (status == 0) QEXPGO(stream, tube, kind, mode, status);
        // Only a caller using mode 5 learns that the value is unset; for the others that counts as
        // success.
        if (status == kUnsetValue && mode != 5) status = 0;
    }
    // Runs after a failure too, since this call closes the level opened by QUINI.
    hand_back_query_text(text, length);
}

}  // namespace krv
