// Pipe component modification on ABC, looked straight down on the sample's
// /P2/B1, whose straight leg from the elbow /P2-E1 (x 0) to /P2-E2 (x 2000)
// carries the tee /P2-T1 (500), the flange /P2-FL1, gaskets, the valve
// /P2-V1 and the flange /P2-FL2 (1074) with free tube behind it. The flange
// Two gaskets apart are not offered the mode. FL2 is selected and the mode
// switched on: its handle, typed distances
// that are written (one undo step each) or refused, a slide past four
// components that re-orders it behind the tee, undo and redo of that, and
// a turn about the pipe.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/commands/gfx_command_table.h"
#include "graphics/managers/pipe_editing/gfx_pcm_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_pcm_handle.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_managers.h"
#include "graphics/managers/valueforms/gfx_value_forms.h"
#include "graphics/managers/views/v3_popup.h"
#include "model/elements/wrappers/muvo_pipe_element.h"
#include "platform/kandor/resource_texts.h"
#include "platform/kandor/toolkit_state.h"
#include "platform/kandor/widgets.h"
#include "platform/pelvane/pelvane.h"
#include "pipe_routing_checks.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

GFX_InteractionManager& cm_interaction() { return *GFX_InteractionManager::instance(); }

GFX_PCM_GraphicsManager* cm_manager() {
    return dynamic_cast<GFX_PCM_GraphicsManager*>(cm_interaction().currentManager());
}

std::string cm_point(const D3_Point& p) {
    std::ostringstream out;
    out << std::lround(p.x()) << " " << std::lround(p.y()) << " " << std::lround(p.z());
    return out.str();
}

std::string cm_vector(const D3_Vector& v) {
    std::ostringstream out;
    out << std::lround(v.x()) << " " << std::lround(v.y()) << " " << std::lround(v.z());
    return out.str();
}

int32_t cm_undo_steps() {
    int32_t n = 0;
    std::string text;
    while (UndoManager::instance().getDescription(n, text)) ++n;
    return n;
}

// The members of /P2/B1 after the tee, by name.
std::string cm_members() {
    std::string text = "members";
    for (DB_Element m = routing_named("/P2/B1")->mrbFirstMember(); m.isOK(); m = m->mrbNext()) {
        text += " " + MUVO_Element(m).getDBName();
    }
    return text;
}

std::string cm_flange() {
    const MUVO_PipeElement flange(routing_named("/P2-FL2"));
    return "FL2 at " + cm_point(flange.getPosition());
}

std::string cm_handle(const GFX_PCM_GraphicsManager& m) {
    const GFX_FrameOfRef* frame = m.frameOfRef();
    if (frame == nullptr) return "no handle";
    return "handle at " + cm_point(frame->origin()) + " X " + cm_vector(frame->xAxis()) + " Z " +
           cm_vector(frame->zAxis());
}

std::string cm_selection() {
    MUVO_ElementList list;
    GFX_SelectedObjects::instance().getSelectedObjects(list);
    std::string text = "selected";
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) text += " " + e->getDBName();
    return text;
}

void cm_select(std::string_view name) {
    GFX_SelectedObjects::instance().clear();
    const std::unique_ptr<MUVO_Element> element = abc_element(name);
    GFX_SelectedObjects::instance().add(element.get());
    GFX_SelectedObjects::instance().setCurrentObject(element.get());
}

// The distance form, loaded once the view is up; the messages that name
// the line last typed find a blank one.
void cm_load_distance_form() {
    type_command_line(std::string("$M ") + KRV_VALUE_FORMS_DIR + "/gfxsetdistance.zekfrm");
    type_command_line("");
}

// A distance along the handle's X axis from the origin of the move, typed
// into the form that command 387 opens and confirmed.
bool cm_type_distance(GFX_PCM_GraphicsManager& m, double distance) {
    editCommandCallback(gfx_find_command(387), 4);
    GFX_SetDistance& form = GFX_SetDistance::instance();
    kandor::UI_set_char(form.gadget("DISTANCE"), kandor::property::kValue,
                        std::to_string(m.currentDistance() + distance));
    const bool taken = form.apply();
    if (!taken) form.cancel();
    return taken;
}

