// Quick pipe routing on ABC, looked straight down on the sample's /P300/B1
// (a head at (12000, 0, 1000) routing east, no members, no tail) one
// millimetre a pixel: the handle made when the head tube is selected and
// the mode switched on, leg lengths and turns typed into the value forms
// the manager opens, written as leg edits
// in one undo step each, undone with the handle back, the free end connected to a tee's p-point;
// then the corner computation of a completed route, the saved state, the
// settings' ranges and the typed values that are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/commands/quick_pipe_commands.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/gfx_qp_handle.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "graphics/managers/pipe_editing/muvo_qpr_operations.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "platform/kandor/widgets.h"
#include "pipe_routing_checks.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

GFX_InteractionManager& qp_interaction() { return *GFX_InteractionManager::instance(); }

GFX_QP_GraphicsManager* qp_manager() {
    return dynamic_cast<GFX_QP_GraphicsManager*>(qp_interaction().currentManager());
}

std::string qp_point(const D3_Point& p) {
    std::ostringstream out;
    out << std::lround(p.x()) << " " << std::lround(p.y()) << " " << std::lround(p.z());
    return out.str();
}

std::string qp_vector(const D3_Vector& v) {
    std::ostringstream out;
    out << std::lround(v.x()) << " " << std::lround(v.y()) << " " << std::lround(v.z());
    return out.str();
}

// The members of /P300/B1: type, position, leave direction, RLOC, catalogue
// component or "blob".
std::string qp_members() {
    std::string text;
    for (DB_Element m = routing_named("/P300/B1")->mrbFirstMember(); m.isOK(); m = m->mrbNext()) {
        const MUVO_PipeElement member(m);
        DB_Element spec;
        const bool has_spec = m->getAtt(*ATT_SPRE, 0, spec) && spec.isOK();
        text += "  " + member.getType() + " " + qp_point(member.getPosition()) + " leave " +
                qp_vector(member.getLDIR()) + " rloc " + std::to_string(member.getRLOCK()) + " " +
                (has_spec ? MUVO_Element(spec).getDBName() : std::string("blob")) + "\n";
    }
    return text.empty() ? "  none\n" : text;
}

std::string qp_handles() {
    const GFX_QP_GraphicsManager* m = qp_manager();
    if (m == nullptr) return "no manager";
    const GFX_QP_FrameOfRef* start = m->startFrame();
    const GFX_QP_FrameOfRef* end = m->endFrame();
    std::string text = "start ";
    text += start == nullptr ? std::string("none")
                             : qp_point(start->origin()) + " routing " + qp_vector(start->getRoutingVector()) +
                                   " state " + std::to_string(start->getHandleState());
    text += ", end ";
    text += end == nullptr ? std::string("none")
                           : qp_point(end->origin()) + " routing " + qp_vector(end->getRoutingVector()) + " state " +
                                 std::to_string(end->getHandleState()) + " " + end->getHandleEndName();
    text += ", current ";
    text += m->currentFrame() == nullptr ? "none" : m->currentFrame() == start ? "start" : "end";
    return text;
}

std::string qp_reference(const DB_Element& element, const DB_Attribute& attribute) {
    DB_Element value;
    if (!element->getAtt(attribute, 0, value)) return "unread";
    return value.isNull() ? "null" : MUVO_Element(value).getDBName();
}

std::string qp_tail() {
    const DB_Element branch = routing_named("/P300/B1");
    D3_Point position;
    D3_Vector direction;
    bool connected = false;
    branch->getAtt(*ATT_TPOS, 0, position);
    branch->getAtt(*ATT_TDIR, 0, direction);
    branch->getAtt(*ATT_LTAI, 0, connected);
    return "TREF " + qp_reference(branch, *ATT_TREF) + " TPOS " + qp_point(position) + " TDIR " +
           qp_vector(direction) + " LTAI " + std::to_string(connected);
}

int32_t qp_undo_steps() {
    int32_t n = 0;
    std::string text;
    while (UndoManager::instance().getDescription(n, text)) ++n;
    return n;
}

