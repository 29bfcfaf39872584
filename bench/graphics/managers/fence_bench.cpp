// A fence in the module's own 3D view on a headless workstation: 400 x 400
// pixels looked straight down, one model unit a pixel, over a grid of
// 10,000 or 50,000 drawn boxes, each the segment of an equipment made in a
// zone of the sample project ABC and on the draw list.
//
// The fence (100, 100) to (300, 250) through the select box (its two
// rectangle picks in the library's ID buffer and the wrappers of what they
// found, without the rubber band's repaints) and the selection's
// multi-selection, against a plain loop that
// projects each box's eight corners into the view and tests them against
// the rectangle. Goal: at most 2 times the plain loop at 10,000 boxes, and
// faster than it at 50,000: the buffer read is linear in pixels, not in
// elements.
//
// addToSelection of 1,000 equipment made in a zone of the sample project
// ABC, with the bulk flag (no highlight), against inserting copies of the
// same wrappers into a std::set in the same order. Goal: at most 3 times:
// the work is one factory call and one map insert per element.
//
// Beside each plain case, the same plain loop with the reads the selection
// must make of each element and nothing else, each once: for
// addToSelection the element's validity (which reads its type, and so
// whether it is significant) and its draw-list entry; for the fence, in
// addition the movability rule's attribute reads, the highlight of its
// segment and, for the selection the fence replaces, the draw-list entry
// and the look that unhighlighting puts back. These are the baselines of
// the goals; the plain cases stay for the record.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "bench/graphics/managers/headless_view.h"
#include "database/objects/db_element.h"
#include "database/objects/db_ref.h"
#include "graphics/drawlist/change/change_list.h"
#include "graphics/drawlist/draw_list.h"
#include "graphics/drawlist/drawlist_start.h"
#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/managers/base/gfx_graphics_manager.h"
#include "graphics/managers/interaction/gfx_interaction_manager.h"
#include "graphics/managers/selection/gfx_select_box.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "graphics/managers/segments/gfx_segment.h"
#include "graphics/managers/views/v3_view.h"
#include "graphics/managers/views/v3_view_registry.h"
#include "model/elements/wrappers/element_type_tests.h"
#include "model/elements/wrappers/muvo_element.h"
#include "model/elements/wrappers/muvo_element_factory.h"
#include "platform/kandor/toolkit_calls.h"
#include "platform/pelvane/pelvane.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmevent/event_dispatch.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmform/form_definition.h"
#include "ui/forms/fmform/form_display.h"
#include "ui/forms/fmgadget/gadget_definition.h"
#include "ui/forms/fmgadget/gadget_properties.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/gadgets/fm3dcanv/view3d_camera.h"
#include "ui/gadgets/fm3dcanv/view3d_events.h"
#include "ui/gadgets/fm3dcanv/view3d_words.h"
#include "ui/gadgets/gadget_kinds.h"

namespace {

constexpr int32_t kSide = 400;
constexpr std::array<int32_t, 4> kFence{100, 100, 300, 250};
constexpr pelvane::SegmentName kContents{0, 7000};

// Picked segments become the factory's wrappers of the equipment that name
// them, as the draw list's segments are named by their elements.
class FenceManager : public krv::GFX_GraphicsManager {
public:
    void initialise() override { resetFeatureState(); }
    void reset() override {}
    void clearEventHandlers() override {}
    krv::GFX_FrameOfRef* createFrameOfRef() override { return nullptr; }
    void pickedElements(MUVO_ElementList& list) override {
        pelvane::SegmentName segment{};
        MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
        while (pelvane::VRG_pick_next_segment(segment) != 0) {
            std::unique_ptr<MUVO_Element> element(factory->asMUVOElement(segment.data()));
            if (element != nullptr && !list.isObjectInList(element.get())) list.addObjectToList(element.release());
        }
    }
};

struct Box {
    std::array<float, 3> centre;
    std::array<float, 3> size;
};

// The sample project opened after the view's forms, with the draw list's
// lists (the selection's update reads them) and a zone whose equipment is
// made as the benchmarks need it, each put on the draw list.
constexpr std::string_view kPassword = "Bench-fence-4";

class FenceModel {
public:
    FenceModel() {
        if (!session_.ready) return;
        int32_t area = 0;
        krv::HCRTAR(" ", area);
        krv::HCRTEL(area, 0, 0, krv::draw_list_record().add_list);
        krv::HCRTEL(area, 0, 0, krv::draw_list_record().walk_list);
        krv::ADDINI();
        krv::HCRTEL(area, 0, 0, krv::change_list_record().change_list);
        krv::CHAINI();
        const std::string lines = "/*\nNEW SITE /FENCESITE\nNEW ZONE /FENCEZONE\n";
        if (krv::ZEKDO1(lines, static_cast<int32_t>(lines.size())) != 0) return;
        krv::SWOVWR();
        krv::db_clear_error();
        zone_ = krv::bench::current_reference();
        ready_ = true;
    }
    // The first count equipment, made when there are fewer.
    const std::vector<std::array<int32_t, 2>>& equipment(std::size_t count) {
        // The selection moves the current element.
        if (ready_ && made_.size() < count) krv::DGOTO(zone_);
        while (ready_ && made_.size() < count) {
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("EQUI"));
            made_.push_back(krv::bench::current_reference());
            krv::DRWADD(made_.back(), 1, 0, false, true);
            krv::DRETUR();
        }
        ready_ = ready_ && krv::db_last_error() == 0;
        krv::db_clear_error();
        if (!ready_) krv::bench::fail("no equipment made in ABC");
        return made_;
    }

private:
    krv::bench::SampleSession session_{"krv-fence-bench-", kPassword, false};
    bool ready_ = false;
    std::array<int32_t, 2> zone_{};
    std::vector<std::array<int32_t, 2>> made_;
};

