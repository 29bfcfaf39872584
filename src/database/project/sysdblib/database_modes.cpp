/*
 * Changes the open mode of a database and builds a temporary write override on that. DBMODE
 * compares the present mode with the wanted one, saves if needed and then opens or closes. SWOVWR
 * and SWOVRD wrap it: they note the current element, change the mode and go back. No override
 * state is kept here; SWOVRD learns from DBOVER which database to return to reading.
 */
#include "database/project/sysdblib/database_modes.h"

#include <array>
#include <string>
#include <vector>

#include "database/changes/guarded_puts.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/muvo_mrb/kernel_error_word.h"
#include "database/project/sysdblib/sysdblib_trace.h"
#include "database/project/transactions/transaction_entries.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

// The query code of whether a database may be opened for writing.
constexpr int32_t kMayBeOpenedInWrite = 292664251;

std::string_view without_trailing_blanks(std::string_view text) {
    // Text of blanks alone gives an empty view, which DBMODE then treats as a mode word like any
    // other.
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

void trace_wanted_mode(int32_t number, std::string_view mode, std::string_view purpose) {
    std::vector<int32_t> words(120);
    int32_t length = 0;
    int32_t flag = 0;
    MDBPNM(number, words, length, flag);
    std::string line = "Want Dbno " + std::to_string(number) + ", ";
    // Each word holds one character of the name, hence the narrowing one by one.
    for (int32_t i = 0; i < length; ++i) line.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    line.append(" in ").append(mode).append(" mode for ").append(purpose);
    TTYLIN(line);
}

// The current element's reference; null when there is none.
std::array<int32_t, 2> current_element_reference() {
    std::array<int32_t, 2> reference{};
    if (db_get_reference(name_code("REF"), reference) == 0) {
        // A missing current element is an ordinary case here, so its error is cleared and the null
        // reference stands for it.
        db_clear_error();
        reference = {};
    }
    return reference;
}

// Back to the element; when it is gone, to the world of the database.
void go_back(const std::array<int32_t, 2>& element, int32_t number) {
    // A null reference skips the attempt, and a failed one falls through to the world of the
    // database.
    if (element != std::array<int32_t, 2>{} && db_go_to_element(element) != 0) return;
    // Both error states are reset before the switch, so the failed attempt to reach the element
    // does not linger.
    db_clear_error();
    KERSET(0);
    DSWIT(number);
    GCWORL();
}

}  // namespace

bool DBMODE(int32_t number, std::string_view wanted, std::string_view purpose) {
    const SysdblibTrace trace("sysdblib/DBMODE");
    const std::string_view mode = without_trailing_blanks(wanted);
    if (sysdblib_detailed()) trace_wanted_mode(number, mode, purpose);
    std::string current;
    int32_t length = 0;
    OPNQDB(number, current, length);
    // Asking for the mode already held ends here, with nothing saved or reopened.
    if (current == mode) return true;
    // The save comes before any open or close call, so a failed save returns with the old mode
    // still in force.
    if ((current == "WRITE" || current == "SHARE") && SAVDB(number) == 0) return false;
    int32_t done = 0;
    if (mode == "WRITE") {
        done = OPNWDB(number);
    } else if (mode == "FILEWRITE") {
        done = OPNFDB(number);
    } else if (mode == "READ") {
        done = OPNRDB(number);
    } else if (mode == "SHARE") {
        done = OPNSDB(number);
    } else {
        // Every word other than the four above closes the database, not just "CLOSED". The words
        // must match exactly: "READ  " works because its blanks were cut, while "read" would
        // close.
        done = CLSDB(number);
    }
    if (done == 0) return false;
    // "FILEWRITE" and closing leave the choice of current database alone.
    if (mode == "READ" || mode == "WRITE" || mode == "SHARE") DSWIT(number);
    // An element the permission check passed in the old mode must be
    // checked again in the new one.
    BTSINI();
    return true;
}

bool SWOVWR() {
    const SysdblibTrace trace("sysdblib/SWOVWR");
    int32_t number = 0;
    DGETNO(number);
    int32_t may = 0;
    int32_t flag = 0;
    MQDB(number, kMayBeOpenedInWrite, may, flag);
    // True is returned without a mode change, so a true answer alone does not tell that an
    // override began.
    if (flag != 0 || may == 0) return true;
    const std::array<int32_t, 2> element = current_element_reference();
    const bool done = DBMODE(number, "WRITE", " ");
    // Runs after a failed change too, since DBMODE may have moved the position before it gave up.
    go_back(element, number);
    return done;
}

void SWOVRD() {
    const SysdblibTrace trace("sysdblib/SWOVRD");
    int32_t number = 0;
    DBOVER(number);
    // Number 0 means that no database is overridden, which makes an unmatched call harmless.
    if (number == 0) return;
    const std::array<int32_t, 2> element = current_element_reference();
    // The result is dropped because the routine has no way to report it; the position is restored
    // either way.
    static_cast<void>(DBMODE(number, "READ", " "));
    go_back(element, number);
}

}  // namespace krv