// The head tube of /P300/B1 selected, the mode switched to quick routing.
void qp_select_head_tube() {
    std::array<int32_t, 2> words = sample_element("/P300/B1");
    words[0] = -words[0];
    const std::unique_ptr<MUVO_Element> tube(MUVO_Element::currentFactory()->asMUVOElement(words.data()));
    GFX_SelectedObjects::instance().add(tube.get());
    GFX_SelectedObjects::instance().setCurrentObject(tube.get());
    qp_interaction().switchToHandle(interaction_mode::QUICK_PIPE);
}

// A value typed into a form the manager opened, and OK pressed.
bool qp_type_and_confirm(GFX_SetValue& form, std::string_view gadget, std::string_view text) {
    kandor::UI_set_char(form.gadget(gadget), kandor::property::kValue, text);
    return form.apply();
}

int qp_road_checks() {
    show_abc_top_view(12750.0F, 0.0F, {"/P300"});
    prepare_routing_checks();
    for (const char* form : {"gfxsetleglength", "gfxsetangle", "gfxsetconstrainedmove"}) {
        type_command_line(std::string("$M ") + KRV_VALUE_FORMS_DIR + "/" + form + ".zekfrm");
    }
    // The catalogue's messages name the last line typed, which the checks
    // leave out when it is blank.
    type_command_line("");
    check_output_line("--- checks");
    qp_select_head_tube();
    GFX_QP_GraphicsManager* m = qp_manager();
    if (m == nullptr) return 1;
    check_output_line("mode " + std::to_string(qp_interaction().currentMode()) + ": " + qp_handles());
    V3_View* view = V3_ViewRegistry::instance().currentView();
    GFX_SetLegLength& leg_length = GFX_SetLegLength::instance();
    GFX_SetAngle& angle = GFX_SetAngle::instance();
    GFX_SetConstrainedMove& offset = GFX_SetConstrainedMove::instance();

    const int32_t before = qp_undo_steps();
    m->setLegLength(GFX_Movemode::XAxis());
    const bool leg = qp_type_and_confirm(leg_length, "LENGTH", "1500");
    check_output_line("leg length 1500: " + std::to_string(leg) + ", steps " + std::to_string(qp_undo_steps() - before));
    check_output_line(qp_members() + qp_handles());
    m->setAngleFromHorizontal();
    const bool up = qp_type_and_confirm(angle, "ANGLE", "90");
    check_output_line("up 90: " + std::to_string(up) + ", steps " + std::to_string(qp_undo_steps() - before));
    check_output_line(qp_handles());
    m->setConstrainedMove(GFX_QP_Movemodes::QP_RoutingVector());
    const bool moved = qp_type_and_confirm(offset, "OFFSET", "500");
    check_output_line("offset 500: " + std::to_string(moved) + ", steps " + std::to_string(qp_undo_steps() - before));
    check_output_line(qp_members() + qp_handles());
    UndoManager::instance().undo();
    check_output_line("undone");
    check_output_line(qp_members() + qp_handles());
    UndoManager::instance().undo();
    check_output_line("undone again");
    check_output_line(qp_members() + qp_handles());

    // Refused: a text that is not a number, one out of range, and a target
    // that is not finite; nothing is written and the handle stays.
    qp_select_head_tube();
    check_output_line("again: " + qp_handles());
    const int32_t kept = qp_undo_steps();
    m->setLegLength(GFX_Movemode::XAxis());
    const bool text = qp_type_and_confirm(leg_length, "LENGTH", "east");
    leg_length.cancel();
    m->setConstrainedMove(GFX_Movemode::XAxis());
    const bool huge = qp_type_and_confirm(offset, "OFFSET", "1e999");
    offset.cancel();
    m->setAngleFromHorizontal();
    const bool turn = qp_type_and_confirm(angle, "ANGLE", "45 deg");
    angle.cancel();
    m->setHandleOnly(true);
    m->startMove(&GFX_Movemode::PtToPt(), true);
    m->makeMove(D3_Point(std::nan(""), 0, 1000), view);
    m->endMove();
    m->quitMove();
    check_output_line("refused " + std::to_string(text) + std::to_string(huge) + std::to_string(turn) + ", steps " +
                      std::to_string(qp_undo_steps() - kept));
    check_output_line(qp_members() + qp_handles());

    // The free end connected to the free p-point 3 of the tee /T1, which
    // the pick offers as a pipe connection: the branch's tail names it and
    // the end handle stands there, inactive.
    const std::array<int32_t, 2> tee = sample_element("/T1");
    const D3_Point p(2000, 30, 0);
    const D3_Vector d(0, 1, 0);
    GFX_FeatureManager::instance().setCurrent(std::make_unique<GFX_PipeConnectionFeature>(
        p, d, "P3", std::vector<D3_Point>{p, D3_Point() + d}, GFX_SegmentName{4, 0}, GFX_SegmentName{tee[0], tee[1]}));
    const int32_t unconnected = qp_undo_steps();
    m->connect();
    check_output_line("connected: " + qp_tail() + ", steps " + std::to_string(qp_undo_steps() - unconnected));
    check_output_line(qp_handles());

    // The state an undo record keeps, and the handles made again from it
    // with the end handle the active one.
    std::unique_ptr<MUVO_Element> saved_start;
    std::unique_ptr<MUVO_Element> saved_end;
    bool start_active = false;
    m->saveState(saved_start, saved_end, start_active);
    check_output_line("saved " + routing_kind(saved_start.get()) + ", " + routing_kind(saved_end.get()) + ", start active " +
                      std::to_string(start_active));
    m->clearHandlesAndRemoveBlobs();
    check_output_line("cleared: " + qp_handles());
    m->restoreState(saved_start.get(), saved_end.get(), false);
    check_output_line("restored: " + qp_handles());
    return 0;
}

