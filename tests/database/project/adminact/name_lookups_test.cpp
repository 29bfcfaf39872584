// The database and MDB lookups of the administration commands, on a project
// with the MDB "/DESIGN" and the databases "/*TEAM/D1" and "/*TEAM/D2".
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/adminact/administration_state.h"
#include "database/project/adminact/name_lookups.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "module/sp/scanner_values.h"
#include "runtime/messages/mr_message.h"
#include "support/texts.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Looks up MDBs through CHMDB2 and CHMDB and databases through CHPDBX and CHDB, and compares each
// result with the element the system database holds under that name. A failed lookup must give a
// zero element and a message that carries the name as it was typed. The name token, the
// administration state and the routine message are shared between calls, so the tests set or reset
// them as they go. The last test needs no project and checks the administration state alone.
class NameLookupsTest : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        ProjectLayout layout;
        layout.databases = {{1, 1, "update", {}}, {2, 1, "update", {}}};
        build(layout);
        ASSERT_FALSE(HasFatalFailure());
        mr_routine_message()->Reset(0, 0);
    }
    ElementWords words(const std::string& name) const {
        const DB_Element element = system_element(name);
        return {element->asPointer()[0], element->asPointer()[1]};
    }
    // Resets the message after reading it, so the next expectation can be met only by a message
    // from its own lookup.
    static void expect_reported(int32_t number, const std::string& name) {
        EXPECT_EQ(mr_routine_message()->ModuleNumber(), 39);
        EXPECT_EQ(mr_routine_message()->MessageNumber(), number);
        EXPECT_EQ(mr_routine_message()->Name(1), name);
        mr_routine_message()->Reset(0, 0);
    }
    static int32_t current_dbno() {
        int32_t number = 0;
        db_get_current_dbno(number);
        return number;
    }
};

TEST_F(NameLookupsTest, MdbsAreFoundByTheirNameAsTyped) {
    ElementWords found{};
    const std::vector<int32_t> design = words_of("/DESIGN");
    EXPECT_TRUE(CHMDB2(design, static_cast<int32_t>(design.size()), found));
    EXPECT_EQ(found, words("/DESIGN"));
    EXPECT_EQ(mr_routine_message()->MessageNumber(), 0) << "nothing reported";

    // Each name fails for its own reason: unknown, a database instead of an MDB, no leading slash,
    // an MDB name with more letters behind it, and 201 characters, which must still be reported in
    // full.
    const std::string too_long = "/" + std::string(200, 'A');
    for (const std::string& name : {std::string("/NOSUCH"), std::string("/*TEAM/D1"), std::string("DESIGN"),
                                    std::string("/DESIGNER"), too_long}) {
        const std::vector<int32_t> typed = words_of(name);
        EXPECT_FALSE(CHMDB2(typed, static_cast<int32_t>(typed.size()), found)) << name;
        EXPECT_EQ(found, ElementWords{}) << name;
        expect_reported(3, name);
    }
    // The words hold one character each, so a length of 3 cuts "/DESIGN" to "/DE". The vector's
    // own size plays no part.
    EXPECT_FALSE(CHMDB2(design, 3, found)) << "only the length given counts";
    expect_reported(3, "/DE");
    // A negative length counts as an empty name: the lookup fails and reports "" without reading
    // any words.
    EXPECT_FALSE(CHMDB2(design, -4, found));
    expect_reported(3, "");
}

TEST_F(NameLookupsTest, TheMdbOfTheCommandsNameToken) {
    ValueText<kFileNameCharacters>& token = scanner_values().name;
    // Overwrites the characters from the start and counts them in length. Characters of a longer
    // earlier name stay behind the new end, so a reader must go by length.
    const auto name_token = [&token](std::string_view text) {
        token.length = 0;
        for (const char c : text) token.text[static_cast<std::size_t>(token.length++)] = static_cast<unsigned char>(c);
    };
    ElementWords found{};
    name_token("/DESIGN");
    EXPECT_TRUE(CHMDB(found));
    EXPECT_EQ(found, words("/DESIGN"));
    name_token("/NOSUCH");
    EXPECT_FALSE(CHMDB(found));
    expect_reported(3, "/NOSUCH");
    // The token outlives this test, so it is emptied again for whatever reads it next.
    name_token("");
}

TEST_F(NameLookupsTest, DatabasesAreFoundByTheAssembledName) {
    AdministrationRecord& state = administration_state();
    ElementWords found{};
    // Starts from an element of the system database, so that a lookup which moved to another
    // database and stayed there would change the number compared below.
    ASSERT_TRUE(system_->findElement("/*M")->elGoto());
    const int32_t before = current_dbno();
    // The name is accepted with or without its leading slash, and both spellings lead to the same
    // element.
    for (const char* assembled : {"*TEAM/D2", "/*TEAM/D2"}) {
        set_assembled_name(state, assembled);
        EXPECT_TRUE(CHPDBX(false, found)) << assembled;
        EXPECT_EQ(found, words("/*TEAM/D2"));
        EXPECT_TRUE(CHPDBX(true, found)) << "without a multi-location database the system database answers";
        EXPECT_TRUE(CHDB(found));
    }
    EXPECT_EQ(current_dbno(), before) << "the current element is kept";

    // "/DESIGN" exists but is an MDB, so existence alone is not enough. The message repeats the
    // assembled name as set, without adding a slash, and the empty name is reported as empty.
    for (const char* assembled : {"*TEAM/D9", "/DESIGN", "*TEAM", ""}) {
        set_assembled_name(state, assembled);
        EXPECT_FALSE(CHPDBX(false, found)) << assembled;
        expect_reported(4, assembled);
        EXPECT_FALSE(CHDB(found)) << assembled;
        expect_reported(4, assembled);
    }
}

TEST(AdministrationState, OnlyTheRememberedElementsAreCleared) {
    AdministrationRecord& state = administration_state();
    set_option(state, "DEFERRED");
    EXPECT_EQ(state.option, "DEFERRED");
    // The option fills eight characters: "ALL" gets five blanks behind it, and the eleven letters
    // of "TOOLONGWORD" are cut to "TOOLONGW".
    set_option(state, "ALL");
    EXPECT_EQ(state.option, "ALL     ");
    set_option(state, "TOOLONGWORD");
    EXPECT_EQ(state.option, "TOOLONGW");
    // A name of 130 characters is longer than the record can hold and is cut to
    // kAssembledNameWords characters.
    set_assembled_name(state, std::string(130, 'X'));
    EXPECT_EQ(assembled_name(state), std::string(kAssembledNameWords, 'X'));

    // Nonzero flags and words make the clearing visible; mdb gets a value too, to show that it is
    // left alone.
    state.current_team = {-1, {8191, 5}};
    state.current_mdb = {-1, {8191, 6}};
    state.third = {-1, {8191, 7}};
    state.fourth = {-1, {8191, 8}};
    state.mdb = {8191, 9};
    clear_remembered_elements();
    for (const RememberedElement* remembered : {&state.current_team, &state.current_mdb, &state.third, &state.fourth}) {
        EXPECT_EQ(remembered->flag, 0);
        EXPECT_EQ(remembered->element, ElementWords{});
    }
    EXPECT_EQ(state.mdb, (ElementWords{8191, 9})) << "the selections carry over";
    EXPECT_EQ(state.option, "TOOLONGW");
}

}  // namespace
}  // namespace krv::testing
