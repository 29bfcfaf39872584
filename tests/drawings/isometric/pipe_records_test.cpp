// The fixed records of a pipe in output section 2: their words from the
// writers' arguments and the walk's words, the trim records of an
// equipment-trim run, the part-component levels, and the information word
// and end welds read from components of the sample.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "command_trace.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/change_query_entries.h"
#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/iso_name_codes.h"
#include "drawings/isometric/extraction/component_texts.h"
#include "drawings/isometric/extraction/pipe_records.h"
#include "drawings/isometric/extraction/transfer_file.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "project_commands_fixture.h"
#include "system/files/file_types.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"
#include "transfer_section_texts.h"

namespace krv::testing {
namespace {

constexpr std::array<float, 3> kA{100.0F, -0.009F, 0.019F};
constexpr std::array<float, 3> kB{400.0F, 400.0F, 0.0F};
constexpr std::array<float, 3> kOrigin{0.0F, 0.0F, 0.0F};
constexpr std::array<float, 3> kEnd{300.0F, 400.0F, 0.0F};

// The 14-word records of section 2 (text records shown by kind and count).
std::vector<IsoRecord> section_records() {
    std::vector<IsoRecord> records;
    const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
    std::size_t at = 0;
    while (at < words.size()) {
        IsoRecord record{};
        if (words[at] < 0) {
            record[0] = words[at];
            record[1] = words[at + 1];
            at += 2 + static_cast<std::size_t>(words[at + 1]);
        } else {
            for (std::size_t w = 0; w < kIsoRecordWords; ++w) record[w] = words[at + w];
            at += kIsoRecordWords;
        }
        records.push_back(record);
    }
    return records;
}

IsoRecord record_of(std::initializer_list<int32_t> words) {
    IsoRecord record{};
    std::size_t w = 0;
    for (int32_t word : words) record[w++] = word;
    return record;
}

const int32_t kBlanks = pack_key("    ");

class PipeRecords : public CommandLineTest {
protected:
    void SetUp() override {
        CommandLineTest::SetUp();
        FITINI();
        ISSARE();
        reset_transfer_section(kPipeSection);
        iso_walk() = {};
    }
    void TearDown() override {
        ISSEXI();
        iso_shared() = IsoSharedRecord{};
        ISOOPT() = IsoOptions{};
        iso_walk() = {};
        CommandLineTest::TearDown();
    }
};

TEST(PipeRecordWords, PositionsTruncateAndPackedWordsFollowTheirDigits) {
    EXPECT_EQ(position_word(-0.009F), 0);
    EXPECT_EQ(position_word(0.019F), 1);
    EXPECT_EQ(position_word(-1234.567F), -123456);
    EXPECT_EQ(rounded_position_word(-1234.567F), -123457);

    IsoOptions& options = ISOOPT();
    const IsoOptions saved = options;
    options.itemCodeModes[1] = 2;
    options.itemCodeModes[3] = 5;
    struct Case {
        int32_t kind, a;
        float r;
        int32_t c, m, word;
    };
    for (const Case& c : {Case{45, 3, 2.5F, 1, 10, 1010253}, Case{45, 13, 150.07F, 12, 0, 25003},
                          Case{75, 0, 0.0F, 0, 0, 2000000}, Case{75, 0, 0.0F, 0, 11, 1100000},
                          Case{95, 1, 1.0F, 0, -1, 5000101}, Case{90, 0, 0.0F, 0, 0, 0}}) {
        EXPECT_EQ(component_packed_word(c.kind, c.a, c.r, c.c, c.m), c.word) << c.kind << " " << c.r;
    }
    options = saved;

    struct Quantity {
        float real;
        int32_t integer, word;
    };
    for (const Quantity& q : {Quantity{2.5F, 0, 25000}, Quantity{2.3F, 0, 25000}, Quantity{3.0F, 0, 3},
                              Quantity{0.0F, 0, 1}, Quantity{0.5F, 0, 1}, Quantity{0.0F, 4, 0},
                              Quantity{0.5F, 4, 5000}}) {
        EXPECT_EQ(material_quantity_word(q.real, q.integer), q.word) << q.real << " " << q.integer;
    }
}

TEST_F(PipeRecords, EachWriterPutsItsWordsWhereTheGeneratorReadsThem) {
    const int32_t key = pack_key("ELBO");
    BASREC(35, kA, kB, 100, 7, pack_key("CS  "), 1, 2.5F, 2, 0, key, 13, 14);
    GASREC(kA, kB, 100, 8, 1.5F, 11, key, 3);
    WLDREC(kA, kB, 80, key, 2, 17, 3, 45);
    ZERREC(100, 80, key);
    ZERRC1(kA, kB, 80, key);
    DIMREC(kA, 4, key, 21);
    iso_walk().flowAgainst = -1;
    FLOREC(149, kA, key);
    RDMREC(151, kA, kB, 9, key);
    RDMREC(153, kA, kB, 9, key);
    iso_walk().roundedOrigin = {12500.0F, -1499.0F, 0.0F};
    AXEREC();
    REC250(name_code("VALV"), 0);
    REC250(name_code("BEND"), 75);
    REC250(name_code("NOSUCH"), 0);  // outside the table: nothing
    const std::vector<IsoRecord> expected{
        record_of({35, 10000, 0, 1, 40000, 40000, 0, 100, 7, pack_key("CS  "), 20251, key, 13, 14}),
        record_of({110, 10000, 0, 1, 40000, 40000, 0, 100, 8, 0, 1100150, key, 0, 3}),
        record_of({120, 10000, 0, 1, 40000, 40000, 0, 80, 0, 0, 3000045, key, 17, 2}),
        record_of({0, 0, 0, 0, 0, 0, 0, 100, 80, key, 0, kBlanks, 0, 0}),
        record_of({0, 10000, 0, 1, 40000, 40000, 0, 80, 0, key, 0, key, 0, 0}),
        record_of({149, 10000, 0, 1, 4, 0, 0, 0, 0, 0, 0, key, 0, 21}),
        record_of({149, 10000, 0, 1, 0, 0, 0, 0, 0, 0, 0, key, 0, 0}),
        record_of({151, 10000, 0, 1, 40000, 40000, 0}),
        record_of({153, 10000, 0, 1, 40000, 40000, 0, 0, 0, 0, 0, key, 0, 900}),
        record_of({300, 13, -1, 0}),
        record_of({250, 0, 6, 130, 0, 0, 0, 0, 0, kBlanks, 0, kBlanks, 0, 0}),
        record_of({250, 75, 2, 0, 0, 0, 0, 0, 0, kBlanks, 0, kBlanks, 0, 0}),
    };
    EXPECT_EQ(section_records(), expected);
}

TEST_F(PipeRecords, PartComponentLevelsNestAndCloseInnermostFirst) {
    PCOREC(kA, 50, name_code("PCOM"), "OUTER");
    PCOREC(kB, 25, name_code("SHU"), "");
    EXPECT_EQ(part_component_level(), 2);
    PCPREC();
    PCPREC();
    PCPREC();  // no level open: nothing
    EXPECT_EQ(part_component_level(), 0);
    const int32_t pcom = pack_key("PCOM");
    const int32_t shu = pack_key("SHU ");
    const std::vector<IsoRecord> expected{
        record_of({200, 10000, 0, 1, 10000, 0, 1, 50, 0, 0, 0, pcom}),
        record_of({-75, 5}),
        record_of({200, 40000, 40000, 0, 40000, 40000, 0, 25, 0, 0, 0, shu}),
        record_of({201, 40000, 40000, 0, 40000, 40000, 0, 25, 0, 0, 0, shu}),
        record_of({201, 10000, 0, 1, 10000, 0, 1, 50, 0, 0, 0, pcom}),
    };
    EXPECT_EQ(section_records(), expected);
}

// An equipment-trim run writes trim material for what carries its own
// material and nothing for the rest, nor welds or end welds.
TEST_F(PipeRecords, ATrimRunWritesTrimMaterialInPlaceOfComponents) {
    iso_shared().equipmentTrim = -1;
    IsoWalkWords& walk = iso_walk();
    walk.boreWords = {50, 25, 0, 0};
    BASREC(75, kOrigin, kEnd, 100, 7, 0, 0, 0.0F, 0, 0, 0, 0, 0);
    EXPECT_EQ(walk.boreWords, (std::array<int32_t, 4>{}));
    walk.boreWords = {0, 0, 65, 1};
    BASREC(100, kOrigin, kEnd, 100, 8, 0, 0, 0.0F, 0, 0, 0, 0, 0);
    BASREC(31, kOrigin, kEnd, 100, 9, 0, 0, 0.0F, 0, 0, 0, 12000, 0);
    BASREC(30, kOrigin, kEnd, 100, 9, 0, 0, 0.0F, 0, 0, 0, 0, 0);   // no class
    BASREC(75, kOrigin, kEnd, 100, 9, 0, 0, 0.0F, 0, 10, 0, 0, 0);  // no own material
    GASREC(kOrigin, kEnd, 100, 10, 0.0F, 0, 0, 0);
    TRMREC(115, kOrigin, kOrigin, 16, 11, 0, 4, 89.6F);
    WLDREC(kOrigin, kEnd, 80, 0, 0, 0, 0, 0);
    int32_t connection = name_code("BWD");
    PSKREC(kOrigin, 80, connection);
    // |AB| = 500 mm.
    const std::vector<IsoRecord> expected{
        record_of({161, 0, 0, 0, 0, 50, 25, 100, 7, 0, 1, pack_key("VALV"), 0, 2}),
        record_of({161, 50000, 0, 0, 0, 0, 0, 65, 8, 0, 0, pack_key("PIPE"), 0, 2}),
        record_of({161, (50000 - 1200000) * 2, 0, 0, 0, 0, 0, 100, 9, 0, 0, pack_key("PIPE"), 0, 2}),
        record_of({161, 0, 0, 0, 0, 0, 0, 100, 10, 0, 1, pack_key("GASK"), 0, 2}),
        record_of({161, 0, 0, 0, 0, 0, 0, 16, 11, 0, 4, pack_key("BOLT"), 90, 2}),
    };
    EXPECT_EQ(section_records(), expected);
}

TEST(ComponentWeldRecords, ElevenNumbersARecordTheThirteenthInWordThreeOfTheSecond) {
    std::vector<int32_t> numbers;
    for (int32_t n = 1; n <= 13; ++n) numbers.push_back(100 + n);
    const std::vector<IsoRecord> records = component_weld_records(numbers);
    const int32_t blank = pack_char(' ');
    const std::vector<IsoRecord> expected{
        record_of({251, 101, 102, 103, 104, 105, 106, 107, 108, blank, 109, blank, 110, 111}),
        record_of({251, 112, 113, 0, 0, 0, 0, 0, 0, blank, 0, blank, 0, 0}),
    };
    EXPECT_EQ(records, expected);
    EXPECT_EQ(component_weld_records(std::vector<int32_t>{7}).size(), 1U);
}

// ---- read from the sample's components, in a child process

std::string words_of(const IsoRecord& record) {
    std::string line;
    for (int32_t word : record) line += std::to_string(word) + " ";
    return line;
}

int information_word_checks() {
    ISSARE();
    reset_transfer_section(kPipeSection);
    check_output_line("--- checks");
    // The head of /P2/B2 points down, its tail runs along the flow.
    go_to_reference(sample_element("/P2/B2"));
    check_output_line(std::to_string(INFO14(1, 1)) + " [" + iso_walk().skewDirection + "]");
    iso_walk().flowAgainst = -1;
    check_output_line(std::to_string(INFO14(0, 0)) + " [" + iso_walk().skewDirection + "]");
    iso_walk().flowAgainst = 0;
    type_command_line("HDIR E 53.1301 N");
    check_output_line(std::to_string(INFO14(1, 0)) + " [" + iso_walk().skewDirection + "]");
    // A shop elbow's end welds: the unset type is welded as "NULL" and made
    // that in the caller's word, a slip-on flange end is a kind 105 record,
    // the null type writes nothing.
    go_to_reference(sample_element("/P2-E1"));
    const std::array<float, 3> at{1.0F, 2.0F, 3.0F};
    struct End {
        const char* name;
        int32_t type;
    };
    for (const End& end : {End{"UNSET", name_code("UNSET")}, End{"FLSO", name_code("FLSO")},
                           End{"NUL", name_code("NUL")}, End{"BWD", name_code("BWD")}}) {
        int32_t connection = end.type;
        PSKREC(at, 50, connection);
        if (connection == name_code("NULL")) check_output_line(std::string(end.name) + " made NULL");
    }
    for (const IsoRecord& record : [] {
             std::vector<IsoRecord> records;
             const std::span<int32_t> words = HQIXIR(ISOSEC(kPipeSection));
             for (std::size_t at = 0; at + kIsoRecordWords <= words.size(); at += kIsoRecordWords) {
                 IsoRecord r{};
                 for (std::size_t w = 0; w < kIsoRecordWords; ++w) r[w] = words[at + w];
                 records.push_back(r);
             }
             return records;
         }()) {
        check_output_line(words_of(record));
    }
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

class PipeRecordsOnTheSample : public ProjectCommands {};

TEST_F(PipeRecordsOnTheSample, TheInformationWordAndEndWeldsReadTheComponent) {
    const Outcome outcome = check_on_design(information_word_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string null_key = std::to_string(pack_key("NULL"));
    const std::string flso_key = std::to_string(pack_key("FLSO"));
    const std::string bwd_key = std::to_string(pack_key("BWD "));
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "10612 []\n"
              "2 []\n"
              "112 [N 36.87 E]\n"
              "UNSET made NULL\n"
              "120 100 200 300 100 200 300 50 0 0 0 " + null_key + " 0 1 \n"
              "105 100 200 300 100 200 300 50 0 " + std::to_string(kBlanks) + " 0 " + flso_key + " 0 1 \n"
              "120 100 200 300 100 200 300 50 0 0 0 " + bwd_key + " 0 1 \n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

// The extra material of a component with its change marker, a handle and a
// component's change marker, on the sample's shop elbow after this session
// gave it an extra-material item and made it a field component.
int material_checks() {
    ISSARE();
    reset_transfer_section(kPipeSection);
    reset_transfer_section(kMaterialTextSection);
    // The sample's item codes hold no "/": they are taken as they stand.
    ISOOPT().optionTrace[0] = -1;
    start_pipe_items();
    check_output_line("--- checks");
    const auto gasket = sample_element("/A1-GASK-50");
    const auto elbow = sample_element("/P2-E1");
    int32_t database = 0;
    DFTONO(elbow, database);
    // The state the project was built in is the comparison point.
    check_output_line(std::string("compared: ") + (CSEADD(database, 0, 1) ? "yes" : "no"));
    go_to_reference(elbow);
    // A null entry is passed over.
    const std::array<int32_t, 4> extra{0, 0, gasket[0], gasket[1]};
    const bool put = db_put_ref_array(name_code("XMTREF"), extra, 2) != 0 && db_put_logical(iso_names::kShop, 0) != 0;
    db_clear_error();
    check_output_line(std::string("changed: ") + (put ? "yes" : "refused"));
    ISOOPT().IOPT[88] = 1;
    MTOREC(50, 11, "SPOOL-1", false);
    constexpr std::array<float, 3> at{1.0F, 2.0F, 3.0F};
    HANREC(at, 50, 7, 1, std::array<int32_t, 4>{'H', 'A', 'N', 'D'});
    REC253(current_reference(), current_element_type());
    for (const IsoRecord& record : section_records()) check_output_line(words_of(record));
    ISSEXI();
    check_output_line("--- end");
    return 0;
}

class MaterialRecordsOnTheSample : public ProjectCommands {};

TEST_F(MaterialRecordsOnTheSample, ExtraMaterialHandlesAndChangeMarkersReadTheComponent) {
    const Outcome outcome = check_on_design(material_checks);
    ASSERT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    const std::string blanks = std::to_string(kBlanks);
    // The item: bore 2 inches in sixteenths from its specification, the
    // pipe's first item with no short material text, quantity 1,
    // "MISC", field. Its marker and the elbow's are every word 1, as the
    // elbow was made after the comparison point; the handle's information
    // word says field, with the flow. The item's specification, the first
    // met, is named before it (kind -26, "A1").
    EXPECT_EQ(checks_of(outcome.out),
              "--- checks\n"
              "compared: yes\n"
              "changed: yes\n"
              "-26 2 0 0 0 0 0 0 0 0 0 0 0 0 \n"
              "160 0 0 0 0 0 0 32 1 " + blanks + " 1 " + std::to_string(pack_key("MISC")) + " 0 2 \n"
              "253 1 1 1 1 1 1 1 1 " + blanks + " 1 " + blanks + " 1 1 \n"
              "150 100 200 300 0 0 0 50 7 0 100000 " + std::to_string(pack_key("HAND")) + " 0 12 \n"
              "253 1 1 1 1 1 1 1 1 " + blanks + " 1 " + blanks + " 1 1 \n"
              "--- end\n");
}

}  // namespace
}  // namespace krv::testing
