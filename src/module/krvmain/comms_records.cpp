/*
 * Turns the live session state into one CommsRecords and back again, by way of a word channel.
 * gather_comms_records asks the state routines for their parts and flattens the input stack and
 * line buffer into words. write_comms_records and read_comms_records must keep the same order,
 * because the records carry no tags, just values and counts. The reader checks counts and inner
 * layout without touching live state, and restore_comms_records leans on those checks when it
 * indexes the blocks. Gathering, reading and restoring stop at the first refusal, while writing
 * runs to the end and reports its first failure.
 */
#include "module/krvmain/comms_records.h"

#include <algorithm>

#include "database/project/mdblib/batch_copies.h"
#include "database/project/sysdblib/session_queries.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/session_values.h"
#include "language/macro/engine_switch.h"
#include "language/objects/text_files.h"
#include "module/krvact/action_gate.h"
#include "module/sp/command_synonyms.h"
#include "module/sp/input_directives.h"
#include "module/sp/input_records.h"
#include "runtime/output/routing.h"
#include "runtime/trace/trace_flags.h"
#include "support/narrow.h"
#include "system/files/project_id.h"
#include "system/text/dates/dates.h"
#include "system/text/name_codes.h"
#include "ui/forms/input_modes.h"

namespace krv {
namespace {

constexpr int32_t kMarker = name_code("COMM");
// read_input_stack tests once for this many words and then takes a level's fixed fields without
// further checks. A field added to a level has to raise it, and has to go into input_stack_words
// and read_input_stack at the same place.
constexpr int32_t kLevelWords = 18;
constexpr int32_t kLongestLevelName = 132;
constexpr int32_t kLongestCommsName = 1'024;

// Returns false in every case, so a caller can fill the refusal and leave in one statement. The
// whole refusal is replaced, which also puts its engine flag back to false.
bool refuse(CommsRefusal& refusal, int32_t error, std::string_view routine) {
    refusal = {error, std::string(routine), false};
    return false;
}

// Stores the length and then one character per word, so "AB" becomes 2, 65, 66. The cast through
// unsigned char keeps bytes above 127 positive: 0xE9 is stored as 233, not as a negative word.
void append_counted_text(std::vector<int32_t>& words, std::string_view text) {
    words.push_back(narrow<int32_t>(text.size()));
    for (const char c : text) words.push_back(static_cast<unsigned char>(c));
}

// A counted text from words[at]; false when it runs past the words or is
// longer than largest.
bool take_counted_text(std::span<const int32_t> words, std::size_t& at, int32_t largest, std::string& text) {
    if (at >= words.size()) return false;
    const int32_t length = words[at++];
    // The sign is tested before the cast, since a negative length would turn into a huge unsigned
    // one. Comparing with the words left, rather than adding length to at, leaves nothing to
    // overflow. On failure at has already moved past the length word.
    if (length < 0 || length > largest || static_cast<std::size_t>(length) > words.size() - at) return false;
    text.clear();
    for (int32_t i = 0; i < length; ++i) text.push_back(static_cast<char>(words[at++] & 0xFF));
    return true;
}

// ---- Record 4: the input stack of command files -------------------------------

std::vector<int32_t> input_stack_words() {
    const CiInputStack& stack = ci_input_stack();
    // The braces make a vector of one word holding the depth; parentheses would make depth zero
    // words.
    std::vector<int32_t> words{stack.depth};
    // Levels are numbered from 1, so entry 0 of the array is neither saved here nor filled by the
    // reader.
    for (int32_t level = 1; level <= stack.depth; ++level) {
        const CiInputLevel& entry = stack.levels[static_cast<std::size_t>(level)];
        words.push_back(entry.number);
        words.push_back(entry.file_token);
        words.push_back(entry.file_kind);
        words.insert(words.end(), entry.argument_start.begin(), entry.argument_start.end());
        words.push_back(entry.argument_count);
        words.push_back(entry.argument_end);
        words.push_back(entry.line_counter);
        words.push_back(entry.saved_origin);
        words.push_back(entry.save_start);
        words.push_back(entry.save_length);
        append_counted_text(words, entry.file_name);
    }
    // The argument text goes out at its full array size, whatever part is in use, so the offsets
    // saved with the levels still point to the same characters.
    words.push_back(narrow<int32_t>(stack.argument_text.size()));
    words.insert(words.end(), stack.argument_text.begin(), stack.argument_text.end());
    return words;
}

// The stack as the words give it; false when they do not fit its records.
// The levels' file tokens were the process before's: once levels came back,
// every level's token is the switch's marker.
bool read_input_stack(std::span<const int32_t> words, CiInputStack& stack) {
    // No words at all, or a single depth word of zero, is accepted and leaves the caller's stack
    // as it was.
    if (words.empty()) return true;
    std::size_t at = 0;
    const int32_t depth = words[at++];
    if (depth < 0 || depth > kMaxInputLevels) return false;
    if (words.size() == 1) return depth == 0;
    // From here the stack is filled in as the words are read, so a later failure leaves it half
    // replaced. That is why read_comms_records first runs this on a copy.
    stack.depth = depth;
    for (int32_t level = 1; level <= depth; ++level) {
        if (words.size() - at < kLevelWords) return false;
        CiInputLevel& entry = stack.levels[static_cast<std::size_t>(level)];
        // Clears what the level held before, so nothing of an old entry shows through.
        entry = {};
        entry.number = words[at++];
        entry.file_token = words[at++];
        entry.file_kind = words[at++];
        for (int32_t& start : entry.argument_start) start = words[at++];
        entry.argument_count = words[at++];
        entry.argument_end = words[at++];
        entry.line_counter = words[at++];
        entry.saved_origin = words[at++];
        entry.save_start = words[at++];
        entry.save_length = words[at++];
        if (!take_counted_text(words, at, kLongestLevelName, entry.file_name)) return false;
    }
    if (at >= words.size()) return false;
    const int32_t text = words[at++];
    // The text must account for exactly the rest of the block: with 520 words and at at 20, the
    // count has to be 500. Missing and surplus words both fail. A text shorter than the array
    // passes, and the array's tail then keeps its old contents.
    if (text < 0 || static_cast<std::size_t>(text) != words.size() - at ||
        static_cast<std::size_t>(text) > stack.argument_text.size()) {
        return false;
    }
    std::copy(words.begin() + static_cast<std::ptrdiff_t>(at), words.end(), stack.argument_text.begin());
    if (depth != 0) {
        // Runs to kMaxInputLevels and not to depth, so entries above the restored depth carry the
        // marker as well.
        for (int32_t level = 1; level <= kMaxInputLevels; ++level) {
            stack.levels[static_cast<std::size_t>(level)].file_token = kSwitchedLevelFile;
        }
    }
    return true;
}

// ---- Record 7: the line buffer --------------------------------------------------

std::vector<int32_t> line_words() {
    const CiLineBuffer& line = ci_line_buffer();
    // The length is not stored. Characters start at index 1 of the buffer, and the reader takes
    // the block size less one as the length: a line of 5 characters gives 6 words.
    std::vector<int32_t> words{line.read_position};
    // Keeps the copy below inside the buffer even if the live length is negative or too large.
    const int32_t length = std::clamp(line.length, 0, kLineBufferWords);
    words.insert(words.end(), line.chars.begin() + 1, line.chars.begin() + 1 + length);
    return words;
}

}  // namespace

bool gather_comms_records(int32_t target, CommsRecords& records, CommsRefusal& refusal) {
    records = {};
    UQPROJ(records.project);
    records.trace_flags.assign(trace_flags().value.begin(), trace_flags().value.end());

    std::vector<int32_t> buffer(static_cast<std::size_t>(kCommsBlockWords));
    int32_t needed = 0;
    int32_t status = 0;
    SYNSAV(buffer, needed, kCommsBlockWords, status);
    if (status != 0) return refuse(refusal, status, "WRSPAR");
    records.synonyms.assign(buffer.begin(), buffer.begin() + needed);

    records.input_stack = input_stack_words();
    // The reader takes at most kCommsBlockWords in one counted block, so a larger stack is refused
    // now instead of being written and then rejected by the next process.
    if (narrow<int32_t>(records.input_stack.size()) > kCommsBlockWords) return refuse(refusal, 1, "WRSPAR");
    records.version = ZEKVNO();
    records.macro_trace.push_back(ci_trace_options());
    append_counted_text(records.macro_trace, ci_trace_file());
    records.line = line_words();
    records.action_flags = QACTFL();
    records.batch = UQBATC();
    // The tables travel without a count, and the reader expects kCommsBatchWords of them, 13 + 42
    // + 21 + 300 + 1 = 377. What BATGET leaves in the vector has to match that number.
    if (records.batch) BATGET(records.batch_tables);
    records.module = target;
    records.slot = UQRNUM();
    records.device = QRYDEV();
    records.marker = kMarker;
    CLKGET(records.clock);
    // An empty alpha_log stands for no log to carry over; both close_gathered_alpha_log and
    // restore_comms_records decide by that.
    if (ALGQRY()) {
        std::vector<int32_t> name(static_cast<std::size_t>(kLongestCommsName));
        int32_t length = 0;
        ALGGET(name, length);
        records.alpha_log.assign(name.begin(), name.begin() + std::clamp(length, 0, kLongestCommsName));
    }

    // Text files come last, so a refusal by any step above returns before TXFSAV has run.
    std::vector<int32_t> slots(static_cast<std::size_t>(kCommsTextFileWords + 1));
    int32_t size = kCommsTextFileWords + 1;
    TXFSAV(slots, size, status);
    if (status != 0) return refuse(refusal, status, "WRTXF");
    records.text_files.assign(slots.begin(), slots.begin() + std::clamp(size, 0, kCommsTextFileWords + 1));
    return true;
}

void close_gathered_alpha_log(const CommsRecords& records) {
    if (!records.alpha_log.empty()) ALGCLS();
}

void write_comms_records(CommsChannel& channel, const CommsRecords& records, int32_t& status) {
    // Each write leaves its status; a failed one fails every later one too.
    int32_t failed = 0;
    // Holds on to the first failure, since status is overwritten by each write: statuses 0, 5, 7
    // leave 5. The comma in the lines below makes write and keep one statement, so the batch
    // condition governs both.
    const auto keep = [&] {
        if (failed == 0) failed = status;
    };
    channel.write_words(records.project, status), keep();
    channel.write_counted(records.trace_flags, status), keep();
    channel.write_counted(records.synonyms, status), keep();
    channel.write_counted(records.input_stack, status), keep();
    channel.write_integer(records.version, status), keep();
    channel.write_counted(records.macro_trace, status), keep();
    channel.write_counted(records.line, status), keep();
    channel.write_integer(records.action_flags, status), keep();
    channel.write_logical(records.batch, status), keep();
    if (records.batch) channel.write_words(records.batch_tables, status), keep();
    // A constant placeholder between the batch tables and the module. The reader takes and drops
    // it; leaving it out on one side would shift all records after it.
    channel.write_logical(false, status), keep();
    channel.write_integer(records.module, status), keep();
    channel.write_integer(records.slot, status), keep();
    channel.write_integer(records.device, status), keep();
    channel.write_integer(records.marker, status), keep();
    channel.write_words(records.clock, status), keep();
    channel.write_counted(records.alpha_log, status), keep();
    channel.write_counted(records.text_files, status), keep();
    status = failed;
}

bool read_comms_records(CommsChannel& channel, CommsRecords& records, CommsRefusal& refusal) {
    records = {};
    int32_t status = 0;
    // Reads one counted block and tells whether it came through. Chained with ||, the first
    // failing block stops the chain, so status still belongs to that block.
    const auto block = [&](std::vector<int32_t>& words) {
        words = channel.read_counted(kCommsBlockWords, status);
        return status == 0;
    };
    channel.read_words(records.project, status);
    if (status != 0) return refuse(refusal, status, "RDSPAR");
    if (!block(records.trace_flags) || narrow<int32_t>(records.trace_flags.size()) > kTraceFlagCount) {
        return refuse(refusal, 2, "RDSPAR");
    }
    if (!block(records.synonyms) || !block(records.input_stack)) return refuse(refusal, status, "RDSPAR");
    records.version = channel.read_integer(status);
    if (status != 0) return refuse(refusal, status, "RDZEK");
    // Tested as soon as the version is read, so records laid out by another version are not
    // interpreted. The refusal then carries the version found in place of an error number.
    if (records.version != ZEKVNO()) {
        refusal = {records.version, "RDZEK", true};
        return false;
    }
    if (!block(records.macro_trace) || !block(records.line)) return refuse(refusal, 2, "RDSPAR");
    records.action_flags = channel.read_integer(status);
    // From here to the alpha log each read waits for a zero status, so the first error survives to
    // the single test below. A failed flag read leaves batch false, and the tables are then not
    // looked for.
    records.batch = status == 0 && channel.read_logical(status);
    if (status == 0 && records.batch) {
        // The words have no count in the stream, so the vector's size decides how many are read.
        records.batch_tables.resize(static_cast<std::size_t>(kCommsBatchWords));
        channel.read_words(records.batch_tables, status);
    }
    if (status == 0) static_cast<void>(channel.read_logical(status));
    if (status == 0) records.module = channel.read_integer(status);
    if (status == 0) records.slot = channel.read_integer(status);
    if (status == 0) records.device = channel.read_integer(status);
    if (status == 0) records.marker = channel.read_integer(status);
    if (status == 0) channel.read_words(records.clock, status);
    if (status == 0) records.alpha_log = channel.read_counted(kLongestCommsName, status);
    if (status != 0) return refuse(refusal, status, "RDSPAR");
    records.text_files = channel.read_counted(kCommsTextFileWords, status);
    if (status != 0) return refuse(refusal, status, "RDTXF");
    // The texts the state routines take must hang together before any is put back.
    std::size_t at = 1;
    std::string file;
    if (records.macro_trace.empty() || !take_counted_text(records.macro_trace, at, kLongestCommsName, file) ||
        at != records.macro_trace.size()) {
        return refuse(refusal, 2, "RDSPAR");
    }
    // At least the read position must be there, because restore_comms_records uses line[0]
    // untested and copies the rest into the fixed buffer.
    if (records.line.empty() || narrow<int32_t>(records.line.size()) - 1 > kLineBufferWords) {
        return refuse(refusal, 2, "RDSPAR");
    }
    // A copy of the live stack takes the trial run, so a malformed block is refused with the live
    // one unchanged.
    CiInputStack probe = ci_input_stack();
    if (!read_input_stack(records.input_stack, probe)) return refuse(refusal, 1, "RDSPAR");
    return true;
}

// Expects records that read_comms_records accepted: the first words of macro_trace and line are
// used with no test for an empty block.
bool restore_comms_records(const CommsRecords& records, CommsRefusal& refusal) {
    USPROJ(records.project);
    for (std::size_t i = 0; i < records.trace_flags.size(); ++i) {
        // Flags are numbered from 1 while the vector starts at 0. The higher value wins, so a flag
        // already raised in this process is not lowered: 2 here against 0 in the record stays 2.
        const int32_t flag = narrow<int32_t>(i) + 1;
        const int32_t before = trace_flag(flag);
        MTRSFL(flag, std::max(before, records.trace_flags[i]));
    }
    int32_t status = 0;
    SYNRST(records.synonyms, narrow<int32_t>(records.synonyms.size()), status);
    if (status != 0) return refuse(refusal, status, "RDSPAR");
    if (!read_input_stack(records.input_stack, ci_input_stack())) return refuse(refusal, 1, "RDSPAR");

    std::size_t at = 1;
    CiDirectiveState& directives = ci_directive_state();
    // The result can be dropped because the same words passed the same test on reading.
    take_counted_text(records.macro_trace, at, kLongestCommsName, directives.trace_file);
    // With options of zero CITRAC is not called and trace_options keeps its value. Otherwise the
    // options are recorded just after CITRAC has accepted them.
    if (records.macro_trace[0] != 0) {
        CITRAC(records.macro_trace[0], status, true);
        if (status != 0) return refuse(refusal, status, "RDSPAR");
        directives.trace_options = records.macro_trace[0];
    }

    CiLineBuffer& line = ci_line_buffer();
    line.length = narrow<int32_t>(records.line.size()) - 1;
    std::copy(records.line.begin() + 1, records.line.end(), line.chars.begin() + 1);
    // Needs the new length, so it follows it. A line of 5 characters allows positions 1 to 6,
    // where 6 means that all has been read; an empty line allows 1 alone.
    line.read_position = std::clamp(records.line[0], 1, line.length + 1);

    SACTFL(records.action_flags);
    USBATC(records.batch);
    if (records.batch) BATSET(records.batch_tables);
    USRMOD(records.module);
    USRNUM(records.slot);
    SETDEV(records.device);
    CLKPUT(records.clock);
    if (!records.alpha_log.empty()) {
        ALGNAM(records.alpha_log, narrow<int32_t>(records.alpha_log.size()), status);
        // The log is opened only under a name that ALGNAM has taken.
        if (status == 0) ALGOPN(3, status);
    }
    TXFRES(records.text_files, narrow<int32_t>(records.text_files.size()), status);
    if (status != 0) return refuse(refusal, status, "RDTXF");
    return true;
}

}  // namespace krv
