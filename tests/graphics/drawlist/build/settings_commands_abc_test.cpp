// REPRESENTATION and TOLERANCE typed into the module's command entry on the
// sample project ABC, as in terminal mode, with the settings read back after
// each line: the start values, translucency bands added without clearing,
// the p-point numbers that wait for their p-points, the refusals that leave
// every setting as it was, inch values converted, and the bore-range table
// with its replaced, overlapping and eleventh ranges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "database/access/masprp/mass_level.h"
#include "database/changes/dbgenlib/navigation_settings.h"
#include "graphics/drawlist/build/representation_settings.h"
#include "project_commands_fixture.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// Two groups of commands are typed in one run, and the whole printed transcript is compared with a
// fixed text. The helper typed() runs a line and then prints a value read back, either from the
// settings object that representation_settings() hands out or, for the mass level and the
// navigation tolerance, from mass_level() and GETTOL(). Nothing is reset between the steps, so a
// step starts from what the earlier ones left, and a line added or moved can change the results
// expected further down. The test at the end runs settings_checks on the design and matches its
// output.
const RepresentationSettings& settings() { return representation_settings(); }

// Both words are bit masks printed as decimals, so an expected number is read by splitting it into
// powers of two: 70 is 64 + 4 + 2, which is bits 6, 2 and 1.
std::string words() {
    return "words " + std::to_string(settings().words[0]) + " " + std::to_string(settings().words[1]);
}

// The line typed, then what it left.
void typed(std::string_view line, const std::function<std::string()>& shown) {
    // The command has to run before shown is called, which is why shown is a function and not a
    // finished string. A message the command writes, such as (61,359) for a refused value,
    // therefore stands above the report line in the transcript.
    type_command_line(line);
    put_line(std::string(line) + ": " + shown());
}

void representation_checks() {
    // The four levels are printed with no space between them, so "0000" is four zeros and not one
    // number.
    put_line("start: " + words() + " levels " + std::to_string(settings().level_p) + std::to_string(settings().level_n) +
             std::to_string(settings().level_s) + std::to_string(settings().level_g) + " arc " +
             rounded(settings().arc_tolerance));
    // Bands 2 and 4 without an on/off step between them: 87 per cent.
    typed("REPRESENTATION OBSTRUCTION ON TRANSLUCENCY 30", [&] { return words(); });
    // Word 1 goes from 70 to 326 because bit 8 (256) is added while bit 6 (64) stays. The
    // translucency read back is then that of both bands together, 87, and not the 80 just typed.
    typed("REPRESENTATION OBSTRUCTION TRANSLUCENCY 80", [&] { return words() + " at " + std::to_string(band_translucency(settings().words[0], kRepFirstObstructionBand)); });
    // The on/off step clears the bands; 0 is band 1 in word 1, none in word 2.
    typed("REPRE OBST ON TRANS 0 STRUCTURE OBSTRUCTION ON TRANSLUCENCY 0", [&] { return words(); });
    // Word 1 drops from 38 to 2, losing the band (32) along with the obstruction bit (4). Word 2
    // goes from 6 to 2 to 0 as obstruction and tube are switched off, then to 1 with the
    // centreline.
    typed("REPRE OBST OFF STRU OBST OFF STRU TUBE OFF STRU CENTRELINE ON", [&] { return words(); });
    // A translucency outside 0 to 99 abandons the rest of the line.
    typed("REPRE INSULATION TRANSLUCENCY 120 MARKERS ON", [&] { return words() + " marker " + std::to_string(settings().general_marker_shown); });
    // With p-points off the numbers stay at 0 and no message is written, so the value printed is
    // the one sign that the step had no effect.
    typed("REPRESENTATION PPOINTS NUMBERS ON", [&] { return "numbers " + std::to_string(settings().ppoint_numbers_shown); });
    // The steps of a line act in order: p-points are already on when the numbers are asked for, so
    // this time they are accepted.
    typed("REPRE PPOINTS ON PPOINTS NUMBERS ON", [&] { return "numbers " + std::to_string(settings().ppoint_numbers_shown); });
    // Switching the p-points off takes the numbers with them, so they do not come back by
    // themselves from an earlier setting.
    typed("REPRE PPOINTS OFF", [&] { return "numbers " + std::to_string(settings().ppoint_numbers_shown); });
    typed("REPRESENTATION ARCTOLERANCE 0.09", [&] { return "arc " + rounded(settings().arc_tolerance); });
    // The lower limit itself is accepted. Together with the refused 0.09 above, which left 10 in
    // place, this pins the comparison at 0.1.
    typed("REPRE ARCTOLERANCE 0.1", [&] { return "arc " + rounded(settings().arc_tolerance); });
    typed("REPRE ARCT DEFAULT", [&] { return "arc " + rounded(settings().arc_tolerance); });
    // The reference is bound before the command is typed and read after it, which works because
    // the command changes the settings in place. Node 1 is printed as well to show that the step
    // for node 2 leaves it shown.
    const NodeClassSettings& second = settings().nodes[1];
    typed("REPRE NODE TWO OFF COLOUR 5 SIZE 12", [&] { return "node 2 " + std::to_string(second.shown) + " " +
                                                     std::to_string(second.colour) + " " + rounded(second.size) +
                                                     " node 1 " + std::to_string(settings().nodes[0].shown); });
    // DRAWN and ON are different states: 8210 is 8192 + 16 + 2, and the ON typed next takes the
    // 8192 away and leaves 18.
    typed("REPRE HOLES DRAWN", [&] { return words(); });
    typed("REPRE HOLES ON", [&] { return words(); });
    // The mass level is not read from the settings object but through mass_level(), so this one
    // line is checked in two places.
    typed("REPRE MASSLEVEL 2 LEVEL N 4", [&] { return "mass " + std::to_string(mass_level()) + " N " +
                                             std::to_string(settings().level_n); });
}

