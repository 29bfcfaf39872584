// Element references: pseudo types kept only for pseudo element types,
// equality and order over words and pseudo type, the print forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <vector>

#include "database/dictionary/element_types.h"
#include "database/objects/db_element.h"
#include "database/objects/db_ref.h"
#include "database/objects/db_utils.h"
#include "database/objects/handles/dictionary_open.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"

namespace {

// References are built from plain words and types to check which types they keep, how they compare
// and sort, and how they print. One test sends records through a memory-area list and expects the
// same references as building each one alone. The dictionary must be open first, because whether a
// type is a pseudo type is read from it.
class Reference : public ::testing::Test {
protected:
    void SetUp() override { krv::testing::open_build_dictionary(); }
};

TEST_F(Reference, KeepsATypeOnlyWhenItIsAPseudoType) {
    // The cases need TUBI to be a pseudo type and SITE not to be one, so the test stops here if
    // the dictionary says otherwise.
    ASSERT_EQ(NOUN_TUBI->defined(), 4);
    ASSERT_NE(NOUN_SITE->defined(), 4);
    struct Case {
        DB_Ref reference;
        const DB_Noun* pseudo;
    };
    const Case cases[] = {
        {DB_Ref(8193, 57, NOUN_TUBI), NOUN_TUBI},
        {DB_Ref(8193, 57, NOUN_TUBI->hashValue()), NOUN_TUBI},
        {DB_Ref(8193, 57, NOUN_SITE), nullptr},
        {DB_Ref(8193, 57, NOUN_SITE->hashValue()), nullptr},
        {DB_Ref(8193, 57, 12345), nullptr},  // a key naming nothing
        {DB_Ref(8193, 57, static_cast<const DB_Noun*>(nullptr)), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reference.type(), c.pseudo);
        EXPECT_EQ(c.reference.isPseudo(), c.pseudo != nullptr);
        // A type that was dropped leaves a reference equal to the one made from the words alone; a
        // type that was kept makes the two differ.
        EXPECT_EQ(c.reference == DB_Ref(8193, 57), c.pseudo == nullptr);
    }
    DB_Ref forced(1, 2);
    forced.setType(NOUN_SITE);  // setType stores whatever it is given
    EXPECT_EQ(forced.type(), NOUN_SITE);
    // Clears the type along with the words. Equality takes in the type, so a SITE left behind
    // would fail the next line.
    forced.null();
    EXPECT_EQ(forced, DB_Ref());
}

// A memory-area list whose runs of records of one type have their type
// looked up once: each reference keeps the pseudo type a look-up a record
// gives, through runs of stored, pseudo and unknown types alike.
TEST_F(Reference, ListRecordsKeepThePseudoTypeALookUpPerRecordGives) {
    ASSERT_EQ(NOUN_TUBI->defined(), 4);
    const int32_t tube = NOUN_TUBI->hashValue();
    const int32_t site = NOUN_SITE->hashValue();
    // The runs are two SITE, two TUBI, one with no type, one TUBI, two of a key naming nothing,
    // one TUBI and one SITE. The words 8193, 57 come back under both SITE and TUBI, so a type
    // remembered by reference and not by record would show.
    const std::vector<std::array<int32_t, 3>> records{
        {8193, 57, site}, {8193, 58, site},  {8193, 57, tube}, {8193, 58, tube}, {8193, 59, 0},
        {8193, 60, tube}, {8193, 61, 12345}, {8193, 62, 12345}, {8193, 57, tube}, {8193, 63, site},
    };
    krv::PCRTAR();
    int32_t handle = 0;
    krv::PCRTEL(0, 0, handle);
    // Positions count from 1 with three words a record, so record 0 goes to 1 and record 9 to 28.
    for (std::size_t k = 0; k < records.size(); ++k)
        krv::HPUTIA(handle, static_cast<int32_t>(3 * k + 1), records[k], 3);
    std::vector<DB_Element> read;
    DB_Utils::kestroToVector(handle, read);
    ASSERT_EQ(read.size(), records.size());
    int pseudo = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        // Looks its type up by itself, which makes it the measure for the reference read within a
        // run.
        const DB_Ref alone(records[k][0], records[k][1], records[k][2]);
        EXPECT_EQ(read[k]->ref(), alone) << k;
        EXPECT_EQ(read[k]->ref().type(), alone.type()) << k;
        pseudo += alone.isPseudo() ? 1 : 0;
    }
    // Records 2, 3, 5 and 8 are the tubes. The count makes sure that the comparison above did not
    // pass with no pseudo type on either side.
    EXPECT_EQ(pseudo, 4);
    krv::HDLTEL(handle);
}

TEST_F(Reference, NullnessIsTheWordsAloneButEqualityHasThePseudoType) {
    const DB_Ref pseudo_null(0, 0, NOUN_TUBI);
    EXPECT_TRUE(pseudo_null.isNull());
    EXPECT_TRUE(pseudo_null.isPseudo());
    // Testing for null and comparing with DB_Ref() are therefore not the same thing for a pseudo
    // reference.
    EXPECT_NE(pseudo_null, DB_Ref());
    EXPECT_TRUE(DB_Ref().isNull());
    EXPECT_FALSE(DB_Ref(0, 1).isNull());
    const int32_t words[2] = {7, 9};
    EXPECT_EQ(DB_Ref(words), DB_Ref(7, 9));
    EXPECT_EQ(DB_Ref(words)[1], 9);
}

TEST_F(Reference, OrdersByWordsThenByPseudoTypeAddress) {
    const DB_Ref tube(2, 1, NOUN_TUBI);
    std::vector<DB_Ref> refs{DB_Ref(2, 3), tube, DB_Ref(2, 1), DB_Ref(1, 5), DB_Ref(-4, 9)};
    std::sort(refs.begin(), refs.end());
    // The words compare as signed numbers, so -4 comes first. The second word counts before the
    // type, so 2/3 follows both references on 2/1, and of those two the one without a type comes
    // first.
    const std::vector<DB_Ref> expected{DB_Ref(-4, 9), DB_Ref(1, 5), DB_Ref(2, 1), tube, DB_Ref(2, 3)};
    EXPECT_EQ(refs, expected);
    // std::sort needs an order in which nothing comes before itself.
    EXPECT_FALSE(tube < tube);
}

TEST_F(Reference, PrintsTheImpliedTubeWithItsPrefixExceptOnAStream) {
    EXPECT_EQ(DB_Ref(8193, 57).asPrintString(), "=8193/57");
    EXPECT_EQ(DB_Ref(8193, 57, NOUN_TUBI).asPrintString(), "ileave Tube of =8193/57");
    EXPECT_EQ(DB_Ref(-1, 0).asPrintString(), "=-1/0");
    std::ostringstream out;
    out << DB_Ref(8193, 57, NOUN_TUBI);
    EXPECT_EQ(out.str(), "=8193/57");
    // Another pseudo type changes nothing.
    DB_Ref other(8193, 57);
    // The reference now has a type and still prints plainly, so the prefix depends on TUBI and not
    // on there being any type.
    other.setType(NOUN_SITE);
    EXPECT_EQ(other.asPrintString(), "=8193/57");
}

}  // namespace
