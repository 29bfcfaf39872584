// LENCHECK, ECCENTRICITY and CATCHECK typed into the module's command entry
// on the sample project, with the options read back after each line and
// through their queries: values made positive and clamped, the typed length
// table sorted, full and updated, the bore and key lists restarted, bounded
// and cut, and an expression that fails changing nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "checks/consistency/consistency_options.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// Const, so the checks can change the options only by typing commands.
const DCOPTS& options() { return check_options(); }

// The value comes as a function because it must be read after the line has run; a string argument
// would be built before. Messages of the command therefore stand above its echo in the output, the
// reverse of queried.
void typed(std::string_view line, const std::function<std::string()>& shown) {
    type_command_line(line);
    put_line(std::string(line) + ": " + shown());
}

void queried(std::string_view line) {
    put_line(std::string(line) + ":");
    type_command_line(line);
}

// Writes the range for all types, then the entries in table order as type code, minimum and
// maximum, such as "all 0-100000 821683:20-500", where 821683 is the code of SCTN. Only the first
// lenCount places are read.
std::string lengths() {
    std::string text = "all " + rounded(options().lenDefMin) + "-" + rounded(options().lenDefMax);
    for (int32_t i = 0; i < options().lenCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        text += " " + std::to_string(options().lenTypes[at]) + ":" + rounded(options().lenMin[at]) + "-" +
                rounded(options().lenMax[at]);
    }
    return text;
}

// The lines build on each other: each one meets the options as the lines before left them, so
// moving or adding one changes the results further down.
int option_checks() {
    put_line("--- checks");
    // -200 becomes 200, is cut to 180 degrees and is stored in radians, 3.142. Both messages
    // appear.
    typed("ECCENTRICITY ANGLE -200", [] { return rounded(options().eccAngleTol); });
    // A slope is stored as its angle: slope 1 is 45 degrees, 0.785 radians. The two queries below
    // read that one value back as 45 and as 1.
    typed("ECCENTRICITY ANGLE SLOPE 1", [] { return rounded(options().eccAngleTol); });
    queried("Q ECCENTRICITY ANGLE");
    queried("Q ECCENTRICITY SLOPE");
    typed("ECCENTRICITY DISTANCE -3", [] { return rounded(options().eccDistTol); });
    // A text where a real is needed gives error (2,404), and the tolerance keeps the 3 set by the
    // line before.
    typed("ECCENTRICITY DISTANCE ('A')", [] { return rounded(options().eccDistTol); });
    // Stored in millimetres, 50.8; the query shows it rounded to 51mm.
    typed("ECCE SJOINT 2 INCHES", [] { return rounded(options().eccTypeTol[1]); });
    queried("Q ECCE SJOINT");
    typed("ECCE DEFAULT", [] {
        return rounded(options().eccAngleTol) + " " + rounded(options().eccDistTol) + " " +
               rounded(options().eccTypeTol[1]);
    });

    // The lengths may be typed in either order: the smaller becomes the minimum, giving 20-500.
    typed("LENCHECK SCTN 500 20", lengths);
    queried("Q LENCHECK SCTN");
    // BOX has no entry yet, so the query answers with the range for all types.
    queried("Q LENCHECK BOX");
    // With SCTN these nine make ten entries, which fills the table.
    const char* types[] = {"BOX", "CYLI", "CONE", "DISH", "PYRA", "SNOU", "RTOR", "CTOR", "SLCY"};
    for (const char* type : types) type_command_line(std::string("LENCHECK ") + type + " 1 2");
    // BOX comes first although SCTN was typed before it, as the table is kept in ascending order
    // of type code.
    put_line("ten: " + std::to_string(options().lenCount) + " first " + std::to_string(options().lenTypes[0] == name_code("BOX")));
    // An eleventh type is refused with a message and the count stays 10.
    typed("LENCHECK NOZZ 3 4", [] { return std::to_string(options().lenCount); });
    // A type already in the table can still be changed when the table is full. The text is cut
    // from the code of SCTN on, leaving it and the four entries sorted after it.
    typed("LENCHECK SCTN -7 8", [] { return lengths().substr(lengths().find("821683")); });
    typed("LENCHECK ALL 5 10", [] { return rounded(options().lenDefMin) + "-" + rounded(options().lenDefMax); });
    // Puts back only the range for all types, 0-100000; the ten entries stay.
    typed("LENCHECK ALL REMOVE", [] { return rounded(options().lenDefMin) + "-" + rounded(options().lenDefMax) + " count " + std::to_string(options().lenCount); });
    // Removing CONE frees a place, so NOZZ, refused above, is now taken and the count returns to
    // 10.
    typed("LENCHECK CONE REMOVE", [] { return std::to_string(options().lenCount); });
    typed("LENCHECK NOZZ 3 4", [] { return std::to_string(options().lenCount); });
    typed("LENCHECK CLEAR", lengths);

    queried("Q CATCHECK CMPREF");
    type_command_line("CATCHECK CMPREF FLAN OFF");
    // Typed twice on purpose: the count below is 1, so a repeated type does not get a second
    // entry.
    type_command_line("CATCHECK CMPREF FLAN OFF");
    queried("Q CATCHECK CMPREF");
    queried("Q CATCHECK CMPREF COUNT");
    // Asking for an entry past the last one gives error (15,140) with the number in use.
    queried("Q CATCHECK CMPREF 2");
    type_command_line("CATCHECK CMPREF FLAN ON");
    type_command_line("CATCHECK GMREF ELBO ON");
    // The count is 4 after one typed line and entry 2 is FLAN, so this list has entries from the
    // start, and these results depend on them.
    queried("Q CATCHECK GMREF COUNT");
    queried("Q CATCHECK GMREF 2");
    // LIST without values empties the list but leaves the check ON.
    type_command_line("CATCHECK BORE LIST");
    queried("Q CATCHECK BORE");
    queried("Q CATCHECK BORE COUNT");
    // The unit belongs to the one value before it: 1 INCH reads back as 25mm, while 15 and 50 are
    // millimetres.
    type_command_line("CATCHECK BORE LIST 15 1 INCH 50");
    queried("Q CATCHECK BORE");
    std::string many = "CATCHECK BORE LIST";
    // Two bores more than the list holds: the message comes once and the count reads 100, a
    // literal in the expected text that must follow kCheckedBores.
    for (int bore = 1; bore <= kCheckedBores + 2; ++bore) many += " " + std::to_string(bore);
    put_line("many bores:");
    type_command_line(many);
    queried("Q CATCHECK BORE COUNT");
    // Keys are cut to four characters, 'ABCDEF' to 'ABCD', and the number 12 is taken as the text
    // '12'.
    type_command_line("CATCHECK SKEY LIST 'ABCDEF' 'XY' 12");
    queried("Q CATCHECK SKEY LIST");
    type_command_line("CATCHECK SKEY OFF");
    queried("Q CATCHECK SKEY");
    // Unlike an empty LIST, the default brings back a filled bore list, 46 values, and turns the
    // symbol key check ON again.
    type_command_line("CATCHECK DEFAULT");
    queried("Q CATCHECK SKEY");
    queried("Q CATCHECK BORE COUNT");
    put_line("--- end");
    return 0;
}

