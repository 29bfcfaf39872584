// The text transfer file: line layouts of both families, the version found
// in the banner, the export and the import with its version conversion, and
// the cut-list names read back.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "drawings/isometric/transfer_text/transfer_text.h"
#include "runtime/output/streams_fixture.h"
#include "support/temp_dir.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace {

// Each character takes a word of its own, in the low byte, with blanks in the three bytes above
// it: 'A' becomes 0x20202041. The 13 words after the type hold at most 13 characters; a shorter
// text is filled up with blanks and a longer one is cut.
TransferRecord text_record(int32_t type, std::string_view text) {
    TransferRecord r{};
    r[0] = type;
    for (std::size_t w = 1; w < 14; ++w) r[w] = static_cast<int32_t>(0x20202000U | static_cast<unsigned char>(w - 1 < text.size() ? text[w - 1] : ' '));
    return r;
}

// Four characters go into one word, the first in the lowest byte, and a short key is filled with
// blanks: "FL" gives 0x20204C46. Characters after the fourth are dropped.
int32_t key(std::string_view k) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(i < k.size() ? k[i] : ' ')) << (8 * i);
    return static_cast<int32_t>(v);
}

// The record is taken by value because TRFLIN can change the record it is given, as the zero key
// words further down show. The caller's record stays as it was for later comparisons.
std::string line_of(TransferRecord r, std::string_view version) {
    std::string line;
    EXPECT_TRUE(TRFLIN(r, version, line));
    return line;
}

TEST(TransferLines, EachTypeHasItsColumnsInBothFamilies) {
    // Word 9 is a zero key, which shows as blanks in the expected lines, and the last value has
    // seven digits for a field six wide, which shows as six asterisks.
    TransferRecord general{105, 1, -22, 333, 4, 5, 6, 7, 8, 0, 11, key("BWD"), 13, 1234567};
    struct Case {
        TransferRecord record;
        std::string version;
        std::string line;
    };
    // The two families differ in where the type ends: column 5 for 11.3 and column 4 for 10.2 and
    // 10.3. A text starts in column 7 in both, so "   -5 " and "  -5  " are equally long. A text's
    // trailing blank is not written, and a number too wide for its field fills it with asterisks,
    // as 123456789 does in eight columns.
    const std::vector<Case> cases = {
        {text_record(-5, "SOLTIRA MUVO "), "11.3", "   -5 SOLTIRA MUVO"},
        {text_record(-5, "SOLTIRA MUVO "), "10.2", "  -5  SOLTIRA MUVO"},
        {{501, key("VALV"), key("FL"), key("GASK"), 1, 2, 3, 4, 5, 6, 7, 0, 0, 0}, "11.3",
         "  501 VALV,FL  ,GASK,       1       2       3       4       5       6       7       0       0       0"},
        {{3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 123456789}, "11.3",
         "    3        1       2       3       4       5       6       7       8       9      10      11      12********"},
        {general, "11.3",
         "  105          1       -22       333           4         5         6       7         8,      ,      11 ,BWD ,     13******"},
        {general, "10.3",
         " 105           1       -22       333           4         5         6       7     8,      ,      11 ,BWD ,     13******"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line_of(c.record, c.version), c.line) << c.version;
        if (c.record[13] > 999999 || c.record[13] == 123456789) continue;  // asterisks do not read back
        TransferRecord back{};
        int32_t type = 0;
        ASSERT_TRUE(line_type(c.line, type));
        ASSERT_TRUE(LINREC(c.line, type, c.version, back));
        EXPECT_EQ(back, c.record) << c.line;
    }
    // A general record's zero key words go out as blanks.
    TransferRecord zeros{};
    zeros[0] = 105;
    // TRFLIN changes the record in place, which the next two checks look at. The line itself is
    // not wanted, so it goes into a temporary string that lives until the end of this statement.
    EXPECT_TRUE(TRFLIN(zeros, "11.3", *std::make_unique<std::string>()));
    EXPECT_EQ(zeros[9], key("    "));
    EXPECT_EQ(zeros[11], key("    "));

    // The type is found without a version being given: -5 reads the same whether it ends in column
    // 4 or in column 5. A letter inside the number makes line_type fail, and a letter inside a
    // value makes LINREC fail.
    int32_t type = 0;
    EXPECT_TRUE(line_type("  -5  X", type));
    EXPECT_EQ(type, -5);
    EXPECT_TRUE(line_type("   -5 X", type));
    EXPECT_EQ(type, -5);
    EXPECT_FALSE(line_type("  x5  X", type));
    EXPECT_FALSE(LINREC("  105        1x", 105, "11.3", zeros));
}

