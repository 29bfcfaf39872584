// The DELETE command: the current element, or a range of its members, of
// the type the command names.
#include <algorithm>

#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/claim/claim_database.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbscroutines/transaction_deletion.h"
#include "database/changes/dbscroutines/veto_tests.h"
#include "database/changes/element_changes.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/database_modes.h"
#include "module/current_element.h"
#include "module/idact/identification_list.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kModule = 41;
constexpr int32_t kNotOfTheType = 229;
constexpr int32_t kWorldMembers = 216;
constexpr int32_t kNotOpenForWriting = 54;
constexpr int32_t kNotDeletable = 862;
constexpr int32_t kWriteOverrideModule = 43;
constexpr int32_t kNoWriteOverride = 418;
constexpr int32_t kBaseTypeProperty = name_code("BASTYP");
constexpr int32_t kDeletableProperty = name_code("EDIT");

struct DeleteCommand {
    int32_t type = 0;   // the type the command names
    int32_t start = 1;  // of the member range
    int32_t count = 0;  // 0: to the end
};

DeleteCommand& command() {
    static DeleteCommand record;
    return record;
}

// The current element is of the named type (its base type, when it has one).
bool of_the_named_type() {
    int32_t base = 0;
    int32_t status = 0;
    ATNINT(command().type, kBaseTypeProperty, base, status);
    if (status != 0 || base == 0) base = command().type;
    if (current_type_word() == base || current_element_type() == base) return true;
    MRSREF(1, current_reference());
    MRSHSH(1, command().type);
    ERROR(kModule, kNotOfTheType, true);
    return false;
}

bool deletable(int32_t type) {
    if (trace_flag<kDebugListingFlag>() != 0) return true;
    bool editable = false;
    int32_t status = 0;
    ATNLOG(type, kDeletableProperty, editable, status);
    if (status == 0 && editable) return true;
    return LGTRD(current_reference(), type, true);
}

bool writable() {
    if (database_writable()) return true;
    ERROR(kModule, kNotOpenForWriting, true);
    return false;
}

void delete_current() {
    const int32_t type = current_element_type();
    if (!of_the_named_type() || !deletable(type) || !writable() || !LGDEL(type)) return LABORT();
    bool done = false;
    CEDEL(type, done);
    if (!done) return LABORT();
    NEWCE();
    SETPRE();
}

void delete_members() {
    const int32_t type = current_element_type();
    if (!of_the_named_type()) return LABORT();
    if (type == kWorldType) {
        ERROR(kModule, kWorldMembers, true);
        return LABORT();
    }
    if (!deletable(type)) {
        MRSHSH(1, type);
        MOLMES(kNotDeletable);
        return LABORT();
    }
    if (!writable() || !LGMDEL(type)) return LABORT();
    bool done = false;
    LISDEL(command().start, command().count, done);
    if (!done) return LABORT();
}

}  // namespace

void DELET(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/DELET");
    DeleteCommand& c = command();
    switch (step) {
        case 2: return delete_members();
        case 3:
            c.start = 1;
            c.count = 0;
            return;
        case 4:
            c.start = TKVALI();
            c.count = 0;
            return;
        case 5: {
            // Both ends count, whichever is given first.
            int32_t end = TKVALI();
            if (end < c.start) std::swap(end, c.start);
            c.count = end - c.start + 1;
            return;
        }
        case 6:
            open_command_undo("DELETE");
            c = DeleteCommand{};
            c.type = IDNOUN();
            if (!SWOVWR()) {
                ERROR(kWriteOverrideModule, kNoWriteOverride, true);
                LABORT();
            }
            return;
        case 7: return SWOVRD();
        default: return delete_current();
    }
}

}  // namespace krv
