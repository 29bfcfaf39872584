// Seeded random items of every solid kind, faceted, normalised, combined
// with an item of the next kind and normalised again, against a reference
// written by an earlier build: one hash per result over every vertex's
// coordinates bit for bit, every edge and facet record in order, the
// surfaces, the stage and the messages sent, plus a few results written out
// whole. Whatever changes in how a facet structure keeps its records, these
// results must not.
//
// Set KRV_WRITE_FACETS_REFERENCE=1 to write the reference files afresh from
// the build under test, only when a result is meant to change.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/modeller/gm_cc_create.h"
#include "geometry/modeller/gm_cc_polyhedron.h"
#include "geometry/modeller/gm_cc_profiles.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_cc_settings.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_combine.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_item.h"
#include "geometry/modeller/gm_settings.h"
#include "geometry/modeller/gm_super_facet.h"
#include "geometry/modeller/gm_surface.h"
#include "geometry/values/d3_transform.h"
#include "modeller_fixture.h"

namespace facets_reference {

constexpr int kItemsPerKind = 200;

const char* const kKindNames[] = {"block",     "cylinder",    "pyramid",      "snout",   "slope_cyl",
                                  "rect_torus", "circ_torus", "sphere",       "s_dish",  "e_dish",
                                  "extrusion", "revolution",  "ruled_solid",  "polyhedron"};
constexpr int kKinds = static_cast<int>(std::size(kKindNames));

// The results kept of each item, in this order.
const char* const kStageNames[] = {"faceted", "normalised", "combined", "combined_normalised"};
constexpr int kStages = 4;

// The results written out whole: (kind, item, stage).
struct DumpedResult {
    int kind;
    int item;
    int stage;
};
constexpr DumpedResult kDumped[] = {{0, 0, 3}, {2, 1, 1}, {13, 0, 0}, {1, 3, 2}, {12, 2, 3}};

class Hash {
public:
    void add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value_ ^= (v >> (8 * i)) & 0xff;
            value_ *= 0x100000001b3ULL;
        }
    }
    void add(int32_t v) { add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    void add(double v) { add(std::bit_cast<uint64_t>(v)); }
    void add(const D3_Point& p) {
        add(p.x());
        add(p.y());
        add(p.z());
    }
    void add(const D3_Vector& p) {
        add(p.x());
        add(p.y());
        add(p.z());
    }
    // The 64 bits folded to 32, as eight hex digits.
    std::string text() const {
        std::ostringstream os;
        os << std::hex << std::setw(8) << std::setfill('0') << static_cast<uint32_t>(value_ ^ (value_ >> 32));
        return os.str();
    }

private:
    uint64_t value_ = 0xcbf29ce484222325ULL;
};

std::string hash_of(const GM_Facets& s, std::size_t messages) {
    Hash h;
    h.add(s.kind());
    h.add(static_cast<int32_t>(s.normalisationStage()));
    h.add(static_cast<int32_t>(messages));
    h.add(s.numberOfVertices());
    for (int32_t i = 0; i < s.numberOfVertices(); ++i) h.add(s.vertex(i));
    h.add(s.numberOfEdges());
    for (int32_t i = 0; i < s.numberOfEdges(); ++i) {
        const GM_Edge& e = s.edge(i);
        for (const int32_t v : {e.start, e.end, e.facet0, e.facet1, e.label, e.type}) h.add(v);
    }
    h.add(s.numberOfFacets());
    for (int32_t i = 0; i < s.numberOfFacets(); ++i) {
        const GM_SuperFacet& f = s.facet(i);
        h.add(f.label());
        h.add(f.numberOfUses());
        for (int32_t k = 0; k < f.numberOfUses(); ++k) h.add(f.use(k));
    }
    h.add(s.hasSurfaces() ? 1 : 0);
    h.add(s.numberOfSurfaces());
    for (int32_t i = 0; i < s.numberOfSurfaces(); ++i) {
        const GM_Surface& surface = s.surface(i);
        h.add(surface.type);
        h.add(surface.point);
        h.add(surface.direction);
        h.add(surface.label);
    }
    return h.text();
}

