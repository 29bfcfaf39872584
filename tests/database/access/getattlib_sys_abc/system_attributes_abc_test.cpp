// The system database's computed attributes on the sample project ABC after
// the system user's login: the model database's texts, the user's teams,
// the password never answered, and the database-file route leaving the
// open databases as they were.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/files/db_db.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// Reads system attributes on the sample project, prints a line for each answer and compares the
// whole printout with one expected text. check_on_design runs system_checks, which finds elements
// by name and reads them through the typed getters; the test then judges only the text that was
// printed. The order of the printed lines is therefore part of what is tested.
constexpr int32_t kSystem = 8191;
constexpr int32_t kName = name_code("NAME");

std::array<int32_t, 2> system_element(std::string_view name) {
    std::array<int32_t, 2> reference{};
    DNTGTS(kSystem, kName, name, static_cast<int32_t>(name.size()), reference);
    // Cleared so that a name that is not found leaves no error standing for the calls that follow.
    db_clear_error();
    return reference;
}

std::string text_line(std::string_view name, std::string_view type, std::string_view attribute) {
    std::array<int32_t, 1000> words{};
    int32_t length = 0;
    int32_t status = -1;
    GATTXT(system_element(name), pack_name(type), pack_name(attribute), 0, words, length, status);
    std::string value;
    for (int32_t i = 0; i < length; ++i) value += static_cast<char>(words[static_cast<std::size_t>(i)]);
    // A line reads like ACCEDB "Update" 0: attribute, quoted text, status. The quotes keep an
    // empty text visible.
    return std::string(attribute) + " \"" + value + "\" " + std::to_string(status);
}

// Lists databases 1 and 2 with their open modes, or "none" for one that is not open. Every entry
// ends in a space, which is why the expected line has one before its line end.
std::string open_databases() {
    std::string list;
    for (const int32_t number : {1, 2}) {
        const DB_DB* database = DB_DB::findDB(number);
        list += std::to_string(number) + (database == nullptr ? " none" : " " + database->openMode()) + " ";
    }
    return list;
}

int system_checks() {
    put_line("--- checks");
    for (const std::string_view attribute : {"ACCEDB", "FOREDB", "PRIMDB", "NAMEDB", "TYPEDB"})
        put_line(text_line("/*TEAM/MODEL", "DB", attribute));
    put_line(text_line("/SYSTEM", "USER", "PASS"));
    std::array<int32_t, 20> words{};
    int32_t count = 0;
    int32_t status = -1;
    GATREF(system_element("/SYSTEM"), pack_name("USER"), pack_name("TEAMLS"), 0, 0, 0, words, count, status);
    // The count is tested first, so the words are compared only when exactly one reference was
    // answered.
    const bool the_team = count == 1 && std::array<int32_t, 2>{words[0], words[1]} == system_element("/*TEAM");
    put_line("TEAMLS " + std::to_string(count) + " " + std::to_string(the_team) + " " + std::to_string(status));
    // Must be taken before FILEDB is read, so that the comparison below shows whether that read
    // opened or closed a database or changed its mode.
    const std::string before = open_databases();
    const std::string file = text_line("/*TEAM/CATA", "DB", "FILEDB");
    put_line("open set kept " + std::to_string(before == open_databases()) + " " + before);
    // Prints only whether the name holds abc002, so the expected text does not depend on the rest
    // of the path.
    put_line("file named " + std::to_string(file.find("abc002") != std::string::npos));
    return 0;
}

class SystemAttributesOnAbc : public ProjectCommands {};

TEST_F(SystemAttributesOnAbc, AfterLogin) {
    const Outcome outcome = check_on_design(system_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "ACCEDB \"Update\" 0\n"
              "FOREDB \"LOCAL\" 0\n"
              "PRIMDB \"\" 223\n"
              "NAMEDB \"*TEAM/MODEL\" 0\n"
              "TYPEDB \"KORV\" 0\n"
              "PASS \"\" 203\n"
              "TEAMLS 1 1 0\n"
              "open set kept 1 1 WRITE 2 READ \n"
              "file named 1\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
