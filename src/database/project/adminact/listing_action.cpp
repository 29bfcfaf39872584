// XLIST: the listings of everything the system database holds: users, MDBs,
// databases and their sizes, teams, copies, modules, database types, the
// messages and macros waiting in the macro database, and working extracts.
// Each is collected in a query buffer of its own and sent out at the end.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/project/adminact/administration_commands.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/adminlib/administration_listings.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/command_abort.h"
#include "database/project/mdbact/word_token.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/member_walk.h"
#include "database/project/sysdblib/navigation.h"
#include "database/project/sysdblib/session_queries.h"
#include "database/project/sysdblib/slot_walk.h"
#include "module/sp/scanner_values.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kFreeLevel = 2;
constexpr int32_t kDatabaseTypeCount = 13;
constexpr std::size_t kExtractSuffixLength = 7;
constexpr std::size_t kMessageRoom = 120;

void heading(int32_t number, bool query_only) {
    std::array<int32_t, 3> project{};
    UQPROJ(project);
    std::string code;
    for (const int32_t letter : project) code.push_back(static_cast<char>(letter & 0xFF));
    MRSNCH(1, code, static_cast<int32_t>(code.size()));
    if (query_only) QADMSQ(number, 1);
    else QADMSG(number, 1);
    QADNL();
}

// Calls visit with each member of the named world of the system database
// current.
template <typename Visit>
void each_in_world(std::string_view world, Visit&& visit) {
    const KeptPosition kept;
    if (!reach_named(kSystemDbno, world)) return;
    walk_members([&] {
        visit(current_element());
        return true;
    });
}

// Calls visit with each database of every team's database list.
template <typename Visit>
void each_team_database(Visit&& visit) {
    std::vector<ElementWords> databases;
    {
        const KeptPosition kept;
        GOTMWL();
        if (take_kernel_error() != 0) return;
        walk_members([&] {
            const KeptPosition at_team;
            if (current_type() != name_code("TEAM") || !down_to_first(name_code("TMDBLS"))) return true;
            walk_members([&] {
                databases.push_back(current_element());
                return true;
            });
            return true;
        });
    }
    for (const ElementWords& database : databases) visit(database);
}

std::vector<ElementWords> teams() {
    std::vector<ElementWords> found;
    const KeptPosition kept;
    GOTMWL();
    if (take_kernel_error() != 0) return found;
    walk_members([&] {
        if (current_type() == name_code("TEAM")) found.push_back(current_element());
        return true;
    });
    return found;
}

// A value of the database element read with it current.
template <typename Read>
auto read_at(const ElementWords& element, Read&& read) {
    const KeptPosition kept;
    static_cast<void>(reach(element));
    return read();
}

void users(bool with_password) {
    heading(100, true);
    each_in_world("/*U", [&](const ElementWords& user) {
        QUUSER(user, with_password ? "ALLPASS" : "ALL");
        QADNL();
    });
}

void sizes() {
    heading(102, true);
    float total = 0;
    each_team_database([&](const ElementWords& database) {
        QUDB("NAME", database);
        float size = 0;
        read_at(database, [&] {
            QUDBSZ(true, size);
            return 0;
        });
        total += size;
        QADNL();
        QADNL();
    });
    QADMSQ(189, 43);
    if (total >= 1024) QADRJ1(total / 1024, "L9");
    else QADRJ1(total, "L7");
    QADMSQ(187, 43);
    QADNL();
}

void modules() {
    heading(104, true);
    std::vector<ElementWords> found;
    {
        const KeptPosition kept;
        GOSTAT();
        if (take_kernel_error() != 0 || !down_to_first(name_code("RFWL"))) return;
        walk_members([&] {
            found.push_back(current_element());
            return true;
        });
    }
    for (const ElementWords& module : found) QMODUL(module);
}

void database_types() {
    heading(106, true);
    for (int32_t index = 1; index <= kDatabaseTypeCount; ++index) {
        if (DTYPCD(index) == kNoDatabaseTypeCode) continue;
        QADCHS(listing::database_type_word(index));
        QADNL();
    }
    QADNL();
}

void messages() {
    heading(132, true);
    const KeptPosition kept;
    static_cast<void>(go_to_comms_world("SLIST - check who messages are for"));
    if (!DBMODE(kMacroDatabase, "READ", "XLIST - list all messages")) MDBERR();
    struct Waiting {
        ElementWords slot;
        ElementWords user;
        std::string text;
    };
    std::vector<Waiting> waiting;
    if (reach_named(kMacroDatabase, "/*X")) {
        walk_members([&] {
            if (current_type() != name_code("IUMESS")) return true;
            Waiting message{read_reference(name_code("MSGSLT")), read_reference(name_code("MSGUSR")), {}};
            if (is_null_reference(message.slot) && is_null_reference(message.user)) return true;
            listing::current_attribute_text(name_code("MSGTXT"), kMessageRoom, message.text);
            waiting.push_back(std::move(message));
            return true;
        });
    }
    int32_t number = 0;
    for (const Waiting& message : waiting) {
        QADIJ1(++number, "R3");
        QADCHL(": ", 2);
        QADMSQ(131, 1);
        if (is_null_reference(message.slot)) {
            QADCHS(listing::stored_name_of(message.user));
        } else {
            const KeptPosition at_slot;
            if (reach(message.slot)) QUSLOT();
        }
        QADNL();
        QADNC(' ', 5);
        QADCHS(message.text);
        QADNL();
    }
    if (!DBMODE(kMacroDatabase, "CLOSED", "XLIST")) MDBERR();
}