// Every record with its coordinates exact (hexadecimal floating point).
std::string dump_of(const GM_Facets& s, std::size_t messages) {
    std::ostringstream os;
    os << std::hexfloat;
    os << "kind " << s.kind() << " stage " << s.normalisationStage() << " messages " << messages << "\n";
    for (int32_t i = 0; i < s.numberOfVertices(); ++i) {
        const D3_Point& p = s.vertex(i);
        os << "v " << i << " " << p.x() << " " << p.y() << " " << p.z() << "\n";
    }
    for (int32_t i = 0; i < s.numberOfEdges(); ++i) {
        const GM_Edge& e = s.edge(i);
        os << "e " << i << " " << e.start << " " << e.end << " " << e.facet0 << " " << e.facet1 << " " << e.label
           << " " << e.type << "\n";
    }
    for (int32_t i = 0; i < s.numberOfFacets(); ++i) {
        const GM_SuperFacet& f = s.facet(i);
        os << "f " << i << " " << f.label() << " :";
        for (int32_t k = 0; k < f.numberOfUses(); ++k) os << " " << f.use(k);
        os << "\n";
    }
    for (int32_t i = 0; i < s.numberOfSurfaces(); ++i) {
        const GM_Surface& surface = s.surface(i);
        os << "s " << i << " " << surface.type << " " << surface.point.x() << " " << surface.point.y() << " "
           << surface.point.z() << " " << surface.direction.x() << " " << surface.direction.y() << " "
           << surface.direction.z() << " " << surface.label << "\n";
    }
    return os.str();
}

