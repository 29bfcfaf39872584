// Reference lists and the scratch area.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/child_process.h"
#include "system/memory/kestro_fixture.h"
#include "system/memory/reference_lists.h"
#include "system/memory/scratch_area.h"

namespace krv::testing {
namespace {

using Ref = std::array<int32_t, 2>;

// Checks lists of three-word entries, a two-word reference plus one more word, and the shared
// scratch area that supplies work elements. REFAD2 searches before appending and REFAD3 appends
// without a search, both using a count kept by the caller, while REFADD works out the count from
// the element's length. INSPLL gives the 1-based entry number, or 0 if there is no match. The
// scratch tests start with no scratch area, and PCRTAR must run before PCRTEL can deliver an
// element.
class ReferenceListTest : public KestroTest {};

TEST_F(ReferenceListTest, Refad2AppendsOnlyTriplesNotYetListed) {
    const int32_t list = element(area());
    int32_t count = 0;
    REFAD2(list, count, Ref{7, 8}, 1);
    EXPECT_EQ(count, 1);
    REFAD2(list, count, Ref{7, 8}, 1);
    EXPECT_EQ(count, 1);
    REFAD2(list, count, Ref{7, 8}, 2);  // differs in its third word only
    REFAD2(list, count, Ref{8, 7}, 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(words(list), (std::vector<int32_t>{7, 8, 1, 7, 8, 2, 8, 7, 1}));
    // Only the first count entries are searched.
    int32_t first_only = 1;
    // With a count of 1 the match in entry 3 is not seen, so the new entry is written as entry 2,
    // over {7, 8, 2}. The words of entry 3 stay in place.
    REFAD2(list, first_only, Ref{8, 7}, 1);
    EXPECT_EQ(first_only, 2);
    EXPECT_EQ(words(list), (std::vector<int32_t>{7, 8, 1, 8, 7, 1, 8, 7, 1}));
    REFAD3(list, count, Ref{7, 8}, 1);  // no search
    EXPECT_EQ(count, 4);
    EXPECT_EQ(HQLNIR(list), 12);
    expect_no_report();
}

TEST_F(ReferenceListTest, LongListsAreSearchedInBlocks) {
    const int32_t list = element(area());
    int32_t count = 0;
    for (int32_t i = 1; i <= 120; ++i) REFAD3(list, count, Ref{i, -i}, i % 3);
    ASSERT_EQ(count, 120);
    // Probes both ends and either side of entries 50 and 100, where a search in blocks could miss
    // an entry or return a shifted number.
    for (int32_t i : {1, 50, 51, 100, 101, 120}) {
        EXPECT_EQ(INSPLL(list, count, Ref{i, -i}, i % 3), i);
    }
    // Entry 101 has third word 101 % 3 = 2, so looking for 0 must fail although the reference
    // matches.
    EXPECT_EQ(INSPLL(list, count, Ref{101, -101}, 0), 0);
    EXPECT_EQ(INSPLL(list, 100, Ref{101, -101}, 101 % 3), 0);
    EXPECT_EQ(INSPLL(list, 0, Ref{1, -1}, 1), 0);
    REFAD2(list, count, Ref{120, -120}, 0);
    EXPECT_EQ(count, 120);
    expect_no_report();
}

TEST_F(ReferenceListTest, RefaddCountsWholeEntriesAndWritesOverLeftoverWords) {
    const int32_t list = element(area(), 5);
    HPUTIA(list, 1, std::vector<int32_t>{1, 2, 3, 99, 98}, 5);
    bool added = false;
    REFADD(list, Ref{1, 2}, 3, added);
    EXPECT_FALSE(added);
    // Five words make one whole entry with two left over, so the new entry starts at word 4 and
    // replaces 99 and 98.
    REFADD(list, Ref{4, 5}, 6, added);
    EXPECT_TRUE(added);
    EXPECT_EQ(words(list), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    expect_no_report();
}

TEST_F(ReferenceListTest, ListFailuresGoToTheAreaHandlerAndCountNothing) {
    const int32_t plain = area();
    const int32_t list = element(plain, 3);
    int32_t count = 2;  // more entries than the element holds
    EXPECT_EQ(INSPLL(list, count, Ref{0, 0}, 0), 0);
    expect_report(kestro_routine::HGETIA, kestro_error::EOD);
    // Entry 3 would start at word 7, but the element holds three words and can be extended only
    // from word 4. The count must not rise when the write fails.
    REFAD3(list, count, Ref{1, 1}, 1);
    expect_report(kestro_routine::HPUTIA, kestro_error::EOD);
    EXPECT_EQ(count, 2);
    int32_t negative = -1;
    REFAD3(list, negative, Ref{1, 1}, 1);
    expect_report(kestro_routine::HPUTIA, kestro_error::BOD);
    EXPECT_EQ(negative, -1);
    EXPECT_EQ(HQLNIR(list), 3);
    HDLTEL(list);
    // Starts as true so that the failing call is seen to set it to false.
    bool added = true;
    REFADD(list, Ref{1, 1}, 1, added);
    EXPECT_FALSE(added);
    EXPECT_FALSE(kestro_reports().empty());
    kestro_reports().clear();
}

class ScratchAreaTest : public KestroTest {
protected:
    void SetUp() override {
        KestroTest::SetUp();
        // The area number is shared state that outlives a test. Zero means there is no scratch
        // area; a leftover number could name an area this test did not make.
        scratch_area().area = 0;
    }
    void TearDown() override { scratch_area().area = 0; }
};

TEST_F(ScratchAreaTest, ElementsComeFromTheScratchTreeArea) {
    int32_t e = -1;
    PCRTEL(2, 1, e);
    EXPECT_EQ(e, 0);
    expect_no_report();

    const int32_t before = area();
    PCRTAR();
    const int32_t scratch = scratch_area().area;
    EXPECT_EQ(scratch, before + 1);
    PCRTAR();  // once only
    EXPECT_EQ(scratch_area().area, scratch);
    std::array<char, 20> tag{};
    HQATAG(scratch, tag);
    // Sixteen characters of tag, then blanks up to the size of the caller's array.
    EXPECT_EQ(std::string(tag.data(), tag.size()), "MUVO Scratch Are    ");

    PCRTEL(2, 1, e);
    // The first element of an area has the area number plus 128 as its handle.
    EXPECT_EQ(e, scratch + 128);
    EXPECT_EQ(HQLNIR(e), 2);
    EXPECT_EQ(HQLNSA(e), 1);
    int32_t member = 0;
    PCRTEL(0, 0, member);
    // In a plain area this insertion would be reported, so its success shows that the scratch area
    // is a tree area.
    HINSEL(member, e, 5);  // a tree area
    int32_t owner = 0;
    EXPECT_TRUE(HQTREE(member, 7, owner));
    EXPECT_EQ(owner, e);
    expect_no_report();
}

// A work element goes with its scope, on a return from inside it too; the
// first makes the scratch area when there is none.
TEST_F(ScratchAreaTest, AScopedWorkElementGoesWithItsScope) {
    int32_t kept = 0;
    const auto first_string_length = [&kept](bool leave_early) {
        const ScratchElement work(0, 1);
        // Carries the handle out of the scope, so the caller can check that the element is gone.
        kept = work.element();
        HPUTS1(work.element(), 1, "text", 4);
        if (leave_early) return -1;
        return HQNCS1(work.element(), 1);
    };
    EXPECT_EQ(first_string_length(false), 4);
    EXPECT_NE(kept, 0);
    EXPECT_FALSE(HQEXST(kept));
    EXPECT_EQ(first_string_length(true), -1);
    EXPECT_FALSE(HQEXST(kept));
    expect_no_report();
}

TEST_F(ScratchAreaTest, FailureInTheScratchAreaEndsTheProgram) {
    PCRTAR();
    int32_t e = 0;
    PCRTEL(1, 0, e);
    // The failure ends the process, so it runs in a child. The 0 is returned only if the program
    // wrongly survives the read past the single word.
    const int status = run_in_child([e] {
        HGETI1(e, 5);
        return 0;
    });
    EXPECT_NE(status, 0);
    EXPECT_TRUE(kestro_reports().empty());  // the recording default was not asked
}

}  // namespace
}  // namespace krv::testing
