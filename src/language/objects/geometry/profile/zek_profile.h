#pragma once
// The accessor through which every PROFILE method works: the object's
// token, a world DBREF made on first use, and the geometry its POINTER
// names, read once per call. Geometry is in millimetres in the plane that
// the object's POSITION and ORIENTATION give with respect to the world.
// Implemented in zek_profile.cpp (data and construction), profile_shape.cpp
// (validity and shape tests), profile_edges.cpp and profile_measures.cpp
// (edges, measures, nearest points, drawing).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "database/objects/db_element.h"
#include "geometry/planar/d2_arc.h"
#include "geometry/planar/d2_fline.h"
#include "geometry/values/d2_profile.h"
#include "geometry/values/d3_transform.h"
#include "geometry/values/d3_point_vector.h"
#include "language/objects/geometry/maths/mth_2arc.h"
#include "language/objects/geometry/maths/mth_oriented_plane.h"

namespace krv {

using ZEKToken = int32_t;

class ZEKProfile {
public:
    explicit ZEKProfile(ZEKToken token) : token_(token) {}
    // With a DBREF of the world already made, for callers outside a method
    // call that hold one.
    ZEKProfile(ZEKToken token, ZEKToken world) : token_(token), origin_(world) {}
    // The copy re-reads POINTER.
    ZEKProfile(const ZEKProfile& other) : token_(other.token_), origin_(other.origin_) {}
    ZEKProfile& operator=(const ZEKProfile&) = delete;

    ZEKToken token() const { return token_; }
    ZEKToken originToken();

    // ---- Data ---------------------------------------------------------------------------------------------
    D2_Profile* profileData();
    // Another PROFILE's geometry, not cached.
    static D2_Profile* profileDataOf(ZEKToken other);
    // Takes ownership; the geometry POINTER named before is freed.
    void setProfileData(std::unique_ptr<D2_Profile> geometry);
    void clearProfileData();
    void deleteProfile();
    bool orientedPlane(mthOrientedPlane& plane);
    ZEKToken plane();

    // ---- Construction -----------------------------------------------------------------------------------
    void createProfile(ZEKToken position, ZEKToken orientation, ZEKToken array);
    void createProfile(ZEKToken source);
    bool addPosition(const D3_Point& p, bool first);
    bool addLine(const D3_Point& a, const D3_Point& b);
    bool addArc(const mth2Arc& arc, const mthOrientedPlane& arcPlane);
    bool addCircle(ZEKToken arc);

    // ---- Validity and shape -----------------------------------------------------------------------------
    bool isComplete();
    bool isValidClosed();
    // The edge token, when given, receives the circle's ARC.
    bool profileIsCircle(ZEKToken* edge);
    bool isFillet(std::size_t i);
    static bool isFullCircle(ZEKToken arc);

    // ---- Edges and closing ------------------------------------------------------------------------------
    std::size_t numberOfEdges();
    bool edgeWorldData(std::size_t i, const mthOrientedPlane& plane, D3_Point& start, D3_Point& end, double& bulge);
    ZEKToken edge(std::size_t i);
    ZEKToken edges();
    bool isClosed();
    bool closeSmallGap(double tolerance);
    void close(double tolerance);

    // ---- Measures ---------------------------------------------------------------------------------------
    double perimeter();
    double area();
    bool sense();
    ZEKToken limits();
    D2_Limits profileLimits();

    // ---- Nearest points ---------------------------------------------------------------------------------
    static D3_Point positionWrtPlane(const D3_Point& p, const mthOrientedPlane& plane);
    static D2_Point nearestPointOnSpan(const D2_Span& span, const D2_Point& q);
    bool nearestPointOnEdge(std::size_t i, const D3_Point& p, D3_Point& out);
    ZEKToken nearestPointOnEdge(std::size_t i, ZEKToken position);
    bool nearestEdgesData(const D3_Point& p, std::vector<std::size_t>& edges, std::vector<D3_Point>& points,
                          double tolerance);
    bool nearestPoint(const D3_Point& p, D3_Point& out);
    ZEKToken nearestPoint(ZEKToken position);
    ZEKToken nearestEdges(ZEKToken position);
    std::size_t nearestSpan(const D2_Point& q, D2_Point& out);
    bool onProfile(const D3_Point& p, double tolerance);
    ZEKToken onProfile(ZEKToken position);
    void draw(int32_t aid, int32_t first, int32_t second);

