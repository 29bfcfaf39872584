// Presses in the Tellan mode on the sample project ABC in the module's own
// 3D view on a headless workstation: 400 x 400 pixels, one model unit a
// pixel, looking straight down near the corner of /VESSEL's and /PUMP's box,
// where the horizontal plane /S1-PP1 of /S1-PLANES draws its outline in
// that box.
//
// 10,000 presses and releases alternating between the plane's outline and
// /PUMP's casing, sent through the view's event states as the pointer makes
// them: in mode 6 each press is taken by the section-plane state or by the
// selection state (accepts of V3_SectionPlaneEventState), switches the
// current manager between the section-plane and the draw-list manager, and
// its release selects (StopSelect). Against the same presses in mode 2, the
// model editor, one manager selecting what is under the pointer.
// Goal: mode 6 at most 1.5 times mode 2: the switch is a pointer change
// and a highlight redraw of at most two objects.
//
// In mode 2 a press on the plane's outline selects nothing and leaves
// /PUMP selected, while mode 6 selects the plane and must show it
// highlighted, and unhighlighted again when the next press goes to /PUMP:
// the plane's translucent face reaches across most of the view. The third
// case is mode 2's presses with that redraw beside them: the plane's
// segment highlighted after each press on it and its highlight taken off
// after each press on /PUMP, each shown by an update of the view, as a
// selection shows it.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/graphics/managers/headless_view.h"
#include "bench/module/sample_session.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_tellan_graphics_manager.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_event.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "platform/pelvane/pelvane.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace {

constexpr int32_t kSide = 400;
constexpr int32_t kPresses = 10000;
constexpr float kEast = 4650.0F;
constexpr float kNorth = 4150.0F;
// /PUMP's casing, radius 300 round (5000, 4000), and the row that crosses
// the plane's outline at the box's west edge.
constexpr int32_t kPumpX = 350, kPumpY = 350;
constexpr int32_t kPlaneRow = 100;
constexpr std::string_view kPassword = "Bench-tellan-6";

std::array<int32_t, 2> reference_of(const std::string& name) {
    const std::string line = name + "\n";
    if (krv::ZEKDO1(line, static_cast<int32_t>(line.size())) != 0) krv::bench::fail("an element is missing in ABC");
    return krv::bench::current_reference();
}

// The view shown, ABC opened, /VESSEL and /PUMP drawn, the planes of
// /S1-PLANES drawn by the Tellan mode's section-plane manager; made once.
class PlanesAndPump {
public:
    PlanesAndPump() {
        const krv::bench::HeadlessView shown =
            krv::bench::show_headless_view("krv-tellan-bench-", "/" KRV_MESSAGE_FILE);
        if (!session_.ready) krv::bench::fail("ABC did not open");
        krv::testing::start_draw_list();
        const int32_t gadget = shown.gadget;
        kandor::UIST2I(krv::HGETI1(gadget, krv::gadget_word::WIDGET), krv::widget_property::SIZE, kSide, kSide);
        krv::HPUTI1(gadget, krv::view3d_word::AREA_WIDTH, kSide);
        krv::HPUTI1(gadget, krv::view3d_word::AREA_HEIGHT, kSide);
        pelvane::GLVSIZ(krv::HGETI1(gadget, krv::view3d_word::VIEW_NUMBER), kSide, kSide);
        krv::FSG3LM(gadget, krv::Limits6{kEast - 200, kEast + 200, kNorth - 200, kNorth + 200, -10, 2000});
        krv::V3THRU(gadget, krv::Vector3{kEast, kNorth, 0.0F});
        // Shaded, the eye high above the plane at U 1000.
        krv::V3RANG(gadget, 5000.0F);
        krv::V3STYL(gadget, krv::kShaded);
        krv::V3RADI(gadget, 200.0F);
        krv::V3DIRN(gadget, krv::Vector3{0.57735F, -0.57735F, -0.57735F});
        krv::V3BEAR(gadget, 0.0F);
        krv::V3ELEV(gadget, -90.0F);
        for (const char* name : {"/VESSEL", "/PUMP"}) {
            const std::array<int32_t, 2> element = reference_of(name);
            const std::unique_ptr<MUVO_Element> wrapper(MUVO_Element::currentFactory()->asMUVOElement(element.data()));
            KRV_DrawList::instance()->add(wrapper.get());
        }
        const std::array<int32_t, 2> plane = reference_of("/S1-PP1");
        view_ = krv::V3_ViewRegistry::instance().currentView();
        if (view_ == nullptr) krv::bench::fail("the module view has no entry");
        enter(krv::interaction_mode::TELLAN);
        tellan_ = dynamic_cast<krv::GFX_Tellan_GraphicsManager*>(
            krv::GFX_InteractionManager::instance()->currentManager());
        if (tellan_ == nullptr) krv::bench::fail("mode 6 has no Tellan manager");
        // The outline in the box of the vessel and the pump.
        tellan_->sectionPlaneManager().drawPlaneIn3DView(
            MUVO_SectionElement(DB_Element(DB_Ref(plane[0], plane[1]))),
            D3_Limits(D3_Point(4500, 500, 0), D3_Point(5500, 4300, 2200)));
        view_->mapView();
        pelvane::VRG_update(0);
        for (int32_t x = 0; x < kSide && plane_x_ < 0; ++x) {
            std::array<int32_t, 2> segment{};
            if (view_->pickSegment(x, kPlaneRow, segment) && tellan_->isSectionPlane(segment)) plane_x_ = x;
        }
        if (plane_x_ < 0) krv::bench::fail("no plane outline on the row");
        plane_segment_ = krv::gfx_sp_segment_of(DB_Element(DB_Ref(plane[0], plane[1])));
    }

