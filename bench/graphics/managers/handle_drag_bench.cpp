// The model editor on the sample project ABC in the module's own 3D view on
// a headless workstation: 400 x 400 pixels, one model unit a pixel, looking
// down at /PUMP tilted so that its handle's X arrow shows below the ring.
//
// Drag steps: 2,000 pointer motions of a drag of the X arrow, 10 pixels
// each, back and forth over 150 pixels, through the view's event state
// (dragAt, dragPickAndMove, the frame's projection and rounding, makeMove of
// the selection's segments and of the handle), against the same number of
// matrix sets on /PUMP's segment with precomputed matrices. Goal: at most 3
// times. The drag stays pressed: the database is written only at its end.
//
// Each step's move ends in the view's update, which renders the whole view
// in this library; 2,000 updates of the unchanged view are shown beside.
//
// The end of a move of 100 equipment made in a zone of ABC, selected in the
// model editor and moved 50 along X to a typed point: endMove (one undo step, the
// database written) and the draw list's UPDATD, against rebuilding the
// same equipment's representations with 100 REPELE calls. Goal: at least 5
// times faster: the update re-transforms the segments and rebuilds nothing.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/graphics/managers/end_move_steps.h"
#include "bench/geometry/backend/generated_zone.h"
#include "bench/graphics/managers/headless_view.h"
#include "bench/module/sample_session.h"
#include "database/dictionary/element_types.h"
#include "graphics/drawlist/add/representation_rebuilds.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "graphics/handles/gfx_handle.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_event.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "platform/pelvane/pelvane.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace {

constexpr int32_t kSide = 400;
constexpr int32_t kSteps = 2000;
constexpr int32_t kStepPixels = 10;
constexpr int32_t kSweepSteps = 15;
constexpr int32_t kRow = 200;
constexpr float kPumpEast = 5000.0F;
constexpr float kPumpNorth = 4000.0F;
constexpr std::string_view kPassword = "Bench-me-drag-3";

// The view shown, ABC opened, /PUMP drawn and selected in the model editor,
// and a drag of its X arrow pressed and started; made once.
class PumpEditor {
public:
    PumpEditor() {
        const krv::bench::HeadlessView shown =
            krv::bench::show_headless_view("krv-me-drag-bench-", "/" KRV_MESSAGE_FILE);
        if (!session_.ready) krv::bench::fail("ABC did not open");
        krv::testing::start_draw_list();
        const int32_t gadget = shown.gadget;
        kandor::UIST2I(krv::HGETI1(gadget, krv::gadget_word::WIDGET), krv::widget_property::SIZE, kSide, kSide);
        krv::HPUTI1(gadget, krv::view3d_word::AREA_WIDTH, kSide);
        krv::HPUTI1(gadget, krv::view3d_word::AREA_HEIGHT, kSide);
        pelvane::GLVSIZ(krv::HGETI1(gadget, krv::view3d_word::VIEW_NUMBER), kSide, kSide);
        krv::FSG3LM(gadget, krv::Limits6{kPumpEast - 200, kPumpEast + 200, kPumpNorth - 200, kPumpNorth + 200, -10, 2000});
        krv::V3THRU(gadget, krv::Vector3{kPumpEast, kPumpNorth, 0.0F});
        krv::V3RANG(gadget, 800.0F);
        krv::V3RADI(gadget, 200.0F);
        krv::V3DIRN(gadget, krv::Vector3{0.57735F, -0.57735F, -0.57735F});
        krv::V3BEAR(gadget, 0.0F);
        krv::V3ELEV(gadget, -60.0F);

        const std::string line = "/PUMP\n";
        if (krv::ZEKDO1(line, static_cast<int32_t>(line.size())) != 0) krv::bench::fail("no /PUMP in ABC");
        pump_ = krv::bench::current_reference();
        const std::unique_ptr<MUVO_Element> pump(MUVO_Element::currentFactory()->asMUVOElement(pump_.data()));
        KRV_DrawList::instance()->add(pump.get());
        view_ = krv::V3_ViewRegistry::instance().currentView();
        if (view_ == nullptr) krv::bench::fail("the module view has no entry");
        view_->mapView();
        pelvane::VRG_update(0);
        krv::GFX_SelectedObjects::instance().doSelection(pump_.data(), NOUN_WORL, krv::GFX_SelectionFlags());
        krv::GFX_InteractionManager::instance()->setModifyMode(true);
        if (krv::GFX_InteractionManager::instance()->currentMode() != krv::interaction_mode::MODEL_EDITOR) {
            krv::bench::fail("modify mode did not enter the model editor");
        }
        arrow_ = x_arrow_pixel();
        if (arrow_ < 0) krv::bench::fail("no X arrow on the row");
        send(arrow_, krv::view_event::PRESS);
        x_ = arrow_;
    }

