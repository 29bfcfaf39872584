// The attribute calls of both families on the elements of the fixture
// database, opened for writing: K1 (KALL) carries a value of every kernel
// data type, T1 (TABS) the three kinds of table.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/current_element/element_files.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_callbacks.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/table_calls.h"
#include "tests/database/kernel/interface/interface_resets.h"

namespace krv::testing {
namespace {

constexpr int32_t kTexa = name_code("TEXA");
constexpr int32_t kDesc = name_code("DESC");  // WORL's, of up to 40 characters
constexpr int32_t kLoga = name_code("LOGA");
constexpr int32_t kLogb = name_code("LOGB");
constexpr int32_t kLogs = name_code("LOGS");
constexpr int32_t kInta = name_code("INTA");
constexpr int32_t kReala = name_code("REALA");
constexpr int32_t kReft = name_code("REFT");
constexpr int32_t kKint = name_code("KINT");
constexpr int32_t kKnam = name_code("KNAM");
constexpr int32_t kKnaf = name_code("KNAF");  // a dynamic name table
constexpr int32_t kKref = name_code("KREF");
// The code left both when the caller's field is too small for a value and when a value is too
// large to be stored.
constexpr int32_t kSizeTooSmall = 23;

// The counter is global because the callback is a plain function with no access to the fixture;
// SetUp puts it back to 0 for each test.
int error_reports = 0;
void count_report(int32_t code, std::string_view, int32_t, std::span<const int32_t, 2>) {
    // A report with code 0 is not counted as an error.
    if (code != 0) ++error_reports;
}

class AttributeCalls : public ElementFiles {
protected:
    void SetUp() override {
        ElementFiles::SetUp();
        make_database(kDbAccessUpdate);
        ASSERT_TRUE(open_database(kDbAccessUpdate, 1)) << db_last_error();
        error_reports = 0;
        // Installed after the database is open, so the count covers the calls of the test and not
        // the setup.
        db_callbacks().db_error_callback = count_report;
        // Each test starts with K1 as the current element; the attribute calls take no element, so
        // a test about W1 or T1 has to go there first.
        go_to(kK1);
    }
    void TearDown() override {
        // The callback is removed before the base class tears down, so count_report is no longer
        // installed while that runs or when the next test starts.
        reset_db_callbacks();
        ElementFiles::TearDown();
    }

    // A failed ASSERT here returns from go_to only; the calling test would go on with whatever
    // element is current.
    static void go_to(const Ref& element) { ASSERT_EQ(db_go_to_element(element), 1) << db_last_error(); }

    // The error the last call left, cleared; its detail text in detail.
    static int32_t taken_error(std::string* detail = nullptr) {
        const int32_t code = db_last_error();
        // The text is copied before db_clear_error, since the error state it is read from is about
        // to be reset.
        if (detail != nullptr) *detail = std::string(db_error_detail());
        db_clear_error();
        return code;
    }

    static std::string text_of(int32_t name, std::size_t room, int32_t& characters) {
        // The field is filled with # so that a character the call did not write can be told from a
        // blank it padded with.
        std::string field(room, '#');
        DGETS(name, field, characters);
        return field;
    }
};

TEST_F(AttributeCalls, ATextComesBackPaddedOrNotAtAll) {
    go_to(kW1);
    const std::string text = "twenty-five characters ok";
    int32_t characters = 0;
    DPUTS(kDesc, text, characters);
    ASSERT_EQ(taken_error(), 0);
    EXPECT_EQ(characters, 25);

    std::string detail;
    // A field of 10 for 25 characters is refused as a whole: no shortened text is written and all
    // ten # remain.
    EXPECT_EQ(text_of(kDesc, 10, characters), std::string(10, '#'));
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "GS:Given size is 10, required size is 25");
    // The 25 characters are followed by 5 blanks to fill the 30, and the count leaves the padding
    // out.
    EXPECT_EQ(text_of(kDesc, 30, characters), text + "     ");
    EXPECT_EQ(characters, 25);
    EXPECT_EQ(taken_error(), 0);

    std::string field(30, '#');
    EXPECT_EQ(db_get_string(kDesc, field, characters), 1);
    EXPECT_EQ(field, text + "     ");

    // The same text one character per word.
    std::vector<int32_t> letters(3, 0);
    int32_t length = 3;
    // The length goes in as the room, 3, and comes back as the size needed, 25, even though the
    // call fails and leaves the letters alone.
    DGETA(kDesc, letters, length);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "GAA:Given size is 3, required size is 25");
    EXPECT_EQ(length, 25);
    EXPECT_EQ(letters, std::vector<int32_t>(3, 0));
}

