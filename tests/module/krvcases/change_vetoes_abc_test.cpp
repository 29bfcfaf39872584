// The module's change vetoes called as the change layer calls them, on the
// sample project ABC: the permission gate under the spool engine's module,
// moves below the element itself, moves and copies of nested
// sub-equipment, templates, new members of another type and attribute
// copies. Each refusal prints its own message, or none where the rules say.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/files/db_module_table.h"
#include "language/macro/macro_errors.h"
#include "module/krvcases/change_vetoes.h"
#include "project_commands_fixture.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Runs the module's veto routines inside the sample design and compares the printed lines with a
// fixed text. Elements are built by typed commands, then each routine's answer goes through
// check(), which reports a pending message before printing the answer. The routines share state
// with the typed commands: the current element is the destination of a move or copy, the current
// module decides the gate, and the last typed line is echoed under a message. Reordering or adding
// a typed line therefore changes the expected text as well as the answers.
constexpr int32_t kModelModule = 'N';
constexpr int32_t kSpoolModule = 'S';

void at(std::string_view name) { type_command_line(std::string(name)); }

// An answer other than 0 or 1 prints as "answer?", so a routine that returned something else could
// not pass for a refusal or a permission.
std::string said(int32_t answer) { return answer == 1 ? "allowed" : answer == 0 ? "refused" : "answer?"; }

// The refusal's message, pending until reported, comes out before the answer.
void check(const std::string& what, int32_t answer) {
    zek_report_pending_error();
    check_output_line(what + ": " + said(answer));
}

int veto_checks() {
    at("/E1");
    // A new element becomes the current one, so /SB is created inside /SA. That gives /E1 a chain
    // of two nested SUBE, while /SC stands alone in /E2.
    at("NEW SUBE /SA");
    at("NEW SUBE /SB");
    at("/E2");
    at("NEW SUBE /SC");
    // Back to /E1 first, so that the template belongs to the equipment itself and not to /SB.
    at("/E1");
    at("NEW TMPL /TPA");
    check_output_line("--- checks");
    const std::array<int32_t, 2> e1 = sample_element("/E1");
    const std::array<int32_t, 2> sa = sample_element("/SA");
    const std::array<int32_t, 2> sb = sample_element("/SB");
    const std::array<int32_t, 2> tpa = sample_element("/TPA");
    const int32_t equi = name_code("EQUI");
    const int32_t sube = name_code("SUBE");
    // One status serves all the calls below. It starts at -1, so the 0 printed at the end shows
    // that it was written.
    int32_t status = -1;

    check_output_line("- the gate");
    check("model module, a new equipment", change_permitted(equi, -1) ? 1 : 0);
    // The gate follows the current module: the same question about a new equipment is allowed
    // before this line and refused after it.
    set_current_module(kSpoolModule);
    check("spool module, a new equipment", change_permitted(equi, -1) ? 1 : 0);
    check("spool module, OBST", change_permitted(sube, name_code("OBST")) ? 1 : 0);
    // With flag 25 at 83 the gate opens although the spool module is still current. Flag and
    // module are both put back before the moves, which would otherwise run under changed settings.
    MTRSFL(25, 83);
    check("spool module, flag 25 at 83", change_permitted(equi, -1) ? 1 : 0);
    MTRSFL(25, 0);
    set_current_module(kModelModule);

    check_output_line("- moves");
    // VDELOR is given only what is moved; where it goes is the current element, so each typed name
    // here selects a destination.
    at("/SB");
    check("/E1 into its own /SB", VDELOR(e1, equi, status));
    at("/Z1");
    check("/E1 to where it is", VDELOR(e1, equi, status));
    check("/TPA out of its equipment", VDELOR(tpa, name_code("TMPL"), status));
    // /SC is already at level 1. /SA below it would be level 2 and the /SB it carries level 3,
    // over the limit of 2; /SB alone reaches level 2 and passes.
    at("/SC");
    check("/SA with /SB into /SC", VDELOR(sa, sube, status));
    check("/SB into /SC", VDELOR(sb, sube, status));

    check_output_line("- copies, silent");
    // The level count is the same as for the moves, 3 against 2, but the refusal leaves no
    // message, so only the answer line is expected.
    check("/SA with /SB copied into /SC", VDELCP(sube, sa, sube, status));
    check("/SB copied into /SC", VDELCP(sube, sb, sube, status));

    check_output_line("- member types, silent");
    check("a negative box in an equipment", VDELLT(equi, name_code("NBOX"), status));
    check("a negative box in a box", VDELLT(name_code("BOX"), name_code("NBOX"), status));

    check_output_line("- attribute copies, silent");
    // Both calls name the same element and the same attribute; only the types differ, so the
    // changed answer comes from the pair of types.
    check("SPRE from an elbow to a tee", VDELCA(name_code("SPRE"), e1, name_code("ELBO"), e1, name_code("TEE"), 0,
                                                status));
    check("SPRE from an elbow to an elbow", VDELCA(name_code("SPRE"), e1, name_code("ELBO"), e1, name_code("ELBO"),
                                                   0, status));

    check_output_line("- template rules unchecked");
    int32_t above = -1;
    int32_t inside = -1;
    int32_t message = -1;
    // The reason for the refusal comes back as a number in the last argument, so it is printed
    // here by hand instead of through check().
    const bool passed = LGTMPL(false, e1, tpa, above, inside, message);
    check_output_line(std::string(passed ? "passed" : "refused") + " with message " + std::to_string(message));
    check_output_line("status " + std::to_string(status));
    db_clear_error();
    return 0;
}