class FenceView {
public:
    FenceView() {
        const krv::bench::HeadlessView shown =
            krv::bench::show_headless_view("krv-fence-bench-", "/" KRV_MESSAGE_FILE, [] {
                krv::GFX_InteractionManager::instance()->setManagerForMode(krv::interaction_mode::NAVIGATE,
                                                                            std::make_unique<FenceManager>());
            });
        form_ = shown.form;
        gadget_ = shown.gadget;
        number_ = krv::HGETI1(gadget_, krv::view3d_word::VIEW_NUMBER);
        pelvane::GLVSIZ(number_, kSide, kSide);
        krv::bench::look_down(gadget_, kSide);
        view_ = krv::V3_ViewRegistry::instance().currentView();
        if (view_ == nullptr) krv::bench::fail("the module view has no entry");
        model_ = std::make_unique<FenceModel>();
    }

    // count boxes on a square grid over the view, each two thirds of its
    // cell; drawn and rendered once.
    void draw(int32_t count) {
        if (count == drawn_) return;
        if (pelvane::VRG_query_exist(kContents) != 0) pelvane::VRG_delete_segment(kContents);
        krv::bench::open_root_segment(kContents);
        const auto side = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(count))));
        const float cell = static_cast<float>(kSide) / static_cast<float>(side);
        const std::vector<std::array<int32_t, 2>>& named = equipment(static_cast<std::size_t>(count));
        boxes_.clear();
        for (int32_t i = 0; i < count; ++i) {
            const float x = -200.0F + cell * (static_cast<float>(i % side) + 0.5F);
            const float y = -200.0F + cell * (static_cast<float>(i / side) + 0.5F);
            boxes_.push_back({{x, y, 0.0F}, {cell * 0.67F, cell * 0.67F, 4.0F}});
            pelvane::GLGOTO(kContents);
            const pelvane::SegmentName name{named[static_cast<std::size_t>(i)][0], named[static_cast<std::size_t>(i)][1]};
            pelvane::GLDFSG(pelvane::kChildSegment, name);
            std::array<float, 16> place{};
            pelvane::GLUNIT(place);
            place[12] = x;
            place[13] = y;
            pelvane::GLDFPR(1, name, {}, boxes_.back().size, place);
        }
        pelvane::GLVSEG(number_, kContents);
        view_->mapView();
        pelvane::VRG_update(view_->window());
        drawn_ = count;
    }
    krv::V3_View* view() const { return view_; }
    const std::vector<Box>& boxes() const { return boxes_; }
    const std::vector<std::array<int32_t, 2>>& equipment(std::size_t count) { return model_->equipment(count); }

private:
    int32_t form_ = 0;
    int32_t gadget_ = 0;
    int32_t number_ = 0;
    int32_t drawn_ = 0;
    krv::V3_View* view_ = nullptr;
    std::vector<Box> boxes_;
    std::unique_ptr<FenceModel> model_;
};

FenceView& fence_view() {
    static FenceView view;
    return view;
}

// First, while the draw list holds only the 1,000 equipment.
// 1,000 equipment wrapped once by the navigate mode's factory.
constexpr int32_t kSelected = 1'000;

const MUVO_ElementList& selected_equipment() {
    static MUVO_ElementList list;
    if (list.empty()) {
        for (const std::array<int32_t, 2>& e : fence_view().equipment(kSelected)) {
            list.addObjectToList(MUVO_Element::currentFactory()->asMUVOElement(e.data()));
        }
    }
    return list;
}