    void enter(int32_t mode) const { krv::GFX_InteractionManager::instance()->switchToHandle(mode); }

    // One press and release, on the plane (even) or on the pump (odd).
    void click(int32_t i) const {
        const bool plane = i % 2 == 0;
        const int32_t x = plane ? plane_x_ : kPumpX;
        const int32_t y = plane ? kPlaneRow : kPumpY;
        krv::V3_ViewRegistry::instance().currentEntry()->handleEvent({x, y, krv::view_event::PRESS, 0,
                                                                      krv::view_button::LEFT});
        krv::V3_ViewRegistry::instance().currentEntry()->handleEvent({x, y, krv::view_event::CLICK_RELEASE, 0,
                                                                      krv::view_button::LEFT});
    }

    const krv::GFX_Tellan_GraphicsManager& tellan() const { return *tellan_; }

    // The plane's highlight put on after a press on it and taken off after
    // a press on /PUMP, shown by an update of the view.
    void show_plane_selected(int32_t i) const {
        krv::GFX_Segment plane(krv::GFX_SegmentName{plane_segment_[0], plane_segment_[1]});
        if (i % 2 == 0) {
            plane.highlightSegment();
        } else {
            plane.unhighlightSegment();
        }
        pelvane::VRG_update(0);
    }

private:
    krv::bench::SampleSession session_{"krv-tellan-bench-", kPassword, false};
    krv::V3_View* view_ = nullptr;
    krv::GFX_Tellan_GraphicsManager* tellan_ = nullptr;
    int32_t plane_x_ = -1;
    std::array<int32_t, 2> plane_segment_{};
};

PlanesAndPump& planes_and_pump() {
    static PlanesAndPump shown;
    return shown;
}

void PressesInTheTellanMode(benchmark::State& state) {
    PlanesAndPump& shown = planes_and_pump();
    shown.enter(krv::interaction_mode::TELLAN);
    int32_t switches = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < kPresses; ++i) {
            const krv::GFX_GraphicsManager* before = shown.tellan().currentManager();
            shown.click(i);
            if (shown.tellan().currentManager() != before) ++switches;
        }
    }
    // Every press but the first on each side changes the current manager.
    if (switches < kPresses - 2) state.SkipWithError("the presses did not switch the manager");
    state.counters["switches"] = static_cast<double>(switches);
    state.SetItemsProcessed(state.iterations() * kPresses);
}
BENCHMARK(PressesInTheTellanMode)->Unit(benchmark::kMillisecond);

void PressesInTheModelEditor(benchmark::State& state) {
    PlanesAndPump& shown = planes_and_pump();
    shown.enter(krv::interaction_mode::MODEL_EDITOR);
    for (auto _ : state) {
        for (int32_t i = 0; i < kPresses; ++i) shown.click(i);
    }
    state.SetItemsProcessed(state.iterations() * kPresses);
}
BENCHMARK(PressesInTheModelEditor)->Unit(benchmark::kMillisecond);

void PressesInTheModelEditorShowingThePlaneSelected(benchmark::State& state) {
    PlanesAndPump& shown = planes_and_pump();
    shown.enter(krv::interaction_mode::MODEL_EDITOR);
    for (auto _ : state) {
        for (int32_t i = 0; i < kPresses; ++i) {
            shown.click(i);
            shown.show_plane_selected(i);
        }
    }
    shown.show_plane_selected(1);
    state.SetItemsProcessed(state.iterations() * kPresses);
}
BENCHMARK(PressesInTheModelEditorShowingThePlaneSelected)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
