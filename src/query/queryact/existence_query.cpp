// QEXST: whether an element of a name or reference exists, then whether it
// is of a type and whether its database may be written, as one state word.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/nounactlib/noun_operand_actions.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "database/project/mdblib/mdb_names.h"
#include "module/sp/token_accessors.h"
#include "query/query_actions.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

// Step 7 saves the current position, a look-up by name or reference moves to the element, the type
// and write tests read that element, and step 6 goes back and prints the state word. The word
// carries the result between steps, so a test runs only if the earlier ones succeeded. Step 7 must
// come before the look-up, which moves the position.
constexpr std::size_t kNameRoom = 120;

// The state word is six characters, the short ones padded with a blank.
struct ExistenceQuery {
    // The letter names the last test that was made: A existence, B type, C write access. An
    // element found but of another type goes from TRUEA to FALSEB, skips the write test and is
    // answered as FALSEB.
    std::string state = "FALSEA";
    int32_t stack = 0;
};

ExistenceQuery& existence_query() {
    static ExistenceQuery record;
    return record;
}

void found_or_not(bool found) {
    if (!found) db_clear_error();
    existence_query().state = found ? "TRUEA " : "FALSEA";
}

void look_up_name() {
    std::array<char, kNameRoom> text{};
    const int32_t length = TKNAMT(text);
    std::string name(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kNameRoom)));
    // The look-up uses the name with its slash, so PUMP1 becomes /PUMP1.
    if (name.empty() || name.front() != '/') name.insert(0, "/");
    ElementRef element{};
    MDENCO(name, element);
    const bool found = db_last_error() == 0 && !is_null_reference(element);
    if (found) DGOTO(element);
    // The move can fail even for a good reference, so the error is read again after it.
    found_or_not(found && db_last_error() == 0);
}

void look_up_reference() {
    ElementRef element{};
    TKREFN(element);
    DGOTO(element);
    found_or_not(db_last_error() == 0);
}

void test_type() {
    ExistenceQuery& q = existence_query();
    if (q.state != "TRUEA ") return;
    int32_t type = 0;
    int32_t status = 0;
    NOCGET(type, status);
    if (status != 0) {
        MOLMES(status);
        LABORT();
        return;
    }
    q.state = current_element_type() == type ? "TRUEB " : "FALSEB";
}

void test_writable() {
    ExistenceQuery& q = existence_query();
    // Both words are accepted because the type test may be left out.
    if (q.state != "TRUEA " && q.state != "TRUEB ") return;
    q.state = DQWRIT() ? "TRUEC " : "FALSEC";
    // The answer is already in the state word, so an error left by the test is dropped.
    db_clear_error();
}

void answer() {
    ExistenceQuery& q = existence_query();
    DRESTO(q.stack);
    db_clear_error();
    QADCHS(q.state);
    QADNL();
}

}  // namespace

void QEXST(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QEXST");
    switch (step) {
        case 2: return look_up_reference();
        case 3: return test_type();
        case 4:
        case 5: return test_writable();
        case 6: return answer();
        case 7: return DSAVE(existence_query().stack);
        default: return look_up_name();
    }
}

}  // namespace krv