void macros() {
    heading(120, false);
    const KeptPosition kept;
    if (!DBMODE(kMacroDatabase, "READ", "XLIST - list macros")) MDBERR();
    struct Macro {
        int32_t number;
        ElementWords sender;
        ElementWords team;
    };
    std::vector<Macro> found;
    if (reach_named(kMacroDatabase, "/*X")) {
        walk_members([&] {
            if (current_type() != name_code("IDMAC")) return true;
            const ElementWords sender = read_reference(name_code("MACFDB"));
            if (!is_null_reference(sender)) {
                found.push_back({current_integer(name_code("MACNUM")), sender, read_reference(name_code("MACTEM"))});
            }
            return true;
        });
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i == 0) {
            QADNL();
            QADMSG(104, 39);
            listing::pad_to(33);
            QADMSG(105, 39);
            listing::pad_to(16);
            QADMSG(106, 39);
            QADNL();
            QADNL();
        }
        QADCHS(listing::macro_file_name(found[i].number));
        listing::pad_to(33);
        const std::string sender = listing::name_less(found[i].sender, 2);
        QADCHS(sender.empty() ? "  unknown" : sender);
        listing::pad_to(17);
        const std::string team = listing::name_less(found[i].team, 1);
        QADCHS(team.empty() ? "  unknown" : team);
        QADNL();
    }
    if (!DBMODE(kMacroDatabase, "CLOSED", "XLIST")) MDBERR();
    if (!found.empty()) QADNL();
}

// The databases whose element answers the test, each listed whole.
template <typename Test>
void databases_where(Test&& test) {
    each_team_database([&](const ElementWords& database) {
        if (!read_at(database, test)) return;
        QUDB("ALL", database);
        QADNL();
    });
}

bool is_foreign_database() {
    std::array<int32_t, 4> project{};
    int32_t count = static_cast<int32_t>(project.size());
    DGETIA(name_code("PROJ"), project, count);
    return take_kernel_error() == 0 && count == 3;
}

void databases_of_type() {
    const std::string word = word_token(kWordLetters);
    const std::vector<int32_t> words(word.begin(), word.end());
    int32_t code = 0;
    HSHPK4(words, static_cast<int32_t>(words.size()), code);
    MRSNCH(1, word, static_cast<int32_t>(word.size()));
    QADMSG(125, 1);
    heading(126, false);
    databases_where([&] { return DTYPCD(current_integer(name_code("ISTYP"))) == code; });
}

// The working extracts of the user, restricted to the chosen database's.
void user_extracts(const ElementWords& user, const AdministrationRecord& state) {
    std::vector<ElementWords> extracts;
    {
        const KeptPosition kept;
        if (!reach(user) || !down_to_first(name_code("EXTLI"))) return;
        walk_members([&] {
            extracts.push_back(current_element());
            return true;
        });
    }
    const std::string restriction = listing::stored_name_of(state.restriction);
    for (const ElementWords& extract : extracts) {
        if (!restriction.empty()) {
            const std::string name = listing::stored_name_of(extract);
            if (name.size() < kExtractSuffixLength || name.substr(0, name.size() - kExtractSuffixLength) != restriction) continue;
        }
        QUWEXT("ALL", extract, user);
        QADNL();
    }
}

}  // namespace

void XLIST(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("adminact/XLIST");
    AdministrationRecord& state = administration_state();
    switch (step) {
        case 2: return users(false);
        case 10: {
            if (!UQSETU()) return refuse_command(43, 259);
            int32_t level = 0;
            {
                const KeptPosition kept;
                GOUSER();
                level = take_kernel_error() == 0 ? current_integer(name_code("SECU")) : 0;
            }
            if (level < kFreeLevel) return refuse_command(1, 251);
            return users(true);
        }
        case 3:
            heading(101, true);
            return each_in_world("/*M", [](const ElementWords& mdb) {
                QUMDB("ALL", mdb);
                QADNL();
            });
        case 4: case 9:
            heading(102, true);
            return each_team_database([](const ElementWords& database) {
                QUDB("ALL", database);
                QADNL();
            });
        case 12: return sizes();
        case 5:
            heading(103, true);
            for (const ElementWords& team : teams()) {
                QUTEAM(team, "ALL");
                QADNL();
            }
            return;
        case 6:
            OCSEL("RQUEST");
            QUOUT(1);
            return;
        case 7:
            heading(105, true);
            return each_team_database([](const ElementWords& database) {
                if (read_at(database, [] { return is_null_reference(read_reference(name_code("CPYSRC"))); })) QCOPY(database);
            });
        case 8: return modules();
        case 11: return database_types();
        case 13: return messages();
        case 14: {
            const int32_t number = TKVALI();
            int32_t status = 0;
            const KeptPosition kept;
            CHMODI(number, status);
            if (status != 0) {
                MRSINT(1, number);
                QADMSG(13, 1);
                QADNL();
                return;
            }
            return QMODUL(current_element());
        }
        case 15: {
            ElementWords module{};
            if (CHMODU(module)) QMODUL(module);
            else LABORT();
            return;
        }
        case 16: return macros();
        case 17: {
            const int32_t area = TKVALI();
            heading(123, false);
            return databases_where([&] { return current_integer(name_code("AREA")) == area; });
        }
        case 18:
            heading(121, false);
            return databases_where(is_foreign_database);
        case 19: return databases_of_type();
        case 20:
            heading(371, true);
            return each_in_world("/*U", [&](const ElementWords& user) { user_extracts(user, state); });
        case 21:
            if (!CHDB(state.restriction)) state.restriction = {};
            return;
        case 22: {
            heading(371, true);
            ElementWords user{};
            if (!CHUSR(user)) return LABORT();
            return user_extracts(user, state);
        }
        default:
            if (!UQSETP()) return refuse_command(43, 251);
            QUINI();
            state.restriction = {};
            return;
    }
}

}  // namespace krv
