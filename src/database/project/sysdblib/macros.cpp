// Inter-database macros: deleting one, and listing those waiting at login.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/mdblib/mdb_worlds.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/macro_database.h"
#include "database/project/sysdblib/macro_numbers.h"
#include "database/project/sysdblib/macro_world.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/sysdblib/sysdblib_trace.h"
#include "runtime/messages/mr_message.h"
#include "system/files/file_names.h"
#include "system/files/file_utilities.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

constexpr int32_t kMacroNumber = name_code("MACNUM");
// A null team link marks a member as free: register_macro takes such a member again before it
// creates a new one.
constexpr int32_t kMacroTeam = name_code("MACTEM");
constexpr int32_t kFirstDatabase = name_code("MACFDB");
constexpr int32_t kSecondDatabase = name_code("MACSDB");
// The columns of the macro listing.
constexpr std::size_t kFileColumnStep = 33;
constexpr std::size_t kDatabaseColumnStep = 17;

DB_Element session_user() {
    const ElementWords& user = session_values().user;
    return DB_Element(DB_Ref(user[0], user[1]));
}

// A null team is in no list. The user's teams are read afresh at each call.
bool in_users_teams(const DB_Element& team) {
    const std::vector<DB_Element> teams = macro_world::user_teams(session_user());
    return !team.isNull() && std::find(teams.begin(), teams.end(), team) != teams.end();
}

// The macro file's name, as the file layer takes it: the count, then one
// character per word.
std::vector<int32_t> macro_file(int32_t macro) {
    // Room for the count and 63 characters. The count is clamped before it sizes the result: 5
    // gives 6 words, 70 gives 64, and a negative count gives the count word alone.
    std::vector<int32_t> counted(64);
    FIMACN(counted, 0, macro);
    counted.resize(static_cast<std::size_t>(std::clamp<int32_t>(counted[0], 0, 63)) + 1);
    return counted;
}

std::string macro_file_text(int32_t macro) {
    const std::vector<int32_t> counted = macro_file(macro);
    std::string text;
    // Starts at 1 because word 0 is the count.
    for (std::size_t i = 1; i < counted.size(); ++i) text.push_back(static_cast<char>(counted[i]));
    return text;
}

// The release changes a copy of the table in memory; the number is given back in the database when
// store succeeds.
bool remove_number_in_use(const DB_Element& world, int32_t macro) {
    std::vector<int32_t> table = macro_numbers::table(world);
    macro_numbers::release(table, macro);
    return macro_numbers::store(world, table);
}

// The checks come before any change: write mode, then the member with that number, then the team.
// Several paths return early with the macro database still open, so the caller has to close it, as
// DELMAC does.
int32_t delete_macro(int32_t macro) {
    if (!DBMODE(kMacroDatabase, "WRITE", "DELMAC - delete macro")) return kMacroNotDeleted;
    const DB_Element world = macro_world::world();
    DB_Element found;
    for (const DB_Element& element : macro_world::members(world, name_code("IDMAC"))) {
        int32_t number = 0;
        // A member whose number cannot be read is passed over, not taken as number 0.
        if (element->mrbGetAtt(kMacroNumber, number) && number == macro) {
            found = element;
            break;
        }
    }
    if (found.isNull()) return kNoSuchMacro;
    if (!in_users_teams(macro_world::reference(found, kMacroTeam))) return kMacroNotForUsersTeams;
    int32_t status = 0;
    // The file goes first. If that fails, the registration and the number in use are untouched, so
    // the macro is still listed and the deletion can be tried again.
    FIDEL(macro_file(macro), status);
    if (status != 0) return kMacroNotDeleted;
    // The member itself stays in the world with null links, ready for reuse. The number is
    // released after the links are cleared, so it is not given back while the member still names a
    // team and databases.
    if (!macro_world::clear_references(found, {kMacroTeam, kFirstDatabase, kSecondDatabase}) ||
        !remove_number_in_use(world, macro)) {
        return kMacroNotDeleted;
    }
    return kMacroDeleted;
}

