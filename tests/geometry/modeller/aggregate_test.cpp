/*
 * Builds an aggregate from a minimal concrete class and checks its type, its facets and its
 * printout. Two overlapping blocks are added as members, their facets are gathered as separate
 * parts of one composite, and the volume is taken before and after the parts are merged into one
 * solid.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "geometry/modeller/gm_aggregate.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_comp_facets.h"
#include "geometry/modeller/gm_facet_request.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_transform.h"
#include "geometry/values/d3_matrix.h"
#include "modeller_fixture.h"

namespace {

// The aggregate kinds themselves come with the library's functions; this one
// only collects its members' facets the way they will.
class TestAggregate final : public GM_Aggregate {
public:
    TestAggregate() : GM_Aggregate(0.1) {}
    int32_t typeCode() const override { return 5; }
    std::string_view shortName() const override { return "agg"; }
    int32_t memoryUse() const override { return 100 + ownMemoryUse(); }
    void validate() override { setState(1); }
    // The same type code 3 is answered by the aggregate itself, so an aggregate could also be a
    // member of another one.
    bool acceptsMember(const GM_Item& member) const override { return member.isOfType(3); }
    GM_Item* copy() const override { return gm_make<TestAggregate>(*this); }

    std::unique_ptr<GM_CompFacets> collect(int32_t mode) const {
        std::unique_ptr<GM_FacetStructure> container = newFacetContainer();
        // The container comes back as the general facet structure; the cast gives access to
        // addSubstructure, and ownership passes to the new pointer.
        auto composite = std::unique_ptr<GM_CompFacets>(dynamic_cast<GM_CompFacets*>(container.release()));
        for (int32_t i = 0; i < numberOfMembers(); ++i) {
            // One part is added per member, in member order, with nothing merged, so space shared
            // by two members is counted in both.
            composite->addSubstructure(getOperandFacets(i, GM_FacetRequest{}), mode, 0.001);
        }
        return composite;
    }
};

using AggregateTest = gm_testing::ModellerTest;

TEST_F(AggregateTest, AnAggregateKeepsOnePartPerMemberWithTheOverlap) {
    auto* aggregate = gm_make<TestAggregate>();
    EXPECT_TRUE(aggregate->isOfType(4));
    EXPECT_TRUE(aggregate->isOfType(3));
    EXPECT_TRUE(aggregate->isOfType(1));
    EXPECT_FALSE(aggregate->isOfType(14));
    std::unique_ptr<GM_FacetStructure> empty = aggregate->newFacetContainer();
    ASSERT_TRUE(empty->isComposite());
    EXPECT_TRUE(empty->isEmpty());

    auto* first = gm_make<GM_Block>(10, 10, 10);
    auto* second = gm_make<GM_Block>(10, 10, 10);
    auto* shift = gm_make<GM_Transform>();
    // Moving the second 10 x 10 x 10 block by 5 along x leaves an overlap of 5 x 10 x 10 = 500.
    shift->shift(5, 0, 0);
    ASSERT_EQ(GM_Item::addMember(*aggregate, *first, nullptr), 0);
    ASSERT_EQ(GM_Item::addMember(*aggregate, *second, shift), 0);
    std::unique_ptr<GM_CompFacets> facets = aggregate->collect(0);
    ASSERT_EQ(facets->numberOfSubstructures(), 2);
    double area = 0;
    D3_Point centre;
    D3_Matrix moments;
    // The parts are summed as they stand: 1000 + 1000 = 2000, with the overlap counted twice.
    EXPECT_NEAR(facets->massProperties(area, centre, moments), 2000.0, 1e-9);
    // The solid copy counts the overlap once: 2000 - 500 = 1500.
    EXPECT_NEAR(facets->solidCopy()->massProperties(area, centre, moments), 1500.0, 1e-6);
    // The aggregate prints as any three-dimensional item does.
    std::ostringstream os;
    aggregate->printOn(os);
    EXPECT_NE(os.str().find("member objects(2)"), std::string::npos);
    gm_destroy(aggregate);
}

}  // namespace
