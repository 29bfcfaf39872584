// The sample's section planes, its hanger and structure, and the checks of
// bends, elbows and implied tubes on elements made for the test in the
// sample's pipes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "abc_checks.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/error_state.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_element_list.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_plant_elements.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "model/elements/wrappers/muvo_tubi_element.h"
#include "project_commands_fixture.h"

namespace krv::testing {
namespace {

// The result of the dictionary lookup is dereferenced at once, so the name has to be one the
// dictionary knows; the checks use it for NORM and PLRF.
const DB_Attribute& by_name(const char* name) { return *DB_Attribute::findAttribute(std::string(name)); }

// The owner arrives as a const handle and create is called on a local copy. A copied handle still
// names the same element, so the new member lands in the given owner. The callers delete what they
// make when it would disturb a later check.
DB_Element made_in(const DB_Element& owner, const DB_Noun* type) {
    DB_Element parent = owner;
    return parent->create(1000, type);
}

// The normal is printed as stored while the axes of the orientation have unit length: /S1-PP1
// shows the normal (0 0 2000) with a first axis of (0 0 1).
std::string plane_line(const char* name) {
    const MUVO_SectionElement plane(named(name));
    return std::string(name) + " position " + text(plane.getPosition()) + " normal " + text(plane.getNormal()) +
           " orientation " + text(plane.getOrientation());
}

// The printed lines are compared as one text with the expectation in
// SectionPlanesHangerAndStructure, so a changed line, or a changed order of lines, has to be
// changed there too. The steps also edit the design as they go, which makes their order part of
// the check.
int plane_checks() {
    prepare_wrapper_checks();
    MUVO_SP_ElementFactory planes;
    // The installed factory is a local object and setFactory takes its address. It therefore has
    // to be replaced or cleared before this function returns, which happens further down, first
    // with the automatic factory and at the end with null.
    MUVO_Element::setFactory(&planes);
    check_output_line("--- checks");
    for (const char* name : {"/S1-FP1", "/S1-PP1", "/S1-SP1"}) check_output_line(plane_line(name));
    MUVO_SectionElement sweep(named("/S1-SP1"));
    MUVO_ElementList vertices;
    const bool associated = sweep.getAssociatedObjects(vertices);
    check_output_line("vertices " + std::to_string(associated) + " " + kind_of(vertices.getFirst()) + " " +
                      std::to_string(vertices.size()) + " extrusion " + text(sweep.getExtrusionDir()) +
                      ", of a plane " +
                      std::to_string(MUVO_SectionElement(named("/S1-FP1")).getAssociatedObjects(vertices)));
    // The sweep has three vertices, so first member, next and next again reaches the last one.
    // Nothing follows it to give a direction: its normal is expected to be zero and its
    // orientation to fall back to the plain x, y and z axes.
    const DB_Element second = named("/S1-SP1")->mrbFirstMember()->mrbNext();
    const DB_Element third = second->mrbNext();
    const MUVO_SectionElement last(third);
    check_output_line("last vertex normal " + text(last.getNormal()) + " orientation " + text(last.getOrientation()));
    MUVO_SectionElement middle(second);
    // The transform joins a quarter turn about z with an offset of 10 along x. A vertex accepts it
    // and ends at x = 10, while the sweep refuses a shift and the fixed plane refuses a turn,
    // which gives the flags 0, 1 and 0.
    D3_Matrix quarter;
    quarter.rotateZ(90.0);
    const bool turned = middle.rotate(D3_Transform(quarter, D3_Vector(10, 0, 0)));
    check_output_line("shift of the sweep " + std::to_string(sweep.shift(D3_Vector(1, 0, 0))) + ", turned vertex " +
                      std::to_string(turned) + " at " + text(middle.getPosition()) + ", turn of the fixed plane " +
                      std::to_string(MUVO_SectionElement(named("/S1-PP1")).rotate(D3_Transform(quarter, D3_Vector()))));
    // A normal of (-1 0 0) checks that the axes stay right-handed when the plane faces backwards.
    // The first axis follows the normal, y stays (0 1 0), and their cross product gives (0 0 -1)
    // for the third.
    const DB_Element back = made_in(named("/S1-PLANES"), NOUN_FPLA);
    DB_Element(back)->putAtt(by_name("NORM"), D3_Vector(-1, 0, 0));
    check_output_line("a plane facing back: " + text(MUVO_SectionElement(back).getOrientation()));
    // The extra plane is removed before the factory is asked for the planes of /E1, so it can't
    // show up in that list.
    MUVO_SectionElement(back).deleteElement_NoUpdate();
    MUVO_ElementList found;
    planes.getAssociatedPlanes(named("/E1"), found);
    check_output_line("planes of /E1 " + listed(found));
    // A view section naming no plane lists nothing.
    const DB_Element section = made_in(named("/E2"), NOUN_VSEC);
    // PLRF is pointed at the owner of the planes instead of at a plane.
    DB_Element(section)->putAtt(by_name("PLRF"), named("/S1-PLANES"));
    // The list still holds /S1-FP1 from the previous call. The expected "(empty)" thus also checks
    // that getAssociatedPlanes drops old entries when it finds nothing.
    planes.getAssociatedPlanes(named("/E2"), found);
    check_output_line("planes of /E2 " + listed(found));

    MUVO_Auto_ElementFactory automatic;
    // The plane checks are over, and the wrappers from here on are made with the automatic factory
    // in place.
    MUVO_Element::setFactory(&automatic);
    MUVO_HangElement attachment(named("/H1-A1"));
    MUVO_ElementList around;
    // The expected list holds three wrappers: the head and the tail of /H1 and the attachment
    // itself.
    const bool hanger = attachment.getAssociatedObjects(around);
    // nextElement hands over a wrapper the caller owns. The temporary unique_ptr keeps it alive
    // until the whole line is built and then deletes it; here there is no next element and the
    // text is "next null".
    check_output_line("around the attachment " + std::to_string(hanger) + " " + listed(around) + ", next " +
                      kind_and_name(std::unique_ptr<MUVO_Element>(attachment.nextElement()).get()));
    MUVO_StruElement frame(named("/FRAME"));
    DB_Element gone = made_in(named("/VESSEL"), NOUN_BOX);
    // HIER gets three references, and the box among them is deleted right afterwards, so the frame
    // keeps a reference to an element that no longer exists. getConnected has to leave it out. The
    // other two come out with /VESSEL first although /BEAM1 was written first, because a wrapper
    // list sorts by reference.
    DB_Element(named("/FRAME"))->putAtt(*ATT_HIER, std::vector<DB_Element>{named("/BEAM1"), gone, named("/VESSEL")});
    gone->elDelete();
    MUVO_ElementList connected;
    frame.getConnected(connected);
    check_output_line("connected to the frame " + listed(connected));
    // A zero here shows that following the reference to the deleted box left no error behind in
    // the kernel.
    check_output_line("kernel error " + std::to_string(db_last_error()));
    // The factory goes out of scope on return, so the installed pointer must not outlive it.
    MUVO_Element::setFactory(nullptr);
    check_output_line("--- end");
    return 0;
}

// The answers become one digit per angle in the order given, so "110" means that the first two
// angles pass and the third fails.
std::string valid_angles(const MUVO_PipeElement& pipe, const std::vector<double>& angles) {
    std::string out;
    for (const double a : angles) out += std::to_string(pipe.isValidAngle(a));
    return out;
}

// The two wrappers of the new elbow and bend are built once and kept while the attributes below
// them change. The answers differ after each putAtt, so a wrapper that remembered its first
// reading would fail here. The output is compared as one text in ComponentsAndTubes.
int component_checks() {
    prepare_wrapper_checks();
    MUVO_Auto_ElementFactory automatic;
    MUVO_Element::setFactory(&automatic);
    check_output_line("--- checks");
    const DB_Element branch = named("/P2/B1");
    DB_Element elbow = made_in(branch, NOUN_ELBO);
    DB_Element bend = made_in(branch, NOUN_BEND);
    const MUVO_PipeElement elbow_wrapper(elbow);
    const MUVO_PipeElement bend_wrapper(bend);
    const MUVO_PipeElement tee(named("/P2-T1"));
    // Without RANANG the type of the component decides. The elbow takes 90 but not 89.999, the
    // bend takes 37, and the tee refuses even 90.
    check_output_line("no ranges: elbow " + valid_angles(elbow_wrapper, {90.0, 89.999}) + " bend " +
                      valid_angles(bend_wrapper, {37.0}) + " tee " + valid_angles(tee, {90.0}));
    // The values are read in pairs as 30 to 60 and 80 to 100. 45 lies in the first pair, 100 sits
    // on the closed upper end of the second, and 70 falls in the gap, hence "110".
    elbow->putAtt(*ATT_RANANG, std::vector<double>{30, 60, 80, 100});
    check_output_line("ranges (30 60 80 100): " + valid_angles(elbow_wrapper, {45, 100, 70}));
    // The 80 has no partner and forms no range, not even for 80 itself: 45 passes, while 80 and 90
    // fail.
    elbow->putAtt(*ATT_RANANG, std::vector<double>{30, 60, 80});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    check_output_line("odd ranges (30 60 80): " + valid_angles(elbow_wrapper, {45, 80, 90}));
    // Comparisons with NaN are false, so the pair (NaN 60) admits nothing and 45 fails. The NaN
    // must still hold its place: if it were dropped, the pairs would shift to 60 to 80 with 100
    // left over, and 90 would fail instead of passing.
    elbow->putAtt(*ATT_RANANG, std::vector<double>{nan, 60, 80, 100});
    check_output_line("a range with NaN: " + valid_angles(elbow_wrapper, {45, 90}));

    // Starting from a negative value makes it plain whether getValidRadius has written a result.
    // With no radii stored it returns false, although isValidRadius accepts 200.
    double radius = -1.0;
    check_output_line("no radii: valid " + std::to_string(bend_wrapper.isValidRadius(200)) + " preferred " +
                      std::to_string(bend_wrapper.getValidRadius(radius)));
    bend->putAtt(*ATT_RANRAD, std::vector<double>{0, 300, 150, 600});
    // The expected choice is 150, the smallest positive value wherever it stands in the list; the
    // leading 0 is passed over. 200 is valid without being listed, and 700 lies above the largest
    // value and is refused.
    const bool preferred = bend_wrapper.getValidRadius(radius);
    check_output_line("radii (0 300 150 600): preferred " + std::to_string(preferred) + " " + text(radius) +
                      " valid 200 " + std::to_string(bend_wrapper.isValidRadius(200)) + " 700 " +
                      std::to_string(bend_wrapper.isValidRadius(700)));
    bend->putAtt(*ATT_RANRAD, std::vector<double>{nan, 400, 250});
    // Without this reset the 150 from the previous check would still be in the variable, and a
    // call that wrote nothing could go unnoticed. With (NaN 400 250) the answer has to be 250.
    radius = -1.0;
    const bool skipped = bend_wrapper.getValidRadius(radius);
    check_output_line("radii (NaN 400 250): " + std::to_string(skipped) + " " + text(radius));
    // The elbow still carries the four values set last, the NaN included, and four are expected
    // back.
    std::vector<double> angles;
    elbow_wrapper.getPermissibleAngles(angles);
    check_output_line("permissible angles " + std::to_string(angles.size()));

    check_output_line("placeholder " + std::to_string(elbow_wrapper.isBLOB()));
    // Setting SPRE turns the same wrapper from a placeholder into a selected component: isBLOB
    // goes from 1 to 0 and isSelected answers 1.
    elbow->putAtt(*ATT_SPRE, named("/A1-ELBO-50-SR"));
    check_output_line("selected " + std::to_string(elbow_wrapper.isBLOB()) + " " +
                      std::to_string(elbow_wrapper.isSelected()));
    // The elbow goes first, so that the bend is the component left at the tail end of the branch.
    // Its wrapper is not asked again after this.
    elbow->elDelete();
    // The placeholder last in its branch borrows the tail's bore.
    check_output_line("last placeholder bore " + text(bend_wrapper.getABOR()) + " tail bore " +
                      text(branch->getDouble(*ATT_TBOR)));
    bend->elDelete();
    // An attachment without a bore before the reducer of /B1.
    DB_Element attachment = named("/R1")->createBefore(NOUN_ATTA);
    check_output_line("attachment before the reducer " + text(MUVO_PipeElement(attachment).getABOR()) + " reducer " +
                      text(MUVO_PipeElement(named("/R1")).getABOR()));
    attachment->elDelete();

    // Implied tubes of branches made for the test.
    const auto tube_line = [&](const D3_Point& tail, const D3_Vector& head_direction, const D3_Vector& tail_direction,
                               double head_bore, double tail_bore) {
        // The branch has a head and a tail but no members, so its one implied tube runs straight
        // from head to tail.
        DB_Element run = made_in(named("/P2"), NOUN_BRAN);
        run->putAtt(*ATT_HPOS, D3_Point(0, 0, 0));
        run->putAtt(*ATT_HDIR, head_direction);
        run->putAtt(*ATT_TPOS, tail);
        run->putAtt(*ATT_TDIR, tail_direction);
        run->putAtt(*ATT_HBOR, head_bore);
        run->putAtt(*ATT_TBOR, tail_bore);
        run->putAtt(*ATT_LHEA, true);
        run->putAtt(*ATT_LTAI, true);
        // An implied tube is not stored as an element of its own. It is addressed with the two
        // reference words of its carrier, here the branch, and the type TUBI.
        const MUVO_TubiElement tube(DB_Element(DB_Ref(run->asPointer()[0], run->asPointer()[1], NOUN_TUBI)));
        // The answer is taken while the branch still exists, since the tube wrapper refers to it.
        // Deleting the branch afterwards keeps the calls independent of one another.
        const bool orthogonal = tube.isOrthogonal();
        run->elDelete();
        return std::to_string(orthogonal);
    };
    // The short tube ends at (0.6 0.4 -0.9), about 1.15 away with no component reaching 1, and
    // passes although its end directions stand at right angles. The tube of 1.2 along x passes
    // with its directions facing each other and equal bores, and fails once the bores are 50 and
    // 80.
    check_output_line(
        "tubes: short " + tube_line(D3_Point(0.6, 0.4, -0.9), D3_Vector(0, 1, 0), D3_Vector(1, 0, 0), 50, 50) +
        " in line " + tube_line(D3_Point(1.2, 0, 0), D3_Vector(1, 0, 0), D3_Vector(-1, 0, 0), 50, 50) +
        " bores apart " + tube_line(D3_Point(1.2, 0, 0), D3_Vector(1, 0, 0), D3_Vector(-1, 0, 0), 50, 80));
    {
        DB_Element run = made_in(named("/P2"), NOUN_BRAN);
        run->putAtt(*ATT_HREF, named("/P2-T1"));
        // No position is set on this branch and it has no member, so the tube has nothing to stand
        // for. It is expected to report the origin and the plain axes.
        const MUVO_TubiElement tube(DB_Element(DB_Ref(run->asPointer()[0], run->asPointer()[1], NOUN_TUBI)));
        check_output_line("joined branch without members: associated " +
                          std::to_string(tube.getAssociatedElement().exists()) + " at " + text(tube.getPosition()) +
                          " " + text(tube.getOrientation()));
        // The member is added after the tube wrapper was built. The wrapper finds it nonetheless,
        // so the association is looked up at the time of the call.
        DB_Element only = made_in(run, NOUN_VALV);
        check_output_line("with one member the tube stands for it " +
                          std::to_string(tube.getAssociatedElement().element() == only));
        run->elDelete();
    }
    check_output_line("kernel error " + std::to_string(db_last_error()));
    MUVO_Element::setFactory(nullptr);
    check_output_line("--- end");
    return 0;
}

class PlanesAndChecksOnAbc : public ProjectCommands {};

// The status is asserted first: when the run itself failed, the texts are not compared and its
// output and errors are shown instead.
TEST_F(PlanesAndChecksOnAbc, SectionPlanesHangerAndStructure) {
    const Outcome outcome = check_on_design(plane_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "/S1-FP1 position (0.00 0.00 500.00) normal (0.00 1.00 0.00) orientation (0.00 1.00 0.00)|(-1.00 0.00 "
              "0.00)|(0.00 0.00 1.00)\n"
              "/S1-PP1 position (0.00 0.00 1000.00) normal (0.00 0.00 2000.00) orientation (0.00 0.00 1.00)|(0.00 1.00 "
              "0.00)|(-1.00 0.00 0.00)\n"
              "/S1-SP1 position (0.00 0.00 0.00) normal (0.00 1000.00 0.00) orientation (0.00 1.00 0.00)|(-1.00 0.00 "
              "0.00)|(0.00 0.00 1.00)\n"
              "vertices 1 Section 3 extrusion (0.00 0.00 1.00), of a plane 0\n"
              "last vertex normal (0.00 0.00 0.00) orientation (1.00 0.00 0.00)|(0.00 1.00 0.00)|(0.00 0.00 1.00)\n"
              "shift of the sweep 0, turned vertex 1 at (10.00 1000.00 0.00), turn of the fixed plane 0\n"
              "a plane facing back: (-1.00 0.00 0.00)|(0.00 1.00 0.00)|(0.00 0.00 -1.00)\n"
              "planes of /E1 Section /S1-FP1\n"
              "planes of /E2 (empty)\n"
              "around the attachment 1 Hpos HPOS of Branch /H1; Tpos TPOS of Branch /H1; Hang /H1-A1, next null\n"
              "connected to the frame Equi /VESSEL; Stru /BEAM1\n"
              "kernel error 0\n"
              "--- end\n")
        << outcome.err;
}

// The digits in the expected text are the bool results in printing order, so adding an angle or a
// tube to component_checks means adding its digit at the same place here.
TEST_F(PlanesAndChecksOnAbc, ComponentsAndTubes) {
    const Outcome outcome = check_on_design(component_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "no ranges: elbow 10 bend 1 tee 0\n"
              "ranges (30 60 80 100): 110\n"
              "odd ranges (30 60 80): 100\n"
              "a range with NaN: 01\n"
              "no radii: valid 1 preferred 0\n"
              "radii (0 300 150 600): preferred 1 150.00 valid 200 1 700 0\n"
              "radii (NaN 400 250): 1 250.00\n"
              "permissible angles 4\n"
              "placeholder 1\n"
              "selected 0 1\n"
              "last placeholder bore 50.00 tail bore 50.00\n"
              "attachment before the reducer 50.00 reducer 50.00\n"
              "tubes: short 1 in line 1 bores apart 0\n"
              "joined branch without members: associated 0 at (0.00 0.00 0.00) (1.00 0.00 0.00)|(0.00 1.00 0.00)|(0.00 "
              "0.00 1.00)\n"
              "with one member the tube stands for it 1\n"
              "kernel error 0\n"
              "--- end\n")
        << outcome.err;
}

}  // namespace
}  // namespace krv::testing
