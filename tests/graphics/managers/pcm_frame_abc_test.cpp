// The component modification frame on ABC's /P2/B1, looked down on from
// above: its three legs (head up to the elbow /P2-E1, along +X to /P2-E2
// past the tee /P2-T1, down to the tail) and the run of flanges, gaskets
// and the valve /P2-V1 between the tee and /P2-E2. The handle's frame, the
// binding and the references, slides and typed moves with the constraints,
// turns about the pipe, the route display, and a neighbour without a
// direction; plus the distance rounding with its sticky band.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "database/kernel/control/kernel_shortcuts.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "pipe_routing_checks.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

// ---- The distance rounding ------------------------------------------------------------

TEST(PcmDistanceRounding, TheStickyBandOfTheLastShownDistance) {
    const GFX_SetIncrement increment(50.0, 5.0);
    struct Case {
        float last;
        bool valid;
        double measured;
        double shown;
        bool still_valid;
    };
    const Case cases[] = {
        {120.0F, true, 100.0, 120.0, true},   {120.0F, true, 149.9, 120.0, true},
        {120.0F, true, 150.0, 150.0, false},  {120.0F, true, 174.0, 150.0, false},
        {120.0F, true, 175.0, 200.0, false},  {120.0F, true, 99.9, 100.0, false},
        {120.0F, false, 130.0, 150.0, false}, {120.0F, true, -30.0, -50.0, false},
    };
    for (const Case& c : cases) {
        bool valid = c.valid;
        EXPECT_DOUBLE_EQ(GFX_PCM_FrameOfRef::stickyDistance(c.measured, increment, c.last, valid), c.shown)
            << c.last << " " << c.measured;
        EXPECT_EQ(valid, c.still_valid) << c.last << " " << c.measured;
    }
    // No increment: nothing sticks and nothing is rounded.
    const GFX_SetIncrement none(0.0, 0.0);
    bool valid = true;
    EXPECT_DOUBLE_EQ(GFX_PCM_FrameOfRef::stickyDistance(137.25, none, 120.0F, valid), 137.25);
    EXPECT_FALSE(valid);
}

TEST(PcmDistanceRounding, TheFeedbackShowsTheRoundedValueOnlyWhenClose) {
    const GFX_SetIncrement increment(50.0, 5.0);
    EXPECT_DOUBLE_EQ(gfx_pcm_shown_distance(149.95, increment), 150.0);
    EXPECT_DOUBLE_EQ(gfx_pcm_shown_distance(149.8, increment), 149.8);
    EXPECT_DOUBLE_EQ(gfx_pcm_shown_distance(200.05, increment), 200.0);
}

TEST(PcmHandleFrame, TheZAxisFromTheLeaveDirectionAndPdir) {
    struct Case {
        D3_Vector leave;
        D3_Vector pdir;
        D3_Vector z;
    };
    const D3_Vector x(1, 0, 0);
    const D3_Vector y(0, 1, 0);
    const D3_Vector z(0, 0, 1);
    const Case cases[] = {
        {x, y, y},   // a PDIR across the pipe is taken
        {x, x, z},   // along the pipe: world Z
        {x, -x, z},  // against it too
        {z, z, y},   // a vertical leave: world Y
        {-z, z, y},
        {x, D3_Vector(), z},  // none read
    };
    for (const Case& c : cases) {
        const D3_Vector got = gfx_pcm_handle_z_axis(c.leave, c.pdir);
        EXPECT_TRUE(got.isParallel(c.z, 1e-9)) << got.x() << " " << got.y() << " " << got.z();
    }
}

// ---- On ABC ---------------------------------------------------------------------------

std::string pcm_text(const D3_Point& p) {
    std::ostringstream out;
    out << std::lround(p.x()) << " " << std::lround(p.y()) << " " << std::lround(p.z());
    return out.str();
}

std::string pcm_text(const D3_Vector& v) {
    std::ostringstream out;
    out << std::lround(v.x() * 1000) / 1000.0 << " " << std::lround(v.y() * 1000) / 1000.0 << " "
        << std::lround(v.z() * 1000) / 1000.0;
    return out.str();
}

