// The design data and the connection compatibility table on the sample
// project ABC: commands typed in a child process where ABC is open, the
// records and tables read back and printed, the test comparing the lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/changes/dbscroutines/work_notifications.h"
#include "drawings/isometric/compatibility_table.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_start.h"
#include "model/catalogue/catalogue_definitions.h"
#include "language/macro/macro_errors.h"
#include "model/catalogue/catalogue_start.h"
#include "module/module_plugs.h"
#include "project_commands_fixture.h"
#include "tests/model/catalogue/catalogue_resets.h"
#include "support/temp_dir.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Pairs check functions, which type commands or call routines and print what the records then
// hold, with tests that pass them to check_on_design and compare the captured text. The printed
// wording and the order of steps are therefore part of what is tested. The compatibility table,
// the design data, the formulas and the draw list outlive a single step, so earlier steps decide
// what later ones print. Typed lines are counted and the count appears in error messages, so a
// command inserted early moves the numbers expected further on. One fixture takes the project as
// it stands, the other rewrites its catalogue first.
constexpr int32_t kBwd = name_code("BWD");
constexpr int32_t kFbd = name_code("FBD");
constexpr int32_t kGbd = name_code("GBD");

void print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    // Flushing at once keeps these lines in order with output written by other means, and keeps
    // them if the process ends early.
    std::fflush(stdout);
}

// Both outputs start at -7, so a failed lookup that leaves the result alone is visible: the tests
// expect status 1 with result -7 for it.
void show_lookup(const std::string& label, int32_t first, int32_t second) {
    int32_t result = -7;
    int32_t status = -7;
    GTCOCO(first, second, result, status);
    print(label + ": status " + std::to_string(status) + " result " + std::to_string(result));
}

// The entry count is read from the first word of the table's element. -1 means no table element
// exists, which differs from 0, a table that exists but is empty.
int32_t entries() {
    const int32_t handle = compatibility_table().handle;
    return handle == 0 ? -1 : HGETI1(handle, 1);
}

int compatibility_checks() {
    print("--- checks");
    // This lookup has to come before COMPTA, as it shows that a pair found later, BWD with BWD,
    // fails while no table is built.
    show_lookup("before the table", kBwd, kBwd);
    COMPTA();
    print("entries " + std::to_string(entries()));
    show_lookup("GBD FBD", kGbd, kFbd);
    show_lookup("BWD BWD", kBwd, kBwd);
    // A second type of -1 stands for any type. FBD occurs in the pair with GBD, so the result is
    // 2, the same as for GBD FBD above.
    show_lookup("FBD any", kFbd, -1);
    show_lookup("BWD any", kBwd, -1);
    show_lookup("BWD FBD", kBwd, kFbd);
    print(std::string("CMPTBL GBD FBD ") + (CMPTBL(kGbd, kFbd) == kCompatibleWord ? "COMPAT" : "INCOMP"));
    // This line tests for the incompatible word and the one before it for the compatible word, so
    // an answer that is neither prints the wrong text in both. FBD is in the table, but not paired
    // with itself.
    print(std::string("CMPTBL FBD FBD ") + (CMPTBL(kFbd, kFbd) == kIncompatibleWord ? "INCOMP" : "COMPAT"));
    // A rebuild replaces the table: the same entries, the old element gone.
    const int32_t old = compatibility_table().handle;
    // The old handle is taken before this call because the record holds the new one afterwards.
    // The count must stay at 2, not grow to 4.
    COMPTA();
    print("rebuilt entries " + std::to_string(entries()) + (HQEXST(old) ? ", old table kept" : ", old table gone"));
    print("--- end");
    return 0;
}

// Puts the whole record on one line, so a command that changes a field it should leave alone shows
// up too. The angle is held in hundredths of a degree: 90 degrees prints as 9000.
std::string design_numbers() {
    const DesignDataRecord& d = design_data();
    std::ostringstream text;
    text << "bores " << d.first_bore << " " << d.second_bore << " angle " << d.angle << " height " << d.height
         << " radius " << d.radius << " value " << d.further_value << " triples " << d.triple_count << " spec "
         << (d.specification_set ? "set" : "none");
    return text.str();
}