TEST_F(AttributeCalls, OneBlankStoresAnEmptyTextAndTooLongATextIsRefused) {
    go_to(kW1);
    int32_t characters = 0;
    DPUTS(kDesc, " ", characters);
    ASSERT_EQ(taken_error(), 0);
    EXPECT_EQ(characters, 0);
    EXPECT_EQ(text_of(kDesc, 4, characters), "    ");
    EXPECT_EQ(characters, 0);

    std::string detail;
    characters = 77;
    DPUTS(kDesc, std::string(513, 'x'), characters);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "PS:Given size is 513, required size is 77");
    EXPECT_EQ(db_put_string(kDesc, std::string(513, 'x'), characters), 0);
    EXPECT_EQ(taken_error(), kSizeTooSmall);
    const std::vector<int32_t> letters(513, 'y');
    DPUTA(kDesc, letters, 513);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "PAA:Given size is 513, required size is 512");
    // After the three refused writes the text is still the empty one stored at the start, so a
    // refusal does not touch the old value.
    text_of(kDesc, 4, characters);
    EXPECT_EQ(characters, 0);

    // A blank at the end of a longer text is kept: the count is 3, not 2. The padded field reads
    // the same either way, so the count alone shows it.
    DPUTA(kDesc, std::vector<int32_t>{'a', 'b', ' '}, 3);
    ASSERT_EQ(taken_error(), 0);
    EXPECT_EQ(text_of(kDesc, 4, characters), "ab  ");
    EXPECT_EQ(characters, 3);
}

TEST_F(AttributeCalls, LogicalsAreMinusOneForTheRoutineLayerAndOneForTheObjectLayer) {
    int32_t value = 5;
    DGETL(kLoga, value);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(db_get_logical(kLoga, value), 1);
    EXPECT_EQ(value, 1);
    // The routine layer's value is true by its lowest bit.
    for (const auto& [put, read] : std::vector<std::pair<int32_t, int32_t>>{{1, -1}, {0, 0}, {-1, -1}, {2, 0}}) {
        DPUTL(kLogb, put);
        ASSERT_EQ(taken_error(), 0) << put;
        DGETL(kLogb, value);
        EXPECT_EQ(value, read) << put;
    }
    DPUTL(kDbLockAttribute, -1);
    EXPECT_EQ(taken_error(), 0);
    DGETL(kDbLockAttribute, value);
    EXPECT_EQ(value, -1);
}

TEST_F(AttributeCalls, LogicalArraysPackIntoBits) {
    std::vector<int32_t> values(40, 9);
    // The count goes in as the room, 40, and comes back as the number of values, 3. The fourth
    // word must still hold its 9, as nothing is written past the values.
    int32_t count = 40;
    DGETLA(kLogs, values, count);
    ASSERT_EQ(taken_error(), 0);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::vector<int32_t>(values.begin(), values.begin() + 4), (std::vector<int32_t>{-1, 0, -1, 9}));

    std::string detail;
    std::vector<int32_t> short_values(2, 9);
    count = 2;
    // Room for 2 of 3 values is refused without writing the first two.
    DGETLA(kLogs, short_values, count);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "GLA:Given size is 2, required size is 3");
    EXPECT_EQ(short_values, std::vector<int32_t>(2, 9));

    // Any value that is not 0 is true for the object layer: -1 sets one bit,
    // not 31.
    std::vector<int32_t> put(40, 0);
    put[0] = -1;
    put[2] = 7;
    EXPECT_EQ(db_put_log_array(kLogs, put, 40), 1) << db_last_error();
    // The count was last used for the short room of 2, so it is set to the full room again before
    // this read.
    count = 40;
    EXPECT_EQ(db_get_log_array(kLogs, values, count), 1);
    std::vector<int32_t> expected(40, 0);
    // The 7 comes back as 1, because just one bit is stored for each value.
    expected[0] = expected[2] = 1;
    EXPECT_EQ(values, expected);

    // 1,024 values need a 33rd word: refused before the frame, unreported.
    const std::vector<int32_t> many(1024, 1);
    // The ring position and the report count are taken here and compared after both refused calls,
    // to show that neither call entered the ring or reached the callback.
    const int32_t position = db_error_state().db_call_ring.position;
    error_reports = 0;
    DPUTLA(kLogs, many, 1024);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "Given size is 32, required size is 32");
    EXPECT_EQ(db_put_log_array(kLogs, many, 1024), 0);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "PLA:Given size is 32, required size is 32");
    EXPECT_EQ(db_error_state().db_call_ring.position, position);
    EXPECT_EQ(error_reports, 0);
}

