#pragma once
// One facet of a facet structure: a planar polygon of the boundary, possibly
// with holes, given as edge uses (2 x edge + side; side 0 runs along the edge
// from start to end, side 1 back). Loops run anticlockwise seen from outside
// the solid, so the right-hand rule gives the outward normal. The box, the
// plane and the projection axes are caches, built on first request and
// dropped whenever the uses change. The record is a plain value in its
// structure's facet array; its uses lie in the structure's one use array
// (gm_use_list.h), where it keeps room for a few more, and its box and plane
// in the structure's cache array.
//
// Implemented in gm_super_facet.cpp (records, editing, caches, checks, print),
// gm_super_facet_regions.cpp (polygon sets, winding, intervals) and
// gm_super_facet_mass.cpp (mass contribution).
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <vector>

#include "geometry/modeller/gm_use_list.h"
#include "geometry/values/d3_limits.h"
#include "geometry/values/d3_plane.h"
#include "geometry/values/d3_point_vector.h"

class D2_PolySet;
class D3_Matrix;
class GM_Edge;
class GM_Facets;

// What a facet keeps once asked for it: its box and its plane. The
// structure keeps these beside its facets, in an array made on the first
// request, so that facets that are only built stay small.
struct GM_FacetCache {
    std::optional<D3_Limits> limits;
    std::optional<D3_Plane> plane;
};

// The integrals of x x, y y, z z, x y, x z and y z over a solid.
struct GM_SecondProducts {
    double xx = 0.0;
    double yy = 0.0;
    double zz = 0.0;
    double xy = 0.0;
    double xz = 0.0;
    double yz = 0.0;

    // Adds w times the products of (x, y, z).
    void add(double w, double x, double y, double z) {
        const double wx = w * x;
        const double wy = w * y;
        xx += wx * x;
        yy += wy * y;
        zz += w * z * z;
        xy += wx * y;
        xz += wx * z;
        yz += wy * z;
    }
    // Adds w times every integral of p.
    void addScaled(double w, const GM_SecondProducts& p) {
        xx += w * p.xx;
        yy += w * p.yy;
        zz += w * p.zz;
        xy += w * p.xy;
        xz += w * p.xz;
        yz += w * p.yz;
    }
};

// Running sums of the mass properties of facets: area, volume, first moment
// and the second products.
struct GM_MassSums {
    double area = 0.0;
    double volume = 0.0;
    D3_Vector first;
    GM_SecondProducts second;

    // Adds the inertia tensor about the origin that the products make: the
    // integral of y y + z z and so on along the diagonal, minus the integral
    // of x y and so on off it.
    void addInertiaTo(D3_Matrix& m) const;
};

class GM_SuperFacet {
public:
    // A facet over the given uses, or without uses (room for a few is kept).
    // A facet of a structure that has been reset for a picture projects on x
    // and y from the start.
    // The uses are placed in the owner's use array, which may move.
    GM_SuperFacet(GM_Facets* owner, std::span<const int32_t> uses, int32_t label);
    GM_SuperFacet(GM_Facets* owner, int32_t label);

private:
    // Marks the form below, which only the owner names.
    struct PlacedUses {};

public:
    // A facet over the count uses the owner has placed from first on, made
    // where it lies in the facet array rather than moved there. The
    // numbers come one by one: packed in one argument, they would be
    // written in halves and read back whole, which stalls.
    GM_SuperFacet(GM_Facets* owner, PlacedUses placed, uint32_t first, uint32_t count, int32_t label);
    // A copy would share the uses' place; records only move, within their
    // structure.
    GM_SuperFacet(const GM_SuperFacet&) = delete;
    GM_SuperFacet& operator=(const GM_SuperFacet&) = delete;
    GM_SuperFacet(GM_SuperFacet&&) noexcept = default;
    GM_SuperFacet& operator=(GM_SuperFacet&&) noexcept = default;

    GM_Facets* owner() const { return owner_; }
    int32_t label() const { return label_; }
    void setLabel(int32_t label) { label_ = label; }
    // The label, or in a structure with surfaces the label of its surface.
    int32_t realLabel() const;

    // Uses; indices are not checked. The accessors that reach the owner's
    // arrays are defined inline in gm_facets.h.
    GM_UseList uses() const;
    int32_t numberOfUses() const { return static_cast<int32_t>(count_); }
    // The room kept for uses in the owner's use array.
    int32_t useRoom() const { return static_cast<int32_t>(room_); }
    int32_t use(int32_t i) const;
    void setUse(int32_t i, int32_t u);
    GM_Edge& edgeOfUse(int32_t i) const;
    void vertexIndicesOfUse(int32_t i, int32_t& from, int32_t& to) const;
    void pointsOfUse(int32_t i, D3_Point& from, D3_Point& to) const;
    void pointsOfUse(int32_t i, D3_Point& from, D3_Point& to, GM_Edge*& edge) const;
    D3_Point fromPoint(int32_t i) const;
    // Appends every use's from-index and to-index.
    void collectIndices(std::vector<int32_t>& from, std::vector<int32_t>& to) const;
    // Fills the four vectors afresh with every use's indices and points.
    void collectAll(std::vector<int32_t>& from, std::vector<int32_t>& to, std::vector<D3_Point>& from_points,
                    std::vector<D3_Point>& to_points) const;

