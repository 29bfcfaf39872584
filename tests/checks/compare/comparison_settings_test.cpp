// The comparison's settings on a kernel without an MDB, as the module starts
// it: the start values, the exclusion list, the levels and the name maps.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_start.h"
#include "checks/compare/mglib/comparison_settings.h"
#include "checks/compare/txlib/edit_strings.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/design_fixture.h"
#include "runtime/output/channels.h"
#include "runtime/output/streams_fixture.h"
#include "system/memory/index_records.h"
#include "system/memory/index_tables.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "map_entries.h"

namespace krv::testing {
namespace {

// Drives the settings through their own calls and reads the results back from the shared option
// and work records, the exclusion list and the map tables. SetUp runs TXINIT and then MGINIT on
// the same area before a test touches any of these. The helpers excluded() and entries() turn the
// stored lists into plain strings, so that a test can compare a whole list after each change. The
// rejection test stands on an output fixture instead, because it has to catch the lines written to
// a channel.
class ComparisonSettings : public DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        TXINIT(CMSPAR());
        int32_t status = -1;
        MGINIT(CMSPAR(), status);
        ASSERT_EQ(status, 0);
    }
    // Reads the list through the handle MGEXCL gives. Strings are numbered from 1, and each is cut
    // at its returned length n, so the unused rest of the 120-character field never reaches the
    // comparison.
    static std::vector<std::string> excluded() {
        int32_t list = 0;
        int32_t status = -1;
        MGEXCL(list, status);
        std::vector<std::string> names;
        for (int32_t s = 1; s <= HQLNSA(list); ++s) {
            std::array<char, 120> text{};
            int32_t n = 0;
            HGETS1(list, s, text, n);
            names.emplace_back(text.data(), static_cast<std::size_t>(n));
        }
        return names;
    }
    // The table's entries as "From=Name" with "+edit" when one is compiled.
    static std::vector<std::string> entries(int32_t table) {
        int32_t n = 0;
        int32_t nkey = 0;
        int32_t ndata = 0;
        bool sorted = false;
        int32_t status = -1;
        // Only the record count n is used here; records are then fetched by position, from 1 to n.
        DXQIND(table, n, nkey, ndata, sorted, status);
        std::vector<std::string> result;
        for (int32_t r = 1; r <= n; ++r) {
            MapText key{};
            MapName data{};
            DXGREC(table, r, key, data, status);
            std::array<char, 480> a{};
            std::array<char, 480> b{};
            std::string entry = std::string(map_text(key, a)) + "=" + std::string(map_text(data, b));
            // The data starts with the name's length and its characters, and the word after them
            // is nonzero when an edit is compiled. For the name "B" the length is 1, so data[2] is
            // tested.
            if (data[static_cast<std::size_t>(1 + data[0])] != 0) entry += "+edit";
            result.push_back(entry);
        }
        return result;
    }
};

TEST_F(ComparisonSettings, WithoutAnMdbTheStartStillSetsEveryValue) {
    const ComparisonOptions& options = MGOPTS();
    const ComparisonWork& work = MGWORK();
    EXPECT_EQ(work.reporting, reporting_level::kLongErrors);
    EXPECT_EQ(work.summary, summary_level::kShort);
    EXPECT_TRUE(options.topology_check);
    EXPECT_FALSE(options.missing_attribute);
    EXPECT_NE(work.exclusion_list, 0);
    EXPECT_TRUE(excluded().empty());
    EXPECT_EQ(options.selected_database, 0);
    EXPECT_FALSE(MGCREF());
    // The display name sits in a field of fixed width, so trailing blanks are cut before
    // comparing.
    EXPECT_EQ(trim_right(view_of(work.reference_display)), "P+ID");
    EXPECT_EQ(work.model_display_length, 9);
    EXPECT_EQ(db_last_error(), 0);
    int32_t count = -1;
    int32_t only = -1;
    int32_t status = -1;
    MGQREF(false, count, only, status);
    EXPECT_EQ((std::array{count, only, status}), (std::array{0, 0, 0}));
    std::array<bool, 4> flags{};
    MGFLAG(flags, status);
    EXPECT_EQ(flags, (std::array{true, true, false, false}));
    int32_t reporting = 0;
    int32_t summary = 0;
    MGSTAT(reporting, summary, status);
    EXPECT_EQ((std::array{reporting, summary, status}), (std::array{-5102312, -5106322, 0}));
    // 17 is not a known reporting level. MGSTAT then answers status 4 and gives no summary either,
    // although the summary level itself has not changed.
    MGWORK().reporting = 17;
    // Both outputs are zeroed first, so the check holds whether the failing call clears them or
    // leaves them alone.
    reporting = summary = 0;
    MGSTAT(reporting, summary, status);
    EXPECT_EQ((std::array{reporting, summary, status}), (std::array{0, 0, 4}));
    // With both a selected name and a database number set, MGCREF answers true; MGEXIT must undo
    // this and also clear the current item.
    MGOPTS().selected_name[0] = 3;
    MGOPTS().selected_database = 4;
    EXPECT_TRUE(MGCREF());
    MGWORK().current_item = {5, 6};
    MGEXIT();
    EXPECT_FALSE(MGCREF());
    EXPECT_EQ(MGOPTS().selected_database, 0);
    EXPECT_EQ(MGWORK().current_item, (std::array<int32_t, 2>{0, 0}));
}

