// Trees in tree areas: relations, insertion, unlinking, subtree deletion,
// the walk and the subtree copy.
#include <array>
#include <string>
#include <vector>

#include "system/memory/kestro_fixture.h"
#include "system/memory/member_walk.h"

namespace krv::testing {
namespace {

using namespace kestro_error;
namespace routine = kestro_routine;

// Builds small trees of linked elements and checks them through the relation queries, so that
// insertion, unlinking, deletion, walking and copying are judged by the links they leave. SetUp
// makes the tree area, family() links an owner with three members, and members() reads the order
// back through related(). The relation codes are 1 first sibling, 2 last sibling, 3 previous, 4
// next, 5 first member, 6 last member and 7 owner. Reports pile up in the fixture, so a call that
// should fail is followed at once by the check for its report.
class MemoryTrees : public KestroTest {
protected:
    void SetUp() override {
        KestroTest::SetUp();
        tree_ = area("TREE");
    }

    int32_t related(int32_t e, int32_t rel) {
        // The start value -7 would show up in a comparison if HQTREE answered true without writing
        // its output. A false answer becomes 0, which members() takes as the end of the list.
        int32_t out = -7;
        return HQTREE(e, rel, out) ? out : 0;
    }

    // The members of an owner in order, walking next from the first.
    std::vector<int32_t> members(int32_t owner) {
        std::vector<int32_t> out;
        for (int32_t m = related(owner, 5); m != 0; m = related(m, 4)) out.push_back(m);
        return out;
    }

    // Owner with members m1, m2, m3 in that order.
    struct Family {
        int32_t owner, m1, m2, m3;
    };
    Family family() {
        // The links are made out of order on purpose: m2 goes in as last member, m3 directly after
        // it, and m1 in first place among the siblings of m2. The result is m1, m2, m3 only if
        // relations 6, 4 and 1 all work.
        Family f{element(tree_), element(tree_), element(tree_), element(tree_)};
        HINSEL(f.m2, f.owner, 6);
        HINSEL(f.m3, f.m2, 4);
        HINSEL(f.m1, f.m2, 1);
        return f;
    }

