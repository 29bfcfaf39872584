// DEWANT on the sample project ABC with the segment forest of the draw
// list: the level range, a nozzle's translucent insulation and obstruction
// sent to its companion segment (made once, with the band's translucency),
// the primitives that follow the label there, and the purposes never drawn.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/kernel/interface/current_element_calls.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "graphics/drawlist/replib/drawing_primitives.h"
#include "platform/pelvane/pelvane.h"
#include "project_commands_fixture.h"
#include "system/text/name_codes.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

using Name = std::array<int32_t, 2>;

// The defaults describe a call that is accepted; each check overrides only the fields it is about.
// Designated initialisers must follow the order of declaration, as in {.obstruction = 2, .body =
// 0}.
struct Call {
    int32_t type = name_code("NOZZ");
    int32_t obstruction = 0;
    int32_t centre_line = 0;
    // A flag held as an integer: 0 is off, and the default -1 counts as on.
    int32_t body = -1;
    int32_t purpose = 1;
    // Lowest and highest level drawn. The nozzle is put on level 5, so 0 to 10 takes it in and 6
    // to 10 leaves it out.
    std::array<int32_t, 2> levels{0, 10};
};

// The segments of the checks, named in what they print.
struct Segments {
    Name nozzle{};
    Name companion{};
    Name shell{};
};
// One shared instance: callback_checks fills it before the first check, and open_segment reads it
// to turn a name into a word.
Segments& segments() {
    static Segments named;
    return named;
}

std::string open_segment() {
    pelvane::SegmentName open{};
    pelvane::GLGSEG(pelvane::kQueryOpen, open);
    if (open == segments().nozzle) return "nozzle";
    if (open == segments().companion) return "companion";
    if (open == segments().shell) return "shell";
    return std::to_string(open[0]) + "/" + std::to_string(open[1]);
}

// DEWANT gets a copy of the segment name, so a change to it shows up as "name changed"; the
// expected text never has those words, which checks that the name is kept.
std::string wanted(const Name& segment, Call call) {
    std::array<int32_t, 2> name = segment;
    int32_t unused = 0;
    // Starts at 0, so the 42 printed for refused calls too was set by DEWANT.
    int32_t label = 0;
    // A statement of its own, because the open segment must be read after the call and the
    // operands of + have no fixed order.
    const bool answer = DEWANT(call.levels, call.obstruction, unused, unused, unused, call.centre_line, call.body,
                               name, call.type, call.purpose, label);
    return std::to_string(answer) + " label " + std::to_string(label) + " open " + open_segment() +
           (name == segment ? "" : " name changed");
}

// Leaves the segment open when it exists, so a caller that goes on drawing must first return to
// its own segment.
std::string translucency_of(const Name& segment) {
    if (pelvane::GLXIST(segment) != 1) return "none";
    pelvane::GLGOTO(segment);
    return std::to_string(pelvane::VRG_get_attribute(pelvane::kAttributeTranslucency));
}

// The kind and label of the primitives in the segment.
std::string primitives_in(const Name& segment) {
    pelvane::GLGOTO(segment);
    std::string text;
    pelvane::SegmentName identifier{};
    int32_t kind = 0;
    // Indexes run from 0 until GLGPRI finds no more; a cylinder labelled 44 gives " 2:44".
    for (int32_t i = 0; pelvane::GLGPRI(i, identifier, kind); ++i) {
        text += " " + std::to_string(kind) + ":" + std::to_string(identifier[1]);
    }
    return text.empty() ? " none" : text;
}

