// The quick-routing handle: its move modes and their pick order, the
// direction arithmetic (angles, increments folded over the poles), the
// move cycle and cursor, the parts of its three states over the view
// looked straight down, the highlight of the inactive arrow, the rings'
// facing and the pick of the plane-offset bar.
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

using QPM = GFX_QP_Movemodes;

// Slack for angles in degrees and for components of unit vectors, both of which carry rounding
// from trigonometry. Values expected to be exact are compared with EXPECT_EQ instead.
constexpr double kAngleTolerance = 1e-9;

// The lines of the tree dump for the segment and everything under it.
std::vector<std::string> qp_subtree(const GFX_SegmentName& name) {
    std::istringstream in(pelvane::pelvane_dump_tree());
    // The trailing space ends the second number, so that a search for part 1 does not stop at part
    // 12 of the same handle.
    const std::string head = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " ";
    std::vector<std::string> lines;
    std::string line;
    // npos stands for "segment not found yet". Once the head line matches, depth holds its indent
    // and the loop switches from searching to collecting.
    std::size_t depth = std::string::npos;
    while (std::getline(in, line)) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (depth == std::string::npos) {
            if (line.compare(indent, head.size(), head) == 0) {
                depth = indent;
                lines.push_back(line);
            }
            continue;
        }
        // A segment line at the same indent or further left is a sibling or an outer segment and
        // ends the subtree. Other lines at that indent do not end it, as they may still describe
        // the segment itself.
        if (indent <= depth && line.compare(indent, 8, "segment ") == 0) break;
        lines.push_back(line);
    }
    // Empty when the segment is not in the dump. qp_texts then gives no texts and qp_box its
    // inverted starting box.
    return lines;
}

// The marker texts under the segment.
std::vector<std::string> qp_texts(const GFX_SegmentName& name) {
    std::vector<std::string> texts;
    for (const std::string& line : qp_subtree(name)) {
        const std::size_t quote = line.find('"');
        if (line.find("marker") == std::string::npos || quote == std::string::npos) continue;
        // Takes what lies between the first and the last quote, so a quote inside the text
        // survives. With quotes at 10 and 14 it copies 14 - 10 - 1 = 3 characters from 11.
        texts.push_back(line.substr(quote + 1, line.rfind('"') - quote - 1));
    }
    return texts;
}

// The world box of every primitive under the segment, joined.
struct QpBox {
    // The box starts inside out, so the first primitive replaces both corners. If no primitive is
    // found it stays at 1e30 and -1e30, and a comparison with a real extent fails instead of
    // passing by chance.
    double lo[3] = {1e30, 1e30, 1e30};
    double hi[3] = {-1e30, -1e30, -1e30};
};
QpBox qp_box(const GFX_SegmentName& name) {
    QpBox box;
    for (const std::string& line : qp_subtree(name)) {
        const std::size_t at = line.find(" box ");
        if (line.find("primitive") == std::string::npos || at == std::string::npos) continue;
        // Skips the 5 characters of " box " and reads six numbers: the low x, y, z and then the
        // high x, y, z. A line that does not yield six numbers is left out of the box.
        std::istringstream values(line.substr(at + 5));
        double v[6];
        if (!(values >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5])) continue;
        for (int i = 0; i < 3; ++i) {
            box.lo[i] = std::min(box.lo[i], v[i]);
            box.hi[i] = std::max(box.hi[i], v[i + 3]);
        }
    }
    return box;
}

// A handle whose current mode a test can set as a pick would.
class QpProbeHandle : public GFX_QP_Handle {
public:
    using GFX_QP_Handle::GFX_QP_Handle;
    // Hands over a clone, not the caller's object, which in these tests is one of the shared mode
    // objects.
    void force(const GFX_Movemode& mode) { setCurrentMoveMode(mode.clone()); }
};