// The random numbers of one item, from its own seed, so that an item made
// again as another's partner is the same item.
class Draw {
public:
    Draw(int kind, int item) : random_(static_cast<uint32_t>(46'000'000 + 1000 * kind + item)) {}
    double in(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    int32_t among(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

private:
    std::mt19937 random_;
};

// A closed profile through the corners, each side with its bulge.
int32_t closed_profile(const std::vector<D2_Point>& corners, const std::vector<double>& bulges) {
    const int32_t profile = gm_CreateProfile(corners[0]);
    for (std::size_t k = 1; k < corners.size(); ++k) gm_AddSpan(bulges[k - 1], corners[k], profile);
    gm_AddEndSpan(bulges.back(), profile);
    return profile;
}

// The rectangle x0..x1, y0..y1 anticlockwise, with small bulges on its sides
// when asked.
int32_t rectangle_profile(Draw& d, double x0, double y0, double x1, double y1, bool bulged) {
    std::vector<double> bulges(4, 0.0);
    if (bulged) {
        for (double& b : bulges) b = d.chance(0.5) ? d.in(-0.25, 0.25) : 0.0;
    }
    return closed_profile({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, bulges);
}

// A ring: its radii (the outer one across beyond the inner) and its angles,
// a part turn or sometimes the whole one.
struct Ring {
    double inner = 0.0;
    double outer = 0.0;
    double start = 0.0;
    double finish = 0.0;
};

Ring ring_of(Draw& d, double inner_low, double inner_high, double across_low) {
    Ring r;
    r.inner = d.in(inner_low, inner_high);
    r.outer = r.inner + d.in(across_low, 20);
    r.start = d.in(0.0, 90.0);
    r.finish = d.chance(0.3) ? r.start + 360.0 : r.start + d.in(40.0, 300.0);
    return r;
}

// n draws from d in order, each between low and high.
std::vector<double> draws(Draw& d, int n, double low, double high) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(d.in(low, high));
    return v;
}

// A closed bipyramid: a ring of n points about z with an apex above and one
// below, every facet a triangle.
int32_t bipyramid(Draw& d) {
    const int32_t p = gm_CreatePolyhedron();
    const int32_t n = d.among(3, 9);
    std::vector<int32_t> ring;
    for (int32_t k = 0; k < n; ++k) {
        const double angle = 2.0 * std::numbers::pi * (k + d.in(-0.3, 0.3)) / n;
        const double r = d.in(8.0, 25.0);
        const double z = d.in(-2, 2);
        ring.push_back(gm_AddVertexToPolyhedron(D3_Point(r * std::cos(angle), r * std::sin(angle), z), p));
    }
    // Each apex: x and y near the axis, then the height.
    std::vector<double> apex = draws(d, 2, -3, 3);
    const int32_t top = gm_AddVertexToPolyhedron(D3_Point(apex[0], apex[1], d.in(10, 30)), p);
    apex = draws(d, 2, -3, 3);
    const int32_t bottom = gm_AddVertexToPolyhedron(D3_Point(apex[0], apex[1], -d.in(10, 30)), p);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t a = ring[static_cast<std::size_t>(k)];
        const int32_t b = ring[static_cast<std::size_t>((k + 1) % n)];
        const int32_t type = d.chance(0.5) ? 1 : 2;
        const int32_t up = gm_AddFacetToPolyhedron(d.among(1, 9), p);
        gm_AddSideToFacetOfPolyhedron(a, b, type, up, p);
        gm_AddSideToFacetOfPolyhedron(b, top, type, up, p);
        gm_AddSideToFacetOfPolyhedron(top, a, type, up, p);
        const int32_t down = gm_AddFacetToPolyhedron(d.among(1, 9), p);
        gm_AddSideToFacetOfPolyhedron(b, a, type, down, p);
        gm_AddSideToFacetOfPolyhedron(a, bottom, type, down, p);
        gm_AddSideToFacetOfPolyhedron(bottom, b, type, down, p);
    }
    return p;
}

// Makes item `item` of `kind` through the function interface, its sizes and
// its chord tolerance drawn from d.
int32_t make_item(int kind, Draw& d) {
    // Chords of 1% to 5% of the size keep the structures small.
    const auto tolerance_for = [&d](double size) { gm_SetDefaultFacetTolerance(size * d.in(0.01, 0.05)); };
    // Several sizes are drawn into locals first, in order: the order in
    // which a call's arguments are worked out is the compiler's choice.
    switch (kind) {
        case 0: {
            const std::vector<double> sides = draws(d, 3, 5, 50);
            return gm_CreateBox(sides[0], sides[1], sides[2]);
        }
        case 1: {
            const double r = d.in(5, 30);
            tolerance_for(r);
            return gm_CreateCylinder(r, d.in(5, 60));
        }
        case 2: {
            const std::vector<double> bottom = draws(d, 2, 5, 40);
            const double x_top = d.chance(0.2) ? 0.0 : d.in(1, 40);
            const double y_top = d.in(1, 40);
            const double height = d.in(5, 40);
            const std::vector<double> shift = draws(d, 2, -10, 10);
            return gm_CreatePyramid(bottom[0], bottom[1], x_top, y_top, height, shift[0], shift[1]);
        }
        case 3: {
            const double bottom = d.in(5, 30);
            tolerance_for(bottom);
            const double top = d.chance(0.2) ? 0.0 : d.in(2, 30);
            const double height = d.in(5, 40);
            const std::vector<double> shift = draws(d, 2, -10, 10);
            return gm_CreateSnout(bottom, top, height, shift[0], shift[1]);
        }
        case 4: {
            const double r = d.in(5, 25);
            tolerance_for(r);
            const double height = d.in(30, 70);
            const std::vector<double> slopes = draws(d, 4, -30, 30);
            return gm_CreateSlopeEndedCylinder(r, height, slopes[0], slopes[1], slopes[2], slopes[3]);
        }
        case 5: {
            const Ring ring = ring_of(d, 5, 20, 5);
            tolerance_for(ring.outer);
            return gm_CreateRectangularTorus(ring.inner, ring.outer, d.in(5, 20), ring.start, ring.finish);
        }
        case 6: {
            const Ring ring = ring_of(d, 10, 30, 6);
            tolerance_for(ring.outer - ring.inner);
            return gm_CreateCircularTorus(ring.inner, ring.outer, ring.start, ring.finish);
        }
        case 7: {
            const double r = d.in(5, 40);
            tolerance_for(r);
            return gm_CreateSphere(r);
        }
        case 8: {
            const double r = d.in(10, 40);
            tolerance_for(r);
            return gm_CreateSphericalDish(r, d.in(2, r));
        }
        case 9: {
            const double r = d.in(10, 50);
            tolerance_for(r);
            const double height = d.in(3, r / 2);
            return gm_CreateEllipticalDish(r, height, d.in(1, r / 4));
        }
        case 10: {
            const double w = d.in(5, 40);
            const double h = d.in(w / 2.5, 2.5 * w);
            tolerance_for(w);
            const int32_t profile = rectangle_profile(d, -w / 2, -h / 2, w / 2, h / 2, true);
            return gm_CreateExtrusion(profile, d.in(5, 40));
        }
        case 11: {
            const double x0 = d.chance(0.3) ? 0.0 : d.in(1, 20);
            const double x1 = x0 + d.in(5, 25);
            const double h = d.in(5, 40);
            const double start = d.in(0.0, 90.0);
            const double finish = d.chance(0.3) ? start + 360.0 : start + d.in(40.0, 300.0);
            tolerance_for(x1);
            const int32_t profile = rectangle_profile(d, x0, -h / 2, x1, h / 2, false);
            return gm_CreateRevolution(start, finish, D2_Point(0, 0), 90.0, profile);
        }
        case 12: {
            const double w = d.in(10, 40);
            const double h = d.in(10, 40);
            const double shrink = d.in(0.3, 1.2);
            const double dx = d.in(-5, 5);
            const double dy = d.in(-5, 5);
            const int32_t base = rectangle_profile(d, -w / 2, -h / 2, w / 2, h / 2, false);
            const int32_t top = rectangle_profile(d, dx - shrink * w / 2, dy - shrink * h / 2, dx + shrink * w / 2,
                                                  dy + shrink * h / 2, false);
            return gm_CreateRuledSolid(d.in(5, 40), base, top);
        }
        default:
            return bipyramid(d);
    }
}

// A uniformly random rotation (from a random unit quaternion) and a shift
// of up to 3 on each axis, applied after moving the box's centre to the
// origin, so that the two operands of a pair overlap.
D3_Transform placing(Draw& d, const D3_Point& centre) {
    const double u1 = d.in(0, 1);
    const double u2 = d.in(0, 2 * std::numbers::pi);
    const double u3 = d.in(0, 2 * std::numbers::pi);
    const double w = std::sqrt(1 - u1) * std::sin(u2);
    const double x = std::sqrt(1 - u1) * std::cos(u2);
    const double y = std::sqrt(u1) * std::sin(u3);
    const double z = std::sqrt(u1) * std::cos(u3);
    const D3_Transform to_origin(std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, -centre.x(), -centre.y(), -centre.z()});
    const D3_Transform turn(std::vector<double>{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y),
                                                2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x),
                                                2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y),
                                                d.in(-3, 3), d.in(-3, 3), d.in(-3, 3)});
    return turn * to_origin;
}

