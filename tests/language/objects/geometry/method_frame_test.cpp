// The geometry methods' frame in a started engine: arguments copied and
// brought into the world, objects read into value classes and written back,
// and the errors raised on the way.
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "command_trace.h"
#include "project_commands_fixture.h"
#include "language/expressions/expression_start.h"
#include "language/macro/current_store.h"
#include "language/macro/engine/run_state.h"
#include "language/macro/engine_data.h"
#include "language/macro/engine_errors.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/macro/varstore/local_variable_store.h"
#include "language/objects/geometry/frame/engine_access.h"
#include "language/objects/geometry/frame/method_frame.h"
#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/near_values.h"
#include "language/objects/geometry/object_values.h"
#include "language/values/zizoz/value_operands.h"
#include "model/catalogue/unit_settings.h"
#include "module/krvact/command_dispatch.h"
#include "module/library_start.h"
#include "module/sp/graph_interpreter.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Calls the frame, the readers and the writers directly on engine values in a child process,
// without macro lines. The helpers make values and return their int32_t tokens; the checks pass
// these to GeoMethodFrame or to a geo_ function and compare what was read, written or raised. The
// checks share the engine's pending error and its distance unit, so errors are taken after use,
// frame_checks clears them between checks, and the check that sets inches goes back to
// millimetres. finish turns failed expectations into the child's exit status, which the test at
// the end reads together with the output.
int32_t make(std::string_view type) { return ZEKCV(" ", 1, type, static_cast<int32_t>(type.size()), false); }

// With the code of WORL as TYPE and both REF numbers 0 the ORIGIN counts as the world's. The
// checks pass 12345 as TYPE for a position that belongs to some other element.
void set_origin_type(int32_t value, double type) {
    const int32_t origin = ZEKGSM(value, "ORIGIN");
    ZEKSOR(origin, "REF1", 0);
    ZEKSOR(origin, "REF2", 0);
    ZEKSOR(origin, "TYPE", type);
}

// The checks also use the result as a direction, because geo_direction reads the same EAST, NORTH
// and UP members.
int32_t position(double e, double n, double u, double origin_type = name_code("WORL")) {
    const int32_t p = make("POSITION");
    ZEKSOR(p, "EAST", e);
    ZEKSOR(p, "NORTH", n);
    ZEKSOR(p, "UP", u);
    set_origin_type(p, origin_type);
    return p;
}

int32_t orientation(double a, double b, double g) {
    const int32_t o = make("ORIENTATION");
    ZEKSOR(o, "ALPHA", a);
    ZEKSOR(o, "BETA", b);
    ZEKSOR(o, "GAMMA", g);
    set_origin_type(o, name_code("WORL"));
    return o;
}

// The centre is fixed at (1, 2, 3) and the orientation at zero angles, so the checks vary just the
// start, the end and the radius. The angles are in degrees.
int32_t arc(double start, double end, double radius) {
    const int32_t a = make("ARC");
    ZEKCPV(ZEKGSM(a, "POSITION"), position(1, 2, 3));
    ZEKCPV(ZEKGSM(a, "ORIENTATION"), orientation(0, 0, 0));
    ZEKSOR(a, "RADIUS", radius);
    ZEKSOR(a, "STARTANGLE", start);
    ZEKSOR(a, "ENDANGLE", end);
    ZEKSOB(a, "SENSE", true);
    return a;
}

int32_t reals(const std::vector<double>& values) {
    const int32_t array = make("ARRAY");
    geo_set_real_array(array, values);
    return array;
}

// "module,number" of the pending error, which is taken; "" for none.
std::string pending() {
    // Taking the error also removes it, so a second call gives "" unless something was raised in
    // between. A check can therefore test for "" to show that the calls since the last pending()
    // raised nothing.
    const int32_t error = zek_take_pending_error();
    if (error == 0) return "";
    std::string module;
    std::string number;
    zek_error_numbers(error, module, number);
    std::string text;
    zek_get_string(ZEKGSM(error, "TEXT"), text);
    // The pair is returned for other modules too; the text is written as well, since the numbers
    // alone would not tell what went wrong.
    if (module != "2") check_output_line("unexpected error " + text);
    return module + "," + number;
}