class QPHandleTest : public HandleTest {
protected:
    // The second number of a segment name is a base plus the mode's id, so a part can be looked up
    // by the mode that picks it. Ghost segments follow the same scheme with kGhostPart.
    static GFX_SegmentName part(const GFX_Movemode& mode) { return {kNumber, GFX_Handle::kGeometryPart + mode.id()}; }
    // Collects the ids of the listed modes whose geometry segment exists. It walks the handle's
    // own mode list, so a segment for an unlisted mode, such as QP_InactiveBase, would not be
    // reported.
    static std::set<int32_t> parts(const GFX_QP_Handle& handle) {
        std::set<int32_t> found;
        handle.moveModes().forEach([&](const GFX_Movemode& mode, int32_t) {
            if (exists(part(mode))) found.insert(mode.id());
        });
        return found;
    }
    // A pure shift to p: the subtraction turns the point into the vector from the origin, and the
    // identity matrix adds no turn.
    static D3_Transform at(const D3_Point& p) { return D3_Transform(D3_IdentityMatrix, p - D3_Point()); }
};

TEST(QPMovemodes, FollowEachOtherInTheirOrderWithTheirKinds) {
    const GFX_Movemode* order[] = {
        &QPM::QP_NoInstigated(),   &QPM::QP_NoInstigatedBox(),          &QPM::QP_Active(),
        &QPM::QP_Inactive(),       &QPM::QP_InactiveBase(),             &QPM::QP_DirectToFeature(),
        &QPM::QP_DirectNormalToFeature(), &QPM::QP_HandleInFront(),     &QPM::QP_HandleBehind(),
        &QPM::QP_HandleOriginal(), &QPM::QP_ThroughFeature(),           &QPM::QP_ThroughFeatureHorizontal(),
        &QPM::QP_ThroughFeatureVertical(), &QPM::QP_ThroughFeatureNormal(), &QPM::QP_ThroughCardinalPlane(),
        &QPM::QP_Extend(),         &QPM::QP_Connect(),                  &QPM::QP_ConnectTo(),
        &QPM::QP_ConnectComplete(), &QPM::QP_Complete(),                &QPM::QP_Direction(),
        &QPM::QP_RoutingVector(),  &QPM::QP_ExplicitDir()};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The ids must run without gaps in the order of the table: QP_Active at index 2 has the
        // first id plus 2. A mode inserted in the middle shifts the ids after it and has to be
        // added to the table at the same place.
        EXPECT_EQ(order[i]->id(), order[0]->id() + static_cast<int32_t>(i)) << order[i]->name();
    }
    // The ids must lie above those of the base modes. Segment names are built from ids, so an
    // overlap would give two modes the same segment.
    EXPECT_GT(order[0]->id(), GFX_Movemode::YAboutZ().id());
    EXPECT_TRUE(QPM::QP_RoutingVector().isLinear());
    ASSERT_TRUE(QPM::QP_ExplicitDir().isRotation());
    // A cast to a reference throws std::bad_cast when the object is of another class, which fails
    // the test here.
    const auto& explicit_dir = dynamic_cast<const GFX_Movemode_Rotation&>(QPM::QP_ExplicitDir());
    EXPECT_EQ(explicit_dir.rotationAxis(), GFX_Movemode::ZAxis());
    EXPECT_EQ(explicit_dir.turnedAxis(), GFX_Movemode::ZAxis());
    EXPECT_EQ(QPM::QP_ThroughFeature().clone()->id(), QPM::QP_ThroughFeature().id());

    // The predicate is run over the whole table and the set compared for equality, so a mode
    // wrongly let in, such as QP_ThroughCardinalPlane, fails as surely as one left out.
    std::set<int32_t> through;
    for (const GFX_Movemode* mode : order) {
        if (GFX_QP_Handle::isThroughFeatureMode(*mode)) through.insert(mode->id());
    }
    EXPECT_EQ(through, (std::set<int32_t>{QPM::QP_ThroughFeature().id(), QPM::QP_ThroughFeatureHorizontal().id(),
                                          QPM::QP_ThroughFeatureVertical().id(),
                                          QPM::QP_ThroughFeatureNormal().id()}));
}

