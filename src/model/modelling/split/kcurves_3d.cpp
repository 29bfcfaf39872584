// Outlines as spans in three dimensions (x, y, z of a span's start and the
// bulge to the next), for the profiles of the macro language: any element
// with a vertex loop, catalogue ones evaluated in a design element's
// context.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "geometry/backend/loop_vertices.h"
#include "geometry/values/mathlib_vectors.h"
#include "model/catalogue/catalogue_context.h"
#include "model/modelling/split/kcurves.h"
#include "model/modelling/structures/structure_trace.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace kcurves_3d {

using P3 = std::array<float, 3>;

// Turns a vertex loop read from the database into spans, each a start point in x, y, z and the
// bulge to the next. DB2KCU is the entry: it moves to the element, through a catalogue context if
// one is given, has FILOOP fill a loop, and either hands that loop on as it is or lets ATOKC3
// convert it. ATOKC3 walks the vertices and takes the two ends and the bulge of a corner from
// CORNR3. The normal is shared along the way: where none is known, the first corner that turns
// supplies it, and later bulges take their sign against it.
constexpr float kSame = 0.001F;
constexpr float kSharp3 = 1e-7F;
constexpr int32_t kSpecification = name_code("SPRE");

float length(const P3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

bool unit(P3& v) {
    int32_t error = 0;
    VNORM(v, error);
    return error == 0;
}

P3 minus3(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// The types whose loop holds spans already.
bool holds_spans(int32_t type) {
    return type == name_code("BOUN") || type == name_code("DRAW") || type == name_code("SPINE") ||
           type == name_code("POGO");
}

}  // namespace kcurves_3d

// Both ends are put on the corner and the bulge set to 0 before anything is tested, so an early
// return leaves a sharp corner. A normal shorter than 0.1 counts as not given and may be filled in
// here; a longer one is left as it came.
void CORNR3(std::span<const float, 3> previous, std::span<const float, 3> current, std::span<const float, 3> next,
            float radius, std::span<float, 3> normal, std::span<float, 3> a, float& bulge, std::span<float, 3> b) {
    using namespace kcurves_3d;
    std::copy(current.begin(), current.end(), a.begin());
    std::copy(current.begin(), current.end(), b.begin());
    bulge = 0.0F;
    const P3 given{normal[0], normal[1], normal[2]};
    const bool no_normal = length(given) < 0.1F;
    const bool rounded = std::abs(radius) > kSharp3;
    // With a normal in hand a sharp corner is finished. Without one even a sharp corner goes on,
    // because its two edges may supply the normal.
    if (!no_normal && !rounded) return;
    P3 u = minus3({current[0], current[1], current[2]}, {previous[0], previous[1], previous[2]});
    P3 w = minus3({next[0], next[1], next[2]}, {current[0], current[1], current[2]});
    if (!unit(u) || !unit(w)) return;
    P3 n{};
    VCROSS(n, w, u);
    // Edges in line, or doubling straight back, have no cross product to normalise. Leaving here
    // also keeps a full reversal, where h would be 0, away from the division by h below.
    if (!unit(n)) return;
    if (no_normal) std::copy(n.begin(), n.end(), normal.begin());
    if (!rounded) return;
    const float c = u[0] * w[0] + u[1] * w[1] + u[2] * w[2];
    // c is the cosine of the turn, h the cosine of half of it, and the bulge the tangent of a
    // quarter of it. A right-angled turn gives c = 0, h = 0.7071 and a bulge of 0.4142.
    const float h = std::sqrt((c + 1.0F) / 2.0F);
    bulge = std::sqrt((1.0F - h) / 2.0F) / std::sqrt((h + 1.0F) / 2.0F);
    // The bulge's sign tells the side the corner turns to, seen against the common normal. A
    // corner that has just supplied the normal agrees with itself and so gets a negative bulge.
    if (normal[0] * n[0] + normal[1] * n[1] + normal[2] * n[2] > 0.0F) bulge = -bulge;
    if (radius > 0.0F) {
        // The tangent length of the fillet, radius times the tangent of half the turn: radius 10
        // at a right angle sets both ends 10 back from the corner, at a turn of 60 degrees only
        // 5.77.
        const float t = std::sqrt(1.0F - h * h) * radius / h;
        for (std::size_t i = 0; i < 3; ++i) {
            a[i] = current[i] - t * u[i];
            b[i] = current[i] + t * w[i];
        }
        return;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        a[i] = current[i] + radius * u[i];
        b[i] = current[i] - radius * w[i];
    }
    bulge = -1.0F / bulge;
}

// The k-curve is emptied first, so a loop too short to convert leaves it without words and spans
// at 0. Otherwise four reals are written for each record, x, y, z and bulge; on an open outline
// the last record is the end point, and spans counts it too.
void ATOKC3(int32_t loop, int32_t vertices, int32_t kcurve, bool closed, int32_t reals_per_vertex, int32_t& spans,
            std::span<float, 3> normal) {
    using namespace kcurves_3d;
    const structures::Trace trace("split/ATOKC3");
    spans = 0;
    HLENIR(kcurve, 0);
    const int32_t m = reals_per_vertex;
    if (vertices < 2 || m < 3) return;
    std::vector<float> words(static_cast<std::size_t>(m * vertices));
    HGETRA(loop, 1, words, m * vertices);
    const auto point = [&](int32_t v) {
        const auto at = static_cast<std::size_t>(m * (v - 1));
        // A vertex of three reals is x, y and radius and lies at z = 0; from four reals on, the
        // third is z. The radius is the last real either way: with four per vertex, vertex 2 has
        // its point at words 4 to 6 and its radius at word 7, counted from 0.
        return P3{words[at], words[at + 1], m > 3 ? words[at + 2] : 0.0F};
    };
    const auto radius_of = [&](int32_t v) { return words[static_cast<std::size_t>(m * v - 1)]; };
    std::vector<std::array<float, 4>> out;
    P3 written{};
    int32_t last = vertices;
    int32_t current = 1;
    P3 previous{};
    float radius = 0.0F;
    if (closed) {
        previous = point(last);
        if (PTDIST(previous, point(1)) > kSame) {
            radius = radius_of(1);
        } else {
            // The last vertex repeats the first, so it is dropped; the edge arriving at vertex 1
            // then comes from the vertex before it and has a length.
            --last;
            previous = point(last);
        }
    } else {
        // The first point of an open outline has no edge arriving at it, so it is written
        // unrounded and the corners begin at vertex 2.
        written = point(1);
        out.push_back({written[0], written[1], written[2], 0.0F});
        previous = point(1);
        current = 2;
        radius = radius_of(2);
    }
    for (; current <= last; ++current) {
        const P3 here = point(current);
        // The end of an open outline is its own next point. The edge leaving it has no length, so
        // CORNR3 leaves that end sharp.
        const P3 next = current < last ? point(current + 1) : closed ? point(1) : here;
        P3 a{};
        P3 b{};
        float bulge = 0.0F;
        CORNR3(previous, here, next, radius, normal, a, bulge, b);
        // Where one fillet ends at the point the next begins, no second record is written; the new
        // bulge then goes onto the record already there instead of onto a span of no length.
        if (out.empty() || PTDIST(a, written) > kSame) {
            if (!out.empty()) out.back()[3] = 0.0F;
            out.push_back({a[0], a[1], a[2], 0.0F});
            written = a;
        }
        if (PTDIST(b, written) > kSame) {
            out.back()[3] = bulge;
            out.push_back({b[0], b[1], b[2], 0.0F});
            written = b;
        }
        previous = here;
        if (current < last) radius = radius_of(current + 1);
    }
    // The last record either ends an open outline or leads back to the first record, which lies on
    // the closing edge, so its bulge is 0.
    if (!out.empty()) out.back()[3] = 0.0F;
    std::vector<float> flat;
    for (const auto& s : out) flat.insert(flat.end(), s.begin(), s.end());
    if (!flat.empty()) HPUTRA(kcurve, 1, flat, static_cast<int32_t>(flat.size()));
    spans = static_cast<int32_t>(out.size());
}

// The caller receives the memory element in kcurve and has to delete it, also after a failure past
// its creation, when spans is 0 and reals_per_span still 3. A kcurve of 0 means that none was
// created.
void DB2KCU(std::span<const int32_t, 2> element, std::span<const int32_t, 2> context, bool closed, int32_t& kcurve,
            int32_t& spans, std::span<float, 3> normal, int32_t& reals_per_span) {
    using namespace kcurves_3d;
    const structures::Trace trace("split/DB2KCU");
    const DB_StackGuard keep;
    spans = 0;
    reals_per_span = 3;
    kcurve = 0;
    HCRTEL(split_work_area(), 0, 0, kcurve);
    if (kcurve == 0 || !go_to_reference(element)) {
        db_clear_error();
        return;
    }
    if (context[0] != 0 || context[1] != 0) {
        ElementRef specification{};
        int32_t status = 0;
        if (!go_to_reference(context) || !read_reference(kSpecification, specification)) {
            db_clear_error();
            return;
        }
        CGOCAT(specification, 0, status);
        // Reading the specification moved the current element away, and FILOOP is given no
        // element, so the position has to return to this one first.
        if (status != 0 || !go_to_reference(element)) {
            db_clear_error();
            return;
        }
    }
    int32_t loop = 0;
    HCRTEL(split_work_area(), 0, 0, loop);
    int32_t vertices = 0;
    int32_t type = 0;
    int32_t nw = 0;
    bool have_normal = true;
    FILOOP(loop, vertices, type, nw, have_normal, normal);
    if (holds_spans(type)) {
        // The loop already holds spans and becomes the result, with its own number of reals per
        // span. The empty k-curve made above is deleted, so just one memory element is left to the
        // caller.
        HDLTEL(kcurve);
        kcurve = loop;
        spans = vertices;
        reals_per_span = nw;
    } else {
        ATOKC3(loop, vertices, kcurve, closed, nw, spans, normal);
        reals_per_span = 4;
        HDLTEL(loop);
    }
    db_clear_error();
}

}  // namespace krv
