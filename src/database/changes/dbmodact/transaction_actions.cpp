// The TRANSACTIONDATE command, which stamps the dates of the elements of a
// transaction database, and CANCEL, which cancels a pending remote
// operation.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "database/changes/dbmodact/command_undo.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/guarded_puts.h"
#include "database/project/backbone/command_date.h"
#include "database/project/command_abort.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/database_modes.h"
#include "module/element_identification.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/dates/dates.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// The element types of the transaction database.
constexpr int32_t kOperation = name_code("TROPER");
constexpr int32_t kIncoming = name_code("TRINCO");
constexpr int32_t kOutgoing = name_code("TROUCO");
constexpr int32_t kFailure = name_code("TRFAIL");
constexpr int32_t kMessage = name_code("TRMESS");
constexpr int32_t kSuccess = name_code("TRSUCC");

constexpr int32_t kDateWords = 4;

struct TransactionDate {
    int32_t attribute = 0;
    ElementRef element{};
    int32_t type = 0;
};

TransactionDate& date_record() {
    static TransactionDate record;
    return record;
}

// Records the current element; false (reported, the command abandoned)
// when its type is not one of the types (none given: any type).
bool element_of(std::initializer_list<int32_t> types) {
    TransactionDate& record = date_record();
    record.element = current_reference();
    record.type = current_element_type();
    if (types.size() == 0 || std::find(types.begin(), types.end(), record.type) != types.end()) return true;
    MRSREF(1, record.element);
    MRSHSH(1, record.attribute);
    ERROR(2, 201, true);
    LABORT();
    return false;
}

void choose(int32_t attribute, std::initializer_list<int32_t> types = {}) {
    date_record().attribute = attribute;
    element_of(types);
}

void write_date(std::span<const int32_t, kDateWords> date) {
    const TransactionDate& record = date_record();
    bool ok = false;
    BPUTIA(record.attribute, date, kDateWords, record.element, record.type, ok);
    if (!ok) LABORT();
}

}  // namespace

void TRADAT(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/TRADAT");
    switch (step) {
        case 1: return choose(name_code("DATECR"));
        case 2: element_of({kOperation, kIncoming, kOutgoing}); return;
        case 3: {
            std::array<int32_t, kDateWords> date{};
            DATGET(date);
            return write_date(date);
        }
        case 4: {
            std::array<int32_t, kDateWords> date{};
            MAKDTM(date, 1);
            return write_date(date);
        }
        case 5: return choose(name_code("DATECM"));
        case 6: return choose(name_code("DATEAK"));
        case 7: return choose(name_code("DATERP"));
        case 8: return choose(name_code("DATERK"));
        case 9: element_of({kIncoming, kOutgoing}); return;
        case 10: return choose(name_code("DATERN"), {kOperation});
        case 11: return choose(name_code("DATESN"), {kOutgoing});
        case 12: return choose(name_code("DATESL"), {kOperation});
        case 13:
            if (trace_flag<kDebugListingFlag>() != 0) return;
            MRSHSH(1, current_element_type());
            ERROR(2, 862, true);
            return LABORT();
        case 14: return choose(name_code("DATEND"));
        case 15: return choose(name_code("DATERD"));
        case 16: return choose(name_code("DATEMS"), {kFailure, kMessage, kSuccess});
        case 17: return choose(name_code("ENDTIM"), {kOutgoing, kOperation});
        case 18: return choose(name_code("EXTIME"), {kOutgoing, kIncoming});
        case 19:
            open_command_undo("TRANSACTIONDATE");
            if (SWOVWR()) return;
            ERROR(43, 418, true);
            return LABORT();
        case 20: return SWOVRD();
        default: return;
    }
}

void TRCANC(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("dbmodact/TRCANC");
    if (step != 2) return;
    std::array<int32_t, 2> element{};
    int32_t type = 0;
    int32_t status = 0;
    IDGTEV(element, type, status);
    if (status != 0) {
        MOLMES(status);
        return LABORT();
    }
    if (type != kIncoming) {
        MRSREF(1, element);
        MRSHSH(1, kIncoming);
        ERROR(41, 229, true);
        return LABORT();
    }
    std::array<char, 3> location{' ', ' ', ' '};
    ElementWords reference{};
    CURLOC(location, reference);
    GCANCL(location, static_cast<int32_t>(location.size()), element, true, status);
    if (status != 0) LABORT();
}

}  // namespace krv