// The named components selected, the first one current.
void pcm_select(std::initializer_list<std::string_view> names) {
    GFX_SelectedObjects& selected = GFX_SelectedObjects::instance();
    selected.clear();
    std::unique_ptr<MUVO_PipeElement> first;
    for (const std::string_view name : names) {
        std::unique_ptr<MUVO_PipeElement> component = routing_pipe(name);
        selected.add(component.get());
        if (first == nullptr) first = std::move(component);
    }
    if (first != nullptr) selected.setCurrentObject(first.get());
}

// A null feature at the point made current, as the cursor or a typed value
// makes one.
void pcm_cursor_at(const D3_Point& p) { GFX_FeatureManager::instance().setNullFeature(p); }

std::string pcm_step(GFX_PCM_FrameOfRef& frame, const GFX_SetIncrement& increment, const D3_Vector& eye) {
    frame.calcXForm(increment, eye);
    const GFX_Feature* f = GFX_FeatureManager::instance().currentFeature();
    if (f == nullptr) return "no feature";
    const D3_Transform& t = f->transform();
    return "moved " + pcm_text(f->pointA()) + " shift " + pcm_text(t.shift()) +
           (t.isRotationIdentity() ? "" : " turned") + " kind " + std::to_string(f->kind());
}

// The primitives of a segment by kind, as "arc 1 line 3".
std::string pcm_prims(const GFX_SegmentName& name) {
    if (pelvane::VRG_query_exist(name) == 0) return "none";
    pelvane::VRG_goto(name);
    std::map<int32_t, int32_t> kinds;
    GFX_SegmentName key{};
    int32_t kind = 0;
    for (int32_t i = 0; pelvane::VRG_get_primitive(i, key, kind) != 0; ++i) ++kinds[kind];
    const std::map<int32_t, std::string> names{
        {primitive_kind::CYLINDER, "cylinder"}, {primitive_kind::CONE, "cone"},     {primitive_kind::LINE, "line"},
        {primitive_kind::ARC, "arc"},           {primitive_kind::MARKER, "marker"}, {primitive_kind::SPHERE, "sphere"}};
    std::string text;
    for (const auto& [k, n] : kinds) {
        const auto named = names.find(k);
        text += (text.empty() ? "" : " ") + (named != names.end() ? named->second : std::to_string(k)) + " " +
                std::to_string(n);
    }
    return text.empty() ? "empty" : text;
}

int32_t pcm_route_look(const GFX_PCM_Handle& handle, int32_t leg) {
    const GFX_SegmentName child{handle.routeSegmentName()[0], handle.routeSegmentName()[1] + leg + 1};
    if (pelvane::VRG_query_exist(child) == 0) return -1;
    pelvane::VRG_goto(child);
    return pelvane::VRG_get_attribute(4) * 10 + pelvane::VRG_get_attribute(9);
}