TEST_F(QPHandleTest, ListsItsModesInPickOrderAfterTheBaseOnes) {
    GFX_QP_Handle handle(kNumber, kMagenta);
    // The position in this list is independent of the id: QP_RoutingVector comes near the end of
    // the ids but stands at index 2 here, before the axis arrows.
    const GFX_Movemode* order[] = {
        &GFX_Movemode::NoMove(), &GFX_Movemode::LockMove(), &QPM::QP_RoutingVector(), &GFX_Movemode::XAxis(),
        &GFX_Movemode::YAxis(), &GFX_Movemode::ZAxis(), &GFX_Movemode::XAxisNeg(), &GFX_Movemode::YAxisNeg(),
        &GFX_Movemode::ZAxisNeg(), &GFX_Movemode::AboutY(), &GFX_Movemode::AboutZ(), &GFX_Movemode::PtToPt(),
        &GFX_Movemode::DirectWithFeature(), &QPM::QP_HandleInFront(), &QPM::QP_HandleBehind(),
        &QPM::QP_HandleOriginal(), &QPM::QP_NoInstigated(), &QPM::QP_NoInstigatedBox(), &QPM::QP_Active(),
        &QPM::QP_Inactive(), &QPM::QP_DirectToFeature(), &QPM::QP_DirectNormalToFeature(),
        &QPM::QP_ThroughFeature(), &QPM::QP_ThroughFeatureHorizontal(), &QPM::QP_ThroughFeatureVertical(),
        &QPM::QP_ThroughFeatureNormal(), &QPM::QP_ThroughCardinalPlane(), &QPM::QP_Extend(), &QPM::QP_Connect(),
        &QPM::QP_ConnectTo(), &QPM::QP_ConnectComplete(), &QPM::QP_Complete(), &QPM::QP_Direction(),
        &QPM::QP_ExplicitDir()};
    // The size is checked first, so that a mode appended to the handle's list is noticed even
    // though the indices of the others still match.
    ASSERT_EQ(handle.moveModes().size(), static_cast<int32_t>(std::size(order)));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(handle.moveModes().indexOf(*order[i]), static_cast<int32_t>(i)) << order[i]->name();
    }
    // This mode has an id in the sequence but no place in the handle's list.
    EXPECT_FALSE(handle.moveModes().contains(QPM::QP_InactiveBase()));
    // Built level along +X, with the base's light colour and aid look set.
    EXPECT_EQ(handle.getElevation(), 0.0);
    EXPECT_EQ(handle.getAzimuth(), 0.0);
    EXPECT_EQ(handle.lightColour(), GFX_QP_Handle::kLightColour);
    EXPECT_EQ(handle.aidStyle(), 30);
    EXPECT_EQ(handle.getPipeBore(), 150.0);
    EXPECT_TRUE(handle.getFreeRotate());
    EXPECT_EQ(handle.getAxisMode(), GFX_Movemode::XAxis());
}

// Elevation is measured in degrees from the level plane, positive upwards, and azimuth from +X
// towards +Y. The cases fix the edges: -X gives 180 and not -180, a vertical vector gets azimuth
// 0, and length does not matter, as (0, 0, -5) shows.
TEST(QPHandleDirection, AnglesOfDirectionsAndBack) {
    struct Case {
        D3_Vector v;
        double elevation, azimuth;
    };
    const double s = std::sqrt(0.5);
    const Case cases[] = {
        {{0, 0, 1}, 90, 0},   {{-1, 0, 0}, 0, 180},  {{0, -1, 0}, 0, -90}, {{0, 1, 0}, 0, 90},
        {{1, 0, 0}, 0, 0},    {{-s, -s, 0}, 0, -135}, {{-s, s, 0}, 0, 135}, {{0, 0, -5}, -90, 0},
        {{s, 0, s}, 45, 0},
    };
    for (const Case& c : cases) {
        double e = 0;
        double a = 0;
        GFX_QP_Handle::dirToAngles(c.v, e, a);
        EXPECT_NEAR(e, c.elevation, kAngleTolerance) << c.v.x() << " " << c.v.y() << " " << c.v.z();
        EXPECT_NEAR(a, c.azimuth, kAngleTolerance) << c.v.x() << " " << c.v.y() << " " << c.v.z();
    }
    // With elevation e and azimuth a the vector is (cos e cos a, cos e sin a, sin e). For 30 and
    // 45, x and y are 0.866025 * 0.707107 = 0.612372 and z is 0.5.
    const D3_Vector d = GFX_QP_Handle::anglesToDir(30, 45);
    EXPECT_NEAR(d.x(), 0.612372, 1e-6);
    EXPECT_NEAR(d.y(), 0.612372, 1e-6);
    EXPECT_NEAR(d.z(), 0.5, 1e-6);
    // No angles for a vector that has no direction: level along +X.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const D3_Vector& v : {D3_Vector(), D3_Vector(nan, 0, 0)}) {
        // Starting from 7 shows that the function writes both results even when it rejects the
        // vector, rather than leaving them as they were.
        double e = 7;
        double a = 7;
        GFX_QP_Handle::dirToAngles(v, e, a);
        EXPECT_EQ(e, 0.0);
        EXPECT_EQ(a, 0.0);
    }
}

