// Each interaction step in the module's own 3D view beside one redraw of
// the same view, in one run: on the sample project ABC with its site of
// solids /SITEG drawn (--model=sample, the default), or with a generated
// plant of 50,000 equipment of one box each beside it (100,501 elements,
// generated_plant.h; --model=plant, and --plant-equipment=N for another
// count, 2,000 at least). 400 x 400 pixels, looked at from above
// at an angle round the element the steps drag.
//
// The redraw: the library's whole render of the view (Redraw), and the same
// with its copy into the canvas (RedrawShown). Each step: a pick in the
// navigate mode (a press and release over an element, selecting it and
// highlighting it, the view updated); a press, a move of a few pixels and
// the release; adding one element to the selection;
// a fence over the middle of the view with its multi-selection; a feature
// pick over an element; a drag step of each part of the model editor's
// handle (its three arrows, three planes' corners and six rings: the
// selection's and the handle's segments moved, the view updated); and the
// end of a move of the element to a typed point with the draw list's update.
// On the sample, besides: the equipment editor's handle parts on a vessel's
// saddle, the model editor's YZ plane corner on the vessel, which the
// pump's body hides on the pump, the quick routing handle on a branch's
// head, the component modification handle on a flange (its pipe drawn
// beside the site from then on) and the section plane mode's handle on a
// plane picked whole.
// Goal: each step at most the time of one redraw; moonshot a tenth.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/graphics/managers/end_move_steps.h"
#include "bench/graphics/managers/generated_plant.h"
#include "bench/graphics/managers/headless_view.h"
#include "bench/module/sample_session.h"
#include "database/dictionary/element_types.h"
#include "graphics/drawlist/change/graphics_update.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/handles/gfx_feature.h"
#include "graphics/handles/gfx_feature_manager.h"
#include "graphics/handles/gfx_frame_of_ref.h"
#include "database/objects/undo/undo_manager.h"
#include "graphics/handles/gfx_movemode.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/gfx_sp_frame_of_ref.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/graphical/gfx_graphical.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/modes/gfx_ee_graphics_manager.h"
#include "graphics/managers/segments/gfx_segment_routines.h"
#include "graphics/managers/selection/gfx_select_box.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/views/v3_event.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "platform/pelvane/damage.h"
#include "platform/pelvane/library.h"
#include "platform/pelvane/pelvane.h"
#include "platform/pelvane/raster.h"
#include "platform/pelvane/render.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"

namespace {

using Ref = std::array<int32_t, 2>;
constexpr int32_t kSide = 400;
constexpr int32_t kRow = kSide / 2;
int64_t plant_equipment = 50'000;
constexpr std::string_view kPassword = "Bench-interaction-1";
bool plant_model = false;

Ref reference_of(const std::string& name) {
    const std::string line = name + "\n";
    if (krv::ZEKDO1(line, static_cast<int32_t>(line.size())) != 0) krv::bench::fail("an element is missing in ABC");
    return krv::bench::current_reference();
}

std::unique_ptr<MUVO_Element> wrapper(const Ref& element) {
    return std::unique_ptr<MUVO_Element>(MUVO_Element::currentFactory()->asMUVOElement(element.data()));
}

// The view shown, ABC opened and drawn, the view round the element the
// steps drag; made once.
class Scene {
public:
    Scene() {
        const krv::bench::HeadlessView shown =
            krv::bench::show_headless_view("krv-interaction-bench-", "/" KRV_MESSAGE_FILE);
        if (!session_.ready) krv::bench::fail("ABC did not open");
        krv::testing::start_draw_list();
        gadget_ = shown.gadget;
        kandor::UIST2I(krv::HGETI1(gadget_, krv::gadget_word::WIDGET), krv::widget_property::SIZE, kSide, kSide);
        krv::HPUTI1(gadget_, krv::view3d_word::AREA_WIDTH, kSide);
        krv::HPUTI1(gadget_, krv::view3d_word::AREA_HEIGHT, kSide);
        number_ = krv::HGETI1(gadget_, krv::view3d_word::VIEW_NUMBER);
        pelvane::GLVSIZ(number_, kSide, kSide);

        krv::drawlist_add_element(reference_of("/SITEG"));
        if (plant_model) {
            plant_ = krv::bench::make_generated_plant(plant_equipment);
            if (!plant_.made) krv::bench::fail("the plant could not be made");
            krv::drawlist_add_element(plant_.site);
            const std::size_t middle = plant_.equipment.size() / 2 + krv::bench::kPlantRowLength / 2;
            dragged_ = plant_.equipment[middle];
            other_ = plant_.equipment[middle + 3];
        } else {
            dragged_ = reference_of("/PUMP");
            other_ = reference_of("/VESSEL");
        }
        krv::db_clear_error();
        look_at(wrapper(dragged_)->getTransform().shift());
        view_ = krv::V3_ViewRegistry::instance().currentView();
        if (view_ == nullptr) krv::bench::fail("the module view has no entry");
        view_->mapView();
        pelvane::VRG_update(number_);
        dragged_pixel_ = pixel_of(dragged_);
        other_pixel_ = pixel_of(other_);
        if (dragged_pixel_[0] < 0 || other_pixel_[0] < 0) krv::bench::fail("the picked elements show no pixel");
    }