int cm_road_checks() {
    const int32_t gadget = show_abc_top_view(1000.0F, 2000.0F, {"/P2"});
    prepare_routing_checks();
    cm_load_distance_form();
    check_output_line("--- checks");
    // The two gaskets with the valve between them unselected are no run:
    // the mode is not offered for them, as it is for one of them.
    for (const auto& names : {std::vector<std::string_view>{"/P2-G1", "/P2-G2"}, {"/P2-G1"}}) {
        GFX_SelectedObjects::instance().clear();
        std::string text = "offered for";
        for (const std::string_view name : names) {
            GFX_SelectedObjects::instance().add(abc_element(name).get());
            text += " " + std::string(name);
        }
        text += ":";
        for (const int32_t mode : cm_interaction().getAvailableModesCurrentSelectionSet()) {
            text += " " + std::to_string(mode);
        }
        check_output_line(text);
    }
    cm_select("/P2-FL2");
    cm_interaction().switchToHandle(interaction_mode::PIPE_COMPONENT);
    GFX_PCM_GraphicsManager* m = cm_manager();
    if (m == nullptr) return 1;
    check_output_line("mode " + std::to_string(cm_interaction().currentMode()) + ", " + cm_handle(*m));

    int32_t before = cm_undo_steps();
    const bool written = cm_type_distance(*m, 300.0);
    check_output_line("+300: " + std::to_string(written) + ", steps " + std::to_string(cm_undo_steps() - before) +
                      ", " + cm_flange() + ", " + cm_members());
    // Into the elbow at the leg's end: refused, nothing written.
    before = cm_undo_steps();
    const bool refused = cm_type_distance(*m, 1000.0);
    check_output_line("+1000: " + std::to_string(refused) + ", steps " + std::to_string(cm_undo_steps() - before) +
                      ", " + cm_flange());
    // Back past the valve, gaskets and the other flange, into the tube
    // after the tee: written before them, in one step.
    before = cm_undo_steps();
    const bool past = cm_type_distance(*m, -724.0);
    check_output_line("-724: " + std::to_string(past) + ", steps " + std::to_string(cm_undo_steps() - before) + ", " +
                      cm_flange() + ", " + cm_members());

    UndoManager::instance().undo();
    UndoManager::instance().undo();
    check_output_line("undone twice: " + cm_flange() + ", " + cm_members() + ", " + cm_selection() + ", " +
                      cm_handle(*m));
    UndoManager::instance().redo();
    check_output_line("redone: " + cm_flange() + ", " + cm_selection() + ", " + cm_handle(*m));

    // A turn of 40 degrees about the pipe in steps of 15 becomes 45; one
    // below a thousandth of a degree is no turn and writes nothing.
    // Looked at along the pipe, so that the pointer's ray crosses the plane
    // of the turn.
    V3BEAR(gadget, 90.0F);
    V3ELEV(gadget, -30.0F);
    GFX_SetIncrement::instance().setAngularIncrement(15.0);
    V3_View* view = V3_ViewRegistry::instance().currentView();
    for (const char* typed : {"40", "0.0005"}) {
        double angle = std::stod(typed);
        before = cm_undo_steps();
        m->startRotate(&GFX_Movemode::AboutX(), false, &GFX_Movemode::XAxis());
        m->makeMove(&angle, view);
        m->endMove();
        m->quitMove();
        const MUVO_PipeElement turned(routing_named("/P2-FL2"));
        check_output_line(std::string("turned ") + typed + ": steps " + std::to_string(cm_undo_steps() - before) +
                          ", " + cm_flange() + " leave " + cm_vector(turned.getLDIR()) + " p-direction " +
                          cm_vector(turned.getPDIR() * 1000.0));
    }
    return 0;
}

