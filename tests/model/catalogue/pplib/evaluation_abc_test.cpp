// Catalogue values of ABC's piping components evaluated for the design
// elements that use them, on the sample project opened as the host opens it:
// the elbow /EL2 (SR-50, ANGL 45) through its specification component, its
// catalogue component /C-ELBO-50-SR and the p-points of /C-ELBO-PTS. Each
// check prints a line; the test compares them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "database/access/family_registration.h"
#include "database/access/ppoint_getters.h"
#include "database/changes/ppoint_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "language/expressions/element_operands.h"
#include "model/catalogue/catalogue_access.h"
#include "model/catalogue/catalogue_context.h"
#include "model/catalogue/catalogue_names.h"
#include "model/catalogue/catalogue_parameters.h"
#include "model/catalogue/catalogue_values.h"
#include "model/catalogue/unit_settings.h"
#include "project_commands_fixture.h"
#include "runtime/trace/mtr_entry.h"
#include "runtime/trace/tracer.h"
#include "tests/runtime/trace/trace_resets.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

namespace names = catalogue_names;
using Ref = std::array<int32_t, 2>;

// Prints what the catalogue routines give for /EL2 and its p-points, and compares the printed text
// as a whole. Each test hands a function to check_on_design, which runs it on the sample project
// and returns its status and output. That function registers the getters, prints a start marker
// and then its results, and the test compares everything from the marker on. The checks share the
// current element, the catalogue context, the error state and the kept values, so most begin by
// going back to /EL2 and clear database errors once they have printed them.
constexpr int32_t kElbow = name_code("ELBO");
constexpr int32_t kDistance = name_code("PDIS");
constexpr int32_t kInch = name_code("INCH");

void print(const std::string& line) {
    // The expected text mixes these lines with messages the library prints itself, so each line is
    // flushed at once to keep the two in order.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string number(float value) {
    char text[32];
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise print as -0. Seven
    // significant digits are about what a float holds.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value) + 0.0);
    return text;
}

Ref element(std::string_view name) {
    Ref reference{};
    MDENCO(name, reference);
    return reference;
}

Ref current() {
    Ref reference{};
    DGETF(names::kOwnReference, reference);
    // Clearing keeps a failed read from showing up in a later check. It also wipes an error left
    // by an earlier call, so db_last_error has to be read before current is called.
    db_clear_error();
    return reference;
}

// The element's name, or its reference words when it has none.
std::string name_of(const Ref& reference) {
    // Names are found by encoding each one listed and comparing references. An element outside
    // this list prints as its two words, as =0/0 does for no element, so a new expected name has
    // to be added here.
    for (const std::string_view name : {"/EL2", "/A1-ELBO-50-SR", "/C-ELBO-50-SR", "/C-ELBO-PTS", "/A1-TUBE-50",
                                        "/C-TUBE-50", "/A1"}) {
        if (element(name) == reference) return std::string(name);
    }
    return "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
}

// Enters /EL2's catalogue and goes to its p-point of the number.
void to_ppoint(int32_t number) {
    // An earlier call leaves a p-point as the current element, so each entry starts again from
    // /EL2. The status of CGOCAT is overwritten by GATGOP and neither is reported; a failure shows
    // in the values printed later.
    DGOTO(element("/EL2"));
    int32_t status = -1;
    CGOCAT(element("/A1-ELBO-50-SR"), 0, status);
    GATGOP(kElbow, number, status);
}