TEST_F(QPHandleTest, IncrementsFoldOverThePolesAndWrap) {
    GFX_QP_Handle handle(kNumber, kMagenta);
    // Over the upper pole: elevation 80 + 20 comes down at 80 on the far side.
    handle.setDirection(GFX_QP_Handle::anglesToDir(80, 0));
    // setDirection has put the 80 into the increments. Committing it makes it the base from which
    // the next increment of 20 is counted.
    handle.applyIncrements();
    handle.setIncrements(20, 0);
    // The sum of 100 lies 10 past the pole, so the elevation becomes 180 - 100 = 80 and the
    // azimuth turns by 180. The current angles include the pending increments, and the stored ones
    // take the same values after applyIncrements.
    EXPECT_NEAR(handle.currentElevation(), 80, kAngleTolerance);
    EXPECT_NEAR(handle.currentAzimuth(), 180, kAngleTolerance);
    handle.applyIncrements();
    EXPECT_NEAR(handle.getElevation(), 80, kAngleTolerance);
    EXPECT_NEAR(handle.getAzimuth(), 180, kAngleTolerance);
    // Applying must also reset the increments, otherwise the same turn would count twice in the
    // current angles.
    EXPECT_EQ(handle.getElevationIncrement(), 0.0);

    // A turn past the half turn is stored the short way round.
    GFX_QP_Handle level(kNumber + 1, kMagenta);
    // 200 is stored as 200 - 360 = -160, while the elevation increment of -10 is kept as given.
    // This second handle has its own number because the first one is still alive.
    level.setIncrements(-10, 200);
    EXPECT_EQ(level.getAzimuthIncrement(), -160);
    EXPECT_EQ(level.getElevationIncrement(), -10);
    level.clearIncrements();
    EXPECT_EQ(level.getAzimuthIncrement(), 0.0);
    EXPECT_EQ(level.getAzimuth(), 0.0);

    // setDirection changes only the increments; the committed direction
    // follows on applyIncrements. No direction leaves them alone.
    level.setDirection(D3_Vector(0, -2, 0));
    // The flag chooses the committed direction: false includes the pending increments and gives -Y
    // at unit length, though the input had length 2, while true still gives the starting +X.
    EXPECT_NEAR(level.direction(false).y(), -1, kAngleTolerance);
    EXPECT_NEAR(level.direction(true).x(), 1, kAngleTolerance);
    // A zero vector and an infinite one are both ignored, so the increment of -90 from the call
    // before them must still be there.
    level.setDirection(D3_Vector());
    level.setDirection(D3_Vector(std::numeric_limits<double>::infinity(), 0, 0));
    EXPECT_EQ(level.getAzimuthIncrement(), -90);
    level.applyIncrements();
    const D3_Vector h = level.horizontalDirection(true);
    EXPECT_NEAR(h.y(), -1, kAngleTolerance);
    EXPECT_EQ(h.z(), 0.0);
    // The axis modes keep their fixed directions: turned with the azimuth of -90, -Y would have
    // become -X. QP_Extend follows the heading instead, which is now -Y.
    EXPECT_EQ(level.axisVector(GFX_Movemode::YAxisNeg()).y(), -1);
    EXPECT_NEAR(level.axisVector(QPM::QP_Extend()).y(), -1, kAngleTolerance);
}