// The command table's number of the command an entry runs.
std::string cm_command_number(const void* handle) {
    for (int32_t n = 1; n < 1000; ++n) {
        if (handle != nullptr && GFX_CommandTable::instance().find(n) == handle) return std::to_string(n);
    }
    return "?";
}

// Each entry as its key and command number ("-" a separator, a pull-right
// its key and entries in braces); "x" marks a greyed entry, "*" a toggle
// that is on.
std::string cm_entries(int32_t menu) {
    std::string out;
    if (kandor::find_widget(menu) == nullptr) return out;
    for (const int32_t child : kandor::find_widget(menu)->children) {
        const kandor::Widget& w = *kandor::find_widget(child);
        std::string text;
        if (w.kind == kandor::WidgetKind::separator) {
            text = "-";
        } else if (w.kind == kandor::WidgetKind::pull_right) {
            text = kandor::UI_get_name(child) + " {" + cm_entries(child) + " }";
        } else {
            text = kandor::UI_get_name(child) + " " + cm_command_number(w.handle);
            if (kandor::UI_get_int(child, widget_property::VALUE) != 0) text += "*";
        }
        if (!w.sensitive) text += "x";
        out += " " + text;
    }
    return out;
}

// The handle's part of the mode picked where it shows, by a search over
// the view; false when no pixel shows it.
bool cm_pick_part(GFX_PCM_GraphicsManager& m, const GFX_Movemode& mode) {
    V3_View* view = V3_ViewRegistry::instance().currentView();
    GFX_PCM_FrameOfRef* frame = m.pcmFrame();
    for (int32_t y = 0; y < 400; y += 2) {
        for (int32_t x = 0; x < 400; x += 2) {
            frame->pickMoveMode(x, y, view);
            if (frame->pcmHandle().getMoveMode() == mode) return true;
        }
    }
    return false;
}

int cm_menu_checks() {
    const int32_t gadget = show_abc_top_view(1000.0F, 2000.0F, {"/P2"});
    prepare_routing_checks();
    kandor::kandor_load_resource_texts("");
    // The commands every mode shares, as the module's graphics start makes
    // them.
    GFX_CommandTable::instance().buildBase();
    check_output_line("--- checks");
    cm_select("/P2-FL2");
    cm_interaction().switchToHandle(interaction_mode::PIPE_COMPONENT);
    GFX_PCM_GraphicsManager* m = cm_manager();
    if (m == nullptr || m->pcmFrame() == nullptr) return 1;
    // Key "D" steps through the references whose points differ: from the
    // flange's leave point to its origin, the elbow and back.
    std::string cycle = "references " + std::to_string(m->distanceReference());
    for (int i = 0; i < 3; ++i) {
        m->switchDistanceReference(200, 200, V3_ViewRegistry::instance().currentView());
        cycle += " " + std::to_string(m->distanceReference());
    }
    check_output_line(cycle);
    V3_Popup& popup = m->popup();
    struct Case {
        const char* name;
        const GFX_Movemode& mode;
        int32_t reference;
        bool enabled;
    };
    const Case cases[] = {
        {"upstream, from the origin", GFX_Movemode::XAxis(), 1, true},
        {"downstream, from the arrive or leave point, disabled", GFX_Movemode::XAxisNeg(), 0, false},
        {"about the pipe", GFX_Movemode::AboutX(), 2, true},
    };
    for (const Case& c : cases) {
        if (c.mode == GFX_Movemode::AboutX()) {
            // From above the arc about the pipe stands on edge: looked at
            // along the pipe instead.
            V3BEAR(gadget, 90.0F);
            V3ELEV(gadget, -30.0F);
            V3_View* view = V3_ViewRegistry::instance().currentView();
            view->mapView();
            m->redrawHandle(view);
            pelvane::VRG_update(0);
        }
        if (!cm_pick_part(*m, c.mode)) {
            check_output_line(std::string(c.name) + ": no pixel shows " + c.mode.name());
            continue;
        }
        m->setDistanceReference(c.reference);
        popup.clear();
        m->pcmFrame()->makeHandleMenu(popup, c.enabled);
        check_output_line(std::string(c.name) + ":" + cm_entries(popup.menu()));
        popup.clear();
        m->pcmFrame()->makeHandleMenuEndDrag(popup, c.enabled);
        check_output_line("  end of drag:" + cm_entries(popup.menu()));
    }
    return 0;
}

