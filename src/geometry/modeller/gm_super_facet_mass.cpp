// A facet's share of the mass properties of its solid: the integrals over
// the cone from the origin to the facet, taken as a fan of tetrahedra from
// the origin and the foot F of the normal on the facet's plane, one per side
// A B. Each tetrahedron's volume is the height of the plane times the signed
// area of the triangle F A B over 3, and its integrals of x_i and x_i x_j
// are those of a tetrahedron with a corner at the origin. The corners of a
// side are taken on the plane (moved along the normal), so a facet slightly
// out of its plane counts as the polygon it spans there; the first moment
// takes them as they are.
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/values/d3_matrix.h"

void GM_MassSums::addInertiaTo(D3_Matrix& m) const {
    const GM_SecondProducts& s = second;
    m.element(0, 0) += s.yy + s.zz;
    m.element(1, 1) += s.xx + s.zz;
    m.element(2, 2) += s.xx + s.yy;
    m.element(0, 1) -= s.xy;
    m.element(1, 0) -= s.xy;
    m.element(0, 2) -= s.xz;
    m.element(2, 0) -= s.xz;
    m.element(1, 2) -= s.yz;
    m.element(2, 1) -= s.yz;
}

namespace {

// A corner on the facet's plane, with its vertex index.
struct PlanePoint {
    int32_t index = -1;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

}  // namespace

void GM_SuperFacet::addMassAsBefore(GM_MassSums& sums) const {
    if (count_ == 0) return;
    const D3_Plane& pl = plane();
    const D3_Vector& n = pl.normal();
    const double h = -pl.d();
    const double nx = n.x();
    const double ny = n.y();
    const double nz = n.z();
    const double fx = nx * h;
    const double fy = ny * h;
    const double fz = nz * h;
    const D3_Point* const vertices = owner_->vertices_.data();
    const GM_Edge* const edges = owner_->edges_.data();
    const auto on_plane = [&](int32_t index, PlanePoint& q) {
        const D3_Point& p = vertices[index];
        const double off = h - (nx * p.x() + ny * p.y() + nz * p.z());
        q.index = index;
        q.x = p.x() + off * nx;
        q.y = p.y() + off * ny;
        q.z = p.z() + off * nz;
    };
    // Each corner's own products count with the volumes of the two sides
    // that meet there: a side's end waits for the next side to start there
    // (as it does along a loop in order), and the first corner for the last
    // side's end.
    // Summed in locals of their own, so that they stay in registers.
    GM_SecondProducts products;
    PlanePoint first;
    double first_weight = 0.0;
    PlanePoint start;
    PlanePoint end;
    double end_weight = 0.0;
    double facet_volume = 0.0;
    double area = 0.0;
    double mx = 0.0;
    double my = 0.0;
    double mz = 0.0;
    const int32_t* const begin = usesBegin();
    for (uint32_t i = 0; i < count_; ++i) {
        const int32_t u = begin[i];
        const GM_Edge& e = edges[gm_use_edge(u)];
        const int32_t from = gm_use_side(u) == 0 ? e.start : e.end;
        const int32_t to = gm_use_side(u) == 0 ? e.end : e.start;
        const D3_Point& a = vertices[from];
        const D3_Point& b = vertices[to];
        // Twice the signed area of F A B: the normal's share of A x B.
        const double c = nx * (a.y() * b.z() - a.z() * b.y()) + ny * (a.z() * b.x() - a.x() * b.z()) +
                         nz * (a.x() * b.y() - a.y() * b.x());
        if (c == 0.0) continue;
        area += c;
        const double dv = h * c;
        facet_volume += dv;
        mx += (a.x() + b.x() + fx) * dv;
        my += (a.y() + b.y() + fy) * dv;
        mz += (a.z() + b.z() + fz) * dv;
        if (end.index == from) {
            start = end;
            products.add(end_weight + dv, start.x, start.y, start.z);
        } else {
            if (end.index >= 0) products.add(end_weight, end.x, end.y, end.z);
            on_plane(from, start);
            if (first.index < 0) {
                first = start;
                first_weight = dv;
            } else {
                products.add(dv, start.x, start.y, start.z);
            }
        }
        on_plane(to, end);
        end_weight = dv;
        products.add(dv, fx + start.x + end.x, fy + start.y + end.y, fz + start.z + end.z);
    }
    if (end.index >= 0 && end.index == first.index) {
        products.add(end_weight + first_weight, first.x, first.y, first.z);
    } else {
        if (end.index >= 0) products.add(end_weight, end.x, end.y, end.z);
        if (first.index >= 0) products.add(first_weight, first.x, first.y, first.z);
    }
    // The foot's own products, once for the whole fan.
    products.add(facet_volume, fx, fy, fz);
    // The sums above leave out the constant factors: a side's area is half
    // of c, its volume h c / 6, its first moment a quarter of its volume
    // times A + B + F, its products a twentieth of its volume times those of
    // F, A, B and F + A + B.
    constexpr double kVolume = 1.0 / 6.0;
    constexpr double kProducts = kVolume / 20.0;
    sums.area += 0.5 * area;
    sums.volume += kVolume * facet_volume;
    sums.first += D3_Vector(mx, my, mz) * (kVolume * 0.25);
    sums.second.addScaled(kProducts, products);
}

namespace {

// Two doubles worked on as one: x and y of a point, or two of the running
// sums. Each lane takes the same operation a double would, so every sum is
// bit for bit the one taken a double at a time; the pairs halve the
// registers the loop needs, which keeps its sums out of memory.
using Pair = double __attribute__((vector_size(16)));

// A corner on the facet's plane as a pair and a z, with its vertex index.
struct PlanePair {
    int32_t index = -1;
    Pair xy{0.0, 0.0};
    double z = 0.0;
};

// The six second products as three pairs: xx yy, xy xz, zz yz.
struct ProductPairs {
    Pair xxyy{0.0, 0.0};
    Pair xyxz{0.0, 0.0};
    Pair zzyz{0.0, 0.0};

