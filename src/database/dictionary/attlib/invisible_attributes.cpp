// Which attributes are invisible for the current element: a few by the
// element's type or its owner, all others by their visible flag.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/dbgenlib/owner_chain.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_lists.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/stack_guard.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

bool type_among(int32_t value, std::initializer_list<int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The dimension and annotation types that carry no alignment.
bool dimension_type(int32_t type) {
    return type_among(type, {name_code("ADIM"), name_code("LDIM"), name_code("ADIR"), name_code("APPT"), name_code("DPOI"), name_code("DPPT"), name_code("DPBA")});
}

int32_t soft_type() {
    int32_t word = 0;
    DGETI(kDbSettingSoftType, word);
    if (db_last_error() == 0) return word;
    db_clear_error();
    return 0;
}

// The element its owner attribute names can be reached and is not a
// geometry set or template.
bool owner_is_modelled() {
    std::array<int32_t, 2> owner{};
    if (!read_reference(kDbOwnerAttribute, owner)) return false;
    const DB_StackGuard guard;
    if (!go_to_reference(owner)) return false;
    return !type_among(current_element_type(), {name_code("NGMS"), name_code("GMSE"), name_code("TMPL")});
}

bool owner_is_system_type() {
    const DB_StackGuard guard;
    int32_t status = 0;
    CRETUR(status);
    db_clear_error();
    return status == 0 && soft_type() == name_code("SYTM");
}

// A sheet whose purpose is not a design-data one.
bool sheet_without_design_purpose() {
    std::array<int32_t, 2> keys{};
    std::array<int32_t, 2> values{};
    int32_t key_count = 0;
    int32_t value_count = static_cast<int32_t>(values.size());
    DGETIT(name_code("SPPURP"), 1, keys, key_count, values, value_count);
    if (db_last_error() != 0) {
        db_clear_error();
        return true;
    }
    return value_count < 1 || !type_among(values[0], {name_code("SDADP"), name_code("SDA")});
}

}  // namespace

bool QINVIS(int32_t attribute) {
    const RoutineTrace<kDatabaseAccessFlag, 2> trace("attlib/QINVIS");
    const int32_t type = current_element_type();
    switch (attribute) {
        case name_code("BULG"): return type_among(type, {name_code("VERT"), name_code("PAVE"), name_code("SEVE")});
        case name_code("ALIGN"): return dimension_type(type);
        case name_code("JUST"): return type_among(type, {name_code("RDIM"), name_code("PDIM")}) || dimension_type(type);
        case name_code("DIR"): return type == name_code("PTCA");
        case name_code("NAPP"): return owner_is_modelled();
        case name_code("PURP"): return type_among(type, {name_code("STRA"), name_code("MRKP")}) && owner_is_system_type();
        case name_code("D"):
        case name_code("U"):
        case name_code("S"):
        case name_code("N"):
        case name_code("W"):
        case name_code("E"):
        case name_code("ORIA"):
        case name_code("POS"):
        case name_code("ORI"): return type == name_code("TMPL");
        case name_code("PVNO"):
        case name_code("EXFI"):
        case name_code("ARNO"): return type_among(soft_type(), {name_code("SYLB"), name_code("ISOLB"), name_code("LALB"), name_code("BACK"), name_code("SHTMPL")});
        case name_code("PFREQ"): return soft_type() == name_code("SHEE") && sheet_without_design_purpose();
        default: break;
    }
    bool visible = false;
    int32_t status = 0;
    ATALOG(attribute, name_code("VISI"), visible, status);
    return status != 0 || !visible;
}

}  // namespace krv