TEST_F(AttributeCalls, ReferencesAndTheSettingsBehindThem) {
    Ref reference{};
    DGETF(kDbSettingReference, reference);
    EXPECT_EQ(reference, kK1);
    DGETF(kDbOwnerAttribute, reference);
    EXPECT_EQ(reference, kW1);
    // Writing the owner raises no error in either family, yet the owner read afterwards is still
    // W1: the value is accepted and has no effect.
    DPUTF(kDbOwnerAttribute, kT1);
    EXPECT_EQ(taken_error(), 0);
    EXPECT_EQ(db_put_reference(kDbOwnerAttribute, kT1), 1);
    DGETF(kDbOwnerAttribute, reference);
    EXPECT_EQ(reference, kW1);

    // REFT may point at KALL and TABS only; the X form does not ask.
    DPUTF(kReft, kO1);
    EXPECT_NE(taken_error(), 0);
    DPUTX(kReft, kO1);
    EXPECT_EQ(taken_error(), 0);
    DPUTF(kReft, kT1);
    EXPECT_EQ(taken_error(), 0);
    EXPECT_EQ(db_get_reference(kReft, reference), 1);
    EXPECT_EQ(reference, kT1);

    int32_t value = 0;
    DGETI(kDbSettingHardType, value);
    EXPECT_EQ(value, name_code("KALL"));
    DGETI(kInta, value);
    EXPECT_EQ(value, -7);
    float real = 0;
    DGETR(kReala, real);
    // 1.5 and -0.25 have exact binary forms, so plain equality is enough here; a value such as 0.1
    // would need more care.
    EXPECT_EQ(real, 1.5f);
    DPUTR(kReala, -0.25f);
    EXPECT_EQ(db_get_real(kReala, real), 1);
    EXPECT_EQ(real, -0.25f);
    EXPECT_EQ(taken_error(), 0);
}

TEST_F(AttributeCalls, DefaultsOfTheType) {
    int32_t value = 0;
    DGETDI(kInta, value);
    EXPECT_EQ(value, -7);
    DGETDL(kLoga, value);
    EXPECT_EQ(value, -1);
    int32_t characters = 0;
    std::string field(8, '#');
    DGETDS(kTexa, field, characters);
    // The default is six characters long, so a field of 8 gets two blanks; the room of 2 further
    // down is refused with 6 as the required size.
    EXPECT_EQ(field, "abc de  ");
    EXPECT_EQ(taken_error(), 0);

    std::string detail;
    std::vector<int32_t> values(2, 9);
    int32_t count = 2;
    DGTDLA(kLogs, values, count);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "GDLA:Given size is 2, required size is 3");
    EXPECT_EQ(values, std::vector<int32_t>(2, 9));
    DGETDS(kTexa, std::span<char>(field).first(2), characters);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "GDS:Given size is 2, required size is 6");
}