int design_data_checks() {
    // Sets the starting values that the first printed line shows, and to which DESIGN DATA RESET
    // must return later.
    DCTINI();
    print("--- checks");
    print(design_numbers());
    type_command_line("Q DESIGN DATA");
    // The limits are inclusive: -180 is taken and stored as -18000. The 180.5 typed next is
    // refused and leaves -18000 in place.
    type_command_line("DESIGN DATA ANGLE -180");
    print(design_numbers());
    type_command_line("DESIGN DATA ANGLE 180.5");
    print(design_numbers());
    // PARAM and DESIGN PARAM are kept apart. Three settings give two triples, since the second
    // PARAM 3 replaces 10 with 20.
    type_command_line("DESIGN DATA PARAM 3 10 PARAM 3 20 DESIGN PARAM 1 5");
    print(design_numbers());
    type_command_line("Q DESIGN DATA PARAM");
    // Number 4 was never set, so this is refused and both triples stay. Deleting DESIGN PARAM 1
    // next brings the count from 2 to 1.
    type_command_line("DESIGN DATA PARAM 4 DELETE");
    type_command_line("DESIGN DATA DESIGN PARAM 1 DELETE");
    print(design_numbers());
    type_command_line("DESIGN DATA PARAM 101 1");
    // Several settings in one command, each landing in its own field; the triple left from before
    // is untouched.
    type_command_line("DESIGN DATA SPEC /A1 HEIGHT 12 RADIUS 34 VALUE 2 BORE 50 SBORE 80");
    print(design_numbers());
    type_command_line("Q DESIGN DATA SPEC");
    type_command_line("DESIGN DATA SPEC /A1-TUBE");
    print(design_numbers());
    type_command_line("DESIGN DATA RESET");
    print(design_numbers());
    // The catalogue picture shows a catalogue element alone; other elements
    // are passed over.
    // The module start makes the draw list's add and walk lists; these
    // checks run without it.
    int32_t area = 0;
    // The area must exist before the two list elements are made in it, and both handles are in the
    // draw list record before ADDINI runs.
    HCRTAR(" ", area);
    HCRTEL(area, 0, 0, draw_list_record().add_list);
    HCRTEL(area, 0, 0, draw_list_record().walk_list);
    ADDINI();
    type_command_line("CATDRAW /C-TUBE-50");
    // /A1 is no catalogue element, so it adds nothing. After this and the refresh the draw list
    // still has the one entry made by /C-TUBE-50.
    type_command_line("CATDRAW /A1");
    type_command_line("CATDRAW REFRESH");
    print("draw list: " + std::to_string(DRLLEN()) + " entries");
    // Reads the record at each call, so the same lambda serves before and after the start. A
    // reference of two zeros means no element.
    const auto shown = [] {
        return draw_list_record().catalogue_drawn == std::array<int32_t, 2>{} ? "none" : "an element";
    };
    print(std::string("shown before the start ") + shown());
    // The start forgets the element the catalogue picture showed.
    DCTINI();
    print(std::string("shown after the start ") + shown());
    print("--- end");
    return 0;
}

class DesignDataOnAbc : public ProjectCommands {};

// Drops what the process prints before the checks begin. Without the marker the whole output is
// returned, so the failed comparison shows everything. Text after the end line is kept and would
// fail the test.
std::string checked_part(const std::string& out) {
    const std::size_t at = out.find("--- checks\n");
    return at == std::string::npos ? out : out.substr(at);
}