TEST(TransferVersions, TheBannerNamesTheVersion) {
    // No banner at all counts as 10.2, and a banner without an Mk number still yields a version:
    // "MUVO muvo11" gives 10.5. The text after Mk is not always taken as it stands, since Mk1.0.0
    // gives 12.1.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "10.2"}, {"MUVO TALVERIN Mk10.3", "10.3"}, {"MUVO muvo11", "10.5"}, {"MUVO 10.4shell", "10.5"},
        {"MUVO TALVERIN Mk10.4", "10.4"}, {"SOLTIRA MUVO Mk11.3", "11.3"}, {"MUVO Mk11.6", "11.6"}, {"MUVO Mk1.0.0", "12.1"},
    };
    for (const auto& [banner, version] : cases) EXPECT_EQ(version_of_banner(banner), version) << banner;
    // The codes do not follow the order of the versions: 12.1 gives 102 while 11.5 gives 114.
    // Comparing two codes therefore does not tell which version is newer.
    EXPECT_EQ(transfer_version_code("12.1"), 102);
    EXPECT_EQ(transfer_version_code("11.5"), 114);
}

// Gives each test a 140-word header, kept as ten records of 14 words, and the means to put it at
// the head of a binary file (write_binary) or a text file (header_lines with write_lines). A test
// that needs other header values sets them in header_ before it calls either. The import method
// then runs a text file through TXTTRF and hands back what was written.
class TransferTextFiles : public OutputTest {
protected:
    void SetUp() override {
        OutputTest::SetUp();
        // Each word starts as its own number counted from 1, so that H(n) is n and a word that
        // moved or changed is seen. H(n) is header_[n - 1].
        for (int32_t k = 0; k < 140; ++k) header_[static_cast<std::size_t>(k)] = k + 1;
        header_[30] = 1;
        header_[126] = 0;
        header_[131] = 1;
    }
    std::string file(std::string_view name) const { return dir.file(name); }
    void write_binary(const std::string& name, const std::vector<TransferRecord>& records) const {
        int32_t token = 0;
        // A failed ASSERT leaves just this helper, not the test that called it, so the test runs
        // on with an incomplete file and its own checks fail too.
        ASSERT_TRUE(FHFIND(name, "NEW, WRITE", "SB", token));
        for (int32_t k = 0; k < 10; ++k) ASSERT_TRUE(FHWSEQ(token, std::span<const int32_t>(header_).subspan(static_cast<std::size_t>(k) * 14, 14), 14));
        for (const TransferRecord& r : records) ASSERT_TRUE(FHWSEQ(token, r, 14));
        FHLOSE(token, "KEEP");
    }
    std::vector<TransferRecord> read_binary(const std::string& name) const {
        const std::string bytes = read_whole_file(name);
        // A record is 14 words of 4 bytes, 56 in all. Bytes at the end that do not fill a record
        // are left out, so the count of records alone does not prove the exact file size.
        std::vector<TransferRecord> records(bytes.size() / 56);
        std::memcpy(records.data(), bytes.data(), records.size() * 56);
        return records;
    }
    static void write_lines(const std::string& name, const std::vector<std::string>& lines) {
        std::ofstream out(name);
        for (const std::string& l : lines) out << l << "\n";
    }
    std::vector<std::string> header_lines() const {
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < 10; ++k) {
            TransferRecord r{};
            std::copy_n(header_.begin() + static_cast<std::ptrdiff_t>(k * 14), 14, r.begin());
            lines.push_back(header_line(r));
        }
        return lines;
    }
    // Imports the text file; the code and the records written.
    std::pair<int32_t, std::vector<TransferRecord>> import(const std::string& text, int32_t* line = nullptr) const {
        int32_t in = 0;
        int32_t out = 0;
        EXPECT_TRUE(FHFIND(text, "OLD, READ", "ST", in));
        // Each import in a test gets a new output name, in1.trn, then in2.trn, so a second import
        // does not meet the first one's file. The counter is mutable because this method is const.
        const std::string name = file("in" + std::to_string(++imports_) + ".trn");
        EXPECT_TRUE(FHFIND(name, "NEW, WRITE", "SB", out));
        // Starts at a value that is not the success code 0, so a TXTTRF that left it unset would
        // not pass for a success.
        int32_t code = -1;
        int32_t number = 0;
        TXTTRF(out, in, false, code, number);
        // Both files are closed before the output is opened again by its name, so the records are
        // read after the writer is done with them.
        FHLOSE(in, "KEEP");
        FHLOSE(out, "KEEP");
        if (line != nullptr) *line = number;
        return {code, read_binary(name)};
    }
    std::array<int32_t, 140> header_{};
    mutable int32_t imports_ = 0;
};