    int32_t number() const { return number_; }
    krv::V3_View* view() const { return view_; }
    const Ref& dragged() const { return dragged_; }
    const Ref& other() const { return other_; }
    const std::array<int32_t, 2>& dragged_pixel() const { return dragged_pixel_; }
    const std::array<int32_t, 2>& other_pixel() const { return other_pixel_; }
    int64_t drawn_elements() const {
        return static_cast<int64_t>(krv::draw_list_entry_words().size() / 6);
    }

    // The view looking at another place as it looked at the element, from
    // the bearing.
    void lookAt(const D3_Vector& at, float bearing) const {
        look_at(at);
        turn(bearing);
    }

    // The view turned about the vertical to the bearing, the element kept
    // in the middle.
    void turn(float bearing) const {
        krv::V3BEAR(gadget_, bearing);
        pelvane::VRG_update(number_);
    }

    // A pointer event of the left button, or a key's.
    void send(int32_t x, int32_t y, int32_t kind, int32_t detail = krv::view_button::LEFT) const {
        krv::V3_ViewRegistry::instance().currentEntry()->handleEvent({x, y, kind, 0, detail});
    }

private:
    // Looking north and down at 60 degrees, 6 m across.
    void look_at(const D3_Vector& at) const {
        const float x = static_cast<float>(at.x()), y = static_cast<float>(at.y()), z = static_cast<float>(at.z());
        constexpr float kRadius = 3000.0F;
        krv::FSG3LM(gadget_, krv::Limits6{x - kRadius, x + kRadius, y - kRadius, y + kRadius, z - 500, z + 3000});
        krv::V3THRU(gadget_, krv::Vector3{x, y, z});
        krv::V3RANG(gadget_, 4 * kRadius);
        krv::V3RADI(gadget_, kRadius);
        krv::V3DIRN(gadget_, krv::Vector3{0.57735F, -0.57735F, -0.57735F});
        krv::V3BEAR(gadget_, 0.0F);
        krv::V3ELEV(gadget_, -60.0F);
    }

    // A pixel whose segment is the element's (or one below it), nearest the
    // view's middle.
    std::array<int32_t, 2> pixel_of(const Ref& element) const {
        pelvane::ViewPicture picture;
        pelvane::pelvane_view_picture(number_, picture);
        std::array<int32_t, 2> best{-1, -1};
        int64_t nearest = INT64_MAX;
        for (int32_t y = 0; y < picture.height; ++y) {
            for (int32_t x = 0; x < picture.width; ++x) {
                std::array<int32_t, pelvane::kLargestPickPath> path{};
                int32_t count = pelvane::kLargestPickPath;
                pelvane::GLGTPK(number_, count, path, x, y);
                bool found = false;
                for (int32_t k = 0; k + 1 < count && !found; k += 2) found = path[k] == element[0] && path[k + 1] == element[1];
                const int64_t d = static_cast<int64_t>(x - kSide / 2) * (x - kSide / 2) +
                                  static_cast<int64_t>(y - kSide / 2) * (y - kSide / 2);
                if (found && d < nearest) {
                    nearest = d;
                    best = {x, y};
                }
            }
        }
        return best;
    }

