// Levels of the query buffer: suspending, resuming, saved buffers and modes.
#include <gtest/gtest.h>

#include "runtime/output/query_fixture.h"
#include "runtime/output/query_record.h"
#include "runtime/output/query_routines.h"
#include "runtime/output/scratch_element.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

using QueryLevels = QueryTest;

// SetUp has already run QUSETU, so the call here is a repeat and must leave the level, mode, text
// and stack as they were.
TEST_F(QueryLevels, SetUpBuildsTheTaggedAreaOnce) {
    const QueryLevelState before = query_level_state();
    QUSETU();
    EXPECT_EQ(query_level_state(), before);
    std::array<char, 16> tag;
    HQATAG(query_buffer_record().area, tag);
    EXPECT_EQ(std::string(tag.data(), 10), "Query Area");
    EXPECT_EQ(before.mode, 1);
}

// A new level starts empty in mode 1 even though its caller is in mode 3. Each QUFIN drops one
// level's text and resumes the one beneath it, so the two calls step from "innermost" to "inner"
// and then to the outer snapshot.
TEST_F(QueryLevels, NestedLevelsResumeTheCallersTextAndMode) {
    QADCHN("outer");
    QUMODE(3);
    const QueryLevelState outer = query_level_state();

    QUINI();
    EXPECT_EQ(query_buffer_record().mode, 1);
    EXPECT_EQ(current_level_text(), "");
    QADCHN("inner");
    QUINI();
    QADCHN("innermost");
    QUFIN();
    EXPECT_EQ(current_level_text(), "inner");
    QUFIN();

    EXPECT_EQ(query_level_state(), outer);
}

// The handle must stay the same: with no level to resume, QUFIN clears the current one in place.
TEST_F(QueryLevels, FinishingWithNothingSuspendedLeavesAnEmptyLevelInMode1) {
    QADCHN("text");
    QUMODE(2);
    const int32_t level = query_buffer_record().current;
    QUFIN();
    const QueryLevelState after = query_level_state();
    EXPECT_EQ(after.current, level);
    EXPECT_EQ(after.text, "");
    EXPECT_EQ(after.mode, 1);
    EXPECT_TRUE(after.stack.empty());
}

// QUSAVE takes the current level out of the nesting and resumes the suspended one. QUSRST does the
// reverse: the saved buffer becomes current and the caller's level is suspended again.
TEST_F(QueryLevels, SaveAndRestoreGiveBackTextModeAndStackExactly) {
    QADCHN("caller");
    QUINI();
    QADCHN("kept aside");
    QUMODE(2);
    const QueryLevelState composing = query_level_state();

    int32_t saved = QUSAVE();
    EXPECT_NE(saved, 0);
    EXPECT_EQ(current_level_text(), "caller");  // the suspended level resumed
    QADCHN(" more");

    const QueryLevelState caller = query_level_state();
    // QUSRST sets its argument to 0, so a copy is passed and the saved handle stays available for
    // the comparison below.
    int32_t handle = saved;
    QUSRST(handle);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(query_level_state().text, "kept aside");
    EXPECT_EQ(query_level_state().mode, 2);
    // Saving again answers the same handle, because the restored buffer itself had become the
    // current level. The caller's state must come back unchanged, stack included.
    EXPECT_EQ(QUSAVE(), saved);
    EXPECT_EQ(query_level_state(), caller);

    // Back to where the saved text was made current.
    QUSRST(handle = saved);
    QueryLevelState restored = query_level_state();
    EXPECT_EQ(restored.text, composing.text);
    EXPECT_EQ(restored.mode, composing.mode);
    // Finishing drops the restored text and resumes the caller, which still holds the " more"
    // added after the first save.
    QUFIN();
    EXPECT_EQ(current_level_text(), "caller more");
}

// There is no suspended level to resume here, so QUSAVE has to supply a new current level. It
// starts empty in mode 1 and does not inherit mode 3 from the saved one.
TEST_F(QueryLevels, SavingWithNothingSuspendedStartsAFreshLevel) {
    QADCHN("abc");
    QUMODE(3);
    int32_t saved = QUSAVE();
    EXPECT_NE(query_buffer_record().current, saved);
    EXPECT_EQ(query_level_state().text, "");
    EXPECT_EQ(query_level_state().mode, 1);

    QADCHN("x");
    QADSAV(saved);  // the mode word does not come along
    EXPECT_EQ(current_level_text(), "xabc");

    QUSDEL(saved);
    EXPECT_EQ(saved, 0);
}

