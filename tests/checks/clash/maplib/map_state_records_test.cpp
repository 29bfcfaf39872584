// The map state records on the design fixture's database: written only when
// they change, read back whatever the database holds, and moved over from
// the older layout only when nothing is lost.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/mapupdate/map_state_records.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Drives the map state record calls against a live database and watches two things: what they
// return and how many integer arrays they write. Tests either let MUSMCE create the record or
// plant one with make_named, then read it back through stored and pair. Writes are counted by a
// trace callback that SetUp hooks into the kernel and TearDown unhooks. This counter is shared by
// the whole process and SetUp does not reset it, so a test that checks it must zero it first.
int32_t array_writes = 0;

// Counts the writes of integer arrays.

void count_array_writes(int32_t phase, std::string_view text, std::span<const int32_t>) {
    // Counting a single phase keeps a call that is also reported under another phase from adding
    // two.
    if (phase == 1 && text == "DPUTIA") ++array_writes;
}

class MapStateRecords : public DesignDatabase {
protected:
    // The callback found here is saved before it is replaced, and the user trace switch is set so
    // that the kernel's calls reach the counter. The cursor ends on the world, where the tests
    // start.
    void SetUp() override {
        DesignDatabase::SetUp();
        kept_trace = db_callbacks().db_trace_callback;
        db_callbacks().db_trace_callback = count_array_writes;
        db5_tracing().switches[kDb5TraceUser] = true;
        ASSERT_EQ(db_go_to_element(words("world")), 1);
    }
    // Undoes SetUp in reverse, so the base class closes the database with the switch off and the
    // earlier callback back in place.
    void TearDown() override {
        db5_tracing().switches[kDb5TraceUser] = false;
        db_callbacks().db_trace_callback = kept_trace;
        DesignDatabase::TearDown();
    }

    // An element of the type named so below the world, holding the arrays.
    void make_named(std::string_view type, std::string_view name, const std::vector<int32_t>& sessions,
                           const std::vector<int32_t>& pair) {
        // Creation is relative to the current element. Going back to the world lets a test call
        // this twice and get two neighbours instead of one element inside the other.
        ASSERT_EQ(db_go_to_element(words("world")), 1);
        ASSERT_EQ(db_create_element(kDbDirectionFromEnd, pack_name(type)), 1) << db_last_error();
        const std::vector<int32_t> text(name.begin(), name.end());
        int32_t length = static_cast<int32_t>(text.size());
        DPTNTA(name_code("NAME"), text, length);
        ASSERT_EQ(db_last_error(), 0) << "name";
        // An empty argument skips the write altogether, which leaves the record without that
        // array; this is how a half-filled record is made.
        if (!sessions.empty()) DPUTIA(clash_codes::kStoredSessions, sessions, static_cast<int32_t>(sessions.size()));
        if (!pair.empty()) DPUTIA(clash_codes::kMapSession, pair, static_cast<int32_t>(pair.size()));
        ASSERT_EQ(db_last_error(), 0) << "arrays";
        DRETUR();
        db_clear_error();
    }
    // Looks the name up and takes a clean error state as found. The error of a failed lookup is
    // cleared, or a later check that db_last_error() is 0 would fail because of this question.
    static bool named_exists(std::string_view name) {
        std::array<int32_t, 2> element{};
        DNTGTS(0, name_code("NAME"), name, static_cast<int32_t>(name.size()), element);
        const bool found = db_last_error() == 0;
        db_clear_error();
        return found;
    }
    // Capacity counts triples, not words: 300 gives MUQMCE room for 900 integers. The count goes
    // in as the room and comes back as the number of triples read, and the vector is cut to that.
    static std::vector<int32_t> stored(int32_t capacity, int32_t& status) {
        std::vector<int32_t> vector(3 * static_cast<std::size_t>(capacity));
        int32_t count = capacity;
        MUQMCE(0, 0, 0, count, vector, status);
        // A negative count would turn into a huge size in the cast, hence the floor of 0.
        vector.resize(3 * static_cast<std::size_t>(std::max(count, 0)));
        return vector;
    }
    // Returns extract, session and status in that order, so {1, 9, 0} means extract 1, session 9,
    // read without trouble.
    static std::array<int32_t, 3> pair() {
        std::array<int32_t, 3> words{};
        MUQMES(0, words[0], words[1], words[2]);
        return words;
    }