TEST_F(DesignDataOnAbc, TheCompatibilityTableAnswersEitherOrderAndAnyType) {
    const Outcome outcome = check_on_design(compatibility_checks);
    // A failed run stops here with both output streams shown, before the text comparison.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checked_part(outcome.out),
              "--- checks\n"
              "before the table: status 1 result -7\n"
              "entries 2\n"
              "GBD FBD: status 0 result 2\n"
              "BWD BWD: status 0 result 1\n"
              "FBD any: status 0 result 2\n"
              "BWD any: status 0 result 1\n"
              "BWD FBD: status 1 result -7\n"
              "CMPTBL GBD FBD COMPAT\n"
              "CMPTBL FBD FBD INCOMP\n"
              "rebuilt entries 2, old table gone\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(DesignDataOnAbc, DesignDataAreSetQueriedAndRefusedWhole) {
    const Outcome outcome = check_on_design(design_data_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checked_part(outcome.out),
              "--- checks\n"
              "bores -100000 150 angle 9000 height 100 radius 225 value 0 triples 0 spec none\n"
              // Everything under its heading, the bores and distances in the
              // current units, no triples.
              "Catalogue design data \n"
              "First bore -100000\n"
              "Second bore 150mm\n"
              "Further value 0\n"
              "DDANGLE 90\n"
              "DDHEIGHT 100mm\n"
              "DDRADIUS 225mm\n"
              "Specification Nulref\n"
              "bores -100000 150 angle -18000 height 100 radius 225 value 0 triples 0 spec none\n"
              "(61,33)   The angle must lie between -180 and 180 degrees\n"
              " In line 7 of Command/Form Input\n"
              "DESIGN DATA ANGLE 180.5\n"
              "bores -100000 150 angle -18000 height 100 radius 225 value 0 triples 0 spec none\n"
              // PARAM 3 set twice is one triple with the second value.
              "bores -100000 150 angle -18000 height 100 radius 225 value 0 triples 2 spec none\n"
              "PARAM 3 20\n"
              "DESIGN PARAM 1 5\n"
              "(16,13)   The number 4 is out of range\n"
              " In line 10 of Command/Form Input\n"
              "DESIGN DATA PARAM 4 DELETE\n"
              "bores -100000 150 angle -18000 height 100 radius 225 value 0 triples 1 spec none\n"
              "(16,13)   The number 101 is out of range\n"
              " In line 12 of Command/Form Input\n"
              "DESIGN DATA PARAM 101 1\n"
              "bores 50 80 angle -18000 height 12 radius 34 value 2 triples 1 spec set\n"
              "Specification /A1\n"
              // A specification of another purpose is refused and clears the
              // one set; the values set before stay.
              "(16,216)  The element is not a piping specification\n"
              " In line 15 of Command/Form Input\n"
              "DESIGN DATA SPEC /A1-TUBE\n"
              "bores 50 80 angle -18000 height 12 radius 34 value 2 triples 1 spec none\n"
              "bores -100000 150 angle 9000 height 100 radius 225 value 0 triples 0 spec none\n"
              // The component's p-points are evaluated with no design element
              // to give the bore parameter.
              "PARAM 1 is missing for SCOM /C-TUBE-50 in catalogue element PTAX =8194/5\n"
              "PARAM 1 is missing for SCOM /C-TUBE-50 in catalogue element PTAX =8194/6\n"
              "draw list: 1 entries\n"
              "shown before the start an element\n"
              "shown after the start none\n"
              "--- end\n")
        << outcome.err;
}

int listing_checks() {
    // Starts from empty definitions, so the first listing prints None and the store holds just the
    // two formulas typed below.
    reset_catalogue_definitions();
    print("--- checks");
    // The order matters: the queries need both formulas in place. The store then has 19 words, so
    // STORE 2 shows the second word, 3, while 99 lies past the end and is refused. Formula 7 was
    // never typed, so it is refused too.
    for (const char* line : {"FORMULA CLEAR", "Q CATALOGUE FORMULA", "FORMULA 3 GIVEN 1 1.5 MULT",
                             "FORMULA 4 PARAM 3 PI DIV SINF DUP SWAP ROTATE POWER", "Q CATALOGUE FORMULA",
                             "Q CATALOGUE FORMULA 3", "Q CATALOGUE STORE", "Q CATALOGUE STORE 2",
                             "Q CATALOGUE STORE 99", "Q CATALOGUE FORMULA 7", "Q CATALOGUE GIVEN"}) {
        type_command_line(line);
    }
    print("--- end");
    return 0;
}

