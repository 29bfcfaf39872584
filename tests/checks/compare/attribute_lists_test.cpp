// Attribute lists: the registry, labels, entries of both types, copies and
// the packed form read from a schematic database.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "checks/compare/comparison_area.h"
#include "checks/compare/comparison_markers.h"
#include "checks/compare/comparison_name_sets.h"
#include "checks/compare/gh_attrlist/attribute_lists.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

using namespace attribute_list_status;

// Tests that expect kNotRegistered depend on this name staying unknown, so no test may register
// it.
constexpr int32_t kNeverRegistered = name_code("NOSUCH");

// Each test starts with one empty, unlabelled list in the comparison area and the comparison name
// sets registered. Tests change it through the AL calls and check it with text_entry and count,
// which fold a status into their result so that one expectation covers both.
class AttributeLists : public ::testing::Test {
protected:
    void SetUp() override {
        ALINIT(CMSPAR());
        // The sets must be registered before a list can take entries in them: ALSETA refuses an
        // unregistered name.
        register_comparison_name_sets();
        int32_t status = -1;
        ALCREA(list_, status);
        ASSERT_EQ(status, 0);
    }
    void TearDown() override {
        int32_t status = 0;
        // The check keeps TearDown from freeing a list that was never created or that a test has
        // already freed.
        if (ALCHK(list_)) ALFREE(list_, status);
    }

    // Entry n of a text set as key=value/type, or the status.
    std::string text_entry(int32_t list, int32_t name, int32_t n) const {
        std::array<char, 120> key{};
        std::array<char, 120> value{};
        int32_t key_length = 0;
        int32_t value_length = 0;
        int32_t type = -1;
        int32_t status = -1;
        ALNTHA(list, name, n, key, key_length, value, value_length, type, status);
        // Failures come back as text, so a test can expect "status 101" just as it expects an
        // entry.
        if (status != 0) return "status " + std::to_string(status);
        return std::string(key.data(), static_cast<std::size_t>(key_length)) + "=" +
               std::string(value.data(), static_cast<std::size_t>(value_length)) + "/" + std::to_string(type);
    }
    int32_t count(int32_t name) const {
        int32_t n = -1;
        int32_t status = -1;
        ALNATT(list_, name, n, status);
        // An error is moved below -1000, where it cannot be taken for a count of entries; a test
        // subtracts the status constant in the same way to expect it.
        return status == 0 ? n : -1000 - status;
    }

    int32_t list_ = 0;
};