// Starting from NaN makes a read that stores nothing fail an EXPECT_EQ, as NaN equals no number. A
// start of 0 would pass where 0 is expected.
double member(int32_t token, std::string_view name) {
    double value = NAN;
    zek_member_real(token, name, value);
    return value;
}

// The checks run in the child, with ABC open; a failed expectation is
// written to the child's output as it happens.
int finish() {
    XDISUN(kMillimetreUnit);
    zek_take_pending_error();
    check_output_line("--- done");
    // The expectations fail inside the child, so the exit status has to carry the result to the
    // test that started it.
    return ::testing::Test::HasFailure() ? 1 : 0;
}

void UnpackingCopiesIntoTheWorldAndLeavesTheCallersVariables() {
    const int32_t world = position(1, 2, 3);
    const int32_t elsewhere = position(4, 5, 6, 12345);
    const int32_t line = make("LINE");
    ZEKCPV(ZEKGSM(line, "STARTPOSITION"), world);
    ZEKCPV(ZEKGSM(line, "ENDPOSITION"), elsewhere);
    // The three arguments cover a value already in the world, one from elsewhere, and an object
    // with one end of each kind, so that members inside an object are converted too.
    const std::array<int32_t, 3> tokens{world, elsewhere, line};
    const GeoMethodFrame frame(tokens, 3, "REAL");
    ASSERT_TRUE(frame.unpacked());
    EXPECT_EQ(pending(), "");
    EXPECT_TRUE(geo_is_world_dbref(frame.world()));
    // Even the argument already in the world gets a copy with a token of its own, so a method may
    // change its copies without touching the caller's variables.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_NE(frame.copy(i), tokens[static_cast<std::size_t>(i)]);
    }
    // The copies are numbered 0 to 2 here; an index past the last one gives token 0.
    EXPECT_EQ(frame.copy(3), 0);
    // The copies are in the world; the other element's numbers went through
    // WRT, and the caller's variable keeps its own ORIGIN.
    EXPECT_TRUE(geo_is_world_dbref(ZEKGSM(frame.copy(1), "ORIGIN")));
    EXPECT_TRUE(geo_is_world_dbref(ZEKGSM(ZEKGSM(frame.copy(2), "ENDPOSITION"), "ORIGIN")));
    EXPECT_EQ(member(ZEKGSM(elsewhere, "ORIGIN"), "TYPE"), 12345.0);
    D3_Point p;
    ASSERT_TRUE(geo_position(frame.copy(0), p));
    EXPECT_EQ(p, D3_Point(1, 2, 3));
    EXPECT_EQ(nx_type_name(frame.result()), "REAL");
    // The result is made with its type but without a value, which the method has yet to write.
    EXPECT_FALSE(ZEKIST(frame.result()));

    // An ORIGIN without TYPE cannot be brought into the world.
    const int32_t unset = make("POSITION");
    ZEKSOR(unset, "EAST", 1);
    const std::array<int32_t, 2> bad{world, unset};
    const GeoMethodFrame failed(bad, 2, "POSITION");
    EXPECT_FALSE(failed.unpacked());
    EXPECT_EQ(pending(), "2,869");
    // A failed frame still has a result token, so the caller gets an unset POSITION and not 0.
    EXPECT_NE(failed.result(), 0);
    int32_t dbref = make("DBREF");
    int32_t array = make("ARRAY");
    // A count of 4 with three tokens is refused.
    EXPECT_FALSE(geo_unpack_arguments(tokens, 4, dbref, array));
}

