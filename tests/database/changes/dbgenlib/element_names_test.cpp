// Element names on the design tree, with unnamed elements added under /Z1:
// a third EQUI after /E1, /E2 and /P1, and a BOX inside it.
#include "database/changes/element_names.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/changes/dbgenlib/navigation_settings.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "runtime/output/channels.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

// Checks the texts and status words that ELNAME and its wrappers give for named, unnamed, null and
// unknown references. The fixture adds an unnamed EQUI and a BOX inside it before each test, so
// the expected positions hold whatever another test did. Most tests ask through name_of, which
// turns the word text into a string and pairs it with its status. LNPART is the exception in its
// input: it names the current element, so its test moves there first.
constexpr int32_t kName = 639374;
constexpr int32_t kBare = 816521;
constexpr int32_t kFullWithReference = 797856;
constexpr int32_t kBareFull = 817539;
constexpr int32_t kFull = 897000;
constexpr int32_t kConstructed = 79215293;
constexpr int32_t kTypedPosition = 311005946;
constexpr int32_t kTyped = 194006549;
constexpr int32_t kDefault = 1;

// Text and status travel together so that one comparison checks both; the defaulted equality fails
// if either differs.
struct Named {
    std::string text;
    int32_t status;
    bool operator==(const Named&) const = default;
};

// Lets a failed comparison print both parts. The quotes make blanks at the end of a text visible.
std::ostream& operator<<(std::ostream& out, const Named& named) {
    return out << '"' << named.text << "\" " << named.status;
}

// The buffer holds one character a word, so a small room is how the tests provoke a text that does
// not fit. Length and status start at -1 to show an output left unset, and the returned length
// must lie between 0 and room because the string is built from that many words.
Named name_of(const testing::ElementWords& reference, int32_t form, bool prefixed = false, std::size_t room = 256) {
    std::vector<int32_t> text(room, -1);
    int32_t length = -1;
    int32_t status = -1;
    ELNAME(reference, prefixed ? -1 : 0, form, text, length, status);
    return {std::string(text.begin(), text.begin() + length), status};
}

// Words 12 and 34 give "=12/34". The real words are known only once the database is there, so the
// expectations are built from them at run time.
std::string reference_text(const testing::ElementWords& reference) {
    return "=" + std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
}

class ElementNames : public testing::DesignDatabase {
protected:
    void SetUp() override {
        DesignDatabase::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before anything is created in the database.
        if (HasFatalFailure()) return;
        equipment = make_under(words("/Z1"), "EQUI");
        box = make_under(equipment, "BOX");
    }
    void TearDown() override {
        // The direction of counting is a shared setting, so it is put back to forwards for
        // whichever test comes next.
        CSFORW(true);
        DesignDatabase::TearDown();
    }

    // A new unnamed element last among the owner's members.
    testing::ElementWords make_under(const testing::ElementWords& owner, const char* type) {
        // The order matters: the list position must be at the end of the owner's members before
        // the create, and the reference is read straight after it, while the new element is
        // current. EXPECT is used because a fatal assertion cannot stand in a function that
        // returns a value.
        testing::ElementWords made{};
        EXPECT_TRUE(db_go_to_element(owner));
        EXPECT_TRUE(db_set_end_of_list());
        EXPECT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name(type)));
        EXPECT_TRUE(db_get_reference(kDbSettingReference, made));
        return made;
    }

    testing::ElementWords equipment{};
    testing::ElementWords box{};
};