TEST_F(AttributeCalls, TableAttributesOfBothFamilies) {
    go_to(kT1);
    const std::array<int32_t, 2> keys{5, 6};
    const std::array<int32_t, 1> data{9};
    DPUTIT(kKint, 1, keys, 2, data, 1);
    ASSERT_EQ(taken_error(), 0);
    std::array<int32_t, 2> read_keys{};
    std::array<int32_t, 4> read_data{};
    // key_count goes in as the room for keys. data_count goes in as 0 and the data word still
    // arrives, so it is not taken as a limit.
    int32_t key_count = 2;
    int32_t data_count = 0;
    DGETIT(kKint, 1, read_keys, key_count, read_data, data_count);
    ASSERT_EQ(taken_error(), 0);
    EXPECT_EQ(read_keys, keys);
    EXPECT_EQ(read_data[0], 9);
    std::array<int32_t, 3> flags{};
    int32_t count = 3;
    DGTITE(kKint, flags, count);
    EXPECT_EQ(taken_error(), 0);
    // One flag for each of the three table entries: entry 1, just written, is -1 and the two
    // others are 0.
    EXPECT_EQ(flags, (std::array<int32_t, 3>{-1, 0, 0}));
    DREMIT(kKint, 1);
    EXPECT_EQ(taken_error(), 0);

    int32_t characters = 0;
    EXPECT_EQ(db_put_name_table(kKnam, "PUMP", characters), 1) << db_last_error();
    std::string detail;
    std::string name(2, '#');
    DGTNTS(kKnam, name, characters);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    EXPECT_EQ(detail, "GNT:Given size is 2, required size is 4");
    EXPECT_EQ(name, "##");
    name.assign(6, '#');
    EXPECT_EQ(db_get_name_table(kKnam, name, characters), 1);
    EXPECT_EQ(name, "PUMP  ");
    std::vector<int32_t> letters(2, 0);
    int32_t length = 2;
    DGTNTA(kKnam, letters, length);
    EXPECT_EQ(taken_error(&detail), kSizeTooSmall);
    // The newline at the end belongs to the detail text of this call, and the comparison needs it.
    EXPECT_EQ(detail, "GANT:Given size is 2, required size is 4\n");
    int32_t name_length = 5;
    DPTNTA(kKnam, std::vector<int32_t>{'V', 'A', 'L', 'V', 'E'}, name_length);
    ASSERT_EQ(taken_error(), 0);
    letters.assign(8, 0);
    // The failed read used length for its room of 2, so it is set to the new room of 8; the call
    // then puts the name's 5 characters in it.
    length = 8;
    DGTNTA(kKnam, letters, length);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(std::vector<int32_t>(letters.begin(), letters.begin() + 5), (std::vector<int32_t>{'V', 'A', 'L', 'V', 'E'}));
    EXPECT_EQ(db_put_name_table(kKnaf, "SPARE", characters), 1) << db_last_error();
    // The table maps the name to the element that holds it.
    std::array<int32_t, 2> holder{};
    std::array<int32_t, 2> self{};
    ASSERT_EQ(db_get_reference(kDbSettingReference, self), 1);
    // This goes the other way from the reads above: it starts from the database and the name, not
    // the current element, and must find T1.
    EXPECT_EQ(db_get_name_table_entry(kDbno, kKnaf, "SPARE", 5, holder), 1) << db_last_error();
    EXPECT_EQ(holder, self);
    DREMNT(kKnaf);
    EXPECT_EQ(taken_error(), 0);

    const std::array<int32_t, 2> row{3, 4};
    DPUTFT(kKref, kK1, row, 2);
    ASSERT_EQ(taken_error(), 0);
    std::array<int32_t, 2> read_row{};
    int32_t row_count = 0;
    EXPECT_EQ(db_get_ref_table(kKref, kK1, read_row, row_count), 1);
    EXPECT_EQ(read_row, row);
    DPUTFT(kKref, kO1, row, 2);  // KREF may point at KALL only
    EXPECT_NE(taken_error(), 0);
    DREMFT(kKref);
    EXPECT_EQ(taken_error(), 0);
}

TEST_F(AttributeCalls, DefinitionsOfTheSchema) {
    int32_t value = 0;
    // KALH is a type whose hard type is KALL; asking for KALL's own hard type through the current
    // element gives KALL as well.
    DGETEL(name_code("KALH"), kDbSettingHardType, value);
    EXPECT_EQ(value, name_code("KALL"));
    EXPECT_TRUE(db_get_element_info(0, name_code("KALL"), kDbSettingPrimary, value));
    EXPECT_NE(value, 0);
    std::array<int32_t, 16> types{};
    // The count goes in as the room in the array and comes back as the number of entries found.
    int32_t count = 16;
    EXPECT_TRUE(db_get_element_list(name_code("WORL"), kDbListMembers, types, count));
    EXPECT_GT(count, 0);
    DGETAT(name_code("KALL"), kInta, kDbAttInfoType, value);
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(db_get_attribute_info(name_code("KALL"), name_code("NOCL"), kDbAttInfoExtraWord, value));
    std::array<int32_t, 64> names{};
    std::array<int32_t, 64> kinds{};
    count = 64;
    DGETAL(0, names, kinds, count);
    EXPECT_EQ(taken_error(), 0);
    EXPECT_GT(count, 10);
    // An unknown setting number answers false and leaves error 542, rather than giving a value of
    // 0.
    EXPECT_FALSE(db_get_element_info(0, name_code("KALL"), 12345, value));
    EXPECT_EQ(taken_error(), 542);
}

}  // namespace
}  // namespace krv::testing
