// The transfer file: records collected in the output sections, the text
// records cut into 13-character file records, and the binary file written
// (and, when a write fails, not left behind).
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "command_trace.h"
#include "drawings/isometric/extraction/iso_shortcuts.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/sheet_text_positions.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "platform/os/faults.h"
#include "support/temp_dir.h"
#include "system/files/file_types.h"
#include "system/files/file_utilities.h"
#include "system/memory/memory_areas.h"
#include "transfer_section_texts.h"

namespace krv::testing {
namespace {

std::vector<int32_t> words_of_text(std::string_view text) {
    std::vector<int32_t> words;
    for (char c : text) words.push_back(static_cast<unsigned char>(c));
    return words;
}

// A file record's characters, packed single characters unpacked.
std::string record_text(const IsoRecord& record) {
    std::string text;
    for (std::size_t w = 1; w < record.size(); ++w) {
        EXPECT_EQ(static_cast<uint32_t>(record[w]) >> 8, 0x202020U);
        text.push_back(static_cast<char>(record[w] & 0xff));
    }
    return text;
}

void name_second_font(bool named) {
    auto& field = iso_shared().fontFile6;
    const std::string_view name = named ? "FONT6      " : kNoFontFileField;
    std::copy(name.begin(), name.end(), field.begin());
}

TEST(TransferKeys, KeysAndCharactersPackLowByteFirst) {
    EXPECT_EQ(pack_key("PIPE"), 'P' | 'I' << 8 | 'P' << 16 | 'E' << 24);
    EXPECT_EQ(pack_key("    "), 538976288);
    EXPECT_EQ(pack_key("AB"), pack_key("AB  "));
    EXPECT_EQ(pack_char('S'), 0x20202053);
}

TEST(TransferTextRecords, TextsAreCutIntoThirteenCharactersARecord) {
    name_second_font(false);
    struct Case {
        std::string text;
        std::vector<std::string> records;
        bool secondFont = false;
    };
    const std::vector<Case> cases = {
        {"ABCDEFGHIJKLM", {"ABCDEFGHIJKLM"}},
        {"ABCDEFGHIJKLMN", {"ABCDEFGHIJKLM", "N            "}},
        {"", {"             "}},
        {"AB ", {"AB@          "}},
        {"A\nB", {"A $B         "}},
        // A line break inside an alternative-font run closes and reopens it,
        // unless the run closes right after the break.
        {"&~A\nB", {"&~A & $&~B   "}, true},
        {"&~A\n &", {"&~A & $ &    "}, true},
        {"&~A\nB", {"&~A $B       "}, false},
    };
    for (const Case& c : cases) {
        name_second_font(c.secondFont);
        const std::vector<int32_t> text = words_of_text(c.text);
        const std::vector<IsoRecord> records = text_file_records(-5, text);
        std::vector<std::string> shown;
        for (const IsoRecord& r : records) shown.push_back(record_text(r));
        EXPECT_EQ(shown, c.records) << "[" << c.text << "]";
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records[0][0], -5);
        for (std::size_t i = 1; i < records.size(); ++i) EXPECT_EQ(records[i][0], kContinuationKind);
    }
    name_second_font(false);
}

class TransferFile : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        FITINI();
        ISSARE();
        name_second_font(false);
        IsoSharedRecord& shared = iso_shared();
        shared.transferFileName.assign("/p1.trn");
        for (int32_t s = 1; s <= kTransferSections; ++s) reset_transfer_section(s);
        // One pipe on the add list, kept.
        for (int32_t list = kAddListIndex; list <= kSpoolAddListIndex; ++list) {
            HCRTEL(shared.area(IsoArea::DetailElements), 0, 0, shared.detailList[static_cast<std::size_t>(list)]);
        }
        const std::array<int32_t, 3> entry{12, 345, 641779};
        HADDIA(shared.detailList[kAddListIndex], 0, entry, 3);
        shared.pipeKept = -1;
        // The header: IOPT(1) to IOPT(140).
        std::vector<int32_t> header(140);
        for (int32_t k = 0; k < 140; ++k) header[static_cast<std::size_t>(k)] = 1000 + k;
        HADDIA(ISOSEC(1), 0, header, 140);
    }
    void TearDown() override {
        os::clear_faults();
        ISSEXI();
        iso_shared() = IsoSharedRecord{};
        CommandLineTest::TearDown();
    }
    static std::vector<IsoRecord> file_records() {
        const std::string bytes = read_whole_file("p1.trn");
        EXPECT_EQ(bytes.size() % 56, 0U);
        std::vector<IsoRecord> records(bytes.size() / 56);
        for (std::size_t r = 0; r < records.size(); ++r) {
            for (std::size_t w = 0; w < kIsoRecordWords; ++w) {
                const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + r * 56 + w * 4);
                records[r][w] = static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
            }
        }
        return records;
    }
    // The file TIDYUP writes of section 1 the long way, then the short way;
    // the section is left as it was.
    static std::vector<std::string> files_written_both_ways() {
        const int32_t length = HQLNIR(ISOSEC(1));
        std::vector<std::string> files;
        for (const bool shortcuts : {false, true}) {
            iso_set_shortcuts(shortcuts);
            iso_shared().pipeKept = -1;
            TIDYUP();
            int32_t status = 0;
            FICLU(iso_shared().transferToken, status);
            iso_shared().transferToken = kNoFileToken;
            HLENIR(ISOSEC(1), length);
            files.push_back(read_whole_file("p1.trn"));
            std::filesystem::remove("p1.trn");
        }
        iso_set_shortcuts(true);
        return files;
    }
    WorkingFolder working_folder{dir.path()};
};

