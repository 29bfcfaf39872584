// Messages between users, read at login.
#include <string>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/macro_database.h"
#include "database/project/sysdblib/macro_world.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/sysdblib/sysdblib_trace.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr int32_t kText = name_code("MSGTXT");
constexpr int32_t kToSlot = name_code("MSGSLT");
constexpr int32_t kToUser = name_code("MSGUSR");

bool addressed_to(const DB_Element& message, int32_t attribute, const DB_Element& recipient) {
    return !recipient.isNull() && macro_world::reference(message, attribute) == recipient;
}

bool waiting(const DB_Element& message, const DB_Element& slot, const DB_Element& user) {
    return addressed_to(message, kToSlot, slot) || addressed_to(message, kToUser, user);
}

// Prints the message and marks it read for both its recipients, so that it
// is printed once.
void print_and_mark(const DB_Element& message) {
    std::string text;
    if (!message->mrbGetAtt(kText, text)) text.clear();
    text.erase(text.find_last_not_of(' ') + 1);
    TTYLIN(text);
    static_cast<void>(macro_world::clear_references(message, {kToSlot, kToUser}));
}

}  // namespace

void RDMAIL() {
    const SysdblibTrace trace("sysdblib/RDMAIL");
    static_cast<void>(GETDB(kCommsDatabase));
    const ElementWords& slot_words = session_values().comms;
    const DB_Element slot(DB_Ref(slot_words[0], slot_words[1]));
    DB_Element user;
    if (!slot.isNull() && !slot->mrbGetAtt(name_code("USRF"), user)) user = DB_Element();
    db_clear_error();
    if (!DBMODE(kMacroDatabase, "READ", "RDMAIL - check for messages")) return;
    const std::vector<DB_Element> messages =
        macro_world::members(macro_world::world(), name_code("IUMESS"));
    bool any = false;
    for (const DB_Element& message : messages) any = any || waiting(message, slot, user);
    if (!any) {
        static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "RDMAIL - finished - no messages"));
        return;
    }
    if (DBMODE(kMacroDatabase, "WRITE", "RDMAIL - read and delete messages")) {
        TTYLIN("");
        TTYLIN("************");
        TTYLIN("* Messages *");
        TTYLIN("************");
        TTYLIN("");
        for (const DB_Element& message : messages) {
            if (addressed_to(message, kToSlot, slot)) print_and_mark(message);
        }
        for (const DB_Element& message : messages) {
            if (addressed_to(message, kToUser, user)) print_and_mark(message);
        }
    }
    static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "RDMAIL - finished"));
}

}  // namespace krv
