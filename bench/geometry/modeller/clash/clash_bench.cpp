// gm_QueryClash in clash mode 0 on user-facet items, beside (a) every
// triangle pair of the same facets fan-triangulated with a ray-parity test
// for containment and (b) CGAL's do_intersect with the bounded-sides test on
// a Surface_mesh of the same triangles (built outside the timed loop). The
// pairs: two spheres of radius 50 at tolerance 0.1 overlapping by 1, the
// same spheres 1.8 apart with centres offset (72, 72, 0) so that their
// boxes overlap, a sphere of radius 20 inside one of 50, and two cylinders
// of radius 50 and length 1,000 crossing at right angles, the second turned
// 1 degree about its axis. The three answers are checked to agree before
// anything is timed. The same pairs as primitives, faceting included, are
// timed as well.
#include <benchmark/benchmark.h>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/intersection.h>
#include <CGAL/Surface_mesh.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/geometry/modeller/clash/triangle_pairs.h"
#include "bench/geometry/modeller/facet_loops.h"
#include "geometry/modeller/gm_cc_clash.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_solid_user_facets.h"
#include "geometry/values/d3_transform.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;
namespace PMP = CGAL::Polygon_mesh_processing;
using clash_bench::Triangle;
using clash_bench::Vec;

// A primitive and its user facets, as callers make them.
struct Solid {
    // Id of the item as created; querying it leaves the faceting to the query.
    int32_t primitive = 0;
    // Id of the user-facet solid made from that item's facets.
    int32_t user = 0;
};

// Facets the item with a default request and keeps the id of the solid part of the result. The
// cast is unchecked and the pointer is dereferenced at once, so the id must name a live item. Set
// the default facet tolerance before calling this, as cases() does.
Solid solid(int32_t primitive) {
    GM_Item& item = *static_cast<GM_Item*>(gm_find_object(primitive));
    const auto made = GM_Item::computeFacets(item, GM_FacetRequest());
    return {primitive, GM_SolidUserFacets::solidPartOf(*made)->id()};
}

// The reference points into the user-facet item, so it is good only while that item exists. The
// user id must name a GM_SolidUserFacets, since neither cast is checked.
const GM_Facets& held_facets(const Solid& s) {
    const auto& user = *static_cast<GM_SolidUserFacets*>(gm_find_object(s.user));
    return static_cast<const GM_Facets&>(*user.userFacets());
}

// Gives the triangles in world coordinates, with the transform already applied, so the pair test
// needs no placement. Each loop is fanned from its first corner: 0 1 2 3 becomes (0, 1, 2) and (0,
// 2, 3). A fan covers the loop properly only when the loop is convex.
std::vector<Triangle> triangles_of(const Solid& s, const D3_Transform& t) {
    const GM_Facets& facets = held_facets(s);
    const auto at = [&](int32_t i) {
        const D3_Point p = t.apply(facets.vertex(i));
        return Vec{p.x(), p.y(), p.z()};
    };
    std::vector<Triangle> out;
    for (const auto& loop : gm_bench::facet_loops(facets)) {
        // Written as k + 1 < size because size is unsigned: size - 1 would wrap round on an empty
        // loop. Loops of fewer than three corners add nothing.
        for (std::size_t k = 1; k + 1 < loop.size(); ++k) out.push_back({at(loop[0]), at(loop[k]), at(loop[k + 1])});
    }
    return out;
}

// Builds the CGAL mesh from the same fans as triangles_of, so both baselines see the same
// triangles. Each facet vertex is added once and v maps its index to the mesh's handle;
// neighbouring faces must share these handles, or their edges would stay unjoined and the mesh
// open.
Mesh mesh_of(const Solid& s, const D3_Transform& t) {
    const GM_Facets& facets = held_facets(s);
    Mesh mesh;
    std::vector<Mesh::Vertex_index> v;
    for (int32_t i = 0; i < facets.numberOfVertices(); ++i) {
        const D3_Point p = t.apply(facets.vertex(i));
        v.push_back(mesh.add_vertex(Kernel::Point_3(p.x(), p.y(), p.z())));
    }
    for (const auto& loop : gm_bench::facet_loops(facets)) {
        for (std::size_t k = 1; k + 1 < loop.size(); ++k) {
            mesh.add_face(v[static_cast<std::size_t>(loop[0])], v[static_cast<std::size_t>(loop[k])],
                          v[static_cast<std::size_t>(loop[k + 1])]);
        }
    }
    // The bounded-sides test needs a closed mesh to have an inside. This also catches a triangle
    // that add_face refused, whose result is not looked at above, since it leaves a gap with
    // border edges.
    if (!CGAL::is_closed(mesh)) {
        std::cerr << "the user facets do not make a closed mesh\n";
        std::abort();
    }
    return mesh;
}

// One pair of solids with its expected answer and the inputs of each method. The transforms are
// for the queries alone: the triangles and meshes have them applied already, and placing those
// again would move them twice.
struct Case {
    std::string name;
    Solid a;
    D3_Transform ta;
    Solid b;
    D3_Transform tb;
    bool clashes;
    std::vector<Triangle> triangles_a;
    std::vector<Triangle> triangles_b;
    Mesh mesh_a;
    Mesh mesh_b;
};

D3_Transform shift(double x, double y, double z) { return D3_Transform(D3_Matrix(), D3_Vector(x, y, z)); }

// By itself do_intersect compares only the surfaces. The bounded-sides option, given for both
// meshes, makes one solid lying wholly within the other count as well, which sphere_inside relies
// on.
bool cgal_clash(const Case& c) {
    return PMP::do_intersect(c.mesh_a, c.mesh_b, CGAL::parameters::do_overlap_test_of_bounded_sides(true),
                             CGAL::parameters::do_overlap_test_of_bounded_sides(true));
}

