// The SESSION objects of the slots of the comms database: every live
// session, or this one, read after the comms database is refreshed from
// disk, since other users' sessions change it at any time.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/dbscroutines/element_references.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_queries.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/sysdblib/slot_walk.h"
#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/administration_objects.h"
#include "language/objects/pxutil/object_fields.h"
#include "language/values/zizoz/value_operands.h"
#include "system/files/project_id.h"

namespace krv {
namespace {

// The texts of a slot: who took it, the login, the system user, the host
// and when.
constexpr std::array<std::pair<std::string_view, int32_t>, 5> kSessionTexts{{
    {"UNIQUEID", kSlotUnique},
    {"LOGIN", kSlotLogin},
    {"NAME", kSlotSystemUser},
    {"HOST", kSlotHost},
    {"ENTERED", kSlotEntryTime},
}};

bool reachable(const ElementWords& reference) { return !is_null_reference(reference) && reach(reference); }

// Whether this process's own slot is current; false (nothing moved) without one.
bool go_to_own_slot() {
    if (is_null_reference(session_values().comms)) return false;
    GOCOMM();
    return take_kernel_error() == 0;
}

// The ERROR object of a PROJECT of another project; 0 for this project's or
// none. unreadable is set when the PROJECT given has no EVAR.
int32_t other_project(int32_t project, bool& unreadable) {
    unreadable = false;
    if (project == 0) return 0;
    std::string evar;
    const int32_t member = ZEKGSM(project, "EVAR");
    if (member == 0 || !nx_string_value(member, evar) || evar.size() < 3) {
        unreadable = true;
        return 0;
    }
    std::array<int32_t, 3> letters{};
    UQPROJ(letters);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] != static_cast<unsigned char>(evar[i])) return ZEKCEO(1, 129, true);
    }
    return 0;
}

}  // namespace

bool PXFNDU(int32_t session) {
    std::array<int32_t, kSlotTextLength> words{};
    int32_t length = 0;
    if (!ZEKGOS(session, "UNIQUEID", words, static_cast<int32_t>(words.size()), length)) return false;
    std::string unique;
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, static_cast<int32_t>(words.size())); ++i) {
        unique += static_cast<char>(words[static_cast<std::size_t>(i)] & 0xFF);
    }
    static_cast<void>(GETDB(kCommsDatabase));
    if (!go_to_comms_world("PXFNDU - find specific user info")) return false;
    const bool found = walk_slots([&](int32_t /*position*/) {
        return current_integer(kSlotState) == kSlotUnused || current_text(kSlotUnique) != unique;
    });
    take_kernel_error();
    return found;
}

bool PXOKSS(std::span<const int32_t, 2> /*session*/) {
    if (current_integer(kSlotState) == kSlotUnused) return false;
    const ElementWords user = read_reference(kSlotUser);
    const ElementWords mdb = read_reference(kSlotMdb);
    const ElementWords module = read_reference(kSlotModule);
    const KeptPosition kept;
    const bool live = reachable(user) && reachable(module) && (is_null_reference(mdb) || reach(mdb));
    take_kernel_error();
    return live;
}

bool PXGSES(int32_t token, std::span<const int32_t, 2> session, bool current) {
    if (!px_is_type(token, "SESSION")) return false;
    for (const auto& [member, attribute] : kSessionTexts) px_set_text(token, member, current_text(attribute));
    bool is_current = current;
    if (!is_current) {
        const KeptPosition kept;
        DRETUR();
        int32_t state = 0;
        int32_t position = 0;
        DLOCN(state, position);
        is_current = take_kernel_error() == 0 && state == 0 && position == UQRNUM();
    }
    ZEKSOB(token, "ISCURRENT", is_current);
    // A session of this project is remote only in a multi-location project.
    ZEKSOB(token, "ISREMOTE", false);
    std::string location;
    if (ISPLZN()) {
        std::array<char, 20> identifier{};
        ElementWords reference{};
        CURLOC(identifier, reference);
        if (!is_null_reference(reference)) location = px_element_text(reference, 0).value_or(std::string());
    }
    px_set_text(token, "LOCATIONNAME", location);
    static_cast<void>(session);
    return true;
}

bool PXASES(int32_t array, bool global) {
    const KeptPosition kept;
    static_cast<void>(GETDB(kCommsDatabase));
    ElementWords own{};
    if (go_to_own_slot()) own = current_element();
    if (!go_to_comms_world("PXASES - all user info")) return false;
    int32_t count = 0;
    walk_members([&] {
        const ElementWords slot = current_element();
        if (!PXOKSS(slot)) return true;
        const int32_t object = px_new_object("SESSION", global);
        PXGSES(object, slot, !is_null_reference(own) && EQREF(slot, own));
        int32_t error = 0;
        ZEKRCE(array, ++count, object, error);
        return true;
    });
    take_kernel_error();
    return true;
}

int32_t PXPSES(int32_t project) {
    bool unreadable = false;
    if (const int32_t error = other_project(project, unreadable); error != 0) return error;
    const int32_t array = px_new_object("ARRAY", false);
    PXASES(array, false);
    take_kernel_error();
    return array;
}

int32_t PXPCSS(int32_t project) {
    bool unreadable = false;
    if (const int32_t error = other_project(project, unreadable); error != 0) return error;
    if (unreadable) return 0;
    const KeptPosition kept;
    static_cast<void>(GETDB(kCommsDatabase));
    const int32_t session = px_new_object("SESSION", false);
    if (go_to_own_slot()) PXGSES(session, current_element(), true);
    take_kernel_error();
    return session;
}

}  // namespace krv