// Asserts nothing itself: the printed lines are the result. The steps share the open segment, the
// current element and the representation settings, so their order matters.
int callback_checks() {
    put_line("--- checks");
    start_draw_list();
    const Name nozzle = sample_element("/N1");
    const Name shell = sample_element("/SHELL");
    // The companion's name is the element's with the second word negated.
    const Name companion{nozzle[0], -nozzle[1]};
    segments() = {nozzle, companion, shell};
    pelvane::GLGOTO({1, 0});
    SEGNEW(nozzle);
    // SEGNEW opened the segment; this makes the same nozzle the current database element as well.
    DGOTO(nozzle);
    int32_t level = 5;
    LEVSET(level, nozzle);
    put_line("tubes on: " + wanted(nozzle, {}));
    put_line("body flag off: " + wanted(nozzle, {.body = 0}));
    put_line("outside the levels: " + wanted(nozzle, {.levels = {6, 10}}));
    put_line("other type outside the levels: " + wanted(nozzle, {.type = name_code("CYLI"), .levels = {6, 10}}));
    put_line("purpose 6: " + wanted(nozzle, {.purpose = 6}) + ", 7: " + wanted(nozzle, {.purpose = 7}));

    // The companion gets its band's value, not the typed one: 60 becomes 75, and 40 further down
    // becomes 50.
    type_command_line("REPRESENTATION INSULATION ON TRANSLUCENCY 60");
    // Kept in a variable because translucency_of opens the companion, which would disturb the open
    // segment reported here.
    const std::string insulated = wanted(nozzle, {});
    put_line("insulation 60: " + insulated + " companion at " + translucency_of(companion));
    // A primitive labelled 44 opens the companion and leaves it open.
    pelvane::GLGOTO(nozzle);
    std::array<float, 16> matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::array<float, 2> cylinder{50, 100};
    VRGORX(kPrimitiveCylinder, {kPlainIdentifier, kCompanionStaysOpen}, {}, cylinder, matrix, true);
    put_line("after 44 open " + open_segment() + ", in it:" + primitives_in(companion));
    // The companion exists by now, so this call finds it and its translucency stays 75.
    const std::string again = wanted(nozzle, {});
    put_line("again: " + again + " companion at " + translucency_of(companion));
    // From here the label and the translucency come from obstruction alone.
    type_command_line("REPRESENTATION INSULATION OFF");

    // Obstruction needs no body: the value 1 or 2 draws it, through the
    // companion for this primitive alone.
    pelvane::GLDELE(companion);
    type_command_line("REPRESENTATION OBSTRUCTION ON TRANSLUCENCY 40");
    put_line("obstruction 0: " + wanted(nozzle, {.body = 0}));
    const std::string obstructed = wanted(nozzle, {.obstruction = 2, .body = 0});
    // 50 instead of 75 shows a companion made anew after the deletion.
    put_line("obstruction 2: " + obstructed + " companion at " + translucency_of(companion));
    // translucency_of left the companion open; drawing has to start from the nozzle to show that
    // label 43 returns there.
    pelvane::GLGOTO(nozzle);
    VRGORX(kPrimitiveCylinder, {kPlainIdentifier, kCompanionForOne}, {}, cylinder, matrix, true);
    put_line("after 43 open " + open_segment());
    put_line("in the companion:" + primitives_in(companion) + ", in the own segment:" + primitives_in(nozzle));

    // An element with no companion keeps the primitive in the open segment.
    pelvane::GLGOTO({1, 0});
    SEGNEW(shell);
    DGOTO(shell);
    VRGORX(kPrimitiveCylinder, {kPlainIdentifier, kCompanionForOne}, {}, cylinder, matrix, true);
    // Read before primitives_in, which opens the shell itself and would hide a wrong segment.
    const std::string still = open_segment();
    put_line("no companion: open " + still + ", in it:" + primitives_in(shell));
    put_line("--- end");
    return 0;
}

class GeometryCallbackOnAbc : public ProjectCommands {};

// The whole output is compared as one text, so a check added or moved in callback_checks needs its
// line here in the same place.
TEST_F(GeometryCallbackOnAbc, LevelsClassesAndCompanionSegments) {
    const Outcome outcome = check_on_design(callback_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "tubes on: 1 label 42 open nozzle\n"
              "body flag off: 0 label 42 open nozzle\n"
              "outside the levels: 0 label 42 open nozzle\n"
              "other type outside the levels: 0 label 42 open nozzle\n"
              "purpose 6: 0 label 42 open nozzle, 7: 0 label 42 open nozzle\n"
              // Band 3 of the insulation.
              "insulation 60: 1 label 44 open companion companion at 75\n"
              "after 44 open companion, in it: 2:44\n"
              "again: 1 label 44 open companion companion at 75\n"
              "obstruction 0: 0 label 42 open nozzle\n"
              "obstruction 2: 1 label 43 open nozzle companion at 50\n"
              "after 43 open nozzle\n"
              "in the companion: 2:43, in the own segment: none\n"
              "no companion: open shell, in it: 2:43\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
