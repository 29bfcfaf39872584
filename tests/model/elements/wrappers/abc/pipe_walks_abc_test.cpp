// The piping wrappers on the sample's second pipe: world arrive and leave
// data, bores, the branch ends, the walks along /P2/B1, its linked run and
// straight legs, the connected branch at the tee, and the elbows and bends
// made before and after a component.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "abc_checks.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "model/elements/wrappers/muvo_branch_ends.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "piping/autorouter/router/component_placing.h"
#include "piping/router/router/specification_choice.h"
#include "module/krvmain/router_state.h"
#include "geometry/values/router_angles.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

// Lists up to the given number of neighbours after the start, which is not itself listed. Reaching
// the end prints "null" once and stops: three steps from /P2-E2 give its tube, the branch's tail
// and null.
std::string walk_from(const MUVO_Element& start, int steps) {
    std::string out;
    std::unique_ptr<MUVO_Element> at(start.nextElement());
    for (int i = 0; i < steps; ++i) {
        out += (i == 0 ? "" : ", ") + kind_and_name(at.get());
        if (at == nullptr) break;
        // The next wrapper is made from the present one before reset deletes that one, so a single
        // owner is enough for the whole walk.
        at.reset(at->nextElement());
    }
    return out;
}

// Counts direct members by following the siblings until one is not valid; an element with no
// members gives 0.
int members_of(std::string_view name) {
    int count = 0;
    for (DB_Element m = named(name)->mrbFirstMember(); m.isOK(); m = m->mrbNext()) ++count;
    return count;
}