int pcm_frame_checks() {
    show_abc_top_view(1000.0F, 2000.0F, {"/P2"});
    prepare_routing_checks();
    check_output_line("--- checks");
    const D3_Vector down(0, 0, -1);
    GFX_SetIncrement increment(50.0, 15.0);

    // The valve alone: the leg from the elbow to the elbow, the valve's
    // neighbours the gaskets, and the handle along the pipe at the valve.
    pcm_select({"/P2-V1"});
    {
        GFX_PCM_FrameOfRef frame(60);
        const bool bound = frame.bindSelection();
        const MUVO_PipeBranchSegment* leg = frame.currentBranchSegment();
        std::string constraints;
        if (leg != nullptr) {
            auto& walked = const_cast<MUVO_PipeBranchSegment&>(*leg);
            for (walked.firstConstraint(); !walked.constraintsDone(); walked.nextConstraint()) {
                constraints += " " + walked.currentConstraint()->component()->getDBName();
            }
        }
        frame.createHandle(D3_Transform());
        check_output_line("valve bound " + std::to_string(bound) + " leg " +
                          (leg != nullptr ? std::to_string(leg->index()) : "none") + " with" + constraints +
                          ", handle leg " + std::to_string(frame.pcmHandle().currentSegment()) + " of " +
                          std::to_string(frame.route().segmentCount()));
        check_output_line("handle at " + pcm_text(frame.origin()) + " x " + pcm_text(frame.xAxis()) + " z " +
                          pcm_text(frame.zAxis()) + ", ends " + pcm_text(frame.pcmHandle().arrivePoint()) + " to " +
                          pcm_text(frame.pcmHandle().leavePoint()));
        std::unique_ptr<MUVO_Element> up;
        std::unique_ptr<MUVO_Element> down_stream;
        const bool neighbours = frame.findSelectionNeighbours(up, down_stream);
        check_output_line("neighbours " + std::to_string(neighbours) + " " + routing_kind(up.get()) + " and " +
                          routing_kind(down_stream.get()));
        // References for the upstream and the downstream arrow, by kind.
        for (const GFX_Movemode* mode : {&GFX_Movemode::XAxis(), &GFX_Movemode::XAxisNeg()}) {
            frame.setMoveMode(*mode);
            std::string line = mode->name() + ":";
            for (int32_t kind = 0; kind < 3; ++kind) {
                D3_Point point;
                D3_Point reference;
                const bool measured = frame.measureDistance(point, reference, kind);
                line += " " + std::to_string(kind) + (measured ? " " + pcm_text(reference) : " none");
            }
            line += ", branch end " + std::to_string(frame.isBranchEndReference(*mode)) + ", change " +
                    routing_kind(frame.findDirectionChange(*mode).get());
            check_output_line(line);
        }
        frame.setMoveMode(GFX_Movemode::XAxis());
        check_output_line("references 0 and 1 coincide " + std::to_string(frame.referencesCoincide(0, 1)) +
                          ", 2 and 2 " + std::to_string(frame.referencesCoincide(2, 2)));

        // The route display: each leg a child of the route segment; with leg
        // 2 current the others are shown for picking only while feature
        // picking is on; a leg index out of the route is refused.
        const GFX_PCM_Handle& handle = frame.pcmHandle();
        GFX_PCM_Handle& writable = frame.pcmHandle();
        const bool to_2 = writable.setCurrentSegment(2);
        const bool to_minus = writable.setCurrentSegment(-1);
        const bool to_3 = writable.setCurrentSegment(3);
        writable.highlightRoute(true);
        std::string looks = "route " + std::to_string(to_2) + std::to_string(to_minus) + std::to_string(to_3) +
                            " current " + std::to_string(handle.currentSegment()) + ", picking";
        for (int32_t i = 0; i < 4; ++i) looks += " " + std::to_string(pcm_route_look(handle, i));
        writable.highlightRoute(false);
        looks += ", not picking";
        for (int32_t i = 0; i < 3; ++i) looks += " " + std::to_string(pcm_route_look(handle, i));
        check_output_line(looks);
        std::string cylinders = "route pieces";
        for (int32_t i = 0; i < 3; ++i) {
            cylinders += ", " + pcm_prims({handle.routeSegmentName()[0], handle.routeSegmentName()[1] + i + 1});
        }
        check_output_line(cylinders);

        // The feedback: the dimension from /P2-G1's leave point; a turn of
        // half a degree about the pipe draws the arc alone, a quarter turn
        // about a slanted axis its start marker and the axis arrow as well.
        const int32_t feedback = GFX_PCM_Movemodes::PCM_DistanceFeedback().id();
        writable.drawLinearFeedback(D3_Point(937, 2000, 1000), D3_Point(848, 2000, 1000), std::string(), 0, increment,
                                    GFX_Movemode::XAxis(), false);
        std::string drawn = "distance: " + pcm_prims(handle.partName(GFX_Handle::kAidPart, feedback));
        const double half = 0.5 * 3.141592653589793 / 180.0;
        writable.drawRotationRelationship(D3_Vector(1, 0, 0), D3_Vector(0, 0, 1),
                                          D3_Vector(0, -std::sin(half), std::cos(half)));
        const GFX_SegmentName arc_part = handle.partName(GFX_Handle::kAidPart, GFX_PCM_Handle::kRotationAidPart);
        drawn += "; half a degree: " + pcm_prims(arc_part);
        if (handle.openAidPart(GFX_PCM_Handle::kRotationAidPart)) pelvane::VRG_delete_primitive(0, {0, 0});
        writable.drawRotationRelationship(D3_Vector(1, 1, 0), D3_Vector(0, 0, 1), D3_Vector(-1, 1, 0));
        drawn += "; 90 about a slanted axis: " + pcm_prims(arc_part);
        check_output_line(drawn);

        // The parts: small arrows with shafts and the arc; the part under
        // the pointer large without its shaft; a drag hides them and shows
        // the ghost, its end shows them again at the new place.
        const auto part = [&](const GFX_Movemode& mode) {
            return pcm_prims(handle.partName(GFX_Handle::kGeometryPart, mode.id()));
        };
        std::string parts = "parts: X " + part(GFX_Movemode::XAxis()) + "; -X " + part(GFX_Movemode::XAxisNeg()) +
                            "; about X " + part(GFX_Movemode::AboutX());
        writable.highlightMoveMode(GFX_Movemode::XAxis());
        parts += "; X lit " + part(GFX_Movemode::XAxis());
        writable.highlightMoveMode(GFX_PCM_Movemodes::PCM_Arrive());
        const int32_t arrive_marker = GFX_PCM_Handle::kArriveLeaveParts + GFX_PCM_Handle::kArriveSubSegment;
        parts += "; arrive lit " + part(GFX_PCM_Movemodes::PCM_Arrive()) + " and " +
                 pcm_prims({handle.mainName()[0], arrive_marker});
        check_output_line(parts);
        const GFX_SegmentName geometry = handle.partName(GFX_Handle::kGeometryPart, 0);
        const auto shown = [&] {
            pelvane::VRG_goto(geometry);
            return std::to_string(pelvane::VRG_get_attribute(8));
        };
        writable.startMove(GFX_Movemode::XAxis(), 0);
        std::string drag = "drag: shown " + shown() + ", ghost " +
                           pcm_prims(handle.partName(GFX_Handle::kGhostPart, GFX_Movemode::XAxis().id()));
        D3_Transform along;
        along.translate(D3_Vector(100, 0, 0));
        writable.endMove(along * frame.transform());
        writable.quitMove();
        drag += "; ended: shown " + shown() + " at " + pcm_text(handle.origin()) + ", ghost " +
                pcm_prims(handle.partName(GFX_Handle::kGhostPart, GFX_Movemode::XAxis().id()));
        check_output_line(drag);
        writable.endMove(frame.transform());

        // A neighbour that gives the leg's axis no direction: no placement,
        // never a point that is not one.
        const std::unique_ptr<MUVO_Element> zone = abc_element("/ZONEG");
        const MUVO_PipeBranchSegment flat(zone.get(), zone.get(), 7);
        D3_Point placed(937, 2000, 1000);
        const bool aligned = frame.alignWithLeg(D3_Point(848, 2000, 1000), D3_Point(1026, 2000, 1000), flat, placed);
        check_output_line("flat leg length " + std::to_string(flat.length()) + ": aligned " +
                          std::to_string(aligned) + " point " + pcm_text(placed) + " finite " +
                          std::to_string(std::isfinite(placed.x())));
    }

    // The run from /P2-FL1 to /P2-FL2 slides between the tee and /P2-E2.
    pcm_select({"/P2-FL1", "/P2-G1", "/P2-V1", "/P2-G2", "/P2-FL2"});
    {
        GFX_PCM_FrameOfRef frame(61);
        frame.bindSelection();
        frame.createHandle(D3_Transform());
        frame.setDistanceReference(0);
        const D3_Point o = frame.origin();
        check_output_line("run at " + pcm_text(o) + " ends " + pcm_text(frame.selectedEnds().firstArrivePosition()) +
                          " to " + pcm_text(frame.selectedEnds().lastLeavePosition()) + ", last distance " +
                          std::to_string(std::lround(frame.lastDistance())));
        struct Drag {
            const char* what;
            D3_Point cursor;
        };
        // Off the pipe's axis the cursor slides the run in whole
        // increments from the tee's leave point; on the axis (a typed
        // value) it goes exactly there; a place on the tee snaps into the
        // free piece before it, flush with the tee's arrive end.
        const Drag drags[] = {
            {"slide +310", D3_Point(1110, 2050, 1000)},
            {"slide +149", D3_Point(949, 2050, 1000)},
            {"typed +437", D3_Point(1237, 2000, 1000)},
            {"typed -113", D3_Point(687, 2000, 1000)},
            {"typed -263 onto the tee", D3_Point(537, 2000, 1000)},
        };
        for (const Drag& drag : drags) {
            pcm_cursor_at(o);
            frame.startMove(GFX_Movemode::XAxis(), false, o, GFX_Movemode::XAxis(), down);
            pcm_cursor_at(drag.cursor);
            std::string line = std::string(drag.what) + ": " + pcm_step(frame, increment, down);
            const GFX_Feature* f = GFX_FeatureManager::instance().currentFeature();
            if (f != nullptr) {
                const D3_Transform& t = f->transform();
                std::ostringstream ends;
                ends << ", run from " << t.apply(frame.selectedEnds().firstArrivePosition()).x() << " to "
                     << t.apply(frame.selectedEnds().lastLeavePosition()).x();
                line += ends.str();
            }
            check_output_line(line);
            frame.quitMove();
        }

        // Nudges: by a distance along the drag from the cursor's point, or,
        // on a snapped point, the derived plane's offset alone; by angles
        // that add up while a feature is current.
        pcm_cursor_at(o);
        frame.startMove(GFX_Movemode::XAxisNeg(), false, o, GFX_Movemode::XAxisNeg(), down);
        D3_Vector drag_direction;
        frame.getDragDirection(drag_direction, &GFX_Movemode::XAxisNeg());
        frame.nudgeLinear(25.0);
        std::string nudges = "nudges: -X drags along " + pcm_text(drag_direction) + ", 25 puts the cursor at " +
                             pcm_text(GFX_FeatureManager::instance().currentFeature()->getPosition());
        GFX_FeatureManager::instance().setCurrent(std::make_unique<GFX_PointFeature>(D3_Point(700, 2300, 1000)));
        frame.nudgeLinear(25.0);
        frame.nudgeLinear(10.0);
        nudges += ", on a point the offset is " + std::to_string(std::lround(frame.clearance())) + " and the point " +
                  pcm_text(GFX_FeatureManager::instance().currentFeature()->getPosition());
        frame.quitMove();
        pcm_cursor_at(o + D3_Vector(0, 0, 100));
        frame.startMove(GFX_Movemode::AboutX(), false, o + D3_Vector(0, 0, 100), GFX_Movemode::AboutX(),
                        D3_Vector(1, 0, 0));
        frame.nudgeAngle(5.0);
        frame.nudgeAngle(5.0);
        nudges += "; two turns of 5: " + std::to_string(std::lround(frame.rotationAngle())) + " to " +
                  pcm_text(GFX_FeatureManager::instance().currentFeature()->getPosition());
        frame.quitMove();
        check_output_line(nudges);

        // Turning about the pipe: a drag of 40 degrees turns 45 with an
        // increment of 15, about the handle's X through its origin; a
        // turn below a thousandth of a degree is none.
        struct Turn {
            const char* what;
            double degrees;
        };
        for (const Turn& turn : {Turn{"turn 40", 40.0}, Turn{"turn 0.0005", 0.0005}, Turn{"turn -50", -50.0}}) {
            const D3_Point start = o + D3_Vector(0, 0, 100);
            pcm_cursor_at(start);
            GFX_SetIncrement fine(50.0, std::fabs(turn.degrees) < 0.01 ? 0.0 : 15.0);
            frame.startMove(GFX_Movemode::AboutX(), false, start, GFX_Movemode::AboutX(), D3_Vector(1, 0, 0));
            const double r = turn.degrees * 3.141592653589793 / 180.0;
            pcm_cursor_at(o + D3_Vector(0, -100 * std::sin(r), 100 * std::cos(r)));
            std::string line = std::string(turn.what) + ": " + pcm_step(frame, fine, D3_Vector(1, 0, 0));
            const GFX_Feature* f = GFX_FeatureManager::instance().currentFeature();
            std::ostringstream angle;
            angle << frame.rotationAngle();
            if (f != nullptr) {
                line += ", angle " + angle.str() + " \"" + frame.getRotationText() + "\", origin stays at " +
                        pcm_text(f->transform().apply(o)) +
                        ", z to " + pcm_text(f->transform().applyToVector(D3_Vector(0, 0, 1)));
            }
            check_output_line(line);
            frame.quitMove();
        }
    }
    GFX_SelectedObjects::instance().clear();
    MUVO_Element::setFactory(nullptr);
    return 0;
}