// Quick routing's numbered commands on the manager the mode made, the
// slope typed into its form, and a form whose mode was left.
int qp_command_checks() {
    show_abc_top_view(12750.0F, 0.0F, {"/P300"});
    prepare_routing_checks();
    for (const char* form : {"gfxsetleglength", "gfxsetangle", "gfxsetslopeangle"}) {
        type_command_line(std::string("$M ") + KRV_VALUE_FORMS_DIR + "/" + form + ".zekfrm");
    }
    type_command_line("");
    check_output_line("--- checks");
    qp_select_head_tube();
    GFX_QP_GraphicsManager* m = qp_manager();
    if (m == nullptr) return 1;
    const auto run = [](int32_t number) { editCommandCallback(gfx_find_command(number), 4); };
    const auto types = [m] {
        return "required " + std::to_string(m->getRequiredElementType()) + ", display " +
               std::to_string(m->getDisplayInfoType());
    };
    run(353);
    run(351);
    check_output_line("353 and 351: " + types());
    run(356);
    run(349);
    GFX_QPR_SetRequiredElementType(m, 7).execute(4);
    GFX_QPR_SetDisplayInfoType(m, 5).execute(4);
    check_output_line("356, 349, then built with 7 and 5: " + types());
    const bool ignore = m->getIgnoreMinimumTubeLength();
    run(352);
    const bool flipped = m->getIgnoreMinimumTubeLength();
    run(352);
    check_output_line("352 flips " + std::to_string(flipped != ignore) + ", twice as before " +
                      std::to_string(m->getIgnoreMinimumTubeLength() == ignore));
    GFX_SetLegLength& leg_length = GFX_SetLegLength::instance();
    for (const int32_t number : {380, 379}) {
        run(number);
        check_output_line(std::to_string(number) + ": reference " + std::to_string(m->getLegLengthMode()) +
                          ", entry along the routing vector " +
                          std::to_string(leg_length.moveMode() != nullptr &&
                                         *leg_length.moveMode() == GFX_QP_Movemodes::QP_RoutingVector()) +
                          ", open " + std::to_string(gfx_value_form_open()));
        leg_length.cancel();
    }
    run(383);
    check_output_line("383 here: " + types() + ", " + qp_handles());

    GFX_SetSlopeAngle& slope = GFX_SetSlopeAngle::instance();
    run(359);
    check_output_line("slope shown " + kandor::UI_get_char(slope.gadget("SLOPEANGLE"), kandor::property::kValue));
    for (const char* typed : {"90", "-90", "90.5", "nan", "-45 deg"}) {
        kandor::UI_set_char(slope.gadget("SLOPEANGLE"), kandor::property::kValue, typed);
        const bool taken = slope.acceptValue();
        check_output_line(std::string("slope ") + typed + ": taken " + std::to_string(taken) + ", routing slope " +
                          std::to_string(std::lround(m->getSlope())));
    }
    slope.cancel();

    // An angle asked for in quick routing and confirmed after the switch to
    // navigate reaches no manager; the form closes.
    int32_t calls = 0;
    GFX_SetAngle& angle = GFX_SetAngle::instance();
    angle.request("Angle", "Enter value", [&calls](double, bool) { return ++calls > 0; }, 10.0);
    check_output_line("angle shown " + kandor::UI_get_char(angle.gadget("ANGLE"), kandor::property::kValue) +
                      ", open " + std::to_string(gfx_value_form_open()));
    qp_interaction().switchToHandle(interaction_mode::NAVIGATE);
    kandor::UI_set_char(angle.gadget("ANGLE"), kandor::property::kValue, "45");
    const bool previewed = angle.preview();
    const bool applied = angle.apply();
    check_output_line("in mode " + std::to_string(qp_interaction().currentMode()) + ": previewed " +
                      std::to_string(previewed) + ", applied " + std::to_string(applied) + ", calls " +
                      std::to_string(calls) + ", open " + std::to_string(gfx_value_form_open()));
    return 0;
}