void show_walks() {
    print("--- walks");
    const Ref el2 = element("/EL2");
    for (const int32_t attribute : {names::kSpecReference, names::kCatalogueReference, ppoint_attributes::kSetReference,
                                    names::kOwningSpecification}) {
        Ref result{};
        int32_t status = -1;
        // GATCAT must hand back the reference without moving, and going to /EL2 before each call
        // lets the line say " moved" if it did. GATGOC, GTGOPS and GATGOP below do move, which is
        // why each has its own DGOTO.
        DGOTO(el2);
        GATCAT(el2, kElbow, attribute, result, status);
        print("GATCAT " + std::to_string(status) + " " + name_of(result) + (current() == el2 ? "" : " moved"));
    }
    // In the branch context a component leads through its tube's reference.
    Ref result{};
    int32_t status = -1;
    // The same element gives /C-TUBE-50 here and /C-ELBO-50-SR above; the type passed in decides
    // which.
    GATCAT(el2, names::kImpliedTube, names::kCatalogueReference, result, status);
    print("tube GATCAT " + std::to_string(status) + " " + name_of(result));
    DGOTO(el2);
    GATGOC(kElbow, status);
    print("GATGOC " + std::to_string(status) + " " + name_of(current()));
    DGOTO(el2);
    GTGOPS(kElbow, status);
    print("GTGOPS " + std::to_string(status) + " " + name_of(current()));
    DGOTO(el2);
    GATGOP(kElbow, 3, status);
    print("GATGOP 3 " + std::to_string(status));
    // ABC's elements have no insulation or tracing specification.
    for (const int32_t attribute : {names::kInsulationComponent, names::kTracingComponent}) {
        // Starting from 1/1 shows that a failed choice is cleared: the line reads =0/0 and not
        // =1/1.
        Ref chosen{1, 1};
        DGOTO(el2);
        G1TSPE(el2, kElbow, attribute, chosen, status);
        print("G1TSPE " + std::to_string(status) + " " + name_of(chosen) + (current() == el2 ? "" : " moved"));
    }
    const Ref branch = element("/B1");
    for (const int32_t ppoint : {1, 2, 3}) {
        float bore = -1.0F;
        DGOTO(branch);
        GTPBOR(branch, name_code("BRAN"), ppoint, bore, status);
        print("branch bore " + std::to_string(ppoint) + ": " + number(bore) + " " + std::to_string(status));
    }
}

void show_parameters() {
    print("--- parameters");
    const Ref el2 = element("/EL2");
    GTPINI();
    // The order decides which lookups say read. Index 3 reads the elbow's list, indexes 1 and 4
    // find it kept, and the tube type reads a list of its own although the element is the same.
    // Index 4 lies beyond the list and gives status 223.
    for (const auto& [type, index] : {std::pair{kElbow, 3}, std::pair{kElbow, 1}, std::pair{kElbow, 4},
                                      std::pair{names::kImpliedTube, 2}}) {
        // The count of lists read is taken before the call; if it has not risen afterwards, the
        // value came from the cache.
        const int32_t reads = parameter_cache().lists_read;
        float value = -1.0F;
        int32_t status = -1;
        GATPAR(el2, type, names::kParam, index, value, status);
        print("PARA " + std::to_string(index) + (type == kElbow ? "" : " as tube") + ": " + number(value) + " " +
              std::to_string(status) + (parameter_cache().lists_read == reads ? " cached" : " read"));
    }
}

void show_evaluation() {
    print("--- evaluation");
    // The 7 is there to be lost: the line after entering the catalogue reads 0. The 4 set further
    // down must survive the evaluation.
    EXPNSV(1, 7);
    to_ppoint(1);
    int32_t entered = -1;
    EXPNGT(1, entered);
    print("nesting on entering the catalogue " + std::to_string(entered));
    const Ref ppoint = current();
    Ref design_before{};
    int32_t type_before = 0;
    CGTCT2(design_before, type_before);
    int32_t distance = kInch;
    int32_t bore = kInch;
    SDISUN(distance);
    SBORUN(bore);
    EXPNSV(1, 4);
    // The units are inches at this point, yet the result is 21.04205, the same as in millimetres,
    // and not 0.828. The evaluation must also leave the inch settings as it found them.
    const float distance_value = YPARAM(kDistance);
    print("P1 distance " + number(distance_value));
    Ref design{};
    int32_t type = 0;
    CGTCT2(design, type);
    int32_t nesting = -1;
    EXPNGT(1, nesting);
    print(std::string("after: ") + (current() == ppoint ? "same element" : "moved") +
          (QDISUN() == kInch && QBORUN() == kInch ? ", inch units" : ", units changed") +
          (design == design_before && type == type_before ? ", same context" : ", context changed") +
          ", nesting " + std::to_string(nesting));
    SDISUN(distance);
    SBORUN(bore);
    std::array<float, 3> direction{};
    DPARAM(name_code("PTCD"), direction);
    print("P1 direction without an expression " + number(direction[0]) + " " + number(direction[1]) + " " +
          number(direction[2]));
    const float radians = APARAM(kDistance);
    print("P1 distance as an angle " + number(radians));
    print("DECARG 1503 " + number(DECARG(1503)));
    print("DECARG -125 " + number(DECARG(-125)));
    // A value that is absent gives 0 with error state 0, unlike one that cannot be evaluated,
    // which gives error state 3.
    const float none = YPARAM(name_code("PHEI"));
    print("no value " + number(none) + " error " + std::to_string(PPQERR()));
}