// ---- A drag that keeps its reads against one that reads at each step ---------------

std::string pcm_exact(const D3_Point& p) {
    char text[96];
    std::snprintf(text, sizeof text, "%.17g %.17g %.17g", p.x(), p.y(), p.z());
    return text;
}

// Sweeps of the cursor back and forth along /P2's middle leg, off the
// pipe's axis and on it, for the flange /P2-FL2 alone and for the run from
// /P2-FL1, with each distance reference and both arms: each step's result,
// the distance kept and the measurements the feedback shows, to the last
// bit.
std::string pcm_drag_sweeps() {
    const D3_Vector down(0, 0, -1);
    const GFX_SetIncrement increment(50.0, 15.0);
    std::string text;
    const std::initializer_list<std::string_view> runs[] = {{"/P2-FL2"},
                                                           {"/P2-FL1", "/P2-G1", "/P2-V1", "/P2-G2", "/P2-FL2"}};
    for (const auto& run : runs) {
        pcm_select(run);
        GFX_PCM_FrameOfRef frame(62);
        frame.bindSelection();
        frame.createHandle(D3_Transform());
        const D3_Point o = frame.origin();
        for (int32_t kind = 0; kind < 3; ++kind) {
            for (const GFX_Movemode* mode : {&GFX_Movemode::XAxis(), &GFX_Movemode::XAxisNeg()}) {
                frame.setDistanceReference(kind);
                pcm_cursor_at(o);
                frame.startMove(*mode, false, o, *mode, down);
                for (int32_t i = 0; i < 80; ++i) {
                    const double x = 300.0 + 23.0 * (i < 40 ? i : 80 - i);
                    pcm_cursor_at(D3_Point(x, i % 3 == 0 ? 2000.0 : 2050.0, 1000.0));
                    frame.calcXForm(increment, down);
                    frame.makeMove();
                    const GFX_Feature* f = GFX_FeatureManager::instance().currentFeature();
                    text += f == nullptr ? "none" : pcm_exact(f->pointA()) + " | " + pcm_exact(D3_Point() + f->transform().shift());
                    char distance[48];
                    std::snprintf(distance, sizeof distance, " | %.9g %d", frame.lastDistance(),
                                  frame.lastDistanceValid() ? 1 : 0);
                    text += distance;
                    for (int32_t k = 0; k < 3; ++k) {
                        D3_Point point;
                        D3_Point reference;
                        if (frame.measureDistance(point, reference, k)) {
                            text += " | " + pcm_exact(point) + " from " + pcm_exact(reference);
                        }
                    }
                    text += frame.isBranchEndReference(*mode) ? " end\n" : "\n";
                }
                // What the view shows at the sweep's end.
                pelvane::VRG_update(0);
                pelvane::ViewPicture shown;
                pelvane::pelvane_view_picture(V3_ViewRegistry::instance().currentView()->window(), shown);
                uint64_t sum = 0;
                for (const uint32_t colour : shown.colour) sum = sum * 1099511628211ULL + colour;
                text += "picture " + std::to_string(sum) + "\n";
                frame.quitMove();
            }
        }
    }
    GFX_SelectedObjects::instance().clear();
    return text;
}