    krv::bench::SampleSession session_{"krv-interaction-bench-", kPassword, false};
    krv::bench::GeneratedPlant plant_;
    int32_t gadget_ = 0;
    int32_t number_ = 0;
    krv::V3_View* view_ = nullptr;
    Ref dragged_{};
    Ref other_{};
    std::array<int32_t, 2> dragged_pixel_{};
    std::array<int32_t, 2> other_pixel_{};
};

Scene& scene() {
    static Scene made;
    return made;
}

void counters(benchmark::State& state) {
    state.counters["drawn"] = static_cast<double>(scene().drawn_elements());
}

// Whole renders of the view as it is looked at now.
void time_redraws(benchmark::State& state) {
    pelvane::View& view = *pelvane::find_view(scene().number());
    for (auto _ : state) {
        pelvane::render_whole(view);
        benchmark::DoNotOptimize(view.picture.colour.data());
    }
    counters(state);
}

void Redraw(benchmark::State& state) { time_redraws(state); }
BENCHMARK(Redraw)->Unit(benchmark::kMillisecond);

void RedrawShown(benchmark::State& state) {
    const int32_t number = scene().number();
    pelvane::pelvane_set_whole_renders(true);
    for (auto _ : state) pelvane::GLUPDA(number);
    pelvane::pelvane_set_whole_renders(false);
    counters(state);
}
BENCHMARK(RedrawShown)->Unit(benchmark::kMillisecond);

// Presses over one element and then the other, each released there or
// after a move of a few pixels; the mean count selected after each.
double navigate_cycles(benchmark::State& state, bool moved) {
    const Scene& s = scene();
    krv::GFX_SelectedObjects& selection = krv::GFX_SelectedObjects::instance();
    int64_t i = 0;
    int64_t selected = 0;
    for (auto _ : state) {
        const std::array<int32_t, 2>& at = i++ % 2 == 0 ? s.dragged_pixel() : s.other_pixel();
        s.send(at[0], at[1], krv::view_event::PRESS);
        if (moved) {
            s.send(at[0] + 2, at[1] + 1, krv::view_event::DRAG);
            s.send(at[0] + 3, at[1] + 2, krv::view_event::RELEASE);
        } else {
            s.send(at[0], at[1], krv::view_event::CLICK_RELEASE);
        }
        selected += selection.size();
    }
    selection.clear();
    pelvane::VRG_update(s.number());
    counters(state);
    return static_cast<double>(selected) / static_cast<double>(state.iterations());
}

// A press and release over an element: each selects it.
void PickInTheNavigateMode(benchmark::State& state) {
    if (navigate_cycles(state, false) < 1.0) state.SkipWithError("a pick selected nothing");
}
BENCHMARK(PickInTheNavigateMode)->Unit(benchmark::kMillisecond);

// A press over an element, a move of a few pixels and the release there.
void PressMoveReleaseInTheNavigateMode(benchmark::State& state) {
    state.counters["selected"] = navigate_cycles(state, true);
}
BENCHMARK(PressMoveReleaseInTheNavigateMode)->Unit(benchmark::kMillisecond);

void AddOneElementToTheSelection(benchmark::State& state) {
    const Scene& s = scene();
    krv::GFX_SelectedObjects& selection = krv::GFX_SelectedObjects::instance();
    MUVO_ElementList one;
    one.addObjectToList(wrapper(s.other()).release());
    for (auto _ : state) {
        state.PauseTiming();
        selection.clear();
        pelvane::VRG_update(s.number());
        state.ResumeTiming();
        selection.addToSelection(one);
    }
    if (selection.size() != 1) state.SkipWithError("the element was not selected");
    selection.clear();
    pelvane::VRG_update(s.number());
    counters(state);
}
BENCHMARK(AddOneElementToTheSelection)->Unit(benchmark::kMillisecond);

void FenceOverTheMiddle(benchmark::State& state) {
    const Scene& s = scene();
    krv::GFX_SelectedObjects& selection = krv::GFX_SelectedObjects::instance();
    int64_t found = 0;
    for (auto _ : state) {
        krv::GFX_SelectBox box;
        MUVO_ElementList list;
        box.getFenceSelection(list, 100, 100, 300, 300, s.view());
        selection.multiSelection(list, krv::GFX_SelectionFlags{});
        found = list.size();
    }
    if (found == 0) state.SkipWithError("the fence found nothing");
    state.counters["found"] = static_cast<double>(found);
    selection.clear();
    pelvane::VRG_update(s.number());
    counters(state);
}
BENCHMARK(FenceOverTheMiddle)->Unit(benchmark::kMillisecond);

void FeaturePickOverAnElement(benchmark::State& state) {
    const Scene& s = scene();
    krv::GFX_FeatureManager& features = krv::GFX_FeatureManager::instance();
    features.setHighlight(true);
    features.setMode(1);
    int64_t i = 0;
    int64_t found = 0;
    for (auto _ : state) {
        const std::array<int32_t, 2>& at = i++ % 2 == 0 ? s.dragged_pixel() : s.other_pixel();
        features.pickFeature(at[0], at[1], s.view());
        found += features.hasFeature() ? 1 : 0;
    }
    features.setMode(0);
    features.setCurrent(nullptr);
    features.clearTargets();
    features.setHighlight(false);
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    counters(state);
}
BENCHMARK(FeaturePickOverAnElement)->Unit(benchmark::kMillisecond);

// A drag of one part of the current editor's handle: pressed at the pixel
// nearest the view's middle that the part itself is drawn at (a press
// within the pick tolerance but off the handle's own pixels starts a
// rubber band instead: the box state is asked before the handle state);
// each step one pointer motion by (dx, dy), back and forth; given up with
// Escape at the end, so that the element's segments go back where they
// started, the database untouched, and the next part is found in the same
// place (a drag let go moves the element by what the last step showed,
// which a snapped feature or an increment may make more than the pointer's
// way back undoes).
class HandleDrag {
public:
    HandleDrag(const krv::GFX_Movemode& mode, int32_t dx, int32_t dy, krv::GFX_GraphicsManager* manager = nullptr)
        : manager_(manager != nullptr ? *manager : current_manager()), dx_(dx), dy_(dy) {
        const Scene& s = scene();
        pelvane::VRG_update(s.number());
        for (int32_t reach = 0; reach < kSide / 2 && x0_ < 0; ++reach) {
            for (int32_t y = kRow - reach; y <= kRow + reach && x0_ < 0; ++y) {
                for (int32_t x = kSide / 2 - reach; x <= kSide / 2 + reach && x0_ < 0; ++x) {
                    if (std::max(std::abs(x - kSide / 2), std::abs(y - kRow)) != reach) continue;
                    if (!manager_.pickHandle(x, y, s.view()) || *manager_.frameOfRef()->getHandleMoveMode() != mode) {
                        continue;
                    }
                    if (manager_.isHandleAt(x, y, s.view())) {
                        x0_ = x;
                        y0_ = y;
                    }
                }
            }
        }
        if (x0_ < 0) return;
        selected_ = krv::GFX_SelectedObjects::instance().size();
        if (mode.isRotationLike()) acrossTheArm();
        x_ = x0_;
        y_ = y0_;
        s.send(x_, y_, krv::view_event::PRESS);
    }
    bool found() const { return x0_ >= 0; }
    // One pointer step, back and forth.
    void step() {
        if (++sweep_ == 30) sweep_ = 0;
        move(sweep_ < 15 ? 1 : -1);
    }
    // Untimed steps after the timed ones until the element's drawn matrix
    // changes: a step may stay within an increment, up to a sweep's half is
    // taken.
    bool moves(const Ref& element) {
        const D3_Transform before = drawn_matrix(element);
        for (int32_t i = 0; i < 15; ++i) {
            step();
            if (!(drawn_matrix(element) == before)) return true;
        }
        return false;
    }
    // Escape pressed: the drag given up; true when the element is still
    // selected as it was, with its handle, afterwards.
    bool giveUp() {
        if (given_up_ || x0_ < 0) return true;
        given_up_ = true;
        scene().send(x_, y_, krv::view_event::KEY, krv::kViewEscapeKey);
        return manager_.frameOfRef() != nullptr && krv::GFX_SelectedObjects::instance().size() == selected_;
    }
    static krv::GFX_GraphicsManager& manager() { return current_manager(); }