void show_failures() {
    print("--- failures");
    // /EL2 read as a catalogue element for itself, with a compiled form that
    // is no code stream.
    const Ref el2 = element("/EL2");
    DGOTO(el2);
    const std::array<int32_t, 3> junk{7, -99, 12345};
    // The compiled form is stored under the negated attribute name, so YPARAM meets these words
    // when it looks for PDIS. The count passed must match the array.
    DPUTIA(-kDistance, junk, 3);
    print("put " + std::to_string(db_last_error()));
    db_clear_error();
    CSTCAT(el2);
    DGOTO(el2);
    PPIHIB(false);
    float value = YPARAM(kDistance);
    print("failed " + number(value) + " error " + std::to_string(PPQERR()));
    // Inhibiting silences the message but not the failure: the error state is still 3, and the
    // expected text has no message before the quiet line.
    PPIHIB(true);
    value = YPARAM(kDistance);
    print("quiet " + number(value) + " error " + std::to_string(PPQERR()));
    PPIHIB(false);
    // More user-defined values than the look for a compiled form has room
    // for: the form is still read, and fails as before.
    int32_t refused = 0;
    for (int32_t n = 0; n < 70; ++n) {
        // The two letters count in base 26, so the names differ: 0 gives ZAA, 26 gives ZBA and 69
        // gives ZCR.
        const std::string uda{'Z', static_cast<char>('A' + n / 26), static_cast<char>('A' + n % 26)};
        const std::array<int32_t, 1> word{n};
        DPUTIA(-pack_name(uda), word, 1);
        if (db_last_error() != 0) ++refused;
        // Cleared after each put, so that one refusal is not counted again for the next name.
        db_clear_error();
    }
    CSTCAT(el2);
    DGOTO(el2);
    value = YPARAM(kDistance);
    print("crowded " + std::to_string(refused) + " refused, " + number(value) + " error " +
          std::to_string(PPQERR()));
    Ref unreachable{0, 0};
    int32_t status = -1;
    CGOCAT(unreachable, 0, status);
    print("CGOCAT of no element " + std::to_string(status));
}

int evaluation_checks() {
    // As the module's start-up registers them.
    KRVPPG();
    CATPPG();
    print("--- checks");
    // show_failures stores bad values on /EL2, so it comes last and the other steps see the
    // element as it was opened.
    show_walks();
    show_parameters();
    show_evaluation();
    show_failures();
    print("--- end");
    return 0;
}

// /EL2's p-point distances as YPARAM gives them after entering its
// catalogue, each p-point twice, so that the second reads what the first
// kept.
std::string elbow_distances() {
    std::string text;
    // YPARAM reads the current element, so the p-point is entered anew for each value. Each entry
    // is the value and the error state, such as 21.04205/0.
    for (const int32_t ppoint : {1, 2, 1, 2}) {
        to_ppoint(ppoint);
        text += " " + number(YPARAM(kDistance)) + "/" + std::to_string(PPQERR());
    }
    return text;
}

struct DistancesShown {
    std::string values;
    std::string trace;
};

DistancesShown distances_shown(bool kept, bool traced) {
    keep_design_values(kept);
    if (traced) {
        reset_tracer();
        MTRSEN(true);
        MTRSCP(false);
        MTRSTB(false);
        MTRSOU(false);
        MTRSSV(true);
        MTRSFL(kLibrariesFlag, 1);
        MTRSFL(kDatabaseAccessFlag, 1);
    }
    // The distances are worked out after the switches above are set, so the trace covers them. It
    // is added below, before reset_tracer, and stays empty in an untraced run.
    DistancesShown shown{elbow_distances(), ""};
    if (traced) {
        reset_trace_flags();
        shown.trace = MTR_Entry::GetSavedTrace();
        reset_tracer();
    }
    // Keeping is switched on again whatever was asked for. The last run of the loop below reads
    // afresh, and without this line the later check of a changed angle would not meet a kept value
    // at all.
    keep_design_values(true);
    return shown;
}