// Reads the sample first and changes it afterwards: positions, ends, walks and lists come before
// anything is created. Components created later are deleted before the next check, because the
// member counts are compared with one taken at the start and the placing and choice records hold
// the latest call.
int pipe_walk_checks() {
    prepare_wrapper_checks();
    MUVO_Auto_ElementFactory automatic;
    MUVO_Element::setFactory(&automatic);
    check_output_line("--- checks");
    // The two points lie 50.80 from the corner (0, 2000, 1000): the arrive point below it at z
    // 949.20, the leave point beside it at x 50.80. The directions point outwards from the corner,
    // down and along x, and are not opposite, which fits the elbow answer 1.
    const MUVO_PipeElement elbow(named("/P2-E1"));
    check_output_line("/P2-E1 arrive " + text(elbow.getAPOS()) + " leave " + text(elbow.getLPOS()) + " directions " +
                      text(elbow.getADIR()) + " " + text(elbow.getLDIR()) + " elbow " +
                      std::to_string(elbow.behavesAsElbow()));
    const MUVO_PipeElement valve(named("/P2-V1"));
    // The valve is the contrast to the elbow: its directions are exactly opposite along x, so it
    // does not behave as an elbow. The vector tested for parallelism is its own arrive direction.
    check_output_line("/P2-V1 directions " + text(valve.getADIR()) + " " + text(valve.getLDIR()) + " parallel " +
                      std::to_string(valve.isParallel(D3_Vector(-1, 0, 0))) + " elbow " +
                      std::to_string(valve.behavesAsElbow()) + " bores " + text(valve.getABOR()) + " " +
                      text(valve.getLBOR()) + " angles " + text(valve.getArriveAngle()) + " " +
                      text(valve.getLeaveAngle()) + " lock " + std::to_string(valve.getRLOCK()));
    // A branch and a pipe are put in the component wrapper to see what an owner answers: the
    // branch has an outside diameter of 60.30, the same as its tail, while the pipe gives 0.00.
    const MUVO_PipeElement branch(named("/P2/B1"));
    const MUVO_PipeElement pipe(named("/P2"));
    check_output_line("outside diameters: branch " + text(branch.getAOD()) + " pipe " + text(pipe.getAOD()) +
                      ", tail " + text(MUVO_TposElement(named("/P2/B1")).getAOD()));

    const MUVO_HposElement head(named("/P2/B1"));
    const MUVO_TposElement tail(named("/P2/B1"));
    check_output_line("head " + head.getDBName() + " at " + text(head.getHPOS()) + " " + text(head.getHDIR()) +
                      " connected " + std::to_string(head.isConnected()) + " free " + std::to_string(head.isFreeEnd()) +
                      " set " + std::to_string(head.isFreeEndSet()));
    // The second branch's head is the joined counterpart of the free head above.
    const MUVO_HposElement joined(named("/P2/B2"));
    check_output_line("head of /P2/B2 connected " + std::to_string(joined.isConnected()) + " positioned " +
                      std::to_string(joined.isPositioned()));
    // The three wrappers stand for the same element, /P2/B1, so the reference alone cannot tell
    // them apart. The tail sorts before the head, and an end is unequal to a plain wrapper of its
    // branch whichever side of the comparison it is on.
    const MUVO_Element plain(named("/P2/B1"));
    check_output_line("order: tail < head " + std::to_string(tail < head) + ", head < tail " +
                      std::to_string(head < tail) + ", head == plain " + std::to_string(head == plain) +
                      ", plain == head " + std::to_string(plain == head));

    // The walk alternates between tubes and components where there is tube: the branch's own tube
    // comes first, then /P2-E1, then the tube that elbow carries.
    check_output_line("from the head: " + walk_from(head, 3));
    const MUVO_PipeElement last(named("/P2-E2"));
    check_output_line("from /P2-E2: " + walk_from(last, 3));
    {
        // The same walk depends on the registered factory: under the editor it ends after the
        // tube, without the tail. The editor lives in this block alone, so the automatic factory
        // must be registered again before the block closes.
        MUVO_EE_ElementFactory editor;
        MUVO_Element::setFactory(&editor);
        check_output_line("under the editor: " + walk_from(last, 3));
        MUVO_Element::setFactory(&automatic);
    }
    MUVO_ElementList list;
    // The linked run reaches flange and gasket on both sides of the valve and leaves out the valve
    // itself.
    MUVO_PipeElement(named("/P2-V1")).getLinkedObjects(list);
    check_output_line("linked with /P2-V1: " + listed(list));
    list.clear();
    // The leg holds 11 entries with the valve among them. On the arrive side a tube stands before
    // its carrier, as with /P2-E1 and /P2-T1; on the leave side it stands after it, as with
    // /P2-FL2.
    MUVO_PipeElement(named("/P2-V1")).getLegItems(list);
    check_output_line("leg of /P2-V1 (" + std::to_string(list.size()) + "): " + listed(list));
    list.clear();
    MUVO_PipeElement(named("/P2-E1")).getHeadObject(list);
    // Called on the same list without clearing it, so an entry from /P2-E3 would show up behind
    // the first. The expected text has just the head of /P2/B1.
    MUVO_PipeElement(named("/P2-E3")).getHeadObject(list);
    check_output_line("head objects of /P2-E1 and /P2-E3: " + listed(list));
    list.clear();
    MUVO_PipeElement tee(named("/P2-T1"));
    // Two views of one connection: this call gives the connected branch as a plain wrapper, the
    // one below gives the end of that branch which meets the tee, its head.
    tee.getAssociatedBranches(list);
    check_output_line("branches at the tee: " + listed(list));
    list.clear();
    tee.getAssociatedObjects(list);
    check_output_line("objects at the tee: " + listed(list));

    // The list's tube operations around /P2-E1.
    {
        const DB_Element branch_words = named("/P2/B1");
        // A tube has no words of its own here: it is its carrier's two words with the type
        // NOUN_TUBI added. Without the type the reference would name the carrier.
        const auto tube_of = [](const DB_Element& carrier) {
            return std::make_unique<MUVO_TubiElement>(
                DB_Element(DB_Ref(carrier->asPointer()[0], carrier->asPointer()[1], NOUN_TUBI)));
        };
        MUVO_ElementList tubes;
        // A component and a tube are both offered, but the count printed is 1: this way of adding
        // keeps tubes and passes over the component.
        tubes.addTubiObjectToList(std::make_unique<MUVO_PipeElement>(named("/P2-E1")).release());
        tubes.addTubiObjectToList(tube_of(named("/P2-E1")).release());
        std::string line = "tubes kept " + std::to_string(tubes.size());
        tubes.addObjectToList(tube_of(branch_words).release());
        tubes.addObjectToList(std::make_unique<MUVO_PipeElement>(named("/P2-E1")).release());
        tubes.addObjectToList(std::make_unique<MUVO_PipeElement>(named("/P2-T1")).release());
        // At this point the list holds the tubes of /P2-E1 and /P2/B1 and the components /P2-E1
        // and /P2-T1. Removing the elbow takes its own tube and also the branch's first tube,
        // which leads up to it, so /P2-T1 alone remains. The temporary wrapper is merely compared
        // with and stays owned here.
        tubes.removeObjectAndTubiFromList(std::make_unique<MUVO_PipeElement>(named("/P2-E1")).get());
        line += ", around /P2-E1 removed: " + listed(tubes);
        tubes.clear();
        // The list is given the copy, since the temporary it is made from is deleted at the end of
        // this statement.
        tubes.addObjectToList(std::make_unique<MUVO_PipeElement>(named("/P2-E1")).get()->objectCopy());
        // The branch's tube is expected in front of /P2-E1, while the elbow's own tube, offered
        // next, is not added. Both are passed with get(), so they are deleted after their calls
        // and the list must not keep these pointers.
        tubes.addEndUnconnTubiToList(tube_of(branch_words).get());
        tubes.addEndUnconnTubiToList(tube_of(named("/P2-E1")).get());
        line += "; the head's tube added: " + listed(tubes);
        check_output_line(line);
    }

    // Creation: an elbow with geometry is chosen from the specification and
    // placed, then taken away again so that the walks below see the sample.
    const int before = members_of("/P2/B1");
    MUVO_PipeElement b1(named("/P2/B1"));
    // Called on a branch, "after" means after its head, so the new elbow must be the first member.
    // The last argument is read back as the lock: 0 here, 1 for the bend below.
    std::unique_ptr<MUVO_PipeElement> made(b1.createBendOrElbowAfter(NOUN_ELBO, 0));
    const bool first = made != nullptr && named("/P2/B1")->mrbFirstMember() == made->element();
    // -9 marks a creation that failed; it differs from the locks expected here and from the -1 the
    // valve shows above.
    check_output_line("elbow after the branch " + kind_of(made.get()) + " first " + std::to_string(first) + " lock " +
                      std::to_string(made == nullptr ? -9 : made->getRLOCK()));
    // Deletes the element from the design; the wrapper object itself is still freed by its
    // unique_ptr.
    if (made != nullptr) made->deleteElement_NoUpdate();
    MUVO_PipeElement b2(named("/P2/B2"));
    // Called on a branch, "before" works from the tail, so the bend goes to the end of the
    // members, behind /P2-E4.
    std::unique_ptr<MUVO_PipeElement> bend(b2.createBendOrElbowBefore(NOUN_BEND, 1));
    const bool appended = bend != nullptr && named("/P2-E4")->mrbNext() == bend->element();
    check_output_line("bend before /P2/B2's tail " + kind_of(bend.get()) + " after /P2-E4 " + std::to_string(appended) +
                      " lock " + std::to_string(bend == nullptr ? -9 : bend->getRLOCK()));
    if (bend != nullptr) bend->deleteElement_NoUpdate();
    // A tee is neither bend nor elbow: the call gives null and the member count must not change.
    // The difference can be 0 because the elbow made above has already been deleted.
    std::unique_ptr<MUVO_PipeElement> tee_made(b1.createBendOrElbowAfter(NOUN_TEE, 0));
    check_output_line("a tee " + kind_of(tee_made.get()) + " members " + std::to_string(members_of("/P2/B1") - before));
    // Clears the recorded calls, so that the count printed below belongs to the next creation
    // alone.
    romsel_forget_arguments();
    MUVO_PipeElement e1(named("/P2-E1"));
    std::unique_ptr<MUVO_PipeElement> placed(
        e1.createBendOrElbowAfter(NOUN_ELBO, D3_Point(0, 2000, 500), D3_Vector(0, 0, -1), D3_Vector(0, 0, 1), 0));
    // Two choices are made, the component and then its leave tube, and the record shows the last
    // one. That is why the comparison with ATT_SPRE gives 0. The element words must be positive
    // and differ from those of /P2-E1, which shows that the choice was made for the new component.
    const RomselArguments& chosen = romsel_last_arguments();
    check_output_line("with geometry " + kind_of(placed.get()) + " members " +
                      std::to_string(members_of("/P2/B1") - before) + ", choice of " + std::to_string(chosen.calls) +
                      " code " + std::to_string(chosen.attribute == ATT_SPRE->hashValue()) + " bore " +
                      text(chosen.bore) + " direction " + std::to_string(chosen.direction) + " words " +
                      std::to_string(chosen.element[0] > 0 && chosen.element != sample_words("/P2-E1")));
    if (placed != nullptr) placed->deleteElement_NoUpdate();
    // The placing is handed the owner's co-ordinates as single reals and
    // the real -1.
    romdex_forget_arguments();
    MUVO_PipeElement v1(named("/P2-V1"));
    const bool moved = v1.reposition(D3_Point(900, 2000, 1000), D3_Vector(-1, 0, 0), D3_Vector(1, 0, 0), true);
    // Taken as a copy, so the values printed further down are those of the reposition whatever is
    // recorded later.
    const RomdexArguments placing = romdex_last_arguments();
    const bool chosen_spec = v1.select(-1.0);
    const bool chosen_leave = v1.selectLSTU(50.0);
    // This has to be the last of the three choices, because the check after it reads the latest
    // record: though called on the valve, it must have chosen for the branch /P2/B1 under
    // ATT_HSTU.
    const bool chosen_head = v1.selectHSTU(-1.0);
    const bool head_of_branch = romsel_last_arguments().element == sample_words("/P2/B1") &&
                                romsel_last_arguments().attribute == ATT_HSTU->hashValue();
    check_output_line("reposition " + std::to_string(moved) + " calls " + std::to_string(placing.calls) +
                      " own words " + std::to_string(placing.element == sample_words("/P2-V1")) + " at " +
                      text(D3_Point(placing.position[0], placing.position[1], placing.position[2])) + " arrive " +
                      text(D3_Vector(placing.arrive[0], placing.arrive[1], placing.arrive[2])) + " real " +
                      text(placing.selection) + "; choices " + std::to_string(chosen_spec) +
                      std::to_string(chosen_leave) + std::to_string(chosen_head) + " head tube of the branch " +
                      std::to_string(head_of_branch));

    // An end made current is its neighbouring component; with none, the
    // branch itself.
    tail.setCE_NoUpdate();
    const bool at_last = current_reference() == sample_words("/P2-E2");
    // A new branch without members serves as the case with no neighbouring component. The expected
    // text has two extra lines here, /P2-E2 and BRAN 3 of PIPE /P2, naming the two elements made
    // current, and none for the tail without a host.
    DB_Element empty = DB_Element(named("/P2"))->create(1000, NOUN_BRAN);
    MUVO_TposElement(empty).setCE_NoUpdate();
    const bool at_branch = current_reference() == std::array<int32_t, 2>{empty->asPointer()[0], empty->asPointer()[1]};
    // A tail built on a default element has no branch to fall back on, so the current element must
    // stay where the previous call put it.
    MUVO_TposElement(DB_Element()).setCE_NoUpdate();
    const bool unmoved = current_reference() == std::array<int32_t, 2>{empty->asPointer()[0], empty->asPointer()[1]};
    // The temporary branch is deleted after both comparisons, since they read its words.
    empty->elDelete();
    check_output_line("tail made current: last component " + std::to_string(at_last) + ", empty branch " +
                      std::to_string(at_branch) + ", no host " + std::to_string(unmoved));
    // The branch's words with the tube type name the tube that leaves its head, the same one the
    // walk from the head meets first.
    const MUVO_TubiElement first_tube(
        DB_Element(DB_Ref(sample_words("/P2/B1")[0], sample_words("/P2/B1")[1], NOUN_TUBI)));
    // The tube is raised to the branch that owns it, as a plain wrapper which the caller has to
    // delete.
    const std::unique_ptr<MUVO_Element> owner_branch(first_tube.asSignificantElement());
    check_output_line("the first tube stands for " + MUVO_Element(first_tube.getAssociatedElement()).getDBName() +
                      ", belongs to " + kind_and_name(owner_branch.get()) + ", movable " +
                      std::to_string(MUVO_TubiElement(first_tube).getIsMovable()));
    check_output_line("kernel error " + std::to_string(db_last_error()));
    MUVO_Element::setFactory(nullptr);
    check_output_line("--- end");
    return 0;
}