int pcm_kept_reads_checks() {
    show_abc_top_view(1000.0F, 2000.0F, {"/P2"});
    prepare_routing_checks();
    check_output_line("--- checks");
    const std::string kept = pcm_drag_sweeps();
    db_set_kernel_shortcuts(false);
    const std::string read = pcm_drag_sweeps();
    db_set_kernel_shortcuts(true);
    std::size_t steps = 0;
    std::size_t differ = 0;
    std::istringstream a(kept);
    std::istringstream b(read);
    std::string line_a;
    std::string line_b;
    std::string first_difference;
    std::map<std::string, int> places;
    while (std::getline(a, line_a)) {
        ++steps;
        if (!std::getline(b, line_b) || line_a != line_b) {
            if (differ++ == 0) first_difference = line_a + " against " + line_b;
        }
        if (line_a.rfind("picture ", 0) == 0) continue;
        ++places[line_a.substr(0, line_a.find(" | "))];
    }
    if (std::getline(b, line_b)) ++differ;
    check_output_line("steps " + std::to_string(steps) + ", differing " + std::to_string(differ) +
                      (first_difference.empty() ? "" : ": " + first_difference));
    check_output_line("places " + std::to_string(places.size()));
    MUVO_Element::setFactory(nullptr);
    return 0;
}

