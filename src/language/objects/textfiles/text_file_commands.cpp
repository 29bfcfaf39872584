// User text files: opened, read, written, paged, closed, deleted and copied
// through the text-file areas of the macro language.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/project/adminlib/administration_routines.h"
#include "database/project/backbone/name_token.h"
#include "database/project/command_abort.h"
#include "language/expressions/compiled_results.h"
#include "language/expressions/expression_evaluation.h"
#include "language/expressions/opcodes.h"
#include "language/macro/macro_variables.h"
#include "language/objects/textfiles/text_file_commands.h"
#include "language/objects/text_files.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_tokens.h"

namespace krv {
namespace {

// Carries out the text-file commands one step at a time on top of the TXF routines. TXFIL is
// called with a step number; some steps only store a choice in the record of text_file_state, and
// others act on what the record then holds. A step that stores a setting therefore has to run
// before the step that uses it. Files are reached by slot number, which opening a file hands to
// the user in a variable and later commands bring back. Most failures go through refuse_area,
// which raises the message and aborts the command.
constexpr int32_t kVariableNotSet = 311;
constexpr int32_t kVariableNotArray = 313;
constexpr int32_t kVariableKindRefused = 314;
constexpr std::size_t kQueryRecordLength = 5'000;
constexpr std::size_t kExpressionText = 1'000;

// The area's open mode of each of the command's: read, write a new file,
// write over, append.
constexpr std::array<int32_t, 4> kOpenModes = {kTextFileRead, kTextFileNew, kTextFileWrite, kTextFileAppend};

// TXFERR names the slot's own file for areas 1 to 10. Area 0 makes it use the name kept in the
// record, which is what a failed open or delete needs, as no slot is involved.
void refuse_area(int32_t area, int32_t status) {
    TXFERR(text_file_state().name, area, status);
    LABORT();
}

// Gives three leading words followed by the variable's name, cut to the length TKVARI reports; a
// negative length gives an empty identification.
std::vector<int32_t> variable_of_command() {
    std::vector<int32_t> record(3 + kShortNameCharacters + 2);
    record.resize(static_cast<std::size_t>(std::max(TKVARI(record), 0)));
    return record;
}

// Sets the STRING variable named on the command; false, said and abandoned,
// when it cannot be set.
bool set_variable(std::span<const int32_t> text) {
    const std::vector<int32_t> descriptor = variable_of_command();
    // The value is passed as its length followed by its characters, so slot 10 goes out as {2,
    // '1', '0'} and an empty line as {0}.
    std::vector<int32_t> counted{static_cast<int32_t>(text.size())};
    counted.insert(counted.end(), text.begin(), text.end());
    int32_t status = 0;
    ZEKSNV(descriptor, counted, status);
    if (status == 0) return true;
    // A variable of another type cannot take a text, like one of kind 3.
    const int32_t number = status == 5 || status == 9 ? kVariableKindRefused
                           : status == 6              ? kVariableNotArray
                                                      : kVariableNotSet;
    // Only an identification of more than three words has a name to put into the message.
    if (descriptor.size() > 3) {
        // The messages' texts take the name set off by a blank either side.
        std::vector<int32_t> name{' '};
        name.insert(name.end(), descriptor.begin() + 3, descriptor.end());
        name.push_back(' ');
        MRSNNM(1, name, static_cast<int32_t>(name.size()));
    }
    ERROR(kVariableModule, number, true);
    LABORT();
    return false;
}

std::vector<int32_t> words_of(std::string_view text) {
    return std::vector<int32_t>(text.begin(), text.end());
}

// Raises the message and aborts by itself when the name cannot be taken, so callers have only to
// stop.
bool take_name(std::string& local) {
    const NameToken name;
    if (name.local_name(kLongestFileName, local)) return true;
    TXFERR(name.text(), 0, kTextFileFailed);
    LABORT();
    return false;
}

void open_file(TextFileRecord& record) {
    // Turns the command's mode into the area's: step 4 stores mode 3, whose entry at index 2 is
    // kTextFileWrite. The clamp keeps the index inside the table.
    const int32_t mode = kOpenModes[static_cast<std::size_t>(std::clamp(record.mode, 1, 4) - 1)];
    int32_t area = 0;
    int32_t status = 0;
    // Requested slot 0 lies outside 1 to 10 and so asks for the first free slot.
    TXFOPN(record.name, mode, record.locked, 0, area, status);
    if (status != 0) return refuse_area(0, status);
    record.slot = area;
    if (!set_variable(words_of(std::to_string(area)))) {
        int32_t ignored = 0;
        // Without the variable the user would have no number to reach the file by, so it is closed
        // again and kept. The close status is ignored because set_variable has already raised an
        // error.
        TXFCLS(area, 0, ignored);
        return;
    }
    // Called for unpaged files too, where a length of 0 just sets the line count to 1. It can
    // close the file itself when the page variable cannot be set.
    TXFPAG(record.page_length, area, record.header);
}

// Status 9 when the slot holds no open file.
int32_t open_status(int32_t slot) {
    std::string name;
    int32_t value = 0;
    bool flag = false;
    // Only the answer counts: TXFQOX returns false for a slot that is not open, and the mode it
    // delivers is dropped.
    return TXFQOX(slot, "MODE", name, value, flag) ? 0 : kTextFileNotOpen;
}

void read_record(const TextFileRecord& record) {
    std::vector<int32_t> text;
    int32_t status = 0;
    TXFREA(record.slot, text, status);
    // Leaves before the variable is set, so at the end of the file the variable keeps its earlier
    // value.
    if (status != 0) return refuse_area(record.slot, status);
    set_variable(text);
}

void write_query_buffer(const TextFileRecord& record) {
    std::vector<int32_t> text(kQueryRecordLength);
    int32_t n = static_cast<int32_t>(text.size());
    QUXSTA(text, n);
    text.resize(static_cast<std::size_t>(std::clamp<int32_t>(n, 0, kQueryRecordLength)));
    int32_t status = 0;
    TXFWRI(record.slot, text, status);
    // Ends the query that step 7 began, and does so before the status is looked at, so that a
    // failed write ends it as well.
    QUFIN();
    if (status != 0) refuse_area(record.slot, status);
}

void write_expression(const TextFileRecord& record) {
    std::array<int32_t, kCodeStreamWords> code{};
    int32_t type = 0;
    int32_t status = 0;
    EXGTST(code, type, status);
    std::vector<int32_t> text(kExpressionText);
    int32_t length = 0;
    // Runs only when the compiled expression was obtained. A failure of either call is reported by
    // MOLMES and nothing is written.
    if (status == 0) EXEVTX(code, false, text, length, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    text.resize(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kExpressionText)));
    // Each line of the text is a line of the file.
    text.push_back('\n');
    TXFWRI(record.slot, text, status);
    if (status != 0) refuse_area(record.slot, status);
}

// Writes the characters of the token as TKNAMT delivers them, with no conversion to a number, as
// one line.
void write_number(const TextFileRecord& record) {
    std::array<char, 64> token{};
    const int32_t n = std::clamp<int32_t>(TKNAMT(token), 0, static_cast<int32_t>(token.size()));
    std::vector<int32_t> text(token.begin(), token.begin() + n);
    text.push_back('\n');
    int32_t status = 0;
    TXFWRI(record.slot, text, status);
    if (status != 0) refuse_area(record.slot, status);
}

void copy_file(const TextFileRecord& record) {
    int32_t status = 0;
    // A move takes the source away only once its copy is whole; the copy
    // says its own failures.
    TXFMCP(record.name, record.target, record.target_mode, record.disposal == 2 ? 2 : 1, status);
    if (status != 0) LABORT();
}

}  // namespace