    // The drawn matrix of the element's segment.
    static D3_Transform drawn_matrix(const Ref& element) {
        krv::gfx_goto_segment(krv::gfx_element_segment_name(element.data()));
        D3_Transform transform;
        krv::gfx_get_matrix(transform);
        return transform;
    }

private:
    // A ring turns the element only when the pointer goes round the
    // handle's origin: the step is turned across the arm from the origin's
    // pixel to the pressed one, towards the view's middle (the rings reach
    // its edges), its length kept.
    static krv::GFX_GraphicsManager& current_manager() {
        return *krv::GFX_InteractionManager::instance()->currentManager();
    }

    void acrossTheArm() {
        const D3_Point& o = manager_.frameOfRef()->origin();
        const pelvane::ScreenPoint at = pelvane::ViewFrame(*pelvane::find_view(scene().number()))
                                            .project({static_cast<float>(o.x()), static_cast<float>(o.y()),
                                                      static_cast<float>(o.z())});
        const double ax = x0_ - at.x, ay = y0_ - (kSide - 1 - at.y);
        const double arm = std::hypot(ax, ay);
        if (arm < 1.0) return;
        const double length = std::hypot(dx_, dy_);
        const double inwards = -ay * (kSide / 2 - x0_) + ax * (kRow - y0_) >= 0.0 ? 1.0 : -1.0;
        dx_ = static_cast<int32_t>(std::lround(-ay / arm * length * inwards));
        dy_ = static_cast<int32_t>(std::lround(ax / arm * length * inwards));
    }

    void move(int32_t sign) {
        x_ += sign * dx_;
        y_ += sign * dy_;
        scene().send(x_, y_, krv::view_event::DRAG);
    }

