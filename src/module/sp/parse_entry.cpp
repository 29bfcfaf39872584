// The parse entry: one line read, tokenised, parsed by the installed syntax
// entry and delivered; a line that fails is reported and delivers nothing.
#include <algorithm>
#include <string>

#include "language/macro/command_engine.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/input_reader.h"
#include "module/sp/input_records.h"
#include "module/sp/line_tokens.h"
#include "runtime/messages/message_routines.h"
#include "system/process/call_trampolines.h"

namespace krv {
namespace {

// Messages the input processor writes without raising them, and those it
// keeps silent.
bool informational(int32_t n) { return n == 26 || n == 48 || n == 49 || n == 57; }
bool silent(int32_t n) { return n == 30 || n == 58; }
constexpr int32_t kFileStatusBase = 1'000;

// Reports the failing line and drops the rest of it; the failing token's
// start is kept for the line source to offer again.
void abandon_line(int32_t column) {
    CiLineBuffer& line = ci_line_buffer();
    line.token_start = column;
    CIECHO();
    CIDISC();
    line.keep_length = column;
}

bool at_root(int32_t node, int32_t depth, int32_t graph) {
    return graph == 0 || (node == ci_interpreter().root_start && depth == 0);
}

}  // namespace

void CIERR(int32_t n) {
    if (silent(n)) return;
    if (informational(n)) {
        MSSAGE(47, n, true);
        return;
    }
    if (n > kFileStatusBase) {
        MRSNCH(1, std::to_string(n - kFileStatusBase), -1);
        ERROR(44, 33, true);
        return;
    }
    ERROR(47, n, true);
}

[[gnu::hot]] void CILINE(std::span<int32_t> result, int32_t& count, bool& more_input, bool& incomplete,
                         bool& escape_seen) {
    CiLineBuffer& line = ci_line_buffer();
    const CiTokenArray& tokens = ci_token_array();
    const CiInterpreter& state = ci_interpreter();
    line.status = 0;
    line.between_parses = false;
    line.escape_seen = false;
    count = 0;
    ci_tokenise();
    bool parsed = false;
    if (line.status != 0) {
        abandon_line(line.token_start);
    } else if (tokens.used > 0) {
        parsed = true;
        if (state.syntax_entry != nullptr) CALLP0(state.syntax_entry);
        // The listing token, if any, is the line's last.
        int32_t last = 1;
        for (int32_t p = 1; p <= tokens.used; p += kTokenHeaderWords + tokens.words[static_cast<std::size_t>(p + 4)]) {
            last = p;
        }
        const int32_t at = std::clamp(state.token, 1, std::max(1, tokens.used));
        if (tokens.words[static_cast<std::size_t>(last)] >= kClassListingPath) {
            CIDISC();
            line.keep_length = tokens.words[static_cast<std::size_t>(last) + 1];
        } else if (line.status == 1) {
            CIERR(14);
            abandon_line(tokens.words[static_cast<std::size_t>(at) + 1]);
        } else if (!state.line_complete) {
            CIERR(tokens.words[static_cast<std::size_t>(at)] == 1 ? 62 : 15);
            abandon_line(tokens.words[static_cast<std::size_t>(at) + 1]);
        } else {
            CIDELV(result, count);
        }
    }
    ci_line_outcome(parsed, more_input, incomplete, escape_seen);
}

[[gnu::hot]] void ci_line_outcome(bool parsed, bool& more_input, bool& incomplete, bool& escape_seen) {
    CiLineBuffer& line = ci_line_buffer();
    const CiInterpreter& state = ci_interpreter();
    const CiQueue& queue = ci_queue();
    more_input = queue.begin < queue.end || queue.overflow || line.read_position <= line.length;
    // A line without tokens leaves the state, and so this answer, as it was.
    incomplete = !at_root(state.node, state.depth, state.graph) ||
                 (parsed && !at_root(state.snapshot_node, state.snapshot_depth, state.snapshot_graph));
    escape_seen = line.escape_seen;
    line.between_parses = true;
}

void CISKIP() {
    if (ci_line_buffer().between_parses) {
        CIERR(58);
        ZEKSKP();
    }
    CIDISC();
}

int32_t CIEXEC(std::string_view text) { return ZEKRIC(text); }

}  // namespace krv