struct MadeItem {
    std::unique_ptr<GM_Facets> facets;
    std::size_t messages = 0;
    D3_Transform placing;
};

// Item `item` of `kind`, faceted; surfaces are asked for every fourth item.
MadeItem made_item(int kind, int item) {
    Draw d(kind, item);
    gm_SetDefaultLabel(d.among(1, 500));
    const int32_t id = make_item(kind, d);
    GM_FacetRequest request;
    request.setWantsSurfaces(item % 4 == 3);
    MadeItem made;
    auto* object = dynamic_cast<GM_Item*>(gm_find_object(id));
    if (object == nullptr) {
        made.facets = std::make_unique<GM_Facets>(request);
    } else {
        std::unique_ptr<GM_FacetStructure> s = GM_Item::computeFacets(*object, request);
        auto* simple = dynamic_cast<GM_Facets*>(s.get());
        if (simple != nullptr) {
            s.release();
            made.facets.reset(simple);
        } else {
            made.facets = std::make_unique<GM_Facets>(request);
        }
    }
    made.placing = placing(d, made.facets->limits().centre());
    made.messages = gm_testing::sent_messages().size();
    return made;
}

std::string dump_path() { return KRV_FACETS_REFERENCE_DUMPS; }
std::string hash_path() { return KRV_FACETS_REFERENCE_HASHES; }