std::string ranges() {
    std::string text = "default " + rounded(settings().default_minimum_tube) + " ranges";
    // range_count and not the size of the array tells how many entries are in use; what lies
    // beyond it is left out of the text.
    for (int32_t i = 0; i < settings().range_count; ++i) {
        const MinimumTubeRange& range = settings().minimum_tube[static_cast<std::size_t>(i)];
        text += " " + rounded(range.bore_from) + "-" + rounded(range.bore_to) + ":" + rounded(range.length);
    }
    return text;
}

void tolerance_checks() {
    // Angles are kept as sines, whichever way they are given: a slope of 1 is 45 degrees and is
    // stored as 0.707, and the 30 degrees typed next are stored as 0.5.
    typed("TOLERANCE SLOPE 1", [&] { return rounded(settings().angle_tolerance[0]) + " " + rounded(settings().angle_tolerance[1]); });
    typed("TOLERANCE ANGLE 30", [&] { return rounded(settings().angle_tolerance[0]); });
    // Two inches are 50.8 mm. The navigation tolerance is read back too, since the command must
    // set both values alike.
    typed("TOLERANCE LENGTH 2 INCHES", [&] { return rounded(settings().length_tolerance) + " navigation " + rounded(GETTOL()); });
    typed("TOLERANCE DEFAULT", [&] { return rounded(settings().length_tolerance) + " angle " + rounded(settings().angle_tolerance[0]); });
    // 200 lies above the limit of 180, so the maximum angle stays at 90.
    typed("TOLERANCE MAXANGLE 200", [&] { return rounded(settings().maximum_angle); });
    typed("TOLERANCE MAXANGLE 45 ATTACHMENT ON", [&] { return rounded(settings().maximum_angle) + " attachment " + std::to_string(settings().attachment_checking); });
    typed("TOLERANCE MINTUBE FROM 10 TO 50 LENGTH 200", [&] { return ranges(); });
    // The same range again takes the new length; a range reversed is
    // turned round.
    typed("TOLERANCE MINTUBE FROM 50 TO 10 LENGTH 300", [&] { return ranges(); });
    // An overlap brings a message but is no refusal: 40-80 is added beside 10-50. This differs
    // from the eleventh range further down, which is dropped.
    typed("TOLERANCE MINTUBE FROM 40 TO 80 LENGTH 100", [&] { return ranges(); });
    // A bore that cannot be evaluated leaves the table as it was.
    typed("TOLERANCE MINTUBE FROM 100 TO ('A') LENGTH 5", [&] { return ranges(); });
    // A length without a range sets the default and empties the table. The ten ranges that follow
    // depend on this, because they must start from a count of 0.
    typed("TOLERANCE MINTUBE 2 INCHES", [&] { return ranges(); });
    // Bore 1 gives 100-150 with length 1 and bore 10 gives 1000-1050 with length 10. The ranges
    // leave gaps of 50, so none overlaps another and the table is filled without messages.
    for (int32_t bore = 1; bore <= 10; ++bore) {
        type_command_line("TOLERANCE MINTUBE FROM " + std::to_string(bore * 100) + " TO " +
                          std::to_string(bore * 100 + 50) + " LENGTH " + std::to_string(bore));
    }
    put_line("ten: " + ranges());
    typed("TOLERANCE MINTUBE FROM 2000 TO 2050 LENGTH 11", [&] { return "count " + std::to_string(settings().range_count); });
    // A full table still takes a new length for a range it already holds: the count stays at 10,
    // and the tenth entry, at index 9, changes from 10 to 12.
    typed("TOLERANCE MINTUBE FROM 1000 TO 1050 LENGTH 12", [&] { return "count " + std::to_string(settings().range_count) +
                                                               " tenth " +
                                                               rounded(settings().minimum_tube[9].length); });
    // The first 11 characters are exactly "default 100", so the ranges still in the table are left
    // out of this line.
    typed("TOLERANCE CHECKS DEFAULT", [&] { return rounded(settings().maximum_angle) + " attachment " +
                                         std::to_string(settings().attachment_checking) + " " + ranges().substr(0, 11); });
    typed("TOLERANCE MINTUBE DEFAULT", [&] { return ranges(); });
}