TEST_F(ElementNames, EachFormOfANamedAndAnUnnamedElement) {
    const std::string e3 = reference_text(equipment);
    // One row asks the same form of both elements. The unnamed EQUI is the fourth member of /Z1
    // but is numbered 3, because the position counts its own type and passes over the PIPE.
    const struct {
        int32_t form;
        Named named;
        Named unnamed;
    } cases[] = {
        {kName, {"/E1", 0}, {e3, 0}},
        {kBare, {"E1", 0}, {e3, 0}},
        {kFullWithReference, {"/E1", 0}, {"EQUI 3 of ZONE /Z1", 0}},
        {kBareFull, {"E1", 0}, {"EQUI 3 of ZONE /Z1", 0}},
        {kFull, {"/E1", 0}, {"EQUI 3 of ZONE /Z1", 0}},
        {kConstructed, {"EQUI /E1", 0}, {"EQUI 3 of ZONE /Z1", 0}},
        {kTypedPosition, {"EQUI 1 /E1", 0}, {"EQUI 3 " + e3, 0}},
        {kTyped, {"EQUI /E1", 0}, {"EQUI " + e3, 0}},
        {kDefault, {"/E1", 0}, {e3, 0}},
    };
    // The current element is neither of those asked about, so a name that moved it would show at
    // the end.
    ASSERT_TRUE(db_go_to_element(words("/E2")));
    for (const auto& c : cases) {
        EXPECT_EQ(name_of(words("/E1"), c.form), c.named) << c.form;
        EXPECT_EQ(name_of(equipment, c.form), c.unnamed) << c.form;
    }
    // Two unnamed levels: a partial name each, up to the named zone.
    EXPECT_EQ(name_of(box, kFull), (Named{"BOX 1 of EQUI 3 of ZONE /Z1", 0}));
    // Naming never moves the current element nor leaves an error.
    EXPECT_EQ(kernel_current(), words("/E2"));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementNames, NullAndUnknownReferencesHaveTextsOfTheirOwn) {
    const testing::ElementWords null{};
    // The first word is taken from a real element and only the second matches none, so the
    // reference is not null and yet leads nowhere.
    const testing::ElementWords unknown{words("/E1")[0], 999999};
    const std::string unknown_text = reference_text(unknown);
    // The form decides the text, yet each row expects the same status, 205. A null reference is
    // written as numbers in the two plain forms and as a word in the others.
    const struct {
        testing::ElementWords reference;
        int32_t form;
        std::string text;
    } cases[] = {
        {null, kName, "=0/0"},
        {null, kBare, "=0/0"},
        {null, kDefault, "Nulref"},
        {null, kFull, "Nulref"},
        {null, kFullWithReference, "Nulref"},
        {unknown, kFullWithReference, "Unknown Ref (" + unknown_text + ")"},
        {unknown, kName, "Unknown Ref"},
        {unknown, kTyped, "Unknown Ref"},
    };
    for (const auto& c : cases) EXPECT_EQ(name_of(c.reference, c.form), (Named{c.text, 205})) << c.form;
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementNames, ImpliedTubesAndRodsArePrefixed) {
    EXPECT_EQ(name_of(words("/B1C1"), kName, true).text, "ileave tube of /B1C1");
    EXPECT_EQ(name_of(words("/B1"), kName, true).text, "ileave tube of /B1");
    // Asking for the prefix is not enough to get it: an EQUI has no implied tube or rod, so its
    // name comes back bare.
    EXPECT_EQ(name_of(words("/E1"), kName, true).text, "/E1");
    // Both are made here without names, and each is the first of its type in its owner, hence the
    // two 1s in the expected text.
    const testing::ElementWords rest = make_under(words("/Z1"), "REST");
    const testing::ElementWords hanger = make_under(rest, "HANG");
    EXPECT_EQ(name_of(hanger, kFull, true).text, "ileave rod of HANG 1 of REST 1 of ZONE /Z1");
}

TEST_F(ElementNames, ATextThatDoesNotFitFallsBackOnlyInTheFullForm) {
    // "EQUI 3 of ZONE /Z1" has 18 characters and the room is 12. The full form then gives the
    // reference text, itself cut to 12, with status 0, while the constructed form below reports
    // 221.
    EXPECT_EQ(name_of(equipment, kFull, false, 12), (Named{reference_text(equipment).substr(0, 12), 0}));
    EXPECT_EQ(name_of(equipment, kConstructed, false, 12).status, 221);
    EXPECT_EQ(name_of(words("/E1"), kTyped, false, 4).status, 221);
    EXPECT_EQ(name_of(words("/E1"), kName, false, 2).status, 221);
    // The prefix must fit too.
    EXPECT_EQ(name_of(words("/B1C1"), kName, true, 16).status, 221);
    // With its prefix the name takes 20 characters, so 16 is too few although "/B1C1" alone would
    // fit. The full form drops the prefix along with the name and gives the reference.
    EXPECT_EQ(name_of(words("/B1C1"), kFull, true, 16), (Named{reference_text(words("/B1C1")).substr(0, 16), 0}));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementNames, NamesWithoutASlashKeepTheirFormOutsideTheSystemDatabases) {
    ASSERT_TRUE(db_go_to_element(equipment));
    int32_t characters = 0;
    // The name is written to the current element, which is why the move to the EQUI comes first.
    ASSERT_TRUE(db_put_name_table(name_code("NAME"), "PLAIN", characters));
    EXPECT_EQ(name_of(equipment, kName).text, "PLAIN");
    EXPECT_EQ(name_of(equipment, kBare).text, "PLAIN");
    // A partial name always shows the slash.
    EXPECT_EQ(name_of(box, kFull).text, "BOX 1 of EQUI /PLAIN");
}