TEST_F(QPHandleTest, ThePartsOfEachState) {
    const std::set<int32_t> axes = {GFX_Movemode::XAxis().id(),    GFX_Movemode::YAxis().id(),
                                    GFX_Movemode::ZAxis().id(),    GFX_Movemode::XAxisNeg().id(),
                                    GFX_Movemode::YAxisNeg().id(), GFX_Movemode::ZAxisNeg().id()};
    struct Case {
        int32_t state;
        bool free_rotate;
        std::set<int32_t> extra;
    };
    // State 1 draws the six axis arrows besides the extras listed here, and without free rotation
    // it loses the two rings. State 5 stands for a value with no parts of its own and must draw
    // nothing.
    const Case cases[] = {
        {0, true, {QPM::QP_NoInstigated().id(), QPM::QP_NoInstigatedBox().id()}},
        {1, true,
         {QPM::QP_Direction().id(), QPM::QP_RoutingVector().id(), GFX_Movemode::AboutY().id(),
          GFX_Movemode::AboutZ().id()}},
        {1, false, {QPM::QP_Direction().id(), QPM::QP_RoutingVector().id()}},
        {2, true, {QPM::QP_Inactive().id()}},
        {5, true, {}},
    };
    for (const Case& c : cases) {
        GFX_QP_Handle handle(kNumber, kMagenta);
        handle.setHandleState(c.state);
        handle.setFreeRotate(c.free_rotate);
        handle.create(at({10, 20, 0}));
        std::set<int32_t> expected = c.extra;
        if (c.state == 1) expected.insert(axes.begin(), axes.end());
        EXPECT_EQ(parts(handle), expected) << "state " << c.state << " free rotate " << c.free_rotate;
        // Drawn in handle-local co-ordinates under the handle's matrix.
        if (c.state == 1) {
            // The arrow starts at the handle's x of 10 and is 100 / 2.2 = 45.45 long. With the
            // head it ends at 10 + 1.4 * 45.45 = 73.6.
            const QpBox x = qp_box(part(GFX_Movemode::XAxis()));
            EXPECT_NEAR(x.lo[0], 10, 1.0);
            // The cone head stands beyond the arrow's end by 0.4 of its length.
            EXPECT_NEAR(x.hi[0], 10 + 1.4 * 100 / 2.2, 1.0);
            EXPECT_EQ(attribute(part(GFX_Movemode::XAxis()), STYLE_NUMBER), 30);
        }
        if (c.state == 2) {
            // The inactive arrow runs from 2.5 to 25 before the handle, a length of 22.5, and its
            // head adds 0.4 * 22.5 = 9. At x = 10 this gives 12.5 to 44.
            const QpBox arrow = qp_box(part(QPM::QP_Inactive()));
            EXPECT_NEAR(arrow.lo[0], 10 + 2.5, 0.5);
            EXPECT_NEAR(arrow.hi[0], 10 + 25 + 0.4 * 22.5, 0.5);
        }
    }
}

TEST_F(QPHandleTest, TheAzimuthRingFacesTheQuarterOfTheHeading) {
    // The ring faces the axis nearest to the heading. The cases include the ties: 45 still faces
    // +X, while -45 already faces -Y.
    struct Case {
        double azimuth;
        int axis;
        double sign;
    };
    // The faced axis (0 x, 1 y) and its sign.
    const Case cases[] = {{45, 0, +1}, {-45, 1, -1}, {180, 0, -1}, {100, 1, +1}, {-170, 0, -1}};
    for (const Case& c : cases) {
        GFX_QP_Handle handle(kNumber, kMagenta);
        handle.setHandleState(1);
        handle.setDirection(GFX_QP_Handle::anglesToDir(0, c.azimuth));
        // The turn is committed before create, so the ring is built for the tested heading.
        handle.applyIncrements();
        handle.create(D3_Transform());
        const QpBox ring = qp_box(part(GFX_Movemode::AboutZ()));
        const double r = 100.0 / 3.0;
        // A half circle on the faced side, its two arrow heads reaching back
        // by 0.4 r on the other.
        if (c.sign > 0) {
            // With r = 33.3 the ring reaches 33.3 on the faced side and 13.3 on the opposite one.
            // For a negative sign the two limits change places.
            EXPECT_NEAR(ring.hi[c.axis], r, 1.0) << c.azimuth;
            EXPECT_NEAR(ring.lo[c.axis], -0.4 * r, 1.0) << c.azimuth;
        } else {
            EXPECT_NEAR(ring.lo[c.axis], -r, 1.0) << c.azimuth;
            EXPECT_NEAR(ring.hi[c.axis], 0.4 * r, 1.0) << c.azimuth;
        }
        // Across the faced axis the half circle spans its full diameter, and the two heads add
        // 0.24 r together: 66.7 + 8 = 74.7. The index 1 - axis swaps x and y.
        EXPECT_NEAR(ring.hi[1 - c.axis] - ring.lo[1 - c.axis], 2 * r + 0.24 * r, 1.0) << c.azimuth;
    }
}