TEST_F(TransferTextFiles, AnExportImportsToTheSameBytes) {
    // Both key words are filled here on purpose: a zero key goes out as blanks and would come back
    // as blanks, and the two binary files would then differ.
    TransferRecord general{105, 1, -22, 333, 4, 5, 6, 7, 8, key("FBD"), 11, key("BWD"), 13, 14};
    TransferRecord end{};
    end[0] = 999;
    write_binary(file("p1.trn"), {text_record(-5, "SOLTIRA MUVO "), text_record(-1, "Mk11.3"), text_record(-102, "/%MUVOWK%/p1"),
                                  general, {501, key("VALV"), key("FLAN"), key("GASK"), 1, 2, 3, 4, 5, 6, 7, 0, 0, 0}, end});
    int32_t binary = 0;
    int32_t text = 0;
    ASSERT_TRUE(FHFIND(file("p1.trn"), "OLD, READ", "SB", binary));
    ASSERT_TRUE(FHFIND(file("p1.txt"), "NEW, WRITE", "ST", text));
    int32_t code = -1;
    TRFTXT(binary, text, code);
    EXPECT_EQ(code, 0);
    FHLOSE(binary, "KEEP");
    FHLOSE(text, "KEEP");
    std::ifstream lines(file("p1.txt"));
    std::vector<std::string> got;
    // Cuts a carriage return at the end of the line, so the checks hold with either line ending.
    // For an empty line the search gives npos, npos + 1 is 0, and the result is empty.
    for (std::string l; std::getline(lines, l);) got.push_back(l.substr(0, l.find_last_not_of('\r') + 1));
    // Ten header lines and one line for each of the six records.
    ASSERT_EQ(got.size(), 16U);
    EXPECT_EQ(got[10], "   -5 SOLTIRA MUVO");
    EXPECT_EQ(got[11], "   -1 Mk11.3");
    EXPECT_EQ(got[15].substr(0, 5), "  999");

    const auto [import_code, records] = import(file("p1.txt"));
    EXPECT_EQ(import_code, 0);
    // in1.trn is the output of this test's first import. The files are compared as bytes, header
    // included.
    EXPECT_EQ(read_whole_file(file("in1.trn")), read_whole_file(file("p1.trn")));
}

TEST_F(TransferTextFiles, AnOlderVersionGetsTheCurrentBannerAndHeader) {
    header_[7] = 11;   // H(8)
    header_[3] = 1;    // H(4)
    header_[52] = 25;  // H(53): u 5, d 2
    std::vector<std::string> lines = header_lines();
    auto line = [](TransferRecord r, std::string_view version) { return line_of(r, version); };
    lines.push_back(line(text_record(-5, "MUVO TALVERIN"), "10.4"));
    lines.push_back(line(text_record(-1, " Mk10.4"), "10.4"));
    lines.push_back(line(text_record(-102, "/plot1"), "10.4"));
    lines.push_back(line(text_record(-103, "/sym"), "10.4"));
    lines.push_back(line(text_record(-6, "/P1"), "10.4"));
    TransferRecord end{};
    end[0] = 999;
    lines.push_back(line(end, "10.4"));
    write_lines(file("old.txt"), lines);
    const auto [code, records] = import(file("old.txt"));
    ASSERT_EQ(code, 0);
    // Ten header records and seven others from six input lines after the header: the banner's -5
    // and -1 lines become one -5 record, and a -119 record with its -1 record is added.
    ASSERT_EQ(records.size(), 17U);
    EXPECT_EQ(records[7 / 14][7], 0);
    EXPECT_EQ(records[0][3], 210);
    // Record 3, word 10 is header_[52], as 3 * 14 + 10 = 52. The value 25 set above has become
    // 182211.
    EXPECT_EQ(records[3][10], 1 + 10 * 1 + 100 * 2 + 1000 * 182);
    EXPECT_EQ(records[10], text_record(-5, "MUVO Mk11.3"));
    EXPECT_EQ(records[11], text_record(-102, "/plot1"));
    // No font record: one is put before the first record past the plot name.
    EXPECT_EQ(records[12], text_record(-119, "/%MUVOEXE%/f0"));
    EXPECT_EQ(records[13], text_record(-1, "100611901"));
    EXPECT_EQ(records[14], text_record(-103, "/sym"));
    EXPECT_EQ(records[16], end);
}