TEST_F(TransferFile, TheFileIsTheHeaderTheRecordsAndTheEndRecord) {
    TXTREC(-5, "SOLTIRA MUVO ", 1);
    clear_iso_record(105);
    ISOREC()[13] = 7;
    BUFREC(1);
    clear_iso_record(-3);  // a negative kind is not a record
    BUFREC(1);
    TXTREC(4, "not a text", 1);  // nor a kind that is not negative
    TIDYUP();
    EXPECT_EQ(reported_lines(), "");
    EXPECT_EQ(iso_shared().runStopped, 0);
    const std::vector<IsoRecord> records = file_records();
    ASSERT_EQ(records.size(), 13U);
    for (int32_t w = 0; w < kIsoRecordWords; ++w) EXPECT_EQ(records[0][static_cast<std::size_t>(w)], 1000 + w);
    EXPECT_EQ(records[9][13], 1139);
    EXPECT_EQ(records[10][0], -5);
    EXPECT_EQ(records[10][1], 0x20202053);
    EXPECT_EQ(record_text(records[10]), "SOLTIRA MUVO@");
    EXPECT_EQ(records[11][0], 105);
    EXPECT_EQ(records[11][13], 7);
    IsoRecord end{};
    end[0] = 999;
    EXPECT_EQ(records[12], end);
}

// Long enough for several of the short way's pieces and a part one, with
// texts between the records: written both ways, the files are the same.
TEST_F(TransferFile, TheFileGatheredForFewerWritesIsTheBlockByBlockFile) {
    for (int32_t r = 0; r < 20000; ++r) {
        if (r % 7 == 0) {
            TXTREC(-6, "TEXT " + std::to_string(r), 1);
            continue;
        }
        clear_iso_record(105);
        for (std::size_t w = 1; w < kIsoRecordWords; ++w) ISOREC()[w] = r * 16 + static_cast<int32_t>(w);
        BUFREC(1);
    }
    const std::vector<std::string> files = files_written_both_ways();
    EXPECT_EQ(reported_lines(), "");
    EXPECT_GT(files[0].size(), 56U * 20000);
    EXPECT_TRUE(files[0] == files[1]);
}

