// The document-management link: claims of a controlled database mirrored as
// reservations in the external tool by running its link program. The
// program, the user, the database and the element enter the command line as
// single-quoted arguments, so that no character of theirs can change what
// the shell runs.
#include <algorithm>
#include <array>
#include <string>

#include "database/changes/claim/claim_database.h"
#include "database/changes/claims.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/session_queries.h"
#include "runtime/console/system_commands.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/environment_text.h"
#include "system/text/fixed_text.h"
#include "system/text/path_utilities.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace {

using Element = std::span<const int32_t, 2>;

// The width of the link command.
constexpr std::size_t kCommandWidth = 256;
constexpr std::size_t kPathRoom = 256;

std::string shell_word(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::string environment(std::string_view name) {
    std::array<char, kPathRoom> value{};
    if (SYGENV(name, value) == 0) return {};
    return std::string(trim_right(std::string_view(value.data(), value.size())));
}

// The start of the command, or status 609 when the program is missing.
bool link_start(std::string& command, int32_t& status) {
    status = 0;
    const std::string folder = environment("EDMSPATH");
    const std::string program = (folder.empty() ? std::string("edmslink") : folder + "/edmslink") + ".bat";
    std::array<char, kPathRoom> found{};
    if (!FHSRCH(program, found)) {
        status = kClaimLinkMissing;
        return false;
    }
    const std::string application = environment("MUVOEDTYPE");
    std::array<char, 120> user{};
    int32_t user_length = 0;
    UQUSER(user, user_length);
    std::array<int32_t, 120> database{};
    int32_t database_length = 0;
    int32_t flag = 0;
    MDBPNM(current_database(), database, database_length, flag);
    std::string system;
    for (int32_t i = 0; flag == 0 && i < std::clamp<int32_t>(database_length, 0, 120); ++i) {
        const char c = static_cast<char>(database[static_cast<std::size_t>(i)]);
        if (c == '/') break;
        system.push_back(c);
    }
    command = shell_word(trim_right(std::string_view(found.data(), found.size()))) + " -app " +
              shell_word(application.empty() ? "MUVO" : application) + " -user " +
              shell_word(trim_right(std::string_view(user.data(), static_cast<std::size_t>(std::clamp<int32_t>(
                                                                      user_length, 0, 120))))) +
              " -sys " + shell_word(system);
    return true;
}

// Runs the link with the action (reserve or release) on the element's name
// without its leading character.
void run_link(Element element, std::string_view action, std::string_view name, int32_t length, int32_t& status) {
    std::string command;
    if (!link_start(command, status)) {
        MRSREF(1, element);
        return;
    }
    const std::string_view given = name.substr(0, static_cast<std::size_t>(std::clamp<int32_t>(
                                                       length, 0, static_cast<int32_t>(name.size()))));
    const std::string_view bare = trim_right(given.empty() ? given : given.substr(1));
    command += " " + std::string(action) + " " + shell_word(bare) + " > edmstomuvo";
    if (command.size() > kCommandWidth) {
        // A cut command would reserve another name.
        status = kClaimLinkFailed;
        MRSREF(1, element);
        return;
    }
    if (trace_flag<kDatabaseAccessFlag>() > 1) TTYTXT(command);
    if (!SYCMND(command)) {
        status = kClaimLinkFailed;
        MRSREF(1, element);
    }
}

}  // namespace

void EDMLNK(std::span<char> text, int32_t& position, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/EDMLNK");
    std::fill(text.begin(), text.end(), ' ');
    std::string command;
    if (!link_start(command, status)) {
        position = 0;
        return;
    }
    if (command.size() > text.size()) {
        status = kClaimLinkFailed;
        position = 0;
        return;
    }
    std::copy(command.begin(), command.end(), text.begin());
    position = static_cast<int32_t>(command.size()) + 2;
}

void CLMEDM(Element element, std::string_view name, int32_t length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/CLMEDM");
    run_link(element, "-reserve", name, length, status);
}

void UNCLED(Element element, std::string_view name, int32_t length, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("claim/UNCLED");
    run_link(element, "-release", name, length, status);
}

}  // namespace krv