void DirectionsLinesAndArcsAreReadOnlyWhenTheyMakeSense() {
    // A length of 1e-7 is too short for a direction and raises 2,891, while 2e-6 further down is
    // accepted. The vector comes back as stored, not brought to length 1.
    const int32_t direction = position(0, 0, 1e-7);
    D3_Vector v;
    EXPECT_FALSE(geo_direction(direction, v));
    EXPECT_EQ(pending(), "2,891");
    ZEKSOR(direction, "UP", 2e-6);
    ASSERT_TRUE(geo_direction(direction, v));
    EXPECT_EQ(v, D3_Vector(0, 0, 2e-6));

    const int32_t line = make("LINE");
    ZEKCPV(ZEKGSM(line, "STARTPOSITION"), position(0, 0, 0));
    // The ends lie 5e-7 apart, which is too close for a line. geo_line_ends says so by its return
    // value alone; geo_line raises 2,876 as well.
    ZEKCPV(ZEKGSM(line, "ENDPOSITION"), position(5e-7, 0, 0));
    D3_Point start;
    D3_Point end;
    EXPECT_FALSE(geo_line_ends(line, start, end));
    EXPECT_EQ(pending(), "");
    mth3Line l;
    EXPECT_FALSE(geo_line(line, l));
    EXPECT_EQ(pending(), "2,876");
    ZEKSOR(ZEKGSM(line, "ENDPOSITION"), "EAST", 10);
    ASSERT_TRUE(geo_line(line, l));
    // The direction is end minus start, so it keeps the length 10 and is not a unit vector.
    EXPECT_EQ(l.direction(), D3_Vector(10, 0, 0));

    mthOrientedPlane plane;
    mth2Arc a;
    // From 0 to 360 is read as a full circle, while the equal angles 30 and 30 in the loop below
    // are refused as an arc with no sweep.
    ASSERT_TRUE(geo_arc(arc(0, 360, 5), plane, a));
    EXPECT_TRUE(a.isCircle());
    EXPECT_EQ(plane.origin(), D3_Point(1, 2, 3));
    ASSERT_TRUE(geo_arc(arc(350, 10, 5), plane, a));
    // The sweep runs forward through 0: 10 - 350 = -340, and one turn added gives 20.
    EXPECT_NEAR(a.sweep().value(0), 20.0, 1e-9);
    // The refused cases are equal angles, a radius of 1e-7 and a negative radius. geo_arc_members
    // refuses the same three, so both readers must keep to one rule.
    for (const auto& [s, e, r] : std::vector<std::array<double, 3>>{{30, 30, 5}, {0, 90, 1e-7}, {0, 90, -5}}) {
        EXPECT_FALSE(geo_arc(arc(s, e, r), plane, a)) << s << " " << e << " " << r;
        double start = 0.0;
        double finish = 0.0;
        double radius = 0.0;
        bool sense = false;
        EXPECT_FALSE(geo_arc_members(arc(s, e, r), start, finish, radius, sense));
    }
    // Numbers that are not finite are not read.
    const int32_t odd = position(NAN, 0, 0);
    D3_Point p;
    EXPECT_FALSE(geo_position(odd, p));
    ZEKSOR(odd, "EAST", INFINITY);
    EXPECT_FALSE(geo_position(odd, p));
    EXPECT_FALSE(geo_position(make("POSITION"), p));
    // The last error was taken after geo_line, so this also shows that the refused arcs and
    // positions raised nothing; raising is left to the caller.
    EXPECT_EQ(pending(), "");
}