TEST_F(QPHandleTest, StartingADragOnAnArrowSetsItsAnglesAndMakesTheGhost) {
    GFX_QP_Handle handle(kNumber, kMagenta);
    handle.setHandleState(1);
    handle.create(D3_Transform());
    handle.startMove(GFX_Movemode::ZAxisNeg(), 0);
    // Grabbing an arrow changes the committed angles at once, without a call of applyIncrements,
    // so the handle points down before the first drag step.
    EXPECT_EQ(handle.getElevation(), -90);
    EXPECT_EQ(handle.getAzimuth(), 0);
    EXPECT_EQ(handle.getAxisMode(), GFX_Movemode::ZAxisNeg());
    // The handle's parts are cleared and the ghost arrow points down.
    EXPECT_TRUE(qp_subtree(part(GFX_Movemode::XAxis())).size() <= 1);
    const GFX_SegmentName ghost{kNumber, GFX_Handle::kGhostPart + GFX_Movemode::ZAxisNeg().id()};
    ASSERT_TRUE(exists(ghost));
    const QpBox arrow = qp_box(ghost);
    // The ghost has the size of the normal arrow, 1.4 * 45.45 = 63.6 long with its head. The loose
    // upper limit leaves room for the thickness of the arrow around the origin.
    EXPECT_NEAR(arrow.lo[2], -1.4 * 100 / 2.2, 1.0);
    EXPECT_LT(arrow.hi[2], 5.0);

    // A drag step moves the ghost and makes the aids; the end commits the
    // placement, the quit drops the move segments.
    handle.makeMove(at({0, 0, -40}));
    EXPECT_TRUE(handle.aidSegmentExists());
    EXPECT_NEAR(handle.dragPosition().z(), -40, 1e-9);
    // The transform is the whole move since the start, not a further step: makeMove and endMove
    // both get -40 and the origin ends at -40, not -80.
    handle.endMove(at({0, 0, -40}));
    // After endMove, quitMove removes the ghost and the aids but keeps the committed placement.
    // Without endMove it discards the turn, as the next test shows.
    handle.quitMove();
    EXPECT_FALSE(handle.ghostSegmentExists());
    EXPECT_FALSE(handle.aidSegmentExists());
    EXPECT_NEAR(handle.origin().z(), -40, 1e-9);
    EXPECT_NEAR(handle.dragPosition().z(), -40, 1e-9);
}

TEST_F(QPHandleTest, QuitDropsATurnAndEndCommitsIt) {
    GFX_QP_Handle handle(kNumber, kMagenta);
    handle.setHandleState(1);
    handle.create(D3_Transform());
    handle.startMove(GFX_Movemode::AboutZ(), 0);
    handle.setIncrements(0, 30);
    handle.quitMove();
    EXPECT_EQ(handle.getAzimuth(), 0);
    EXPECT_EQ(handle.getAzimuthIncrement(), 0);
    // The second drag starts from azimuth 0 again, so the final 30 also shows that nothing of the
    // dropped turn was left over.
    handle.startMove(GFX_Movemode::AboutZ(), 0);
    handle.setIncrements(0, 30);
    // The identity transform carries no turn. The 30 degrees come from the increments, which
    // endMove commits.
    handle.endMove(D3_Transform());
    EXPECT_EQ(handle.getAzimuth(), 30);
}

TEST_F(QPHandleTest, CursorStyleOfEachMode) {
    struct Case {
        const GFX_Movemode* mode;
        int32_t style;  // 0: the cursor is left alone
    };
    const Case cases[] = {
        {&GFX_Movemode::AboutZ(), 31},   {&GFX_Movemode::AxisAlign(), 31},  {&GFX_Movemode::XAxis(), 27},
        {&QPM::QP_RoutingVector(), 27},  {&GFX_Movemode::LockMove(), 37},   {&QPM::QP_HandleOriginal(), 29},
        {&QPM::QP_NoInstigated(), 29},   {&QPM::QP_Inactive(), 27},         {&QPM::QP_Extend(), 0},
        {&GFX_Movemode::NoMove(), 0},
    };
    QpProbeHandle handle(kNumber, kMagenta);
    for (const Case& c : cases) {
        handle.force(*c.mode);
        // 5 is none of the expected styles, so a mode that leaves the cursor alone can be told
        // from one that sets it. The return value must agree with that.
        view_object_->setCursorStyle(5);
        EXPECT_EQ(handle.updateCursor(*view_object_), c.style != 0) << c.mode->name();
        EXPECT_EQ(view_object_->cursorStyle(), c.style != 0 ? c.style : 5) << c.mode->name();
    }
}