int settings_checks() {
    put_line("--- checks");
    // The order matters to the transcript, and both parts work on the same settings without a
    // reset between them.
    representation_checks();
    tolerance_checks();
    put_line("--- end");
    return 0;
}

class SettingsCommandsOnAbc : public ProjectCommands {};

TEST_F(SettingsCommandsOnAbc, RepresentationAndTolerance) {
    const Outcome outcome = check_on_design(settings_checks);
    // The status is asserted first, so a run that failed stops here and shows its output and
    // errors instead of a long text difference.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "start: words 2 2 levels 0000 arc 10\n"
              "REPRESENTATION OBSTRUCTION ON TRANSLUCENCY 30: words 70 2\n"
              // Bits 1, 2, 6 and 8.
              "REPRESENTATION OBSTRUCTION TRANSLUCENCY 80: words 326 2 at 87\n"
              "REPRE OBST ON TRANS 0 STRUCTURE OBSTRUCTION ON TRANSLUCENCY 0: words 38 6\n"
              "REPRE OBST OFF STRU OBST OFF STRU TUBE OFF STRU CENTRELINE ON: words 2 1\n"
              "(61,359)  A translucency must lie between 0 and 99\n"
              "REPRE INSULATION TRANSLUCENCY 120 MARKERS ON\n"
              "REPRE INSULATION TRANSLUCENCY 120 MARKERS ON: words 2 1 marker 0\n"
              "REPRESENTATION PPOINTS NUMBERS ON: numbers 0\n"
              "REPRE PPOINTS ON PPOINTS NUMBERS ON: numbers 1\n"
              "REPRE PPOINTS OFF: numbers 0\n"
              "(61,176)  The arc tolerance must be at least 0.1\n"
              "REPRESENTATION ARCTOLERANCE 0.09\n"
              "REPRESENTATION ARCTOLERANCE 0.09: arc 10\n"
              "REPRE ARCTOLERANCE 0.1: arc 0.1\n"
              "REPRE ARCT DEFAULT: arc 10\n"
              "REPRE NODE TWO OFF COLOUR 5 SIZE 12: node 2 0 5 12 node 1 1\n"
              "REPRE HOLES DRAWN: words 8210 1\n"
              "REPRE HOLES ON: words 18 1\n"
              "REPRE MASSLEVEL 2 LEVEL N 4: mass 2 N 4\n"
              // sin(45 degrees) in both copies.
              "TOLERANCE SLOPE 1: 0.707 0.707\n"
              "TOLERANCE ANGLE 30: 0.5\n"
              "TOLERANCE LENGTH 2 INCHES: 50.8 navigation 50.8\n"
              "TOLERANCE DEFAULT: 1 angle 0.001\n"
              "(15,87)   The maximum angle must lie between 0 and 180 degrees\n"
              "TOLERANCE MAXANGLE 200\n"
              "TOLERANCE MAXANGLE 200: 90\n"
              "TOLERANCE MAXANGLE 45 ATTACHMENT ON: 45 attachment 1\n"
              "TOLERANCE MINTUBE FROM 10 TO 50 LENGTH 200: default 100 ranges 10-50:200\n"
              "TOLERANCE MINTUBE FROM 50 TO 10 LENGTH 300: default 100 ranges 10-50:300\n"
              "(15,7)    The bore range overlaps a range given before\n"
              "TOLERANCE MINTUBE FROM 40 TO 80 LENGTH 100\n"
              "TOLERANCE MINTUBE FROM 40 TO 80 LENGTH 100: default 100 ranges 10-50:300 40-80:100\n"
              "(2,404)   The expression must give a real\n"
              "TOLERANCE MINTUBE FROM 100 TO ('A') LENGTH 5\n"
              "TOLERANCE MINTUBE FROM 100 TO ('A') LENGTH 5: default 100 ranges 10-50:300 40-80:100\n"
              "TOLERANCE MINTUBE 2 INCHES: default 50.8 ranges\n"
              "ten: default 50.8 ranges 100-150:1 200-250:2 300-350:3 400-450:4 500-550:5 600-650:6 700-750:7 800-850:8 900-950:9 1000-1050:10\n"
              "(15,8)    At most 10 bore ranges of minimum tube lengths can be given: this one is dropped\n"
              "TOLERANCE MINTUBE FROM 2000 TO 2050 LENGTH 11\n"
              "TOLERANCE MINTUBE FROM 2000 TO 2050 LENGTH 11: count 10\n"
              "TOLERANCE MINTUBE FROM 1000 TO 1050 LENGTH 12: count 10 tenth 12\n"
              "TOLERANCE CHECKS DEFAULT: 90 attachment 1 default 100\n"
              "TOLERANCE MINTUBE DEFAULT: default 100 ranges\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
