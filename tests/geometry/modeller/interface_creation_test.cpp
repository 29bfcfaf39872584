/*
 * Calls the creation functions of the interface and those that add curves, vertices, facets and
 * sides, then compares what each call leaves behind. A call is judged by the object found under
 * its id through item_of, by the lines a JournalCapture collected while it was alive, and by the
 * messages the fixture gathered. Default tolerances and the default label are shared settings, so
 * a test sets them before it creates the objects that should take them. Refused calls are checked
 * too, for the text of their message and for adding nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_polyhedron.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_polyhedron.h"
#include "geometry/modeller/gm_swept_solid.h"
#include "interface_fixture.h"
#include "journal_capture.h"
#include "modeller_fixture.h"
#include "primitive_checks.h"

namespace {

using gm_testing::item_of;
using gm_testing::JournalCapture;
using gm_testing::ModellerTest;
using gm_testing::square_profile;
using InterfaceCreationTest = ModellerTest;

// Every "#" of the pattern stands for id.
std::string with_id(std::string pattern, int32_t id) {
    // The search restarts at the front after each replacement and still ends, because the digits
    // put in never contain a "#". With id 12, " mark# := [" becomes " mark12 := [", and a line
    // without "#", such as "p0 := rvec (0,0,0)", comes back unchanged.
    for (std::size_t at = pattern.find('#'); at != std::string::npos; at = pattern.find('#')) {
        pattern.replace(at, 1, std::to_string(id));
    }
    return pattern;
}

// One row of the creation table. The call is held as a function so that it runs inside the loop,
// once the journal capture for that row has begun, and not while the table is being built.
struct CreationCase {
    std::string function;
    std::function<int32_t()> create;
    int32_t type_code;
    // 0 for the default facet tolerance in force.
    double facet_tolerance;
    // The journal lines after the profile's, "#" for the new id.
    std::vector<std::string> journal;
};

TEST_F(InterfaceCreationTest, EveryFunctionMakesItsKindWithTheDefaultsInForce) {
    // The two tolerances differ so that the source of an item's value shows. The extrusion is
    // expected to have its profile's 0.3, the revolution the 0.25 in force when it is made, and
    // the ruled solid 0.1 although its profiles were made under 0.3.
    constexpr double kProfileTolerance = 0.3;
    constexpr double kDefault = 0.25;
    gm_SetDefaultFacetTolerance(kProfileTolerance);
    const int32_t profile = square_profile(10);
    const int32_t top = square_profile(10);
    // This must follow both profiles and precede the loop: set earlier, the profiles would be made
    // under 0.25 and the extrusion row could no longer tell the two sources apart.
    gm_SetDefaultFacetTolerance(kDefault);
    gm_SetDefaultLabel(7);
    // The rows with 0.1 expect that value whatever default is set. The last rows capture the
    // profile ids by reference, which holds because the table is used up within this test.
    const std::vector<CreationCase> cases = {
        {"mark", [] { return gm_CreateMark(D3_Point(1, 2, 3)); }, 42, 0.1, {" mark# := [ gmcmrk 1 , 2 , 3 ]"}},
        {"straight",
         [] { return gm_CreateStraight(D3_Point(0, 0, 0), D3_Point(1, 2, 3)); },
         39,
         0.1,
         {"p0 := rvec (0,0,0)", "p1 := rvec (1,2,3)", " str# := [ gmcstr p0 p1 ]"}},
        {"bezier",
         [] { return gm_CreateBezier(D3_Point(0, 0, 0), D3_Point(1, 2, 3), D3_Point(4, 5, 6), 2); },
         40,
         0,
         {"p0 := rvec (0,0,0)", "p1 := rvec (1,2,3)", "pc := rvec (4,5,6)", " bez# := [ gmcbzr p0 p1 pc, 2 ]"}},
        {"arc",
         [] { return gm_CreateArc(D2_Point(0, 0), 1, D2_Point(10, 0)); },
         41,
         0,
         {"p0 := rvec (0,0)", "p1 := rvec (10,0)", " arc# := [ gmcarc p0, 1, p1 ]"}},
        {"box", [] { return gm_CreateBox(0, 0, 0); }, 30, 0.1, {" box# := [ gmcbox 0 , 0 , 0 ]"}},
        {"cylinder", [] { return gm_CreateCylinder(20, 200); }, 29, 0, {" cyl# := [ gmccyl 20 , 200 ]"}},
        {"pyramid",
         [] { return gm_CreatePyramid(1, 2, 3, 4, 5, 6, 7); },
         27,
         0.1,
         {" pyr# := [ gmcpyr 1 , 2 , 3 , 4 , $", "5, 6 , 7 ]"}},
        {"snout",
         [] { return gm_CreateSnout(1, 2, 3, 4, 5); },
         28,
         0,
         {" snout#  :=[ gmcsnt 1 , 2 , 3 , 4 , 5 ]"}},
        {"slope-ended cylinder",
         [] { return gm_CreateSlopeEndedCylinder(10, 200, 1, 2, 3, 4); },
         31,
         0,
         {" slcyl# := [ gmcslc 10 , 200 , 1 , 2 , 3 , 4 ]"}},
        {"null", [] { return gm_CreateNull(); }, 26, 0.1, {" null# := [ gmcnul ]"}},
        {"rectangular torus",
         [] { return gm_CreateRectangularTorus(10, 20, 5, 0, 90); },
         21,
         0,
         {" rtor# := [ gmcrto 10 , 20 , 5 , 0 , 90 ]"}},
        {"circular torus",
         [] { return gm_CreateCircularTorus(10, 20, 0, 90); },
         22,
         0,
         {" ctor# := [ gmccto 10 , 20 , 0 , 90 ]"}},
        {"sphere", [] { return gm_CreateSphere(50); }, 25, 0, {" sph# := [ gmcsph 50 ]"}},
        {"spherical dish", [] { return gm_CreateSphericalDish(50, 10); }, 23, 0, {" sdish# := [ gmcsds 50, 10 ]"}},
        {"elliptical dish",
         [] { return gm_CreateEllipticalDish(50, 20, 5); },
         24,
         0,
         {" edish# := [ gmceds 50, 20, 5 ]"}},
        {"extrusion",
         [&] { return gm_CreateExtrusion(profile, 5); },
         20,
         kProfileTolerance,
         {" extr# := [ gmcxtr prof" + std::to_string(profile) + " , 5 ]"}},
        {"revolution",
         [&] { return gm_CreateRevolution(0, 90, D2_Point(-5, 0), 90, profile); },
         19,
         0,
         {" rev# := [ gmcrev 0 , 90 , -5 , 0 , 90 prof" + std::to_string(profile) + " ]"}},
        {"ruled solid",
         [&] { return gm_CreateRuledSolid(8, profile, top); },
         17,
         0.1,
         {" rsol#  :=[ gmcrsl 8 prof" + std::to_string(profile) + "  prof" + std::to_string(top) + " ]"}},
        {"polyhedron", [] { return gm_CreatePolyhedron(); }, 32, 0.1, {" pol# := [ gmcphd ]"}},
    };
    // Guards the table itself, since a row lost in an edit would otherwise go unnoticed by the
    // loop.
    ASSERT_EQ(cases.size(), 19U);
    for (const CreationCase& c : cases) {
        SCOPED_TRACE(c.function);
        // A new capture for each row keeps the lines of earlier rows out of the comparison.
        JournalCapture journal;
        const int32_t id = c.create();
        // Has to stop the test, not just record a failure, because the next line dereferences
        // whatever the id leads to.
        ASSERT_GT(id, 0);
        GM_Item& item = item_of(id);
        EXPECT_EQ(item.typeCode(), c.type_code);
        EXPECT_EQ(item.label(), 7);
        // The cylinder row holds 0 and so expects 0.25, while the box row holds 0.1 and expects
        // just that.
        EXPECT_DOUBLE_EQ(item.facetTolerance(), c.facet_tolerance == 0 ? kDefault : c.facet_tolerance);
        EXPECT_EQ(item.stateWord(), gm_state_unvalidated);
        std::vector<std::string> expected;
        // The expected lines can only be completed here, as the id is not known before the call.
        for (const std::string& line : c.journal) expected.push_back(with_id(line, id));
        EXPECT_EQ(journal.lines(), expected);
    }
    EXPECT_TRUE(messages().empty());
}

// The label is taken when the item is made: raising the default to 4 leaves the first sphere at 3.
// Both labels are read after the second creation so that a later change to the first would show.
TEST_F(InterfaceCreationTest, LabelIsTheDefaultAtCreationAndIdsDiffer) {
    gm_SetDefaultLabel(3);
    const int32_t first = gm_CreateSphere(10);
    gm_SetDefaultLabel(4);
    const int32_t second = gm_CreateSphere(10);
    EXPECT_NE(first, second);
    EXPECT_EQ(item_of(first).label(), 3);
    EXPECT_EQ(item_of(second).label(), 4);
}

// The call takes the base angles (1, 2) before the top angles (3, 4), whereas the item's text
// lists the top pair first. Four different values make any swap visible.
TEST_F(InterfaceCreationTest, SlopeEndedCylinderHoldsTheTopAnglesFirst) {
    const int32_t id = gm_CreateSlopeEndedCylinder(10, 200, 1, 2, 3, 4);
    const std::string text = gm_testing::text_of(item_of(id));
    EXPECT_NE(text.find("xTopAngle=3 yTopAngle=4 xBaseAngle=1 yBaseAngle=2"), std::string::npos) << text;
}

TEST_F(InterfaceCreationTest, SweptSolidOfAnotherKindOfIdGivesNothing) {
    const int32_t box = gm_CreateBox(1, 1, 1);
    JournalCapture journal;
    // Taken after the box exists, so that the comparison at the end counts only what the calls
    // below make. If the box has id 8, the last id must end at 9, which shows that a refused
    // creation uses up no id.
    const int32_t before = GM_ObjectRegistry::instance().lastId();
    EXPECT_EQ(gm_CreateExtrusion(box, 5), 0);
    EXPECT_EQ(last_text(), "GMCXTR/gm_CreateExtrusion - Invalid Profile id");
    EXPECT_EQ(messages().back().code, 2000);
    // The base is a good profile, made in the argument itself, so the refusal can only come from
    // the box given as top.
    EXPECT_EQ(gm_CreateRuledSolid(5, square_profile(10), box), 0);
    EXPECT_EQ(last_text(), "GMCRSL/gm_CreateRuledSolid (top) - Invalid Profile id");
    // Both ids are bad here, and the last message has to be the one about the base.
    EXPECT_EQ(gm_CreateRuledSolid(5, 0, box), 0);
    EXPECT_EQ(last_text(), "GMCRSL/gm_CreateRuledSolid (base) - Invalid Profile id");
    EXPECT_EQ(gm_CreateRevolution(0, 90, D2_Point(0, 0), 90, 0), 0);
    EXPECT_EQ(last_text(), "GMCREV/gm_CreateRevolution - Invalid Profile id");
    // Only the profile made in between is new.
    EXPECT_EQ(GM_ObjectRegistry::instance().lastId(), before + 1);
    for (const std::string& line : journal.lines()) EXPECT_EQ(line.find("gmcxtr"), std::string::npos);
}

TEST_F(InterfaceCreationTest, AddCurveMakesAnInnerProfileAndAsksForValidation) {
    const int32_t outer = square_profile(10);
    const int32_t extrusion = gm_CreateExtrusion(outer, 5);
    auto& swept = static_cast<GM_SweptSolid&>(item_of(extrusion));
    // A new extrusion starts with the unvalidated state word, so its state is asked for first; the
    // check of stateWord() after gm_AddCurve is then about the effect of adding the curve.
    EXPECT_EQ(swept.state(), gm_state_valid);
    // A square hole from (2, 2) to (4, 4), well inside the outer square that runs from (0, 0) to
    // (10, 10).
    D2_Profile hole(D2_Point(2, 2), 4);
    hole.addSpan(0, D2_Point(4, 2));
    hole.addSpan(0, D2_Point(4, 4));
    hole.addSpan(0, D2_Point(2, 4));
    hole.close(0);
    const int32_t inner = gm_CreateProfile(hole);
    JournalCapture journal;
    gm_AddCurve(inner, extrusion);
    EXPECT_EQ(swept.numberOfProfiles(), 2);
    // Compares addresses, not contents: the solid refers to the very profile object that was
    // passed and holds no copy of it.
    EXPECT_EQ(static_cast<GM_Item*>(&swept.profile(1)), &item_of(inner));
    EXPECT_EQ(swept.stateWord(), gm_state_unvalidated);
    EXPECT_EQ(journal.lines(), std::vector<std::string>{"gmacrv prof" + std::to_string(inner) + "  extr" +
                                                        std::to_string(extrusion) + " "});
    // Each of the two calls gets one id of the wrong kind: first a profile where the swept solid
    // belongs, then an extrusion where the profile belongs. The count must stay at 2 after both.
    gm_AddCurve(inner, outer);
    EXPECT_EQ(last_text(), "GMACRV/gm_AddCurve - Invalid Swept Solid id");
    gm_AddCurve(extrusion, extrusion);
    EXPECT_EQ(last_text(), "GMACRV/gm_AddCurve - Invalid Profile id");
    EXPECT_EQ(swept.numberOfProfiles(), 2);
}

TEST_F(InterfaceCreationTest, PolyhedronVerticesFacetsAndSides) {
    // Sets the distance within which vertices count as the same. The point (10, 4e-7, 0) below
    // lies 4e-7 from vertex 1, less than 1e-6, so it gets index 1 again. The next distinct point
    // gets 2, so merged points leave no gap in the numbering.
    gm_SetDefaultNormalisationTolerance(1e-6);
    const int32_t p = gm_CreatePolyhedron();
    const auto& poly = static_cast<const GM_Polyhedron&>(item_of(p));
    JournalCapture journal;
    EXPECT_EQ(gm_AddVertexToPolyhedron(D3_Point(0, 0, 0), p), 0);
    EXPECT_EQ(gm_AddVertexToPolyhedron(D3_Point(10, 0, 0), p), 1);
    EXPECT_EQ(gm_AddVertexToPolyhedron(D3_Point(10, 0, 0), p), 1);
    EXPECT_EQ(gm_AddVertexToPolyhedron(D3_Point(10, 4e-7, 0), p), 1);
    EXPECT_EQ(gm_AddVertexToPolyhedron(D3_Point(0, 10, 0), p), 2);
    EXPECT_EQ(gm_AddFacetToPolyhedron(5, p), 0);
    EXPECT_EQ(gm_AddFacetToPolyhedron(6, p), 1);
    const std::string pol = " pol" + std::to_string(p);
    EXPECT_EQ(journal.lines()[0], pol + "v0 := [ gmavtp rvec ( 0 , 0 , 0 ) ," + pol + " ]");
    // Index 5 is the first facet's line because all five vertex calls wrote one each, including
    // the two that only found vertex 1 again.
    EXPECT_EQ(journal.lines()[5], pol + "f0 := [ gmafcp 5" + pol + " ]");
    journal.clear();

    // Each refusal comes after the call's journal line and adds nothing.
    struct SideCase {
        // With three distinct vertices and two facets made above, vertex indexes run from 0 to 2
        // and facet indexes from 0 to 1. Each refused row breaks just one argument, so its message
        // can be tied to that argument.
        int32_t first, second, type, facet;
        int32_t code;
        std::string text;
    };
    const std::string prefix = "GMASFP/gm_AddSideToFacetOfPolyhedron";
    const std::vector<SideCase> refused = {
        {3, 1, 2, 0, 2013, prefix + " arg. 1 - Index out of range"},
        {-1, 1, 2, 0, 2013, prefix + " arg. 1 - Index out of range"},
        {0, 3, 2, 0, 2013, prefix + " arg. 2 - Index out of range"},
        {0, 1, 0, 0, 2012, prefix + " arg. 3 - Invalid edge type"},
        {0, 1, 3, 0, 2012, prefix + " arg. 3 - Invalid edge type"},
        {0, 1, 2, 2, 2013, prefix + " arg. 4 - Index out of range"},
    };
    for (const SideCase& c : refused) {
        journal.clear();
        gm_AddSideToFacetOfPolyhedron(c.first, c.second, c.type, c.facet, p);
        EXPECT_EQ(messages().back().code, c.code);
        EXPECT_EQ(last_text(), c.text);
        EXPECT_EQ(journal.lines().size(), 1U);
        EXPECT_EQ(poly.facets().numberOfEdges(), 0);
    }
    journal.clear();
    // The same arguments as in the refused rows, now all in range, so the first edge appears only
    // with this call.
    gm_AddSideToFacetOfPolyhedron(0, 1, 2, 0, p);
    EXPECT_EQ(journal.lines(),
              std::vector<std::string>{"gmasfp" + pol + "v0 " + pol + "v1 , 2" + pol + "f0 " + pol + " "});
    EXPECT_EQ(poly.facets().numberOfEdges(), 1);
    EXPECT_EQ(poly.stateWord(), gm_state_unvalidated);
}

TEST_F(InterfaceCreationTest, PolyhedronFunctionsOnBadIds) {
    const int32_t box = gm_CreateBox(1, 1, 1);
    JournalCapture journal;
    // The failure answer 0 is also the index of a first vertex or facet, so a caller can tell the
    // two apart only by the message.
    EXPECT_EQ(gm_AddVertexToPolyhedron(D3_Point(0, 0, 0), box), 0);
    EXPECT_EQ(last_text(), "GMAVTP/gm_AddVertexToPolyhedron - Invalid Polyhedron id");
    EXPECT_EQ(gm_AddFacetToPolyhedron(1, 0), 0);
    EXPECT_EQ(last_text(), "GMAFCP/gm_AddFacetToPolyhedron - Invalid Polyhedron id");
    gm_AddSideToFacetOfPolyhedron(0, 1, 2, 0, box);
    EXPECT_EQ(last_text(), "GMASFP/gm_AddSideToFacetOfPolyhedron - Invalid Polyhedron id");
    // Only the tolerance's line comes before its check.
    gm_SetGeometricalValidationTolerance(0, 0.5);
    EXPECT_EQ(last_text(), "OVXGVT/gm_SetGeometricalValidationTolerance - Invalid Polyhedron id");
    // The whole journal is compared, which also shows that the three refused calls before this one
    // wrote no line. A bad polyhedron id thus differs from a bad side argument, where the line is
    // written before the refusal.
    EXPECT_EQ(journal.lines(), std::vector<std::string>{"ovxgvt BAD_ID0 , 0.5"});

    const int32_t p = gm_CreatePolyhedron();
    gm_SetGeometricalValidationTolerance(p, 0.5);
    EXPECT_DOUBLE_EQ(static_cast<GM_Polyhedron&>(item_of(p)).validationTolerance(), 0.5);
}

}  // namespace