    krv::GFX_GraphicsManager& manager_;
    int32_t dx_;
    int32_t dy_;
    int32_t x0_ = -1;
    int32_t y0_ = -1;
    int32_t x_ = -1;
    int32_t y_ = -1;
    int32_t sweep_ = 0;
    int32_t selected_ = 0;
    bool given_up_ = false;
};

// Seen from the south the handle's YZ plane and its rings about X are
// edge on, and no drag moves them: the drags look at the element from 30
// degrees east of it, beside a redraw of that view.
constexpr float kDragBearing = 30.0F;

void turn_for_the_drags() {
    static const bool turned = [] {
        scene().turn(kDragBearing);
        return true;
    }();
    benchmark::DoNotOptimize(turned);
}

void RedrawOfTheDragsView(benchmark::State& state) {
    turn_for_the_drags();
    time_redraws(state);
}

// The dragged element selected in the model editor; entered once, after the
// steps above.
void enter_the_model_editor() {
    turn_for_the_drags();
    static const bool entered = [] {
        const Scene& s = scene();
        krv::GFX_SelectedObjects::instance().doSelection(s.dragged().data(), NOUN_WORL, krv::GFX_SelectionFlags());
        krv::GFX_InteractionManager::instance()->setModifyMode(true);
        if (krv::GFX_InteractionManager::instance()->currentMode() != krv::interaction_mode::MODEL_EDITOR) {
            krv::bench::fail("modify mode did not enter the model editor");
        }
        return true;
    }();
    benchmark::DoNotOptimize(entered);
}

// The handle's parts: the move mode each picks and the pointer's step that
// drags it (along the arrow's line on the screen, across a plane's corner,
// round a ring).
struct HandlePart {
    const char* name;
    const krv::GFX_Movemode& (*mode)();
    int32_t dx;
    int32_t dy;
};
const HandlePart kHandleParts[] = {
    {"Arrow", &krv::GFX_Movemode::XAxis, 10, 0},          {"YArrow", &krv::GFX_Movemode::YAxis, 0, 10},
    {"ZArrow", &krv::GFX_Movemode::ZAxis, 0, -10},        {"XYPlane", &krv::GFX_Movemode::PlanarXY, 10, 10},
    {"YZPlane", &krv::GFX_Movemode::PlanarYZ, 10, 10},    {"ZXPlane", &krv::GFX_Movemode::PlanarZX, 10, 10},
    {"RingYAboutX", &krv::GFX_Movemode::YAboutX, 4, 4},   {"RingZAboutX", &krv::GFX_Movemode::ZAboutX, 4, 4},
    {"RingXAboutY", &krv::GFX_Movemode::XAboutY, 4, 4},   {"RingZAboutY", &krv::GFX_Movemode::ZAboutY, 4, 4},
    {"RingAboutZ", &krv::GFX_Movemode::XAboutZ, 4, 4},    {"RingYAboutZ", &krv::GFX_Movemode::YAboutZ, 4, 4},
};

// Each step one pointer motion of a drag of the part, the selection's and
// the handle's segments moved and the view updated; after the timed steps,
// untimed ones show that a step moves the element's segment, and the drag
// is given up.
void drag_steps_of(benchmark::State& state, const HandlePart& part, const Ref& dragged) {
    HandleDrag drag(part.mode(), part.dx, part.dy);
    if (!drag.found()) {
        state.SkipWithError("no pixel of the handle's part picks its mode");
        return;
    }
    const D3_Transform start = wrapper(dragged)->getTransform();
    const pelvane::Counters before = pelvane::pelvane_counters();
    for (auto _ : state) drag.step();
    const pelvane::Counters after = pelvane::pelvane_counters();
    // How the steps' updates drew: whole renders cost a redraw each.
    const auto steps = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["renders_a_step"] = static_cast<double>(after.renders - before.renders) / steps;
    state.counters["in_part_a_step"] = static_cast<double>(after.renders_in_part - before.renders_in_part) / steps;
    const bool moved = drag.moves(dragged);
    if (!drag.giveUp()) {
        state.SkipWithError("the element lost its selection or its handle when the drag was given up");
    } else if (!(wrapper(dragged)->getTransform() == start)) {
        state.SkipWithError("the element did not end where it started");
    } else if (!moved) {
        state.SkipWithError("the element's segment did not move");
    }
    counters(state);
}

// A whole render of the view as the drags show it: the element selected in
// the model editor, its handle drawn (RedrawOfTheDragsView renders the view
// before the editor is entered, without the handle's arrows, planes and
// rings, which every drag step draws again where its change reaches).
void RedrawOfTheEditorsView(benchmark::State& state) {
    enter_the_model_editor();
    pelvane::VRG_update(scene().number());
    if (HandleDrag::manager().frameOfRef() == nullptr) {
        state.SkipWithError("the element has no handle");
        return;
    }
    time_redraws(state);
}

// The drag let go, then each step: the dragged element moved 50 along X to a
// typed point, its move ended (one undo step, the database written) and the
// draw list updated.
void EndMoveWithItsUpdate(benchmark::State& state) {
    enter_the_model_editor();
    krv::GFX_GraphicsManager& manager = HandleDrag::manager();
    const double east = wrapper(scene().dragged())->getTransform().shift().x();
    krv::bench::time_end_moves(state, manager, scene().view());
    if (wrapper(scene().dragged())->getTransform().shift().x() == east) state.SkipWithError("the element did not move");
    counters(state);
}

// The equipment editor on the sample's /VESSEL, its saddle /SADDLE1
// selected at the level of the vessel with the handle on it, the view
// turned to look at the saddle as the model editor's drags look at their
// element; entered once, after the model editor's steps.
constexpr const char* kSaddle = "/SADDLE1";
// The vessel is turned a quarter round: its handle, seen from a quarter
// round further than the model editor's drags look, shows as theirs does.
constexpr float kSaddleBearing = 120.0F;

Ref enter_the_equipment_editor() {
    static const Ref saddle = [] {
        const Scene& s = scene();
        krv::GFX_InteractionManager& interaction = *krv::GFX_InteractionManager::instance();
        krv::GFX_SelectedObjects& selection = krv::GFX_SelectedObjects::instance();
        const Ref vessel = reference_of("/VESSEL");
        const Ref found = reference_of(kSaddle);
        krv::db_clear_error();
        s.lookAt(wrapper(found)->getTransform().shift(), kSaddleBearing);
        selection.clear();
        selection.doSelection(vessel.data(), NOUN_WORL, krv::GFX_SelectionFlags());
        interaction.switchToHandle(krv::interaction_mode::EQUIPMENT_EDITOR);
        auto* editor = dynamic_cast<krv::GFX_EE_GraphicsManager*>(interaction.currentManager());
        if (interaction.currentMode() != krv::interaction_mode::EQUIPMENT_EDITOR || editor == nullptr) {
            krv::bench::fail("the equipment editor could not be entered on /VESSEL");
        }
        selection.clear();
        selection.doSelection(found.data(), editor->levelElement(), krv::GFX_SelectionFlags());
        editor->makeHandleOnItem(s.view());
        pelvane::VRG_update(s.number());
        if (editor->frameOfRef() == nullptr || selection.size() != 1) krv::bench::fail("the saddle has no handle");
        return found;
    }();
    return saddle;
}

// A whole render of the saddle's view in the equipment editor, its handle
// drawn.
void RedrawOfTheSaddlesView(benchmark::State& state) {
    enter_the_equipment_editor();
    time_redraws(state);
}

// The same redraw as the view's update does it (GLUPDA): the whole picture
// rendered and then copied into the canvas, as each drag step copies the
// part it drew again.
void RedrawShownOfTheSaddlesView(benchmark::State& state) {
    enter_the_equipment_editor();
    const int32_t number = scene().number();
    pelvane::pelvane_set_whole_renders(true);
    for (auto _ : state) pelvane::GLUPDA(number);
    pelvane::pelvane_set_whole_renders(false);
    counters(state);
}

// The model editor on the sample's /VESSEL, looked at from 30 degrees east
// of it: the pump's body hides the corner of its handle's YZ plane from
// every side, the vessel's shows. Entered once, after the equipment
// editor's steps.
Ref enter_the_model_editor_on_the_vessel() {
    static const Ref vessel = [] {
        const Scene& s = scene();
        krv::GFX_InteractionManager& interaction = *krv::GFX_InteractionManager::instance();
        krv::GFX_SelectedObjects& selection = krv::GFX_SelectedObjects::instance();
        const Ref found = reference_of("/VESSEL");
        krv::db_clear_error();
        interaction.setModifyMode(false);
        selection.clear();
        s.lookAt(wrapper(found)->getTransform().shift(), kDragBearing);
        selection.doSelection(found.data(), NOUN_WORL, krv::GFX_SelectionFlags());
        interaction.setModifyMode(true);
        pelvane::VRG_update(s.number());
        if (interaction.currentMode() != krv::interaction_mode::MODEL_EDITOR ||
            HandleDrag::manager().frameOfRef() == nullptr) {
            krv::bench::fail("the model editor could not be entered on /VESSEL");
        }
        return found;
    }();
    return vessel;
}

// A whole render of the vessel's view in the model editor, its handle drawn.
void RedrawOfTheVesselsView(benchmark::State& state) {
    enter_the_model_editor_on_the_vessel();
    time_redraws(state);
}

// The view looked at from 30 degrees east of the manager's handle's origin,
// the handle fitted to it and drawn.
void look_at_the_handle(krv::GFX_GraphicsManager& manager) {
    const Scene& s = scene();
    const D3_Point& at = manager.frameOfRef()->origin();
    s.lookAt(D3_Vector(at.x(), at.y(), at.z()), kDragBearing);
    s.view()->mapView();
    manager.redrawHandle(s.view());
    pelvane::VRG_update(s.number());
}

// The element alone selected and the pipe editing mode switched on, its
// handle looked at.
krv::GFX_GraphicsManager& enter_pipe_editing(int32_t mode, const Ref& element, const char* what) {
    krv::GFX_InteractionManager& interaction = *krv::GFX_InteractionManager::instance();
    krv::GFX_SelectedObjects& selection = krv::GFX_SelectedObjects::instance();
    interaction.switchToHandle(krv::interaction_mode::NAVIGATE);
    selection.clear();
    const std::unique_ptr<MUVO_Element> selected = wrapper(element);
    selection.add(selected.get());
    selection.setCurrentObject(selected.get());
    interaction.switchToHandle(mode);
    krv::GFX_GraphicsManager* manager = interaction.currentManager();
    if (interaction.currentMode() != mode || manager == nullptr || manager->frameOfRef() == nullptr) {
        krv::bench::fail(std::string("the pipe editing mode could not be entered on ") + what);
    }
    look_at_the_handle(*manager);
    return *manager;
}

// Quick routing on the sample's /P300/B1, a branch of the site: its head
// tube selected and the mode switched on. Entered once, after the model
// editor's steps on the vessel.
krv::GFX_GraphicsManager& enter_quick_routing() {
    static krv::GFX_GraphicsManager& routing = []() -> krv::GFX_GraphicsManager& {
        scene();  // ABC opened, also for a case run alone
        Ref head = reference_of("/P300/B1");
        krv::db_clear_error();
        head[0] = -head[0];  // the branch's head tube
        return enter_pipe_editing(krv::interaction_mode::QUICK_PIPE, head, "/P300/B1");
    }();
    return routing;
}

// Component modification on the flange /P2-FL2 of the sample's /P2, drawn
// beside the site from then on: the flange selected and the mode switched
// on. Entered once, after quick routing.
krv::GFX_GraphicsManager& enter_component_modification() {
    static krv::GFX_GraphicsManager& components = []() -> krv::GFX_GraphicsManager& {
        scene();  // ABC opened, also for a case run alone
        krv::drawlist_add_element(reference_of("/P2"));
        const Ref flange = reference_of("/P2-FL2");
        krv::db_clear_error();
        return enter_pipe_editing(krv::interaction_mode::PIPE_COMPONENT, flange, "/P2-FL2");
    }();
    return components;
}

// The section-plane mode on the sample's /SP1: the plane drawn, picked
// whole with its handle, looked at from 30 degrees east of its handle's
// origin. Entered once, last: the element factory becomes the mode's.
krv::GFX_SP_GraphicsManager& enter_the_section_plane_mode() {
    static krv::GFX_SP_GraphicsManager& planes = [](const Scene& s) -> krv::GFX_SP_GraphicsManager& {
        static MUVO_SP_ElementFactory factory;
        static krv::GFX_SP_GraphicsManager manager;
        krv::GFX_InteractionManager::instance()->switchToHandle(krv::interaction_mode::NAVIGATE);
        krv::GFX_SelectedObjects::instance().clear();
        MUVO_Element::setFactory(&factory);
        manager.initialise();
        const Ref plane = reference_of("/SP1");
        krv::db_clear_error();
        manager.drawPlanes(plane.data());
        const std::array<int32_t, 2> segment = krv::gfx_sp_segment_of(DB_Element(DB_Ref(plane[0], plane[1])));
        krv::GFX_SelectedObjects::instance().doSelection(segment.data(), NOUN_WORL, krv::GFX_SelectionFlags());
        manager.makeHandleOnItem(s.view());
        if (manager.spFrame() == nullptr) krv::bench::fail("/SP1 has no handle");
        look_at_the_handle(manager);
        return manager;
    }(scene());
    return planes;
}

// Each step one pointer motion along the screen's way of the manager's
// handle's X arm, the view updated; given up with Escape, after which what
// the element's state text tells is as before.
void arm_drag_steps(benchmark::State& state, krv::GFX_GraphicsManager& manager, std::string (*state_text)()) {
    const D3_Point o = manager.frameOfRef()->origin();
    const D3_Point out = o + manager.frameOfRef()->xAxis() * 1000.0;
    const pelvane::ViewFrame frame(*pelvane::find_view(scene().number()));
    const pelvane::ScreenPoint a =
        frame.project({static_cast<float>(o.x()), static_cast<float>(o.y()), static_cast<float>(o.z())});
    const pelvane::ScreenPoint b =
        frame.project({static_cast<float>(out.x()), static_cast<float>(out.y()), static_cast<float>(out.z())});
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < 1.0) {
        state.SkipWithError("the handle's X arm is edge on");
        return;
    }
    const auto dx = static_cast<int32_t>(std::lround(10.0 * (b.x - a.x) / length));
    const auto dy = static_cast<int32_t>(std::lround(-10.0 * (b.y - a.y) / length));
    const std::string before = state_text();
    HandleDrag drag(krv::GFX_Movemode::XAxis(), dx, dy, &manager);
    if (!drag.found()) {
        state.SkipWithError("no pixel of the handle's X arm picks its mode");
        return;
    }
    const auto picture = [] {
        pelvane::ViewPicture shown;
        pelvane::pelvane_view_picture(scene().number(), shown);
        return shown.colour;
    };
    const std::vector<uint32_t> start = picture();
    const pelvane::Counters first = pelvane::pelvane_counters();
    for (auto _ : state) drag.step();
    const pelvane::Counters last = pelvane::pelvane_counters();
    const auto steps = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["renders_a_step"] = static_cast<double>(last.renders - first.renders) / steps;
    state.counters["in_part_a_step"] = static_cast<double>(last.renders_in_part - first.renders_in_part) / steps;
    // The untimed steps show that the drag changes what the view shows.
    bool moved = false;
    for (int32_t i = 0; i < 15 && !moved; ++i) {
        drag.step();
        moved = picture() != start;
    }
    if (!drag.giveUp()) {
        state.SkipWithError("the selection or the handle was lost when the drag was given up");
    } else if (state_text() != before) {
        state.SkipWithError("the drag given up changed the element");
    } else if (!moved) {
        state.SkipWithError("the drag changed nothing in the view");
    }
    counters(state);
}

