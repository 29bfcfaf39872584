// The pseudo attributes of every database type, of the catalogue and the
// modelling family's texts, read through the typed getters on the sample
// project ABC opened as the host opens it; and the contract every pseudo
// attribute keeps at every element of ABC. Each check prints a line; the
// test compares them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "database/access/family_registration.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/access/getattlib_all/all_types_family.h"
#include "database/changes/element_names.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/mdblib/mdb_names.h"
#include "database/project/mdblib/mdb_queries.h"
#include "project_commands_fixture.h"
#include "runtime/messages/mr_message.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;
// The null reference in the place of a wrt element: the result is asked for without a frame.
constexpr Ref kNoWrt{0, 0};

void put_line(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// The lookup's error is cleared here, so a caller can judge a name only by the reference it gets
// back.
Ref element(std::string_view name) {
    Ref reference{};
    MDENCO(name, reference);
    db_clear_error();
    return reference;
}

Ref current() {
    Ref reference{};
    DGETF(name_code("REF"), reference);
    db_clear_error();
    return reference;
}

// Moves the current element to the reference and leaves it there. The readers below rely on this:
// passing type_of(at) as an argument also makes the element current for the getter.
int32_t type_of(const Ref& reference) {
    DGOTO(reference);
    int32_t type = 0;
    DGETI(kDbSettingHardType, type);
    db_clear_error();
    return type;
}

std::string name_of(const Ref& reference) {
    // The null reference is answered before ELNAME is asked, so an empty reference in a list shows
    // as a word of its own.
    if (reference[0] == 0 && reference[1] == 0) return "(null)";
    std::array<int32_t, 256> words{};
    int32_t length = 0;
    int32_t status = 0;
    ELNAME(reference, 0, name_code("FLOR"), words, length, status);
    std::string text;
    // Names arrive as one character code per word; the length is clamped to the buffer before it
    // is used as a bound.
    for (int32_t i = 0; i < std::clamp(length, 0, 256); ++i) text.push_back(static_cast<char>(words[i]));
    return text;
}

// Shows the status and then the text in quotes. The text is printed whatever the status, so a row
// such as 201 "" also proves that a failed call gives length 0. The status starts at -1, which
// would show a getter that never set it.
std::string text(const Ref& at, int32_t attribute, int32_t qualifier) {
    std::array<int32_t, 1000> words{};
    int32_t length = 0;
    int32_t status = -1;
    GATTXT(at, type_of(at), attribute, qualifier, words, length, status);
    std::string shown;
    for (int32_t i = 0; i < std::clamp(length, 0, 1000); ++i) shown.push_back(static_cast<char>(words[i]));
    return std::to_string(status) + " \"" + shown + "\"";
}

// The count is of references, each two words long, so 2000 words hold 1000 of them and entry i
// starts at word 2 * i. On failure only the status is shown, as in "111" for a PARENT of a type
// that is not among the owners.
std::string references(const Ref& at, int32_t attribute, int32_t qualifier) {
    std::array<int32_t, 2000> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATREF(at, type_of(at), attribute, 0, 0, qualifier, values, count, status);
    std::string shown = std::to_string(status);
    for (int32_t i = 0; status == 0 && i < std::clamp(count, 0, 1000); ++i)
        shown += " " + name_of(Ref{values[2 * i], values[2 * i + 1]});
    return shown;
}

std::string integers(const Ref& at, int32_t attribute, int32_t qualifier) {
    std::array<int32_t, 1500> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATINT(at, type_of(at), attribute, 0, 0, qualifier, values, count, status);
    std::string shown = std::to_string(status);
    for (int32_t i = 0; status == 0 && i < std::clamp(count, 0, 1500); ++i) shown += " " + std::to_string(values[i]);
    return shown;
}

// Shows at most shown_count words, for attributes where the first few are enough to tell the
// answer.
std::string words_of(const Ref& at, int32_t attribute, std::size_t shown_count) {
    std::array<int32_t, 1000> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATWRH(at, type_of(at), attribute, 0, 0, 0, values, count, status);
    std::string shown = std::to_string(status);
    for (std::size_t i = 0; status == 0 && i < std::min<std::size_t>(shown_count, static_cast<std::size_t>(count)); ++i)
        shown += " " + std::to_string(values[i]);
    return shown;
}

// The value starts at 1, which is neither answer: true prints as -1 and false as 0, so a 1 in the
// output means the getter left it alone.
std::string logical(const Ref& at, int32_t attribute, int32_t qualifier) {
    int32_t value = 1;
    int32_t status = -1;
    GATLGQ(at, type_of(at), attribute, qualifier, value, status);
    return std::to_string(status) + " " + std::to_string(value);
}

// The third EQUI of the zone, counted in its member list.
Ref third_equipment(std::string_view zone) {
    DGOTO(element(zone));
    int32_t seen = 0;
    for (DFIND(kDbDirectionFromStart, 1); db_last_error() == 0; DFIND(kDbDirectionForward, 1)) {
        int32_t type = 0;
        DGETI(kDbSettingHardType, type);
        // The count rises only for EQUI, since the type is tested first: among EQUI, another type,
        // EQUI, EQUI the fourth member is returned. This way out skips DRETUR, so the equipment
        // found stays current; with fewer than three the result is the null reference.
        if (type == name_code("EQUI") && ++seen == 3) return current();
        DRETUR();
    }
    db_clear_error();
    return {};
}

// The rows must stay in the order of the expected text in the test, which is compared as one
// string.
void show_every_type() {
    put_line("--- every type");
    const Ref motor = element("/PUMPA-MOTOR");
    // "/PUMPA-MOTOR" has 12 characters, so width 12 shows it whole. Width 11 leaves 8 after the
    // dots, "...PA-MOTOR", and width 8 leaves 5, "...MOTOR". Widths 2 and 0 have no room even for
    // the dots and give an empty text with status 0.
    for (const int32_t width : {8, 11, 12, 2, 0}) put_line("CUTNAM " + std::to_string(width) + " " +
                                                            text(motor, name_code("CUTNAM"), width));
    // CUTNMN drops the leading "/", so the name is 11 characters long and already fits at width
    // 11, where CUTNAM still has to cut.
    for (const int32_t width : {8, 11, 12}) put_line("CUTNMN " + std::to_string(width) + " " +
                                                     text(motor, name_code("CUTNMN"), width));
    // The name built for unnamed equipment is cut at its other end: of the 10 characters, 7 go to
    // "EQUI 3 " with its blank and 3 to the dots.
    put_line("CUTNAM 10 unnamed " + text(third_equipment("/Z1"), name_code("CUTNAM"), 10));
    put_line("OWNLST " + references(motor, name_code("OWNLST"), 0));
    put_line("DDEP " + integers(motor, name_code("DDEP"), 0));
    put_line("QUAN " + integers(motor, name_code("QUAN"), 0));
    put_line("SEQU " + integers(motor, name_code("SEQU"), 0));
    put_line("PARENT " + references(motor, name_code("PARENT"), 0));
    // The qualifier is the type of owner wanted: ZONE passes over /PUMPA and finds /ZONEA, while
    // BRAN matches none of the motor's owners.
    put_line("PARENT ZONE " + references(motor, name_code("PARENT"), name_code("ZONE")));
    put_line("PARENT BRAN " + references(motor, name_code("PARENT"), name_code("BRAN")));
    put_line("FRSTW " + references(motor, name_code("FRSTW"), 0));
    Ref catalogue_world{};
    int32_t world_status = -1;
    GATRFQ(motor, type_of(motor), name_code("FRSTW"), name_code("CATA"), catalogue_world, world_status);
    // The catalogue's world is identified by the type of the database it lies in, 2, and not by a
    // name.
    put_line("FRSTW CATA " + std::to_string(world_status) + " of database type " +
             std::to_string(MDBTYP(catalogue_world)));
    // Read into a variable first, because the inserts copied next are those of this failing call.
    // Another getter call between the two could replace them.
    const std::string unknown = references(motor, name_code("FRSTW"), name_code("ZZZZ"));
    MR_Message inserts;
    inserts.CopyFromRoutineLayer(0, 0);
    put_line("FRSTW ZZZZ " + unknown + " insert " +
             std::string(inserts.Hash(2).Value() == name_code("ZZZZ") ? "ZZZZ" : "other"));
    put_line("DBWRIT " + logical(motor, name_code("DBWRIT"), 0));
    put_line("LCLM " + logical(motor, name_code("LCLM"), 0));
    // Here the qualifier is itself an attribute name: whether POS was modified.
    put_line("MODATT POS " + logical(motor, name_code("MODATT"), name_code("POS")));
    put_line("PRMMEM ZONE " + logical(element("/ZONEA"), name_code("PRMMEM"), 0));
    put_line("PRMMEM " + logical(motor, name_code("PRMMEM"), 0));
    put_line("TYSEQU " + integers(element("/PUMPA"), name_code("TYSEQU"), 0));
    // The suffix appears only if the first word equals the code of CYLI, 718014, so the expected
    // row ties the printed number to the type it stands for.
    put_line("HARDTY " + words_of(motor, name_code("HARDTY"), 1) +
             (words_of(motor, name_code("HARDTY"), 1) == "0 " + std::to_string(name_code("CYLI")) ? " CYLI" : ""));
    put_line("RCKTXT 3 " + text(motor, name_code("RCKTXT"), 3));
    // A word list never runs past the room it is given.
    std::array<int32_t, 4> room{-7, -7, -7, -7};
    // Count and found start at values the call must change, -1 and true, so the "0 F" in the row
    // shows that a refused list sets both.
    int32_t count = -1;
    bool found = true;
    int32_t status = -1;
    DGOTO(motor);
    // Only the first two of the four words are offered. The -7 in the last two must survive, which
    // shows that a list too long for its room is refused with 154 and not written past the end.
    GALPWD(motor, type_of(motor), name_code("ATTLIS"), 0, std::span<int32_t>(room).first(2), count, found, status);
    put_line("ATTLIS in 2 words " + std::to_string(status) + " " + std::to_string(count) + " " + (found ? "T" : "F") +
             " beyond " + std::to_string(room[2]) + " " + std::to_string(room[3]));
    std::array<float, 3> position{1.0F, 2.0F, 3.0F};
    GALPPO(motor, type_of(motor), name_code("WORPOS"), 0, kNoWrt, 0, position, found, status);
    // The sum is 6 if the position is left as it was set, so 0.000000 shows that the failed call
    // cleared it.
    put_line("GALPPO " + std::to_string(status) + " " + (found ? "T" : "F") + " " +
             std::to_string(position[0] + position[1] + position[2]));
}

void show_catalogue() {
    put_line("--- catalogue");
    const Ref elbow = element("/EL1");
    std::array<int32_t, 1000> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATWRH(elbow, type_of(elbow), name_code("WPAR"), 0, 0, 0, values, count, status);
    // Three words are printed whatever the status; the buffer starts at zero, so a failed call
    // that writes nothing shows zeros.
    put_line("WPAR " + std::to_string(status) + " " + std::to_string(values[0]) + " " + std::to_string(values[1]) +
             " " + std::to_string(values[2]));
    const Ref motor = element("/PUMPA-MOTOR");
    std::array<float, 3> direction{};
    const Ref world = element("/*");
    GATDIR(motor, type_of(motor), name_code("PDIR"), 2, world, type_of(world), direction, status);
    // Rounding to whole numbers keeps float noise out of the row: 0.9999999 prints as 1 and a tiny
    // negative part as 0.
    put_line("PDIR 2 wrt /* " + std::to_string(status) + " (" + std::to_string(std::lround(direction[0])) + " " +
             std::to_string(std::lround(direction[1])) + " " + std::to_string(std::lround(direction[2])) + ")");
    // A qualifier of 9 has no direction to give, so only the status is of interest.
    GATDIR(motor, type_of(motor), name_code("PDIR"), 9, kNoWrt, 0, direction, status);
    put_line("PDIR 9 " + std::to_string(status));
    // Keeps just the first two characters, status 0 and a blank, so the row tells that the
    // reference was read without depending on the component's name. The blank is part of the
    // expected text.
    put_line("CATR " + std::string(references(elbow, name_code("CATR"), 0).substr(0, 2)));
    put_line("PERC " + integers(elbow, name_code("PERC"), 0));
    put_line("CATTEX " + text(elbow, name_code("CATTEX"), 0));
    // Up the catalogue from the elbow's component: no level numbers 99, the
    // walk ends where the owners do.
    put_line("CCEN 99 " + text(elbow, name_code("CCEN"), 99));
    put_line("CCLA " + text(elbow, name_code("CCLA"), 0));
    put_line("PPDE 1 " + text(elbow, name_code("PPDE"), 1));
}

// Two branches of the pipe of /B1 that name each other by their ends, and
// one whose head neighbour is equipment.
void show_neighbour_ends() {
    put_line("--- ends");
    Ref pipe{};
    DGOTO(element("/B1"));
    DGETF(name_code("OWNER"), pipe);
    Ref first{};
    Ref second{};
    Ref third{};
    // DCREAT leaves the new branch current, where current() picks it up, so the pipe has to be
    // made current again each time; otherwise the next branch would not be created below it.
    for (Ref* made : {&first, &second, &third}) {
        DGOTO(pipe);
        DCREAT(kDbDirectionFromEnd, name_code("BRAN"));
        *made = current();
    }
    DGOTO(first);
    DPUTF(name_code("HREF"), second);
    DGOTO(second);
    // The second branch now names the first by its tail only, while the first names the second by
    // its head. HEND of the first looks at which end of the neighbour points back, hence "TAIL".
    DPUTF(name_code("TREF"), first);
    DGOTO(third);
    DPUTF(name_code("HREF"), element("/PUMPA"));
    // Printed before the clear below, which also gives the getter calls that follow a clean error
    // state.
    put_line("created " + std::to_string(db_last_error()));
    db_clear_error();
    put_line("HEND tail names it " + text(first, name_code("HEND"), 0));
    DGOTO(second);
    // The tail reference set above stays, so both ends of the second branch now name the first;
    // the answer changes to "HEAD", which shows that the head takes precedence.
    DPUTF(name_code("HREF"), first);
    db_clear_error();
    put_line("HEND both name it " + text(first, name_code("HEND"), 0));
    // No TREF was set on the first branch, so it has no neighbour there and gives 223. An
    // equipment neighbour, by contrast, is an answer: status 0 with an empty text.
    put_line("TEND no neighbour " + text(first, name_code("TEND"), 0));
    put_line("HEND equipment " + text(third, name_code("HEND"), 0));
    put_line("EXPTXT " + text(first, name_code("EXPTXT"), 0));
    put_line("CKMESS " + text(first, name_code("CKMESS"), 0));
}

int family_checks() {
    // As the module's start-up registers them.
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    show_every_type();
    show_catalogue();
    // Comes last because it creates branches and changes references; the sections before it read
    // the model as it was opened.
    show_neighbour_ends();
    put_line("--- end");
    // The return value does not depend on the rows; whether they are right is decided by the
    // comparison in the test.
    return 0;
}

class FamiliesOnAbc : public ProjectCommands {};

TEST_F(FamiliesOnAbc, EveryTypeCatalogueAndTextRows) {
    // Runs the checks on the opened project and hands back their status with the captured output.
    // The error text is added to the failure messages, since the rows alone may not tell why a
    // call failed.
    const Outcome outcome = check_on_design(family_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    // A single comparison from the marker to the end, so a missing, extra or reordered row fails
    // as much as a wrong value does.
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "--- every type\n"
              // A "/" name keeps its end behind "...": too narrow for that,
              // nothing at all.
              "CUTNAM 8 0 \"...MOTOR\"\n"
              "CUTNAM 11 0 \"...PA-MOTOR\"\n"
              "CUTNAM 12 0 \"/PUMPA-MOTOR\"\n"
              "CUTNAM 2 0 \"\"\n"
              "CUTNAM 0 0 \"\"\n"
              "CUTNMN 8 0 \"...MOTOR\"\n"
              "CUTNMN 11 0 \"PUMPA-MOTOR\"\n"
              "CUTNMN 12 0 \"PUMPA-MOTOR\"\n"
              // A constructed name keeps its start before "...".
              "CUTNAM 10 unnamed 0 \"EQUI 3 ...\"\n"
              "OWNLST 0 /SITEA /ZONEA /PUMPA\n"
              "DDEP 0 4\n"
              "QUAN 0 1\n"
              "SEQU 0 2\n"
              "PARENT 0 /PUMPA\n"
              "PARENT ZONE 0 /ZONEA\n"
              "PARENT BRAN 111\n"
              "FRSTW 0 /*\n"
              "FRSTW CATA 0 of database type 2\n"
              "FRSTW ZZZZ 238 insert ZZZZ\n"
              "DBWRIT 0 -1\n"
              // ABC's model database takes no claims.
              "LCLM 0 -1\n"
              "MODATT POS 0 -1\n"
              // The zone holds equipment, a primary type; nothing below the
              // motor is primary.
              "PRMMEM ZONE 0 -1\n"
              "PRMMEM 0 0\n"
              "TYSEQU 0 1\n"
              "HARDTY 0 718014 CYLI\n"
              "RCKTXT 3 0 \"\"\n"
              "ATTLIS in 2 words 154 0 F beyond -7 -7\n"
              "GALPPO 201 F 0.000000\n"
              "--- catalogue\n"
              "WPAR 0 50 60 50\n"
              "PDIR 2 wrt /* 0 (1 0 0)\n"
              "PDIR 9 201\n"
              "CATR 0 \n"
              // The component holds no percentage: 0, as a kernel error gives.
              "PERC 0 0\n"
              "CATTEX 201 \"\"\n"
              // The catalogue's levels carry no numbers: 150 where the first
              // owner's number cannot be read.
              "CCEN 99 150 \"\"\n"
              "CCLA 150 \"\"\n"
              "PPDE 1 225 \"\"\n"
              "--- ends\n"
              "created 0\n"
              "HEND tail names it 0 \"TAIL\"\n"
              "HEND both name it 0 \"HEAD\"\n"
              "TEND no neighbour 223 \"\"\n"
              "HEND equipment 0 \"\"\n"
              "EXPTXT 201 \"\"\n"
              "CKMESS 0 \"\"\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