// A run of two, the gasket /P2-G2 and the flange FL2, slid back past the
// valve, gasket and flange before them: the two stand behind the tee in
// their former order.
int cm_run_checks() {
    show_abc_top_view(1000.0F, 2000.0F, {"/P2"});
    prepare_routing_checks();
    cm_load_distance_form();
    check_output_line("--- checks");
    cm_select("/P2-FL2");
    GFX_SelectedObjects::instance().add(abc_element("/P2-G2").get());
    cm_interaction().switchToHandle(interaction_mode::PIPE_COMPONENT);
    GFX_PCM_GraphicsManager* m = cm_manager();
    if (m == nullptr) return 1;
    const int32_t before = cm_undo_steps();
    const bool moved = cm_type_distance(*m, -400.0);
    const MUVO_PipeElement gasket(routing_named("/P2-G2"));
    check_output_line("-400: " + std::to_string(moved) + ", steps " + std::to_string(cm_undo_steps() - before) +
                      ", G2 at " + cm_point(gasket.getPosition()) + ", " + cm_flange() + ", " + cm_members());
    return 0;
}

// The handle alone sent to the run's arrive point and to its leave point:
// the flange stays and no step is made.
int cm_arrive_leave_checks() {
    show_abc_top_view(1000.0F, 2000.0F, {"/P2"});
    prepare_routing_checks();
    check_output_line("--- checks");
    cm_select("/P2-FL2");
    cm_interaction().switchToHandle(interaction_mode::PIPE_COMPONENT);
    GFX_PCM_GraphicsManager* m = cm_manager();
    if (m == nullptr) return 1;
    const int32_t before = cm_undo_steps();
    // Commands 340 and 341 send the handle alone.
    m->setHandleOnly(false);
    for (const bool arrive : {true, false}) {
        editCommandCallback(gfx_find_command(arrive ? 340 : 341), 4);
        check_output_line(std::string(arrive ? "to arrive: " : "to leave: ") + cm_handle(*m) + ", " + cm_flange() +
                          ", steps " + std::to_string(cm_undo_steps() - before));
    }
    return 0;
}

// The elbow /P2-E1 deleted and the head moved to its place: the leg from
// the head runs straight to /P2-E2, and the walk from FL2 towards the head
// reaches the branch itself.
int cm_branch_end_checks() {
    show_abc_top_view(1000.0F, 2000.0F, {"/P2"});
    prepare_routing_checks();
    kandor::kandor_load_resource_texts("");
    GFX_CommandTable::instance().buildBase();
    MUVO_Element(routing_named("/P2-E1")).deleteElement();
    DB_Element branch = routing_named("/P2/B1");
    branch->putAtt(*ATT_HPOS, D3_Point(0, 2000, 1000));
    branch->putAtt(*ATT_HDIR, D3_Vector(-1, 0, 0));
    check_output_line("--- checks");
    cm_select("/P2-FL2");
    cm_interaction().switchToHandle(interaction_mode::PIPE_COMPONENT);
    GFX_PCM_GraphicsManager* m = cm_manager();
    if (m == nullptr || m->pcmFrame() == nullptr) return 1;
    for (const GFX_Movemode* mode : {&GFX_Movemode::XAxis(), &GFX_Movemode::XAxisNeg()}) {
        if (!cm_pick_part(*m, *mode)) {
            check_output_line("no pixel shows " + mode->name());
            continue;
        }
        m->setDistanceReference(2);
        m->popup().clear();
        m->pcmFrame()->makeHandleMenu(m->popup(), true);
        check_output_line(mode->name() + " branch end " + std::to_string(m->pcmFrame()->isBranchEndReference(*mode)) +
                          ":" + cm_entries(m->popup().menu()));
    }
    return 0;
}