// The undo steps the session holds: a drag given up writes none.
std::string undo_steps() {
    int32_t n = 0;
    std::string text;
    while (UndoManager::instance().getDescription(n, text)) ++n;
    return std::to_string(n) + " undo steps";
}

// A whole render of the flange's view in component modification, its
// handle drawn.
void RedrawOfTheComponentsView(benchmark::State& state) {
    enter_component_modification();
    time_redraws(state);
}

// The component modification handle dragged along its X arm, the flange
// sliding along its leg.
void DragStepOfTheComponentHandle(benchmark::State& state) {
    arm_drag_steps(state, enter_component_modification(), undo_steps);
}

// The section plane's points, as text.
std::string plane_points() {
    std::string text;
    const Ref plane = reference_of("/SP1");
    for (DB_Element p = DB_Element(DB_Ref(plane[0], plane[1]))->mrbFirstMember(); p.isOK(); p = p->mrbNext()) {
        const D3_Point at = MUVO_SectionElement(p).getPosition();
        text += "(" + std::to_string(std::lround(at.x())) + " " + std::to_string(std::lround(at.y())) + " " +
                std::to_string(std::lround(at.z())) + ")";
    }
    return text;
}

// A whole render of the plane's view, its handle drawn.
void RedrawOfTheSectionPlanesView(benchmark::State& state) {
    enter_the_section_plane_mode();
    time_redraws(state);
}

