// GTGEOM of a generic section of 200 spine segments generated in ABC's
// frame /FRAME1 (straights of 1,000 alternating with arcs through a point
// 300 off their chord, the 100 x 200 profile of /STEEL), beside the same
// 100 extrusions and 100 revolutions built directly with no mitres, the
// same section built directly from plain reads with its extensions and
// mitre cuts, and the mitre directions of the section's item on their own.
// Goal: GTGEOM within 1.5 times the direct build from plain reads.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

#include "bench/geometry/backend/generated_zone.h"
#include "bench/module/sample_session.h"
#include "database/access/family_registration.h"
#include "database/project/mdblib/mdb_names.h"
#include "geometry/backend/elements/element_geometry.h"
#include "geometry/backend/geometry_callbacks.h"
#include "geometry/backend/scan_options.h"
#include "geometry/modeller/gm_cc_composite.h"
#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_transforms.h"
#include "geometry/modeller/gm_cc_trees.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/values/d2_profile.h"
#include "model/elements/items/db_curve.h"
#include "model/elements/items/db_gensec.h"
#include "model/elements/items/db_item.h"
#include "model/elements/items/db_spine.h"
#include "model/elements/items/item_codes.h"

namespace {

using Ref = std::array<int32_t, 2>;
constexpr std::string_view kPassword = "Bench-spine-5";
constexpr int kPairs = 100;  // a straight and an arc each
constexpr float kChord = 1000.0F;
constexpr float kRise = 300.0F;

struct Bench {
    krv::bench::SampleSession session{"krv-generic-section-bench-", kPassword, false};
    Ref section{};
    bool ready = false;

    Bench() {
        krv::KRVPPG();
        krv::CATPPG();
        if (!session.ready) return;
        Ref frame{};
        Ref profile{};
        if (!krv::bench::steel_frame_and_profile(frame, profile)) return;
        krv::DGOTO(frame);
        krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("GENSEC"));
        krv::bench::put_reals("POS", {0, 10000, 0});
        krv::DPUTF(krv::name_code("SPRE"), profile);
        section = krv::bench::current_reference();
        krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("SPINE"));
        krv::bench::put_reals("YDIR", {0, 0, 1});
        const Ref spine = krv::bench::current_reference();
        const auto point = [&spine](float x) {
            krv::DGOTO(spine);
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("POINSP"));
            krv::bench::put_reals("POS", {x, 0, 0});
        };
        float x = 0.0F;
        point(x);
        for (int i = 0; i < kPairs; ++i) {
            x += kChord;
            point(x);
            krv::DGOTO(spine);
            krv::DCREAT(krv::kDbDirectionFromEnd, krv::name_code("CURVE"));
            krv::DPUTI(krv::name_code("CURTYP"), krv::name_code("THRU"));
            krv::bench::put_reals("POS", {x + kChord / 2, kRise, 0});
            x += kChord;
            point(x);
        }
        ready = krv::db_last_error() == 0;
        krv::db_clear_error();
        krv::ovx_set_scan_options(0, 0, 0, 0, 0, 0);
    }
};

Bench& bench() {
    static Bench made;
    return made;
}

Ref reference(int32_t attribute) {
    Ref r{};
    krv::DGETF(attribute, r);
    return r;
}

// A parameter word of the sample's catalogue: (40 1 -N 0) is N tenths of a
// millimetre, its first word's sign the value's.
double parameter(int32_t attribute) {
    std::array<int32_t, 4> words{};
    int32_t n = 4;
    krv::DGETIA(attribute, words, n);
    if (words[0] == 0) return 0.0;
    return (words[0] < 0 ? 1.0 : -1.0) * words[2] / 10.0;
}

// The p-line's offset in the profile plane, with its axis words read.
D2_Point pline_offset() {
    std::array<int32_t, 2> axes{};
    int32_t n = 2;
    krv::DGETIA(krv::name_code("PLAX"), axes, n);
    return D2_Point(parameter(krv::name_code("PX")), parameter(krv::name_code("PY")));
}

void GenericSectionSolid(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the section could not be made");
    krv::ovx_push_geometry_callback(krv::bench::accept_all);
    {
        // The objects one build makes, beside the direct build's count.
        const int32_t before = GM_ObjectRegistry::instance().size();
        krv::DGOTO(bench().section);
        int32_t id = 0;
        std::array<float, 12> transform{};
        krv::GTGEOM(id, transform);
        state.counters["objects"] = GM_ObjectRegistry::instance().size() - before;
        if (id != 0) gm_RemoveTree(id);
    }
    for (auto _ : state) {
        if (!krv::bench::solid_built_and_removed(bench().section)) {
            krv::ovx_pop_geometry_callback();
            return state.SkipWithError("the section gave no solid");
        }
    }
    krv::ovx_pop_geometry_callback();
    state.SetItemsProcessed(state.iterations() * 2 * kPairs);
}

