// The element-type and attribute-definition objects: what a fresh process
// holds, lookups by name and key, objects made on demand, the reset at the
// end of a project, and the debug description.
#include <gtest/gtest.h>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attlib_tables.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "dictionary_fixture.h"
#include "runtime/messages/mr_message.h"
#include "support/child_process.h"
#include "system/text/name_codes.h"
#include "tests/database/dictionary/dictionary_resets.h"

namespace krv::testing {
namespace {

TEST(DictionaryObjectsAtLoad, FreshProcessHoldsTheExportedObjectsUnread) {
    const int status = run_in_child([] {
        reset_attlib_tables();
        FAIL_CHILD_IF(DB_Noun::registered().size() != 629, 1);
        // The listed exports, ATTDAB exported beside them, and the unknown one.
        FAIL_CHILD_IF(DB_Attribute::registered().size() != 1591, 2);
        FAIL_CHILD_IF(DB_Noun::registered().at(0) != NOUN_UNKNOWN, 3);
        FAIL_CHILD_IF(DB_Attribute::registered().at(0) != ATT_UNKNOWN, 4);
        FAIL_CHILD_IF(ATT_MARK->hashValue() != name_code("MARK"), 5);
        FAIL_CHILD_IF(ATT_LMERDL->hashValue() != name_code("LMERDL"), 6);
        FAIL_CHILD_IF(DB_Attribute::registered().at(name_code("NAME")) != ATT_NAME, 7);
        FAIL_CHILD_IF(DB_Noun::registered().at(name_code("SITE")) != NOUN_SITE, 8);
        FAIL_CHILD_IF(ATT_NAME->getError().ModuleNumber() != 0 || ATT_NAME->getError().MessageNumber() != 0, 9);
        FAIL_CHILD_IF(NOUN_SITE->getError().MessageNumber() != 0, 10);
        // No file: every read fails as an unknown property.
        FAIL_CHILD_IF(ATT_NAME->size() != 0 || ATT_NAME->getError().MessageNumber() != 51, 11);
        const DB_Attribute* attribute = ATT_NAME;
        FAIL_CHILD_IF(DB_Attribute::findAttribute("NAME", attribute) || attribute != ATT_NAME, 12);
        return 0;
    });
    EXPECT_EQ(status, 0);
}

class DictionaryObjects : public DictionaryTest {
protected:
    void SetUp() override {
        DictionaryTest::SetUp();
        ASSERT_EQ(open_dictionary(KRV_ATTLIB_FILE), 0);
    }
    void TearDown() override {
        ATADEL();
        ATNDEL();
        DictionaryTest::TearDown();
    }
};

TEST_F(DictionaryObjects, LookupsByNameAndKey) {
    const DB_Noun* noun = nullptr;
    ASSERT_TRUE(DB_Noun::findNoun(std::string("SITE"), noun));
    EXPECT_EQ(noun, NOUN_SITE);
    ASSERT_TRUE(DB_Noun::findNoun(std::string("equipment"), noun));
    EXPECT_EQ(noun, NOUN_EQUI);
    EXPECT_FALSE(DB_Noun::findNoun(std::string("NOSUCH"), noun));
    EXPECT_EQ(noun, NOUN_EQUI) << "a failed lookup leaves the result";
    ASSERT_TRUE(DB_Noun::findNoun(0, noun));
    EXPECT_EQ(noun, NOUN_UNKNOWN);
    EXPECT_TRUE(NOUN_UNKNOWN->isValid());
    EXPECT_FALSE(NOUN_SITE->isValid());
    EXPECT_EQ(NOUN_UNKNOWN->fullName(), "");
    EXPECT_EQ(NOUN_EQUI->fullName(), "EQUI");
    EXPECT_EQ(NOUN_SITE->psNext(), 3);
    EXPECT_EQ(NOUN_SITE->psOwner(), 2);
    EXPECT_EQ(NOUN_TUBI->psFirstMember(), 2);
    EXPECT_TRUE(NOUN_WORL->world());
    EXPECT_TRUE(NOUN_BOX->primitive());
    EXPECT_EQ(NOUN_NBOX->positiveEquivalent(), NOUN_BOX);
    EXPECT_EQ(NOUN_BOX->positiveEquivalent(), NOUN_UNKNOWN) << "CHOL without a value names no type";
    EXPECT_EQ(NOUN_BOX->getError().MessageNumber(), 55);
    EXPECT_EQ(NOUN_TUBI->defined(), 4);
    EXPECT_FALSE(NOUN_SITE->validc());
    EXPECT_EQ(NOUN_SITE->hardType(), NOUN_SITE) << "no database open: the type itself";
    EXPECT_FALSE(NOUN_SITE->primary());
    std::vector<int> types;
    NOUN_WORL->databaseTypes(types);
    NOUN_WORL->databaseTypes(types);
    EXPECT_EQ(types.size(), 26u);
    std::vector<const DB_Noun*> members;
    NOUN_ZONE->eleTypes(ATT_MEMB, members);
    EXPECT_TRUE(members.empty()) << "no database of the type is open";

    const DB_Attribute* attribute = nullptr;
    ASSERT_TRUE(DB_Attribute::findAttribute("POSITION", attribute));
    EXPECT_EQ(attribute, ATT_POS);
    EXPECT_EQ(ATT_POS->type(), 8);
    EXPECT_EQ(ATT_POS->size(), 3);
    EXPECT_EQ(ATT_POS->unit(), name_code("DIST"));
    EXPECT_EQ(ATT_NAMTYP->defi(), 4);
    EXPECT_TRUE(ATT_NAME->qset());
    EXPECT_FALSE(DB_Attribute::findAttribute(":SIZE", attribute));
    EXPECT_FALSE(DB_Attribute::findAttribute(":", attribute));
    EXPECT_FALSE(DB_Attribute::findAttribute("", attribute));
    EXPECT_EQ(DB_Attribute::findAttribute(""), ATT_UNKNOWN);
    EXPECT_EQ(DB_Attribute::findAttribute(std::string("POS\0X", 5)), ATT_POS) << "a name up to its NUL";
    EXPECT_FALSE(DB_Attribute::findAttribute(name_code("NOSUCH"), attribute));
    EXPECT_TRUE(ATT_UNKNOWN->isValid());
    EXPECT_FALSE(ATT_NAME->isValid());
    EXPECT_FALSE(ATT_NAME->noclaim(NOUN_SITE));
    EXPECT_TRUE(ATT_UNKNOWN->isUDA() == false);
}

TEST_F(DictionaryObjects, ObjectsMadeOnDemandAndTheEndOfAProject) {
    // A dictionary of its own, with an attribute and a type that no exported
    // object stands for.
    const std::string file = compile_dictionary(dir.path().string(), R"(
property attribute SIZE integer default 1
property attribute TYPE integer
property attribute NAME text
property noun VISI logical default true
property noun NAME text
attribute NAME
    type text
    size 120
attribute ZZTOP
    type integer
noun QQQ
)");
    ASSERT_FALSE(file.empty());
    ASSERT_EQ(open_dictionary(file), 0);
    EXPECT_EQ(ATT_NAME->fullName(), "NAME");
    const DB_Attribute* made = nullptr;
    ASSERT_TRUE(DB_Attribute::findAttribute("ZZTOP", made));
    EXPECT_EQ(DB_Attribute::registered().size(), 1592u);
    const DB_Attribute* again = nullptr;
    ASSERT_TRUE(DB_Attribute::findAttribute(name_code("ZZTOP"), again));
    EXPECT_EQ(again, made);
    EXPECT_EQ(DB_Attribute::registered().size(), 1592u);
    const DB_Noun* noun = nullptr;
    ASSERT_TRUE(DB_Noun::findNoun(name_code("QQQ"), noun));
    EXPECT_EQ(DB_Noun::registered().size(), 630u);
    EXPECT_FALSE(DB_Noun::findNoun(name_code("QQQQ"), noun)) << "a key the dictionary does not define";
    EXPECT_EQ(DB_Noun::registered().size(), 630u);

    ATADEL();
    ATNDEL();
    EXPECT_EQ(DB_Attribute::registered().size(), 1591u);
    EXPECT_EQ(DB_Noun::registered().size(), 629u);
    EXPECT_EQ(DB_Attribute::registered().count(name_code("ZZTOP")), 0u);
    EXPECT_EQ(DB_Attribute::registered().at(name_code("NAME")), ATT_NAME);
    EXPECT_EQ(ATT_NAME->getError().MessageNumber(), 0) << "reset to unread";
    EXPECT_EQ(ATT_NAME->getError().ModuleNumber(), 0);
    EXPECT_EQ(ATT_NAME->fullName(), "NAME") << "and read again";
}

TEST_F(DictionaryObjects, DebugDescriptionOfTheUnknownDefinition) {
    ATT_UNKNOWN->printDebug();
    ASSERT_EQ(debug.lines.size(), 41u);
    EXPECT_EQ(debug.lines[0], "hashName =  hashValue = 0 initialised = 0");
    for (std::size_t i = 1; i < 40; ++i) {
        const std::string& line = debug.lines[i];
        EXPECT_TRUE(line.ends_with(" = 0 53") || line.ends_with(" =  53")) << line;
    }
    EXPECT_EQ(debug.lines[23], "NAME =  53");
    EXPECT_EQ(debug.lines[40], " ") << "the empty line, as the stream writes one";
}

TEST_F(DictionaryObjects, SelfTestsRunThrough) {
    dbNounTests();
    ATATST();
    ASSERT_FALSE(debug.lines.empty());
    EXPECT_EQ(debug.lines.front(), "Beginning DB_Noun tests");
    bool failed_lookup = false;
    for (const std::string& line : debug.lines) failed_lookup |= line.starts_with("lookup failed: ");
    EXPECT_TRUE(failed_lookup) << "the world types not yet in the dictionary";
    EXPECT_EQ(debug.lines.back(), "Finished DB_Attribute tests");
}

}  // namespace
}  // namespace krv::testing