// The specification that keeps unused components is known by its whole
// name: a longer name that begins with it is no exemption. The catalogue is
// read-only here, so an element of the design, asked about as that type,
// carries the names.
int limbo_checks() {
    const int32_t spec = name_code("SPEC");
    int32_t status = -1;
    at("/E1");
    check_output_line("--- checks");
    // VDELDL receives a type and no element, so renaming the current element is what changes the
    // question. The exact name is allowed, the same name with one more letter is refused.
    at("NAME /*LIMBOSPEC");
    check("/*LIMBOSPEC deleted", VDELDL(spec, status));
    at("NAME /*LIMBOSPECS");
    check("/*LIMBOSPECS deleted", VDELDL(spec, status));
    // Gives the element its own name back, which also serves as the third case: a name unlike the
    // reserved one is allowed.
    at("NAME /E1");
    check("/E1 deleted", VDELDL(spec, status));
    db_clear_error();
    return 0;
}

class ChangeVetoesOnAbc : public ProjectCommands {};

TEST_F(ChangeVetoesOnAbc, TheUnusedComponentsSpecificationIsKeptByItsWholeName) {
    const Outcome outcome = check_on_design(limbo_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The compared text starts at the "--- checks" line, so what the typed commands before that
    // marker print does not matter here.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/*LIMBOSPEC deleted: allowed\n"
              "(17,45)   A specification of that name keeps the unused components: it cannot be deleted\n"
              "NAME /*LIMBOSPECS\n"
              "/*LIMBOSPECS deleted: refused\n"
              "/E1 deleted: allowed\n");
}

TEST_F(ChangeVetoesOnAbc, TheGateMovesCopiesMemberTypesAndAttributeCopies) {
    const Outcome outcome = check_on_design(veto_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The first move's message names /E1 by its reference, =8193/3, so this text depends on the
    // sample project's numbering. Moving to an element prints its name once, and a message that
    // follows repeats it, which is why /SB appears on both sides of the first one.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "- the gate\n"
              "model module, a new equipment: allowed\n"
              "(83,9)    That cannot be edited in this module\n"
              "NEW TMPL /TPA\n"
              "spool module, a new equipment: refused\n"
              "(83,9)    That cannot be edited in this module\n"
              "NEW TMPL /TPA\n"
              "spool module, OBST: refused\n"
              "spool module, flag 25 at 83: allowed\n"
              "- moves\n"
              "/SB\n"
              "(41,206)  =8193/3 cannot be moved below itself\n"
              "/SB\n"
              "/E1 into its own /SB: refused\n"
              "/Z1\n"
              "/E1 to where it is: allowed\n"
              "(41,211)  A template moves only from one zone to another\n"
              "/Z1\n"
              "/TPA out of its equipment: refused\n"
              "/SC\n"
              "(41,209)  SUBE may be nested at most 2 levels deep\n"
              "/SC\n"
              "/SA with /SB into /SC: refused\n"
              "/SB into /SC: allowed\n"
              "- copies, silent\n"
              "/SA with /SB copied into /SC: refused\n"
              "/SB copied into /SC: allowed\n"
              "- member types, silent\n"
              "a negative box in an equipment: refused\n"
              "a negative box in a box: allowed\n"
              "- attribute copies, silent\n"
              "SPRE from an elbow to a tee: refused\n"
              "SPRE from an elbow to an elbow: allowed\n"
              "- template rules unchecked\n"
              "refused with message 207\n"
              "status 0\n");
}

}  // namespace
}  // namespace krv::testing