// The corners of a completed route from the start handle, as (start A
// along dA, end B along dB, plane kind) -> count and corners.
int qp_corner_checks() {
    show_abc_top_view(12750.0F, 0.0F, {"/P300"});
    prepare_routing_checks();
    check_output_line("--- checks");
    qp_select_head_tube();
    GFX_QP_GraphicsManager* m = qp_manager();
    if (m == nullptr) return 1;
    struct Case {
        const char* name;
        D3_Point a;
        D3_Vector da;
        D3_Point b;
        D3_Vector db;
        int32_t kind;
    };
    const D3_Vector x(1, 0, 0);
    const D3_Vector y(0, 1, 0);
    const int32_t vertical = IntersectionPlane::PLANE_VERTICAL;
    const Case cases[] = {
        {"in line, facing", {0, 0, 0}, x, {1000, 0, 0}, -x, vertical},
        {"facing, not in line", {0, 0, 0}, x, {1000, 500, 0}, -x, vertical},
        {"square, one corner", {0, 0, 0}, x, {1000, 500, 0}, -y, vertical},
        {"square and higher, two corners", {0, 0, 0}, x, {1000, 500, 300}, -y, vertical},
        {"parallel", {0, 0, 0}, x, {1000, 500, 0}, x, vertical},
        {"start behind the end", {0, 0, 0}, x, {-1000, 500, 0}, y, vertical},
        {"corner on the start", {0, 0, 0}, x, {0, 500, 0}, -y, vertical},
        {"sloped kind refused", {0, 0, 0}, x, {1000, 500, 0}, -y, IntersectionPlane::PLANE_SLOPPED},
    };
    for (const Case& c : cases) {
        D3_Point p1(-1, -1, -1);
        D3_Point p2(-1, -1, -1);
        const int32_t n = m->getIntersectionsForCompleteRoute(c.a, c.da, c.b, c.db, c.kind, p1, p2);
        std::string text = std::string(c.name) + ": " + std::to_string(n);
        if (n >= 1) text += " P1 " + qp_point(p1);
        if (n == 2) text += " P2 " + qp_point(p2);
        check_output_line(text);
    }
    return 0;
}