// The four results of item `item` of `kind`: hashes, and the dumps asked for.
std::vector<std::string> results_of(int kind, int item, std::ostringstream& dumps) {
    const auto fresh_settings = [] {
        gm_settings() = GM_Settings{};
        gm_set_message_callback(gm_testing::collect_message);
        gm_testing::sent_messages().clear();
    };
    std::vector<std::string> hashes;
    const auto keep = [&](int stage, const GM_Facets& s, std::size_t messages) {
        hashes.push_back(hash_of(s, messages));
        for (const DumpedResult& r : kDumped) {
            if (r.kind == kind && r.item == item && r.stage == stage) {
                dumps << "result " << kKindNames[kind] << " " << item << " " << kStageNames[stage] << "\n"
                      << dump_of(s, messages) << "end\n";
            }
        }
    };
    const double tolerance = GM_Settings{}.default_normalisation_tolerance;
    const double angle = GM_Settings{}.default_tangent_tolerance;

    fresh_settings();
    MadeItem a = made_item(kind, item);
    keep(0, *a.facets, a.messages);
    GM_Facets normalised(*a.facets);
    normalised.normalise(tolerance, angle, 2);
    keep(1, normalised, gm_testing::sent_messages().size());

    const int partner_kind = (kind + 1) % kKinds;
    MadeItem b = made_item(partner_kind, item);
    gm_testing::sent_messages().clear();
    a.facets->transform(a.placing);
    b.facets->transform(b.placing);
    GM_Facets combined;
    gm_combine(1 + item % 3, *a.facets, *b.facets, combined);
    keep(2, combined, gm_testing::sent_messages().size());
    combined.normalise(tolerance, angle, 2);
    keep(3, combined, gm_testing::sent_messages().size());
    gm_RemoveAllObjects();
    fresh_settings();
    return hashes;
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

// The reference lines of the kinds first .. last - 1, hashes and dumps,
// as the build under test makes them.
struct KindLines {
    std::string hashes;
    std::string dumps;
};

KindLines lines_of_kinds(int first, int last) {
    std::ostringstream hashes;
    std::ostringstream dumps;
    for (int kind = first; kind < last; ++kind) {
        for (int item = 0; item < kItemsPerKind; ++item) {
            hashes << kKindNames[kind] << " " << item << ":";
            for (const std::string& h : results_of(kind, item, dumps)) hashes << " " << h;
            hashes << "\n";
        }
    }
    return {hashes.str(), dumps.str()};
}

// The lines of a reference file that belong to the kinds first .. last - 1:
// hash lines start with the kind's name, dumps run from "result <kind>" to
// "end".
std::string reference_of_kinds(const std::string& text, int first, int last, bool dumps) {
    std::istringstream in(text);
    std::string line;
    std::string kept;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!dumps || line.rfind("result ", 0) == 0) {
            const std::string word = line.substr(dumps ? 7 : 0, line.find(' ', dumps ? 7 : 0) - (dumps ? 7 : 0));
            inside = false;
            for (int kind = first; kind < last; ++kind) inside = inside || word == kKindNames[kind];
        }
        if (inside) kept += line + "\n";
    }
    return kept;
}

void expect_reference_for_kinds(int first, int last) {
    const KindLines made = lines_of_kinds(first, last);
    const std::string all_hashes = read_file(hash_path());
    ASSERT_FALSE(all_hashes.empty()) << hash_path();
    const std::string expected = reference_of_kinds(all_hashes, first, last, false);
    // Line by line, so that a difference names its item and stage.
    std::istringstream want(expected);
    std::istringstream got(made.hashes);
    std::string w;
    std::string g;
    int differences = 0;
    while (std::getline(want, w) && std::getline(got, g)) {
        if (w != g && ++differences <= 20) ADD_FAILURE() << "expected  " << w << "\nfound     " << g;
    }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(made.hashes.size(), expected.size());
    EXPECT_EQ(made.dumps, reference_of_kinds(read_file(dump_path()), first, last, true));
}

}  // namespace facets_reference

namespace {

// Five suites, so that their processes run side by side.
using FacetsReferencePlainTest = gm_testing::ModellerTest;
using FacetsReferenceTurnedTest = gm_testing::ModellerTest;
using FacetsReferenceTorusTest = gm_testing::ModellerTest;
using FacetsReferenceRoundTest = gm_testing::ModellerTest;
using FacetsReferenceSweptTest = gm_testing::ModellerTest;
using FacetsReferenceWriter = gm_testing::ModellerTest;

TEST_F(FacetsReferencePlainTest, BlocksCylindersPyramidsAndSnoutsAsRecorded) {
    facets_reference::expect_reference_for_kinds(0, 4);
}

TEST_F(FacetsReferenceTurnedTest, SlopedCylindersAndRectangularToriAsRecorded) {
    facets_reference::expect_reference_for_kinds(4, 6);
}

TEST_F(FacetsReferenceTorusTest, CircularToriAsRecorded) { facets_reference::expect_reference_for_kinds(6, 7); }

TEST_F(FacetsReferenceRoundTest, SpheresAndDishesAsRecorded) { facets_reference::expect_reference_for_kinds(7, 10); }

TEST_F(FacetsReferenceSweptTest, SweptRuledAndPolyhedralSolidsAsRecorded) {
    facets_reference::expect_reference_for_kinds(10, facets_reference::kKinds);
}

TEST_F(FacetsReferenceWriter, WritesTheReferenceWhenAsked) {
    using namespace facets_reference;
    if (std::getenv("KRV_WRITE_FACETS_REFERENCE") == nullptr) GTEST_SKIP() << "KRV_WRITE_FACETS_REFERENCE not set";
    const KindLines made = lines_of_kinds(0, kKinds);
    std::ofstream(hash_path(), std::ios::binary) << "# kind item: faceted normalised combined combined_normalised\n"
                                                 << made.hashes;
    std::ofstream(dump_path(), std::ios::binary) << made.dumps;
}

}  // namespace