class CheckOptionsOnAbc : public ProjectCommands {};

TEST_F(CheckOptionsOnAbc, SetAndQueried) {
    const Outcome outcome = check_on_design(option_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // An error with a number pair is followed by the rejected line itself, so ECCENTRICITY
    // DISTANCE ('A') appears twice: once from the error and once from typed.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "A negative value is taken as positive \n"
              "An angle over 180 degrees is taken as 180 \n"
              "ECCENTRICITY ANGLE -200: 3.142\n"
              "ECCENTRICITY ANGLE SLOPE 1: 0.785\n"
              "Q ECCENTRICITY ANGLE:\n"
              "Eccentricity Current angle 45\n"
              "Q ECCENTRICITY SLOPE:\n"
              "Eccentricity Current slope 1\n"
              "A negative value is taken as positive \n"
              "ECCENTRICITY DISTANCE -3: 3\n"
              "(2,404)   The expression must give a real\n"
              "ECCENTRICITY DISTANCE ('A')\n"
              "ECCENTRICITY DISTANCE ('A'): 3\n"
              "ECCE SJOINT 2 INCHES: 50.8\n"
              "Q ECCE SJOINT:\n"
              "Eccentricity Secondary joint 51mm\n"
              "ECCE DEFAULT: 0.001 1 1\n"
              "LENCHECK SCTN 500 20: all 0-100000 821683:20-500\n"
              "Q LENCHECK SCTN:\n"
              "Length check SCTN 20mm 500mm\n"
              "Q LENCHECK BOX:\n"
              "Length check BOX 0mm 100000mm\n"
              "ten: 10 first 1\n"
              "The list is full: no further entry is stored \n"
              "LENCHECK NOZZ 3 4: 10\n"
              "The first length is negative. A negative value is taken as positive \n"
              "LENCHECK SCTN -7 8: 821683:7-8 897213:1-2 897228:1-2 956116:1-2 1026046:1-2\n"
              "LENCHECK ALL 5 10: 5-10\n"
              "LENCHECK ALL REMOVE: 0-100000 count 10\n"
              "LENCHECK CONE REMOVE: 9\n"
              "LENCHECK NOZZ 3 4: 10\n"
              "LENCHECK CLEAR: all 0-100000\n"
              "Q CATCHECK CMPREF:\n"
              "Catalogue check Component reference OFF \n"
              "Q CATCHECK CMPREF:\n"
              "Catalogue check Component reference OFF \n"
              "Catalogue check Component reference FLAN OFF \n"
              "Q CATCHECK CMPREF COUNT:\n"
              "Catalogue check Component reference Count 1\n"
              "Q CATCHECK CMPREF 2:\n"
              "(15,140)  Only 1 entries are in use\n"
              "Q CATCHECK CMPREF 2\n"
              "Q CATCHECK GMREF COUNT:\n"
              "Catalogue check Geometry reference Count 4\n"
              "Q CATCHECK GMREF 2:\n"
              "Catalogue check Geometry reference FLAN ON \n"
              "Q CATCHECK BORE:\n"
              "Catalogue check Bore ON \n"
              " \n"
              "Q CATCHECK BORE COUNT:\n"
              "Catalogue check Bore Count 0\n"
              "Q CATCHECK BORE:\n"
              "Catalogue check Bore ON \n"
              "Catalogue check Bore 15mm 25mm 50mm\n"
              "many bores:\n"
              "The list is full: no further entry is stored \n"
              "Q CATCHECK BORE COUNT:\n"
              "Catalogue check Bore Count 100\n"
              "Q CATCHECK SKEY LIST:\n"
              "Catalogue check Symbol keys 'ABCD' 'XY' '12' \n"
              "Q CATCHECK SKEY:\n"
              "Catalogue check Symbol key OFF \n"
              "Q CATCHECK SKEY:\n"
              "Catalogue check Symbol key ON \n"
              "Q CATCHECK BORE COUNT:\n"
              "Catalogue check Bore Count 46\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