// A tail set square to the head's leg, south of it: completing the route
// with the upright plane kind puts one elbow at the corner and leaves no
// blob.
int qp_complete_checks() {
    show_abc_top_view(12750.0F, 0.0F, {"/P300"});
    prepare_routing_checks();
    check_output_line("--- checks");
    DB_Element branch = routing_named("/P300/B1");
    branch->putAtt(*ATT_TPOS, D3_Point(13000, 500, 1000));
    branch->putAtt(*ATT_TDIR, D3_Vector(0, -1, 0));
    branch->putAtt(*ATT_TBOR, 100.0);
    branch->putAtt(*ATT_LTAI, true);
    qp_select_head_tube();
    GFX_QP_GraphicsManager* m = qp_manager();
    if (m == nullptr || m->currentFrame() == nullptr) return 1;
    check_output_line(qp_handles());
    m->currentFrame()->qpHandle().setIntersectionPlaneKind(IntersectionPlane::PLANE_VERTICAL);
    std::vector<D3_Point> points;
    const int32_t n = m->getIntersectionsForCompleteRoute(points);
    std::string route = "corners " + std::to_string(n) + ":";
    for (const D3_Point& p : points) route += " (" + qp_point(p) + ")";
    check_output_line(route + ", can complete " + std::to_string(m->canCompleteRoute()));
    const int32_t before = qp_undo_steps();
    m->complete();
    check_output_line("completed, steps " + std::to_string(qp_undo_steps() - before));
    check_output_line(qp_members() + qp_handles());
    return 0;
}

class QuickRoutingOnAbc : public ProjectCommands {};

TEST_F(QuickRoutingOnAbc, TypedLegsBecomeLegEditsOfOneUndoStepEach) {
    const Outcome outcome = check_on_design(qp_road_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The branch's head tube chosen again fails in the sample's catalogue
    // (its specification selects nothing for a branch) and the edit goes
    // on. Turning the handle up writes nothing; the release that follows
    // puts an elbow at the corner (the short radius: it is chosen before
    // its angle is set) and moves the blob. A catalogue message repeated
    // while a form is confirmed names the line last typed, a blank one.
    // Each undo takes one step back
    // and makes the handle again on the route end the step began from.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "mode 4: start 12000 0 1000 routing 1 0 0 state 1, end none, current start\n"
              "leg length 1500: 1, steps 1\n"
              "  ELBO 13500 0 1000 leave 1 0 0 rloc 2 blob\n"
              "start 13500 0 1000 routing 1 0 0 state 1, end none, current start\n"
              "up 90: 1, steps 1\n"
              "start 13500 0 1000 routing 0 0 1 state 1, end none, current start\n"
              "(42,53)   The answer for PBOR was not needed by the selection\n"
              "(42,53)   The answer for PBOR was not needed by the selection\n"
              "\n"
              "(42,53)   The answer for PBOR was not needed by the selection\n"
              "offset 500: 1, steps 2\n"
              "  ELBO 13500 0 1000 leave 0 0 1 rloc 2 /A1-ELBO-100-SR\n"
              "  ELBO 13500 0 1500 leave 0 0 1 rloc 2 blob\n"
              "start 13500 0 1500 routing 0 0 1 state 1, end none, current start\n"
              "undone\n"
              "  ELBO 13500 0 1000 leave 1 0 0 rloc 2 blob\n"
              "start 13500 0 1000 routing 1 0 0 state 1, end none, current start\n"
              "undone again\n"
              "  none\n"
              "start 12000 0 1000 routing 1 0 0 state 1, end none, current start\n"
              "again: start 12000 0 1000 routing 1 0 0 state 1, end none, current start\n"
              "The value typed is not a single number in range\n"
              "The value typed is not a single number in range\n"
              "The value typed is not a single number in range\n"
              "refused 000, steps 0\n"
              "  none\n"
              "start 12000 0 1000 routing 1 0 0 state 1, end none, current start\n"
              "connected: TREF /T1 TPOS 2000 30 0 TDIR 0 1 0 LTAI 1, steps 1\n"
              "start 12000 0 1000 routing 1 0 0 state 1, end 2000 30 0 routing 0 1 0 state 2 Tail, current start\n"
              "saved Hpos HPOS of Branch /P300/B1, Tpos TPOS of Branch /P300/B1, start active 1\n"
              "cleared: start none, end none, current none\n"
              "restored: start 12000 0 1000 routing 1 0 0 state 2, end 2000 30 0 routing 0 1 0 state 1 Tail, current end\n");
}