// The same straights and arcs as extrusions and revolutions of the profile,
// each under a placement of its own, in one union.
void DirectSegments(benchmark::State& state) {
    const double radius = (kChord * kChord / 4 + kRise * kRise) / (2 * kRise);
    const double sweep = 2 * std::asin(kChord / 2 / radius);
    for (auto _ : state) {
        const int32_t group = gm_CreateCombination(1);
        for (int i = 0; i < kPairs; ++i) {
            const D2_Profile rectangle = krv::bench::steel_rectangle();
            const int32_t profile = gm_CreateProfile(rectangle);
            D3_Transform straight;
            straight.translate(D3_Vector(2.0 * kChord * i, 10000, 0));
            const int32_t at_straight = gm_CreateTransform();
            gm_SetTransform(at_straight, straight);
            gm_AddMember(gm_CreateExtrusion(profile, kChord), at_straight, group);
            D3_Transform arc;
            arc.translate(D3_Vector(2.0 * kChord * i + kChord, 10000, 0));
            const int32_t at_arc = gm_CreateTransform();
            gm_SetTransform(at_arc, arc);
            gm_AddMember(gm_CreateRevolution(0, sweep, D2_Point(radius, 0), 90, gm_CreateProfile(rectangle)), at_arc,
                         group);
        }
        gm_RemoveTree(group);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kPairs);
}

// What the build works out of the spine's geometry before it makes a
// solid (the segment frames, mitre directions and implied bangs), taken
// once from the section's item outside the timing.
struct Piece {
    bool straight = true;
    double length = 0.0;
    double radius = 0.0;
    double sweep = 0.0;  // degrees
    double bang = 0.0;
    D3_Transform place;
    D3_Point start, end, start_point, end_point;
    D3_Vector start_tangent, end_tangent, start_y, end_y, start_mitre, end_mitre;
};

std::vector<Piece> pieces_of_item() {
    std::vector<Piece> pieces;
    const std::unique_ptr<DB_Item> item =
        DB_Item::makeItem(DB_Ref(bench().section[0], bench().section[1]), nullptr, 0);
    auto* section = dynamic_cast<DB_Gensec*>(item.get());
    if (section == nullptr || section->setMitrePlanes() != 0 || section->setSpineSegmentTransforms() != 0)
        return pieces;
    section->setImpliedBangs();
    for (int32_t i = 0; i < section->segmentCount(); ++i) {
        const DB_Curve& c = *section->segment(i);
        Piece p;
        p.straight = c.subtype() == DB_Curve::kStraight;
        p.length = c.startPoint().distance(c.endPoint());
        p.radius = c.radius();
        p.sweep = std::fabs(c.sweepAngle()) * 180.0 / std::numbers::pi;
        p.bang = c.impliedBang();
        p.place = c.segmentTransform();
        p.start = c.startPoint();
        p.end = c.endPoint();
        p.start_point = c.startPoinsp()->position();
        p.end_point = c.endPoinsp()->position();
        p.start_tangent = c.startTangent();
        p.end_tangent = c.endTangent();
        p.start_y = c.startYdir();
        p.end_y = c.endYdir();
        p.start_mitre = c.segStartDir();
        p.end_mitre = c.segEndDir();
        pieces.push_back(p);
    }
    return pieces;
}

int32_t placed(const D3_Transform& t) {
    const int32_t id = gm_CreateTransform();
    gm_SetTransform(id, t);
    return id;
}

D3_Transform frame_at(const D3_Point& origin, const D3_Vector& z, const D3_Vector& y) {
    D3_Transform t;
    t.setMappingByAxes(D3_Point(), origin, D3_Vector(0, 0, 1), z, D3_Vector(0, 1, 0), y);
    return t;
}

// How far the profile reaches along the line d to the plane of normal n
// through its origin, and the width of the block that cuts there.
double reach(const D2_Profile& profile, const D3_Vector& n, const D3_Vector& d, double& width) {
    if (std::fabs(n.z()) <= 1e-6 || std::fabs(d.dot(n)) <= 1e-6) return 0.0;
    double low = 0.0;
    double high = 0.0;
    for (int i = 0; i <= profile.numberOfSpans(); ++i) {
        const D2_Point& v = profile.vertex(i);
        const double z = (v.x() * n.x() + v.y() * n.y()) / d.dot(n);
        low = std::min(low, z);
        high = std::max(high, z);
    }
    width = 2.2 * std::hypot(100.0, 200.0, high - low);
    return std::max(-low, high);
}