    // ---- Intersections and containment (profile_intersections.cpp, profile_containment.cpp) -------------
    ZEKToken intersectionsWithLine(ZEKToken line);
    ZEKToken intersectionsWithArc(ZEKToken arc);
    ZEKToken intersectionsWithProfile(ZEKToken other);
    ZEKToken isIntersecting(ZEKProfile& other);
    ZEKToken isWithout(ZEKProfile& other, bool within);
    ZEKToken isEnclosing(ZEKToken position, bool within);
    // 0 inside, 1 outside, 2 on the outline.
    int pointIsInside(const D2_Point& p);
    bool isParallel(const mthOrientedPlane& other);
    // -1 when the other plane's normal is this one's negated, else 1.
    double orientationFactor(const mthOrientedPlane& other);
    void lineIntersectionPoints(const D2_FLine& line, const mthOrientedPlane& plane, std::vector<D3_Point>& out);
    void arcIntersectionPoints(const D2_Arc& circle, const mthOrientedPlane& plane, std::vector<D3_Point>& out);
    // The other profile's spans in this profile's plane co-ordinates.
    void spansInPlane(ZEKProfile& other, const mthOrientedPlane& plane, std::vector<D2_Span>& out);
    // Every crossing of a span of this profile with a span of the other, in
    // order; with first, only those of the first span of this profile that
    // has any.
    bool profilesCross(const std::vector<D2_Span>& others, bool first, std::vector<D2_Point>* out);
    D2_Vector spanDirection(std::size_t i, bool start);

    // ---- Set operations and splitting (profile_setops.cpp, profile_split.cpp) ---------------------------
    // 1 union, 2 this minus the other, 4 intersection.
    ZEKToken setOp(ZEKProfile& other, int32_t code);
    static void addProfileToSession(const D2_Profile& geometry);
    // A new PROFILE in the array for every loop of the front end's top
    // object, each with this profile's position and orientation.
    void readResultProfiles(ZEKToken array, bool reverse);
    ZEKToken split(ZEKToken line);
    ZEKToken split(ZEKToken plane, bool side);
    D2_Profile cuttingBox(const D2_FLine& line, bool side);

    // ---- Merging, polylines and transformations (profile_merging.cpp, profile_transforms.cpp) ------------
    void mergeArcs(double angle, double tolerance);
    void mergeLines(double tolerance);
    void mergePoints(double tolerance);
    void projectArcs(double angle);
    // A new PROFILE of straight spans; this profile itself without geometry.
    ZEKToken polyLine(double tolerance);
    static bool continuousArcs(const D2_Span& first, const D2_Span& second, D2_Span& merged, double angle,
                               double tolerance);
    static bool continuousLines(const D2_Span& first, const D2_Span& second, D2_Span& merged, double tolerance);
    void mirror(ZEKToken line);
    void offset(ZEKToken dx, ZEKToken dy);
    void rotate(ZEKToken angle, ZEKToken position);
    void reverse();

    // ---- Database read and write (profile_database.cpp) -------------------------------------------------
    static bool getDBElement(ZEKToken dbref, int32_t words[2], DB_Element& element);
    bool getSpansFromDB(const int32_t loop[2], const int32_t frame[2], bool space, bool closed, D3_Transform& fitted);
    static bool sameMUVOVerts(const D3_Point& p, const D3_Point& q);
    void createProfileFromDB(ZEKToken loop);
    void createProfileFromDB(ZEKToken loop, ZEKToken frame);
    bool writeProfileToDB(ZEKToken loop);
    // Halves at the arc's middle, each with the bulge of half its angle.
    static void splitArc(const D2_Span& arc, D2_Span& first, D2_Span& second);

private:
    // The geometry; null, with (2, 785) raised, when there is none.
    D2_Profile* requiredData();

    ZEKToken token_ = 0;
    ZEKToken origin_ = 0;
    D2_Profile* data_ = nullptr;
    // While a profile is built: its first vertex has been placed.
    bool started_ = false;
};

class ZEKVariable;
// The engine's destruction of a PROFILE variable: frees the geometry its
// POINTER names, if any.
void profile_destroyed(const ZEKVariable& variable);

// A diagnostic line, written while the macro engine's trace flag is set.
void profile_trace(std::string_view line);
// A new unnamed variable of the type in the current store.
ZEKToken profile_new_variable(std::string_view type);
// Appends the element at the next index of the array.
void profile_append(ZEKToken array, ZEKToken element);

}  // namespace krv