TEST_F(QuickRoutingOnAbc, CommandsReachTheManagerAndTheSlopeFormTakesNinetyAtMost) {
    const Outcome outcome = check_on_design(qp_command_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string refused = "The value typed is not a single number in range\n";
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "353 and 351: required 3, display 2\n"
              "356, 349, then built with 7 and 5: required 3, display 2\n"
              "352 flips 1, twice as before 1\n"
              "380: reference 1, entry along the routing vector 1, open 1\n"
              "379: reference 0, entry along the routing vector 1, open 1\n"
              "383 here: required 3, display 2, start 12000 0 1000 routing 1 0 0 state 1, end none, current start\n"
              "slope shown 5.00\n"
              "slope 90: taken 1, routing slope 90\n"
              "slope -90: taken 1, routing slope -90\n" +
                  refused + "slope 90.5: taken 0, routing slope -90\n" + refused +
                  "slope nan: taken 0, routing slope -90\n" + refused +
                  "slope -45 deg: taken 0, routing slope -90\n"
                  "angle shown 10.00, open 1\n"
                  "in mode 1: previewed 0, applied 0, calls 0, open 0\n")
        << outcome.err;
}

TEST_F(QuickRoutingOnAbc, CornersOfACompletedRoute) {
    const Outcome outcome = check_on_design(qp_corner_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The start handle is current: the end handle's plane is crossed from A.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "in line, facing: 0\n"
              "facing, not in line: -1\n"
              "square, one corner: 1 P1 1000 0 0\n"
              "square and higher, two corners: 2 P1 1000 0 0 P2 1000 0 300\n"
              "parallel: -1\n"
              "start behind the end: -1\n"
              "corner on the start: 0\n"
              "sloped kind refused: -1\n");
}

TEST_F(QuickRoutingOnAbc, CompletingTheRouteWritesTheCorner) {
    const Outcome outcome = check_on_design(qp_complete_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The leg is extended to the corner by a blob, which is turned into the
    // elbow there; the blob that then reaches the tail is deleted. The
    // modes are then evaluated again for the selection, which the route's
    // end left empty: the handles go with it (a connect alone keeps them).
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "start 12000 0 1000 routing 1 0 0 state 1, end 13000 500 1000 routing 0 -1 0 state 2 Tail, current start\n"
              "corners 1: (12000 0 1000) (13000 0 1000) (13000 500 1000), can complete 1\n"
              "completed, steps 1\n"
              "  ELBO 13000 0 1000 leave 0 1 0 rloc 2 /A1-ELBO-100-SR\n"
              "start none, end none, current none\n");
}

// The menu's numbers reach the operations' four types; anything outside
// them is clamped rather than stored as a type the operations do not know.
TEST(QuickRoutingSettings, RequiredElementTypeIsClampedToTheOperationsTypes) {
    GFX_QP_GraphicsManager manager;
    MUVO_QPR_Operations& operations = MUVO_QPR_Operations::instance();
    const MUVO_QPR_Operations::REQUIRED_ELEMENT_TYPE kept = operations.getRequiredElementType();
    const std::pair<int32_t, int32_t> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& [given, stored] : cases) {
        manager.setRequiredElementType(given, false);
        EXPECT_EQ(static_cast<int32_t>(operations.getRequiredElementType()), stored) << given;
        EXPECT_EQ(manager.getRequiredElementType(), stored) << given;
    }
    operations.setRequiredElementType(kept);
}

}  // namespace
}  // namespace krv::testing