void MillimetreReadersAndWritersConvertInInches() {
    // The numbers in an object are in the current distance unit. geo_position gives them as
    // stored, geo_position_mm converts: 1 and 2 inches become 25.4 and 50.8.
    XDISUN(kInchUnit);
    const int32_t p = position(1, 2, 0);
    D3_Point read;
    ASSERT_TRUE(geo_position(p, read));
    EXPECT_EQ(read, D3_Point(1, 2, 0));
    ASSERT_TRUE(geo_position_mm(p, read));
    EXPECT_EQ(read, D3_Point(25.4, 50.8, 0));
    const int32_t world = geo_new_world_dbref();
    geo_set_position_mm(p, world, D3_Point(254, 0, 0));
    // The writer converts the other way: 254 mm / 25.4 = 10.
    EXPECT_EQ(member(p, "EAST"), 10.0);
    // The object does not record its unit, so the stored 10 now reads as 10 mm. Going back to
    // millimetres here also matters for the checks that follow.
    XDISUN(kMillimetreUnit);
    ASSERT_TRUE(geo_position_mm(p, read));
    EXPECT_EQ(read, D3_Point(10, 0, 0));
    EXPECT_TRUE(geo_distance_unit_is_mm());
    EXPECT_TRUE(geo_bore_unit_is_mm());
}

void GridsAreReadWithTheirListsChecked() {
    // The names of the two list members are parameters, so plant and radial grids are built by the
    // same steps.
    const auto grid = [&](std::string_view type, std::string_view xs, std::string_view ys, const std::vector<double>& x,
                          const std::vector<double>& y) {
        const int32_t g = make(type);
        ZEKCPV(ZEKGSM(g, "POSITION"), position(0, 0, 0));
        ZEKCPV(ZEKGSM(g, "ORIENTATION"), orientation(0, 0, 0));
        ZEKCPV(ZEKGSM(g, xs), reals(x));
        ZEKCPV(ZEKGSM(g, ys), reals(y));
        return g;
    };
    mth::Irregular_Cartesian_Grid plant;
    EXPECT_TRUE(geo_plant_grid(grid("PLANTGRID", "XSPACINGS", "YSPACINGS", {1000, 2000}, {500, 500}), plant));
    // The total is the sum of the spacings, 1000 + 2000.
    EXPECT_EQ(plant.xTotal(), 3000.0);
    // A list with one spacing is refused, and so is a spacing of 0 in the next call.
    EXPECT_FALSE(geo_plant_grid(grid("PLANTGRID", "XSPACINGS", "YSPACINGS", {1000}, {500, 500}), plant));
    EXPECT_FALSE(geo_plant_grid(grid("PLANTGRID", "XSPACINGS", "YSPACINGS", {1000, 0}, {500, 500}), plant));
    // The 10001 spacings are each valid and the y list is good, so it is the length of the list
    // that is refused.
    EXPECT_FALSE(geo_plant_grid(grid("PLANTGRID", "XSPACINGS", "YSPACINGS", std::vector<double>(10001, 1.0), {1, 1}),
                                plant));

    mth::Irregular_Polar_Grid radial;
    ASSERT_TRUE(geo_radial_grid(grid("RADIALGRID", "RADII", "ANGLES", {0, 5}, {370, -90}), radial));
    // Angles are brought into one turn: 370 - 360 = 10 and -90 + 360 = 270. The radius 0 in the
    // same grid is accepted.
    EXPECT_EQ(radial.angles()[0].value(0), 10.0);
    EXPECT_EQ(radial.angles()[1].value(0), 270.0);
    EXPECT_TRUE(geo_radial_grid(grid("RADIALGRID", "RADII", "ANGLES", {}, {-360}), radial));
    // A full turn back becomes 360 and not 0. The empty list of radii is no obstacle, unlike the
    // short list of a plant grid.
    EXPECT_EQ(radial.angles()[0].value(0), 360.0);
    EXPECT_FALSE(geo_radial_grid(grid("RADIALGRID", "RADII", "ANGLES", {-0.5}, {}), radial));

    mth::Regular_Cartesian_Grid linear;
    const int32_t g = make("LINEARGRID");
    ZEKCPV(ZEKGSM(g, "POSITION"), position(0, 0, 0));
    ZEKCPV(ZEKGSM(g, "ORIENTATION"), orientation(0, 0, 0));
    ZEKSOR(g, "XSPACING", 1000);
    ZEKSOR(g, "YSPACING", 0);
    // Both spacings must be usable: 1000 for x does not make up for 0 in y.
    EXPECT_FALSE(geo_linear_grid(g, linear));
    ZEKSOR(g, "YSPACING", 500);
    ASSERT_TRUE(geo_linear_grid(g, linear));
    EXPECT_EQ(linear.ySpacing(), 500.0);
}