TEST_F(QPHandleTest, APickTakesTheArrowUnderThePointer) {
    GFX_QP_Handle handle(kNumber, kMagenta);
    handle.setHandleState(1);
    // Without the rings the arrows stand alone, so a pick on -Y cannot be taken by a ring crossing
    // it.
    handle.setFreeRotate(false);
    handle.create(D3_Transform());
    render();
    // Model (x, y) is pixel (200 + x, 200 - y).
    EXPECT_EQ(handle.pick(200, 200 + 30, *view_object_), GFX_Movemode::YAxisNeg());
    EXPECT_EQ(handle.pick(200 - 150, 200 - 150, *view_object_), GFX_Movemode::NoMove());
}

TEST_F(QPHandleTest, TheOffsetBarIsPickedWithinTwentyPixels) {
    GFX_QP_Handle handle(kNumber, kMagenta);
    handle.setHandleState(1);
    handle.setFreeRotate(false);
    handle.create(D3_Transform());
    // The positions about a point 100 to the left, across +X.
    handle.setPlaneOffsetChoice(2);
    handle.drawHandlePositions({-100, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(handle.getHandlePositionsShown());
    // The behind sphere is the chosen one: larger and lighter; the bar keeps
    // the handle colour.
    EXPECT_EQ(attribute(part(QPM::QP_HandleBehind()), COLOUR), handle.lighterColour(kMagenta));
    EXPECT_EQ(attribute(part(QPM::QP_HandleInFront()), COLOUR), kMagenta);
    EXPECT_EQ(attribute(part(QPM::QP_HandleOriginal()), COLOUR), kMagenta);
    // The chosen sphere is 7 across and the other one 6. The width is read along y because the
    // positions are spread along x.
    const QpBox behind = qp_box(part(QPM::QP_HandleBehind()));
    const QpBox in_front = qp_box(part(QPM::QP_HandleInFront()));
    EXPECT_NEAR(behind.hi[1] - behind.lo[1], 7.0, 0.5);
    EXPECT_NEAR(in_front.hi[1] - in_front.lo[1], 6.0, 0.5);
    // The behind position lies 10 from the point along the given direction: -100 + 10 = -90.
    EXPECT_NEAR((behind.lo[0] + behind.hi[0]) / 2, -90, 0.5);
    render();
    // 12 pixels above the bar: beyond the base tolerance, within 20.
    EXPECT_EQ(handle.pick(200 - 100, 200 - 12, *view_object_), QPM::QP_HandleOriginal());
    EXPECT_EQ(handle.pick(200 - 100, 200 - 40, *view_object_), GFX_Movemode::NoMove());
    handle.removeHandlePositions();
    EXPECT_FALSE(handle.getHandlePositionsShown());
}

TEST_F(QPHandleTest, TheInactiveArrowLightensAndLabelsOnlyWhenAsked) {
    for (bool highlighting : {false, true}) {
        // A new handle for each pass keeps the colour and label of one setting out of the other.
        GFX_QP_Handle handle(kNumber, kMagenta);
        handle.setHandleState(2);
        handle.setEndName("Head");
        handle.setInactiveModeHighlighting(highlighting);
        handle.create(D3_Transform());
        handle.highlightMoveMode(QPM::QP_Inactive());
        EXPECT_EQ(attribute(part(QPM::QP_Inactive()), COLOUR),
                  highlighting ? handle.lighterColour(kMagenta) : kMagenta);
        // The label is drawn under the QP_Direction part, not under the arrow's own segment, so it
        // has to be looked up there.
        const std::vector<std::string> label = qp_texts(part(QPM::QP_Direction()));
        if (!highlighting) {
            EXPECT_TRUE(label.empty());
        } else {
            // Without the quick-routing manager the end is not named.
            ASSERT_EQ(label.size(), 1U);
            // Only the start of the label is checked. The name "Head" set above must not appear
            // there: the general word "End" takes its place.
            EXPECT_EQ(label[0].rfind("End (", 0), 0U) << label[0];
        }
    }
}

}  // namespace
}  // namespace krv::testing