// One record serves all the commands, so a setting lasts until a later step changes it.
TextFileRecord& text_file_state() {
    static TextFileRecord record;
    return record;
}

void TXFIL(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("backbone/TXFIL");
    TextFileRecord& record = text_file_state();
    int32_t status = 0;
    switch (step) {
        case 2:
        case 3:
        case 4:
        case 5:
            record.mode = step - 1;
            break;
        case 13:
            record.locked = true;
            break;
        case 14:
            record.page_length = TKVALI();
            break;
        case 15:
            // Kept now because open_file fetches the command's variable again at step 6, this time
            // as the one that receives the slot number.
            record.header = variable_of_command();
            break;
        case 6:
            open_file(record);
            break;
        case 7:
            record.slot = TKVALI();
            QUINI();
            break;
        case 8:
        case 9:
            // Steps 23 and 24 write the same field with other meanings, so the value belongs to
            // the command whose step set it last.
            record.disposal = step - 8;
            break;
        case 10:
            TXFCLS(record.slot, record.disposal == 1 ? 1 : 0, status);
            if (status != 0) refuse_area(0, status);
            break;
        case 11:
            read_record(record);
            break;
        case 12:
            write_query_buffer(record);
            break;
        case 16:
        case 17:
            // Step 20 passes this flag to TXFCLR as its header choice: step 16 selects the
            // headers, step 17 the footers.
            record.count_lines = step == 16;
            break;
        case 18:
            record.slot = TKVALI();
            // Checked here because step 20 gets no status back: TXFCLR passes over a slot that is
            // not open in silence.
            status = open_status(record.slot);
            if (status != 0) refuse_area(record.slot, status);
            break;
        case 19:
            write_expression(record);
            break;
        case 20:
            TXFCLR(record.slot, record.count_lines);
            break;
        case 21:
            write_number(record);
            break;
        case 22:
            TXFDEL(record.name, status);
            if (status != 0) refuse_area(0, status);
            break;
        case 23:
        case 24:
            record.disposal = step - 22;
            break;
        case 25:
            take_name(record.target);
            break;
        case 26:
        case 27:
            record.target_mode = step == 26 ? 3 : 2;
            break;
        case 28:
            copy_file(record);
            break;
        case 29:
            status = open_status(record.slot);
            // Leaves before TXDEST, so the output destination is never pointed at a slot that is
            // not open.
            if (status != 0) return refuse_area(record.slot, status);
            TXDEST(kToTextFile, record.slot, {});
            break;
        default:
            // Any other step starts a command with a new file name. Lock, page length and page
            // variable are reset so that they do not carry over from the file before; the
            // remaining settings stay.
            if (!take_name(record.name)) break;
            record.locked = false;
            record.page_length = 0;
            record.header.clear();
            break;
    }
}

}  // namespace krv
