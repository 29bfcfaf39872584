// The permission gate of the change vetoes: under the spool engine's module
// only the types and attributes the dictionary opens may be edited.
#include <algorithm>
#include <vector>

#include "database/access/getattlib/getter_statuses.h"
#include "database/changes/modification_checks.h"
#include "database/dictionary/attlib.h"
#include "database/project/files/db_module_table.h"
#include "module/krvcases/change_vetoes.h"
#include "module/krvcases/plug_support.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"

namespace krv {
namespace {

constexpr int32_t kOpenTypeProperty = name_code("OPENTY");
constexpr int32_t kOpenAttributeProperty = name_code("OPENAT");
constexpr int32_t kProtectableProperty = name_code("PRTCTA");

// The classification entries the gate reads, and what they open.
constexpr std::size_t kGateEntries = 10;
constexpr int32_t kEverythingEditable = 3;
constexpr int32_t kAttributesEditable = 6;

// Trace flag 25 holding the module's code opens the gate for testing.
constexpr int32_t kGateSwitchFlag = 25;

constexpr int32_t kVetoModule = 41;
constexpr int32_t kProtectedAttribute = 372;
constexpr int32_t kGateModule = 83;
constexpr int32_t kNotEditableHere = 9;

bool protection_on() {
    int32_t state = 0;
    GTPROT(state);
    return state == 1;
}

// A lookup that fails prints its message and counts as set.
bool protectable(int32_t attribute) {
    bool value = false;
    int32_t status = 0;
    ATALOG(attribute, kProtectableProperty, value, status);
    if (status != 0) MOLMES(status);
    return status != 0 || value;
}

bool refuse_protected(int32_t attribute) {
    MRSHSH(1, attribute);
    ERROR(kVetoModule, kProtectedAttribute, true);
    return false;
}

bool refuse_here() {
    ERROR(kGateModule, kNotEditableHere, true);
    return false;
}

}  // namespace

bool change_permitted(int32_t type, int32_t attribute) {
    if (current_module_code() != kSpoolModule) return true;
    if (trace_flag(kGateSwitchFlag) == kSpoolModule) return true;
    int32_t status = 0;
    std::vector<int32_t> list = classification_list(type, status);
    if (status != 0) {
        MOLMES(status);
        return false;
    }
    if (list.size() > kGateEntries) list.resize(kGateEntries);
    const auto holds = [&list](int32_t entry) { return std::find(list.begin(), list.end(), entry) != list.end(); };
    if (holds(kEverythingEditable)) return true;
    if (holds(kAttributesEditable)) {
        if (attribute != -1 && protectable(attribute) && protection_on()) return refuse_protected(attribute);
        return true;
    }
    bool open = false;
    ATNLOG(type, kOpenTypeProperty, open, status);
    if (status != 0) {
        MOLMES(status);
        return false;
    }
    if (open) return true;
    if (attribute == -1) return refuse_here();
    ATALOG(attribute, kOpenAttributeProperty, open, status);
    if (status != 0) {
        MOLMES(status);
        return false;
    }
    if (open) return true;
    const bool guarded = protectable(attribute);
    if (attribute > kLastSystemAttribute) return true;
    if (!guarded) return refuse_here();
    if (!protection_on()) return true;
    refuse_protected(attribute);
    return refuse_here();
}

}  // namespace krv
