// Word positions, reads, writes, insertions, removals and in-place access.
#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <string>
#include <string_view>

#include "system/memory/kestro_fixture.h"

namespace krv::testing {
namespace {

using namespace kestro_error;
namespace routine = kestro_routine;

// Checks how an element's words are addressed, read, written, moved and copied, starting each test
// from an element holding 10, 20, 30, 40. Positions count from 1 at the front and from -1 at the
// back, and 0 is the place just after the last word. Writes may extend the words from that place
// but not leave a gap. Failures are matched by routine and error code, and a closing test runs
// random edits against a plain vector that follows the same rules.
class MemoryWords : public KestroTest {
protected:
    void SetUp() override {
        KestroTest::SetUp();
        a_ = area();
        e_ = element(a_, 0);
        const std::array<int32_t, 4> initial = {10, 20, 30, 40};
        // Position 1 of an empty element is the place just after the last word, so this first
        // write appends.
        HPUTIA(e_, 1, initial, 4);
        expect_no_report();
    }
    int32_t a_ = 0;
    int32_t e_ = 0;
};

TEST_F(MemoryWords, PositionsCountFromTheEndAtZeroAndBelow) {
    struct Case {
        int32_t iword;
        int32_t value;  // 0: expect a report
        int32_t error;
    };
    // With four words, -4 is the first and -5 lies before it. Place 0 can be written to but holds
    // nothing to read, so it reports just as 5 does. A failed read returns 0.
    for (const Case c : {Case{1, 10, 0}, Case{4, 40, 0}, Case{-1, 40, 0}, Case{-4, 10, 0},
                         Case{0, 0, EOD}, Case{5, 0, EOD}, Case{-5, 0, BOD}}) {
        EXPECT_EQ(HGETI1(e_, c.iword), c.value) << c.iword;
        if (c.error == 0) {
            expect_no_report();
        } else {
            expect_report(routine::HGETI1, c.error);
        }
    }
}

TEST_F(MemoryWords, PutAppendsJustAfterTheLastWordOnly) {
    HPUTI1(e_, 0, 50);
    HPUTI1(e_, 6, 60);
    // Overwrites the 60 that was just appended, as -1 names the last word at the time of the call.
    HPUTI1(e_, -1, 61);
    expect_no_report();
    EXPECT_EQ(words(e_), (std::vector<int32_t>{10, 20, 30, 40, 50, 61}));
    // Six words are held, so 7 would append while 8 would leave a hole.
    HPUTI1(e_, 8, 1);
    expect_report(routine::HPUTI1, EOD);
    HPUTI1(e_, -7, 1);
    expect_report(routine::HPUTI1, BOD);
    const std::array<int32_t, 3> three = {1, 2, 3};
    HPUTIA(e_, 5, three, 3);  // overwrites two, extends by one
    EXPECT_EQ(words(e_), (std::vector<int32_t>{10, 20, 30, 40, 1, 2, 3}));
    expect_no_report();
}

TEST_F(MemoryWords, IntegerAndRealRoutinesShareTheBits) {
    // 1065353216 is the bit pattern of 1.0F, so the real read must reinterpret the word, not
    // convert it.
    HPUTI1(e_, 1, 1065353216);
    EXPECT_EQ(HGETRF(e_, 1), 1.0F);
    HPUTR1(e_, 2, -2.5F);
    EXPECT_EQ(HGETI1(e_, 2), std::bit_cast<int32_t>(-2.5F));
    const std::array<float, 2> reals = {0.5F, 4.0F};
    // The two reals go in before word 1, which moves the 1.0F from word 1 to word 3.
    HADDRA(e_, 1, reals, 2);
    std::array<float, 3> back{};
    HGETRA(e_, 1, back, 3);
    EXPECT_EQ(back, (std::array<float, 3>{0.5F, 4.0F, 1.0F}));
    KestroRealWords view = HQRXIR(e_);
    ASSERT_EQ(view.size(), 6U);
    // Index 5 counts from 0 and is the sixth and last word, so the write must show up at position
    // -1.
    view[5] = 8.0F;
    EXPECT_EQ(HGETRF(e_, -1), 8.0F);
    EXPECT_EQ(static_cast<float>(view[0]), 0.5F);
    HGETRF(e_, 9);
    // A failed HGETRF is reported under the name HGETR1.
    expect_report(routine::HGETR1, EOD);
}

TEST_F(MemoryWords, InsertAndRemoveMoveTheLaterWords) {
    HADDI1(e_, 2, 15);
    HADDI1(e_, 0, 99);
    const std::array<int32_t, 2> two = {1, 2};
    HADDIA(e_, 1, two, 2);
    // A count of zero inserts nothing and is no error.
    HADDIA(e_, 3, two, 0);
    EXPECT_EQ(words(e_), (std::vector<int32_t>{1, 2, 10, 15, 20, 30, 40, 99}));
    // A negative count removes that many words from the position on: here 10, 15 and 20, words 3
    // to 5.
    HEXTIR(e_, 3, -3);
    EXPECT_EQ(words(e_), (std::vector<int32_t>{1, 2, 30, 40, 99}));
    HEXTIR(e_, -1, 2);  // a gap of zeros before the last word
    EXPECT_EQ(words(e_), (std::vector<int32_t>{1, 2, 30, 40, 0, 0, 99}));
    HEXTIR(e_, 0, 0);
    expect_no_report();
    // Seven words are held, so only two remain from position 6. Asking for three is refused as a
    // whole, as the length check at the end confirms.
    HEXTIR(e_, 6, -3);
    expect_report(routine::HEXTIR, EOD);
    HEXTIR(e_, 9, 1);
    expect_report(routine::HEXTIR, EOD);
    HADDI1(e_, -9, 1);
    expect_report(routine::HADDI1, BOD);
    EXPECT_EQ(HQLNIR(e_), 7);
}

TEST_F(MemoryWords, ByteAppendWidensEachByteToOneWordAfterTheLast) {
    // The length is given explicitly, and the expected 255 and 128 show that bytes are widened as
    // unsigned values, without sign extension.
    kestro_append_bytes(e_, std::string_view("A\xff\x80 ", 4));
    expect_no_report();
    EXPECT_EQ(words(e_), (std::vector<int32_t>{10, 20, 30, 40, 'A', 255, 128, ' '}));
    // Longer than the room the element has: it grows and keeps every word.
    const std::string long_text(300, 'x');
    kestro_append_bytes(e_, long_text);
    EXPECT_EQ(HQLNIR(e_), 308);
    EXPECT_EQ(HGETI1(e_, 8), ' ');
    EXPECT_EQ(HGETI1(e_, -1), 'x');
    kestro_append_bytes(e_, "");
    EXPECT_EQ(HQLNIR(e_), 308);
    expect_no_report();
    kestro_append_bytes(0, "lost");
    expect_report(routine::HADDIA, ELM);
}

TEST_F(MemoryWords, CountsAreCheckedAgainstSignAndTheCallersArray) {
    std::array<int32_t, 2> two{};
    HGETIA(e_, 1, two, -1);
    expect_report(routine::HGETIA, NWD);
    // The element could supply three words, but the caller's array has room for two. Without this
    // check the read would write past the array.
    HGETIA(e_, 1, two, 3);  // more than the array holds
    expect_report(routine::HGETIA, NWD);
    HPUTIA(e_, 1, two, 3);
    expect_report(routine::HPUTIA, NWD);
    HGETIA(e_, 3, two, 2);
    EXPECT_EQ(two, (std::array<int32_t, 2>{30, 40}));
    HGETIA(e_, 4, two, 2);
    expect_report(routine::HGETIA, EOD);
    HGETIA(e_, 5, two, 0);  // an empty read just after the last word
    expect_no_report();
}

TEST_F(MemoryWords, LengthSetsTheCountAndNewWordsReadAsZero) {
    HLENIR(e_, 2);
    EXPECT_EQ(words(e_), (std::vector<int32_t>{10, 20}));
    // Words 3 and 4 held 30 and 40 before the cut to two. Growing again must give zeros, not the
    // old values.
    HLENIR(e_, 5);
    EXPECT_EQ(words(e_), (std::vector<int32_t>{10, 20, 0, 0, 0}));
    expect_no_report();
    HLENIR(e_, -1);
    expect_report(routine::HLENIR, NIR);
    HLENIR(e_, kKestroMaxWords + 1);
    expect_report(routine::HLENIR, IRL);
    EXPECT_EQ(HQLNIR(e_), 5);
}

TEST_F(MemoryWords, CopyBetweenElementsAndWithinOneAsIfThroughATemporary) {
    const int32_t b = area();
    const int32_t other = element(b, 0);
    HCPYIR(other, 1, e_, 2, 3);
    EXPECT_EQ(words(other), (std::vector<int32_t>{20, 30, 40}));
    // Words 1 to 4 move to 2 to 5. A plain forward copy would read words it had already
    // overwritten and give 10 five times.
    HCPYIR(e_, 2, e_, 1, 4);  // overlapping, extends by one
    EXPECT_EQ(words(e_), (std::vector<int32_t>{10, 10, 20, 30, 40}));
    HCPYIR(e_, 1, e_, 3, 3);
    EXPECT_EQ(words(e_), (std::vector<int32_t>{20, 30, 40, 30, 40}));
    expect_no_report();
    HCPYIR(e_, 1, 0, 1, 1);
    expect_report(routine::HCPYIR, ELB);
    HCPYIR(e_, 1, other, 2, 3);
    expect_report(routine::HCPYIR, EOD);
    // The element has five words, so 6 would append and 7 is past that.
    HCPYIR(e_, 7, other, 1, 1);
    expect_report(routine::HCPYIR, EOD);
    HCPYIR(e_, 1, other, 1, -2);
    expect_report(routine::HCPYIR, NWD);
}

TEST_F(MemoryWords, SortedSearchGivesPositionOrInsertionPoint) {
    struct Case {
        int32_t value;
        bool found;
        int32_t pos;
    };
    // A missing value gives the place where it would keep the order: 25 belongs at 3, before the
    // 30, and 45 at 5, one past the end. The words must already be sorted in ascending order.
    for (const Case c : {Case{30, true, 3}, Case{10, true, 1}, Case{40, true, 4}, Case{5, false, 1},
                         Case{25, false, 3}, Case{45, false, 5}}) {
        int32_t pos = -1;
        EXPECT_EQ(HCHPI1(e_, c.value, pos), c.found) << c.value;
        EXPECT_EQ(pos, c.pos) << c.value;
    }
    const int32_t empty = element(a_);
    int32_t pos = -1;
    EXPECT_FALSE(HCHPI1(empty, 3, pos));
    EXPECT_EQ(pos, 1);
    // Signed order: negative words come first.
    const int32_t mixed = element(a_);
    const std::array<int32_t, 3> values = {-5, -1, 7};
    HPUTIA(mixed, 1, values, 3);
    EXPECT_TRUE(HCHPI1(mixed, -1, pos));
    EXPECT_EQ(pos, 2);
    expect_no_report();
}

TEST_F(MemoryWords, InPlaceAccessSeesTheWordsUntilTheyGrow) {
    const std::span<int32_t> view = HQIXIR(e_);
    ASSERT_EQ(view.size(), 4U);
    // The span refers to the element's own words, so a write through it is seen by HGETI1 without
    // a put.
    view[1] = 21;
    EXPECT_EQ(HGETI1(e_, 2), 21);
    EXPECT_TRUE(HQIXIR(element(a_)).empty());
    EXPECT_TRUE(HQIXIR(0).empty());
    expect_report(routine::HQIXIR, ELM);
    EXPECT_TRUE(HQRXIR(0).empty());
    expect_report(routine::HQRXIR, ELM);
}

TEST_F(MemoryWords, RandomEditsMatchAPlainVector) {
    // The fixed seed repeats the same sequence on each run with a given standard library, so a
    // reported step can be reached again.
    std::mt19937 random(12345);
    std::vector<int32_t> model = words(e_);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int step = 0; step < 3000; ++step) {
        const int n = static_cast<int>(model.size());
        const int start = pick(1, n + 1);  // 1-based, may be just after the last word
        const int count = pick(0, 9);
        std::vector<int32_t> values(static_cast<std::size_t>(count));
        for (int32_t& v : values) v = pick(-1000, 1000);
        const auto at = model.begin() + (start - 1);
        switch (pick(0, 4)) {
            case 0:
                HPUTIA(e_, start, values, count);
                // Resizing may move the vector's storage and invalidate the iterator at, which is
                // why the copy below takes its position from begin() again.
                if (start - 1 + count > n) model.resize(static_cast<std::size_t>(start - 1 + count));
                std::copy(values.begin(), values.end(), model.begin() + (start - 1));
                break;
            case 1:
                // The place after the last word is passed as 0 here, while the other edits pass it
                // as n + 1, so both spellings are covered.
                HADDIA(e_, start == n + 1 ? 0 : start, values, count);
                model.insert(at, values.begin(), values.end());
                break;
            case 2: {
                // Cuts the count to what is there: with four words, start 3 and count 9, two are
                // removed. At n + 1 it becomes 0.
                const int removed = std::min(count, n - start + 1);
                HEXTIR(e_, start, -removed);
                model.erase(at, at + removed);
                break;
            }
            case 3: {
                const int from = pick(1, n + 1);
                const int moved = std::min(count, n - from + 1);
                HCPYIR(e_, start, e_, from, moved);
                // The source words are saved before the model changes, which gives the result of a
                // copy through a temporary when the ranges overlap.
                const std::vector<int32_t> copy(model.begin() + (from - 1),
                                                model.begin() + (from - 1 + moved));
                if (start - 1 + moved > n) model.resize(static_cast<std::size_t>(start - 1 + moved));
                std::copy(copy.begin(), copy.end(), model.begin() + (start - 1));
                break;
            }
            default:
                HEXTIR(e_, start, count);
                model.insert(at, static_cast<std::size_t>(count), 0);
                break;
        }
        ASSERT_EQ(words(e_), model) << "step " << step;
    }
    expect_no_report();
}

}  // namespace
}  // namespace krv::testing