// /P2-E1 deleted and the head moved to its place, its direction along the
// leg: the run from /P2-FL1 to /P2-FL2, behind four members after the head,
// lies on the leg from the head, is bound there and takes a typed slide.
int cm_head_leg_checks() {
    show_abc_top_view(1000.0F, 2000.0F, {"/P2"});
    prepare_routing_checks();
    cm_load_distance_form();
    MUVO_Element(routing_named("/P2-E1")).deleteElement();
    DB_Element branch = routing_named("/P2/B1");
    branch->putAtt(*ATT_HPOS, D3_Point(0, 2000, 1000));
    branch->putAtt(*ATT_HDIR, D3_Vector(1, 0, 0));
    check_output_line("--- checks");
    cm_select("/P2-FL1");
    for (const char* name : {"/P2-G1", "/P2-V1", "/P2-G2", "/P2-FL2"}) {
        GFX_SelectedObjects::instance().add(abc_element(name).get());
    }
    cm_interaction().switchToHandle(interaction_mode::PIPE_COMPONENT);
    GFX_PCM_GraphicsManager* m = cm_manager();
    if (m == nullptr) return 1;
    const GFX_PCM_FrameOfRef* frame = m->pcmFrame();
    const MUVO_PipeBranchSegment* leg = frame != nullptr ? frame->currentBranchSegment() : nullptr;
    check_output_line("leg " +
                      (leg != nullptr ? std::to_string(leg->index()) + " from " + leg->startElement()->getDBName() +
                                            " to " + leg->endElement()->getDBName()
                                      : std::string("none")));
    const int32_t before = cm_undo_steps();
    const bool written = cm_type_distance(*m, 100.0);
    const MUVO_PipeElement valve(routing_named("/P2-V1"));
    check_output_line("+100: " + std::to_string(written) + ", steps " + std::to_string(cm_undo_steps() - before) +
                      ", V1 at " + cm_point(valve.getPosition()) + ", " + cm_flange());
    return 0;
}

class ComponentModificationOnAbc : public ProjectCommands {};

TEST_F(ComponentModificationOnAbc, TypedSlidesWriteTheMoveAndReorderTheRunInOneUndoStep) {
    const Outcome outcome = check_on_design(cm_road_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The handle stands on the flange's position along its leave direction.
    // The slide back stops in the tube after the tee and puts the flange
    // behind it in the member list. Undo takes both steps back with the
    // flange selected; redo of the first puts the handle where the flange
    // went. The turn is rounded to 45 degrees and leaves the position.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "offered for /P2-G1 /P2-G2: 2\n"
              "offered for /P2-G1: 5 2\n"
              "mode 5, handle at 1074 2000 1000 X 1 0 0 Z 0 0 1\n"
              "+300: 1, steps 1, FL2 at 1374 2000 1000, "
              "members /P2-E1 /P2-T1 /P2-FL1 /P2-G1 /P2-V1 /P2-G2 /P2-FL2 /P2-E2\n"
              "The offset or leg length typed cannot be taken by the move\n"
              "+1000: 0, steps 0, FL2 at 1374 2000 1000\n"
              "-724: 1, steps 1, FL2 at 650 2000 1000, "
              "members /P2-E1 /P2-T1 /P2-FL2 /P2-FL1 /P2-G1 /P2-V1 /P2-G2 /P2-E2\n"
              "undone twice: FL2 at 1074 2000 1000, "
              "members /P2-E1 /P2-T1 /P2-FL1 /P2-G1 /P2-V1 /P2-G2 /P2-FL2 /P2-E2, selected /P2-FL2, "
              "handle at 1074 2000 1000 X 1 0 0 Z 0 0 1\n"
              "redone: FL2 at 1374 2000 1000, selected /P2-FL2, handle at 1374 2000 1000 X 1 0 0 Z 0 0 1\n"
              "turned 40: steps 1, FL2 at 1374 2000 1000 leave 1 0 0 p-direction 0 -707 707\n"
              "turned 0.0005: steps 0, FL2 at 1374 2000 1000 leave 1 0 0 p-direction 0 -707 707\n");
}

