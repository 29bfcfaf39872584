// Renaming through a hierarchy, removing a name, and the references with
// their name texts, on the fixture's design database.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/companion_writes.h"
#include "database/changes/element_changes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/design_fixture.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// These tests rename elements through a hierarchy and keep a reference in step with the text that
// names its target. Each helper makes its element current before it reads or writes, as the calls
// under test work on the current element. The fixture's words() finds elements by their first
// names even after a rename, so the tests go on using those names as handles. Kernel errors are
// cleared or asserted to be zero inside the helpers, so that one step's error is not taken for the
// next one's.
constexpr int32_t kName = name_code("NAME");
constexpr int32_t kHeadReference = name_code("HREF");
constexpr int32_t kDescription = name_code("DESC");

// RENALL takes its texts with the length in the first word: "B1" becomes 2, 66, 49. The cast
// through unsigned char keeps characters above 127 from turning into negative words.
std::vector<int32_t> counted(std::string_view text) {
    std::vector<int32_t> words{static_cast<int32_t>(text.size())};
    for (const char c : text) words.push_back(static_cast<unsigned char>(c));
    return words;
}

class NameChanges : public DesignDatabase {
protected:
    std::string name_of(std::string_view element) const {
        DGOTO(words(element));
        std::array<int32_t, 120> text{};
        int32_t length = static_cast<int32_t>(text.size());
        DGTNTA(kName, text, length);
        // The error is looked at before it is cleared. A failed read therefore gives an empty name
        // and not whatever the buffer holds.
        const bool read = db_last_error() == 0;
        db_clear_error();
        std::string name;
        for (int32_t i = 0; read && i < length; ++i) name.push_back(static_cast<char>(text[static_cast<std::size_t>(i)]));
        return name;
    }
    void set_text(std::string_view element, std::string_view text) const {
        DGOTO(words(element));
        const std::vector<int32_t> all = counted(text);
        // DPUTA is given the length separately, so the leading count word is dropped.
        const std::vector<int32_t> characters(all.begin() + 1, all.end());
        DPUTA(kDescription, characters, static_cast<int32_t>(characters.size()));
        ASSERT_EQ(db_last_error(), 0);
    }
    // The result tells how the reference and the text compare. The kernel error must be zero
    // whatever the result is, so a mismatch is an answer and not an error.
    int32_t check(std::string_view element, int32_t mode) const {
        DGOTO(words(element));
        int32_t result = -1;
        DCHKTF(kHeadReference, kDescription, mode, result);
        EXPECT_EQ(db_last_error(), 0);
        return result;
    }
    ElementWords held(std::string_view element) const {
        DGOTO(words(element));
        ElementWords reference{};
        DGETF(kHeadReference, reference);
        db_clear_error();
        return reference;
    }
};

// RENALL starts at the current element and goes down through its members. "B1" is replaced inside
// longer names too, so /B1C1 becomes /PIPE-B1C1.
TEST_F(NameChanges, ATextIsReplacedThroughTheHierarchy) {
    DGOTO(words("/B1"));
    RENALL(counted("B1"), counted("PIPE-B1"));
    EXPECT_EQ(kernel_current(), words("/B1"));
    EXPECT_EQ(name_of("/B1"), "/PIPE-B1");
    EXPECT_EQ(name_of("/B1C1"), "/PIPE-B1C1");
    EXPECT_EQ(name_of("/B1C3"), "/PIPE-B1C3");
    EXPECT_EQ(name_of("/B2"), "/B2") << "outside the hierarchy";
    EXPECT_EQ(name_of("/E1"), "/E1");
}

TEST_F(NameChanges, ANameThatWouldGrowTooLongIsSkipped) {
    // 118 characters: two more fit, three do not.
    const std::string long_name = "/B2C1" + std::string(113, 'X');
    DGOTO(words("/B2C1"));
    int32_t characters = 0;
    ASSERT_TRUE(db_put_name_table(kName, long_name, characters));
    DGOTO(words("/B2"));
    // The new text is four characters longer, so the long name would grow from 118 to 122 and is
    // left alone. Its owner and its neighbour are still renamed, which shows that one skipped name
    // does not stop the rest.
    RENALL(counted("B2"), counted("B2-NEW"));
    EXPECT_EQ(name_of("/B2C1"), long_name);
    EXPECT_EQ(name_of("/B2"), "/B2-NEW");
    EXPECT_EQ(name_of("/B2C2"), "/B2-NEWC2");
    DGOTO(words("/B2"));
    RENALL(counted("B2-NEW"), counted("B2"));
    // The 113 X's hold 37 separate runs of three, and each replacement adds two characters. The
    // name would reach 118 + 74 = 192, so the growth has to be counted over all occurrences and
    // not just the first.
    RENALL(counted("XXX"), counted("YYYYY"));
    EXPECT_EQ(name_of("/B2C1"), long_name) << "the text occurs often: replaced everywhere, far too long";
}

// The kernel keeps a fixed name (539): the removal is refused and nothing
// else changes.
TEST_F(NameChanges, RemovingTheCurrentElementsNameTouchesNoOther) {
    DGOTO(words("/B2C2"));
    UNNAME();
    EXPECT_EQ(kernel_current(), words("/B2C2"));
    EXPECT_EQ(name_of("/B2C2"), "/B2C2");
    EXPECT_EQ(name_of("/B2C1"), "/B2C1");
}

// Mode 1 sets the reference from the text, mode 2 sets the text from the reference, and mode 3
// only reports. The steps share one element: the reference to /E1 gained by mode 1 survives the
// text that names nothing, and mode 2 then uses it to restore the text. The last check with mode 1
// answers 0 because both agree again.
TEST_F(NameChanges, AReferenceAndItsTextAreCheckedAndRepaired) {
    EXPECT_EQ(check("/B1", 1), 0) << "both empty";
    set_text("/B1", "/E1");
    EXPECT_EQ(check("/B1", 3), 5) << "no repair by this mode";
    EXPECT_EQ(held("/B1"), (ElementWords{}));
    EXPECT_EQ(check("/B1", 1), 1);
    EXPECT_EQ(held("/B1"), words("/E1")) << "the reference from the name";
    EXPECT_EQ(check("/B1", 1), 0);
    set_text("/B1", "/NOSUCH");
    EXPECT_EQ(check("/B1", 1), 2) << "the name names nothing";
    EXPECT_EQ(held("/B1"), words("/E1"));
    EXPECT_EQ(check("/B1", 2), 1);
    EXPECT_EQ(check("/B1", 1), 0) << "the name from the reference";
    // Attributes the element does not have.
    DGOTO(words("/B1"));
    int32_t result = -1;
    DCHKTF(name_code("XLEN"), kDescription, 1, result);
    EXPECT_EQ(result, 3);
    DCHKTF(kHeadReference, name_code("XLEN"), 1, result);
    EXPECT_EQ(result, 4);
    // An attribute without a companion is a plain put.
    DPUTTF(kHeadReference, words("/E2"));
    EXPECT_EQ(db_last_error(), 0);
    db_clear_error();
    EXPECT_EQ(held("/B1"), words("/E2"));
}

}  // namespace
}  // namespace krv::testing