void AddToSelectionInBulk(benchmark::State& state) {
    const MUVO_ElementList& elements = selected_equipment();
    krv::GFX_SelectedObjects& selection = krv::GFX_SelectedObjects::instance();
    int32_t selected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        selection.clear();
        state.ResumeTiming();
        selection.setBulk(true);
        selection.addToSelection(elements);
        selection.setBulk(false);
        selected = selection.size();
    }
    selection.clear();
    if (selected != kSelected) {
        const std::string error = "selected " + std::to_string(selected) + " of " + std::to_string(kSelected);
        state.SkipWithError(error.c_str());
    }
    state.counters["selected"] = selected;
    state.SetItemsProcessed(state.iterations() * kSelected);
}
BENCHMARK(AddToSelectionInBulk)->Unit(benchmark::kMicrosecond);

struct ByElement {
    bool operator()(const std::unique_ptr<MUVO_Element>& a, const std::unique_ptr<MUVO_Element>& b) const {
        return *a < *b;
    }
};

// The kernel's validity read of a fresh handle, as the selection asks it of
// each element, which leaves the type read for the significance test.
bool valid_and_significant(const MUVO_Element& e) {
    const DB_Element plain(DB_Ref(e.getRef()[0], e.getRef()[1]));
    return plain->isValid() && krv::is_significant_type(plain);
}

bool listed(const MUVO_Element& e) {
    std::array<int32_t, 2> top{};
    int32_t colour = 0;
    int32_t translucency = 0;
    bool edges = false;
    bool visible = false;
    const std::array<int32_t, 2> reference{e.getRef()[0], e.getRef()[1]};
    return krv::LADITM(reference, top, colour, translucency, edges, visible) && visible;
}

// Copies of the wrappers into a std::set in the list's order; with the
// reads, only those the kernel finds valid and significant, and each
// looked up on the draw list.
void insert_into_a_plain_set(benchmark::State& state, bool reads) {
    const MUVO_ElementList& elements = selected_equipment();
    std::size_t selected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::set<std::unique_ptr<MUVO_Element>, ByElement> set;
        state.ResumeTiming();
        std::optional<krv::DrawListLookups> lookups;
        if (reads) lookups.emplace();
        for (const MUVO_Element* e = elements.getFirst(); e != nullptr; e = elements.getNext()) {
            if (!reads || valid_and_significant(*e)) set.emplace(e->objectCopy());
        }
        if (reads) {
            for (const std::unique_ptr<MUVO_Element>& e : set) benchmark::DoNotOptimize(listed(*e));
        }
        selected = set.size();
        state.PauseTiming();
        set.clear();
        state.ResumeTiming();
    }
    if (selected != kSelected) state.SkipWithError("not every element was inserted");
    state.counters["selected"] = static_cast<double>(selected);
    state.SetItemsProcessed(state.iterations() * kSelected);
}

void InsertIntoAPlainSet(benchmark::State& state) { insert_into_a_plain_set(state, false); }
BENCHMARK(InsertIntoAPlainSet)->Unit(benchmark::kMicrosecond);

void InsertIntoAPlainSetWithTheRequiredReads(benchmark::State& state) { insert_into_a_plain_set(state, true); }
BENCHMARK(InsertIntoAPlainSetWithTheRequiredReads)->Unit(benchmark::kMicrosecond);

void FenceThroughTheIdBuffer(benchmark::State& state) {
    FenceView& fence = fence_view();
    fence.draw(static_cast<int32_t>(state.range(0)));
    int64_t found = 0;
    for (auto _ : state) {
        // The picks alone: the rubber band's repaints of the view are the
        // drag's, not the selection's.
        krv::GFX_SelectBox box;
        MUVO_ElementList list;
        box.getFenceSelection(list, kFence[0], kFence[1], kFence[2], kFence[3], fence.view());
        krv::GFX_SelectedObjects::instance().multiSelection(list, krv::GFX_SelectionFlags{});
        found = list.size();
    }
    if (found == 0) state.SkipWithError("the fence found nothing");
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FenceThroughTheIdBuffer)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The view's mapping from the model to pixels looking straight down, as a
// row-vector matrix: column = x + 200, row = 200 - y.
constexpr std::array<float, 16> kToPixels{1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 200, 200, 0, 1};

