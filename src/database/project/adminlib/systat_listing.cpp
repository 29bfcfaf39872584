// QUSLOT and QSYSTA: one session slot as a line of the query buffer, and the
// status listing of the project's sessions on the terminal line. Only what
// the slot shows of a session is listed (user, identifier, login, host, entry
// time, module, MDB and rights): never a password or anything of the
// session's process beyond its names.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/project/adminlib/administration_listings.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/files/db_module_table.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr std::size_t kSessionUniqueRoom = 33;
constexpr int32_t kSessionDatabaseTypes = 13;
constexpr int32_t kAdministeringModule = 1;
constexpr int32_t kSessionLocation = name_code("LOCRF");

std::string message_text(int32_t module, int32_t number) {
    std::array<char, 256> text{};
    const int32_t length = MRMESS(module, number, text);
    std::string line(text.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, 256)));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void label(int32_t number) {
    TTYTXT(message_text(43, number));
    TTYTXT(" ");
}

// The rights each database type allows under the module element: 1 unless
// an access entry gives 0 or more.
std::array<int32_t, kSessionDatabaseTypes> module_rights(std::span<const int32_t, 2> module) {
    std::array<int32_t, kSessionDatabaseTypes> rights{};
    rights.fill(1);
    const KeptPosition kept;
    if (!reach(module)) return rights;
    walk_members([&] {
        if (current_type() != name_code("MODACC")) return true;
        const int32_t type = current_integer(name_code("TYNU"));
        const int32_t mode = current_integer(name_code("MACCV"));
        if (type >= 1 && type <= kSessionDatabaseTypes && mode >= 0) rights[static_cast<std::size_t>(type - 1)] = mode;
        return true;
    });
    return rights;
}

// What the slot shows of one session, read with the slot current.
struct SessionView {
    ElementWords user{};
    ElementWords module{};
    ElementWords mdb{};
    ElementWords location{};
    std::string user_name;    // less its "/"; empty when unreachable
    std::string module_name;  // less its "/"; empty when unreachable
    std::string mdb_name;
    bool remote = false;
};

SessionView view_of_slot() {
    SessionView view;
    view.user = read_reference(kSlotUser);
    view.module = read_reference(kSlotModule);
    view.mdb = read_reference(kSlotMdb);
    view.location = read_reference(kSessionLocation);
    view.user_name = listing::name_less(view.user, 1);
    view.module_name = listing::name_less(view.module, 1);
    view.mdb_name = listing::stored_name_of(view.mdb);
    return view;
}

bool matches(std::string_view field, std::string_view selector) {
    return field.size() >= selector.size() && field.substr(0, selector.size()) == selector;
}

bool selected(const SessionView& view, std::string_view selector, SessionSelector code) {
    switch (code) {
        case SessionSelector::all: return true;
        case SessionSelector::user: return matches(view.user_name, selector);
        case SessionSelector::login:
            return matches(current_text(kSlotLogin), selector) || matches(current_text(kSlotSystemUser), selector);
        case SessionSelector::host: return matches(current_text(kSlotHost), selector);
        case SessionSelector::module: return matches(view.module_name, selector);
        case SessionSelector::mdb: return matches(view.mdb_name, selector);
    }
    return false;
}

void module_line(const SessionView& view, const ElementWords& administering) {
    label(152);
    const std::string location = listing::name_less(view.location, 1);
    if (view.remote && view.location != administering) {
        TTYTXT(" ADMIN administering ");
        TTYTXT(location);
    } else if (view.module_name.empty()) {
        TTYTXT(" Unknown");
    } else {
        TTYTXT(view.module_name);
        if (view.remote) {
            TTYTXT(" administering ");
            TTYTXT(location);
        }
    }
    TTYEOL();
}

void mdb_lines(const SessionView& view) {
    label(153);
    if (view.remote || view.mdb_name.empty()) {
        TTYLIN(message_text(43, 154));
        TTYEOL();
        return;
    }
    TTYTXT(view.mdb_name);
    TTYEOL();
    TTYEOL();
    TTYLIN(message_text(43, 155));
    const std::array<int32_t, kSessionDatabaseTypes> rights = module_rights(view.module);
    const bool read_only = current_logical(kSlotReadOnly);
    const SlotDatabases current = current_slot_databases();
    for (std::size_t i = 0; i < current.databases.size(); ++i) {
        const KeptPosition kept;
        if (!reach(current.databases[i])) continue;
        const std::string name = listing::current_name_less(2);
        const int32_t type = current_integer(name_code("ISTYP"));
        int32_t right = current.modes[i];
        if (type >= 1 && type <= kSessionDatabaseTypes) right = std::min(right, rights[static_cast<std::size_t>(type - 1)]);
        TTYTXT(name);
        TTYTXT(std::string(15 - name.size() % 15, ' '));
        TTYTXT(right <= 0 ? "N" : right == 1 || read_only ? "R" : "RW");
        TTYEOL();
    }
    TTYEOL();
}

}  // namespace

void QUSLOT() {
    const RoutineTrace<kActionsFlag> trace("adminlib/QUSLOT");
    QADMSG(151, 43);
    QADCHS(listing::name_less(read_reference(kSlotUser), 1));
    QADCHL(" (", 2);
    QADCHS(current_text(kSlotUnique));
    QADCHL(") ", 2);
    QADAS1(' ');
    QADMSG(185, 43);
    QADCHS(current_text(kSlotLogin));
    QADCHL(" (", 2);
    QADCHS(current_text(kSlotSystemUser));
    QADCHL(") ", 2);
    QADAS1(' ');
    QADMSG(186, 43);
    QADCHS(current_text(kSlotHost));
    QADAS1(' ');
}

void QSYSTA(std::string_view selector, int32_t length, SessionSelector code) {
    const RoutineTrace<kActionsFlag> trace("adminlib/QSYSTA");
    const KeptPosition kept;
    const std::string_view sought = selector.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(selector.size()))));
    ElementWords administering{};
    if (ISPLZN()) {
        std::array<char, 50> identifier{};
        ADMLOC(identifier, administering);
    }
    static_cast<void>(GETDB(kCommsDbno));
    int32_t listed = 0;
    if (go_to_comms_world("SYSTAT - all user info")) {
        walk_slots([&](int32_t) {
            if (current_integer(kSlotState) == kSlotUnused) return true;
            SessionView view = view_of_slot();
            if (!is_null_reference(view.location)) {
                if (current_module_code() != kAdministeringModule || listing::stored_name_of(view.location).empty()) return true;
                view.remote = true;
            }
            if (!view.remote && (view.user_name.empty() || view.module_name.empty() || view.mdb_name.empty())) return true;
            if (!selected(view, sought, code)) return true;
            ++listed;
            label(151);
            TTYTXT(view.user_name.empty() ? "Unknown" : view.user_name);
            TTYTXT(" (");
            const std::string unique = current_text(kSlotUnique);
            TTYTXT(std::string_view(unique).substr(0, std::min(unique.size(), kSessionUniqueRoom)));
            TTYLIN(")");
            label(185);
            TTYTXT(current_text(kSlotLogin));
            TTYTXT(" (");
            TTYTXT(current_text(kSlotSystemUser));
            TTYLIN(")");
            label(186);
            TTYLIN(current_text(kSlotHost));
            label(190);
            TTYLIN(current_text(kSlotEntryTime));
            module_line(view, administering);
            mdb_lines(view);
            return true;
        });
    }
    MRSINT(1, listed);
    TTYLIN(message_text(43, 133));
}

}  // namespace krv