    // As GM_SecondProducts::add, lane by lane.
    void add(double w, Pair xy, double z) {
        const Pair wxy = w * xy;
        xxyy += wxy * xy;
        xyxz += wxy[0] * Pair{xy[1], z};
        zzyz += Pair{w * z, wxy[1]} * z;
    }
};

}  // namespace

void GM_SuperFacet::addMass(GM_MassSums& sums) const {
    if (count_ == 0) return;
    const D3_Plane& pl = plane();
    const D3_Vector& n = pl.normal();
    const double h = -pl.d();
    const double nx = n.x();
    const double ny = n.y();
    const double nz = n.z();
    const Pair nxy{nx, ny};
    const Pair fxy = nxy * h;
    const double fz = nz * h;
    const D3_Point* const vertices = owner_->vertices_.data();
    const GM_Edge* const edges = owner_->edges_.data();
    const auto on_plane = [&](int32_t index, PlanePair& q) {
        const D3_Point& p = vertices[index];
        const double off = h - (nx * p.x() + ny * p.y() + nz * p.z());
        q.index = index;
        q.xy = Pair{p.x(), p.y()} + off * nxy;
        q.z = p.z() + off * nz;
    };
    // As addMassAsBefore, corner by corner and side by side.
    ProductPairs products;
    PlanePair first;
    double first_weight = 0.0;
    PlanePair start;
    PlanePair end;
    double end_weight = 0.0;
    double facet_volume = 0.0;
    double area = 0.0;
    Pair mxy{0.0, 0.0};
    double mz = 0.0;
    const int32_t* const begin = usesBegin();
    for (uint32_t i = 0; i < count_; ++i) {
        const int32_t u = begin[i];
        const GM_Edge& e = edges[gm_use_edge(u)];
        const int32_t from = gm_use_side(u) == 0 ? e.start : e.end;
        const int32_t to = gm_use_side(u) == 0 ? e.end : e.start;
        const D3_Point& a = vertices[from];
        const D3_Point& b = vertices[to];
        const double c = nx * (a.y() * b.z() - a.z() * b.y()) + ny * (a.z() * b.x() - a.x() * b.z()) +
                         nz * (a.x() * b.y() - a.y() * b.x());
        if (c == 0.0) continue;
        area += c;
        const double dv = h * c;
        facet_volume += dv;
        mxy += (Pair{a.x(), a.y()} + Pair{b.x(), b.y()} + fxy) * dv;
        mz += (a.z() + b.z() + fz) * dv;
        if (end.index == from) {
            start = end;
            products.add(end_weight + dv, start.xy, start.z);
        } else {
            if (end.index >= 0) products.add(end_weight, end.xy, end.z);
            on_plane(from, start);
            if (first.index < 0) {
                first = start;
                first_weight = dv;
            } else {
                products.add(dv, start.xy, start.z);
            }
        }
        on_plane(to, end);
        end_weight = dv;
        products.add(dv, fxy + start.xy + end.xy, fz + start.z + end.z);
    }
    if (end.index >= 0 && end.index == first.index) {
        products.add(end_weight + first_weight, first.xy, first.z);
    } else {
        if (end.index >= 0) products.add(end_weight, end.xy, end.z);
        if (first.index >= 0) products.add(first_weight, first.xy, first.z);
    }
    products.add(facet_volume, fxy, fz);
    GM_SecondProducts second;
    second.xx = products.xxyy[0];
    second.yy = products.xxyy[1];
    second.zz = products.zzyz[0];
    second.xy = products.xyxz[0];
    second.xz = products.xyxz[1];
    second.yz = products.zzyz[1];
    constexpr double kVolume = 1.0 / 6.0;
    constexpr double kProducts = kVolume / 20.0;
    sums.area += 0.5 * area;
    sums.volume += kVolume * facet_volume;
    sums.first += D3_Vector(mxy[0], mxy[1], mz) * (kVolume * 0.25);
    sums.second.addScaled(kProducts, second);
}

void GM_SuperFacet::massProperties(double& area, double& volume, D3_Vector& first_moment,
                                   D3_Matrix& second_moments) const {
    GM_MassSums sums;
    addMass(sums);
    area += sums.area;
    volume += sums.volume;
    first_moment += sums.first;
    sums.addInertiaTo(second_moments);
}