TEST_F(AttributeLists, RegistrationsAreKeptOnceWithTheirType) {
    int32_t status = 0;
    // Registering a name again with its own type is reported but harmless, while another type is
    // refused as a conflict. The value 5 used further down is no set type at all.
    ALRGNS(kComparisonSet, kTextNameSet, status);
    EXPECT_EQ(status, kRegisteredAlready);
    ALRGNS(kComparisonSet, kIntegerNameSet, status);
    EXPECT_EQ(status, kOtherType);
    ALRGNS(name_code("BADTYP"), 5, status);
    EXPECT_EQ(status, kBadType);
    int32_t type = 0;
    ALNSTY(kInternalSet, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(type, kIntegerNameSet);
    ALNSTY(kNeverRegistered, type, status);
    EXPECT_EQ(status, kNotRegistered);
    int32_t registered = 0;
    // The count is asked for and not assumed, as names stay registered beyond those this test
    // knows of. Positions run from 1 to the count, so the two reads below fall just outside either
    // end.
    ALNRNS(registered, status);
    int32_t name = 0;
    ALNTHR(registered + 1, name, type, status);
    EXPECT_EQ(status, kBadRegistration);
    ALNTHR(0, name, type, status);
    EXPECT_EQ(status, kBadRegistration);
}

TEST_F(AttributeLists, KeysIgnoreTrailingBlanksButNotLetterCase) {
    int32_t status = -1;
    ALSETA(list_, kComparisonSet, "A", "first", 1, status);
    // The key matches "A" despite its blanks, so this replaces both the value and the type of the
    // first entry. It keeps its place, and "a" becomes the second entry.
    ALSETA(list_, kComparisonSet, "A  ", "second", 2, status);
    ALSETA(list_, kComparisonSet, "a", "other", 3, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count(kComparisonSet), 2);
    EXPECT_EQ(text_entry(list_, kComparisonSet, 1), "A=second/2");
    EXPECT_EQ(text_entry(list_, kComparisonSet, 2), "a=other/3");
    std::array<char, 10> value{};
    int32_t length = 0;
    int32_t type = 0;
    ALGETA(list_, kComparisonSet, "A     ", value, length, type, status);
    EXPECT_EQ(status, 0);
    // The whole field is compared: the six letters are followed by four blanks, and the length of
    // 6 leaves these out.
    EXPECT_EQ(std::string(value.data(), value.size()), "second    ");
    EXPECT_EQ(length, 6);
    ALGETA(list_, kComparisonSet, "B", value, length, type, status);
    EXPECT_EQ(status, kAbsent);

    ALSETI(list_, kInternalSet, "MORB", 17, status);
    // Integer sets replace on a second write too, so 18 stands and the count below stays 1.
    ALSETI(list_, kInternalSet, "MORB", 18, status);
    int32_t number = 0;
    ALGETI(list_, kInternalSet, "MORB", number, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(number, 18);
    EXPECT_EQ(count(kInternalSet), 1);
}

TEST_F(AttributeLists, RefusedSetsAndReadsChangeNothing) {
    int32_t status = -1;
    // Value types 0 and 9 are the ends of the range.
    ALSETA(list_, kComparisonSet, "SIZE", "50", 10, status);
    // The entry must not be left half made: the count of 0 shows that the refused call added
    // nothing.
    EXPECT_EQ(status, kBadValueType);
    EXPECT_EQ(count(kComparisonSet), 0);
    ALSETA(list_, kComparisonSet, "SIZE", "50", -1, status);
    EXPECT_EQ(status, kBadValueType);
    ALSETA(list_, kComparisonSet, "SIZE", "50", 9, status);
    EXPECT_EQ(status, 0);
    ALSETA(list_, kComparisonSet, "SPEC", "/A1", 0, status);
    EXPECT_EQ(status, 0);
    // A set of the other type, and names never registered.
    ALSETI(list_, kComparisonSet, "SIZE", 5, status);
    EXPECT_EQ(status, kOtherType);
    // The sheet set is a text set as well, and one this list does not have yet; the type is
    // checked even so.
    ALSETI(list_, kSheetSet, "SIZE", 5, status);
    EXPECT_EQ(status, kOtherType);
    ALSETA(list_, kNeverRegistered, "SIZE", "5", 0, status);
    EXPECT_EQ(status, kNotRegistered);
    int32_t number = 0;
    ALGETI(list_, kComparisonSet, "SIZE", number, status);
    EXPECT_EQ(status, kOtherType);
    // SIZE with type 9 and SPEC with type 0 are the two accepted writes. None of the refused calls
    // since then has added an entry.
    EXPECT_EQ(count(kComparisonSet), 2);
    // A registered set the list lacks has no entries; an unregistered one is an error.
    EXPECT_EQ(count(kSheetSet), 0);
    EXPECT_EQ(count(kNeverRegistered), -1000 - kNotRegistered);
    // The topology set is registered and holds integers, but this list has none, so the key is
    // absent and the call is not refused.
    ALGETI(list_, kTopologySet, "X", number, status);
    EXPECT_EQ(status, kAbsent);
    // Positions outside 1..e and absent sets.
    EXPECT_EQ(text_entry(list_, kComparisonSet, 0), "status 101");
    EXPECT_EQ(text_entry(list_, kComparisonSet, 3), "status 101");
    EXPECT_EQ(text_entry(list_, kSheetSet, 1), "status 101");
    // This is an integer set read by the text call, yet the answer is the same as for a bad
    // position and not kOtherType, since the list does not hold the set.
    EXPECT_EQ(text_entry(list_, kInternalSet, 1), "status 101");
    // Not a list at all.
    ALSETA(0, kComparisonSet, "K", "V", 0, status);
    EXPECT_EQ(status, kNotAList);
    int32_t plain = 0;
    // An ordinary element of the same area is told apart from a list. ALFREE refuses it and leaves
    // it standing, so the test deletes it with HDLTEL.
    HCRTEL(CMSPAR(), 3, 1, plain);
    EXPECT_FALSE(ALCHK(plain));
    ALFREE(plain, status);
    EXPECT_EQ(status, kNotAList);
    HDLTEL(plain);
}

TEST_F(AttributeLists, DeletingAnEntryMovesTheLaterOnesUp) {
    int32_t status = -1;
    ALSETA(list_, kUneditedSet, "ONE", "1", 1, status);
    ALSETA(list_, kUneditedSet, "TWO", "2", 2, status);
    ALSETA(list_, kUneditedSet, "THREE", "3", 3, status);
    // The first of three goes, so both remaining entries change position. Code that deletes while
    // counting upwards would skip one.
    ALDELA(list_, kUneditedSet, "ONE", status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count(kUneditedSet), 2);
    EXPECT_EQ(text_entry(list_, kUneditedSet, 1), "TWO=2/2");
    EXPECT_EQ(text_entry(list_, kUneditedSet, 2), "THREE=3/3");
    ALDELA(list_, kUneditedSet, "ONE", status);
    EXPECT_EQ(status, kAbsent);
    // A set the list never held gives the same answer as a key missing from a set it does hold.
    ALDELA(list_, kSheetSet, "ONE", status);
    EXPECT_EQ(status, kAbsent);
    ALSETI(list_, kTopologySet, "A", 1, status);
    ALSETI(list_, kTopologySet, "B", 2, status);
    // The same closing up is checked in an integer set, whose entries are read by ALNTHI.
    ALDELA(list_, kTopologySet, "A", status);
    std::array<char, 8> key{};
    int32_t key_length = 0;
    int32_t number = 0;
    ALNTHI(list_, kTopologySet, 1, key, key_length, number, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(key.data(), static_cast<std::size_t>(key_length)), "B");
    EXPECT_EQ(number, 2);
}

TEST_F(AttributeLists, LabelsAreCutToTheirFieldAndTo120Characters) {
    int32_t status = -1;
    std::array<char, 10> field{};
    int32_t length = 0;
    EXPECT_FALSE(ALLBLD(list_));
    ALGETL(list_, field, length, status);
    EXPECT_EQ(status, kNoLabel);
    // Without its trailing blanks the label has 12 characters, which are stored whole. The field
    // of 10 then receives "/LABEL-ABC", and kCut comes from the read and not from the write.
    ALSETL(list_, "/LABEL-ABCDE   ", status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(ALLBLD(list_));
    ALGETL(list_, field, length, status);
    EXPECT_EQ(status, kCut);
    EXPECT_EQ(std::string(field.data(), field.size()), "/LABEL-ABC");
    EXPECT_EQ(length, 10);
    const std::string long_label(130, 'L');
    // Here the write does the cutting, from 130 characters to 120. The read below therefore
    // returns 0: the wide field holds everything that was stored.
    ALSETL(list_, long_label, status);
    EXPECT_EQ(status, kCut);
    std::array<char, 200> wide{};
    ALGETL(list_, wide, length, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(length, 120);
    // Long keys and values are kept cut, and said so.
    ALSETA(list_, kComparisonSet, long_label, long_label, 0, status);
    EXPECT_EQ(status, kCut);
    EXPECT_EQ(text_entry(list_, kComparisonSet, 1), std::string(120, 'L') + "=" + std::string(120, 'L') + "/0");
}

TEST_F(AttributeLists, ACopyIsDeepAndFreedOnItsOwn) {
    int32_t status = -1;
    ALSETL(list_, "/T1", status);
    ALSETA(list_, kComparisonSet, "SIZE", "50", 1, status);
    ALSETI(list_, kInternalSet, "MORB", 4, status);
    int32_t copy = 0;
    ALCOPY(list_, copy, status);
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(ALCHK(copy));
    // Entries of both types and the label are changed in the copy, as each could be shared with
    // the original separately.
    ALSETA(copy, kComparisonSet, "SIZE", "80", 1, status);
    ALSETI(copy, kInternalSet, "MORB", 5, status);
    ALSETL(copy, "/T2", status);
    EXPECT_EQ(text_entry(list_, kComparisonSet, 1), "SIZE=50/1");
    EXPECT_EQ(text_entry(copy, kComparisonSet, 1), "SIZE=80/1");
    ALFREE(copy, status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(ALCHK(copy));
    // The original's records are its own still.
    int32_t number = 0;
    // This read comes after the copy has been freed, so it would fail if the two lists shared
    // their integer records.
    ALGETI(list_, kInternalSet, "MORB", number, status);
    EXPECT_EQ(number, 4);
    std::array<char, 8> label{};
    int32_t length = 0;
    ALGETL(list_, label, length, status);
    EXPECT_EQ(std::string(label.data(), 3), "/T1");
    // Starts at -1 so that the 0 expected below shows that a failed copy clears its output.
    int32_t none = -1;
    ALCOPY(0, none, status);
    EXPECT_EQ(status, kNotAList);
    EXPECT_EQ(none, 0);
}

// Packed words: the marker, the set count, the label and the sets.
class Packed {
public:
    Packed& word(int32_t w) {
        words_.push_back(w);
        return *this;
    }
    // Writes the length in words, then the characters four to a word with the first in the highest
    // byte and zero bytes filling the last word. "/T1" gives the count 1 and the word 0x2F543100;
    // "SIZE" fills one word exactly.
    Packed& text(std::string_view s) {
        const auto n = static_cast<int32_t>((s.size() + 3) / 4);
        words_.push_back(n);
        for (int32_t i = 0; i < n; ++i) {
            uint32_t w = 0;
            for (int32_t b = 0; b < 4; ++b) {
                const std::size_t at = static_cast<std::size_t>(4 * i + b);
                // The cast to unsigned char keeps a character above 127 from spreading its sign
                // over the bytes already packed.
                w = (w << 8) | (at < s.size() ? static_cast<unsigned char>(s[at]) : 0U);
            }
            words_.push_back(static_cast<int32_t>(w));
        }
        return *this;
    }
    // An element of the comparison area holding the words.
    int32_t element() const {
        // The element starts with no words and grows by those added, so an empty Packed gives an
        // empty element, which one of the malformed cases needs. The caller deletes it.
        int32_t e = 0;
        HCRTEL(CMSPAR(), 0, 0, e);
        if (!words_.empty()) HADDIA(e, 0, words_, static_cast<int32_t>(words_.size()));
        return e;
    }

private:
    std::vector<int32_t> words_;
};

TEST_F(AttributeLists, APackedListGivesItsLabelSetsAndNewNames) {
    // The fixture does not register this name. Unpacking has to do so, with the type given in the
    // words, even though the set arrives without entries.
    constexpr int32_t kBrought = name_code("PKNEW");
    // After the marker and the set count comes the label, then for each set its type, name and
    // entry count. A text entry is a key, a value and a value type; an integer entry is a key and
    // a number. The set count of 3 must agree with the sets that follow.
    const int32_t packed = Packed()
                               .word(kPackedAttributeListMarker)
                               .word(3)
                               .text("/T1")
                               .word(kTextNameSet).word(kComparisonSet).word(2)
                               .text("TYPE").text("TEE").word(0)
                               .text("SIZE").text("50").word(1)
                               .word(kIntegerNameSet).word(kInternalSet).word(1)
                               .text("MORB").word(-77)
                               .word(kIntegerNameSet).word(kBrought).word(0)
                               .element();
    int32_t list = -1;
    int32_t status = -1;
    ALUNPK(packed, list, status);
    ASSERT_EQ(status, 0);
    std::array<char, 8> label{};
    int32_t length = 0;
    ALGETL(list, label, length, status);
    EXPECT_EQ(std::string(label.data(), static_cast<std::size_t>(length)), "/T1");
    EXPECT_EQ(text_entry(list, kComparisonSet, 1), "TYPE=TEE/0");
    EXPECT_EQ(text_entry(list, kComparisonSet, 2), "SIZE=50/1");
    int32_t number = 0;
    ALGETI(list, kInternalSet, "MORB", number, status);
    EXPECT_EQ(number, -77);
    int32_t type = 0;
    ALNSTY(kBrought, type, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(type, kIntegerNameSet);
    ALFREE(list, status);
    // A label of length 0 is none.
    const int32_t unlabelled = Packed().word(kPackedAttributeListMarker).word(0).word(0).element();
    ALUNPK(unlabelled, list, status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(ALLBLD(list));
    ALFREE(list, status);
    HDLTEL(packed);
    HDLTEL(unlabelled);
}

TEST_F(AttributeLists, MalformedPackedListsGiveNoList) {
    struct Case {
        const char* what;
        Packed words;
        int32_t status;
    };
    // Each case breaks one rule of the layout. Counts and lengths that reach past the words
    // present, or are negative, give kNotPacked. Once the layout holds, the contents decide: set
    // type 99 gives kInternal, while a set of the wrong type and a value type above 9 give the
    // same statuses as the direct calls do. A label of 31 words would be 124 characters, more than
    // the 120 a label can keep.
    const Case cases[] = {
        {"no marker", Packed().word(7).word(0).word(0), kNotPacked},
        {"empty", Packed(), kNotPacked},
        {"label of 1000 words", Packed().word(kPackedAttributeListMarker).word(0).word(1000).word(1), kNotPacked},
        {"label of 31 words", Packed().word(kPackedAttributeListMarker).word(0).word(31), kNotPacked},
        {"negative set count", Packed().word(kPackedAttributeListMarker).word(-1).word(0), kNotPacked},
        {"set count past the end", Packed().word(kPackedAttributeListMarker).word(2).word(0), kNotPacked},
        {"entries past the end",
         Packed().word(kPackedAttributeListMarker).word(1).word(0).word(kIntegerNameSet).word(kInternalSet).word(5),
         kNotPacked},
        {"negative entry count",
         Packed().word(kPackedAttributeListMarker).word(1).word(0).word(kIntegerNameSet).word(kInternalSet).word(-2),
         kNotPacked},
        {"key past the end",
         Packed().word(kPackedAttributeListMarker).word(1).word(0).word(kIntegerNameSet).word(kInternalSet).word(1)
             .word(4).word(0),
         kNotPacked},
        {"unknown set type", Packed().word(kPackedAttributeListMarker).word(1).word(0).word(99).word(kInternalSet).word(0),
         kInternal},
        {"set of the other type",
         Packed().word(kPackedAttributeListMarker).word(1).word(0).word(kIntegerNameSet).word(kComparisonSet).word(0),
         kOtherType},
        {"value type 12",
         Packed().word(kPackedAttributeListMarker).word(1).word(0).word(kTextNameSet).word(kComparisonSet).word(1)
             .text("K").text("V").word(12),
         kBadValueType},
    };
    for (const Case& c : cases) {
        const int32_t packed = c.words.element();
        int32_t list = -1;
        int32_t status = -1;
        ALUNPK(packed, list, status);
        EXPECT_EQ(status, c.status) << c.what;
        // The output started at -1, so 0 shows it was cleared. This holds even for the value type
        // case, where the marker, label and set header were already good.
        EXPECT_EQ(list, 0) << c.what;
        HDLTEL(packed);
    }
    int32_t list = -1;
    int32_t status = -1;
    // Element 0 is reported as not packed, unlike ALCOPY and ALSETA, which answer kNotAList when
    // given 0.
    ALUNPK(0, list, status);
    EXPECT_EQ(status, kNotPacked);
}

}  // namespace
}  // namespace krv::testing
