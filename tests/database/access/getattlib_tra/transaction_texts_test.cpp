// The transaction family's texts on a transaction database the fixture
// builds: /*TR > /TL > /OP1 (an operation) holding the message /M1 and the
// database entry /DB1.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "database/access/family_registration.h"
#include "database/access/getattlib/pseudo_dispatch.h"
#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/project/sysdblib/fixture/admin_databases.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// 14:30 on 5 March 2026.
constexpr std::array<int32_t, 4> kMoment{2026, 3, 5 * 24 + 14, 30 * 60};

// Builds one operation with a message and a database entry below it, and gives them the moments
// and codes that the tests read back. The transaction database must exist before its elements are
// made, and TRAPPG runs before any test asks for a text.
class TransactionTexts : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        make_transactions();
        // Placed after make_transactions so that a fatal failure in either step stops the set-up
        // before elements are made on a missing database.
        if (HasFatalFailure()) return;
        const ElementWords list = make(transactions, "TRLIST", "/TL");
        operation = make(list, "TROPER", "/OP1");
        message = make(operation, "TRMESG", "/M1");
        entry = make(operation, "TRDBEN", "/DB1");
        // The third word of the moment is 5 * 24 + 14 = 134 hours and the fourth 30 * 60 = 1800
        // seconds, which read back as day 5, 14:30.
        put_moment(operation, "DATECR", kMoment);
        put_moment(operation, "DATERD", {});  // a moment not yet come
        put_moment(message, "DATEMS", kMoment);
        put(operation, "TRSTYP", 6);
        put(operation, "TRDACC", 2);
        // 99 stands for no database type, so the entry tests a code without a text, while the
        // operation's 6 reads as PAST.
        put(entry, "TRSTYP", 99);
        put(entry, "TRDACC", 1);
        TRAPPG();
    }

    void put_moment(const ElementWords& element, std::string_view attribute, const std::array<int32_t, 4>& moment) {
        DGOTO(element);
        DPUTIA(pack_name(attribute), moment, static_cast<int32_t>(moment.size()));
        EXPECT_EQ(db_last_error(), 0) << attribute;
        // Cleared after each write, so that a failure is reported for its own attribute and not
        // again for the next.
        db_clear_error();
    }

    struct Answer {
        std::string text;
        // Tells an empty answer from no answer: a moment never given is found with an empty text
        // and status 0, an attribute the type lacks is not found and has status 201.
        bool found = false;
        int32_t status = -1;
    };

    // The family's answer through the text dispatcher, the element current.
    static Answer family_text(const ElementWords& element, std::string_view type, std::string_view attribute,
                              int32_t qualifier = 0) {
        DGOTO(element);
        std::array<int32_t, 40> words{};
        // A length left at -1 makes the loop below run zero times, so the text stays empty.
        int32_t length = -1;
        Answer answer;
        GATPTX(element, pack_name(type), pack_name(attribute), qualifier, words, length, answer.found,
               answer.status);
        for (int32_t i = 0; i < length; ++i) answer.text += static_cast<char>(words[static_cast<std::size_t>(i)]);
        return answer;
    }

    ElementWords operation{}, message{}, entry{};
};

TEST_F(TransactionTexts, MomentsTypesAndModesReadAsTheirTexts) {
    struct Case {
        const char* what;
        // Points at a member of the fixture, which SetUp has filled by the time the table is
        // built.
        const ElementWords* element;
        const char* type;
        const char* attribute;
        int32_t qualifier;
        Answer expected;
    };
    // DATCON has no moment of its own: the qualifier names the attribute to read, and one that is
    // not a moment, such as TRDACC, is refused with 201. A day below 10 is padded, so two spaces
    // stand before the 5.
    const Case cases[] = {
        {"a stored moment", &operation, "TROPER", "DATECR", 0, {"14:30  5 Mar 2026", true, 0}},
        {"a message's moment", &message, "TRMESG", "DATEMS", 0, {"14:30  5 Mar 2026", true, 0}},
        {"never given", &operation, "TROPER", "DATEAK", 0, {"", true, 0}},
        {"four zeros", &operation, "TROPER", "DATERD", 0, {"", true, 0}},
        {"not on the type", &message, "TRMESG", "DATECR", 0, {"", false, 201}},
        {"named by the qualifier", &operation, "TROPER", "DATCON", name_code("DATECR"),
         {"14:30  5 Mar 2026", true, 0}},
        {"qualifier not a moment", &operation, "TROPER", "DATCON", name_code("TRDACC"),
         {"", false, 201}},
        {"database type", &operation, "TROPER", "TRSTYP", 0, {"PAST", true, 0}},
        {"no such database type", &entry, "TRDBEN", "TRSTYP", 0, {"", true, 0}},
        {"access mode", &operation, "TROPER", "TRDACC", 0, {"Overwrite", true, 0}},
        {"an entry's access mode", &entry, "TRDBEN", "TRDACC", 0, {"Multiwrite", true, 0}},
        {"a type that names no database", &message, "TRMESG", "TRDACC", 0, {"", false, 201}},
    };
    for (const Case& c : cases) {
        const Answer answer = family_text(*c.element, c.type, c.attribute, c.qualifier);
        EXPECT_EQ(answer.text, c.expected.text) << c.what;
        EXPECT_EQ(answer.found, c.expected.found) << c.what;
        EXPECT_EQ(answer.status, c.expected.status) << c.what;
    }
}

TEST_F(TransactionTexts, TheGettersReadTheStoredMomentAndTheNamedOnesTextWhole) {
    std::array<int32_t, 10> values{};
    int32_t count = 0;
    int32_t status = -1;
    GATINT(operation, pack_name("TROPER"), pack_name("DATECR"), 0, 0, 0, values, count, status);
    EXPECT_EQ(status, 0);
    // The integer getter gives the four stored words, where the text getter formats them.
    ASSERT_EQ(count, 4);
    EXPECT_EQ((std::array<int32_t, 4>{values[0], values[1], values[2], values[3]}), kMoment);

    std::array<int32_t, 40> text{};
    int32_t length = -1;
    // The message is made current while the operation is asked about, so a getter that moved the
    // current element and did not restore it would be noticed.
    DGOTO(message);
    GATTXT(operation, pack_name("TROPER"), pack_name("DATCON"), name_code("DATECR"), text, length, status);
    EXPECT_EQ(status, 0);
    // max keeps a length of -1 from forming a range that ends before it begins.
    EXPECT_EQ(std::string(text.begin(), text.begin() + std::max(length, 0)), "14:30  5 Mar 2026");
    std::array<int32_t, 2> current{};
    DGETF(kDbSettingReference, current);
    EXPECT_EQ(current, message) << "the current element is as it was";

    // A room shorter than the date takes none of it.
    std::array<int32_t, 10> short_room{};
    // Starts as true, and length still holds the previous answer, so the false and the 0 expected
    // below must come from the call itself.
    bool found = true;
    DGOTO(operation);
    GATPTX(operation, pack_name("TROPER"), pack_name("DATECR"), 0, short_room, length, found, status);
    // The text has 17 characters and the room 10 words: the call refuses with 154 and leaves the
    // room all zeros instead of filling it with a cut date.
    EXPECT_EQ(status, 154);
    EXPECT_FALSE(found);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(short_room, (std::array<int32_t, 10>{}));
}

}  // namespace
}  // namespace krv::testing