// The straight leg through /P2-V1 with the tolerances the module starts
// with: its elbows bend by far more than 0.001 radian, its flanges, gaskets
// and valve not at all.
int fresh_leg_checks() {
    // Calls the families alone, because the other preparation would set half a degree as the
    // angle, and this check is about the starting values.
    prepare_wrapper_families();
    router_settings_start();
    MUVO_Auto_ElementFactory automatic;
    MUVO_Element::setFactory(&automatic);
    check_output_line("--- checks");
    // -1 cannot be mistaken for a tolerance, so a value left unset would be visible in the printed
    // line.
    double angle = -1.0;
    double distance = -1.0;
    qromto_degrees(angle, distance);
    char tolerances[80];
    // The starting 0.001 radian shows as 0.001 * 180 / pi, or 0.0573 degrees.
    std::snprintf(tolerances, sizeof tolerances, "tolerances %.4f degrees %.1f mm", angle, distance);
    check_output_line(tolerances);
    MUVO_ElementList list;
    // The expected leg is the same 11 entries as with the wider tolerance of half a degree in the
    // other test.
    MUVO_PipeElement(named("/P2-V1")).getLegItems(list);
    check_output_line("leg of /P2-V1 (" + std::to_string(list.size()) + "): " + listed(list));
    MUVO_Element::setFactory(nullptr);
    return 0;
}

