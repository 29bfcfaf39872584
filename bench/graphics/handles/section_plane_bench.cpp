// The section planes' outlines and the drag of a stepped plane's point.
//
// Outlines: the outline of 100,000 random planes through a box of 5,000 x
// 5,000 x 3,000 (gfx_sp_plane_outline) and of as many random steps
// (gfx_sp_step_outline), against a plain loop that intersects each plane
// with the box's twelve edges (each step's two lines with its six faces)
// and keeps the first four points inside. Goal: at most 1.2 times the loop.
//
// Drag: one step of a point's drag in a stepped plane of 200 points on the
// sample project (makeMoveConnectedItems: the next point's segment moved
// with the ghost), against drawing the whole plane again
// (drawSteppedPlane). Goal: the drag step at least 20 times faster.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/module/sample_session.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/project/session/db_mdb.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_plane.h"
#include "graphics/handles/section_planes/gfx_sp_elements.h"
#include "graphics/handles/section_planes/gfx_sp_outline.h"
#include "graphics/handles/section_planes/section_plane_manager.h"
#include "graphics/managers/selection/gfx_selected_objects.h"
#include "model/elements/wrappers/muvo_mode_factories.h"
#include "model/elements/wrappers/muvo_section_element.h"
#include "tests/graphics/drawlist/draw_list_fixture.h"