std::string message_text(int32_t number) {
    std::string text = MR_Message(39, number).Format();
    // Cuts the trailing blanks. For a text of blanks alone the search gives npos, and npos + 1
    // wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Pads to the next multiple of the step and adds at least one blank, so columns never touch. With
// step 33 a line of 10 characters grows to 33, and one of exactly 33 grows to 66.
void pad_to_step(std::string& line, std::size_t step) {
    line.append(step - line.size() % step, ' ');
}

// The database's name less its leading slash; empty when it has none.
std::string unslashed_database_name(const DB_Element& database) {
    if (database.isNull()) return {};
    const std::string name = dbele_name(database);
    // The first character is dropped whatever it is. The test for an empty name is needed because
    // substr(1) throws on an empty string.
    return name.empty() ? name : name.substr(1);
}

// The second database is printed before the first. Steps count from the start of the line, not
// from the previous column: after a file name shorter than 33 characters the second name begins at
// offset 33, and a name of 1 to 17 characters puts the first at 51, the next multiple of 17.
void print_columns(const std::string& file, const std::string& second, const std::string& first) {
    std::string line = file;
    pad_to_step(line, kFileColumnStep);
    line += second;
    pad_to_step(line, kDatabaseColumnStep);
    line += first;
    TTYLIN(line);
}

}  // namespace

// Wraps delete_macro so that the macro database is closed and the system database selected again
// whatever the outcome. The result of the closing is dropped; the caller gets the status of the
// deletion.
int32_t DELMAC(int32_t macro) {
    const SysdblibTrace trace("sysdblib/DELMAC");
    const int32_t status = delete_macro(macro);
    static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "DELMAC - finished"));
    DSWIT(kSystemDatabase);
    GEWORL();
    return status;
}

// Lists the macros whose team is one of the user's teams, in the order of the team list and,
// within a team, in the order of the world. If the macro world cannot be found, members gives an
// empty list and nothing is printed.
void RDMAC() {
    const SysdblibTrace trace("sysdblib/RDMAC");
    static_cast<void>(DBMODE(kMacroDatabase, "READ", "RDMAC - check for macros"));
    const DB_Element user = session_user();
    int32_t security = 0;
    // A user whose SECU is 0 or unreadable gets no listing.
    if (!user.isNull() && user->mrbGetAtt(name_code("SECU"), security) && security != 0) {
        const DB_Element world = macro_world::world();
        // Read once, ahead of the team loop, since the same members are compared with every team.
        const std::vector<DB_Element> macros = macro_world::members(world, name_code("IDMAC"));
        bool listed = false;
        for (const DB_Element& team : macro_world::user_teams(user)) {
            for (const DB_Element& macro : macros) {
                if (!(macro_world::reference(macro, kMacroTeam) == team)) continue;
                const std::string first = unslashed_database_name(macro_world::reference(macro, kFirstDatabase));
                // A registration without a readable first database name is not shown.
                if (first.empty()) continue;
                // The heading waits for the first row, so a user without waiting macros sees no
                // output at all.
                if (!listed) {
                    TTYLIN("");
                    TTYLIN(message_text(103));
                    TTYLIN("");
                    print_columns(message_text(104), message_text(105), message_text(106));
                    TTYLIN("");
                    listed = true;
                }
                std::string second = unslashed_database_name(macro_world::reference(macro, kSecondDatabase));
                // One dash stands both for a missing second database and for one equal to the
                // first.
                if (second.empty() || second == first) second = "   -";
                int32_t number = 0;
                static_cast<void>(macro->mrbGetAtt(kMacroNumber, number));
                print_columns(macro_file_text(number), second, first);
            }
        }
        if (listed) {
            TTYLIN("");
            TTYLIN(message_text(107));
            TTYLIN("");
        }
    }
    // Clears what the attribute reads may have left, before the mode is changed back.
    db_clear_error();
    static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", "RDMAC"));
}

}  // namespace krv