TEST_F(DesignDataOnAbc, FormulasAreListedAsTheyAreTyped) {
    const Outcome outcome = check_on_design(listing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checked_part(outcome.out),
              "--- checks\n"
              "None \n"
              "3 GIVEN 1 1.5 MULT \n"
              "4 PARAM 3 PI DIV SINF DUP SWAP ROTATE POWER \n"
              "Formula 3 GIVEN 1 1.5 MULT \n"
              "Formula store -6 3 1 1 3 1 7 -10 4 2 3 4 8 9 16 13 15 12 -1000\n"
              "Formula store 2 3\n"
              "(16,206)  There is no entry 99 in the list\n"
              " In line 13 of Command/Form Input\n"
              "Q CATALOGUE STORE 99\n"
              "(16,201)  Formula 7 is not defined\n"
              " In line 14 of Command/Form Input\n"
              "Q CATALOGUE FORMULA 7\n"
              "Given values \n"
              "--- end\n")
        << outcome.err;
}

// A copy of ABC whose catalogue has no compatibility table, or one without
// entries.
class CompatibilityVariants : public ProjectCommands {
protected:
    // Replaces the compatibility table with the given text and sets the project up from the
    // result. A test must call this before check_on_design, since SetUp does nothing here. The
    // edit borrows the text by reference, so it has to run during this call.
    void use_catalogue_ending(const std::string& ending) {
        set_up_with_catalogue([&ending](const std::string& catalogue) {
            // The table ends at the first empty line after it; what follows
            // it is kept.
            const std::size_t from = catalogue.find("    CCTA /COMPAT");
            // The position is that of the first of the two line ends, so the empty line itself is
            // kept. If none follows, the table runs to the end of the text and all of it goes.
            const std::size_t to = catalogue.find("\n\n", from);
            return catalogue.substr(0, from) + ending + (to == std::string::npos ? "" : catalogue.substr(to));
        });
    }
    // Holds back the inherited set-up, because each test first has to choose its catalogue.
    void SetUp() override {}
};

// The table as entering the MDB builds it, through the module's plug.
int variant_checks() {
    print("--- checks");
    // COMPTA is not called directly here; the table has to come from SMDBIN, with DEMPGI called
    // before it.
    DEMPGI();
    SMDBIN();
    // An error raised during the build is still pending. Writing it out here places it ahead of
    // the entries line, where the test looks for it.
    zek_report_pending_error();
    print("entries " + std::to_string(entries()));
    show_lookup("BWD BWD", kBwd, kBwd);
    show_lookup("BWD any", kBwd, -1);
    print("--- end");
    return 0;
}

// The missing table gives a plain message without an error number. The count is 0 and not -1, so
// an empty table element is made even then.
TEST_F(CompatibilityVariants, NoTablePrintsItsMessageAndEveryLookupFails) {
    use_catalogue_ending("");
    const Outcome outcome = check_on_design(variant_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checked_part(outcome.out),
              "--- checks\n"
              "No connection compatibility table is found in the catalogues\n"
              "entries 0\n"
              "BWD BWD: status 1 result -7\n"
              "BWD any: status 1 result -7\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(CompatibilityVariants, ATableWithoutEntriesRaisesItsError) {
    // The replacement table has a text as its one member, so a table is found but it holds no
    // pairs.
    use_catalogue_ending("    CCTA /EMPTY\n        TEXT /EMPTY-NOTE  STEX \"no pairs yet\"\n");
    const Outcome outcome = check_on_design(variant_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The error is reported with the line that was being run.
    const std::string part = checked_part(outcome.out);
    // Searching backwards from position 0 can match at the start alone, so this tests how the text
    // begins. The lines between the error and the entries line are left unchecked.
    EXPECT_EQ(part.rfind("--- checks\n(42,63)   The connection compatibility tables hold no entries\n", 0), 0U)
        << part;
    // The blank after the word matters: the error message ends in "entries" followed by a line
    // end, and must not be taken for the count line.
    const std::size_t after = part.find("entries ");
    // Stops the test if the line is absent, since substr would throw on that position.
    ASSERT_NE(after, std::string::npos) << part;
    EXPECT_EQ(part.substr(after),
              "entries 0\n"
              "BWD BWD: status 1 result -7\n"
              "BWD any: status 1 result -7\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