    // One pointer step of the drag, back and forth along the row.
    void step() {
        if (++sweep_ == 2 * kSweepSteps) sweep_ = 0;
        x_ += sweep_ < kSweepSteps ? kStepPixels : -kStepPixels;
        send(x_, krv::view_event::DRAG);
    }

    // The drag ends where it is, as the pointer is let go.
    void release() const { send(x_, krv::view_event::RELEASE); }

    // Where the drag has put the pump's segment.
    double drawnEast() const {
        krv::gfx_goto_segment(krv::gfx_element_segment_name(pump_.data()));
        D3_Transform transform;
        krv::gfx_get_matrix(transform);
        return transform.shift().x();
    }
    const std::array<int32_t, 2>& pump() const { return pump_; }
    krv::V3_View* view() const { return view_; }
    static krv::GFX_GraphicsManager& manager() { return *krv::GFX_InteractionManager::instance()->currentManager(); }
    double pumpEast() const {
        const std::unique_ptr<MUVO_Element> pump(MUVO_Element::currentFactory()->asMUVOElement(pump_.data()));
        return pump->getTransform().shift().x();
    }

private:

    void send(int32_t x, int32_t kind) const {
        krv::V3_ViewRegistry::instance().currentEntry()->handleEvent({x, kRow, kind, 0, krv::view_button::LEFT});
    }

    int32_t x_arrow_pixel() const {
        for (int32_t x = kSide / 2 + 1; x < kSide; ++x) {
            if (manager().pickHandle(x, kRow, view_) &&
                *manager().frameOfRef()->getHandleMoveMode() == krv::GFX_Movemode::XAxis()) {
                return x;
            }
        }
        return -1;
    }

    krv::bench::SampleSession session_{"krv-me-drag-bench-", kPassword, false};
    std::array<int32_t, 2> pump_{};
    krv::V3_View* view_ = nullptr;
    int32_t arrow_ = 0;
    int32_t x_ = 0;
    int32_t sweep_ = 0;
};

PumpEditor& pump_editor() {
    static PumpEditor editor;
    return editor;
}

