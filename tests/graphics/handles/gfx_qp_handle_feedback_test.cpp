// The quick-routing handle's feedback of a drag step over the view looked
// straight down: the angle shown for a turn (the short way round, signed
// for a tilt, none for a turn of nothing), the distance label of each
// display type, the dimension measured from the handle when the leg origin
// lies off the routing line, the through-feature patch and the route
// preview.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "graphics/handles/gfx_feature.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "tests/graphics/handles/handle_fixture.h"

namespace krv::testing {
namespace {

using QPM = GFX_QP_Movemodes;

// The lines of the tree dump for the segment and everything under it.
std::vector<std::string> qpf_subtree(const GFX_SegmentName& name) {
    std::istringstream in(pelvane::pelvane_dump_tree());
    const std::string head = "segment " + std::to_string(name[0]) + " " + std::to_string(name[1]) + " ";
    std::vector<std::string> lines;
    std::string line;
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
        if (indent <= depth && line.compare(indent, 8, "segment ") == 0) break;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> qpf_texts(const GFX_SegmentName& name) {
    std::vector<std::string> texts;
    for (const std::string& line : qpf_subtree(name)) {
        const std::size_t quote = line.find('"');
        if (line.find("marker") == std::string::npos || quote == std::string::npos) continue;
        texts.push_back(line.substr(quote + 1, line.rfind('"') - quote - 1));
    }
    return texts;
}

int qpf_primitives(const GFX_SegmentName& name) {
    int count = 0;
    for (const std::string& line : qpf_subtree(name)) count += line.find("primitive") != std::string::npos ? 1 : 0;
    return count;
}

class QPFeedbackTest : public HandleTest {
protected:
    static GFX_SegmentName aid(int32_t n) { return {kNumber, GFX_Handle::kAidPart + n}; }
    // An active handle level along the azimuth, in a drag of the mode.
    static void dragging(GFX_QP_Handle& handle, double azimuth, const GFX_Movemode& mode) {
        handle.setHandleState(1);
        handle.setDirection(GFX_QP_Handle::anglesToDir(0, azimuth));
        handle.applyIncrements();
        handle.create(D3_Transform());
        handle.startMove(mode, 0);
        handle.makeMove(D3_Transform());
    }
};

TEST_F(QPFeedbackTest, TheAngleOfATurn) {
    struct Case {
        const char* what;
        const GFX_Movemode* mode;
        double azimuth, elevation_increment, azimuth_increment;
        const char* angle;  // null: no angle text
    };
    const Case cases[] = {
        {"about Z, 30 to the right", &GFX_Movemode::AboutZ(), 0, 0, -30, "30"},
        {"about Z, across the half turn", &GFX_Movemode::AboutZ(), 170, 0, 20, "20"},
        {"about Y, 30 down", &GFX_Movemode::AboutY(), 0, -30, 0, "-30"},
        {"about Z, nothing to show", &GFX_Movemode::AboutZ(), 0, 0, 0.00005, nullptr},
    };
    for (const Case& c : cases) {
        GFX_QP_Handle handle(kNumber, kMagenta);
        dragging(handle, c.azimuth, *c.mode);
        handle.setIncrements(c.elevation_increment, c.azimuth_increment);
        handle.drawRotationRelationship(*c.mode, nullptr, {}, {}, {});
        const std::vector<std::string> texts = qpf_texts(aid(1));
        // The angle first, then the direction text.
        ASSERT_EQ(texts.size(), c.angle != nullptr ? 2U : 1U) << c.what;
        if (c.angle != nullptr) {
            EXPECT_EQ(texts[0], c.angle) << c.what;
        }
        // The ring and the routing arrow still show.
        EXPECT_GT(qpf_primitives(aid(2)), 0) << c.what;
        EXPECT_GT(qpf_primitives(aid(3)), 0) << c.what;
    }
}

TEST_F(QPFeedbackTest, TheRoutingArrowShowsWhetherABendCanBeMade) {
    for (bool possible : {true, false}) {
        GFX_QP_Handle handle(kNumber, kMagenta);
        handle.setBendPossibleColour(static_cast<int32_t>(0x8000ff00U));
        handle.setBendImpossibleColour(static_cast<int32_t>(0x80ff0000U));
        dragging(handle, 0, GFX_Movemode::AboutZ());
        handle.setCanCreateBendElbow(possible);
        handle.setIncrements(0, 20);
        handle.drawRotationRelationship(GFX_Movemode::AboutZ(), nullptr, {}, {}, {});
        EXPECT_EQ(attribute(aid(3), COLOUR), possible ? handle.getBendPossibleColour() : handle.getBendImpossibleColour());
    }
}

TEST_F(QPFeedbackTest, TheDistanceLabelOfEachDisplayType) {
    struct Case {
        const char* what;
        int32_t display;
        D3_Point position, leg_origin, previous;
        const char* label;
    };
    const Case cases[] = {
        {"leg length", 0, {300, 0, 0}, {-200, 0, 0}, {-500, 0, 0}, "Leg length 500"},
        {"from the origin", 1, {300, 0, 0}, {-200, 0, 0}, {-500, 0, 0}, "From origin 800"},
        {"offset at the handle", 2, {0, 0, 0}, {-200, 0, 0}, {-500, 0, 0}, "Offset 0"},
        // A leg origin off the routing line: measured from the handle.
        {"leg origin off the line", 0, {300, 0, 0}, {-200, 300, 0}, {-500, 0, 0}, "Leg length 300"},
    };
    for (const Case& c : cases) {
        GFX_QP_Handle handle(kNumber, kMagenta);
        handle.setDisplayInfoType(c.display);
        dragging(handle, 0, GFX_Movemode::XAxis());
        handle.drawMoveRelationship(GFX_Movemode::XAxis(), c.position, c.previous, c.leg_origin);
        const std::vector<std::string> texts = qpf_texts(aid(13));
        ASSERT_EQ(texts.size(), 1U) << c.what;
        EXPECT_EQ(texts[0].rfind(c.label, 0), 0U) << c.what << ": " << texts[0];
        // The two lines to the measured points.
        EXPECT_EQ(qpf_primitives(aid(14)), 2) << c.what;
    }
    // A rotation-like mode draws no dimension.
    GFX_QP_Handle handle(kNumber, kMagenta);
    dragging(handle, 0, GFX_Movemode::AboutZ());
    handle.drawMoveRelationship(GFX_Movemode::AboutZ(), {300, 0, 0}, {}, {});
    EXPECT_FALSE(exists(aid(13)));
}

TEST_F(QPFeedbackTest, ThePatchOfTheIntersectionPlaneAndTheRoutePreview) {
    GFX_QP_Handle handle(kNumber, kMagenta);
    dragging(handle, 0, GFX_Movemode::XAxis());
    // A point ahead and aside, crossed on its upright plane square to X.
    // The step's move takes the handle onto the plane.
    GFX_PointFeature point(D3_Point(500, 200, 0));
    point.setTransform(D3_Transform(D3_IdentityMatrix, D3_Vector(500, 0, 0)));
    D3_Plane plane(D3_Vector(-1, 0, 0), D3_Point(500, 0, 0));
    const std::vector<D3_Point> route = {{0, 0, 0}, {500, 0, 0}, {500, 300, 0}, {900, 300, 0}, {900, 300, 400}};
    handle.drawCompleteRoute(route);
    handle.drawThroughFeatureRelationship(QPM::QP_ThroughFeature(), &point, plane, {}, {}, true, 0.0,
                                          "Through point", route);
    // The face and its outline; with no clearance no offset patch, but the
    // plane-offset positions about the point.
    EXPECT_GT(qpf_primitives(aid(9)), 0);
    EXPECT_EQ(qpf_primitives(aid(10)), 4);
    EXPECT_FALSE(exists(aid(7)));
    EXPECT_TRUE(handle.getHandlePositionsShown());
    EXPECT_TRUE(exists({kNumber, GFX_Handle::kGeometryPart + QPM::QP_HandleOriginal().id()}));
    // The preview: a tube per leg and a ball at each inner corner.
    EXPECT_EQ(qpf_primitives(aid(5)), 4 + 3);
    // The patch spans the reference, the feature and the middle route points
    // on the plane at x 500: y from 0 to 300.
    double ylo = 1e9;
    double yhi = -1e9;
    for (const std::string& line : qpf_subtree(aid(10))) {
        const std::size_t at = line.find(" box ");
        if (at == std::string::npos) continue;
        std::istringstream values(line.substr(at + 5));
        double v[6];
        if (!(values >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5])) continue;
        EXPECT_NEAR(v[0], 500, 1e-3);
        ylo = std::min(ylo, v[1]);
        yhi = std::max(yhi, v[4]);
    }
    EXPECT_NEAR(ylo, 0, 1e-3);
    EXPECT_NEAR(yhi, 300, 1e-3);

    // With a clearance the moved patch shows and the positions go.
    handle.makeMove(D3_Transform());
    handle.drawThroughFeatureRelationship(QPM::QP_ThroughFeature(), &point, plane, {}, {}, true, 50.0,
                                          "Through point", route);
    EXPECT_GT(qpf_primitives(aid(7)), 0);
    EXPECT_EQ(qpf_primitives(aid(8)), 4);
    EXPECT_FALSE(handle.getHandlePositionsShown());
}

}  // namespace
}  // namespace krv::testing
