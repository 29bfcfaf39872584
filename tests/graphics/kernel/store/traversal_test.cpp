// Walks of the picture store: the events in order, instances followed and
// refused, ranges, and the small questions of the store.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "graphics/kernel/store/picture_traversal.h"
#include "graphics/kernel/store/store_common.h"
#include "graphics/kernel/store/store_fixture.h"

namespace krv::testing {
namespace {

// The events a walk reports, and the link codes of its "I" events.
struct WalkRecord {
    // One character for each event, in the order reported.
    std::string events;
    std::vector<int32_t> links;
    // Runs parallel to the events: ints[3] belongs to events[3].
    std::vector<std::vector<int32_t>> ints;
    bool enter_instances = true;
    int32_t refuse_attribute = 0;  // K of this attribute skips the element

    // The visitor answers by writing into the ints it is given, so they are copied before being
    // changed. It holds a pointer to this record, which must outlive the walk.
    TraversalVisitor visitor() {
        return [this](int32_t event, std::span<int32_t> in, std::span<const float>) {
            events += static_cast<char>(event);
            ints.emplace_back(in.begin(), in.end());
            if (event == 'I') links.push_back(in[1]);
            // A 0 here makes the walk enter the instance; left alone, the instance is only
            // reported.
            if (event == 'F' && enter_instances) in[0] = 0;
            if (event == 'K' && in[1] == refuse_attribute) in[0] = 0;
        };
    }
};

// Sets up one picture whose short tree holds a transform, a changed attribute, a master and an
// instance, so that one walk meets them together.
class Traversal : public StoreTest {
protected:
    // Picture 1: A (transform, group 1 a polyline), its child B (not
    // detectable, master (7, 8), group 1 markers), A's sibling C (group 2
    // an instance of (7, 8)).
    void make_picture() {
        define_picture(1);
        set_picture(1);
        a_ = define_segment(6);
        class4(47, ints_of({a_, 2}), reals_of({2, 0, 0, 2, 0, 0}));
        define_group(1);
        polyline({0, 0, 1, 1});
        b_ = define_segment(6);
        class4(46, ints_of({b_, 2, 0}));
        class2(8, ints_of({0, 7, 8}));
        define_group(1);
        primitive(62, {5, 5, 6, 6});
        // Goes back to A before defining C; otherwise B would still be open and C would become B's
        // sibling.
        class2(13, ints_of({a_, 0, 0}));
        c_ = define_segment(3);
        define_group(2);
        instance(7, 8, {1, 0, 0, 1, 20, 0});
        ASSERT_TRUE(queued_errors().empty());
    }
    int32_t a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(Traversal, APictureIsWalkedInTreeOrderIntoItsInstances) {
    make_picture();
    WalkRecord walk;
    GKTRPC(walk.visitor(), 1);
    // A gives ILO?P, its child B gives IKO>P and J climbs back. C follows with IOF, the instance
    // enters B again with IKO>PJ, and PJ ends C's group and the top level. A has no J of its own,
    // because siblings share one level.
    EXPECT_EQ(walk.events, "ILO?PIKO>PJIOFIKO>PJPJ");
    EXPECT_EQ(walk.links, (std::vector<int32_t>{6, 6, 3, 9}));
    EXPECT_TRUE(queued_errors().empty());
    // The text, primitive and instance events carry the operations' ints.
    EXPECT_EQ(walk.ints[3], (std::vector<int32_t>{1, a_, 10, 4}));
    // Event 13 is the F: the primitive number, the element that lists the masters and the master
    // found.
    EXPECT_EQ(walk.ints[13], (std::vector<int32_t>{1, picture_store().current_picture, b_}));
    EXPECT_EQ(walk.ints[2], (std::vector<int32_t>{1, 1, 0}));
    // The stacks are left as they were.
    EXPECT_EQ(HQLNIR(picture_store().resume_stack), 0);
    EXPECT_EQ(HQLNIR(picture_store().instance_stack), 0);

    WalkRecord outside;
    outside.enter_instances = false;
    GKTRPC(outside.visitor(), 1);
    // The same walk without the part IKO>PJ that followed F.
    EXPECT_EQ(outside.events, "ILO?PIKO>PJIOFPJ");
}

TEST_F(Traversal, SkippedElementsAndSelfInstances) {
    make_picture();
    class4(46, ints_of({a_, 1, 0}));  // A invisible
    WalkRecord refusing;
    refusing.refuse_attribute = 1;
    GKTRPC(refusing.visitor(), 1);
    // Refusing A skips its contents and its child B as well. B still appears once, because C's
    // instance reaches it by name.
    EXPECT_EQ(refusing.events, "IKIOFIKO>PJPJ");
    WalkRecord accepting;
    GKTRPC(accepting.visitor(), 1);
    EXPECT_EQ(accepting.events, "IKLO?PIKO>PJIOFIKO>PJPJ");

    // S instances itself and a master that has lost its name.
    define_picture(2);
    set_picture(2);
    const int32_t s = define_segment(6);
    class2(8, ints_of({0, 1, 1}));
    define_group(1);
    instance(1, 1);
    const int32_t t = define_segment(3);
    class2(8, ints_of({0, 9, 9}));
    // Returns to the last record of S, so that the second instance comes after the first one.
    class2(13, ints_of({s, 1, -1}));
    instance(9, 9);
    // The name is taken away only now, since an instance of an unknown name could not have been
    // stored.
    class2(9, ints_of({t, 9, 9, 0, 0}));
    ASSERT_TRUE(queued_errors().empty());
    WalkRecord self;
    GKTRPC(self.visitor(), 2);
    // Neither instance produces an F; each queues a mild error and the walk goes on to T.
    EXPECT_EQ(self.events, "IOPIJ");
    EXPECT_EQ(queued_errors(), (Errors{{36, 1}, {37, 1}}));
}

TEST_F(Traversal, ElementsGroupsAndRanges) {
    make_picture();
    WalkRecord alone;
    // This walk reports the segment alone, without children; the next one adds the tree below it.
    // Neither reports a J for the starting segment.
    GKTREL(alone.visitor(), a_, 6);
    EXPECT_EQ(alone.events, "ILO?P");
    WalkRecord tree;
    GKTRTR(tree.visitor(), a_, 6);
    EXPECT_EQ(tree.events, "ILO?PIKO>PJ");
    // Refusing "not detectable" does not skip; refusing "not visible" does.
    WalkRecord entered;
    entered.refuse_attribute = 2;
    EXPECT_TRUE(GKTREM(entered.visitor(), b_, 6));
    EXPECT_EQ(entered.events, "IKO>P");
    class4(46, ints_of({c_, 1, 0}));
    WalkRecord refused;
    refused.refuse_attribute = 1;
    EXPECT_FALSE(GKTREM(refused.visitor(), c_, 3));
    EXPECT_EQ(refused.events, "IK");

    WalkRecord group;
    // Record 0 means the whole group, with its O and P; a record number, as below, gives just that
    // record.
    GKTRPS(group.visitor(), {c_, 2, 0}, 6);
    EXPECT_EQ(group.events, "OFIKO>PJP");
    WalkRecord record;
    GKTRPS(record.visitor(), {a_, 1, 1}, 6);
    EXPECT_EQ(record.events, "?");
    WalkRecord none;
    // A range that ends before it starts reports nothing.
    GKTRPR(none.visitor(), a_, 9, 8);
    EXPECT_TRUE(none.events.empty());
    WalkRecord unknown;
    GKTRPS(unknown.visitor(), {a_, 5, 0}, 6);
    EXPECT_TRUE(unknown.events.empty());

    // The edit range: records of the open segment's current group.
    class2(13, ints_of({a_, 1, -1}));
    polyline({1, 1, 2, 2});
    primitive(62, {3, 3});
    WalkRecord range;
    // The start is exclusive and the end inclusive. The group holds two polylines and a marker, so
    // 0 to 2 gives records 1 and 2, 1 to -1 gives records 2 and 3, and 1 to 0 is empty.
    GKTRED(range.visitor(), 0, 2);
    EXPECT_EQ(range.events, "??");
    range.events.clear();
    GKTRED(range.visitor(), 1, -1);
    EXPECT_EQ(range.events, "?>");
    range.events.clear();
    GKTRED(range.visitor(), 1, 0);
    EXPECT_TRUE(range.events.empty());
}

TEST_F(Traversal, ADeepNestingIsWalkedWithoutTheMachineStack) {
    define_picture(1);
    set_picture(1);
    define_segment(6);
    constexpr int32_t kDepth = 5000;
    // Each new segment becomes the open one, so the next is its child and the chain grows one
    // level deeper with each turn.
    for (int32_t i = 0; i < kDepth; ++i) define_segment(6);
    define_group(1);
    polyline({0, 0, 1, 1});
    int32_t entered = 0, climbed = 0, drawn = 0;
    GKTRPC([&](int32_t e, std::span<int32_t>, std::span<const float>) {
        entered += e == 'I';
        climbed += e == 'J';
        drawn += e == '?';
    }, 1);
    EXPECT_EQ(entered, kDepth + 1);
    // One climb for each level, the outermost included.
    EXPECT_EQ(climbed, kDepth + 1);
    EXPECT_EQ(drawn, 1);
}

TEST_F(Traversal, QuestionsOfTheStore) {
    make_picture();
    std::array<float, 4> box{};
    EXPECT_TRUE(GKPCBX(1, box));
    EXPECT_EQ(box, (std::array<float, 4>{0, 0, 100, 50}));
    EXPECT_EQ(GKPCNO(), 1.0f);
    std::array<int32_t, 3> position{};
    GKEDPS(position);
    // The open segment, its group number and the record in it.
    EXPECT_EQ(position, (std::array<int32_t, 3>{c_, 2, 1}));
    EXPECT_EQ(GKLINK(a_, 3), c_);
    EXPECT_EQ(GKLINK(c_, 3), 0);
    EXPECT_TRUE(GKISAN(c_));
    EXPECT_FALSE(GKISAN(a_));
    int32_t picture = 0;
    EXPECT_TRUE(GKELPC(b_, picture));
    EXPECT_EQ(picture, 1);

    int32_t list = 0;
    HCRTEL(kernel_state().area, 0, 0, list);
    EXPECT_TRUE(GKPCLS(1, list));
    // The picture comes first, then its segments in tree order. B is listed once: instances are
    // not followed here.
    EXPECT_EQ(words(list), (std::vector<int32_t>{picture_store().current_picture, a_, b_, c_}));
    HLENIR(list, 0);
    EXPECT_TRUE(GKELLS(a_, list));
    EXPECT_EQ(words(list), (std::vector<int32_t>{a_, b_}));

    // B's contexts: the picture, A (its transform), B (not detectable).
    HLENIR(list, 0);
    EXPECT_TRUE(GKATCH(b_, 3, kIdentityTransform, list));
    const std::vector<int32_t> frames = words(list);
    // Each context takes 15 words: the element, then its attributes by number, with the transform
    // beginning at offset 6.
    ASSERT_EQ(frames.size(), 3u * 15u);
    EXPECT_EQ(frames[15], a_);
    EXPECT_EQ(std::bit_cast<float>(frames[15 + 6]), 2.0f);
    EXPECT_EQ(frames[30], b_);
    EXPECT_EQ(frames[30 + 2], 0);  // not detectable
    EXPECT_EQ(frames[30 + 1], 1);
    EXPECT_EQ(std::bit_cast<float>(frames[30 + 6]), 2.0f);  // A's transform in force
    HLENIR(list, 0);
    // With -1 the list holds only the elements on the path, and the picture appears as 0.
    EXPECT_TRUE(GKATCH(b_, -1, kIdentityTransform, list));
    EXPECT_EQ(words(list), (std::vector<int32_t>{0, a_, b_}));
    EXPECT_TRUE(queued_errors().empty());
}

}  // namespace
}  // namespace krv::testing