// A length beyond the text changes nothing, and a negative one empties it. The length starts at -1
// so that the final 0 can only come from QULENG.
TEST_F(QueryLevels, CuttingBackNeverLengthens) {
    QADCHN("abcdef");
    QUREST(10);
    EXPECT_EQ(current_level_text(), "abcdef");
    QUREST(3);
    EXPECT_EQ(current_level_text(), "abc");
    QUREST(-4);
    int32_t length = -1;
    QULENG(length);
    EXPECT_EQ(length, 0);
}

// Mode 3 belongs to the inner level and goes away with it, so the outer level still reports 2.
TEST_F(QueryLevels, ModeIsKeptPerLevel) {
    int32_t mode = 0;
    QUMODE(2);
    QUINI();
    QUXMOD(mode);
    EXPECT_EQ(mode, 1);
    QUMODE(3);
    QUFIN();
    QUXMOD(mode);
    EXPECT_EQ(mode, 2);
}

// The baseline count is taken after one level has been finished, so anything that finishing keeps
// for reuse is already included. A hundred more rounds must then reuse the same handle, empty and
// in mode 1, without raising the count.
TEST_F(QueryLevels, FinishedLevelsHandOutTheSameSlotsAsDeletingThem) {
    const int32_t area = query_buffer_record().area;
    const auto live_elements = [area] {
        KestroUsage usage;
        HUSAGE(area, usage);
        return usage.live_elements;
    };
    // A line composed and finished again and again holds no more elements.
    QUINI();
    const int32_t line = query_buffer_record().current;
    QADCHN("first");
    QUFIN();
    const int32_t live = live_elements();
    for (int i = 0; i < 100; ++i) {
        QUINI();
        EXPECT_EQ(query_buffer_record().current, line);
        EXPECT_EQ(current_level_text(), "");
        EXPECT_EQ(query_buffer_record().mode, 1);
        QADCHN("again");
        QUFIN();
    }
    EXPECT_EQ(live_elements(), live);

    // Deleting a saved buffer after a level was finished frees the two slots
    // in that order: the next two levels take the saved buffer's slot, then
    // the finished level's.
    QUINI();
    // The second QUINI suspends the first level, so QUSAVE takes the second and resumes the first,
    // which QUFIN then finishes. Slots are handed out last freed first, hence the saved buffer's
    // slot before the finished one's.
    QUINI();
    const int32_t saved = QUSAVE();
    const int32_t finished = query_buffer_record().current;
    QUFIN();
    int32_t handle = saved;
    QUSDEL(handle);
    EXPECT_FALSE(HQEXST(saved));
    QUINI();
    EXPECT_EQ(query_buffer_record().current, saved);
    QUINI();
    EXPECT_EQ(query_buffer_record().current, finished);
    QUFIN();
    QUFIN();
}

// The active element belongs to the buffer once QUACIN has taken it: replacing it deletes the old
// one, and QUSETU deletes the current one and sets the handle to 0.
TEST_F(QueryLevels, ActiveElementIsReplacedAndTheOldOneDeleted) {
    int32_t first = 0;
    int32_t second = 0;
    HCRTEL(query_buffer_record().area, 1, 0, first);
    HCRTEL(query_buffer_record().area, 1, 0, second);
    QUACIN(first);
    int32_t active = 0;
    QUACRT(active);
    EXPECT_EQ(active, first);
    QUACIN(second);
    EXPECT_FALSE(HQEXST(first));
    EXPECT_TRUE(HQEXST(second));
    QUSETU();  // resets it
    QUACRT(active);
    EXPECT_EQ(active, 0);
    EXPECT_FALSE(HQEXST(second));
}

// Moving leaves 0 in the source, so just one of the two holders deletes the element at the end of
// the block. release() answers whether there was anything to delete, so a second call answers
// false.
TEST_F(QueryLevels, ScratchElementHolderDeletesWhatItHolds) {
    int32_t element = 0;
    HCRTEL(query_buffer_record().area, 2, 0, element);
    {
        QU_ScratchElement holder(element);
        QU_ScratchElement moved(std::move(holder));
        EXPECT_EQ(holder.handle(), 0);
        EXPECT_EQ(moved.handle(), element);
    }
    EXPECT_FALSE(HQEXST(element));

    QU_ScratchElement holder;
    EXPECT_FALSE(holder.release());
    HCRTEL(query_buffer_record().area, 0, 0, holder.word());
    const int32_t held = holder.handle();
    EXPECT_TRUE(holder.release());
    EXPECT_EQ(holder.handle(), 0);
    EXPECT_FALSE(HQEXST(held));
    EXPECT_FALSE(holder.release());
}

}  // namespace
}  // namespace krv::testing