namespace {

constexpr int kOutlines = 100000;
constexpr int kPoints = 200;
const D3_Limits kBox(D3_Point(3000, 1000, 0), D3_Point(8000, 6000, 3000));

struct RandomPlane {
    D3_Vector normal;
    D3_Point point;
    D3_Vector extrusion;
    D3_Point q;
};

const std::vector<RandomPlane>& planes() {
    static const std::vector<RandomPlane> made = [] {
        std::mt19937 random(20270101);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        std::uniform_real_distribution<double> x(3000, 8000), y(1000, 6000), z(0, 3000);
        std::vector<RandomPlane> all;
        all.reserve(kOutlines);
        for (int i = 0; i < kOutlines; ++i) {
            all.push_back({D3_Vector(unit(random), unit(random), unit(random)), D3_Point(x(random), y(random), z(random)),
                           D3_Vector(unit(random), unit(random), unit(random)),
                           D3_Point(x(random), y(random), z(random))});
        }
        return all;
    }();
    return made;
}

void BM_SectionPlaneOutlines(benchmark::State& state) {
    const std::vector<RandomPlane>& all = planes();
    for (auto _ : state) {
        int drawn = 0;
        for (const RandomPlane& p : all) {
            krv::GFX_SP_Outline outline;
            drawn += krv::gfx_sp_plane_outline(p.normal, p.point, kBox, outline) ? 1 : 0;
            drawn += krv::gfx_sp_step_outline(p.extrusion, p.point, p.q, kBox, true, outline) ? 1 : 0;
            benchmark::DoNotOptimize(outline);
        }
        benchmark::DoNotOptimize(drawn);
    }
}
BENCHMARK(BM_SectionPlaneOutlines)->Unit(benchmark::kMillisecond);

// The plain loop: every edge (face) met, the first four points inside kept.
void BM_PlainEdgeLoop(benchmark::State& state) {
    const std::vector<RandomPlane>& all = planes();
    const D3_Point lo = kBox.minCorner();
    const D3_Point hi = kBox.maxCorner();
    const D3_Vector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const std::array<std::pair<D3_Point, D3_Vector>, 12> edges{{
        {lo, x}, {lo, y}, {lo, z}, {D3_Point(hi.x(), lo.y(), lo.z()), y}, {D3_Point(hi.x(), lo.y(), lo.z()), z},
        {D3_Point(hi.x(), lo.y(), hi.z()), x}, {D3_Point(hi.x(), hi.y(), lo.z()), x},
        {D3_Point(lo.x(), lo.y(), hi.z()), y}, {D3_Point(lo.x(), hi.y(), lo.z()), z}, {hi, x}, {hi, y}, {hi, z},
    }};
    const std::array<D3_Plane, 6> faces{D3_Plane(y, lo), D3_Plane(x, lo), D3_Plane(z, lo),
                                        D3_Plane(y, hi), D3_Plane(x, hi), D3_Plane(z, hi)};
    for (auto _ : state) {
        int drawn = 0;
        for (const RandomPlane& p : all) {
            std::array<D3_Point, 4> kept;
            int count = 0;
            const D3_Plane plane(p.normal, p.point);
            for (const auto& [start, direction] : edges) {
                D3_Point met;
                if (count < 4 && plane.intersect(start, direction, met) && kBox.contains(met)) kept[count++] = met;
            }
            drawn += count >= 3 ? 1 : 0;
            benchmark::DoNotOptimize(kept);
            count = 0;
            for (const D3_Point& end : {p.point, p.q}) {
                for (const D3_Plane& face : faces) {
                    D3_Point met;
                    if (count < 4 && face.intersect(end, p.extrusion, met) && kBox.contains(met)) kept[count++] = met;
                }
            }
            drawn += count == 4 ? 1 : 0;
            benchmark::DoNotOptimize(kept);
        }
        benchmark::DoNotOptimize(drawn);
    }
}
BENCHMARK(BM_PlainEdgeLoop)->Unit(benchmark::kMillisecond);

// The manager with its planes drawn in the box.
class BenchPlanes : public krv::GFX_SP_GraphicsManager {
public:
    D3_Limits planeLimits() const override { return D3_Limits(D3_Point(-1000, -1000, 0), D3_Point(41000, 41000, 3000)); }
};

struct SteppedPlane {
    bool ready = false;
    DB_Element plane;
    BenchPlanes* manager = nullptr;
};

// A plane of 200 points in steps of 200 east and north by turns, the
// hundredth point picked in internal edit.
const SteppedPlane& stepped_plane() {
    static const SteppedPlane made = [] {
        SteppedPlane s;
        static krv::bench::SampleSession session("krv-section-plane-bench-", "Bench-planes-27", false);
        if (!session.ready) return s;
        krv::testing::start_draw_list();
        static MUVO_SP_ElementFactory factory;
        MUVO_Element::setFactory(&factory);
        DB_Element library = DB_MDB::instance()->findElement("/S1-PLANES");
        if (library.isNull()) return s;
        s.plane = library->create(1000, NOUN_SPLA);
        const DB_Attribute* dir = krv::gfx_sp_attribute("DIR");
        if (s.plane.isNull() || dir == nullptr || !s.plane->putAtt(*dir, D3_Vector(0, 0, 1))) return s;
        D3_Point at(0, 0, 0);
        for (int i = 0; i < kPoints; ++i) {
            DB_Element point = s.plane->create(1000, NOUN_WPOS);
            if (point.isNull() || !point->putAtt(*ATT_POS, at)) return s;
            at = at + (i % 2 == 0 ? D3_Vector(200, 0, 0) : D3_Vector(0, 200, 0));
        }
        s.manager = new BenchPlanes;
        s.manager->initialise();
        s.manager->drawSteppedPlane(MUVO_SectionElement(s.plane), true, s.manager->planeLimits());
        DB_Element picked = s.plane->mrbFirstMember();
        for (int i = 0; i < kPoints / 2; ++i) picked = picked->mrbNext();
        s.manager->setEditMode(krv::sp_edit_mode::INTERNAL);
        const std::array<int32_t, 2> segment = krv::gfx_sp_segment_of(picked);
        krv::GFX_SelectedObjects::instance().doSelection(segment.data(), NOUN_SPLA, krv::GFX_SelectionFlags());
        s.ready = krv::GFX_SelectedObjects::instance().size() == 1;
        return s;
    }();
    return made;
}

void BM_DragStepOfOnePoint(benchmark::State& state) {
    const SteppedPlane& s = stepped_plane();
    if (!s.ready) {
        state.SkipWithError("no stepped plane on the sample");
        return;
    }
    // Each step carries the next point's segment one further along north.
    for (auto _ : state) {
        s.manager->makeMoveConnectedItems(D3_Transform(D3_IdentityMatrix, D3_Vector(0, 1, 0)));
    }
}
BENCHMARK(BM_DragStepOfOnePoint)->Unit(benchmark::kMicrosecond);

void BM_DrawWholeSteppedPlane(benchmark::State& state) {
    const SteppedPlane& s = stepped_plane();
    if (!s.ready) {
        state.SkipWithError("no stepped plane on the sample");
        return;
    }
    const MUVO_SectionElement plane(s.plane);
    const D3_Limits limits = s.manager->planeLimits();
    for (auto _ : state) s.manager->drawSteppedPlane(plane, true, limits);
}
BENCHMARK(BM_DrawWholeSteppedPlane)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