// A plane cut of the item, in a new section when asked.
int32_t cut(const D3_Point& at, const D3_Vector& normal, int32_t item, bool new_section) {
    if (normal.isZero()) return 0;
    D3_Transform frame;
    frame.setZDirection(normal.unit());
    frame.rotateY(-90.0);
    frame.invert();
    frame.translate(at - D3_Point());
    if (new_section) item = gm_CreateSection(item, 3, 0);
    gm_AddMember(gm_CreateCutSurface(), placed(frame), item);
    return item;
}

// A square block of the width taken out of the item.
int32_t block(const D3_Point& at, const D3_Vector& d, const D3_Vector& y, double width, double length, int32_t item,
              bool new_section) {
    if (d.isZero() || width < 1e-6 || length < 1e-6) return 0;
    const double h = width / 2;
    D2_Profile square(D2_Point(-h, -h), 4);
    square.addSpan(0, D2_Point(-h, h));
    square.addSpan(0, D2_Point(h, h));
    square.addSpan(0, D2_Point(h, -h));
    square.close(0);
    const int32_t id = gm_CreateProfile(square);
    gm_ValidateObject(id);
    const int32_t owner = new_section ? gm_CreateSection(item, 3, 0) : item;
    gm_AddMember(gm_CreateExtrusion(id, length), placed(frame_at(at, d, y)), owner);
    return owner;
}

struct Ends {
    double start_width = 0.0, end_width = 0.0, start_extension = 0.0, end_extension = 0.0;
};

// The segment's solid, or its p-line group, mitred at both ends.
int32_t mitred(const Piece& p, const Ends& e, int32_t group) {
    int32_t first = 0;
    if (p.straight) {
        first = cut(p.start_point, p.start_mitre, group, true);
        const int32_t second = cut(p.end_point, p.end_mitre, first != 0 ? first : group, first == 0);
        return second != 0 ? second : first;
    }
    first = block(p.start_point - p.start_mitre * (2 * e.start_extension), p.start_mitre, p.start_y, e.start_width,
                  2 * e.start_extension, group, true);
    const int32_t second = block(p.end_point, -p.end_mitre, p.end_y, e.end_width, 2 * e.end_extension,
                                 first != 0 ? first : group, first == 0);
    return second != 0 ? second : first;
}

struct Pline {
    int32_t key = 0;
    D2_Point offset;
};

