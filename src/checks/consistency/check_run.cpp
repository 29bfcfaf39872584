// The run of a DATACHECK command as its graph drives it: the elements are
// gathered step by step, then each is checked by its type and the result is
// either a report on the REPORT channel or two macro arrays.
#include "checks/consistency/check_run.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "checks/consistency/check_reads.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/datacon_trace.h"
#include "checks/consistency/element_walks.h"
#include "database/changes/dbscroutines/element_references.h"
#include "drawings/isometric/compatibility_table.h"
#include "language/macro/macro_variables.h"
#include "module/current_element.h"
#include "module/element_identification.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/query_routines.h"
#include "system/process/system_queries.h"

namespace krv {

namespace {

using namespace datacon;

constexpr int32_t kRunListFull = 3;
constexpr int32_t kNotCheckable = 5;
constexpr int32_t kNamedTwice = 9;
constexpr int32_t kNothingNamed = 10;
constexpr int32_t kNoErrorFound = 107;
constexpr int32_t kEndOfReport = 109;
// The engine's "not found" status is an expected answer in this file: a variable that does not
// exist yet is no error when it is emptied, looked up or written.
constexpr int32_t kVariableNotFound = 2;
constexpr int32_t kWholeVariable = 3;
constexpr int32_t kIndexed = 2;
// The longest name the scanner identifies a variable by, with its marks.
constexpr std::size_t kVariableRecord = 3 + 80;

// A message of the gathering steps, put out at once: no report is open yet.
void say(int32_t msgno) {
    QUINI();
    ERRMS(msgno);
    QUOUT(1);
}

// The type IDGTEV hands back is not needed here; only the status decides. On failure MOLMES has
// already put out the message, so callers just drop the element.
bool named_element(CheckReference& reference) {
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(reference, type, status);
    if (status == 0) return true;
    MOLMES(status);
    return false;
}

void add_element() {
    DataCheckRun& run = data_check_run();
    CheckReference reference{};
    if (!named_element(reference)) return;
    // Only the first count entries belong to this command: step 1 resets count but leaves the
    // array filled from the command before.
    const auto named = std::span(run.elements).first(static_cast<std::size_t>(run.count));
    // The duplicate test comes before the full-list test, so with eleven elements held, naming one
    // of them again gives message 9 and not message 3.
    if (std::any_of(named.begin(), named.end(), [&](const CheckReference& r) { return EQREF(r, reference); })) {
        return say(kNamedTwice);
    }
    if (run.count == kCheckRunElements) return say(kRunListFull);
    run.elements[static_cast<std::size_t>(run.count++)] = reference;
}

// Takes the variable named on the command: a plain name is emptied and
// filled from element 1, a missing array is made. False, with the error
// raised, when the engine refuses it.
bool take_variable(std::vector<int32_t>& variable) {
    // The record is kind, index, name length and name. With index 5 typed, it becomes kind 2,
    // index 5, and the results go to elements 5, 6 and so on without the variable being emptied
    // first.
    DataCheckRun& run = data_check_run();
    variable.assign(kVariableRecord, 0);
    // The buffer must have its full size before TKVARI fills it; the returned length then cuts it
    // down. A negative length becomes 0 and is refused below.
    variable.resize(static_cast<std::size_t>(std::clamp(TKVARI(variable), 0, static_cast<int32_t>(kVariableRecord))));
    const bool indexed = run.indexGiven;
    // Used up before any return, so an index typed for the reference variable cannot carry over to
    // the code variable.
    run.indexGiven = false;
    if (variable.size() < 3) return false;
    if (indexed) {
        variable[0] = kIndexed;
        variable[1] = run.index;
    }
    int32_t status = 0;
    if (variable[0] == 1) {
        std::vector<int32_t> whole = variable;
        whole[0] = kWholeVariable;
        ZEKKNV(whole, status);
        if (status != 0 && status != kVariableNotFound) {
            variable_error(variable, status);
            return false;
        }
        variable[0] = kIndexed;
        variable[1] = 1;
    }
    int32_t slots = 0;
    int32_t highest = 0;
    ZEKANV(variable, slots, highest, status);
    if (status == kVariableNotFound) {
        // Texts go to the engine as a length word followed by one character a word, here a single
        // blank. Writing it makes the missing array, and the ZEKKNV call on the same element
        // follows only if that write worked.
        const std::array<int32_t, 2> blank{1, ' '};
        ZEKSNV(variable, blank, status);
        if (status == 0) ZEKKNV(variable, status);
    }
    if (status != 0 && status != kVariableNotFound) {
        variable_error(variable, status);
        return false;
    }
    return true;
}

// The date loses its first five characters of sixteen and the clock keeps its first five of eight.
void write_header() {
    std::array<char, 16> date{};
    std::array<char, 8> clock{};
    SYDATE(date);
    SYCLCK(clock);
    QADCHN("Date ");
    QADCHS(std::string_view(date.data(), date.size()).substr(5));
    QADCHN(" Time ");
    QADCHN(std::string_view(clock.data(), 5));
    QADNL();
    QUFLSH();
}

// An element that cannot be reached, or whose type cannot be read, is passed over silently; the
// read helpers have cleared the kernel error, so the run goes on with the next one.
void check_element(const CheckReference& reference) {
    if (!go_to(reference)) return;
    int32_t type = 0;
    if (!read_type(type)) return;
    if (type == kPipeWorld || type == kWorld) {
        ERRMS(kNotCheckable);
    } else if (type == kGroup || type == kGroupWorld) {
        CHGRP();
    } else if (type == kDrawingGroup || type == kSpoolDrawing || type == kSpoolHolder || type == kSpool ||
               type == kField || type == kSpoolItems || type == kJointGroup || type == kWeldGroup ||
               type == kSpoolTemplate) {
        CHSPLD(type);
    } else {
        CHECKX();
    }
}

// Sets the next element of the variable, its index moved on; false, with
// the error raised, when the engine refuses it.
bool set_next(std::vector<int32_t>& variable, const std::vector<int32_t>& text) {
    // The length goes in front of the text: the code text "57 " is sent as 3, '5', '7', ' '. The
    // write uses the present index, and only then does the index move on.
    std::vector<int32_t> counted{static_cast<int32_t>(text.size())};
    counted.insert(counted.end(), text.begin(), text.end());
    int32_t status = 0;
    ZEKSNV(variable, counted, status);
    ++variable[1];
    if (status == 0 || status == kVariableNotFound) return true;
    variable_error(variable, status);
    return false;
}

// DNGTST gives two words per element in refs, the number of messages per element in counts, and
// the messages of all elements end to end in codes. With no faulty element the variables stay as
// take_variable left them.
void fill_variables(DataCheckRun& run) {
    std::vector<int32_t> refs(2 * kCheckMaxElements);
    std::vector<int32_t> codes(kCheckMaxCodes);
    std::vector<int32_t> counts(kCheckMaxElements);
    int32_t n = 0;
    DNGTST(refs, codes, counts, n);
    if (n == 0) return;
    if (n > kCheckMaxElements || error_list().overflow) {
        QUINI();
        ERRMS(kTooManyErrors);
        QUOUT(1);
    }
    // After an overflow, n can be larger than what was recorded, so the loops stop at the smaller
    // number.
    const int32_t stored = std::min(n, error_list().elemIndex);
    for (int32_t j = 0; j < stored; ++j) {
        const CheckReference reference{refs[static_cast<std::size_t>(2 * j)], refs[static_cast<std::size_t>(2 * j + 1)]};
        if (!set_next(run.references, reference_text(reference))) return;
    }
    if (!run.codeVariable) return;
    // The running start of each element's messages: counts of 2 and 3 give codes 0 to 1 for the
    // first element and 2 to 4 for the second. Both loops go through the elements in the same
    // order, so the two arrays match entry by entry.
    std::size_t from = 0;
    for (int32_t j = 0; j < stored; ++j) {
        const auto count = static_cast<std::size_t>(counts[static_cast<std::size_t>(j)]);
        if (!set_next(run.codes, code_text(std::span(codes).subspan(from, count)))) return;
        from += count;
    }
}

void execute() {
    DataCheckRun& run = data_check_run();
    if (run.count == 0) return say(kNothingNamed);
    // The connection types are compared through the catalogues'
    // compatibility table, made once when no one has made it yet.
    if (compatibility_table().handle == 0) COMPTA();
    OCSEL("REPORT");
    QUINI();
    // The choice between report and arrays must be known before the first element is checked, as
    // it holds for the whole run.
    DNSTCV(run.referenceVariable);
    if (!run.referenceVariable) write_header();
    for (const CheckReference& reference : std::span(run.elements).first(static_cast<std::size_t>(run.count))) {
        check_element(reference);
        QUFLSH();
    }
    if (!run.referenceVariable) {
        QADMSG(kEndOfReport, kCheckModule);
        QADNL();
        // The error count is cleared by step 1 and not here, so this covers all the named elements
        // together.
        if (check_state().errCount == 0) {
            QADMSG(kNoErrorFound, kCheckModule);
            QADNL();
        }
        QUFLSH();
        QUFIN();
        OCSEL("RQUEST");
    } else {
        // The output is closed and RQUEST selected before the variables are filled, because
        // filling them can put out messages of its own.
        QUFIN();
        OCSEL("RQUEST");
        fill_variables(run);
    }
    IDGOCE();
}

}  // namespace

DataCheckRun& data_check_run() {
    static DataCheckRun record;
    return record;
}

void DATAC(int32_t& step) {
    const DataconTrace trace("datacon/DATAC");
    DataCheckRun& run = data_check_run();
    switch (step) {
        case 2:
            return add_element();
        case 3:
            // take_variable stands on the left so that it runs in every case; a refused variable
            // does not undo one accepted earlier in the command.
            run.referenceVariable = take_variable(run.references) || run.referenceVariable;
            return;
        case 4:
            run.codeVariable = take_variable(run.codes) || run.codeVariable;
            return;
        case 5:
            return execute();
        case 6:
            // Only noted here; the next step 3 or 4 uses it, so this step has to come before the
            // one that takes the variable.
            run.index = TKVALI();
            run.indexGiven = true;
            return;
        // A new command starts here. The flags and counts are cleared before the first element is
        // added, since the record outlives each command.
        default:
            run.referenceVariable = false;
            run.codeVariable = false;
            run.count = 0;
            run.indexGiven = false;
            check_state().errCount = 0;
            return add_element();
    }
}

}  // namespace krv