// The boxes the projected corners find, by their index.
void projected_corners(const std::vector<Box>& boxes, std::vector<int32_t>& found) {
    found.clear();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        float left = 1e30F, right = -1e30F, top = 1e30F, bottom = -1e30F;
        for (int corner = 0; corner < 8; ++corner) {
            std::array<float, 3> p{};
            for (int axis = 0; axis < 3; ++axis) {
                const float half = b.size[static_cast<std::size_t>(axis)] / 2;
                p[static_cast<std::size_t>(axis)] =
                    b.centre[static_cast<std::size_t>(axis)] + ((corner >> axis) & 1 ? half : -half);
            }
            const float px = p[0] * kToPixels[0] + p[1] * kToPixels[4] + p[2] * kToPixels[8] + kToPixels[12];
            const float py = p[0] * kToPixels[1] + p[1] * kToPixels[5] + p[2] * kToPixels[9] + kToPixels[13];
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
        }
        if (right >= static_cast<float>(kFence[0]) && left <= static_cast<float>(kFence[2] + 1) &&
            bottom >= static_cast<float>(kFence[1]) && top <= static_cast<float>(kFence[3] + 1)) {
            found.push_back(static_cast<int32_t>(i));
        }
    }
}

void FenceByProjectedCorners(benchmark::State& state) {
    FenceView& fence = fence_view();
    fence.draw(static_cast<int32_t>(state.range(0)));
    std::vector<int32_t> found;
    for (auto _ : state) {
        projected_corners(fence.boxes(), found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = static_cast<double>(found.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FenceByProjectedCorners)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The projected corners, and for each box found what the selection must
// read and write: the element's wrapper, its validity and type, the
// movability rule, a set entry, its draw-list entry and the highlight of its
// segment; first, for each element of the set the fence replaces, its
// draw-list entry and its look put back. The draw list's look-ups share one
// index, as a selection change's do.
void FenceByProjectedCornersWithTheRequiredReads(benchmark::State& state) {
    using namespace krv::segment_attribute;
    FenceView& fence = fence_view();
    fence.draw(static_cast<int32_t>(state.range(0)));
    const std::vector<std::array<int32_t, 2>>& named = fence.equipment(static_cast<std::size_t>(state.range(0)));
    MUVO_ElementFactory* factory = MUVO_Element::currentFactory();
    std::vector<int32_t> found;
    std::set<std::unique_ptr<MUVO_Element>, ByElement> set;
    bool movable = true;
    for (auto _ : state) {
        const krv::DrawListLookups lookups;
        for (const std::unique_ptr<MUVO_Element>& e : set) {
            std::array<int32_t, 2> top{};
            int32_t colour = 0;
            int32_t translucency = 0;
            bool edges = false;
            bool visible = false;
            const std::array<int32_t, 2> reference{e->getRef()[0], e->getRef()[1]};
            krv::LADITM(reference, top, colour, translucency, edges, visible);
            pelvane::VRG_goto(pelvane::SegmentName{reference[0], reference[1]});
            pelvane::VRG_set_attribute(DISPLAY_CLASS, 1);
            pelvane::VRG_set_attribute(TRANSLUCENCY, translucency);
            pelvane::VRG_set_attribute(EDGES, edges ? 1 : 0);
            pelvane::VRG_set_attribute(EDGE_COLOUR, 0);
            pelvane::VRG_set_attribute(COLOUR, colour);
            pelvane::VRG_set_attribute(STYLE_NUMBER, 0);
            pelvane::VRG_set_attribute(VISIBILITY, visible ? 1 : 2);
        }
        set.clear();
        projected_corners(fence.boxes(), found);
        for (const int32_t i : found) {
            std::unique_ptr<MUVO_Element> e(factory->asMUVOElement(named[static_cast<std::size_t>(i)].data()));
            if (e == nullptr || !valid_and_significant(*e)) continue;
            movable = movable && e->getIsMovable();
            benchmark::DoNotOptimize(listed(*e));
            pelvane::VRG_goto(pelvane::SegmentName{e->getRef()[0], e->getRef()[1]});
            pelvane::VRG_set_attribute(DISPLAY_CLASS, 1);
            pelvane::VRG_set_attribute(STYLE_NUMBER, 17);
            pelvane::VRG_set_attribute(EDGES, 1);
            pelvane::VRG_set_attribute(EDGE_COLOUR, krv::kGfxMovableHighlight);
            set.emplace(std::move(e));
        }
    }
    benchmark::DoNotOptimize(movable);
    if (set.size() != found.size()) state.SkipWithError("not every element found was selected");
    state.counters["found"] = static_cast<double>(set.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FenceByProjectedCornersWithTheRequiredReads)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);


}  // namespace

BENCHMARK_MAIN();
