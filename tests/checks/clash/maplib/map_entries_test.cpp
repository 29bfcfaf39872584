// Filing, refiling, removing and reading back map entries of an element of
// the design fixture, with and without check mode.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "checks/clash/clash_name_codes.h"
#include "checks/clash/maplib/map_entries.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/objects/design_fixture.h"
#include "runtime/messages/mr_message.h"
#include "runtime/output/channels.h"
#include "runtime/output/streams_fixture.h"

namespace krv::testing {
namespace {

using Box = std::array<float, 6>;
// Millimetres, while the table keeps tenths: 19500 is stored as 195000. All three extents are 1000
// mm, a tie that goes to Z, which gives key 1600000000.
constexpr Box kBc1{19500, -500, 0, 20500, 500, 1000};
// A set flag is -1. Stored as one word, the first flag adds 1 and the second adds 2, so this set
// reads back as 2 and {-1, -1, 0} as 3.
constexpr std::array<int32_t, 3> kHard{0, -1, 0};

// Kept outside the fixture because the free function below has to reach it. It is not reset
// between tests, so a count means something only after it has been set to zero.
int32_t table_writes = 0;

void count_writes(int32_t phase, std::string_view text, std::span<const int32_t>) {
    // Counting the calls tells a skipped write from a rewrite of the same data, which the stored
    // row alone would not show. Taking one phase keeps a call traced in several phases from
    // counting more than once.
    if (phase == 1 && (text == "DPUTIT" || text == "DREMIT")) ++table_writes;
}

class MapEntries : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        RIO_StreamRegistry::create("S_MAP");
        OCOPEN("MAPOUT");
        RIO_StreamRegistry::find("S_MAP")->addDestination(lines.destination());
        OCADDS("MAPOUT", "S_MAP");
        // The selected channel has to be saved before MAPOUT is selected, since OCPOP in TearDown
        // brings it back.
        OCPUSH();
        OCSELN("MAPOUT");
        kept_trace = db_callbacks().db_trace_callback;
        db_callbacks().db_trace_callback = count_writes;
        db5_tracing().switches[kDb5TraceUser] = true;
        MR_Message::SaveLastError(true);
        MR_Message::ResetErrorOccurred();
        MAPSET(false, false);
        ASSERT_EQ(db_go_to_element(words("/E1X")), 1);
    }
    // The stream has to be erased here, while the collector that gave it its destination still
    // exists. The kernel database is closed last, by the base class.
    void TearDown() override {
        db5_tracing().switches[kDb5TraceUser] = false;
        db_callbacks().db_trace_callback = kept_trace;
        MAPSET(false, false);
        OCPOP();
        OCDELE("MAPOUT");
        RIO_StreamRegistry::erase("S_MAP");
        DesignDatabase::TearDown();
    }

    static int32_t writes_of(const Box& box, std::array<int32_t, 3> flags = kHard, bool tube = false) {
        table_writes = 0;
        MAPINS(box, flags, tube);
        EXPECT_EQ(db_last_error(), 0);
        return table_writes;
    }
    // A row is the key, the six box values in tenths and the flag word, eight words in all. Entry
    // 1 is the element's own box and entry 2 its tube. A missing entry gives an empty row, and the
    // error is cleared so that it does not fail a later check of db_last_error.
    static std::vector<int32_t> stored(int32_t entry) {
        std::array<int32_t, 1> key{};
        int32_t key_count = 1;
        std::array<int32_t, 7> data{};
        int32_t count = 7;
        DGETIT(clash_codes::kMapTable, entry, key, key_count, data, count);
        if (db_last_error() != 0) {
            db_clear_error();
            return {};
        }
        std::vector<int32_t> row{key[0]};
        row.insert(row.end(), data.begin(), data.end());
        return row;
    }
    // Module and message joined in one number, so message 62 of module 69 gives 69062, and 0 means
    // none. Reading it also resets the state, so each call reports only what was raised since the
    // last.
    static int32_t raised() {
        if (!MR_Message::ErrorOccurred()) return 0;
        MR_Message last;
        MR_Message::GetLastError(last);
        MR_Message::ResetErrorOccurred();
        return last.ModuleNumber() * 1000 + last.MessageNumber();
    }

    RegisteredCollector lines;
    DbTraceCallback kept_trace = nullptr;
};

