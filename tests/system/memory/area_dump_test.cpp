// Dump and restore of memory areas through real files of the file layer.
#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/faults.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/memory/area_dump.h"
#include "system/memory/kestro_fixture.h"

namespace krv::testing {
namespace {

// Everything a caller can see of one element.
struct ElementView {
    int32_t handle = 0;
    int32_t type = 0;
    std::vector<int32_t> words;
    std::vector<std::string> strings;
    std::array<int32_t, 7> related{};  // HQTREE for REL 1..7, 0 for none
    bool operator==(const ElementView&) const = default;
};

class AreaDumpTest : public KestroTest {
protected:
    void SetUp() override {
        KestroTest::SetUp();
        os::clear_faults();
        fh_configure();
    }
    void TearDown() override {
        os::clear_faults();
        fh_configure();
    }

    std::string path(std::string_view name) const { return dir.file(name); }

    static int32_t open(const std::string& name, std::string_view status_words) {
        int32_t token = 0;
        EXPECT_TRUE(FHFIND(name, status_words, "SB", token)) << file_status();
        return token;
    }

    // Dumps the area into a new file and answers the file's bytes.
    std::string dump(int32_t in_area, std::string_view name = "dump") {
        std::filesystem::remove(path(name));
        int32_t token = open(path(name), "NEW,WRITE");
        HDMPAR(in_area, token);
        EXPECT_TRUE(FHLOSE(token, "KEEP"));
        return read_whole_file(path(name));
    }

    void restore(int32_t into_area, std::string_view name = "dump") {
        int32_t token = open(path(name), "OLD,READ");
        HRTVAR(into_area, token);
        FHLOSE(token, "KEEP");
    }

    // Restores a block given as words and bytes.
    void restore_bytes(int32_t into_area, const std::string& bytes) {
        write_whole_file(path("block"), bytes);
        restore(into_area, "block");
    }

    std::vector<ElementView> view(int32_t in_area) {
        std::vector<ElementView> all;
        int32_t e = 0;
        while (HSCNAR(in_area, e)) {
            ElementView v;
            v.handle = e;
            v.type = HQTYPE(e);
            v.words = words(e);
            for (int32_t i = 1; i <= HQLNSA(e); ++i) v.strings.push_back(string_at(e, i));
            for (int32_t rel = 1; rel <= 7; ++rel) HQTREE(e, rel, v.related[static_cast<std::size_t>(rel - 1)]);
            all.push_back(std::move(v));
        }
        return all;
    }

    bool empty(int32_t in_area) {
        int32_t e = 0;
        return !HSCNAR(in_area, e);
    }