// The same section made directly from plain reads of what the build must
// read (the section's settings and connections, the spine's directions,
// every spine member's type and position and every curve's kind, the
// catalogue's rectangle and its p-lines, which the scan options here leave
// out of the model) and the same modelling work: each segment's extrusion
// or revolution, its extension pieces to its spine points and mitre planes
// and its mitre cuts, all in one group. The segment frames and mitre
// directions are worked out beforehand (MitreDirections times them).
void DirectSegmentsWithReadsAndMitres(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the section could not be made");
    const std::vector<Piece> pieces = pieces_of_item();
    if (pieces.size() != 2 * kPairs) return state.SkipWithError("the section's item has no segments");
    namespace codes = krv::item_codes;
    const int32_t position = krv::name_code("POS");
    const int32_t objects_before = GM_ObjectRegistry::instance().size();
    for (auto _ : state) {
        krv::DGOTO(bench().section);
        int32_t bang = 0;
        krv::DGETI(codes::kBangle, bang);
        int32_t mirror = 0;
        krv::DGETL(codes::kMirror, mirror);
        benchmark::DoNotOptimize(mirror);
        Ref connection{};
        krv::DGETF(codes::kStartConnection, connection);
        krv::DGETF(codes::kEndConnection, connection);
        int32_t member_line = 0;
        krv::DGETI(codes::kMemberLineNumber, member_line);
        const Ref profile_ref = reference(krv::name_code("SPRE"));
        krv::DFIND(krv::kDbDirectionFromStart, 1);
        std::array<float, 3> v{};
        int32_t n = 3;
        for (const int32_t direction : {krv::name_code("YDIR"), krv::name_code("DRNS"), krv::name_code("DRNE")}) {
            n = 3;
            krv::DGETRA(direction, v, n);
        }
        int32_t members = 0;
        for (int32_t first = 1;; first = 0) {
            krv::DFIND(first != 0 ? krv::kDbDirectionFromStart : krv::kDbDirectionForward, 1);
            if (krv::db_last_error() != 0) break;
            int32_t type = 0;
            krv::DGETI(krv::name_code("TYPE"), type);
            n = 3;
            krv::DGETRA(position, v, n);
            if (type == krv::name_code("CURVE")) krv::DGETI(krv::name_code("CURTYP"), type);
            ++members;
            benchmark::DoNotOptimize(v);
            krv::DRETUR();
        }
        krv::db_clear_error();
        krv::DGOTO(profile_ref);
        krv::DGOTO(reference(krv::name_code("CATR")));
        const Ref geometry_set = reference(krv::name_code("GSTR"));
        const Ref pline_set = reference(krv::name_code("PSTR"));
        std::vector<Pline> plines;
        krv::DGOTO(pline_set);
        for (int32_t first = 1;; first = 0) {
            krv::DFIND(first != 0 ? krv::kDbDirectionFromStart : krv::kDbDirectionForward, 1);
            if (krv::db_last_error() != 0) break;
            Pline pl;
            krv::DGETI(krv::name_code("PKEY"), pl.key);
            pl.offset = pline_offset();
            plines.push_back(pl);
            krv::DRETUR();
        }
        krv::db_clear_error();
        krv::DGOTO(geometry_set);
        krv::DFIND(krv::kDbDirectionFromStart, 1);
        const D2_Point corner(parameter(krv::name_code("PX")), parameter(krv::name_code("PY")));
        const double width = parameter(krv::name_code("PXLE"));
        const double depth = parameter(krv::name_code("PYLE"));
        if (krv::db_last_error() != 0 || members != 3 * kPairs + 1 || width <= 0.0 || plines.empty())
            return state.SkipWithError("a plain read failed");
        D2_Profile rectangle(D2_Point(-width / 2, -depth / 2), 4);
        rectangle.addSpan(0, D2_Point(width / 2, -depth / 2));
        rectangle.addSpan(0, D2_Point(width / 2, depth / 2));
        rectangle.addSpan(0, D2_Point(-width / 2, depth / 2));
        rectangle.close(0);
        const int32_t profile = gm_CreateProfile(rectangle);
        gm_ValidateObject(profile);
        const int32_t whole = gm_CreateCombination(5);
        for (const Piece& p : pieces) {
            const int32_t group = gm_CreateCombination(1);
            int32_t seg = 0;
            if (p.straight) {
                seg = gm_CreateExtrusion(profile, p.length);
            } else {
                D2_Profile turned = rectangle;
                if (std::fabs(p.bang) > 1e-6) turned.rotate(p.bang);
                const int32_t id = gm_CreateProfile(turned);
                gm_ValidateObject(id);
                seg = gm_CreateRevolution(0.0, p.sweep, D2_Point(0, p.radius), 180.0, id);
            }
            gm_AddMember(seg, placed(p.place), group);
            Ends e;
            if (!p.start_mitre.isZero() || p.start.distance(p.start_point) > 1e-3) {
                const D3_Transform far = frame_at(p.start - p.start_tangent * 1000.0, p.start_tangent, p.start_y);
                double length = p.start.distance(p.start_point);
                if (!p.start_mitre.isZero()) {
                    e.start_extension = reach(rectangle, far.inverse().applyToVector(p.start_mitre),
                                              D3_Vector(0, 0, -1), e.start_width);
                    length += e.start_extension;
                }
                gm_AddMember(gm_CreateExtrusion(profile, length),
                             placed(frame_at(p.start - p.start_tangent * length, p.start_tangent, p.start_y)), group);
            }
            if (!p.end_mitre.isZero() || p.end.distance(p.end_point) > 1e-3) {
                const D3_Transform at_end = frame_at(p.end, p.end_tangent, p.end_y);
                double length = p.end.distance(p.end_point);
                if (!p.end_mitre.isZero()) {
                    e.end_extension =
                        reach(rectangle, at_end.inverse().applyToVector(p.end_mitre), D3_Vector(0, 0, 1), e.end_width);
                    length += e.end_extension;
                }
                gm_AddMember(gm_CreateExtrusion(profile, length), placed(at_end), group);
            }
            const int32_t solid = mitred(p, e, group);
            gm_AddMember(solid != 0 ? solid : group, placed(D3_Transform()), whole);
        }
        state.counters["objects"] = GM_ObjectRegistry::instance().size() - objects_before;
        gm_RemoveTree(whole);
    }
    state.SetItemsProcessed(state.iterations() * 2 * kPairs);
}

// The mitre directions alone: the item's segments are made outside the
// timing.
void MitreDirections(benchmark::State& state) {
    if (!bench().ready) return state.SkipWithError("the section could not be made");
    const std::unique_ptr<DB_Item> item =
        DB_Item::makeItem(DB_Ref(bench().section[0], bench().section[1]), nullptr, 0);
    auto* section = dynamic_cast<DB_Gensec*>(item.get());
    if (section == nullptr) return state.SkipWithError("no generic section item");
    for (auto _ : state) benchmark::DoNotOptimize(section->setMitrePlanes());
    state.SetItemsProcessed(state.iterations() * 2 * kPairs);
}

BENCHMARK(GenericSectionSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectSegments)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectSegmentsWithReadsAndMitres)->Unit(benchmark::kMillisecond);
BENCHMARK(MitreDirections)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
