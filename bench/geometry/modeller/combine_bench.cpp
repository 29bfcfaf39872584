// The set operations of facet structures beside an exact corefinement of the
// same polyhedra (CGAL, exact constructions): two blocks in general position,
// and two cylinders crossing at right angles at 52, 500 and 5,000 segments per
// circle. Our facets reach CGAL fan-triangulated; converting is not timed.
// Before the timings, a table gives the quality of both results: volumes and
// their relative difference, closed (every edge with a facet on both sides),
// manifold (no edge between two positions in more than two facets) and
// facet counts.
#include <benchmark/benchmark.h>

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Surface_mesh.h>

#include <array>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/geometry/modeller/facet_loops.h"
#include "geometry/modeller/circle_segments.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_matrix.h"
#include "geometry/values/d3_transform.h"

namespace {

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;
namespace PMP = CGAL::Polygon_mesh_processing;


using Position = std::array<double, 3>;
using PositionPair = std::pair<Position, Position>;

// Orders the two ends so that an edge gets the same map key whichever way it runs: (1, 0, 0) to
// (0, 0, 0) and its reverse both become the pair that starts with (0, 0, 0).
PositionPair pair_of(Position p, Position q) { return p < q ? PositionPair{p, q} : PositionPair{q, p}; }

Position position_of(const D3_Point& p) { return {p.x(), p.y(), p.z()}; }

// Vertices are added in index order, so v[i] is the mesh vertex of facet vertex i and the loops
// can index v directly.
Mesh mesh_of(const GM_Facets& s) {
    Mesh mesh;
    std::vector<Mesh::Vertex_index> v;
    for (int32_t i = 0; i < s.numberOfVertices(); ++i) {
        const D3_Point& p = s.vertex(i);
        v.push_back(mesh.add_vertex(Kernel::Point_3(p.x(), p.y(), p.z())));
    }
    for (const auto& loop : gm_bench::facet_loops(s)) {
        // Fans out from loop[0], giving size - 2 triangles that turn the same way as the loop: 0,
        // 1, 2, 3 becomes (0, 1, 2) and (0, 2, 3). A loop of fewer than three vertices gives none.
        for (std::size_t k = 1; k + 1 < loop.size(); ++k)
            mesh.add_face(v[static_cast<std::size_t>(loop[0])], v[static_cast<std::size_t>(loop[k])],
                          v[static_cast<std::size_t>(loop[k + 1])]);
    }
    return mesh;
}

struct Quality {
    double volume = 0;
    bool closed = true;
    bool manifold = true;
    long facets = 0;
};

Quality quality_of(GM_Facets& s) {
    Quality q;
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
    // Only the returned volume is kept; area, centre and moments are there because the call takes
    // them.
    q.volume = s.massProperties(area, centre, moments);
    q.facets = s.numberOfFacets();
    std::map<PositionPair, int> sides;
    for (int32_t i = 0; i < s.numberOfEdges(); ++i) {
        const GM_Edge& e = s.edge(i);
        // -1 marks a side without a facet, and one such edge is enough to clear the flag.
        if (e.facet0 == -1 || e.facet1 == -1) q.closed = false;
        // Counts by the positions of the ends, not by edge index, so separate edges lying on top
        // of each other add up: two coincident edges with two facets each reach 4, which clears
        // manifold below.
        sides[pair_of(position_of(s.vertex(e.start)), position_of(s.vertex(e.end)))] +=
            (e.facet0 != -1 ? 1 : 0) + (e.facet1 != -1 ? 1 : 0);
    }
    for (const auto& [pair, n] : sides)
        if (n > 2) q.manifold = false;
    return q;
}

// Fills the same figures from a CGAL mesh. Its facets are triangles while ours may have more
// sides, so the two facet counts need not match.
Quality quality_of(const Mesh& m) {
    Quality q;
    q.volume = CGAL::to_double(PMP::volume(m));
    q.closed = CGAL::is_closed(m);
    q.facets = static_cast<long>(m.number_of_faces());
    std::map<PositionPair, int> sides;
    for (Mesh::Halfedge_index h : m.halfedges()) {
        // A border halfedge has no face beside it; skipping it leaves each count as the number of
        // faces meeting at that edge.
        if (m.is_border(h)) continue;
        const Kernel::Point_3& p = m.point(m.source(h));
        const Kernel::Point_3& r = m.point(m.target(h));
        // The key holds exact coordinates rounded to doubles, so ends that round alike count as
        // one position.
        ++sides[pair_of({CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z())},
                        {CGAL::to_double(r.x()), CGAL::to_double(r.y()), CGAL::to_double(r.z())})];
    }
    for (const auto& [pair, n] : sides)
        if (n > 2) q.manifold = false;
    return q;
}