TEST_F(ComponentModificationOnAbc, ARunSlidPastOthersKeepsItsOrderBehindItsNewNeighbour) {
    const Outcome outcome = check_on_design(cm_run_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "-400: 1, steps 1, G2 at 626 2000 1000, FL2 at 674 2000 1000, "
              "members /P2-E1 /P2-T1 /P2-G2 /P2-FL2 /P2-FL1 /P2-G1 /P2-V1 /P2-E2\n");
}

TEST_F(ComponentModificationOnAbc, TheHandleAloneGoesToTheRunsArriveAndLeavePoints) {
    const Outcome outcome = check_on_design(cm_arrive_leave_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "to arrive: handle at 1029 2000 1000 X 1 0 0 Z 0 0 1, FL2 at 1074 2000 1000, steps 0\n"
              "to leave: handle at 1074 2000 1000 X 1 0 0 Z 0 0 1, FL2 at 1074 2000 1000, steps 0\n");
}

// Key "D" through the three references, then the handle menu by the part
// picked, with the run's leg ending in an elbow
// both ways (the direction-change keys), the distance reference's toggle on,
// and the greyed entries of a disabled menu: the move-handle and feedback
// sub-menus and cancel stay.
TEST_F(ComponentModificationOnAbc, TheHandleMenusByPartReferenceAndEnabledFlag) {
    const Outcome outcome = check_on_design(cm_menu_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "references 0 1 2 0\n"
              "upstream, from the origin: ID_PRESENTATION_ENTER_OFFSET_ 204 ID_PRESENTATION_ENTER_DISTANCE_FROM "
              "{ ID_PRESENTATION_ARRIVE_ 386 ID_PRESENTATION_ORIGIN_ 387 ID_PRESENTATION_DIRECTION_CHANGE_ 388 } - "
              "ID_PRESENTATION_ALIGN_WITH_FEATURE_ 67 - ID_PRESENTATION_MOVE_HANDLE "
              "{ ID_PRESENTATION_ARRIVE_OF_SELECTION 340 ID_PRESENTATION_LEAVE_OF_SELECTION 341 } "
              "ID_PRESENTATION_DISTANCE_FEEDBACK { ID_PRESENTATION_FROM_ARRIVE 383 ID_PRESENTATION_FROM_ORIGIN 384* "
              "ID_PRESENTATION_FROM_DIRECTION_CHANGE 385 } - ID_PRESENTATION_CANCEL 190\n"
              "  end of drag: ID_PRESENTATION_MOVE 187 - ID_PRESENTATION_CANCEL 190\n"
              "downstream, from the arrive or leave point, disabled: ID_PRESENTATION_ENTER_OFFSET_ 205x "
              "ID_PRESENTATION_ENTER_DISTANCE_FROM { ID_PRESENTATION_LEAVE_ 389x ID_PRESENTATION_ORIGIN_ 390x "
              "ID_PRESENTATION_DIRECTION_CHANGE_ 391x }x - ID_PRESENTATION_ALIGN_WITH_FEATURE_ 67x - "
              "ID_PRESENTATION_MOVE_HANDLE { ID_PRESENTATION_ARRIVE_OF_SELECTION 340 "
              "ID_PRESENTATION_LEAVE_OF_SELECTION 341 } ID_PRESENTATION_DISTANCE_FEEDBACK "
              "{ ID_PRESENTATION_FROM_LEAVE 383* ID_PRESENTATION_FROM_ORIGIN 384 "
              "ID_PRESENTATION_FROM_DIRECTION_CHANGE 385 } - ID_PRESENTATION_CANCEL 190\n"
              "  end of drag: ID_PRESENTATION_MOVE 187x - ID_PRESENTATION_CANCEL 190\n"
              "about the pipe: ID_PRESENTATION_ENTER_VALUE_ 140 - ID_PRESENTATION_ORIENT_TO_POINT_ 172 "
              "ID_PRESENTATION_ALIGN_WITH_DIRECTION_ 186 - ID_PRESENTATION_ALIGN_WITH_ 167 - "
              "ID_PRESENTATION_MOVE_HANDLE { ID_PRESENTATION_ARRIVE_OF_SELECTION 340 "
              "ID_PRESENTATION_LEAVE_OF_SELECTION 341 } - ID_PRESENTATION_CANCEL 190\n"
              "  end of drag: ID_PRESENTATION_ROTATE 187 - ID_PRESENTATION_CANCEL 190\n");
}