TEST_F(TransferTextFiles, AFileWithoutABannerIsTheOldestVersion) {
    std::vector<std::string> lines = header_lines();
    // The type ends in column 4 on this line and in column 5 on the next; both are read in the
    // same file.
    lines.push_back("  -6  A$B");
    lines.push_back("  999");
    write_lines(file("old.txt"), lines);
    const auto [code, records] = import(file("old.txt"));
    ASSERT_EQ(code, 0);
    // Ten header records, the two lines of the file, and a banner put before them, here as a -5
    // and a -1 record. The text A$B also gains a blank before its $.
    ASSERT_EQ(records.size(), 14U);
    EXPECT_EQ(records[10], text_record(-5, "MUVO TALVERIN"));
    EXPECT_EQ(records[11], text_record(-1, " Mk11.3"));
    EXPECT_EQ(records[12], text_record(-6, "A $B"));
}

TEST_F(TransferTextFiles, MalformedFilesStopTheImportWithTheirCode) {
    std::vector<std::string> lines = header_lines();
    // Nine header lines are one too few and give code 6, apart from the 5 of a line that cannot be
    // read.
    lines.pop_back();
    write_lines(file("short.txt"), lines);
    EXPECT_EQ(import(file("short.txt")).first, 6);

    lines = header_lines();
    lines.push_back("   -5 SOLTIRA MUVO");
    lines.push_back("   -1 Mk11.3");
    lines.push_back("  1x5         1");
    lines.push_back("  999");
    write_lines(file("bad.txt"), lines);
    EXPECT_EQ(import(file("bad.txt")).first, 5);
    // The type now reads as 105 and the last value does not, which gives the same code as an
    // unreadable type. The reported number counts from 1 and includes the header: ten header
    // lines, two banner lines, then this one, 13.
    lines[12] = "  105         1        xx";
    write_lines(file("bad.txt"), lines);
    int32_t number = 0;
    EXPECT_EQ(import(file("bad.txt"), &number).first, 5);
    EXPECT_EQ(number, 13);
}

TEST_F(TransferTextFiles, TheCutListNamesComeFromTheirRecordsAndTheBlock) {
    std::vector<std::string> lines = header_lines();
    lines.push_back("   -5 SOLTIRA MUVO");
    lines.push_back(" -105 /%MUVOWK%/iso");
    lines.push_back("   -1 .msg");
    lines.push_back(" -116 /cut.lst");
    lines.push_back("  999");
    lines.push_back("IPPCUTP");
    lines.push_back("/%MUVOEXE%/ippformat.txt");
    lines.push_back("FORMAT LINE");
    write_lines(file("cut.txt"), lines);
    int32_t token = 0;
    ASSERT_TRUE(FHFIND(file("cut.txt"), "OLD, READ", "ST", token));
    std::array<std::string, 3> names;
    bool found = false;
    TXTCUT(token, names, found);
    FHLOSE(token, "KEEP");
    EXPECT_TRUE(found);
    // The first name is the -105 text joined with the -1 text that follows it, the second is the
    // -116 text, and the third is the line after IPPCUTP, which stands past the 999 record. The
    // %...% references are handed back unexpanded.
    EXPECT_EQ(names, (std::array<std::string, 3>{"/%MUVOWK%/iso.msg", "/cut.lst", "/%MUVOEXE%/ippformat.txt"}));
}

}  // namespace
}  // namespace krv::testing
