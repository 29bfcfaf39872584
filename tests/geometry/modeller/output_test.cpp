/*
 * Checks what the modeller writes out: the journal, the listing, the monitoring report, and the
 * messages sent for bad ids and unopenable files. A typical test points one of these outputs at a
 * file in a temporary directory, makes the calls, closes the output and compares the text read
 * back. Which file is open and which monitoring level is set outlive a single call, so the fixture
 * resets them after the test. Messages are not read from a file: the base fixture collects them,
 * and tests look at their code and text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "geometry/backend/timing_scope.h"
#include "geometry/modeller/gm_block.h"
#include "geometry/modeller/gm_cc_removal.h"
#include "geometry/modeller/gm_checks.h"
#include "geometry/modeller/gm_object_registry.h"
#include "geometry/modeller/gm_output.h"
#include "geometry/modeller/gm_output_streams.h"
#include "geometry/modeller/gm_transform.h"
#include "modeller_fixture.h"
#include "support/temp_dir.h"

namespace {

using gm_testing::ModellerTest;

// The listings name every live object: earlier tests of the process may have
// left some, so each test starts with none.
class OutputTest : public ModellerTest {
protected:
    void SetUp() override {
        // Done before the base set-up, so that nothing the base fixture may create is swept away
        // with the leftovers.
        gm_RemoveAllObjects();
        ModellerTest::SetUp();
    }
    // Runs even when a failed ASSERT has left the test body early, so an open journal, listing or
    // raised monitoring level cannot leak into the next test.
    void TearDown() override {
        gm_FileLoggingClose();
        gm_FileListingClose();
        gm_MonitoringSetLevel(0);
        ModellerTest::TearDown();
    }
    krv::testing::TempDir dir;
};

// The newline that ends the text adds no entry, while blank lines inside it stay as empty strings:
// "a\n\nb\n" gives three lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(OutputTest, JournalHeaderWithDefaultSettings) {
    const std::string path = dir.file("journal.txt");
    krv::testing::write_whole_file(path, "old\n");
    gm_FileLogging(path);
    gm_FileLoggingClose();
    std::vector<std::string> lines = lines_of(krv::testing::read_whole_file(path));
    // One old line and 14 of header. The check is fatal because lines[3] is indexed next.
    ASSERT_EQ(lines.size(), 15U);
    EXPECT_EQ(lines[0], "old");
    EXPECT_EQ(lines[3].rfind("wrtstr 'Running log initialised at ", 0), 0U);
    // The rest of this line holds the time of the run, so it is cut to its fixed part before the
    // whole header is compared.
    lines[3] = "wrtstr";
    const std::vector<std::string> expected = {"old", "$( Setting of global variables: $)", "", "wrtstr", "writenl",
                                               "", "gmstol 0.1", "gmsnmt 1e-06", "gmstnt 5", "gmsrst 0.1",
                                               "gmslab 0", "gmsclm 0", "", "$( Direct logging: $)", ""};
    EXPECT_EQ(lines, expected);
}

TEST_F(OutputTest, SecondJournalClosesTheFirst) {
    const std::string first = dir.file("first.txt");
    const std::string second = dir.file("second.txt");
    gm_FileLogging(first);
    // A level change is journalled as a gmdbug line, so its number shows which file was current: 1
    // is written before the switch to the second journal, 0 after it.
    gm_DebugSetLevel(1);
    gm_FileLogging(second);
    gm_DebugSetLevel(0);
    gm_FileLoggingClose();
    const std::string a = krv::testing::read_whole_file(first);
    const std::string b = krv::testing::read_whole_file(second);
    EXPECT_NE(a.find("gmdbug 1\n"), std::string::npos);
    EXPECT_EQ(a.find("gmdbug 0"), std::string::npos);
    EXPECT_EQ(b.rfind("$( Setting of global variables: $)", 0), 0U);
    EXPECT_NE(b.find("gmdbug 0\n"), std::string::npos);
}

TEST_F(OutputTest, FilesThatCannotBeOpenedGiveMessage2100) {
    // A directory cannot be opened for writing as a file, which makes the open fail; the listing
    // below fails through a parent directory that was never created. After a failure the journal
    // stays off and the listing still goes to standard output.
    gm_FileLogging(dir.path().string());
    EXPECT_FALSE(gm_settings().journal_on);
    EXPECT_EQ(last_text(), "GMFLOG/gm_FileLogging - Open File Failed");
    gm_FileListing(dir.file("missing/listing.txt"));
    EXPECT_EQ(last_text(), "GMFLIS/gm_FileListing - Open File Failed");
    EXPECT_EQ(&gm_listing_stream(), &gm_standard_output());
    gm_MonitoringOutputToFile(dir.path().string());
    EXPECT_EQ(last_text(), "GMMOFL/gm_MonitoringOutputToFile - Open file failed");
    EXPECT_EQ(messages().back().code, 2100);
}

// One call under test. prefix and kind make up the expected text, as in "GMOTRE/gm_OutputTree -
// Invalid Item id". Calls without a result are wrapped to return 0, so the check on the result
// says something only for the two memory queries.
struct BadIdCase {
    const char* prefix;
    const char* kind;
    std::function<int32_t(int32_t)> call;
};

TEST_F(OutputTest, BadIdsGiveMessage2000AndTheFailureResult) {
    const BadIdCase cases[] = {
        {"GMOTRE/gm_OutputTree", "Item", [](int32_t id) { gm_OutputTree(id); return 0; }},
        {"GMOTRB/gm_OutputTreeBrief", "Item", [](int32_t id) { gm_OutputTreeBrief(id); return 0; }},
        {"GMOITM/gm_OutputObject", "User Object", [](int32_t id) { gm_OutputObject(id); return 0; }},
        {"GMDOFC/gm_DebugOutputFacetData", "3-D Item", [](int32_t id) { gm_DebugOutputFacetData(id, false); return 0; }},
        {"GMQMUO/gm_QueryMemoryUseByObject", "User Object", gm_QueryMemoryUseByObject},
        {"GMQMUT/gm_QueryMemoryUseByTree", "Item", gm_QueryMemoryUseByTree},
    };
    auto* removed = gm_make<GM_Block>(1, 1, 1);
    // Saved first, because the pointer may not be used once the block is destroyed.
    const int32_t removed_id = removed->id();
    gm_destroy(removed);
    GM_Transform transform;
    for (const BadIdCase& c : cases) {
        // The transform is alive but is no item, so the calls that want an item must refuse it.
        // The "User Object" calls take any live object, and for them its id would be valid.
        const bool any_kind = std::string_view(c.kind) == "User Object";
        for (const int32_t id : {0, removed_id, transform.id()}) {
            if (any_kind && id == transform.id()) continue;
            // Emptied before the call so that exactly one message can be demanded of it.
            gm_testing::sent_messages().clear();
            EXPECT_EQ(c.call(id), 0) << c.prefix << " " << id;
            ASSERT_EQ(messages().size(), 1U) << c.prefix << " " << id;
            EXPECT_EQ(messages()[0].code, 2000);
            EXPECT_EQ(messages()[0].text, std::string(c.prefix) + " - Invalid " + c.kind + " id");
        }
    }
}

TEST_F(OutputTest, JournalNamesBadIdsAsUnsignedNumbers) {
    const std::string path = dir.file("journal.txt");
    gm_FileLogging(path);
    gm_OutputTree(0);
    // Printed as an unsigned 32-bit number, -1 becomes 2^32 - 1 = 4294967295.
    gm_OutputTree(-1);
    gm_FileLoggingClose();
    const std::string text = krv::testing::read_whole_file(path);
    EXPECT_NE(text.find("\ngmotre BAD_ID0 \n"), std::string::npos);
    EXPECT_NE(text.find("\ngmotre BAD_ID4294967295 \n"), std::string::npos);
}

TEST_F(OutputTest, EmulatedFaultWritesBothLinesEvenWhenTheBudgetIsSpent) {
    const std::string path = dir.file("listing.txt");
    gm_FileListing(path);
    gm_settings().internal_fault_budget = 0;
    gm_DebugEmulateInternalFault();
    // Closed before the file is read, so that no text is still waiting in a buffer.
    gm_FileListingClose();
    EXPECT_TRUE(messages().empty());
    const std::string text = krv::testing::read_whole_file(path);
    EXPECT_NE(text.find("GMDEIF: About to emulate internal fault...\nGMDEIF: ...emulated fault did not lead to "
                        "abortion.\n"),
              std::string::npos);
}

TEST_F(OutputTest, MonitoringReportWithTimingOffHasOnlyTimesAndVersion) {
    const std::string path = dir.file("monitor.txt");
    gm_MonitoringOutputToFile(path);
    // No closing call comes first: the report must be complete on disk when
    // gm_MonitoringOutputToFile returns.
    const std::vector<std::string> lines = lines_of(krv::testing::read_whole_file(path));
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[1].rfind("MONDRA times:  CPU = ", 0), 0U);
    EXPECT_EQ(lines[3], "OVX version:  ovx6k0 (12/9/2001)");
}

TEST_F(OutputTest, MonitoringLevelFiveActsAsTwoAndTheReportEndsAtColumn72) {
    gm_MonitoringSetLevel(5);
    EXPECT_TRUE(timing_switches().timing_on);
    EXPECT_TRUE(timing_switches().detailed_timing_on);
    static TimingNode* node = nullptr;
    { const TimingScope scope(node, std::string(60, 'N'), true); }
    gm_QueryMemoryUseFull();
    const std::string path = dir.file("monitor.txt");
    gm_MonitoringOutputToFile(path);
    const std::vector<std::string> lines = lines_of(krv::testing::read_whole_file(path));
    bool long_name_seen = false;
    // Stops one short of the end because the body reads lines[i + 1]. The 60-character name stands
    // alone on its line, and its figures follow on the next, filled to column 72.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == std::string(60, 'N')) {
            long_name_seen = true;
            EXPECT_EQ(lines[i + 1].size(), 72U);
        }
        if (lines[i].rfind("GMQMUF/gm_QueryMemoryUseFull", 0) == 0) {
            EXPECT_EQ(lines[i].size(), 72U);
        }
    }
    EXPECT_TRUE(long_name_seen);
    // Switching monitoring on entered the OVERALL scope, once.
    const TimingNode* overall = timing_oldest_node();
    while (overall != nullptr && overall->name != "*** OVERALL ***") overall = overall->newer;
    // Null here means the walk from the oldest node passed the newest without meeting the name;
    // the next check would then dereference it.
    ASSERT_NE(overall, nullptr);
    EXPECT_EQ(overall->calls, 1);
}

TEST_F(OutputTest, OutputTreeUsesOneIdForItsIterator) {
    GM_Block box(1, 1, 1);
    const std::string path = dir.file("listing.txt");
    gm_FileListing(path);
    // The difference in the last id counts the ids handed out by the call, here a single one.
    const int32_t before = GM_ObjectRegistry::instance().lastId();
    gm_OutputTree(box.id());
    EXPECT_EQ(GM_ObjectRegistry::instance().lastId(), before + 1);
    gm_OutputAllObjectsBrief();
    gm_FileListingClose();
    const std::string text = krv::testing::read_whole_file(path);
    EXPECT_NE(text.find("is GM_Block[1, 1, 1"), std::string::npos);
    // The box is in no group, so it counts as unused. It must follow the heading directly, which
    // relies on SetUp having removed older objects.
    EXPECT_NE(text.find("Unused:\n" + box.nameWithMemory() + "\n"), std::string::npos);
}

TEST_F(OutputTest, MemoryQueries) {
    GM_Block box(1, 1, 1);
    EXPECT_EQ(gm_QueryMemoryUseByObject(box.id()), box.memoryUse());
    // A block has no members, so its tree uses just what the block itself uses.
    EXPECT_EQ(gm_QueryMemoryUseByTree(box.id()), box.memoryUse());
    EXPECT_GT(gm_QueryMemoryUseFull(), box.memoryUse());
    EXPECT_EQ(gm_QueryVersion(), "ovx6k0 (12/9/2001)");
}

}  // namespace