void ArraysDenseListedAndByType() {
    std::vector<double> values;
    EXPECT_TRUE(geo_real_array_dense(reals({1, 2, 3}), values));
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3}));
    values.clear();
    // An empty array divides the two readers: the dense one refuses it, geo_real_array reads it as
    // an empty list.
    EXPECT_FALSE(geo_real_array_dense(make("ARRAY"), values));
    EXPECT_TRUE(geo_real_array(make("ARRAY"), values));
    EXPECT_TRUE(values.empty());
    // Elements 1 and 3 are set and 2 is left out, so the size, 3, follows the highest index while
    // the set count is 2.
    const int32_t gap = make("ARRAY");
    int32_t error = 0;
    const int32_t one = make("REAL");
    ZEKSRV(one, 1.0);
    ASSERT_TRUE(zek_set_element(gap, 1, one, error));
    const int32_t three = make("REAL");
    ZEKSRV(three, 3.0);
    ASSERT_TRUE(zek_set_element(gap, 3, three, error));
    EXPECT_EQ(zek_array_size(gap), 3);
    EXPECT_EQ(zek_set_count(gap), 2);
    EXPECT_FALSE(geo_real_array_dense(gap, values));
    values.clear();
    EXPECT_FALSE(geo_real_array(gap, values));
    // On a gap the reader returns false but keeps what it read before it, so a caller must test
    // the result before using the values.
    EXPECT_EQ(values, (std::vector<double>{1}));

    const int32_t mixed = make("ARRAY");
    geo_set_position_array(mixed, geo_new_world_dbref(), {D3_Point(1, 0, 0), D3_Point(2, 0, 0)});
    std::vector<int32_t> elements;
    EXPECT_TRUE(geo_array_elements(mixed, elements, "POSITION"));
    EXPECT_EQ(elements.size(), 2u);
    const int32_t other = make("REAL");
    ZEKSRV(other, 5.0);
    ASSERT_TRUE(zek_set_element(mixed, 3, other, error));
    EXPECT_FALSE(geo_array_elements(mixed, elements, "POSITION"));
    // The elements are listed even when one has the wrong type; the return value alone tells of
    // it. The count is 3 and not 2 + 3 = 5, so the list is replaced and not added to.
    EXPECT_EQ(elements.size(), 3u);
    EXPECT_TRUE(geo_array_elements(mixed, elements, ""));
    // Array elements count from 1 and the vector from 0, so element 2 is elements[1].
    EXPECT_EQ(zek_element(mixed, 2), elements[1]);
    EXPECT_EQ(zek_element(mixed, 7), 0);
}