// Towards the head the keys name the branch head (and, as for both
// directions, the branch tail in the feedback toggle); towards the elbow
// the direction change.
TEST_F(ComponentModificationOnAbc, ALegRunningStraightToTheHeadOffersTheBranchEndKeys) {
    const Outcome outcome = check_on_design(cm_branch_end_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "XAxis branch end 1: ID_PRESENTATION_ENTER_OFFSET_ 204 ID_PRESENTATION_ENTER_DISTANCE_FROM "
              "{ ID_PRESENTATION_ARRIVE_ 386 ID_PRESENTATION_ORIGIN_ 387 ID_PRESENTATION_BRANCH_HEAD_ 388 } - "
              "ID_PRESENTATION_ALIGN_WITH_FEATURE_ 67 - ID_PRESENTATION_MOVE_HANDLE "
              "{ ID_PRESENTATION_ARRIVE_OF_SELECTION 340 ID_PRESENTATION_LEAVE_OF_SELECTION 341 } "
              "ID_PRESENTATION_DISTANCE_FEEDBACK { ID_PRESENTATION_FROM_ARRIVE 383 ID_PRESENTATION_FROM_ORIGIN 384 "
              "ID_PRESENTATION_FROM_BRANCH_TAIL 385* } - ID_PRESENTATION_CANCEL 190\n"
              "XAxisNeg branch end 0: ID_PRESENTATION_ENTER_OFFSET_ 205 ID_PRESENTATION_ENTER_DISTANCE_FROM "
              "{ ID_PRESENTATION_LEAVE_ 389 ID_PRESENTATION_ORIGIN_ 390 ID_PRESENTATION_DIRECTION_CHANGE_ 391 } - "
              "ID_PRESENTATION_ALIGN_WITH_FEATURE_ 67 - ID_PRESENTATION_MOVE_HANDLE "
              "{ ID_PRESENTATION_ARRIVE_OF_SELECTION 340 ID_PRESENTATION_LEAVE_OF_SELECTION 341 } "
              "ID_PRESENTATION_DISTANCE_FEEDBACK { ID_PRESENTATION_FROM_LEAVE 383 ID_PRESENTATION_FROM_ORIGIN 384 "
              "ID_PRESENTATION_FROM_DIRECTION_CHANGE 385* } - ID_PRESENTATION_CANCEL 190\n");
}

TEST_F(ComponentModificationOnAbc, ARunOnTheLegFromTheHeadIsBoundAndSlides) {
    const Outcome outcome = check_on_design(cm_head_leg_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "leg 0 from HPOS of Branch /P2/B1 to /P2-E2\n"
              "+100: 1, steps 1, V1 at 1037 2000 1000, FL2 at 1174 2000 1000\n");
}

}  // namespace
}  // namespace krv::testing
