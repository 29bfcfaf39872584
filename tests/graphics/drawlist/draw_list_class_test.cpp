// The draw-list classes without a project: the client observer's hand-over
// of change kinds, and the colour table as other libraries read it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/drawlist/krv_draw_list.h"
#include "graphics/drawlist/krv_draw_list_refresh.h"
#include "platform/kandor/kandor.h"

namespace krv::testing {
namespace {

// Notes the kinds it is handed, in the order of the calls. Creating one does not register it; that
// takes setCallBack.
class RecordingRefresh : public KRV_DrawListRefresh {
public:
    void refresh(KRV_DrawListChange change) override { kinds.push_back(change); }
    std::vector<int> kinds;
};

class DrawListRefresh : public ::testing::Test {
protected:
    // The registered pointer, the stored kind and the selection flag are shared by the whole
    // process, and the clients are locals of the tests, so a pointer left behind would outlast its
    // object.
    void TearDown() override {
        KRV_DrawListRefresh::setCallBack(nullptr);
        KRV_DrawListRefresh::change(0);
        KRV_DrawList::instance()->setSelectionChanged(false);
    }
};

TEST_F(DrawListRefresh, UpdateHandsTheStoredKindThenTheSelectionToTheRegisteredObjectOnce) {
    RecordingRefresh client;
    KRV_DrawListRefresh::change(2);
    KRV_DrawList::instance()->setSelectionChanged(true);
    // With nothing registered the update keeps what is pending: the 2 stored here and the
    // selection change still arrive after setCallBack, the selection as kind 3.
    KRV_DrawListRefresh::update();
    EXPECT_TRUE(client.kinds.empty()) << "nothing is registered";

    KRV_DrawListRefresh::setCallBack(&client);
    KRV_DrawListRefresh::update();
    EXPECT_EQ(client.kinds, (std::vector<int>{2, 3}));
    EXPECT_FALSE(KRV_DrawList::instance()->getSelectionChanged());
    KRV_DrawListRefresh::update();
    EXPECT_EQ(client.kinds.size(), 2U) << "both were handed over and cleared";
}

TEST_F(DrawListRefresh, TheModuleObservableReachesItWhileItLives) {
    RecordingRefresh client;
    KRV_DrawListRefresh::setCallBack(&client);
    {
        // A second object attached beside it finds nothing left to hand over.
        const RecordingRefresh other;
        KRV_DrawListRefresh::change(1);
        // Goes through the shared observable and not by a direct update, which shows that a
        // refresh object is attached there without a call from the test.
        KRV_Observable::instance()->Notify(nullptr);
        EXPECT_TRUE(other.kinds.empty());
    }
    KRV_DrawListRefresh::change(2);
    KRV_Observable::instance()->Notify(nullptr);
    EXPECT_EQ(client.kinds, (std::vector<int>{1, 2}));

    auto gone = std::make_unique<RecordingRefresh>();
    KRV_DrawListRefresh::setCallBack(gone.get());
    // By now gone has taken the place of client as the registered object. Once it is destroyed the
    // stored 2 reaches neither of them, so client keeps its two kinds.
    gone.reset();
    KRV_DrawListRefresh::change(2);
    KRV_Observable::instance()->Notify(nullptr);
    EXPECT_EQ(client.kinds.size(), 2U) << "an object destroyed is neither told nor called";
}

TEST(DrawListColours, TheTableReadsAsBytesAndNamesAtPositionsBelowItsSize) {
    kandor::CTRSET();
    ASSERT_TRUE(kandor::CTCNAM(194, "lightgrey"));
    // Bytes are cut and not rounded: 0.5 * 255 = 127.5 reads as 127 and 0.25 * 255 = 63.75 as 63.
    ASSERT_TRUE(kandor::CTCRGB(255, 0.5F, 0.25F, 1.0F));
    std::vector<MUVO_Colour>* colours = nullptr;
    EXPECT_EQ(KRV_DrawList::createEmptyPointer(colours), 0);
    ASSERT_NE(colours, nullptr);
    // One entry in front moves colour 1 to position 1, so that position and index agree up to 255;
    // in a vector that starts empty, colour 255 is at position 254.
    colours->push_back({0, 1, 2, 3, "kept"});
    int count = 0;
    KRV_DrawList::instance()->getMUVOColours(*colours, count);
    EXPECT_EQ(count, 255);
    ASSERT_EQ(colours->size(), 256U) << "appended to what the vector held";

    struct Field {
        int position;
        int index, red, green, blue;
        std::string name;
    };
    // Positions 256 and -1 lie outside the 256 entries and must give 0 and an empty name,
    // overwriting the -1 and "unset" put in below.
    for (const Field& f : {Field{194, 194, 211, 211, 211, "lightgrey"}, Field{255, 255, 127, 63, 255, ""},
                           Field{0, 0, 1, 2, 3, "kept"}, Field{256, 0, 0, 0, 0, ""}, Field{-1, 0, 0, 0, 0, ""}}) {
        int index = -1;
        int red = -1;
        int green = -1;
        int blue = -1;
        std::string name = "unset";
        KRV_DrawList::getMUVOColourIndex(colours, f.position, index);
        KRV_DrawList::getMUVOColourRed(colours, f.position, red);
        KRV_DrawList::getMUVOColourGreen(colours, f.position, green);
        KRV_DrawList::getMUVOColourBlue(colours, f.position, blue);
        KRV_DrawList::getMUVOColourName(colours, f.position, name);
        EXPECT_EQ((std::vector<int>{index, red, green, blue}), (std::vector<int>{f.index, f.red, f.green, f.blue}))
            << "position " << f.position;
        EXPECT_EQ(name, f.name) << "position " << f.position;
    }
    KRV_DrawList::deletePointer(colours);
    EXPECT_EQ(colours, nullptr);
    // A second call meets the null left by the first and must accept it.
    KRV_DrawList::deletePointer(colours);

    std::vector<MUVO_Colour> filled;
    KRV_DrawList::instance()->getMUVOColours(filled, count);
    int red = -1;
    KRV_DrawList::getMUVOColourRed(&filled, 255, red);
    EXPECT_EQ(red, 0) << "positions run from 0 to 254";
    kandor::CTRSET();
}

TEST(DrawListVectors, MemberVectorsAreMadeEmptyOrOfDefaultMembersAndFreedHere) {
    std::vector<KRV_DrawListMember>* members = nullptr;
    EXPECT_EQ(KRV_DrawList::createEmptyPointer(members, 3), 0);
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->size(), 3U);
    EXPECT_TRUE(members->front().getElement().isNull());
    EXPECT_EQ(members->front().getColour(), 0) << "a default member reads no entry";
    // What createEmptyPointer made goes back through deletePointer, which also sets the caller's
    // pointer to null.
    KRV_DrawList::deletePointer(members);
    EXPECT_EQ(members, nullptr);
    KRV_DrawList::createEmptyPointer(members);
    ASSERT_NE(members, nullptr);
    EXPECT_TRUE(members->empty());
    KRV_DrawList::deletePointer(members);
}

}  // namespace
}  // namespace krv::testing
