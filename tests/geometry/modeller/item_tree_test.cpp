/*
 * Exercises the graph of owners and members that GM_Item::addMember builds, and what the library
 * computes over it: deletion, settings for a whole tree, printing, limits, memory use and
 * faceting. Items are made with gm_make, linked, checked and then taken apart. Dropping a link can
 * delete the member, so ids are copied beforehand and looked up with gm_find_object to tell
 * whether an item is gone. The fixture empties the message list before each test, which lets a
 * test count messages from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_curves.h"
#include "geometry/modeller/gm_instance.h"
#include "geometry/modeller/gm_output.h"
#include "geometry/modeller/gm_sphere.h"
#include "geometry/modeller/gm_transform.h"
#include "modeller_fixture.h"
#include "support/temp_dir.h"
#include "test_kinds.h"

namespace {

using gm_testing::ModellerTest;
using gm_testing::TestOwner;
using ItemTreeTest = ModellerTest;

TEST_F(ItemTreeTest, CyclesAndRefusedMembersChangeNothing) {
    auto* a = gm_make<TestOwner>();
    auto* b = gm_make<TestOwner>();
    auto* leaf = gm_make<GM_Block>(1, 1, 1);
    // The owner comes first and the member second. The result is 0 when the link is made, 2 when
    // it would close a cycle (an item under itself included) and 1 when the first item, here a
    // block, does not take the member.
    EXPECT_EQ(GM_Item::addMember(*b, *a, nullptr), 0);
    EXPECT_EQ(GM_Item::addMember(*a, *b, nullptr), 2);
    EXPECT_EQ(GM_Item::addMember(*a, *a, nullptr), 2);
    EXPECT_EQ(GM_Item::addMember(*leaf, *a, nullptr), 1);
    // The counts show that the three refused calls left nothing half linked: the link from b to a
    // is the only one.
    EXPECT_EQ(a->numberOfMembers(), 0);
    EXPECT_EQ(a->numberOfOwners(), 1);
    EXPECT_EQ(b->numberOfMembers(), 1);
    EXPECT_EQ(leaf->numberOfOwners(), 0);
    // Destroying a member that is still owned also takes it out of its owner's list, so b is left
    // with no link to a deleted item.
    gm_destroy(a);
    EXPECT_EQ(b->numberOfMembers(), 0);
    gm_destroy(b);
    gm_destroy(leaf);
}

TEST_F(ItemTreeTest, SharedSubtreesAtManyLevelsAreWalkedOnce) {
    // Forty levels of two links each: once per path would be 2^40 visits.
    std::vector<TestOwner*> chain{gm_make<TestOwner>()};
    // The chain grows upwards: front() is the bottom item and back() the top one, and each new
    // owner holds the item before it twice.
    for (int i = 0; i < 40; ++i) {
        auto* up = gm_make<TestOwner>();
        GM_Item::addMember(*up, *chain.back(), nullptr);
        GM_Item::addMember(*up, *chain.back(), nullptr);
        chain.push_back(up);
    }
    // The cycle check has to search the whole tree too, as the bottom item would own the top one
    // forty levels above it.
    EXPECT_EQ(GM_Item::addMember(*chain.front(), *chain.back(), nullptr), 2);
    chain.back()->setLabelForTree(9);
    // 1e-7 is asked for and the bottom item reads back 1e-6, so an item's own tolerance has a
    // lower bound. The library default, tested further down, has none.
    chain.back()->setFacetToleranceForTree(0.0000001);
    EXPECT_EQ(chain.front()->label(), 9);
    EXPECT_EQ(chain.front()->facetTolerance(), 1e-6);
    // The id is read now because the pointer must not be used once the item may have been deleted.
    const int32_t bottom_id = chain.front()->id();
    // Removing the links of the top item deletes what hung only from it, down to the bottom. The
    // top has no owner and must be destroyed by hand.
    chain.back()->removeAllMembers();
    gm_destroy(chain.back());
    EXPECT_EQ(gm_find_object(bottom_id), nullptr);
}

TEST_F(ItemTreeTest, SameMemberTwiceAndOwnerPromotion) {
    auto* owner = gm_make<TestOwner>();
    auto* member = gm_make<GM_Block>(1, 1, 1);
    GM_Item::addMember(*owner, *member, nullptr);
    GM_Item::addMember(*owner, *member, nullptr);
    // Links are counted, not distinct items: one block added twice makes two members on one side
    // and two owners on the other.
    EXPECT_EQ(owner->numberOfMembers(), 2);
    EXPECT_EQ(member->numberOfOwners(), 2);
    auto* o2 = gm_make<TestOwner>();
    auto* o3 = gm_make<TestOwner>();
    auto* shared = gm_make<GM_Block>(2, 2, 2);
    for (TestOwner* o : {owner, o2, o3}) GM_Item::addMember(*o, *shared, nullptr);
    // Destroying an owner only drops its links. The block it held twice lives on with no owner,
    // and the shared block's remaining owners move up, so o2 becomes owner 0.
    gm_destroy(owner);
    EXPECT_EQ(shared->numberOfOwners(), 2);
    EXPECT_EQ(&shared->owner(0), o2);
    EXPECT_EQ(&shared->owner(1), o3);
    EXPECT_EQ(member->numberOfOwners(), 0);
    // The owners go before the shared block. It survives them, as member survived its owner above,
    // and so needs its own call.
    for (GM_Item* i : std::initializer_list<GM_Item*>{o2, o3, shared, member}) gm_destroy(i);
}

TEST_F(ItemTreeTest, RemovingAMemberDeletesItWhenNothingElseOwnsIt) {
    auto* owner = gm_make<TestOwner>();
    auto* middle = gm_make<TestOwner>();
    auto* leaf = gm_make<GM_Block>(1, 1, 1);
    GM_Item::addMember(*owner, *middle, nullptr);
    GM_Item::addMember(*middle, *leaf, nullptr);
    const int32_t middle_id = middle->id();
    const int32_t leaf_id = leaf->id();
    // Unlike destroying the owner, removing the link deletes a member left without owners. The
    // middle item was the leaf's only owner, so the leaf goes with it.
    owner->removeMember(0);
    EXPECT_EQ(gm_find_object(middle_id), nullptr);
    EXPECT_EQ(gm_find_object(leaf_id), nullptr);
    gm_destroy(owner);
}

TEST_F(ItemTreeTest, PrintTreeShowsOwnersAboveAndMembersBelow) {
    auto* owner = gm_make<TestOwner>();
    auto* item = gm_make<TestOwner>();
    auto* member = gm_make<GM_Block>(1, 1, 1);
    auto* t = gm_make<GM_Transform>();
    GM_Item::addMember(*owner, *item, nullptr);
    GM_Item::addMember(*item, *member, t);
    std::ostringstream os;
    item->printTree(os, 0, nullptr);
    // Owners are marked with " <" and members with " >", while the item itself has no mark. The
    // name of a link's transform follows the member in brackets.
    EXPECT_EQ(os.str(), " <" + owner->nameWithMemory() + "\n" + item->nameWithMemory() + "\n >" +
                            member->nameWithMemory() + "(" + t->nameWithMemory() + ")\n");
    // The item outlives its owner, so its member can still be removed, and thereby deleted, before
    // the item itself is destroyed.
    gm_destroy(owner);
    item->removeAllMembers();
    gm_destroy(item);
}

TEST_F(ItemTreeTest, PrintTreeShowsEveryOwnerInTurn) {
    auto* first = gm_make<TestOwner>();
    auto* second = gm_make<TestOwner>();
    auto* item = gm_make<TestOwner>();
    auto* member = gm_make<GM_Block>(1, 1, 1);
    GM_Item::addMember(*first, *item, nullptr);
    GM_Item::addMember(*second, *item, nullptr);
    GM_Item::addMember(*item, *member, nullptr);
    std::ostringstream os;
    item->printTree(os, 0, nullptr);
    // Owners appear in the order in which they were linked. This link has no transform, so no
    // brackets follow the member.
    EXPECT_EQ(os.str(), " <" + first->nameWithMemory() + "\n <" + second->nameWithMemory() + "\n" +
                            item->nameWithMemory() + "\n >" + member->nameWithMemory() + "\n");
    gm_destroy(first);
    gm_destroy(second);
    item->removeAllMembers();
    gm_destroy(item);
}

TEST_F(ItemTreeTest, MemberLimitsApplyTheMemberTransformFirst) {
    auto* owner = gm_make<TestOwner>();
    auto* line = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(10, 0, 0));
    auto* shift = gm_make<GM_Transform>();
    shift->shift(1, 0, 0);
    GM_Item::addMember(*owner, *line, shift);
    // The same line hangs twice from the owner, so members 0 and 1 differ only in the transform of
    // their link.
    GM_Item::addMember(*owner, *line, nullptr);
    GM_Transform turn;
    turn.rotateZ(90);
    // The line from x 0 to 10 is shifted to 1 to 11 and then turned onto the Y axis, giving y 1 to
    // 11 at x 0. Turning first and shifting afterwards would give y 0 to 10 at x 1.
    const D3_Limits shifted = owner->memberLimits(0, turn.transform());
    EXPECT_NEAR(shifted.minCorner().distance(D3_Point(0, 1, 0)), 0.0, 1e-9) << shifted.minCorner();
    EXPECT_NEAR(shifted.maxCorner().distance(D3_Point(0, 11, 0)), 0.0, 1e-9) << shifted.maxCorner();
    const D3_Limits plain = owner->memberLimits(1, turn.transform());
    EXPECT_NEAR(plain.maxCorner().distance(D3_Point(0, 10, 0)), 0.0, 1e-9) << plain.maxCorner();
    owner->removeAllMembers();
    gm_destroy(owner);
}

TEST_F(ItemTreeTest, LibraryDefaultsStoreWhatTheyAreGiven) {
    // The starting values are read before the first setter runs, so these checks depend on the
    // settings being at their load values.
    EXPECT_EQ(GM_Item::defaultLabel(), 0);
    EXPECT_EQ(GM_Item::defaultFacetTolerance(), 0.1);
    EXPECT_EQ(GM_Item::defaultNormalisationTolerance(), 1e-6);
    EXPECT_EQ(GM_Item::defaultTangentTolerance(), 5.0);
    EXPECT_EQ(GM_Item::resolutionTolerance(), 0.1);
    EXPECT_EQ(GM_Item::clashMode(), 0);
    // Out-of-range values are chosen on purpose: a negative angle, a zero tolerance and 1e-9,
    // which an item's own facet tolerance would raise to 1e-6.
    GM_Item::setDefaultLabel(-7);
    GM_Item::setDefaultFacetTolerance(1e-9);
    GM_Item::setDefaultNormalisationTolerance(0.0);
    GM_Item::setDefaultTangentTolerance(-1.0);
    GM_Item::setResolutionTolerance(2.5);
    GM_Item::setClashMode(3);
    EXPECT_EQ(GM_Item::defaultLabel(), -7);
    EXPECT_EQ(GM_Item::defaultFacetTolerance(), 1e-9) << "callers decide what to accept";
    EXPECT_EQ(GM_Item::defaultNormalisationTolerance(), 0.0);
    EXPECT_EQ(GM_Item::defaultTangentTolerance(), -1.0);
    EXPECT_EQ(GM_Item::resolutionTolerance(), 2.5);
    EXPECT_EQ(GM_Item::clashMode(), 3);
}

TEST_F(ItemTreeTest, TreeMemoryCountsASharedSubtreeOnce) {
    auto* owner = gm_make<TestOwner>();
    auto* shared = gm_make<TestOwner>();
    auto* leaf = gm_make<GM_Block>(1, 1, 1);
    GM_Item::addMember(*shared, *leaf, nullptr);
    GM_Item::addMember(*owner, *shared, nullptr);
    GM_Item::addMember(*owner, *shared, nullptr);
    // Two paths lead to the shared item and its leaf, yet each adds its size once.
    EXPECT_EQ(owner->treeMemoryUse(), owner->memoryUse() + shared->memoryUse() + leaf->memoryUse());
    owner->removeAllMembers();
    gm_destroy(owner);
}

TEST_F(ItemTreeTest, OperandFacetsArePlacedAndRelabelled) {
    auto* owner = gm_make<TestOwner>();
    auto* line = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(10, 0, 0));
    line->setLabel(3);
    GM_Item::addMember(*owner, *line, nullptr);
    // The label map belongs to the link, not to the line, and is reached through the 3D kind of
    // instance, hence the cast.
    static_cast<GM_3DInstance&>(owner->memberInstance(0)).setLabelMap(2, 100);
    auto facets = owner->getOperandFacets(0, GM_FacetRequest{});
    auto* simple = dynamic_cast<GM_Facets*>(facets.get());
    ASSERT_NE(simple, nullptr);
    ASSERT_EQ(simple->numberOfEdges(), 1);
    // The map multiplies and then adds: 3 * 2 + 100 = 106.
    EXPECT_EQ(simple->edge(0).label, 106);
    EXPECT_EQ(simple->vertex(1), D3_Point(10, 0, 0));

    auto* t = gm_make<GM_Transform>();
    t->shift(1, 0, 0);
    GM_Item::addMember(*owner, *line, t);
    facets = owner->getOperandFacets(1, GM_FacetRequest{});
    simple = dynamic_cast<GM_Facets*>(facets.get());
    EXPECT_EQ(simple->vertex(1), D3_Point(11, 0, 0));
    // The second link to the same line has no map, so the line's own label 3 comes through
    // unchanged, while the link's shift moves the end from x 10 to 11.
    EXPECT_EQ(simple->edge(0).label, 3);
    owner->removeAllMembers();
    gm_destroy(owner);
}

TEST_F(ItemTreeTest, InvalidItemsAreReportedAndDegenerateOnesPassSilently) {
    GM_Sphere bad(-2, 0.1);
    auto facets = GM_Item::computeFacets(bad, GM_FacetRequest{});
    // An invalid item gives an empty structure rather than a null pointer, and sends message 2200
    // with its short name and id.
    EXPECT_TRUE(facets->isEmpty());
    ASSERT_EQ(messages().size(), 1U);
    EXPECT_EQ(messages()[0].code, 2200);
    EXPECT_EQ(messages()[0].text, "Unable to process invalid Item (sph): " + std::to_string(bad.id()));
    EXPECT_TRUE(GM_Item::limitsUnder(bad, D3_Transform()).isEmpty());
    // Asking for limits checks the item afresh and reports it a second time.
    EXPECT_EQ(messages().size(), 2U);

    // Zero sides make a block degenerate, not invalid: the results are empty as well, but the
    // message count stays at 2.
    GM_Block flat(0, 0, 0);
    EXPECT_TRUE(GM_Item::computeFacets(flat, GM_FacetRequest{})->isEmpty());
    EXPECT_TRUE(GM_Item::limitsUnder(flat, D3_Transform()).isEmpty());
    EXPECT_EQ(messages().size(), 2U);
}

TEST_F(ItemTreeTest, FacetingTraceIsIndentedByDepthAtDebugLevelTwo) {
    krv::testing::TempDir dir;
    const std::string listing = dir.file("listing.txt");
    gm_FileListing(listing);
    gm_DebugSetLevel(2);
    auto* owner = gm_make<TestOwner>();
    auto* line = gm_make<GM_Straight>(D3_Point(0, 0, 0), D3_Point(1, 0, 0));
    GM_Item::addMember(*owner, *line, nullptr);
    // The depth is set by hand to act as one level of nesting, which should indent the trace lines
    // by one " .  " step.
    gm_settings().trace_depth = 1;
    owner->getOperandFacets(0, GM_FacetRequest{});
    gm_settings().trace_depth = 0;
    // The listing is closed before it is read, so that buffered text has reached the file.
    gm_FileListingClose();
    const std::string text = krv::testing::read_whole_file(listing);
    // The leading line break in the pattern ties the indent to the start of a line; a deeper
    // indent would not match.
    EXPECT_NE(text.find("\n .  Begin faceting" + line->name() + "\n .  End faceting" + line->name() + "\n"),
              std::string::npos)
        << text;
    owner->removeAllMembers();
    gm_destroy(owner);
}

}  // namespace