class PipeWrappersOnAbc : public ProjectCommands {};

TEST_F(PipeWrappersOnAbc, AFreshSessionsStraightLegRunsFromBendToBend) {
    const Outcome outcome = check_on_design(fresh_leg_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // This function prints no end marker, so the expected text stops at the leg.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "tolerances 0.0573 degrees 1.0 mm\n"
              "leg of /P2-V1 (11): Tubi tube of /P2-E1; Pipe /P2-E1; Tubi tube of /P2-T1; Pipe /P2-T1; Pipe /P2-FL1; "
              "Pipe /P2-G1; Pipe /P2-V1; Pipe /P2-G2; Pipe /P2-FL2; Tubi tube of /P2-FL2; Pipe /P2-E2\n");
}

TEST_F(PipeWrappersOnAbc, SecondPipe) {
    const Outcome outcome = check_on_design(pipe_walk_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // Numbers are rounded to two decimals before they reach this text, so a shift smaller than
    // that can go unnoticed, while a change in the order of list entries cannot.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/P2-E1 arrive (0.00 2000.00 949.20) leave (50.80 2000.00 1000.00) directions (0.00 0.00 -1.00) (1.00 "
              "0.00 0.00) elbow 1\n"
              "/P2-V1 directions (-1.00 0.00 0.00) (1.00 0.00 0.00) parallel 1 elbow 0 bores 50.00 50.00 angles 0.00 "
              "0.00 lock -1\n"
              "outside diameters: branch 60.30 pipe 0.00, tail 60.30\n"
              "head HPOS of Branch /P2/B1 at (0.00 2000.00 0.00) (0.00 0.00 1.00) connected 0 free 1 set 1\n"
              "head of /P2/B2 connected 1 positioned 1\n"
              "order: tail < head 1, head < tail 0, head == plain 0, plain == head 0\n"
              "from the head: Tubi tube of /P2/B1, Pipe /P2-E1, Tubi tube of /P2-E1\n"
              "from /P2-E2: Tubi tube of /P2-E2, Tpos TPOS of Branch /P2/B1, null\n"
              "under the editor: Tubi tube of /P2-E2, null\n"
              "linked with /P2-V1: Pipe /P2-FL1; Pipe /P2-G1; Pipe /P2-G2; Pipe /P2-FL2\n"
              "leg of /P2-V1 (11): Tubi tube of /P2-E1; Pipe /P2-E1; Tubi tube of /P2-T1; Pipe /P2-T1; Pipe /P2-FL1; "
              "Pipe /P2-G1; Pipe /P2-V1; Pipe /P2-G2; Pipe /P2-FL2; Tubi tube of /P2-FL2; Pipe /P2-E2\n"
              "head objects of /P2-E1 and /P2-E3: Hpos HPOS of Branch /P2/B1\n"
              "branches at the tee: Plain /P2/B2\n"
              "objects at the tee: Hpos HPOS of Branch /P2/B2\n"
              "tubes kept 1, around /P2-E1 removed: Pipe /P2-T1; the head's tube added: Tubi tube of /P2/B1; "
              "Pipe /P2-E1\n"
              "elbow after the branch Pipe first 1 lock 0\n"
              "bend before /P2/B2's tail Pipe after /P2-E4 1 lock 1\n"
              "a tee null members 0\n"
              // Its component, then its leave tube, are chosen.
              "with geometry Pipe members 1, choice of 2 code 0 bore -1.00 direction 1 words 1\n"
              // The valve's component and leave tube and the branch's head
              // tube are chosen from /A1.
              "reposition 1 calls 1 own words 1 at (900.00 2000.00 1000.00) arrive (-1.00 0.00 0.00) real -1.00; "
              "choices 111 head tube of the branch 1\n"
              "/P2-E2\n"
              "BRAN 3 of PIPE /P2\n"
              "tail made current: last component 1, empty branch 1, no host 1\n"
              "the first tube stands for /P2-T1, belongs to Plain /P2/B1, movable 1\n"
              "kernel error 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