// The handle dragged along its X arm, the plane's points and outline
// following.
void DragStepOfTheSectionPlanesArm(benchmark::State& state) {
    arm_drag_steps(state, enter_the_section_plane_mode(), plane_points);
}

// A whole render of the branch's view in quick routing, its handle drawn.
void RedrawOfTheQuickRoutingView(benchmark::State& state) {
    enter_quick_routing();
    time_redraws(state);
}

// The quick routing handle dragged along its X arm, the head's leg
// following.
void DragStepOfTheQuickRoutingHandle(benchmark::State& state) {
    arm_drag_steps(state, enter_quick_routing(), undo_steps);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--model=plant") == 0) plant_model = true;
        if (std::strncmp(argv[i], "--plant-equipment=", 18) == 0) plant_equipment = std::atoll(argv[i] + 18);
    }
    // After the steps above, in this order: the drags leave the element
    // where it was, the ends of moves do not.
    benchmark::RegisterBenchmark("RedrawOfTheDragsView", RedrawOfTheDragsView)->Unit(benchmark::kMillisecond);
    for (const HandlePart& part : kHandleParts) {
        benchmark::RegisterBenchmark((std::string("DragStepOfTheModelEditors") + part.name).c_str(),
                                     [&part](benchmark::State& state) {
                                         enter_the_model_editor();
                                         drag_steps_of(state, part, scene().dragged());
                                     })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("RedrawOfTheEditorsView", RedrawOfTheEditorsView)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("EndMoveWithItsUpdate", EndMoveWithItsUpdate)->Unit(benchmark::kMillisecond);
    // Last: the view turns to the vessel's saddle and stays there.
    if (!plant_model) {
        benchmark::RegisterBenchmark("RedrawOfTheSaddlesView", RedrawOfTheSaddlesView)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RedrawShownOfTheSaddlesView", RedrawShownOfTheSaddlesView)
            ->Unit(benchmark::kMillisecond);
        for (const HandlePart& part : kHandleParts) {
            benchmark::RegisterBenchmark((std::string("DragStepOfTheEquipmentEditors") + part.name).c_str(),
                                         [&part](benchmark::State& state) {
                                             const Ref saddle = enter_the_equipment_editor();
                                             drag_steps_of(state, part, saddle);
                                         })
                ->Unit(benchmark::kMillisecond);
        }
    }
    if (!plant_model) {
        benchmark::RegisterBenchmark("RedrawOfTheVesselsView", RedrawOfTheVesselsView)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("DragStepOfTheModelEditorsYZPlaneOnTheVessel", [](benchmark::State& state) {
            drag_steps_of(state, kHandleParts[4], enter_the_model_editor_on_the_vessel());
        })->Unit(benchmark::kMillisecond);
    }
    if (!plant_model) {
        benchmark::RegisterBenchmark("RedrawOfTheQuickRoutingView", RedrawOfTheQuickRoutingView)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("DragStepOfTheQuickRoutingHandle", DragStepOfTheQuickRoutingHandle)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RedrawOfTheComponentsView", RedrawOfTheComponentsView)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("DragStepOfTheComponentHandle", DragStepOfTheComponentHandle)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("RedrawOfTheSectionPlanesView", RedrawOfTheSectionPlanesView)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("DragStepOfTheSectionPlanesArm", DragStepOfTheSectionPlanesArm)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