// The design element's angle kept between evaluations gives the distances
// and the traces it gave read afresh, and a changed angle is read again.
int kept_design_value_checks() {
    KRVPPG();
    CATPPG();
    PPIHIB(true);
    print("--- checks");
    for (const bool traced : {false, true}) {
        const DistancesShown kept = distances_shown(true, traced);
        const DistancesShown read = distances_shown(false, traced);
        // Two empty traces would also be alike, so the added words show that the traced run really
        // recorded something.
        print(std::string(traced ? "traced" : "untraced") + (kept.values == read.values ? " alike" : " differ") +
              (kept.trace == read.trace ? ", traces alike" : ", traces differ") +
              (kept.trace.empty() ? "" : " and hold lines"));
        if (!traced) print("distances" + kept.values);
    }
    to_ppoint(1);
    print("before" + elbow_distances());
    // elbow_distances ends on a p-point, and DPUTR writes to the current element, so the angle
    // would go to the wrong place without this.
    DGOTO(element("/EL2"));
    DPUTR(names::kDesignAngle, 90.0F);
    print("put " + std::to_string(db_last_error()));
    db_clear_error();
    // The angle of 45 has just been used and kept. If it were used again the distances would stay
    // at 21.04205; read again, 50.8 tan(90 / 2 degrees) gives 50.8.
    print("at 90 degrees" + elbow_distances());
    print("--- end");
    return 0;
}

class EvaluationOnAbc : public ProjectCommands {};

TEST_F(EvaluationOnAbc, TheDesignElementsAngleKeptGivesTheDistancesReadAfresh) {
    const Outcome outcome = check_on_design(kept_design_value_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    // This has to stop the test: substr throws when given npos. Text printed before the marker is
    // not compared, but any extra line after it fails.
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "untraced alike, traces alike\n"
              "distances 21.04205/0 21.04205/0 21.04205/0 21.04205/0\n"
              "traced alike, traces alike and hold lines\n"
              "before 21.04205/0 21.04205/0 21.04205/0 21.04205/0\n"
              "put 0\n"
              // R tan(45 degrees).
              "at 90 degrees 50.8/0 50.8/0 50.8/0 50.8/0\n"
              "--- end\n")
        << outcome.err;
}

TEST_F(EvaluationOnAbc, CatalogueValuesOfTheElbowEvaluateForItsDesignElement) {
    const Outcome outcome = check_on_design(evaluation_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::size_t at = outcome.out.find("--- checks\n");
    ASSERT_NE(at, std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.substr(at),
              "--- checks\n"
              "--- walks\n"
              // Spec, catalogue and p-point set references, the owning
              // specification; the current element stays.
              "GATCAT 0 /A1-ELBO-50-SR\n"
              "GATCAT 0 /C-ELBO-50-SR\n"
              "GATCAT 0 /C-ELBO-PTS\n"
              "GATCAT 0 /A1\n"
              "tube GATCAT 0 /C-TUBE-50\n"
              "GATGOC 0 /C-ELBO-50-SR\n"
              "GTGOPS 0 /C-ELBO-PTS\n"
              "GATGOP 3 201\n"
              "G1TSPE 201 =0/0\n"
              "G1TSPE 201 =0/0\n"
              "branch bore 1: 50 0\n"
              "branch bore 2: 80 0\n"
              "branch bore 3: 0 201\n"
              "--- parameters\n"
              "PARA 3: 50.8 0 read\n"
              "PARA 1: 50 0 cached\n"
              // Outside an evaluation the index beyond the list stays reported.
              "PARA 4: 0 223 cached\n"
              // In the branch context the list is the tube's.
              "PARA 2 as tube: 60.3 0 read\n"
              "--- evaluation\n"
              "nesting on entering the catalogue 0\n"
              // R tan(ANGL / 2) = 50.8 tan(22.5 degrees).
              "P1 distance 21.04205\n"
              "after: same element, inch units, same context, nesting 4\n"
              "P1 direction without an expression 0 0 1\n"
              // Without a compiled form an angle is a stored integer of
              // hundredths of a degree, which a four-word dimension is not.
              "P1 distance as an angle 0\n"
              "DECARG 1503 -101.6\n"
              "DECARG -125 12.5\n"
              "no value 0 error 0\n"
              "--- failures\n"
              "put 0\n"
              "Attribute PDIS of catalogue element ELBO /EL2 cannot be evaluated for ELBO /EL2\n"
              "failed 0 error 3\n"
              "quiet 0 error 3\n"
              "Attribute PDIS of catalogue element ELBO /EL2 cannot be evaluated for ELBO /EL2\n"
              "crowded 0 refused, 0 error 3\n"
              "CGOCAT of no element 7\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