// Takes the input meshes by value because corefinement splits their faces; the caller's meshes
// stay as they were. Any code other than 1 or 2 gives a minus b. A false return means there is no
// usable result in out.
bool cgal_combine(int code, Mesh a, Mesh b, Mesh& out) {
    if (code == 1) return PMP::corefine_and_compute_union(a, b, out);
    if (code == 2) return PMP::corefine_and_compute_intersection(a, b, out);
    return PMP::corefine_and_compute_difference(a, b, out);
}

// A chord tolerance that facets a circle of radius r into n segments (n a
// multiple of 4): the step angle just above 360 / n degrees.
double tolerance_for(double r, int32_t n) {
    // The gap between a chord spanning 360 / n degrees and its arc, about 0.0912 for r = 50 and n
    // = 52. At exactly this value rounding could tip the count above n, so it is widened slightly,
    // and the loop widens it further until the count is at most n.
    double t = r * (1.0 - std::cos(std::numbers::pi / n)) * (1.0 + 1e-9);
    while (gm_circleSegments(r, t) > n) t *= 1.0 + 1e-9;
    return t;
}

// Facets the solid and places the result. The cast throws if the structure is not a GM_Facets, and
// the return copies it, since s frees the original on leaving.
GM_Facets facets_of(GM_Solid& solid, const D3_Transform& placing) {
    std::unique_ptr<GM_FacetStructure> s = solid.calcFacets(GM_FacetRequest{});
    auto& facets = dynamic_cast<GM_Facets&>(*s);
    facets.transform(placing);
    return facets;
}

D3_Transform rotation_about(int axis, double degrees, const D3_Vector& shift) {
    const double c = std::cos(degrees * degrees_to_radians);
    const double s = std::sin(degrees * degrees_to_radians);
    // Rotation elements by columns, then the shift.
    double m[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, shift.x(), shift.y(), shift.z()};
    // i and j are the axes after axis in cyclic order, which makes a positive angle turn i towards
    // j. For axis 2 they are 0 and 1, so m[1] = s and m[3] = -s, and the x axis goes to (c, s, 0).
    const int i = (axis + 1) % 3;
    const int j = (axis + 2) % 3;
    m[3 * i + i] = c;
    m[3 * j + j] = c;
    m[3 * i + j] = s;
    m[3 * j + i] = -s;
    return D3_Transform(std::vector<double>(std::begin(m), std::end(m)));
}

// One pair of operands in both forms, the meshes built from the facets beside them.
struct Case {
    std::string name;
    GM_Facets a;
    GM_Facets b;
    Mesh mesh_a;
    Mesh mesh_b;
};

Case make_case(std::string name, GM_Facets a, GM_Facets b) {
    Case c{std::move(name), std::move(a), std::move(b), Mesh(), Mesh()};
    // Converts from c.a and c.b, since the parameters have been moved from by now.
    c.mesh_a = mesh_of(c.a);
    c.mesh_b = mesh_of(c.b);
    return c;
}

Case blocks_case() {
    GM_Block a(100, 80, 60);
    GM_Block b(70, 90, 50);
    // With turns about two axes, no face of one block is parallel to a face of the other.
    const D3_Transform turn = rotation_about(0, 20, D3_Vector()) * rotation_about(1, 30, D3_Vector(30.1, 20.2, 10.3));
    return make_case("blocks", facets_of(a, D3_Transform()), facets_of(b, turn));
}

// Two cylinders of radius 50 and height 200 crossing at right angles: the
// second lies along x, turned 1 degree about z and shifted by (0.1, 0.2, 0.3).
Case cylinders_case(int32_t segments) {
    GM_Cylinder a(50, 200, tolerance_for(50, segments));
    GM_Cylinder b(50, 200, tolerance_for(50, segments));
    const D3_Transform across =
        rotation_about(2, 1, D3_Vector(0.1, 0.2, 0.3)) * rotation_about(1, 90, D3_Vector());
    return make_case("cylinders/" + std::to_string(segments), facets_of(a, D3_Transform()), facets_of(b, across));
}