void DragStepsOfThePumpInTheModelEditor(benchmark::State& state) {
    PumpEditor& editor = pump_editor();
    const double east = editor.pumpEast();
    const double drawn = editor.drawnEast();
    for (auto _ : state) {
        for (int32_t i = 0; i < kSteps; ++i) editor.step();
    }
    // The sweep comes back to its start after some runs of 2,000 steps:
    // further steps, not timed, show that the steps move the pump's segment
    // (from one increment to the next). The drag has not ended, so the
    // database still holds the start.
    const double before = editor.drawnEast();
    for (int32_t i = 0; i < 2 * kSweepSteps && editor.drawnEast() == before; ++i) editor.step();
    state.counters["drawn_moved_by"] = editor.drawnEast() - drawn;
    if (editor.drawnEast() == before) state.SkipWithError("the pump's segment did not move");
    if (editor.pumpEast() != east) state.SkipWithError("the database was written during the drag");
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(DragStepsOfThePumpInTheModelEditor)->Unit(benchmark::kMillisecond);

void MatrixSetsOnThePumpSegment(benchmark::State& state) {
    PumpEditor& editor = pump_editor();
    const krv::GFX_SegmentName segment = krv::gfx_element_segment_name(editor.pump().data());
    std::vector<std::array<float, 16>> matrices(static_cast<std::size_t>(2 * kSweepSteps));
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        pelvane::VRG_identity_matrix(matrices[i]);
        matrices[i][12] = kPumpEast + 50.0F * static_cast<float>(i % kSweepSteps);
        matrices[i][13] = kPumpNorth;
    }
    for (auto _ : state) {
        for (int32_t i = 0; i < kSteps; ++i) {
            krv::gfx_goto_segment(segment);
            pelvane::VRG_set_matrix(matrices[static_cast<std::size_t>(i) % matrices.size()]);
        }
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(MatrixSetsOnThePumpSegment)->Unit(benchmark::kMillisecond);

// The library's share of a step: the matrices of /PUMP's segment and of
// the handle's ghost set, precomputed, and the view updated, as each step's
// move ends ("when redraw holds, update the view's graphics"): the update
// draws again what the pump and the ghost covered and now cover. The matrix
// sets alone leave that out. Goal against it: at most 3 times.
void MatrixSetsOfThePumpAndTheGhostWithTheUpdate(benchmark::State& state) {
    PumpEditor& editor = pump_editor();
    const krv::GFX_SegmentName segment = krv::gfx_element_segment_name(editor.pump().data());
    const krv::GFX_FrameOfRef* frame = PumpEditor::manager().frameOfRef();
    if (frame == nullptr || frame->handle() == nullptr) {
        state.SkipWithError("the pump has no handle");
        return;
    }
    const krv::GFX_SegmentName ghost = frame->handle()->partName(krv::GFX_Handle::kGhostPart, 0);
    if (pelvane::VRG_query_exist(ghost) == 0) {
        state.SkipWithError("the handle has no ghost: the drag has not started");
        return;
    }
    D3_Transform ghost_start;
    krv::gfx_goto_segment(ghost);
    krv::gfx_get_matrix(ghost_start);
    std::vector<std::array<float, 16>> pump_matrices(static_cast<std::size_t>(2 * kSweepSteps));
    std::vector<D3_Transform> ghost_matrices;
    // Where the drag's sweep puts them: 10 pixels a step out and back,
    // rounded to the increment of 50, so that most steps change nothing.
    for (std::size_t i = 0; i < pump_matrices.size(); ++i) {
        pelvane::VRG_identity_matrix(pump_matrices[i]);
        const auto out = static_cast<int32_t>(i < kSweepSteps ? i + 1 : 2 * kSweepSteps - i - 1);
        const float along = 50.0F * std::round(static_cast<float>(out * kStepPixels) / 50.0F);
        pump_matrices[i][12] = kPumpEast + along;
        pump_matrices[i][13] = kPumpNorth;
        ghost_matrices.push_back(D3_Transform(D3_IdentityMatrix, D3_Vector(along, 0, 0)) * ghost_start);
    }
    for (auto _ : state) {
        for (int32_t i = 0; i < kSteps; ++i) {
            const std::size_t k = static_cast<std::size_t>(i) % pump_matrices.size();
            krv::gfx_goto_segment(segment);
            pelvane::VRG_set_matrix(pump_matrices[k]);
            krv::gfx_goto_segment(ghost);
            krv::gfx_set_matrix(ghost_matrices[k]);
            editor.view()->update();
        }
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(MatrixSetsOfThePumpAndTheGhostWithTheUpdate)->Unit(benchmark::kMillisecond);

void UpdatesOfTheView(benchmark::State& state) {
    PumpEditor& editor = pump_editor();
    for (auto _ : state) {
        for (int32_t i = 0; i < kSteps; ++i) editor.view()->update();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(UpdatesOfTheView)->Unit(benchmark::kMillisecond);

constexpr int32_t kEquipment = 100;

// After the drag benchmarks: the pump's drag let go, and 100 equipment made
// in a zone of ABC, drawn and selected in the model editor.
class EquipmentMove {
public:
    EquipmentMove() {
        pump_editor().release();
        const std::string lines = "/*\nNEW SITE /MEMOVESITE\nNEW ZONE /MEMOVEZONE\n";
        if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) krv::bench::fail("no zone made in ABC");
        MUVO_ElementList list;
        for (int32_t i = 0; i < kEquipment; ++i) {
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("EQUI"));
            made_.push_back(krv::bench::current_reference());
            // A made equipment's position is unset: it moves once given one.
            const std::string position = "POS E " + std::to_string(20 * i) + " N 0 U 0\n";
            krv::ZEKDO1(position, static_cast<int32_t>(position.size()));
            krv::DRWADD(made_.back(), 1, 0, false, true);
            list.addObjectToList(MUVO_Element::currentFactory()->asMUVOElement(made_.back().data()));
            krv::DRETUR();
        }
        if (krv::db_last_error() != 0) krv::bench::fail("no equipment made in ABC");
        PumpEditor::manager().setSelection(list, pump_editor().view());
        if (krv::GFX_SelectedObjects::instance().size() != kEquipment) krv::bench::fail("the equipment is not selected");
    }
    const std::vector<std::array<int32_t, 2>>& made() const { return made_; }
    double firstEast() const {
        const std::unique_ptr<MUVO_Element> first(MUVO_Element::currentFactory()->asMUVOElement(made_.front().data()));
        return first->getTransform().shift().x();
    }

private:
    std::vector<std::array<int32_t, 2>> made_;
};

EquipmentMove& equipment_move() {
    static EquipmentMove move;
    return move;
}

void EndMoveAndUpdateOf100Equipment(benchmark::State& state) {
    EquipmentMove& move = equipment_move();
    krv::GFX_GraphicsManager& manager = PumpEditor::manager();
    const double east = move.firstEast();
    // As a typed position does: the move to a point 50 along X.
    krv::bench::time_end_moves(state, manager, pump_editor().view());
    const double moved = move.firstEast() - east;
    state.counters["first_moved_by"] = moved;
    if (moved == 0.0) state.SkipWithError("the equipment did not move");
    state.SetItemsProcessed(state.iterations() * kEquipment);
}
BENCHMARK(EndMoveAndUpdateOf100Equipment)->Unit(benchmark::kMillisecond);

void RebuildsOf100Equipment(benchmark::State& state) {
    EquipmentMove& move = equipment_move();
    for (auto _ : state) {
        for (const std::array<int32_t, 2>& e : move.made()) krv::REPELE(e);
    }
    state.SetItemsProcessed(state.iterations() * kEquipment);
}
BENCHMARK(RebuildsOf100Equipment)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