    TempDir dir;
};

// A tree area of two elements, the second the only member of the first, and
// its dump block word by word (the characters "ab" in place of their word).
struct SmallTree {
    static constexpr int32_t kCharacters = 0x7fff'0001;  // stands for "ab"
    std::vector<int32_t> block = {
        233961, 4, 4, 1,                       // header
        0, 0, 0, 0,   0, 0, 0, 2,   2, 2, 1, 0,   0, 0, 0, 0,  // links of slots 0..3
        1, 1, 5, 1,   7,   2, kCharacters,     // slot 1: one word, one string "ab", type 5
        0, 0, 0, 2,                            // slot 2: nothing
        0, 0, 0, 4,                            // end
    };
    std::string bytes() const {
        std::string out;
        for (int32_t word : block) {
            out += word == kCharacters ? std::string("ab") : bytes_of_words({word});
        }
        return out;
    }
};

TEST_F(AreaDumpTest, FreshAreasAreHeaderAndEndRecordAndRestoreEmpty) {
    const int32_t a = area();
    EXPECT_EQ(dump(a), bytes_of_words({233961, 0, 0, 0, 0, 0, 0, 0}));
    const int32_t tree = area("TREE");
    EXPECT_EQ(dump(tree, "tree"), bytes_of_words({233961, 0, 0, 1, 0, 0, 0, 0}));
    const int32_t used = element(tree);
    restore(tree);
    EXPECT_FALSE(HQEXST(used));
    EXPECT_EQ(element(tree), tree + 128);
    int32_t related = 0;
    EXPECT_FALSE(HQTREE(tree + 128, 7, related));  // a plain area now, without a report
    restore(tree, "tree");
    EXPECT_TRUE(empty(tree));
    expect_no_report();
}

TEST_F(AreaDumpTest, BlockLayoutOfASmallTree) {
    const int32_t a = area("TREE");
    const int32_t owner = element(a, 1, 0);
    const int32_t member = element(a);
    HPUTI1(owner, 1, 7);
    HADDS1(owner, 0, "ab", 2);
    HTYPEL(owner, 5);
    HINSEL(member, owner, 6);
    EXPECT_EQ(dump(a), SmallTree{}.bytes());

    restore_bytes(a, SmallTree{}.bytes());
    expect_no_report();
    EXPECT_EQ(dump(a, "again"), SmallTree{}.bytes());
}

TEST_F(AreaDumpTest, RestoreBringsBackHandlesWordsStringsAndLinks) {
    const int32_t a = area("TREE");
    HTAGAR(a, "forms");
    std::vector<int32_t> made;
    for (int i = 0; i < 12; ++i) made.push_back(element(a, i, i % 4));
    // Handles kept in the area's own words must stay valid.
    HPUTIA(made[0], 1, std::vector<int32_t>{made[5], made[7], -1}, 3);
    HPUTR1(made[3], 2, 2.5F);
    std::string all_bytes;
    for (int c = 0; c < 256; ++c) all_bytes += static_cast<char>(c);
    HPUTS1(made[2], 1, all_bytes, 256);
    HPUTS1(made[2], 2, "", 0);
    HPUTS1(made[6], 3, "x", 40'000);
    for (int i = 0; i < 12; ++i) HTYPEL(made[static_cast<std::size_t>(i)], 100 - i);
    HINSEL(made[1], made[0], 6);
    HINSEL(made[2], made[0], 6);
    HINSEL(made[3], made[1], 4);
    HINSEL(made[4], made[2], 5);
    HINSEL(made[5], made[4], 2);
    HINSEL(made[7], made[6], 6);
    HDLTEL(made[8]);   // gaps in the slots
    HDLTEL(made[10]);
    expect_no_report();
    const std::vector<ElementView> before = view(a);
    const std::string block = dump(a);

    HDLTEL(made[0]);
    HDLTEL(made[6]);
    HCRTEL(a, 3, 3, made[8]);
    restore(a);
    expect_no_report();
    EXPECT_EQ(view(a), before);
    EXPECT_EQ(dump(a, "again"), block);
    std::array<char, 16> tag{};
    HQATAG(a, tag);
    EXPECT_EQ(std::string(tag.data(), 5), "forms");

    // The gaps are reused from the highest down, then the slots never used
    // in order, as in an area that has not yet grown into them.
    EXPECT_EQ(element(a), a + 128 * 11);
    EXPECT_EQ(element(a), a + 128 * 9);
    EXPECT_EQ(element(a), a + 128 * 13);
    EXPECT_EQ(element(a), a + 128 * 14);
    EXPECT_EQ(element(a), a + 128 * 15);
    EXPECT_EQ(element(a), a + 128 * 16);  // then the table grows
    expect_no_report();
}

TEST_F(AreaDumpTest, TwoBlocksOnOneTokenIntoTwoAreasUnderOtherNumbers) {
    const int32_t plain = area();
    const int32_t tree = area("TREE");
    const int32_t p1 = element(plain, 2, 1);
    HPUTIA(p1, 1, std::vector<int32_t>{11, 22}, 2);
    HPUTS1(p1, 1, "plain", 5);
    const int32_t t1 = element(tree);
    const int32_t t2 = element(tree, 1);
    HINSEL(t2, t1, 5);
    const std::vector<ElementView> plain_view = view(plain);
    const std::vector<ElementView> tree_view = view(tree);

    int32_t token = open(path("both"), "NEW,WRITE");
    HDMPAR(plain, token);
    ASSERT_TRUE(FHWSQ1(token, 12345));  // other data between the blocks
    HDMPAR(tree, token);
    ASSERT_TRUE(FHWSQ1(token, 67890));
    ASSERT_TRUE(FHLOSE(token, "KEEP"));

    const int32_t first = area("TREE");  // takes the tree flag of the dump
    const int32_t second = area();
    token = open(path("both"), "OLD,READ");
    HRTVAR(first, token);
    int32_t between = 0;
    ASSERT_TRUE(FHRSQ1(token, between));
    EXPECT_EQ(between, 12345);
    HRTVAR(second, token);
    ASSERT_TRUE(FHRSQ1(token, between));
    EXPECT_EQ(between, 67890);
    FHLOSE(token, "KEEP");
    expect_no_report();

    std::vector<int32_t> handles = {p1, t1, t2, 0};
    HMODNM(first, handles, 1);
    HMODNM(second, std::span<int32_t>(handles).subspan(1), 3);
    EXPECT_EQ(handles, (std::vector<int32_t>{first + 128, second + 128, second + 256, 0}));
    EXPECT_EQ(words(handles[0]), (std::vector<int32_t>{11, 22}));
    EXPECT_EQ(string_at(handles[0], 1), "plain");
    int32_t related = 0;
    EXPECT_FALSE(HQTREE(handles[0], 7, related));  // a plain area now
    EXPECT_TRUE(HQTREE(handles[2], 7, related));
    EXPECT_EQ(related, handles[1]);
    EXPECT_EQ(view(first).size(), plain_view.size());
    EXPECT_EQ(view(second).size(), tree_view.size());
}

TEST_F(AreaDumpTest, WrongAreaIsReportedAndTouchesNothing) {
    const int32_t a = area();
    int32_t token = open(path("x"), "NEW,WRITE");
    HDMPAR(a + 1, token);
    expect_report(kestro_routine::HDMPAR, kestro_error::ARE);
    HRTVAR(0, token);
    expect_report(kestro_routine::HRTVAR, kestro_error::ARE);
    FHLOSE(token, "KEEP");
    EXPECT_EQ(read_whole_file(path("x")), "");
}

TEST_F(AreaDumpTest, WriteFailureIsReported) {
    const int32_t a = area();
    element(a, 5000);
    int32_t token = open(path("full"), "NEW,WRITE");
    os::inject_fault(os::FaultedCall::write, 1, ENOSPC, true);
    HDMPAR(a, token);
    expect_report(kestro_routine::HDMPAR, kestro_error::FHE);
    os::clear_faults();
    FHLOSE(token, "DELETE");
    EXPECT_EQ(words(a + 128).size(), 5000U);  // the area is unchanged
}

// Every cut of a valid block ends in the middle of a transfer: FHE, and the
// area (which had elements) is left empty.
TEST_F(AreaDumpTest, TruncatedBlockLeavesTheAreaEmpty) {
    const std::string whole = SmallTree{}.bytes();
    const int32_t a = area("TREE");
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        element(a, 3, 1);
        restore_bytes(a, whole.substr(0, cut));
        expect_report(kestro_routine::HRTVAR, kestro_error::FHE);
        EXPECT_TRUE(empty(a)) << "cut at " << cut;
    }
}

// A short block that declares the largest slot count: the restore holds what
// the block brings, not what it declares, and the slots it brought nothing
// for are handed out later as those of an area that has not yet grown.
TEST_F(AreaDumpTest, ADeclaredSlotCountTakesNoMemoryUntilSlotsAreUsed) {
    for (const int32_t tree : {0, 1}) {
        std::vector<int32_t> block = {233961, 16'777'216, 0, tree, 2, 0, 9, 2, 11, 12};
        if (tree == 1) {  // link records for slots 0 to 3, the last one stale
            block[2] = 4;
            block.insert(block.begin() + 4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 1, 3});
        }
        block.insert(block.end(), {0, 0, 0, 16'777'216});
        const int32_t a = area(tree == 1 ? "TREE" : " ");
        restore_bytes(a, bytes_of_words(block));
        expect_no_report();
        KestroUsage usage;
        HUSAGE(a, usage);
        EXPECT_EQ(usage.live_elements, 1);
        EXPECT_EQ(usage.dead_elements, 16'777'216 - 2);  // slot 1 and the restored slot 2 aside
        EXPECT_LT(usage.bytes_admin, 1 << 20) << tree;
        EXPECT_EQ(words(a + 2 * 128), (std::vector<int32_t>{11, 12}));

        EXPECT_EQ(element(a), a + 1 * 128);  // the gap before the element
        const int32_t fresh = element(a);
        EXPECT_EQ(fresh, a + 3 * 128);
        if (tree == 1) {
            for (int32_t rel = 1; rel <= 7; ++rel) {
                int32_t related = 0;
                EXPECT_FALSE(HQTREE(fresh, rel, related)) << rel;  // nothing left of the stale links
            }
        }
        expect_no_report();
    }
}

struct Damage {
    const char* what;
    std::size_t word;  // in SmallTree::block
    int32_t value;
};

class DamagedBlock : public AreaDumpTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedBlock, IsRefusedWithNdfAndAnEmptyArea) {
    SmallTree tree;
    tree.block[GetParam().word] = GetParam().value;
    const int32_t a = area("TREE");
    const int32_t kept = element(a, 2, 2);
    restore_bytes(a, tree.bytes());
    expect_report(kestro_routine::HRTVAR, kestro_error::NDF);
    EXPECT_TRUE(empty(a));
    EXPECT_FALSE(HQEXST(kept));
    // The area is still usable.
    EXPECT_EQ(element(a), a + 128);
    expect_no_report();
}