    DbTraceCallback kept_trace = nullptr;
};

// The two reads answer differently when there is no record: the vector reports status 3, while the
// pair gives zeros with status 0. Neither may leave a kernel error behind.
TEST_F(MapStateRecords, ADatabaseWithoutRecordsReadsEmpty) {
    int32_t status = -1;
    EXPECT_TRUE(stored(300, status).empty());
    EXPECT_EQ(status, 3) << "no map state element";
    EXPECT_EQ(pair(), (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(MapStateRecords, TheStoredVectorIsWrittenOnlyWhenItChanges) {
    const std::vector<int32_t> vector{2, 1, 5, 3, 1, 7};
    int32_t status = -1;
    // Other tests in the process also write integer arrays, so the count starts afresh here.
    array_writes = 0;
    MUSMCE(0, 2, vector, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(array_writes, 1);
    EXPECT_TRUE(named_exists("/**")) << "made below the world";
    MUSMCE(0, 2, std::vector<int32_t>{3, 1, 7, 2, 1, 5}, status);
    EXPECT_EQ(array_writes, 1) << "the same sessions in another order";
    // Database 2 goes from session 5 to 6, a real change, so the second write happens here.
    MUSMCE(0, 2, std::vector<int32_t>{2, 1, 6, 3, 1, 7}, status);
    EXPECT_EQ(array_writes, 2);
    EXPECT_EQ(stored(300, status), (std::vector<int32_t>{2, 1, 6, 3, 1, 7}));
    // Room for one triple while two are stored: the first is returned and status 1 reports the
    // rest.
    EXPECT_EQ(stored(1, status), (std::vector<int32_t>{2, 1, 6}));
    EXPECT_EQ(status, 1) << "more triples than the room";
}

// Seven words hold two whole triples, and the trailing 9 is dropped without changing the status.
TEST_F(MapStateRecords, RecordsOfOddLengthsAreReadAsFarAsTheyGo) {
    make_named("MNUM", "/**", {2, 1, 5, 3, 1, 7, 9}, {4});
    int32_t status = -1;
    EXPECT_EQ(stored(300, status), (std::vector<int32_t>{2, 1, 5, 3, 1, 7}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(pair(), (std::array<int32_t, 3>{4, 0, 0})) << "one word: the extract, session 0";
}

TEST_F(MapStateRecords, TheOlderLayoutIsMovedOverOnFirstRead) {
    make_named("MNUM", "/***", {2, 1, 5}, {1, 9});
    EXPECT_EQ(pair(), (std::array<int32_t, 3>{1, 9, 0}));
    EXPECT_FALSE(named_exists("/***"));
    int32_t status = -1;
    EXPECT_EQ(stored(300, status), (std::vector<int32_t>{2, 1, 5}));
    EXPECT_EQ(status, 0);
}

TEST_F(MapStateRecords, HalfAnOlderRecordFillsWhatTheNewOneLacks) {
    make_named("MNUM", "/**", {2, 1, 5}, {});
    make_named("MNUM", "/***", {2, 1, 4}, {1, 9});
    EXPECT_EQ(pair(), (std::array<int32_t, 3>{1, 9, 0}));
    int32_t status = -1;
    EXPECT_EQ(stored(300, status), (std::vector<int32_t>{2, 1, 5})) << "the new record's own vector stays";
    EXPECT_FALSE(named_exists("/***"));
}

TEST_F(MapStateRecords, AnOlderRecordThatCannotBeMovedIsKept) {
    // A "/**" of a type without the records: nothing can be written to it.
    make_named("UNIT", "/**", {}, {});
    // The older record is complete, yet it has nowhere to go. The read must still answer from it,
    // keep it, and clear the error of the failed move.
    make_named("MNUM", "/***", {2, 1, 4}, {1, 9});
    EXPECT_EQ(pair(), (std::array<int32_t, 3>{1, 9, 0})) << "read from the older record";
    EXPECT_TRUE(named_exists("/***")) << "kept until it can be moved";
    EXPECT_EQ(db_last_error(), 0);
}

}  // namespace
}  // namespace krv::testing
