// The PROFILE methods: each builds an accessor on the object, reads its
// arguments as the method's table says and hands them to the operation.
// Lengths are answered in the current distance unit, areas in its square.
#include "language/objects/geometry/profile/profile_methods.h"

#include <cmath>
#include <cstdint>
#include <span>

#include "language/objects/geometry/frame/readers.h"
#include "language/objects/geometry/frame/writers.h"
#include "language/objects/geometry/profile/profile_tolerances.h"
#include "language/objects/geometry/profile/zek_profile.h"
#include "language/values/object_callbacks.h"

namespace krv {
namespace {

using Tokens = std::span<const int32_t>;

// A missing argument becomes token 0, so callbacks can ask for optional ones without checking the
// count. tokens[0], the object itself, is read unchecked throughout and must be there.
ZEKToken argument(Tokens tokens, std::size_t i) { return i < tokens.size() ? tokens[i] : 0; }

// Read plainly; an unset or missing number reads as 0.
double plain(Tokens tokens, std::size_t i) {
    double value = 0.0;
    if (!geo_real(argument(tokens, i), value)) return 0.0;
    return value;
}

// An edge number: read plainly, truncated towards zero; below 0 it is no
// edge either.
std::size_t index_argument(Tokens tokens, std::size_t i) {
    const double value = std::trunc(plain(tokens, i));
    // Written as a negated test so that a NaN gives 0 as well; the upper bound keeps the cast in
    // range. 2.9 gives edge 2, while 0.9 and -3 give 0.
    if (!(value > 0.0) || value > 1e9) return 0;
    return static_cast<std::size_t>(value);
}

// With distance set, value is in millimetres and the writer converts it to the current unit;
// otherwise the number is stored as it stands.
ZEKToken new_real(double value, bool distance) {
    const ZEKToken result = profile_new_variable("REAL");
    if (distance) {
        geo_set_real_mm(result, value);
    } else {
        geo_set_real(result, value);
    }
    return result;
}

ZEKToken new_bool(bool value) {
    const ZEKToken result = profile_new_variable("BOOLEAN");
    geo_set_bool(result, value);
    return result;
}

// The constructors and the assignment fill the object in place and answer 0, whereas methods that
// alter a profile answer its own token.
int32_t construct(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile(tokens[0]).createProfile(argument(tokens, 1), argument(tokens, 2), argument(tokens, 3));
    return 0;
}

int32_t from_loop(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile profile(tokens[0]);
    // The object counts as a token, so three tokens mean two DBREF arguments.
    if (tokens.size() >= 3) {
        profile.createProfileFromDB(argument(tokens, 1), argument(tokens, 2));
    } else {
        profile.createProfileFromDB(argument(tokens, 1));
    }
    return 0;
}

// Success or failure shows only in the messages.
int32_t write_to_loop(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile(tokens[0]).writeProfileToDB(argument(tokens, 1));
    return tokens[0];
}

// Serves both the copy constructor and ASSIGN.
int32_t copy(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile(tokens[0]).createProfile(argument(tokens, 1));
    return 0;
}

// Unlike the methods, the destruction callback receives variables instead of tokens; the first is
// the profile going away. An empty list or a null entry is passed over.
ZEKVariable* destroyed(ZEKBaseObject*, std::span<ZEKVariable* const> arguments, int32_t) {
    if (!arguments.empty() && arguments[0] != nullptr) profile_destroyed(*arguments[0]);
    return nullptr;
}

int32_t plane(Tokens tokens, int32_t&, int32_t&) { return ZEKProfile(tokens[0]).plane(); }

int32_t number_of_edges(Tokens tokens, int32_t&, int32_t&) {
    return new_real(static_cast<double>(ZEKProfile(tokens[0]).numberOfEdges()), false);
}

int32_t edges(Tokens tokens, int32_t&, int32_t&) { return ZEKProfile(tokens[0]).edges(); }

// An unusable number arrives as edge 0, so edge() has to deal with that value itself.
int32_t edge(Tokens tokens, int32_t&, int32_t&) { return ZEKProfile(tokens[0]).edge(index_argument(tokens, 1)); }

int32_t is_closed(Tokens tokens, int32_t&, int32_t&) { return new_bool(ZEKProfile(tokens[0]).isClosed()); }

int32_t close(Tokens tokens, int32_t&, int32_t&) {
    // The gap that may be closed is fixed here; the method takes no tolerance from the caller.
    ZEKProfile(tokens[0]).close(kProfileTolerance);
    return tokens[0];
}

int32_t area(Tokens tokens, int32_t&, int32_t&) {
    // An area scales with the square of the unit. With metres the factor is 1000, so 2,500,000
    // square millimetres become 2.5. The result is then stored plainly, because the distance
    // writer would convert it once more.
    const double factor = geo_millimetre_factor();
    return new_real(ZEKProfile(tokens[0]).area() / (factor * factor), false);
}

int32_t sense(Tokens tokens, int32_t&, int32_t&) { return new_bool(ZEKProfile(tokens[0]).sense()); }

// The perimeter is in millimetres and is converted on writing.
int32_t length(Tokens tokens, int32_t&, int32_t&) { return new_real(ZEKProfile(tokens[0]).perimeter(), true); }

int32_t is_circle(Tokens tokens, int32_t&, int32_t&) {
    // No edge is wanted here, only the answer, so the token pointer is null. The test still calls
    // closeSmallGap on the profile.
    return new_bool(ZEKProfile(tokens[0]).profileIsCircle(nullptr));
}

int32_t is_fillet(Tokens tokens, int32_t&, int32_t&) {
    // Index 0 raises (2, 828) in isFillet, but a profile of two edges or fewer answers false
    // before the index is looked at.
    return new_bool(ZEKProfile(tokens[0]).isFillet(index_argument(tokens, 1)));
}

int32_t limits(Tokens tokens, int32_t&, int32_t&) { return ZEKProfile(tokens[0]).limits(); }

int32_t nearest(Tokens tokens, int32_t&, int32_t&) { return ZEKProfile(tokens[0]).nearestPoint(argument(tokens, 1)); }

int32_t near_on_edge(Tokens tokens, int32_t&, int32_t&) {
    // The edge number comes first and the position second, matching the REAL,POSITION signature.
    return ZEKProfile(tokens[0]).nearestPointOnEdge(index_argument(tokens, 1), argument(tokens, 2));
}

int32_t near_edges(Tokens tokens, int32_t&, int32_t&) {
    return ZEKProfile(tokens[0]).nearestEdges(argument(tokens, 1));
}

int32_t on_profile(Tokens tokens, int32_t&, int32_t&) { return ZEKProfile(tokens[0]).onProfile(argument(tokens, 1)); }

int32_t intersections_line(Tokens tokens, int32_t&, int32_t&) {
    return ZEKProfile(tokens[0]).intersectionsWithLine(argument(tokens, 1));
}

int32_t intersections_arc(Tokens tokens, int32_t&, int32_t&) {
    return ZEKProfile(tokens[0]).intersectionsWithArc(argument(tokens, 1));
}

int32_t intersections_profile(Tokens tokens, int32_t&, int32_t&) {
    return ZEKProfile(tokens[0]).intersectionsWithProfile(argument(tokens, 1));
}

// isIntersecting answers a token of its own, so no BOOLEAN is made here.
int32_t is_intersecting(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile other(argument(tokens, 1));
    return ZEKProfile(tokens[0]).isIntersecting(other);
}

// One body serves ISWITHIN and ISWITHOUT; the flag tells isWithout which of the two is asked.
template <bool Within>
int32_t contains_profile(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile other(argument(tokens, 1));
    return ZEKProfile(tokens[0]).isWithout(other, Within);
}

// The same pairing as for profiles, with the position handed to isEnclosing.
template <bool Within>
int32_t contains_position(Tokens tokens, int32_t&, int32_t&) {
    return ZEKProfile(tokens[0]).isEnclosing(argument(tokens, 1), Within);
}

// Code goes through setOp to the front end unchanged: 1 unites, 2 subtracts and 4 intersects. For
// 2 the order matters, as the object is the first operand and the argument the second.
template <int32_t Code>
int32_t set_operation(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile other(argument(tokens, 1));
    return ZEKProfile(tokens[0]).setOp(other, Code);
}

// One callback for both forms: the argument count tells them apart.
int32_t split(Tokens tokens, int32_t& count, int32_t&) {
    ZEKProfile profile(tokens[0]);
    // The one-argument form is taken only when both the reported count and the tokens fall short
    // of three.
    if (count < 3 && tokens.size() < 3) return profile.split(argument(tokens, 1));
    bool side = false;
    // The read result is not checked, so side starts as false to have a value in any case.
    geo_bool(argument(tokens, 2), side);
    return profile.split(argument(tokens, 1), side);
}

// A number the table reads plainly or as a distance; false when unset.
bool number_argument(Tokens tokens, std::size_t i, bool distance, double& value) {
    return distance ? geo_real_mm(argument(tokens, i), value) : geo_real(argument(tokens, i), value);
}

// Without arguments the limits are 270 degrees and the profile tolerance. If either given number
// is unset, the profile is answered unchanged. The angle is plain degrees, the tolerance a
// distance.
int32_t merge_arcs(Tokens tokens, int32_t&, int32_t&) {
    double angle = 270.0;
    double tolerance = kProfileTolerance;
    if (tokens.size() >= 3 &&
        (!number_argument(tokens, 1, false, angle) || !number_argument(tokens, 2, true, tolerance))) {
        return tokens[0];
    }
    ZEKProfile(tokens[0]).mergeArcs(angle, tolerance);
    return tokens[0];
}

// The tolerance is read plainly here, so the current unit does not scale it; it bounds both the
// parallel test and the offset between the lines.
int32_t merge_lines(Tokens tokens, int32_t&, int32_t&) {
    double tolerance = kProfileTolerance;
    if (tokens.size() >= 2 && !number_argument(tokens, 1, false, tolerance)) return tokens[0];
    ZEKProfile(tokens[0]).mergeLines(tolerance);
    return tokens[0];
}

// Here the tolerance is a distance and is converted to millimetres before mergePoints compares
// vertices with it.
int32_t merge_points(Tokens tokens, int32_t&, int32_t&) {
    double tolerance = kProfileTolerance;
    if (tokens.size() >= 2 && !number_argument(tokens, 1, true, tolerance)) return tokens[0];
    ZEKProfile(tokens[0]).mergePoints(tolerance);
    return tokens[0];
}

int32_t project_arcs(Tokens tokens, int32_t&, int32_t&) {
    double angle = 0.01;
    // The default is assigned again so that a failed read cannot leave another value in angle.
    if (!number_argument(tokens, 1, false, angle)) angle = 0.01;
    ZEKProfile(tokens[0]).projectArcs(angle);
    return tokens[0];
}

// The default tolerance is 1 mm. An unset argument answers the profile itself without a message,
// whereas a zero reaches polyLine and raises (2, 785).
int32_t poly_line(Tokens tokens, int32_t&, int32_t&) {
    double tolerance = 1.0;
    if (tokens.size() >= 2 && !number_argument(tokens, 1, true, tolerance)) return tokens[0];
    return ZEKProfile(tokens[0]).polyLine(tolerance);
}

int32_t mirror(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile(tokens[0]).mirror(argument(tokens, 1));
    return tokens[0];
}

// Both offsets are passed on as tokens, so offset() does the reading.
int32_t translate(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile(tokens[0]).offset(argument(tokens, 1), argument(tokens, 2));
    return tokens[0];
}

// Angle and centre are handed over unread, in the order of the signature.
int32_t rotate(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile(tokens[0]).rotate(argument(tokens, 1), argument(tokens, 2));
    return tokens[0];
}

int32_t reverse(Tokens tokens, int32_t&, int32_t&) {
    ZEKProfile(tokens[0]).reverse();
    return tokens[0];
}

int32_t is_valid_closed(Tokens tokens, int32_t&, int32_t&) {
    return new_bool(ZEKProfile(tokens[0]).isValidClosed());
}

int32_t draw(Tokens tokens, int32_t&, int32_t&) {
    // The three REAL arguments are read as whole numbers, starting behind the object's own token.
    ZEKProfile(tokens[0]).draw(geo_whole_number(tokens, 1), geo_whole_number(tokens, 2), geo_whole_number(tokens, 3));
    return tokens[0];
}

// The key is built from type, name and argument types, so overloads such as the two NEAR methods
// are separate entries.
void method(std::string_view name, std::string_view arguments, ObjectCallback* callback) {
    register_object_callback(object_method_name("PROFILE", name, arguments), callback);
}

}  // namespace

// Each signature needs its own entry, even where a callback is shared: merge_arcs is filed with
// and without arguments and tells the forms apart by token count. A new overload must therefore be
// added here and handled in its callback.
void register_profile_methods() {
    method("PROFILE", "POSITION,ORIENTATION,ARRAY", construct);
    method("PROFILE", "DBREF", from_loop);
    method("PROFILE", "DBREF,DBREF", from_loop);
    method("PROFILE", "PROFILE", copy);
    method("ASSIGN", "PROFILE", copy);
    method("PLANE", "", plane);
    method("DBWRITE", "DBREF", write_to_loop);
    method("NUMBEREDGES", "", number_of_edges);
    method("EDGES", "", edges);
    method("EDGE", "REAL", edge);
    method("ISCLOSED", "", is_closed);
    method("CLOSE", "", close);
    method("AREA", "", area);
    method("SENSE", "", sense);
    method("LENGTH", "", length);
    method("ISCIRCLE", "", is_circle);
    method("ISFILLET", "REAL", is_fillet);
    method("LIMITS", "", limits);
    method("NEAR", "POSITION", nearest);
    method("NEAR", "REAL,POSITION", near_on_edge);
    method("NEAREDGES", "POSITION", near_edges);
    method("ONPROFILE", "POSITION", on_profile);
    method("INTERSECTIONS", "LINE", intersections_line);
    method("INTERSECTIONS", "ARC", intersections_arc);
    method("INTERSECTIONS", "PROFILE", intersections_profile);
    method("ISWITHIN", "PROFILE", contains_profile<true>);
    method("ISWITHIN", "POSITION", contains_position<true>);
    method("ISWITHOUT", "PROFILE", contains_profile<false>);
    method("ISWITHOUT", "POSITION", contains_position<false>);
    method("ISINTERSECTING", "PROFILE", is_intersecting);
    method("ISVALIDCLOSED", "", is_valid_closed);
    method("MIRROR", "LINE", mirror);
    method("TRANSLATE", "REAL,REAL", translate);
    method("ROTATE", "REAL,POSITION", rotate);
    method("REVERSE", "", reverse);
    method("MERGEARCS", "", merge_arcs);
    method("MERGEARCS", "REAL,REAL", merge_arcs);
    method("MERGELINES", "", merge_lines);
    method("MERGELINES", "REAL", merge_lines);
    method("MERGEPOINTS", "", merge_points);
    method("MERGEPOINTS", "REAL", merge_points);
    method("PROJECTARCS", "REAL", project_arcs);
    method("POLYLINE", "", poly_line);
    method("POLYLINE", "REAL", poly_line);
    // These numbers are the operation codes of the set-operation front end, not positions in a
    // list, so they must not be renumbered.
    method("INTERSECT", "PROFILE", set_operation<4>);
    method("UNION", "PROFILE", set_operation<1>);
    method("DIFFERENCE", "PROFILE", set_operation<2>);
    method("SPLIT", "LINE", split);
    method("SPLIT", "PLANE,BOOLEAN", split);
    method("DRAW", "REAL,REAL,REAL", draw);
    // Destruction is filed by a call of its own because its callback has a different signature
    // from the methods.
    register_object_destructor("PROFILE", destroyed);
}

}  // namespace krv
