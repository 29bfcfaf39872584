// The shared checks that read the catalogue of the sample project: a
// component's angle against its specification's angle selection, the
// specification's detail and symbol key, the discarded-specification area,
// and a text element that names no branch.
#include <gtest/gtest.h>

#include <string>

#include "checks/angle_checks.h"
#include "checks/consistency/consistency_name_codes.h"
#include "checks/consistency/error_list.h"
#include "checks/consistency/shared_checks.h"
#include "database/access/family_registration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "project_commands_fixture.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"
#include "tests/model/modelling/check_lines.h"

namespace krv::testing {
namespace {

// The starting values 9, -1 and -1 match none of the expected lines, so an output that CHKANG
// leaves unset shows in the text. The parts are result, minimum and maximum: "1 0 90" is an angle
// above a range of 0 to 90.
std::string angle_check(std::string_view specification, float angle) {
    int32_t result = 9;
    float minimum = -1.0F;
    float maximum = -1.0F;
    CHKANG(name_code("ELBO"), sample_element(specification), angle, result, minimum, maximum);
    return std::to_string(result) + " " + rounded(minimum) + " " + rounded(maximum);
}

// The lines a check writes for the current component.
void reported(const std::string& what, void (*check)()) {
    // The whole state is replaced first, so nothing from the previous check carries over; the two
    // flags must follow, or this assignment would wipe them.
    check_state() = DCSTAT{};
    // Marks the element's title as already written, which keeps it out of the compared lines.
    check_state().headerDone = true;
    check_state().reportType = datacon::kSpecComponent;
    put_line(what + ":");
    // The heading is put out before the level is opened, and QUOUT comes after the check, so that
    // the check's lines follow their heading.
    QUINI();
    check();
    QUOUT(1);
}

int shared_checks() {
    // The p-point getters the module's start registers.
    KRVPPG();
    CATPPG();
    put_line("--- checks");
    // These three rows bracket the tolerance at the ends of the 0 to 90 range: 0.0005 over still
    // passes, 0.002 over gives 1 and 0.002 under gives 2.
    put_line("angle 90.0005: " + angle_check("/A1-ELBO-50-SR", 90.0005F));
    put_line("angle 90.002: " + angle_check("/A1-ELBO-50-SR", 90.002F));
    put_line("angle -0.002: " + angle_check("/A1-ELBO-50-SR", -0.002F));
    // Without an angle selection even 500 degrees passes, with both limits 0; an unknown
    // specification gives -1 instead.
    put_line("no angle selection: " + angle_check("/A1-TUBE-50", 500.0F));
    put_line("no specification: " + angle_check("/NOSUCH", 90.0F));
    reported("limbo owner of 12", [] { CHLIMB(sample_element("/LIMBO-A")); });
    reported("limbo owner of 21", [] { CHLIMB(sample_element("/LIMBO-B")); });
    reported("owner a selector", [] { CHLIMB(sample_element("/A1-ELBO-50-SR")); });
    reported("no detail", [] { CHSKEY(sample_element("/A1-ELBO-50-SR"), name_code("ELBO")); });
    reported("tube exempt", [] { CHSKEY(sample_element("/A1-TUBE-50"), name_code("TUBE")); });
    // CHTEXT is given just a type code, so the element it looks at has to be made current first.
    DGOTO(sample_element("/A1-PURPOSE"));
    int32_t type = name_code("TEXT");
    put_line("text of a specification: " + std::to_string(CHTEXT(type)) + " " + std::to_string(type == name_code("TEXT")));
    put_line("--- end");
    return 0;
}

class SharedChecksOnAbc : public ProjectCommands {
protected:
    void SetUp() override {
        // Adds the two owners of the limbo cases at the catalogue's end, each with one component
        // to start from.
        set_up_with_catalogue_ending("    SPWL /DISCARDED\n"
                                     "        SPEC /*LIMBOSPECX\n"
                                     "            SPCO /LIMBO-A\n"
                                     "        SPEC /*LIMBOSPEC0123456789\n"
                                     "            SPCO /LIMBO-B\n");
    }
};

TEST_F(SharedChecksOnAbc, AnglesSpecificationsAndTexts) {
    const Outcome outcome = check_on_design(shared_checks);
    // Stops here on a failed run and prints its output, since comparing a partial report would
    // only hide the cause.
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // A heading with no line beneath it is a result too: that check found nothing to report.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "angle 90.0005: 0 0 90\n"
              "angle 90.002: 1 0 90\n"
              "angle -0.002: 2 0 90\n"
              "no angle selection: 0 0 0\n"
              "no specification: -1 0 0\n"
              "limbo owner of 12:\n"
              "        C920 The specification lies in the area of discarded specifications \n"
              "limbo owner of 21:\n"
              "owner a selector:\n"
              "no detail:\n"
              "        C800 The specification names no detail \n"
              "tube exempt:\n"
              "text of a specification: 0 1\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