INSTANTIATE_TEST_SUITE_P(
    AreaDump, DamagedBlock,
    ::testing::Values(Damage{"mark", 0, 233962}, Damage{"slot count too large", 1, 16'777'217},
                      Damage{"slot count negative", 1, -4}, Damage{"links beyond slots", 2, 5},
                      Damage{"tree flag", 3, 2}, Damage{"word count negative", 20, -1},
                      Damage{"word count too large", 20, 16'777'216}, Damage{"string count negative", 21, -1},
                      Damage{"slot word negative", 23, -1}, Damage{"slot zero", 23, 0},
                      Damage{"slot beyond the table", 23, 5}, Damage{"slots not ascending", 30, 1},
                      Damage{"string length negative", 25, -2},
                      Damage{"string length too large", 25, 65'536},
                      Damage{"link beyond the table", 11, 9}, Damage{"last member is free", 11, 3},
                      Damage{"member names no owner", 14, 0}, Damage{"owner names the member itself", 14, 2},
                      Damage{"next of a member is free", 12, 3},
                      Damage{"root with a sibling", 8, 2}, Damage{"owner of itself", 10, 1},
                      Damage{"member of a free owner", 14, 3}, Damage{"end record slot", 34, 2}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

// Two elements each the owner of the other (each the other's only member):
// every circle is right, but walks would never reach a root.
TEST_F(AreaDumpTest, OwnerCycleIsRefused) {
    SmallTree tree;
    // slot 1: next 1, previous 1, owner 2, last 2; slot 2: next 2, previous 2, owner 1, last 1.
    const std::array<int32_t, 8> links = {1, 1, 2, 2, 2, 2, 1, 1};
    std::copy(links.begin(), links.end(), tree.block.begin() + 8);
    const int32_t a = area("TREE");
    restore_bytes(a, tree.bytes());
    expect_report(kestro_routine::HRTVAR, kestro_error::NDF);
    EXPECT_TRUE(empty(a));
}

// Any single word of a block changed to any of a few values: the restore
// either gives a sound area or refuses the block and leaves it empty.
TEST_F(AreaDumpTest, DamageAnywhereNeverBreaksTheArea) {
    const int32_t a = area("TREE");
    for (std::size_t word = 0; word < SmallTree{}.block.size(); ++word) {
        for (int32_t value : {0, 1, 2, 3, 4, -1, 65'535, 0x0100'0001, 0x7fff'ffff}) {
            SmallTree tree;
            tree.block[word] = value;
            restore_bytes(a, tree.bytes());
            const std::size_t reports = kestro_reports().size();
            kestro_reports().clear();
            if (reports != 0) {
                EXPECT_TRUE(empty(a)) << word << " " << value;
                continue;
            }
            // Every tree of the area can be walked to its end and deleted.
            int32_t e = 0;
            int32_t visited = 0;
            while (HSCNAR(a, e)) {
                int32_t current = 0;
                int32_t step = 0;
                while (HSCNTR(e, current, step) && visited < 100) ++visited;
            }
            EXPECT_LT(visited, 100) << word << " " << value;
            EXPECT_FALSE(dump(a, "redump").empty());
            while (true) {
                e = 0;
                if (!HSCNAR(a, e)) break;
                HDLTEL(e);
            }
            expect_no_report();
        }
    }
}

}  // namespace
}  // namespace krv::testing
