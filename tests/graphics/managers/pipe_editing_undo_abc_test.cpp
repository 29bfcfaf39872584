// The undo steps of the two pipe-editing modes on ABC. A quick-routing step
// on /P300/B1 gives back the handles on its saved route ends, with the
// active handle of the later save, and its mode before anything else; a
// component-modification step on /P2-FL2 gives back the database first,
// then its mode, the selection and the handle, on undo and redo alike. A
// copied quick-routing step owns its own route ends.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/objects/undo/undo_manager.h"
#include "graphics/drawlist/krv_observable.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/managers/pipe_editing/gfx_pipe_editing_undoables.h"
#include "graphics/managers/pipe_editing/gfx_qp_frame_of_ref.h"
#include "graphics/managers/pipe_editing/gfx_qp_graphics_manager.h"
#include "graphics/managers/pipe_editing/intersection_plane.h"
#include "pipe_routing_checks.h"
#include "tests/graphics/managers/abc_top_view.h"

namespace krv::testing {
namespace {

GFX_InteractionManager& pe_interaction() { return *GFX_InteractionManager::instance(); }

std::string pe_point(const D3_Point& p) {
    std::ostringstream out;
    out << std::lround(p.x()) << " " << std::lround(p.y()) << " " << std::lround(p.z());
    return out.str();
}

// The current mode at the first notification of the module's observers
// after it is cleared, which tells whether a step gave its mode back before
// or after the database moved (how many notifications follow is not the
// steps' concern).
class PeModeLog : public KRV_Observer {
public:
    PeModeLog() { KRV_Observable::instance()->attach(this); }
    ~PeModeLog() override { KRV_Observable::instance()->detach(this); }
    PeModeLog(const PeModeLog&) = delete;
    PeModeLog& operator=(const PeModeLog&) = delete;
    void Update(KRV_Observable* /*observable*/, KRV_Observer* /*source*/) override {
        if (modes_.empty()) modes_ = std::to_string(pe_interaction().currentMode());
    }
    std::string take() { return std::exchange(modes_, std::string()); }

private:
    std::string modes_;
};

std::string pe_handles(const GFX_QP_GraphicsManager& m) {
    const GFX_QP_FrameOfRef* start = m.startFrame();
    const GFX_QP_FrameOfRef* end = m.endFrame();
    return std::string("start ") + (start == nullptr ? "none" : pe_point(start->origin())) + ", end " +
           (end == nullptr ? "none" : pe_point(end->origin())) + ", current " +
           (m.currentFrame() == nullptr ? "none" : m.currentFrame() == start ? "start" : "end");
}

std::string pe_tail_bore() {
    double bore = 0.0;
    routing_named("/P300/B1")->getAtt(*ATT_TBOR, 0, bore);
    return "TBOR " + std::to_string(std::lround(bore));
}

int pe_quick_routing_checks() {
    show_abc_top_view(12750.0F, 0.0F, {"/P300"});
    prepare_routing_checks();
    check_output_line("--- checks");
    std::array<int32_t, 2> words = sample_element("/P300/B1");
    words[0] = -words[0];
    const std::unique_ptr<MUVO_Element> tube(MUVO_Element::currentFactory()->asMUVOElement(words.data()));
    GFX_SelectedObjects::instance().add(tube.get());
    GFX_SelectedObjects::instance().setCurrentObject(tube.get());
    pe_interaction().switchToHandle(interaction_mode::QUICK_PIPE);
    auto* m = dynamic_cast<GFX_QP_GraphicsManager*>(pe_interaction().currentManager());
    if (m == nullptr) return 1;
    // A free end connected to the tee's p-point gives the route two ends.
    const std::array<int32_t, 2> tee = sample_element("/T1");
    const D3_Point p(2000, 30, 0);
    GFX_FeatureManager::instance().setCurrent(std::make_unique<GFX_PipeConnectionFeature>(
        p, D3_Vector(0, 1, 0), "P3", std::vector<D3_Point>{p, D3_Point(0, 1, 0)}, GFX_SegmentName{4, 0},
        GFX_SegmentName{tee[0], tee[1]}));
    m->connect();

    // The end handle made the active one, a step opened, the tail's bore
    // changed, the start handle made active before the step is closed.
    std::unique_ptr<MUVO_Element> start;
    std::unique_ptr<MUVO_Element> end;
    bool start_active = false;
    m->saveState(start, end, start_active);
    m->restoreState(start.get(), end.get(), false);
    check_output_line("before: " + pe_handles(*m) + ", " + pe_tail_bore());
    auto* record = dynamic_cast<GFX_QP_Undoable*>(m->startSaveUndoable());
    if (record == nullptr) return 2;
    check_output_line("opened: start active " + std::to_string(record->startHandleActive()));
    routing_named("/P300/B1")->putAtt(*ATT_TBOR, 150.0);
    m->restoreState(start.get(), end.get(), true);
    m->endSaveUndoable(record);
    check_output_line("closed: start active " + std::to_string(record->startHandleActive()) + ", " + pe_tail_bore());

    // Undone from the component-modification mode with no handles left.
    m->clearHandlesAndRemoveBlobs();
    pe_interaction().switchToHandle(interaction_mode::PIPE_COMPONENT);
    PeModeLog log;
    UndoManager::instance().undo();
    check_output_line("undone: mode " + std::to_string(pe_interaction().currentMode()) + " (first notified in " +
                      log.take() + "), " + pe_handles(*m) + ", " + pe_tail_bore());
    pe_interaction().switchToHandle(interaction_mode::NAVIGATE);
    log.take();
    UndoManager::instance().redo();
    check_output_line("redone: mode " + std::to_string(pe_interaction().currentMode()) + " (first notified in " +
                      log.take() + "), " + pe_handles(*m) + ", " + pe_tail_bore());

    // A copy outlives the record it was made from, ends and all.
    auto original = std::make_unique<GFX_QP_Undoable>(m);
    const std::unique_ptr<Undoable> copy = original->copy();
    original.reset();
    const auto* copied = dynamic_cast<const GFX_QP_Undoable*>(copy.get());
    if (copied == nullptr) return 3;
    check_output_line("copy: " + routing_kind(copied->undoStartElement()) + ", " +
                      routing_kind(copied->undoEndElement()) + ", start active " +
                      std::to_string(copied->startHandleActive()));
    return 0;
}

std::string pe_flange() {
    D3_Point position;
    routing_named("/P2-FL2")->getAtt(*ATT_POS, 0, position);
    return "FL2 " + pe_point(position);
}

std::string pe_selection() {
    MUVO_ElementList list;
    GFX_SelectedObjects& selection = GFX_SelectedObjects::instance();
    selection.getSelectedObjects(list);
    std::string text = "selected";
    for (const MUVO_Element* e = list.getFirst(); e != nullptr; e = list.getNext()) text += " " + e->getDBName();
    const MUVO_Element* current = selection.currentElementElement();
    return text + ", current " + (current == nullptr ? std::string("none") : current->getDBName());
}

int pe_component_checks() {
    show_abc_top_view(1000.0F, 2000.0F, {"/P2"});
    prepare_routing_checks();
    check_output_line("--- checks");
    const std::unique_ptr<MUVO_Element> flange = abc_element("/P2-FL2");
    GFX_SelectedObjects::instance().add(flange.get());
    GFX_SelectedObjects::instance().setCurrentObject(flange.get());
    pe_interaction().switchToHandle(interaction_mode::PIPE_COMPONENT);
    GFX_GraphicsManager* m = pe_interaction().currentManager();
    if (m == nullptr) return 1;
    GFX_Undoable* record =
        krv_open_pipe_editing_step(std::make_unique<GFX_PCM_Undoable>(m), "Pipe Component Modification");
    if (record == nullptr) return 2;
    routing_named("/P2-FL2")->putAtt(*ATT_POS, D3_Point(1174, 2000, 1000));
    m->completeUndoable(record);
    std::string description;
    UndoManager::instance().lastUndoDescription(description);
    check_output_line("moved: " + pe_flange() + ", step \"" + description + "\"");

    // Undone and redone from the navigate mode with nothing selected.
    PeModeLog log;
    for (const bool forward : {false, true}) {
        pe_interaction().switchToHandle(interaction_mode::NAVIGATE);
        GFX_SelectedObjects::instance().clear();
        log.take();
        if (forward) {
            UndoManager::instance().redo();
        } else {
            UndoManager::instance().undo();
        }
        check_output_line(std::string(forward ? "redone" : "undone") + ": " + pe_flange() + ", mode " +
                          std::to_string(pe_interaction().currentMode()) + " (first notified in " + log.take() + "), " +
                          pe_selection());
    }
    return 0;
}

class PipeEditingUndoOnAbc : public ProjectCommands {};

TEST_F(PipeEditingUndoOnAbc, AQuickRoutingStepGivesBackItsModeFirstThenTheHandlesOfTheLaterSave) {
    const Outcome outcome = check_on_design(pe_quick_routing_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The first notification of the undo and the redo comes with mode 4
    // current: the mode came back before the database moved. The start handle, made
    // active before the step closed, is the active one on both sides.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "before: start 12000 0 1000, end 2000 30 0, current end, TBOR 100\n"
              "opened: start active 0\n"
              "closed: start active 1, TBOR 150\n"
              "undone: mode 4 (first notified in 4), start 12000 0 1000, end 2000 30 0, current start, TBOR 100\n"
              "redone: mode 4 (first notified in 4), start 12000 0 1000, end 2000 30 0, current start, TBOR 150\n"
              "copy: Hpos HPOS of Branch /P300/B1, Tpos TPOS of Branch /P300/B1, start active 1\n");
}

TEST_F(PipeEditingUndoOnAbc, AComponentStepGivesBackTheDatabaseThenItsModeAndTheSelection) {
    const Outcome outcome = check_on_design(pe_component_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    // The observers hear of the moved flange while the navigate mode is
    // still current; the mode comes back after them. Redo gives back the
    // same selection as undo.
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "moved: FL2 1174 2000 1000, step \"Pipe Component Modification\"\n"
              "undone: FL2 1074 2000 1000, mode 5 (first notified in 1), selected /P2-FL2, current /P2-FL2\n"
              "redone: FL2 1174 2000 1000, mode 5 (first notified in 1), selected /P2-FL2, current /P2-FL2\n");
}

}  // namespace
}  // namespace krv::testing
