// The text forms of the geometry objects, the XYPOSITION constructor and the
// assignment test type, on the sample project ABC through macro lines.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_trace.h"
#include "language/expressions/expression_start.h"
#include "language/macro/command_engine.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/text_forms.h"
#include "language/objects/geometry_objects.h"
#include "language/objects/geometry/object_values.h"
#include "module/library_start.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

// A macro line, written to the output before it runs, so that the errors it
// reports stand under it.
void line(std::string_view text) {
    check_output_line(std::string("> ") + std::string(text));
    ZEKDO1(text, static_cast<int32_t>(text.size()));
}

// The variable of a macro name such as "!s".
int32_t variable(std::string_view name) {
    // One leading mark is dropped and the rest is put in capitals, so "!ls2" is looked up as
    // "LS2". The name must not be empty, since front() needs a character. The cast matters because
    // toupper is defined only for values of unsigned char and EOF.
    std::string bare;
    for (const char c : name.substr(name.front() == '!' ? 1 : 0)) bare += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ZEKGTK(bare, static_cast<int32_t>(bare.size()), false);
}

std::string string_of(std::string_view name) {
    std::string text;
    // The placeholder lets a failed assignment show up in the compared output: !ls2 is expected to
    // print it after its STRING() was refused.
    if (!zek_get_string(variable(name), text)) return "<unset>";
    return text;
}

std::string reals_of(std::string_view array) {
    std::vector<double> values;
    if (!geo_real_array(variable(array), values)) return "<not read>";
    std::string text;
    for (const double v : values) {
        char number[32];
        // Whole numbers are enough, as the arrays shown hold small integers and tokens. Elements
        // are joined by single blanks, so 3, 7 and a token 41 read "[3 7 41]"; the checks below
        // build their expected strings in the same form.
        std::snprintf(number, sizeof number, "%.0f", v);
        text += (text.empty() ? "" : " ") + std::string(number);
    }
    return "[" + text + "]";
}

void show(std::string_view what, const std::string& value) { check_output_line(std::string(what) + " = " + value); }

// Token numbers are not fixed in the expected text. Where a token is involved the check compares
// it here and prints a plain "yes", or the array as it was read, so that a failure shows the real
// content.
int text_checks() {
    install_plant_value_services();
    register_geometry_methods();
    CXINI();
    // Takes an error that the start may have left pending, so that the first macro line begins
    // without one.
    zek_take_pending_error();

    line("!xy = OBJECT XYPOSITION(1, 2.5)");
    line("!s = !xy.STRING()");
    show("!s", string_of("!s"));
    // A REAL without a value: the constructor on the next line must refuse it with (2,785).
    line("!none = REAL()");
    line("!xy2 = OBJECT XYPOSITION(!none, 3)");

    line("!p = E 0 N 0 U 0");
    line("!q = E 100 N 0 U 0");
    line("!l = OBJECT LINE()");
    line("!l.STARTPOSITION = !p");
    line("!l.ENDPOSITION = !q");
    line("!ls = !l.STRING()");
    show("!ls", string_of("!ls"));
    line("!ps = !p.STRING()");
    line("!qs = !q.STRING()");
    // The text of a LINE has to be made of the very texts its two positions give by themselves,
    // not just of something similar.
    show("the positions' own texts",
         string_of("!ls") == "LINE  START " + string_of("!ps") + "  END " + string_of("!qs") ? "yes" : "no");
    // Both ends are now the same point. STRING() reports (2,876) for the length and then (2,785)
    // for the object, and !ls2 never gets a value.
    line("!l.ENDPOSITION = !p");
    line("!ls2 = !l.STRING()");
    show("!ls2", string_of("!ls2"));

    // Only the position of the arc is set, and the grid after it has an XSPACING of 0. Neither
    // gives a text; both answer (2,785).
    line("!a = OBJECT ARC()");
    line("!a.POSITION = !p");
    line("!as = !a.STRING()");
    line("!g = OBJECT LINEARGRID()");
    line("!g.POSITION = !p");
    line("!g.XSPACING = 0");
    line("!g.YSPACING = 500");
    line("!gs = !g.STRING()");

    // These arrays are the record: destroying an instance adds its token to the first, assigning
    // from an instance adds the target's token to the second.
    line("!d = ARRAY()");
    line("!acount = ARRAY()");
    line("!t = OBJECT DESTRUCTASSIGNTEST(!d, !acount)");
    // The engine's temporary of the construction is gone by now.
    line("!d[1] = 3");
    line("!d[2] = 7");
    line("!k = !t.TOKEN()");
    double token = 0.0;
    zek_get_real(variable("!k"), token);
    show("TOKEN is the instance's token", token == variable("!t") ? "yes" : "no");
    // The token was read into a local before this, because !t can no longer be asked for it
    // afterwards.
    ZEKDVT(variable("!t"));
    show("!d after the instance is destroyed",
         reals_of("!d") == "[3 7 " + std::to_string(static_cast<int>(token)) + "]" ? "3, 7, its token" : reals_of("!d"));

    line("!d2 = ARRAY()");
    line("!a2 = ARRAY()");
    line("!u = OBJECT DESTRUCTASSIGNTEST(!d2, !a2)");
    line("!v = OBJECT DESTRUCTASSIGNTEST(!d, !acount)");
    // The entry goes into the array of the source !v, which is !acount, and not into !a2 of the
    // target.
    line("!u = !v");
    const std::string assigned = reals_of("!acount");
    // Only the end is compared, since !acount already has entries from the construction of !t and
    // !v. The blank in front makes the whole number match: token 12 is not found at the end of
    // 112.
    show("!acount ends with the target's token",
         assigned.size() > 1 && assigned.ends_with(" " + std::to_string(variable("!u")) + "]") ? "yes" : assigned);
    show("!a2 holds the target's token from its construction only",
         reals_of("!a2") == "[" + std::to_string(variable("!u")) + "]" ? "yes" : reals_of("!a2"));
    // DCOUNT holds the token of an array. !u was built with !d2, so finding !d here shows that the
    // assignment copied the member.
    double dcount = 0.0;
    zek_member_real(variable("!u"), "DCOUNT", dcount);
    show("the target takes the source's DCOUNT", dcount == variable("!d") ? "yes" : "no");

    // Element 2 stays unset. After !w is destroyed the array still counts 2 set elements, where !d
    // above gained a third.
    line("!gap = ARRAY()");
    line("!gap[1] = 1");
    line("!gap[3] = 3");
    line("!w = OBJECT DESTRUCTASSIGNTEST(!gap, !a2)");
    ZEKDVT(variable("!w"));
    show("set elements of !gap", std::to_string(ZEKNSE(variable("!gap"))));
    // Built without arrays, once with a DCOUNT put in by hand and once with none. The expected
    // text has nothing between these lines and the marker, so both destructions must pass without
    // a message.
    line("!x = OBJECT DESTRUCTASSIGNTEST()");
    line("!x.DCOUNT = 999999");
    ZEKDVT(variable("!x"));
    line("!y = OBJECT DESTRUCTASSIGNTEST()");
    ZEKDVT(variable("!y"));
    check_output_line("--- done");
    return 0;
}