    // Editing.
    void addEdgeUse(int32_t u);
    // Names index as the facet on the used side of every edge it uses; -1
    // detaches it.
    void setIndex(int32_t index) const;
    // Leaves every edge it uses as hidden-line processing leaves an edge that
    // loses a facet.
    void detachFromEdges() const;
    // Detaches the facet and drops its uses.
    void makeEmpty();
    // Moves the last use into place i.
    void removeUse(int32_t i);
    // The former position of the first use equal to u, or -1.
    int32_t removeUseByValue(int32_t u);
    // The position of the first use equal to u, now v, or -1.
    int32_t replaceUseByValue(int32_t u, int32_t v);
    void swapUses(int32_t i, int32_t j);
    void clearUses();
    // Removes pairs of uses that run between the same two vertices in
    // opposite directions, passing the facet across the other side of each
    // such edge on to its neighbour. from and to are the facet's collected
    // indices, kept up to date. True when any pair went.
    bool resolveCancellingUses(std::vector<int32_t>& from, std::vector<int32_t>& to);

    // Caches (the look-ups inline in gm_facets.h).
    const D3_Limits& limits() const;
    void deleteLimits();
    // The outward plane of the loops; degenerate loops fall back to a normal
    // across their mean offset and then to +x.
    const D3_Plane& plane() const;
    void deletePlane();
    // The two axes (0 x, 1 y, 2 z) to project on, keeping the orientation seen
    // from outside; chosen once from the normal.
    void projectionAxes(int32_t& i, int32_t& j) const;
    void setProjectionAxes(int32_t i, int32_t j);

    // Adds one side per use to the set, in the x-y plane, labelled with the
    // edge's label or, without labels, with the smallest 32-bit integer.
    void buildRegion(D2_PolySet& region, bool with_labels) const;
    // The winding number of (a, b) on the axes (i, j) about the projected loops.
    int32_t windingNumber(double a, double b, int32_t i, int32_t j) const;
    // Whether p lies within tolerance of the plane and, moved onto it, inside.
    bool isPointOnFacet(const D3_Point& p, double tolerance) const;
    // The parameter intervals [s1, e1, s2, e2, ...] of the segment p q (x and
    // y only) that the facet covers, within lower .. upper. A mode other than
    // 0 also takes visible sides lying along the segment: as exits and
    // entries below 1, as entries and exits from 1.
    std::vector<double> hiddenIntervals(const D3_Point& p, const D3_Point& q, double lower, double upper,
                                        double tolerance, int32_t mode) const;
    // The parameter intervals of the line p + s v (in the facet's plane) that
    // lie inside the facet.
    std::vector<double> lineIntervals(const D3_Point& p, const D3_Vector& v, double tolerance) const;

    // Adds the facet's share of the closed solid's surface area, volume,
    // first moment and inertia tensor about the origin.
    void massProperties(double& area, double& volume, D3_Vector& first_moment, D3_Matrix& second_moments) const;
    // The same share added to running sums.
    void addMass(GM_MassSums& sums) const;
    // The same sums taken the earlier way, one double at a time: the same
    // operations in the same order, for the tests that compare the two.
    void addMassAsBefore(GM_MassSums& sums) const;

    // Reports uses whose edges name another facet, and loops that do not
    // close, on the diagnostic stream and as internal faults.
    void check() const;

    // "GM_SuperFacet[ array(n) [ u1 u2 ...]label] " and a new line.
    void printOn(std::ostream& os) const;

private:
    // The structure moves the uses when it compacts its use array, and
    // makes facets over uses it has placed itself.
    friend class GM_Facets;

    // Counts a construction in its timing scope, while detailed timing is on.
    static void countConstruction();

    // The facet's caches in the owner's cache array, which this makes when
    // there is none yet; or none when there is no array.
    GM_FacetCache& cache() const;
    GM_FacetCache* existingCache() const;
    // The caches worked out and kept.
    const D3_Limits& computeLimits() const;
    const D3_Plane& computePlane() const;
    // The facet's uses in place, valid until the owner's use array moves.
    int32_t* usesBegin() const;
    int32_t* usesEnd() const { return usesBegin() + count_; }
    void dropCaches();
    // Removes uses i and j (j < i), which run back and forth between two
    // vertices, and hands the edge of use i over to the facet across use j.
    void resolveUsePair(int32_t i, int32_t j);

    GM_Facets* owner_;
    int32_t label_;
    // The uses are entries first_ to first_ + count_ - 1 of the owner's use
    // array, which keeps room_ entries from first_ for this facet.
    uint32_t first_ = 0;
    uint32_t count_ = 0;
    uint32_t room_ = 0;
    mutable int32_t axisI_ = -1;
    mutable int32_t axisJ_ = -1;
};

std::ostream& operator<<(std::ostream& os, const GM_SuperFacet& facet);

// The inline accessors that reach the owner's arrays.
#include "geometry/modeller/gm_facets.h"