TEST_F(ComparisonSettings, ExcludedNamesAreKeptOnceWhateverTheirCase) {
    int32_t status = -1;
    // The length argument counts 4 characters, so the trailing blanks are not part of the stored
    // name.
    MGPUTS("SPEC      ", 4, status);
    MGPUTS("Size", 4, status);
    // This differs from the first name only in case, so nothing is added and the first spelling
    // "SPEC" stays. "SPECX" below is a separate entry: a shared beginning is not a match.
    MGPUTS("spec", 4, status);
    MGPUTS("SPECX", 5, status);
    EXPECT_EQ(excluded(), (std::vector<std::string>{"SPEC", "Size", "SPECX"}));
    MGCUTS("SIZE", 4, status);
    // Cutting a name that is not in the list is no error: the status is 0 and the list keeps its
    // other names.
    MGCUTS("NONE", 4, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(excluded(), (std::vector<std::string>{"SPEC", "SPECX"}));
}

TEST_F(ComparisonSettings, NameMapsKeepOneEntryPerName) {
    const int32_t table = MGMRAT();
    ASSERT_NE(table, 0);
    EXPECT_NE(MGMTAT(), table);
    EXPECT_EQ(entered_map(table, "A", "B", ""), 0);
    // The entry is unique by its Name, not only by its From: mapping C to B drops the earlier A=B.
    EXPECT_EQ(entered_map(table, "C", "B", ""), 0);
    EXPECT_EQ(entries(table), (std::vector<std::string>{"C=B"}));
    // The same map with an edit replaces the entry's edit; again, the old
    // edit is deleted. Names are told apart by their exact characters.
    EXPECT_EQ(entered_map(table, "C", "B", R"(z"-" d)"), 0);
    EXPECT_EQ(entries(table), (std::vector<std::string>{"C=B+edit"}));
    EXPECT_EQ(entered_map(table, "C", "B", R"(s"x")"), 0);
    EXPECT_EQ(entries(table), (std::vector<std::string>{"C=B+edit"}));
    EXPECT_EQ(entered_map(table, "D", "E", ""), 0);
    EXPECT_EQ(entered_map(table, "A", "F", ""), 0);
    // Entered in the order C, D, A but listed as A, C, D: the records come back ordered by From.
    EXPECT_EQ(entries(table), (std::vector<std::string>{"A=F", "C=B+edit", "D=E"}));
    // A name mapped to itself without an edit removes its entry.
    EXPECT_EQ(entered_map(table, "B", "B", ""), 0);
    EXPECT_EQ(entries(table), (std::vector<std::string>{"A=F", "D=E"}));
    // No entry has the name Q, so there is nothing to remove and the table stays as it was.
    EXPECT_EQ(entered_map(table, "Q", "Q", ""), 0);
    EXPECT_EQ(entries(table), (std::vector<std::string>{"A=F", "D=E"}));
    int32_t status = -1;
    MGFIND(0, status);
    EXPECT_EQ(status, 4);
}

class NameMapRejection : public OutputTest {};

TEST_F(NameMapRejection, ABadEditLeavesTheTableAndSaysWhy) {
    TXINIT(CMSPAR());
    int32_t status = -1;
    // The name maps are set up by this call alone; the full MGINIT is not run here.
    MGINAT(status);
    ASSERT_EQ(status, 0);
    const int32_t table = MGMTAT();
    RIO_StreamRegistry::create("S_MG");
    OCOPEN("MG");
    RegisteredCollector lines;
    collect("S_MG", lines);
    OCADDS("MG", "S_MG");
    // The push keeps the channel selected before, and OCPOP brings it back once MGPACK has written
    // its messages to MG.
    OCPUSH();
    OCSEL("MG");
    // MGPACK takes only the table as input argument; From, Name and edit are read from these three
    // work fields, so they must be filled before the call.
    put_map_text(MGWORK().map_from, "A");
    put_map_text(MGWORK().map_name, "B");
    // The 2 is a repeat count in front of r, which the second expected message forbids.
    put_map_text(MGWORK().edit_string, "2r");
    MGPACK(table, status);
    OCPOP();
    OCDELE("MG");
    RIO_StreamRegistry::erase("S_MG");
    // Checked before DXQIND, which writes its own result into the same status variable.
    EXPECT_EQ(status, 12);
    int32_t n = -1;
    int32_t nkey = 0;
    int32_t ndata = 0;
    bool sorted = false;
    DXQIND(table, n, nkey, ndata, sorted, status);
    // n started at -1, so 0 shows that the table was really read and holds no entry, not even one
    // without its edit.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"** Attribute mapping and edit rejected because",
                                                     " Restart (r) cannot have a direction or repeat count"}));
}

}  // namespace
}  // namespace krv::testing