TEST_F(MapEntries, ABoxIsFiledOnceAndRefiledOnlyWhenItMoves) {
    EXPECT_EQ(writes_of(kBc1), 1);
    EXPECT_EQ(stored(1), (std::vector<int32_t>{1600000000, 195000, -5000, 0, 205000, 5000, 10000, 2}));
    EXPECT_EQ(writes_of(kBc1), 0) << "the same box again";
    Box nudged = kBc1;
    nudged[3] += 0.1F;
    EXPECT_EQ(writes_of(nudged), 0) << "a tenth is within the tolerance";
    // Set from kBc1 again, not added to the earlier nudge. The stored maximum is 205000 tenths:
    // 205001 was left alone, 205002 is filed.
    nudged[3] = kBc1[3] + 0.2F;
    EXPECT_EQ(writes_of(nudged), 1);
    EXPECT_EQ(writes_of(nudged, {-1, -1, 0}), 1) << "only the flags changed";
    EXPECT_EQ(stored(1).back(), 3);

    Box read{};
    int32_t status = -1;
    MAPBOX(false, read, status);
    EXPECT_EQ(status, 0);
    EXPECT_FLOAT_EQ(read[3], 20500.2F);
    MAPBOX(true, read, status);
    EXPECT_EQ(status, 1) << "no tube entry";
    EXPECT_EQ(db_last_error(), 0);

    EXPECT_EQ(writes_of(kBc1, kHard, true), 1);
    EXPECT_EQ(stored(2).size(), 8U);
    table_writes = 0;
    MAPREM(true);
    EXPECT_EQ(table_writes, 1);
    EXPECT_TRUE(stored(2).empty());
    // The counter is not reset between the two removals, so a total still at 1 shows that the
    // second issued no table call.
    MAPREM(true);
    EXPECT_EQ(table_writes, 1) << "nothing left to remove";
    EXPECT_EQ(raised(), 0);
}

TEST_F(MapEntries, ValuesTooLargeOrNotANumberAreRefusedAndFileNothing) {
    // In tenths this is 1,000,000,000, which still fits a 32-bit integer. The limit itself is
    // accepted; the next float above it, 100,000,008, is the first refused.
    const float largest = 100000000.0F;
    Box at_limit{-largest, 0, 0, largest, 10, 10};
    EXPECT_EQ(writes_of(at_limit), 1);
    EXPECT_EQ(raised(), 0);
    for (const float bad : {std::nextafter(largest, 2 * largest), std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()}) {
        Box box = kBc1;
        box[4] = bad;
        EXPECT_EQ(writes_of(box), 0) << bad;
        EXPECT_EQ(raised(), 69062) << bad;
    }
    EXPECT_EQ(stored(1)[1], -1000000000) << "the entry is as it was";
}

TEST_F(MapEntries, CheckModeCountsWhatABuildWouldChangeAndWritesNothing) {
    ASSERT_EQ(writes_of(kBc1), 1);
    // The entry has to be filed before check mode is switched on, because from here on nothing
    // reaches the table.
    MAPSET(true, true);
    Box smaller = kBc1;
    smaller[3] -= 5;
    EXPECT_EQ(writes_of(smaller), 0);
    EXPECT_EQ(writes_of(kBc1, {-1, 0, 0}), 0);
    EXPECT_EQ(writes_of(kBc1, kHard, true), 0);
    table_writes = 0;
    MAPREM(false);
    EXPECT_EQ(table_writes, 0);
    int32_t discrepancies = 0;
    int32_t enclosed = 0;
    MAPGET(discrepancies, enclosed);
    // The box 5 mm smaller than the stored one is not among these three; it has its own count.
    // Each of the four findings still writes one line, in call order, which is why the tube
    // message is at index 2.
    EXPECT_EQ(discrepancies, 3) << "other flags, a missing tube entry, an entry not wanted";
    EXPECT_EQ(enclosed, 1) << "the stored box encloses the smaller one";
    ASSERT_EQ(lines.lines.size(), 4U);
    EXPECT_NE(lines.lines[0].find("larger than needed"), std::string::npos) << lines.lines[0];
    EXPECT_NE(lines.lines[2].find("tube entry"), std::string::npos) << lines.lines[2];
    EXPECT_NE(lines.lines[0].find("/E1X"), std::string::npos) << lines.lines[0];
    EXPECT_EQ(stored(1).size(), 8U) << "the entry stays";
}

TEST_F(MapEntries, AfterTheHundredAndFirstDiscrepancyACheckGoesQuiet) {
    MAPSET(true, true);
    // No tube entry was ever filed, so each pass is one more discrepancy. All 103 are counted, but
    // only 101 lines are written.
    for (int i = 0; i < 103; ++i) MAPINS(kBc1, kHard, true);
    int32_t discrepancies = 0;
    int32_t enclosed = 0;
    MAPGET(discrepancies, enclosed);
    EXPECT_EQ(discrepancies, 103);
    ASSERT_EQ(lines.lines.size(), 101U);
    EXPECT_NE(lines.lines[99].find("tube entry"), std::string::npos);
    EXPECT_NE(lines.lines[100].find("/E1X is missing"), std::string::npos) << lines.lines[100];
    // Setting the mode also starts the count again from zero.
    MAPSET(false, false);
    MAPGET(discrepancies, enclosed);
    EXPECT_EQ(discrepancies, 0);
}

}  // namespace
}  // namespace krv::testing