void WritersRoundTripAndNeverStoreNaN() {
    const int32_t world = geo_new_world_dbref();
    // The plane is moved and turned, so that an origin, normal or x axis lost on the way through
    // the ARC's members would show. The vectors are compared with a tolerance, as they are rebuilt
    // from the stored ORIENTATION.
    mthOrientedPlane plane(D3_Point(5, 6, 7), 90.0, 0.0, 30.0);
    const mth2Arc quarter(D2_Point(), 4.0, mthAngle(10.0, 0), mthAngle(100.0, 0), true);
    const int32_t a = make("ARC");
    geo_set_arc(a, quarter, plane, world);
    mthOrientedPlane back;
    mth2Arc read;
    ASSERT_TRUE(geo_arc(a, back, read));
    expectNear(back.origin(), plane.origin());
    expectNear(back.normal(), plane.normal());
    expectNear(back.xAxis(), plane.xAxis());
    EXPECT_EQ(read.radius(), 4.0);
    EXPECT_EQ(member(a, "STARTANGLE"), 10.0);
    EXPECT_TRUE(geo_is_world_dbref(ZEKGSM(ZEKGSM(a, "POSITION"), "ORIGIN")));

    const int32_t p = make("PLANE");
    // The normal and the x axis are the same vector, which defines no plane, so nothing is written
    // and EAST stays unset. The next call writes a good plane into the same object.
    geo_set_plane_from(p, world, mthOrientedPlane(D3_Point(), D3_Vector(1, 0, 0), D3_Vector(1, 0, 0)));
    EXPECT_FALSE(ZEKIST(ZEKGSM(ZEKGSM(p, "POSITION"), "EAST")));
    geo_set_plane_from(p, world, plane);
    mthOrientedPlane normal;
    ASSERT_TRUE(geo_plane(p, normal));
    expectNear(normal.normal(), plane.normal());

    const int32_t d = make("DIRECTION");
    geo_set_direction(d, world, D3_Vector());
    // A direction of length 0 raises 2,891 but is written all the same, as the 0 in UP shows.
    EXPECT_EQ(pending(), "2,891");
    EXPECT_EQ(member(d, "UP"), 0.0);

    const int32_t q = make("POSITION");
    // The product 1e300 * 1e300 overflows to infinity. NaN and infinity leave their members unset,
    // while the finite UP beside them is still written.
    geo_set_position(q, world, D3_Point(NAN, 1e300 * 1e300, 2));
    EXPECT_FALSE(ZEKIST(ZEKGSM(q, "EAST")));
    EXPECT_FALSE(ZEKIST(ZEKGSM(q, "NORTH")));
    EXPECT_EQ(member(q, "UP"), 2.0);

    const int32_t xy = make("XYPOSITION");
    geo_set_xyposition(xy, D2_Point(3, 4));
    D2_Point got;
    ASSERT_TRUE(geo_xyposition(xy, got));
    EXPECT_EQ(got, D2_Point(3, 4));
    const int32_t pv = make("POINTVECTOR");
    geo_set_pointvector(pv, world, D3_Point(1, 1, 1), D3_Vector(0, 2, 0));
    mth3Line along;
    ASSERT_TRUE(geo_pointvector_line(pv, along));
    // The line runs from the position to position plus direction: (1, 1, 1) + (0, 2, 0) = (1, 3,
    // 1).
    EXPECT_EQ(along.end(), D3_Point(1, 3, 1));
    const int32_t text = make("STRING");
    geo_set_string(text, "LINE");
    std::string s;
    ASSERT_TRUE(geo_string(text, s));
    EXPECT_EQ(s, "LINE");
}

void RaisedErrorsCarryThePaddedPairAndTheirText() {
    // The return value is 0 although an error was raised, so the error itself has to be fetched
    // from the engine.
    EXPECT_EQ(geo_raise_error(2, 785, true), 0);
    const int32_t error = zek_take_pending_error();
    ASSERT_NE(error, 0);
    std::string text;
    ASSERT_TRUE(zek_get_string(ZEKGSM(error, "TEXT"), text));
    // The pair takes seven characters and three blanks follow it, which makes the ten compared
    // here.
    EXPECT_EQ(text.substr(0, 10), "(2,785)   ");
    EXPECT_NE(text.find("cannot be read"), std::string::npos) << text;
    // Starting from true means that the EXPECT_FALSE below passes just when the read has stored a
    // false.
    bool silent = true;
    ASSERT_TRUE(zek_get_bool(ZEKGSM(error, "NOALERT"), silent));
    EXPECT_FALSE(silent);
}

