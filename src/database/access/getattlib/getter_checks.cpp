// The common start of the typed getters and the dictionary checks of an
// attribute.
#include "database/access/getattlib/getter_checks.h"

#include "database/dictionary/attlib.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/current_element/current_element.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

using GetattlibTrace = RoutineTrace<kDatabaseAccessFlag>;

constexpr int32_t kStored = 1;
constexpr int32_t kPseudo = 4;
constexpr int32_t kStoredAndPseudo = 5;

}  // namespace

GetterFrame::GetterFrame() {
    DSAVE(stack_);
    saved_ = db_last_error() == 0;
    db_clear_error();
}

GetterFrame::~GetterFrame() {
    db_clear_error();
    if (saved_) DRESTO(stack_);
    db_clear_error();
}

bool getter_reads_in_place(GetterElement element, int32_t type) {
    if (type == kImpliedTubeType || trace_flag<kDatabaseAccessFlag>() != 0 || db5_tracing().tracing_on ||
        db_last_error() != 0) {
        return false;
    }
    // Asked of the kernel's stack directly: a read of the reference setting
    // would cost a whole call for every value read, and is never traced here.
    if (db4_there_is_no_ce()) return false;
    std::array<int32_t, 2> current{};
    db4_get_ce_extref(current);
    return current[0] == element[0] && current[1] == element[1];
}

void getter_inserts(GetterElement element, int32_t attribute) {
    MRSHSH(1, attribute);
    MRSREF(1, element);
}

int32_t attribute_integer(int32_t attribute, int32_t property, int32_t& value) {
    int32_t status = 0;
    ATAINT(attribute, property, value, status);
    return status;
}

int32_t attribute_logical(int32_t attribute, int32_t property, bool& value) {
    int32_t status = 0;
    ATALOG(attribute, property, value, status);
    return status;
}

int32_t uda_status(int32_t library_status) {
    switch (library_status) {
        case 0: return 0;
        case 1: return getter_status::uda_unknown;
        case 2: return getter_status::uda_not_on_type;
        case 3: return getter_status::too_small;
        case 5: return getter_status::uda_other_kind;
        default: return getter_status::uda_failed;
    }
}

void GATBEG(GetterElement element, int32_t type, int32_t attribute, int32_t first, int32_t last, int32_t& status) {
    const GetattlibTrace trace("getattlib/GATBEG");
    status = 0;
    if (first < 0 || last < first) {
        status = getter_status::bad_range;
        return;
    }
    DGOTO(element);
    if (db_last_error() != 0) {
        db_clear_error();
        MRSREF(1, element);
        status = getter_status::bad_element;
        return;
    }
    if (type == kImpliedTubeType) {
        bool tube = false;
        if (attribute_logical(attribute, getter_property::tube, tube) != 0 || !tube) {
            MRSHSH(1, attribute);
            status = getter_status::not_on_tube;
        }
    }
}

void GATTYP(int32_t attribute, ValueKind expected, int32_t& resolved, bool& stored, bool& pseudo,
            int32_t& status) {
    const GetattlibTrace trace("getattlib/GATTYP");
    stored = false;
    pseudo = false;
    resolved = attribute;
    int32_t synonym = 0;
    int32_t read = 0;
    ATAHAS(attribute, getter_property::synonym, synonym, read);
    if (read == 0 && synonym != 0) resolved = synonym;
    int32_t definition = 0;
    status = attribute_integer(resolved, getter_property::definition, definition);
    if (status != 0) return;
    switch (definition) {
        case kStored: stored = true; break;
        case kPseudo: pseudo = true; break;
        case kStoredAndPseudo: stored = pseudo = true; break;
        default:
            MRSHSH(1, attribute);
            status = getter_status::bad_definition;
            return;
    }
    int32_t kind = 0;
    status = attribute_integer(resolved, getter_property::kind, kind);
    if (status != 0) return;
    if (kind != static_cast<int32_t>(expected)) status = getter_status::wrong_kind;
}

}  // namespace krv