bool query(int32_t a, const D3_Transform& ta, int32_t b, const D3_Transform& tb) {
    D3_Point point;
    return gm_QueryClash(a, ta, b, tb, point);
}

// Built and checked once, on the first call, and unchanged afterwards, so the references that the
// benchmarks take stay valid. If any method disagrees with the expected answer the program aborts.
std::vector<Case>& cases() {
    static std::vector<Case> all = [] {
        // Has to come before the solids below, whose facets are computed as they are made.
        gm_SetDefaultFacetTolerance(0.1);
        const Solid big = solid(gm_CreateSphere(50));
        // An item of its own rather than big used twice, so the pair is never an item against
        // itself; rod_too is made for the same reason.
        const Solid big_too = solid(gm_CreateSphere(50));
        const Solid small = solid(gm_CreateSphere(20));
        const Solid rod = solid(gm_CreateCylinder(50, 1000));
        const Solid rod_too = solid(gm_CreateCylinder(50, 1000));
        D3_Transform across;
        // The degree about Z comes first, while Z is still the cylinder's own axis; the quarter
        // turn about X then lays it across the other rod.
        across.rotateZ(1);
        across.rotateX(90);
        std::vector<Case> made;
        made.push_back({"spheres_overlapping", big, shift(0, 0, 0), big_too, shift(99, 0, 0), true, {}, {}, {}, {}});
        // The centres are sqrt(72² + 72²) = 101.8 apart against radii adding up to 100, so the
        // spheres miss by 1.8. Their boxes still share 22 to 50 in X and Y, so a box test alone
        // cannot settle this case.
        made.push_back({"spheres_apart", big, shift(0, 0, 0), big_too, shift(72, 72, 0), false, {}, {}, {}, {}});
        // The small centre is sqrt(25 + 9 + 4) = 6.2 from the big one, and 6.2 + 20 is far below
        // 50. The surfaces never touch, so only a containment test finds this clash.
        made.push_back({"sphere_inside", big, shift(0, 0, 0), small, shift(5, 3, 2), true, {}, {}, {}, {}});
        made.push_back({"cylinders_crossing", rod, shift(0, 0, 0), rod_too, across, true, {}, {}, {}, {}});
        // Fills the members left empty above. The loop goes by reference because the results must
        // stay in the vector.
        for (Case& c : made) {
            c.triangles_a = triangles_of(c.a, c.ta);
            c.triangles_b = triangles_of(c.b, c.tb);
            c.mesh_a = mesh_of(c.a, c.ta);
            c.mesh_b = mesh_of(c.b, c.tb);
            const bool ours = query(c.a.user, c.ta, c.b.user, c.tb);
            const bool primitives = query(c.a.primitive, c.ta, c.b.primitive, c.tb);
            const bool brute = clash_bench::meshes_clash(c.triangles_a, c.triangles_b);
            const bool cgal = cgal_clash(c);
            if (ours != c.clashes || primitives != c.clashes || brute != c.clashes || cgal != c.clashes) {
                std::cerr << c.name << ": expected " << c.clashes << ", query " << ours << ", primitives "
                          << primitives << ", every pair " << brute << ", CGAL " << cgal << "\n";
                std::abort();
            }
            std::cout << c.name << ": " << held_facets(c.a).numberOfFacets() << " and "
                      << held_facets(c.b).numberOfFacets() << " facets, " << c.triangles_a.size() << " and "
                      << c.triangles_b.size() << " triangles, clash " << c.clashes << "\n";
        }
        return made;
    }();
    return all;
}

void BM_QueryClash(benchmark::State& state, std::size_t which) {
    // Fetched before the loop, so the look-up is not timed; the same holds for the other three
    // benchmarks.
    const Case& c = cases()[which];
    for (auto _ : state) benchmark::DoNotOptimize(query(c.a.user, c.ta, c.b.user, c.tb));
}

void BM_QueryClashPrimitives(benchmark::State& state, std::size_t which) {
    const Case& c = cases()[which];
    for (auto _ : state) benchmark::DoNotOptimize(query(c.a.primitive, c.ta, c.b.primitive, c.tb));
}

void BM_EveryTrianglePair(benchmark::State& state, std::size_t which) {
    const Case& c = cases()[which];
    for (auto _ : state) benchmark::DoNotOptimize(clash_bench::meshes_clash(c.triangles_a, c.triangles_b));
}

void BM_CgalDoIntersect(benchmark::State& state, std::size_t which) {
    const Case& c = cases()[which];
    for (auto _ : state) benchmark::DoNotOptimize(cgal_clash(c));
}

}  // namespace

// Registers four benchmarks for each case at run time, since the names come from the cases.
// Initialize goes first so that the library takes its own flags from the command line before
// anything is run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The first call of cases() here makes and checks all the solids, so that work falls outside
    // every timing.
    for (std::size_t i = 0; i < cases().size(); ++i) {
        const std::string& name = cases()[i].name;
        // The index i is handed on as the benchmark's second argument, which. The joined name is a
        // temporary, which is fine because the library copies it.
        benchmark::RegisterBenchmark(("BM_QueryClash/" + name).c_str(), BM_QueryClash, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_EveryTrianglePair/" + name).c_str(), BM_EveryTrianglePair, i)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_CgalDoIntersect/" + name).c_str(), BM_CgalDoIntersect, i)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_QueryClashPrimitives/" + name).c_str(), BM_QueryClashPrimitives, i)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