    int32_t tree_ = 0;
};

TEST_F(MemoryTrees, RelationsAnswerTheLinkedElements) {
    const Family f = family();
    EXPECT_EQ(members(f.owner), (std::vector<int32_t>{f.m1, f.m2, f.m3}));
    struct Case {
        int32_t e, rel, expected;
    };
    // For m2 the first and the previous sibling are both m1, and the last and the next are both
    // m3. The cases expecting 0 are the ends of the chain, a member without members, and an owner
    // that has no owner and so no siblings.
    for (const Case c : {Case{f.m2, 1, f.m1}, Case{f.m2, 2, f.m3}, Case{f.m2, 3, f.m1},
                         Case{f.m2, 4, f.m3}, Case{f.owner, 5, f.m1}, Case{f.owner, 6, f.m3},
                         Case{f.m3, 7, f.owner}, Case{f.m1, 3, 0}, Case{f.m3, 4, 0},
                         Case{f.owner, 7, 0}, Case{f.m1, 5, 0}, Case{f.owner, 1, 0}}) {
        EXPECT_EQ(related(c.e, c.rel), c.expected) << "rel " << c.rel;
    }
    // No related element: false and the output left as it was.
    int32_t out = 1234;
    EXPECT_FALSE(HQTREE(f.m1, 3, out));
    EXPECT_EQ(out, 1234);
    expect_no_report();
    // A relation that merely has no answer is silent, but a code outside the known ones or a zero
    // handle is reported.
    HQTREE(f.m1, 8, out);
    expect_report(routine::HQTREE, REL);
    HQTREE(0, 1, out);
    expect_report(routine::HQTREE, ELM);
}

// The walk along the links visits what the relations answer: from each
// element's first member, and from each element on along its siblings.
TEST_F(MemoryTrees, MemberWalkVisitsWhatTheRelationsAnswer) {
    const Family f = family();
    const int32_t inner = element(tree_);
    HINSEL(inner, f.m2, 6);
    HTYPEL(f.m3, 42);
    const int32_t lone = element(tree_);
    const int32_t plain = element(area());
    const int32_t dead = element(tree_);
    HDLTEL(dead);
    // With first true the walk starts at the first member of from, otherwise at the sibling after
    // from. The type is compared at each stop, so the view must belong to the same element as the
    // handle.
    const auto walked = [](int32_t from, bool first) {
        std::vector<int32_t> out;
        for (KestroMemberWalk walk(from, first); walk.live(); walk.next()) {
            EXPECT_EQ(walk.view().type(), HQTYPE(walk.handle()));
            out.push_back(walk.handle());
        }
        return out;
    };
    for (const int32_t e : {f.owner, f.m1, f.m2, f.m3, inner, lone, plain, dead, 0}) {
        EXPECT_EQ(walked(e, true), members(e)) << e;
        std::vector<int32_t> after;
        for (int32_t m = related(e, 4); m != 0; m = related(m, 4)) after.push_back(m);
        EXPECT_EQ(walked(e, false), after) << e;
    }
    // The relation queries on handle 0 left reports behind. They are dropped here so that the next
    // check covers the walk alone, which must stay silent on a deleted element.
    kestro_reports().clear();
    EXPECT_TRUE(walked(dead, true).empty());
    expect_no_report();
}

TEST_F(MemoryTrees, PlainAreaAnswersFalseWithoutAReport) {
    const int32_t plain = area();
    const int32_t e = element(plain);
    int32_t out = 0;
    // The range takes in codes such as 8, which is an error in a tree area; in a plain area even
    // those just answer false.
    for (int32_t rel = 0; rel <= 9; ++rel) EXPECT_FALSE(HQTREE(e, rel, out));
    HRMVEL(e);
    expect_no_report();
}

TEST_F(MemoryTrees, InsertionPlacesTheElementByRelation) {
    const Family f = family();
    struct Case {
        int32_t rel;
        int32_t relative_to;  // 0 = the owner, 2 = m2
        std::vector<int> order;  // 0 = new element, 1..3 = m1..m3
        bool becomes_last;
    };
    for (const Case& c : {Case{1, 2, {0, 1, 2, 3}, false}, Case{2, 2, {1, 2, 3, 0}, true},
                          Case{3, 2, {1, 0, 2, 3}, false}, Case{4, 2, {1, 2, 0, 3}, false},
                          Case{5, 0, {0, 1, 2, 3}, false}, Case{6, 0, {1, 2, 3, 0}, true}}) {
        const int32_t e = element(tree_);
        HINSEL(e, c.relative_to == 0 ? f.owner : f.m2, c.rel);
        // Turns the indexes of a case into handles: {1, 2, 0, 3} for relation 4 stands for m1, m2,
        // e, m3.
        const std::array<int32_t, 4> by_index = {e, f.m1, f.m2, f.m3};
        std::vector<int32_t> expected;
        for (int i : c.order) expected.push_back(by_index[static_cast<std::size_t>(i)]);
        EXPECT_EQ(members(f.owner), expected) << "rel " << c.rel;
        EXPECT_EQ(related(f.owner, 6) == e, c.becomes_last) << "rel " << c.rel;
        EXPECT_EQ(related(e, 7), f.owner);
        // Unlinking restores the family for the next case. The element itself stays alive, without
        // an owner.
        HRMVEL(e);
        EXPECT_EQ(members(f.owner), (std::vector<int32_t>{f.m1, f.m2, f.m3}));
        EXPECT_EQ(related(e, 7), 0);
    }
    // After m3 (the last member) the new element becomes the last.
    const int32_t e = element(tree_);
    HINSEL(e, f.m3, 4);
    EXPECT_EQ(related(f.owner, 6), e);
    expect_no_report();
}

TEST_F(MemoryTrees, InsertionChecksInTheirOrder) {
    const Family f = family();
    const int32_t loose = element(tree_);
    const int32_t other_tree = area("TREE");
    const int32_t elsewhere = element(other_tree);
    struct Case {
        int32_t e, b, rel, error;
    };
    // The cases run through a zero element, a zero partner, a partner in another area, an element
    // that already has an owner, an unusable relation, and a sibling relation to a partner without
    // an owner.
    for (const Case c : {Case{0, f.m1, 1, ELM}, Case{loose, 0, 1, ELB}, Case{loose, elsewhere, 5, NSA},
                         Case{f.m1, f.owner, 5, ELO}, Case{loose, f.m1, 7, REL},
                         Case{loose, f.owner, 1, EBO},
                         // An element cannot go below itself or its own members.
                         Case{f.owner, f.owner, 5, REL}, Case{f.owner, f.m2, 6, REL},
                         Case{f.owner, f.m2, 3, REL}}) {
        HINSEL(c.e, c.b, c.rel);
        expect_report(routine::HINSEL, c.error);
    }
    // The rejected insertions must have left the links as they were.
    EXPECT_EQ(members(f.owner), (std::vector<int32_t>{f.m1, f.m2, f.m3}));
    const int32_t plain = area();
    HINSEL(element(plain), element(plain), 5);
    expect_report(routine::HINSEL, ANT);
}

TEST_F(MemoryTrees, DeletingAnOwnerDeletesItsSubtreeMembersFirstItselfLast) {
    const Family f = family();
    const int32_t grandchild = element(tree_);
    HINSEL(grandchild, f.m2, 6);
    const int32_t top = element(tree_);
    HINSEL(f.owner, top, 6);
    // The owner is itself a member of top, so the deletion must also take it out of that list
    // while top lives on.
    HDLTEL(f.owner);
    EXPECT_TRUE(HQEXST(top));
    EXPECT_TRUE(members(top).empty());
    // This has to come before new elements are made, since the freed handles are given out again
    // below and would then name live elements.
    for (const int32_t gone : {f.owner, f.m1, f.m2, f.m3, grandchild}) {
        EXPECT_FALSE(HQEXST(gone));
        HQTYPE(gone);
        expect_report(routine::HQTYPE, ELM);
    }
    // Freed slots come back last-freed first: the owner was freed last, m3
    // (the last member) first of the members.
    const std::vector<int32_t> order = {f.owner, f.m1, f.m2, grandchild, f.m3};
    for (const int32_t expected : order) EXPECT_EQ(element(tree_), expected);
    expect_no_report();
}

TEST_F(MemoryTrees, DeepChainsAreDeletedWithoutRecursion) {
    const int32_t root = element(tree_);
    int32_t owner = root;
    // Each new element becomes the sole member of the one before, so the tree is 200000 levels
    // deep. A deletion using one stack frame per level could exhaust the stack.
    for (int i = 0; i < 200000; ++i) {
        const int32_t e = element(tree_);
        HINSEL(e, owner, 6);
        owner = e;
    }
    HDLTEL(root);
    EXPECT_FALSE(HQEXST(owner));
    expect_no_report();
}

TEST_F(MemoryTrees, WalkVisitsPreOrderWithMembersLastToFirst) {
    const Family f = family();
    const int32_t child = element(tree_);
    HINSEL(child, f.m2, 6);
    std::vector<std::pair<int32_t, int32_t>> steps;
    // A current of 0 starts the walk.
    int32_t current = 0;
    int32_t step = 0;
    while (HSCNTR(f.owner, current, step)) steps.emplace_back(current, step);
    // The step tells how the walk arrived: 6 down to a last member or onto the start, 3 across to
    // the previous sibling, 7 back up to the owner. An element with members is therefore seen
    // twice, as m2 is with steps 3 and 7, while a leaf is seen once.
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {f.owner, 6}, {f.m3, 6}, {f.m2, 3}, {child, 6}, {f.m2, 7}, {f.m1, 3}, {f.owner, 7}};
    EXPECT_EQ(steps, expected);
    // A walk over a leaf visits it alone.
    current = 0;
    EXPECT_TRUE(HSCNTR(child, current, step));
    EXPECT_FALSE(HSCNTR(child, current, step));
    expect_no_report();
}

TEST_F(MemoryTrees, SubtreeCopyKeepsShapeAndOrder) {
    const Family f = family();
    const int32_t child = element(tree_);
    HINSEL(child, f.m2, 6);
    // Stamps each element with its own handle as its type, so that a copy tells which original it
    // came from.
    for (const int32_t e : {f.owner, f.m1, f.m2, f.m3, child}) HTYPEL(e, e);
    const int32_t target = area("TREE");
    int32_t copy = 0;
    HCPYTR(f.owner, target, copy);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(HQTYPE(copy), f.owner);
    const std::vector<int32_t> copied = members(copy);
    ASSERT_EQ(copied.size(), 3U);
    EXPECT_EQ(HQTYPE(copied[0]), f.m1);
    EXPECT_EQ(HQTYPE(copied[1]), f.m2);
    EXPECT_EQ(HQTYPE(copied[2]), f.m3);
    ASSERT_EQ(members(copied[1]).size(), 1U);
    EXPECT_EQ(HQTYPE(members(copied[1])[0]), child);
    // The copied root stands alone in the target area, without an owner.
    EXPECT_EQ(related(copy, 7), 0);
    expect_no_report();
}

TEST_F(MemoryTrees, SubtreeCopyIntoAPlainAreaTakesOnlyASingleElement) {
    const int32_t plain = area();
    const int32_t leaf = element(tree_);
    int32_t copy = 0;
    HCPYTR(leaf, plain, copy);
    EXPECT_NE(copy, 0);
    expect_no_report();
    const Family f = family();
    HCPYTR(f.owner, plain, copy);
    // The handle from the first copy was not 0, so the failed call must have overwritten it.
    EXPECT_EQ(copy, 0);
    expect_report(routine::HINSEL, ANT);
    // Nothing of the failed copy is left behind.
    int32_t e = 0;
    int live = 0;
    while (HSCNAR(plain, e)) ++live;
    // The one live element is the copy of the leaf made earlier.
    EXPECT_EQ(live, 1);
}

}  // namespace
}  // namespace krv::testing
