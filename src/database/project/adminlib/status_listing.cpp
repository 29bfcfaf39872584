// QSTAT: what the session works with, as STATUS lists it: the project, the
// user and teams, the MDB with the access of each current database, and the
// MDB's other databases.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "database/project/adminlib/administration_routines.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/sysdblib/name_forms.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/read_only_user.h"
#include "database/project/sysdblib/relation_lists.h"
#include "database/project/sysdblib/session_queries.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/project_id.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr int32_t kNoSlot = 1;
constexpr std::size_t kDatabaseTypes = 13;
constexpr std::size_t kListRoom = 1001;
constexpr std::size_t kTeamsPerLine = 7;
constexpr int32_t kAccessColumn = 50;
constexpr int32_t kUserType = name_code("USER");
constexpr int32_t kMdbType = name_code("MDB");
constexpr int32_t kAccessType = name_code("TYNU");
constexpr int32_t kModuleNumber = name_code("SMNO");
constexpr int32_t kDatabaseType = name_code("ISTYP");

using AccessCaps = std::array<int32_t, kDatabaseTypes>;

// The name of the element, or false when it cannot be reached.
bool name_of(const ElementWords& element, std::string& name) {
    if (!reach(element)) return false;
    name = current_name();
    return true;
}

void project_line() {
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    MSSAGE(39, 150, false);
    std::string code;
    for (const int32_t letter : project) code.push_back(static_cast<char>(letter & 0xFF));
    OCTEXT(code);
    OCFLSH();
}

void user_line() {
    std::array<char, kSlotTextLength> user{};
    int32_t length = 0;
    UQUSER(user, length);
    std::array<char, kSlotTextLength> unique{};
    SYUNQT(unique);
    const std::string_view stored = view_of(user).substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kSlotTextLength)));
    OCTEXT(printed_name(NamedElement::user, trim_right(stored)));
    OCTEXT(" (");
    OCTEXT(trim_right(view_of(unique)));
    OCTEXT(")");
    OCFLSH();
}

void team_lines() {
    MSSAGE(39, 152, false);
    std::vector<int32_t> words(2 * kListRoom);
    int32_t count = 0;
    int32_t error = 0;
    TEAMLS(session_values().user, kUserType, words, count, error);
    std::size_t on_line = 0;
    for (const ElementWords& team : listing::references_of(words, count)) {
        std::string name;
        if (!name_of(team, name)) continue;
        if (on_line == kTeamsPerLine) {
            OCFLSH();
            OCTEXT("       ");
            on_line = 0;
        }
        if (on_line > 0) OCTEXT(" ");
        OCTEXT(printed_name(NamedElement::team, name));
        ++on_line;
    }
    OCFLSH();
}

// The access cap of each database type from the module element's access
// entries (0 where it has none); false when the module number is 0, which
// caps nothing.
bool access_caps(AccessCaps& caps) {
    caps.fill(0);
    if (!reach(session_values().module)) return true;
    const bool capped = current_integer(kModuleNumber) != 0;
    walk_members([&] {
        if (current_type() != kModuleAccessEntry) return true;
        const int32_t type = current_integer(kAccessType);
        const int32_t value = current_integer(kModuleAccessValue);
        if (type >= 1 && type <= static_cast<int32_t>(kDatabaseTypes) && value >= 0) {
            caps[static_cast<std::size_t>(type - 1)] = value;
        }
        return true;
    });
    return capped;
}

void access_text(int32_t access) {
    if (access <= 0) return OCTEXT("  N");
    OCTEXT(access == 1 ? "  R" : " RW");
}

struct SlotMdb {
    ElementWords mdb{};
    std::vector<ElementWords> databases;
    std::vector<int32_t> modes;
};

// The slot's MDB and current databases with their modes; the slot is current.
SlotMdb read_slot() {
    SlotDatabases current = current_slot_databases();
    return {read_reference(kSlotMdb), std::move(current.databases), std::move(current.modes)};
}

void numbered(int32_t number, std::string_view stored) {
    OCMESI("$S  ", number);
    OCTEXT(database_print_name(stored));
}

// The current databases, each with its access; answers how many were listed.
int32_t current_lines(const SlotMdb& slot, const AccessCaps& caps, bool capped) {
    int32_t listed = 0;
    for (std::size_t i = 0; i < slot.databases.size(); ++i) {
        std::string name;
        if (!name_of(slot.databases[i], name)) continue;
        int32_t access = slot.modes[i];
        const int32_t type = current_integer(kDatabaseType);
        if (capped && type >= 1 && type <= static_cast<int32_t>(kDatabaseTypes)) {
            access = std::min(access, caps[static_cast<std::size_t>(type - 1)]);
        }
        if (UQRONL()) access = std::min(access, 1);
        numbered(++listed, name);
        OCCOL(kAccessColumn);
        access_text(access);
        OCFLSH();
    }
    return listed;
}

void other_lines(const SlotMdb& slot, int32_t listed) {
    MSSAGE(43, 171, true);
    std::vector<int32_t> words(2 * kListRoom);
    int32_t count = 0;
    int32_t error = 0;
    DBLS(slot.mdb, kMdbType, words, count, error);
    bool any = false;
    for (const ElementWords& member : listing::references_of(words, std::min<int32_t>(count, kListRoom))) {
        if (std::find(slot.databases.begin(), slot.databases.end(), member) != slot.databases.end()) continue;
        std::string name;
        if (!name_of(member, name)) continue;
        numbered(++listed, name);
        OCFLSH();
        any = true;
    }
    if (!any) MSSAGE(43, 169, true);
}

}  // namespace

void QSTAT(int32_t& status) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QSTAT");
    const KeptPosition kept;
    status = 0;
    project_line();
    MSSAGE(39, 151, false);
    if (!is_null_reference(session_values().comms)) GOCOMM();
    if (is_null_reference(session_values().comms) || take_kernel_error() != 0) {
        OCFLSH();
        status = kNoSlot;
        return;
    }
    const SlotMdb slot = read_slot();
    user_line();
    team_lines();
    AccessCaps caps{};
    const bool capped = access_caps(caps);
    MSSAGE(39, 153, false);
    std::string mdb_name;
    if (!name_of(slot.mdb, mdb_name)) {
        MSSAGE(24, 106, true);
        return;
    }
    OCTEXT(printed_name(NamedElement::mdb, mdb_name));
    OCFLSH();
    other_lines(slot, current_lines(slot, caps, capped));
}

}  // namespace krv