// Text records turned into file records as they are written, against the
// conversion made whole first: line feeds inside and outside segments, a
// trailing blank, texts of 0, 12, 13, 14 and 40 characters, with and without
// the second font, in files written both ways.
TEST_F(TransferFile, TextsConvertedAsWrittenMakeTheFileOfTheWholeConversion) {
    const std::vector<std::string> texts{
        "", "A", "TWELVE CHARS", "THIRTEEN CHRS", "FOURTEEN CHARS", "FIRST LINE OF A TEXT\nSECOND LINE OF IT\n.",
        "TRAILING ", "&~ABCD\nEF &", "&~AB\n &X", "\n\n", "X&~A\n", "ENDS IN A LINE FEED\n"};
    for (const bool second_font : {false, true}) {
        name_second_font(second_font);
        const int32_t start = HQLNIR(ISOSEC(1));
        for (int32_t r = 0; r < 300; ++r) {
            const std::string& text = texts[static_cast<std::size_t>(r) % texts.size()];
            TXTREC(-6 - r % 3, text, 1);
            clear_iso_record(105);
            ISOREC()[1] = r;
            BUFREC(1);
        }
        const std::vector<std::string> files = files_written_both_ways();
        HLENIR(ISOSEC(1), start);
        EXPECT_EQ(reported_lines(), "");
        EXPECT_GT(files[0].size(), 56U * 600);
        EXPECT_TRUE(files[0] == files[1]) << second_font;
    }
}

TEST_F(TransferFile, NoKeptPipeWritesNoFile) {
    iso_shared().pipeKept = 0;
    TIDYUP();
    EXPECT_NE(reported_lines().find("No pipe was kept"), std::string::npos);
    EXPECT_NE(iso_shared().runStopped, 0);
    EXPECT_FALSE(std::filesystem::exists("p1.trn"));
    // In system mode the run stops without the message.
    iso_shared().runStopped = 0;
    iso_shared().systemMode = -1;
    TIDYUP();
    EXPECT_EQ(reported_lines(), "");
    EXPECT_NE(iso_shared().runStopped, 0);
}

TEST_F(TransferFile, AFullDiscLeavesNoFileForProduction) {
    for (int32_t i = 0; i < 200; ++i) TXTREC(-6, "A TEXT OF SOME LENGTH", 1);
    os::inject_fault(os::FaultedCall::write, 1, ENOSPC, true);
    TIDYUP();
    EXPECT_NE(reported_lines(), "");
    EXPECT_NE(iso_shared().runStopped, 0);
    EXPECT_EQ(iso_shared().transferToken, kNoFileToken);
    EXPECT_FALSE(std::filesystem::exists("p1.trn"));
}

TEST_F(TransferFile, AStaleTextCountReadsNoFurtherThanTheSection) {
    const std::array<int32_t, 4> stale{-6, 500, 'A', 'B'};
    HADDIA(ISOSEC(1), 0, stale, 4);
    TIDYUP();
    const std::vector<IsoRecord> records = file_records();
    // The text takes what follows it, the end record among it.
    ASSERT_GE(records.size(), 12U);
    EXPECT_EQ(records[10][0], -6);
    EXPECT_EQ(record_text(records[10]).substr(0, 2), "AB");
}

TEST_F(TransferFile, DetailPlotNamesReplaceThePlaceholder) {
    TXTREC(-100, "BEFORE", 1);
    TXTREC(kDetailPlotPlaceholder, "", 1);
    TXTREC(-101, "AFTER", 1);
    IsoSharedRecord& shared = iso_shared();
    DPLWRT();  // no table entry and no names: the placeholder goes
    auto kinds = [] {
        std::vector<int32_t> k;
        for (const auto& [kind, text] : section_texts(1, 140)) k.push_back(kind);
        return k;
    };
    EXPECT_EQ(kinds(), (std::vector<int32_t>{-100, -101}));

    TXTREC(kDetailPlotPlaceholder, "", 1);
    TXTREC(-102, "LAST", 1);
    HCRTEL(shared.area(IsoArea::TransferFile), 0, 0, shared.detailPlotNames);
    HADDS1(shared.detailPlotNames, 0, "plots/one.plt", 13);
    HADDS1(shared.detailPlotNames, 0, "two.plt", 7);
    IsoUserPosition box;
    box.words[1] = 1;
    box.words[2] = -5;
    box.words[3] = 5060;
    store_user_positions({box});
    DPLWRT();
    std::vector<std::pair<int32_t, std::string>> texts = section_texts(1, 140);
    EXPECT_EQ(texts, (std::vector<std::pair<int32_t, std::string>>{
                         {-100, "BEFORE"}, {-101, "AFTER"}, {-122, "/plots/one.plt"}, {-122, "/two.plt"}, {-102, "LAST"}}));
}

}  // namespace
}  // namespace krv::testing