class PcmFrameOnAbc : public ProjectCommands {};

TEST_F(PcmFrameOnAbc, BindingSlidesAndTurns) {
    const Outcome outcome = check_on_design(pcm_frame_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The valve sits between the gaskets on the middle leg; the handle is
    // at its position with X along the pipe and Z up. Upstream references
    // by kind: /P2-G1's leave point, its origin, the elbow /P2-E1;
    // downstream /P2-G2's arrive point and origin (the same point) and
    // /P2-E2. The tee /P2-T1 leaves at 563.5, so a slide keeps the run's
    // handle (/P2-FL1's origin) a whole 50 from there: 550 and 400. The
    // middle leg's free pieces that can take the valve: before the tee,
    // between the tee and /P2-FL1, the valve's own place and after
    // /P2-FL2.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "valve bound 1 leg 1 with /P2-T1 /P2-FL1 /P2-G1 /P2-G2 /P2-FL2, handle leg 1 of 3\n"
              "handle at 937 2000 1000 x 1 0 0 z 0 0 1, ends 848 2000 1000 to 1026 2000 1000\n"
              "neighbours 1 Pipe /P2-G1 and Pipe /P2-G2\n"
              "XAxis: 0 848 2000 1000 1 845 2000 1000 2 0 2000 1000, branch end 0, change Pipe /P2-E1\n"
              "XAxisNeg: 0 1026 2000 1000 1 1026 2000 1000 2 2000 2000 1000, branch end 0, change Pipe /P2-E2\n"
              "references 0 and 1 coincide 0, 2 and 2 1\n"
              "route 100 current 2, picking 22 22 11 -1, not picking 11 11 11\n"
              "route pieces, cylinder 1, cylinder 4, cylinder 1\n"
              "distance: line 3 marker 1; half a degree: arc 1; 90 about a slanted axis: cone 1 line 1 arc 1 marker 1\n"
              "parts: X cone 2 line 1; -X cone 2 line 1; about X cone 2 line 1 arc 1; X lit cone 2; arrive lit "
              "marker 1 and marker 1\n"
              "drag: shown 2, ghost cone 2 line 1 marker 1; ended: shown 1 at 1037 2000 1000, ghost none\n"
              "flat leg length 0.000000: aligned 0 point 937 2000 1000 finite 1\n"
              "run at 800 2000 1000 ends 800 2000 1000 to 1074 2000 1000, last distance 237\n"
              "slide +310: moved 1114 2000 1000 shift 313.5 0 0 kind 1, run from 1113.5 to 1387.5\n"
              "slide +149: moved 964 2000 1000 shift 163.5 0 0 kind 1, run from 963.5 to 1237.5\n"
              "typed +437: moved 1237 2000 1000 shift 437 0 0 kind 1, run from 1237 to 1511\n"
              "typed -113: moved 687 2000 1000 shift -113 0 0 kind 1, run from 687 to 961\n"
              "typed -263 onto the tee: moved 163 2000 1000 shift -637.5 0 0 kind 1, run from 162.5 to 436.5\n"
              "nudges: -X drags along -1 0 0, 25 puts the cursor at 775 2000 1000, on a point the offset is 35 and the "
              "point 700 2300 1000; two turns of 5: 10 to 800 1983 1098\n"
              "turn 40: moved 800 1929 1071 shift 0 1292.89 -1121.32 turned kind 1, angle 45 "
              "\"Rotation about pipe 45.0\", origin stays at 800 2000 1000, z to 0 -0.707 0.707\n"
              "turn 0.0005: moved 800 2000 1100 shift 0 0 0 kind 1, angle 0 \"Rotation about pipe 0.0\", origin stays "
              "at 800 2000 1000, z to 0 0 1\n"
              "turn -50: moved 800 2071 1071 shift 0 -121.32 1707.11 turned kind 1, angle -45 "
              "\"Rotation about pipe -45.0\", origin stays at 800 2000 1000, z to 0 0.707 0.707\n");
}

// The same drags with the reads kept for the drag and with the model read
// at each step give the same steps, distances and feedback measurements.
TEST_F(PcmFrameOnAbc, ADragKeepingItsReadsStepsAsOneReadingTheModel) {
    const Outcome outcome = check_on_design(pcm_kept_reads_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string checks = checks_of(outcome.out);
    EXPECT_NE(checks.find("steps 972, differing 0\n"), std::string::npos) << checks;
    // The sweeps reach many places, not one held against a neighbour.
    const std::size_t at = checks.find("places ");
    ASSERT_NE(at, std::string::npos) << checks;
    EXPECT_GT(std::stoi(checks.substr(at + 7)), 20) << checks;
}

}  // namespace
}  // namespace krv::testing