TEST_F(ElementNames, AnUnnamedElementWithoutANamedOwnerGives151) {
    // Site and zone are both unnamed, so the climb for a named owner finds none below the world
    // and ends in status 151. The plain form needs no owner and still succeeds.
    const testing::ElementWords site = make_under(words("world"), "SITE");
    const testing::ElementWords zone = make_under(site, "ZONE");
    EXPECT_EQ(name_of(zone, kFull).status, 151);
    EXPECT_EQ(name_of(zone, kName), (Named{reference_text(zone), 0}));
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementNames, TheWrappersCopyIntoByteTexts) {
    std::array<char, 12> text{};
    int32_t length = -1;
    int32_t status = -1;
    ELNAMS(words("/E1"), 0, kTyped, text, length, status);
    // The 8 characters of the name are followed by blanks up to the 12 of the array; the length
    // leaves the blanks out.
    EXPECT_EQ(std::string(text.begin(), text.end()), "EQUI /E1    ");
    EXPECT_EQ(length, 8);
    ELNAMS(testing::ElementWords{}, 0, kDefault, text, length, status);
    EXPECT_EQ(status, 205);
    // For a null reference the length is 0 although the array does hold a text, so a caller going
    // by length sees nothing.
    EXPECT_EQ(length, 0);
    EXPECT_EQ(std::string(text.begin(), text.end()), "Nulref      ");

    UTNMRF(words("/E1"), text, length);
    EXPECT_EQ(length, 3);
    UTNMRF(testing::ElementWords{}, text, length);
    EXPECT_EQ(length, 0);

    // UTNAME stops at type and position and leaves out the owner that the full form adds.
    UTNAME(equipment, text, length);
    EXPECT_EQ(std::string(text.begin(), text.begin() + length), "EQUI 3");
    UTNAME(words("/E2"), text, length);
    EXPECT_EQ(std::string(text.begin(), text.begin() + length), "/E2");
    UTNAME(testing::ElementWords{}, text, length);
    EXPECT_EQ(length, 0);

    std::array<char, 20> wide{};
    NAMTRE(testing::ElementWords{}, wide);
    EXPECT_EQ(std::string(wide.begin(), wide.end()), "Nulref              ");
    NAMTRE(testing::ElementWords{words("/E1")[0], 999999}, wide);
    EXPECT_EQ(std::string(wide.begin(), wide.end()), "Illegal reference   ");
    NAMTRE(equipment, wide);
    EXPECT_EQ(std::string(wide.begin(), wide.end()), "EQUI 3 of ZONE /Z1  ");
}

TEST_F(ElementNames, PartialNamesOfTheCurrentElement) {
    ASSERT_TRUE(db_go_to_element(equipment));
    std::array<int32_t, 40> text{};
    int32_t length = 0;
    bool done = true;
    int32_t status = -1;
    // An unnamed element gives its part with " of " at the end and done false, which tells the
    // caller to go on with the owner. A named one ends the text and sets done.
    LNPART(text, length, done, status);
    EXPECT_EQ(std::string(text.begin(), text.begin() + length), "EQUI 3 of ");
    EXPECT_FALSE(done);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(db_go_to_element(words("/Z1")));
    LNPART(text, length, done, status);
    EXPECT_EQ(std::string(text.begin(), text.begin() + length), "ZONE /Z1");
    EXPECT_TRUE(done);
    // "ZONE /Z1" needs 8 words and only 6 are there, so the status becomes 1.
    std::array<int32_t, 6> small{};
    LNPART(small, length, done, status);
    EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace krv
