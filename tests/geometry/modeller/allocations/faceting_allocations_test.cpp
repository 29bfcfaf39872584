// What a faceting asks of the allocator, counted by a replaced operator new
// (which is why this is a program of its own): a handful of allocations
// however many facets the tolerance gives, and, when any one of them fails,
// the empty structure with an internal fault naming the faceting source,
// the item still faceting as before afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "geometry/modeller/gm_circ_torus.h"
#include "geometry/modeller/gm_cylinder.h"
#include "geometry/modeller/gm_e_dish.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_facets.h"
#include "geometry/modeller/gm_profile.h"
#include "geometry/modeller/gm_revolution.h"
#include "geometry/modeller/gm_sphere.h"
#include "modeller_fixture.h"

namespace {

using FacetingAllocationsTest = gm_testing::ModellerTest;

// An item to facet, with the profile a revolution goes on reading.
struct Subject {
    std::unique_ptr<GM_Profile> profile;
    std::unique_ptr<GM_Item> item;
};

struct Kind {
    const char* name;
    // The fault's text when a faceting runs out of memory.
    const char* fault;
    std::function<Subject(double tolerance)> make;
};

Subject validated(Subject s) {
    s.item->validate();
    return s;
}

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"sphere", "GM_Sphere:38",
         [](double t) { return validated({nullptr, std::make_unique<GM_Sphere>(50.0, t)}); }},
        {"circular torus", "GM_CircTorus:69",
         [](double t) { return validated({nullptr, std::make_unique<GM_CircTorus>(100.0, 140.0, 0.0, 360.0, t)}); }},
        {"elliptical dish", "GM_EDish:134",
         [](double t) { return validated({nullptr, std::make_unique<GM_EDish>(1000.0, 250.0, 100.0, t)}); }},
        {"cylinder", "GM_Cylinder:35",
         [](double t) { return validated({nullptr, std::make_unique<GM_Cylinder>(50.0, 100.0, t)}); }},
        // A part turn of a triangle off the axis: caps as well as sides.
        {"part revolution", "GM_Revolution:282",
         [](double t) {
             Subject s;
             s.profile = std::make_unique<GM_Profile>(D2_Point(20, 0), 3, 0.1);
             for (const D2_Point& corner : {D2_Point(60, 0), D2_Point(40, 80)}) s.profile->addSpan(0.0, corner);
             s.profile->close(0.0);
             auto turn = std::make_unique<GM_Revolution>(30.0, 300.0, D2_Point(), 90.0, *s.profile);
             turn->setFacetTolerance(t);
             s.item = std::move(turn);
             return validated(std::move(s));
         }},
    };
    return all;
}

std::unique_ptr<GM_FacetStructure> facets_of(GM_Item& item) { return item.calcFacets(GM_FacetRequest{}); }

std::string printed(const GM_FacetStructure& s) {
    std::ostringstream os;
    s.printOn(os);
    return os.str();
}

struct Counted {
    int64_t allocations;
    int32_t facets;
};

// One faceting of an item faceted once before, as a model facets an item
// it shows again.
Counted again(GM_Item& item) {
    facets_of(item);
    const int64_t before = bench_allocations::count;
    const std::unique_ptr<GM_FacetStructure> made = facets_of(item);
    return {bench_allocations::count - before, dynamic_cast<const GM_Facets&>(*made).numberOfFacets()};
}

// The first faceting of a new item, which works out what an item keeps.
Counted first(const Kind& kind, double tolerance) {
    Subject s = kind.make(tolerance);
    const int64_t before = bench_allocations::count;
    const std::unique_ptr<GM_FacetStructure> made = facets_of(*s.item);
    return {bench_allocations::count - before, dynamic_cast<const GM_Facets&>(*made).numberOfFacets()};
}

// A faceting's allocations are its structure's few arrays, reserved from
// the counts the tolerance gives, not one or more per record: several
// times the facets cost no more allocations.
TEST_F(FacetingAllocationsTest, AFacetingAllocatesAsOftenAtAnyFineness) {
    constexpr int64_t kFew = 16;
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        Subject coarse = kind.make(0.1);
        Subject fine = kind.make(0.01);
        const Counted c = again(*coarse.item);
        const Counted f = again(*fine.item);
        EXPECT_GT(f.facets, 2 * c.facets);
        EXPECT_LE(c.allocations, kFew);
        EXPECT_EQ(f.allocations, c.allocations);
        const Counted c1 = first(kind, 0.1);
        const Counted f1 = first(kind, 0.01);
        EXPECT_LE(c1.allocations, kFew);
        EXPECT_EQ(f1.allocations, c1.allocations);
        RecordProperty(std::string(kind.name) + " allocations at 0.1 and 0.01",
                       std::to_string(c.allocations) + " " + std::to_string(f.allocations) + ", first " +
                           std::to_string(c1.allocations) + " " + std::to_string(f1.allocations));
    }
}

// Each allocation of a faceting failing in turn: never a half-built solid
// or an escaped exception, one internal fault, and nothing the item keeps
// between facetings (a revolution's turn, a profile's outline) left
// spoilt, so the next faceting is the one made before.
TEST_F(FacetingAllocationsTest, AnyAllocationFailingGivesTheEmptyStructureAndAFault) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const Counted made = first(kind, 0.1);
        std::string expected;
        {
            Subject s = kind.make(0.1);
            expected = printed(*facets_of(*s.item));
        }
        for (int64_t k = 1; k <= made.allocations; ++k) {
            SCOPED_TRACE("allocation " + std::to_string(k));
            Subject s = kind.make(0.1);
            // Faults are reported up to a budget; each try starts afresh.
            gm_settings().internal_fault_budget = GM_Settings{}.internal_fault_budget;
            gm_testing::sent_messages().clear();
            bench_allocations::fail_at = bench_allocations::count + k;
            std::unique_ptr<GM_FacetStructure> failed = facets_of(*s.item);
            bench_allocations::fail_at = -1;
            ASSERT_NE(failed, nullptr);
            EXPECT_TRUE(failed->isEmpty());
            ASSERT_EQ(messages().size(), 1U);
            EXPECT_EQ(messages()[0].code, 2999);
            EXPECT_EQ(messages()[0].text, std::string("Internal fault detected, please report: ") + kind.fault);
            EXPECT_EQ(printed(*facets_of(*s.item)), expected);
        }
    }
}

}  // namespace