class GeometryTextsOnAbc : public ProjectCommands {};

TEST_F(GeometryTextsOnAbc, TextsConstructorsAndRecordedTokens) {
    const Outcome outcome = check_on_design(text_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "> !xy = OBJECT XYPOSITION(1, 2.5)\n"
              "> !s = !xy.STRING()\n"
              "!s = XYPOSITION  X 1  Y 2.5\n"
              "> !none = REAL()\n"
              "> !xy2 = OBJECT XYPOSITION(!none, 3)\n"
              "(2,785)   The object or an argument of the method cannot be read\n"
              " In line 8 of Command/Form Input\n"
              "!xy2 = OBJECT XYPOSITION(!none, 3)\n"
              "> !p = E 0 N 0 U 0\n"
              "> !q = E 100 N 0 U 0\n"
              "> !l = OBJECT LINE()\n"
              "> !l.STARTPOSITION = !p\n"
              "> !l.ENDPOSITION = !q\n"
              "> !ls = !l.STRING()\n"
              "!ls = LINE  START E 0 N 0 U 0 WRT /*  END E 100 N 0 U 0 WRT /*\n"
              "> !ps = !p.STRING()\n"
              "> !qs = !q.STRING()\n"
              "the positions' own texts = yes\n"
              "> !l.ENDPOSITION = !p\n"
              "> !ls2 = !l.STRING()\n"
              "(2,876)   The ends of the line are too close together\n"
              "(2,785)   The object or an argument of the method cannot be read\n"
              " In line 18 of Command/Form Input\n"
              "!ls2 = !l.STRING()\n"
              "!ls2 = <unset>\n"
              "> !a = OBJECT ARC()\n"
              "> !a.POSITION = !p\n"
              "> !as = !a.STRING()\n"
              "(2,785)   The object or an argument of the method cannot be read\n"
              " In line 21 of Command/Form Input\n"
              "!as = !a.STRING()\n"
              "> !g = OBJECT LINEARGRID()\n"
              "> !g.POSITION = !p\n"
              "> !g.XSPACING = 0\n"
              "> !g.YSPACING = 500\n"
              "> !gs = !g.STRING()\n"
              "(2,785)   The object or an argument of the method cannot be read\n"
              " In line 26 of Command/Form Input\n"
              "!gs = !g.STRING()\n"
              "> !d = ARRAY()\n"
              "> !acount = ARRAY()\n"
              "> !t = OBJECT DESTRUCTASSIGNTEST(!d, !acount)\n"
              "> !d[1] = 3\n"
              "> !d[2] = 7\n"
              "> !k = !t.TOKEN()\n"
              "TOKEN is the instance's token = yes\n"
              "!d after the instance is destroyed = 3, 7, its token\n"
              "> !d2 = ARRAY()\n"
              "> !a2 = ARRAY()\n"
              "> !u = OBJECT DESTRUCTASSIGNTEST(!d2, !a2)\n"
              "> !v = OBJECT DESTRUCTASSIGNTEST(!d, !acount)\n"
              "> !u = !v\n"
              "!acount ends with the target's token = yes\n"
              "!a2 holds the target's token from its construction only = yes\n"
              "the target takes the source's DCOUNT = yes\n"
              "> !gap = ARRAY()\n"
              "> !gap[1] = 1\n"
              "> !gap[3] = 3\n"
              "> !w = OBJECT DESTRUCTASSIGNTEST(!gap, !a2)\n"
              "set elements of !gap = 2\n"
              "> !x = OBJECT DESTRUCTASSIGNTEST()\n"
              "> !x.DCOUNT = 999999\n"
              "> !y = OBJECT DESTRUCTASSIGNTEST()\n"
              "--- done\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