void RelativeReadersWorkOnCopies() {
    const int32_t elsewhere = position(4, 5, 6, 12345);
    const int32_t world = geo_new_world_dbref();
    D3_Point p;
    // Reading relative to the world must not convert the caller's object in place, which the 12345
    // still found in its ORIGIN shows.
    ASSERT_TRUE(geo_position_wrt(elsewhere, world, p));
    EXPECT_EQ(member(ZEKGSM(elsewhere, "ORIGIN"), "TYPE"), 12345.0);
    ASSERT_TRUE(geo_position_in(position(1, 2, 3), world, p));
    EXPECT_EQ(p, D3_Point(1, 2, 3));
    // The final read counts: an arc whose angles coincide is not read.
    mthOrientedPlane plane;
    mth2Arc a;
    EXPECT_FALSE(geo_arc_wrt(arc(30, 30, 5), world, plane, a));
    EXPECT_TRUE(geo_arc_wrt(arc(30, 60, 5), world, plane, a));
    D3_Point start;
    D3_Point end;
    // A LINE whose ends were not set has nothing to convert and is refused.
    EXPECT_FALSE(geo_line_wrt(make("LINE"), world, start, end));
}

// A reading frame whose arguments are all read in place makes no DBREF or
// ARRAY of its own: the counters move as the made ones move them, the
// result takes the same token and the ORIGIN written is the world's.
void ReadingFramesPassOverTheirTemporariesAsMadeOnes() {
    // What one frame cost and wrote, held as differences from the state before it. The two runs
    // start from different counters, so plain tokens could not be compared.
    struct Taken {
        int64_t tokens = 0;
        uint64_t serials = 0;
        int32_t result_offset = 0;
        int32_t temporaries = 0;
        bool unmade = false;
        std::array<double, 6> written{};
    };
    const auto take = [](std::span<const int32_t> arguments, bool in_place) {
        ZekRunState& state = zek_run_state();
        const bool was = state.frames_in_place;
        // The switch belongs to the engine's shared state. It is set for this one frame and put
        // back before the lambda returns.
        state.frames_in_place = in_place;
        const ZekEngineData& engine = zek_engine_data();
        // The counters are copied, while engine is a reference: read again after the frame, it
        // shows the new values, and the difference is what the frame used.
        const int32_t tokens = engine.token_counter;
        const uint64_t serials = engine.serial_counter;
        const int32_t temporaries = zek_current_store().temporaryCount();
        Taken taken;
        {
            // The frame stands in a block of its own, so its destructor has run before the
            // counters and the temporaries are read.
            const GeoMethodFrame frame(arguments, static_cast<int32_t>(arguments.size()), "POSITION",
                                       GeoArguments::read);
            EXPECT_TRUE(frame.unpacked());
            // kGeoWorldOrigin in place of a token of its own tells that the frame made no DBREF.
            taken.unmade = frame.world() == kGeoWorldOrigin;
            geo_set_position(frame.result(), frame.world(), D3_Point(7, 8, 9));
            taken.result_offset = frame.result() - tokens;
            const int32_t origin = ZEKGSM(frame.result(), "ORIGIN");
            taken.written = {member(frame.result(), "EAST"), member(frame.result(), "NORTH"),
                             member(frame.result(), "UP"),   member(origin, "REF1"),
                             member(origin, "REF2"),         member(origin, "TYPE")};
        }
        taken.tokens = int64_t{engine.token_counter} - tokens;
        taken.serials = engine.serial_counter - serials;
        taken.temporaries = zek_current_store().temporaryCount() - temporaries;
        state.frames_in_place = was;
        return taken;
    };
    const int32_t p = position(1, 2, 3);
    const int32_t direction = position(1, 0, 0);
    const int32_t length = make("REAL");
    ZEKSRV(length, 2.5);
    const int32_t elsewhere = position(4, 5, 6, 12345);
    const int32_t line = make("LINE");
    ZEKCPV(ZEKGSM(line, "STARTPOSITION"), p);
    ZEKCPV(ZEKGSM(line, "ENDPOSITION"), position(0, 0, 0));
    struct Case {
        std::string what;
        std::vector<int32_t> arguments;
        bool unmade;
    };
    // One argument that needs a copy is enough for the frame to make its temporaries: a position
    // from elsewhere, or a LINE even with both ends in the world.
    const std::vector<Case> cases = {
        {"positions of the world", {p, position(0, 0, 0)}, true},
        {"a position, a direction and a number", {p, direction, length}, true},
        {"a position elsewhere is copied", {p, elsewhere}, false},
        {"a line is copied", {p, line}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same arguments go through both ways of working, so a difference between the two
        // comes from the switch.
        const Taken fast = take(c.arguments, true);
        const Taken made = take(c.arguments, false);
        EXPECT_EQ(fast.unmade, c.unmade);
        EXPECT_FALSE(made.unmade);
        // The counters must agree even where the temporaries were passed over, so that values made
        // later get the same tokens either way.
        EXPECT_EQ(fast.tokens, made.tokens);
        EXPECT_EQ(fast.serials, made.serials);
        EXPECT_EQ(fast.result_offset, made.result_offset);
        EXPECT_EQ(fast.written, made.written);
        EXPECT_EQ(fast.written[5], static_cast<double>(name_code("WORL")));
        // The DBREF and ARRAY are left for the line's end only where made.
        EXPECT_EQ(made.temporaries - fast.temporaries, c.unmade ? 2 : 0);
    }
    EXPECT_EQ(pending(), "");
}

// A failed ASSERT returns from its own check function alone, so the checks after it still run, and
// the heading written before each tells where a failure belongs. The error is taken before each
// check so that one left over is not counted against the next.
int frame_checks() {
    // The child opens the project; the value types are defined here, as the
    // module's start defines them.
    install_plant_value_services();
    CXINI();
    check_output_line("--- UnpackingCopiesIntoTheWorldAndLeavesTheCallersVariables");
    zek_take_pending_error();
    UnpackingCopiesIntoTheWorldAndLeavesTheCallersVariables();
    check_output_line("--- DirectionsLinesAndArcsAreReadOnlyWhenTheyMakeSense");
    zek_take_pending_error();
    DirectionsLinesAndArcsAreReadOnlyWhenTheyMakeSense();
    check_output_line("--- MillimetreReadersAndWritersConvertInInches");
    zek_take_pending_error();
    MillimetreReadersAndWritersConvertInInches();
    check_output_line("--- GridsAreReadWithTheirListsChecked");
    zek_take_pending_error();
    GridsAreReadWithTheirListsChecked();
    check_output_line("--- ArraysDenseListedAndByType");
    zek_take_pending_error();
    ArraysDenseListedAndByType();
    check_output_line("--- WritersRoundTripAndNeverStoreNaN");
    zek_take_pending_error();
    WritersRoundTripAndNeverStoreNaN();
    check_output_line("--- RaisedErrorsCarryThePaddedPairAndTheirText");
    zek_take_pending_error();
    RaisedErrorsCarryThePaddedPairAndTheirText();
    check_output_line("--- RelativeReadersWorkOnCopies");
    zek_take_pending_error();
    RelativeReadersWorkOnCopies();
    check_output_line("--- ReadingFramesPassOverTheirTemporariesAsMadeOnes");
    zek_take_pending_error();
    ReadingFramesPassOverTheirTemporariesAsMadeOnes();
    return finish();
}

class GeometryFrameOnAbc : public ProjectCommands {};

// Every check in one child: each needs the project's world, and the project
// is built once for them all.
TEST_F(GeometryFrameOnAbc, CopiesReadersWritersAndErrors) {
    // The whole of frame_checks runs in one child, and its status is 1 as soon as one expectation
    // has failed.
    const Outcome outcome = check_on_design(frame_checks);
    EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The marker is written at the end of the run, so its absence shows a child that ended early,
    // even with status 0.
    EXPECT_NE(outcome.out.find("--- done"), std::string::npos) << outcome.out << outcome.err;
    EXPECT_EQ(outcome.out.find("Failure"), std::string::npos) << outcome.out;
}

}  // namespace
}  // namespace krv::testing