// Built on the first call and kept for the whole run. The order is fixed, blocks at 0 and then the
// cylinders by segment count, because the benchmarks pick their case by index.
std::vector<Case>& cases() {
    static std::vector<Case> all = [] {
        std::vector<Case> c;
        c.push_back(blocks_case());
        for (int32_t n : {52, 500, 5000}) c.push_back(cylinders_case(n));
        return c;
    }();
    return all;
}

// These codes must mean the same here, in cgal_combine, in BM_CgalCorefine and in gm_combine, or
// the rows would set different operations side by side.
const char* operation_name(int code) { return code == 1 ? "union" : code == 2 ? "intersection" : "difference"; }

void print_quality() {
    std::printf("%-16s %-12s | %12s %6s %5s %7s | %12s %6s %5s %7s | %9s\n", "case", "operation", "our volume",
                "closed", "manif", "facets", "CGAL volume", "closed", "manif", "facets", "rel diff");
    for (Case& c : cases()) {
        for (int code = 1; code <= 3; ++code) {
            GM_Facets r;
            gm_combine(code, c.a, c.b, r);
            const Quality ours = quality_of(r);
            Mesh out;
            const bool done = cgal_combine(code, c.mesh_a, c.mesh_b, out);
            // A failed corefinement is shown as volume 0, not closed and not manifold, which makes
            // the relative difference 1 whenever our volume is not zero.
            const Quality theirs = done ? quality_of(out) : Quality{0, false, false, 0};
            // Dividing by the larger volume keeps the difference independent of which side is
            // bigger; when both are zero, 0 is printed instead of dividing.
            const double scale = std::max(std::abs(ours.volume), std::abs(theirs.volume));
            std::printf("%-16s %-12s | %12.4f %6s %5s %7ld | %12.4f %6s %5s %7ld | %9.2e\n", c.name.c_str(),
                        operation_name(code), ours.volume, ours.closed ? "yes" : "no", ours.manifold ? "yes" : "no",
                        ours.facets, theirs.volume, theirs.closed ? "yes" : "no", theirs.manifold ? "yes" : "no",
                        theirs.facets, scale > 0 ? std::abs(ours.volume - theirs.volume) / scale : 0.0);
        }
    }
    std::fflush(stdout);
}

void BM_GmCombine(benchmark::State& state, std::size_t which, int code) {
    Case& c = cases()[which];
    for (auto _ : state) {
        // A new result each time, so creating and freeing it is part of the time.
        GM_Facets r;
        gm_combine(code, c.a, c.b, r);
        benchmark::DoNotOptimize(r.numberOfFacets());
    }
}

void BM_CgalCorefine(benchmark::State& state, std::size_t which, int code) {
    Case& c = cases()[which];
    for (auto _ : state) {
        state.PauseTiming();
        // Corefinement changes its inputs, so each iteration needs fresh copies, made with the
        // clock stopped. Going through cgal_combine here would copy them again with the clock
        // running.
        Mesh a = c.mesh_a;
        Mesh b = c.mesh_b;
        Mesh out;
        state.ResumeTiming();
        bool done = false;
        if (code == 1) done = PMP::corefine_and_compute_union(a, b, out);
        if (code == 2) done = PMP::corefine_and_compute_intersection(a, b, out);
        if (code == 3) done = PMP::corefine_and_compute_difference(a, b, out);
        benchmark::DoNotOptimize(done);
    }
}

void register_all() {
    const std::vector<Case>& all = cases();
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (int code = 1; code <= 3; ++code) {
            const std::string suffix = all[i].name + "/" + operation_name(code);
            // Passes the index, not the case, and the benchmark looks it up in cases() again. Four
            // cases, three operations and two libraries give 24 benchmarks.
            benchmark::RegisterBenchmark(("BM_GmCombine/" + suffix).c_str(), BM_GmCombine, i, code)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_CgalCorefine/" + suffix).c_str(), BM_CgalCorefine, i, code)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Builds the cases as well, so neither that nor the mesh conversion falls inside a timing.
    // Registration must follow Initialize and come before the run.
    print_quality();
    register_all();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
