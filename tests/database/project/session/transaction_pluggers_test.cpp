// The object layer's pluggers on the transaction records, through the
// attribute access of the element layer (the getters and the checked put of
// the routine layer reach the registries) and through the registries
// themselves: codes shown and set as names, states and their summaries, a
// record's type, a plugger added from outside, and a lookup with no plugger;
// the change queries' gets and puts of text and element-list pseudo
// attributes, which keep the registry's message for CHGERR.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/objects/change_query_entries.h"
#include "database/objects/db_att_plugs.h"
#include "database/objects/db_utils.h"
#include "database/project/session/transaction_records.h"
#include "system/memory/memory_areas.h"

namespace krv::testing {
namespace {

class TransactionPluggersTest : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(store_flush(false, MR_Message()));
        command = members(records()->findElement(location_name())).front();
        operation = members(command).front();
    }

    static std::string text_of(const DB_Element& element, const DB_Attribute& attribute) {
        std::string value;
        EXPECT_TRUE(element->getAtt(attribute, value)) << DB_ElementActual::returnError().Format();
        return value;
    }

    static MR_Message put_through_plugs(const DB_Element& element, const DB_Attribute* attribute,
                                        const std::string& value) {
        DB_StringAttPlugs& plugs = DB_StringAttPlugs::instance();
        return plugs.put(element, attribute, value) ? MR_Message() : plugs.returnError();
    }

    DB_Element command;
    DB_Element operation;
};

std::array<int32_t, 2> words_of(const DB_Element& element) {
    return {element->asPointer()[0], element->asPointer()[1]};
}

std::pair<int32_t, int32_t> change_query_reason() {
    int32_t module = 0, message = 0;
    CHGERR(module, message);
    return {module, message};
}

// A counted text as the routine layer passes it: word 0 the count.
std::vector<int32_t> counted(const std::string& text) {
    std::vector<int32_t> words{static_cast<int32_t>(text.size())};
    for (const char c : text) words.push_back(static_cast<unsigned char>(c));
    return words;
}

TEST_F(TransactionPluggersTest, StoredCodesReadAsNamesAndAreSetByNameInAnyCase) {
    EXPECT_EQ(text_of(command, *ATT_TRCNUM), "Extract Flush DB");
    EXPECT_EQ(text_of(operation, *ATT_TRONUM), "Extract Flush DB");
    EXPECT_EQ(text_of(command, *ATT_TRMODU), "KORVAL");
    EXPECT_EQ(text_of(command, *ATT_INCSTA), "Processed");
    EXPECT_EQ(text_of(operation, *ATT_OPSTAT), "Operation Complete");
    // A record's type is its command's name before its operation's.
    EXPECT_EQ(text_of(command, *ATT_TRTYPE), "Extract Flush DB");

    // The checked put of the routine layer sets them through the plugs.
    ASSERT_TRUE(command->putAtt(*ATT_TRCNUM, std::string("extract issue"))) << DB_ElementActual::returnError().Format();
    EXPECT_EQ(raw_int(command, *ATT_TRCNUM), 56);
    EXPECT_EQ(text_of(command, *ATT_TRCNUM), "Extract Issue");
    ASSERT_TRUE(command->putAtt(*ATT_TRCNUM, std::string("EXTRACT FLUSH DB")));
    EXPECT_EQ(raw_int(command, *ATT_TRCNUM), 51);

    struct Case {
        const DB_Attribute* attribute;
        const char* name;
        int module;
        int number;
    };
    const Case refused[] = {
        {ATT_TRCNUM, " Extract Flush DB", 143, 56},  // no blanks trimmed
        {ATT_TRONUM, "Flush", 143, 55},
        {ATT_TRMODU, "NOSUCHMODULE", 143, 54},
        {ATT_INCSTA, "In Progress", 143, 51},  // a summary, not a state
        {ATT_TRTYPE, "Extract Issue", 2, 206},  // shown, never set
    };
    for (const Case& c : refused) {
        const MR_Message error = put_through_plugs(command, c.attribute, c.name);
        EXPECT_EQ(error.ModuleNumber(), c.module) << c.name;
        EXPECT_EQ(error.MessageNumber(), c.number) << c.name;
        if (c.module == 143) {
            EXPECT_EQ(error.Name(1), c.name);
        }
    }
    EXPECT_EQ(raw_int(command, *ATT_TRCNUM), 51);
}

TEST_F(TransactionPluggersTest, TheChangeQueriesGetAndPutTextsThroughTheRegistry) {
    const std::array<int32_t, 2> record = words_of(command);
    const int32_t type = command->type()->hashValue();
    std::array<int32_t, 40> text{};
    int32_t length = -1, status = -1;
    ASSERT_TRUE(PTXGET(record, type, ATT_TRCNUM->hashValue(), 0, text, length, status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(text.begin(), text.begin() + length), "Extract Flush DB");
    // Cut to the caller's room, and the length says what was written.
    std::array<int32_t, 3> room{};
    ASSERT_TRUE(PTXGET(record, type, ATT_TRCNUM->hashValue(), 0, room, length, status));
    EXPECT_EQ(length, 3);
    EXPECT_EQ(std::string(room.begin(), room.end()), "Ext");

    const std::vector<int32_t> issue = counted("extract issue");
    ASSERT_TRUE(PTXPUT(record, type, ATT_TRCNUM->hashValue(), issue, 13)) << change_query_reason().second;
    EXPECT_EQ(raw_int(command, *ATT_TRCNUM), 56);
    // Only the length given is read: "extract" names no command.
    EXPECT_FALSE(PTXPUT(record, type, ATT_TRCNUM->hashValue(), issue, 7));
    EXPECT_EQ(change_query_reason(), std::make_pair(143, 56));
    EXPECT_EQ(raw_int(command, *ATT_TRCNUM), 56);
    // A length past the words given reads only those.
    EXPECT_TRUE(PTXPUT(record, type, ATT_TRCNUM->hashValue(), counted("extract flush db"), 400));
    EXPECT_EQ(raw_int(command, *ATT_TRCNUM), 51);

    // No plugger answers DESC: the registry's message, its number the status.
    EXPECT_FALSE(PTXGET(record, type, ATT_DESC->hashValue(), 0, text, length, status));
    EXPECT_EQ(status, 201);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(change_query_reason(), std::make_pair(2, 201));
    // A shown-only attribute refuses the put with its own message.
    EXPECT_FALSE(PTXPUT(record, type, ATT_TRTYPE->hashValue(), issue, 13));
    EXPECT_EQ(change_query_reason(), std::make_pair(2, 206));
}

TEST_F(TransactionPluggersTest, StatesAndTheirSummaries) {
    ASSERT_EQ(put_through_plugs(operation, ATT_OPSTAT, "stalled").MessageNumber(), 0);
    EXPECT_EQ(first_state(operation, *ATT_OPSTAT), 6);
    EXPECT_EQ(text_of(operation, *ATT_OPSTAT), "Stalled");
    EXPECT_EQ(text_of(operation, *ATT_TSTATE), "In Progress");
    EXPECT_EQ(text_of(command, *ATT_TSTATE), "Complete");

    // A user's checked put meets the state rule before the plugger: from
    // "Stalled" nothing may be put.
    EXPECT_FALSE(operation->putAtt(*ATT_OPSTAT, std::string("Cancelled")));
    EXPECT_EQ(first_state(operation, *ATT_OPSTAT), 6);
    ASSERT_TRUE(operation->mrbPutTableAtt(*ATT_OPSTAT, 10));
    ASSERT_TRUE(operation->putAtt(*ATT_OPSTAT, std::string("Cancelled"))) << DB_ElementActual::returnError().Format();
    EXPECT_EQ(first_state(operation, *ATT_OPSTAT), 52);

    // A command whose state holds no value is "Undefined", as is its summary.
    DB_Element incoming = records()->findElement(location_name())->create(99, NOUN_TRINCO);
    ASSERT_FALSE(incoming.isNull());
    EXPECT_EQ(text_of(incoming, *ATT_INCSTA), "Undefined");
    EXPECT_EQ(text_of(incoming, *ATT_TSTATE), "Undefined");
}

TEST_F(TransactionPluggersTest, TypesAndSummariesOfElementsThatAreNoRecords) {
    // Neither command nor operation: the location level.
    const DB_Element location = records()->findElement(location_name());
    DB_StringAttPlugs& plugs = DB_StringAttPlugs::instance();
    std::string value;
    for (const DB_Attribute* attribute : {ATT_TRTYPE, ATT_TSTATE}) {
        EXPECT_FALSE(plugs.get(location, attribute, 0, value)) << attribute->name();
        EXPECT_EQ(plugs.returnError().ModuleNumber(), 2);
        EXPECT_EQ(plugs.returnError().MessageNumber(), 201);
    }
    // An attribute no plugger answers.
    EXPECT_FALSE(plugs.get(command, ATT_DESC, 0, value));
    EXPECT_EQ(plugs.returnError().MessageNumber(), 201);
    EXPECT_EQ(plugs.find(ATT_DESC, NOUN_TRINCO), nullptr);
}

// A plugger from outside the module answers TRMODU for every type in place
// of the built-in one.
struct FixedModuleName : DB_BaseAttPlugger<std::string> {
    bool get(const DB_Element& /*element*/, std::string& value, MR_Message& /*error*/) override {
        value = "OUTSIDE";
        return true;
    }
};

TEST_F(TransactionPluggersTest, APluggerAddedFromOutsideReplacesTheBuiltInOne) {
    DB_StringAttPlugs& plugs = DB_StringAttPlugs::instance();
    DB_BaseAttPlugger<std::string>* builtin = plugs.find(ATT_TRMODU, NOUN_TRINCO);
    ASSERT_NE(builtin, nullptr);
    static FixedModuleName outside;
    DB_AttPluggerHelper::AddStringPlug(ATT_TRMODU, &outside);
    EXPECT_EQ(text_of(command, *ATT_TRMODU), "OUTSIDE");
    EXPECT_EQ(plugs.find(ATT_TRMODU, NOUN_SITE), &outside);
    // It overrides no put: the base refuses.
    EXPECT_EQ(put_through_plugs(command, ATT_TRMODU, "KORVAL").MessageNumber(), 206);
    plugs.add(ATT_TRMODU, builtin);
    EXPECT_EQ(text_of(command, *ATT_TRMODU), "KORVAL");
}

}  // namespace
}  // namespace krv::testing

namespace krv::testing {
namespace {

TEST_F(TransactionPluggersTest, ConnectionsOfAGroupAreItsMembersAndAreasNeedAWorldVolume) {
    DB_Element site = model()->findElement("/S1");
    ASSERT_FALSE(site.isNull());
    DB_Element groups = model()->getWorld()->create(99, NOUN_GPWL);
    ASSERT_FALSE(groups.isNull()) << DB_ElementActual::returnError().Format();
    DB_Element group = groups->create(1, NOUN_GROU);
    ASSERT_FALSE(group.isNull()) << DB_ElementActual::returnError().Format();
    ASSERT_TRUE(site->insertIntoSecondaryListAfterLast(group)) << DB_ElementActual::returnError().Format();

    DB_ElementListAttPlugs& plugs = DB_ElementListAttPlugs::instance();
    std::vector<DB_Element> value;
    ASSERT_TRUE(plugs.get(group, ATT_CONNCH, 0, value)) << plugs.returnError().Format();
    EXPECT_EQ(value, std::vector<DB_Element>{site});
    // A site is in no connectable hierarchy.
    EXPECT_FALSE(plugs.get(site, ATT_CONNCH, 0, value));
    EXPECT_EQ(plugs.returnError().MessageNumber(), 201);
    EXPECT_EQ(plugs.returnError().Hash(1), ATT_CONNCH->hashValue());

    // The change queries' entries: the list replaces what the area held; the
    // site's failure is the registry's message, its number the status.
    int32_t area = 0, list = 0;
    HCRTAR(" ", area);
    HCRTEL(area, 6, 0, list);
    int handle = list;
    DB_Utils::vectorToKestro({site, group}, handle, true);
    int32_t count = -1, status = -1;
    ASSERT_TRUE(PLSGET(words_of(group), 0, ATT_CONNCH->hashValue(), 0, list, count, status));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(count, 1);
    std::vector<DB_Element> listed;
    DB_Utils::kestroToVector(list, listed);
    EXPECT_EQ(listed, std::vector<DB_Element>{site});
    EXPECT_FALSE(PLSGET(words_of(site), 0, ATT_CONNCH->hashValue(), 0, list, count, status));
    EXPECT_EQ(status, 201);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(change_query_reason(), std::make_pair(2, 201));
    // The connections are shown, never set: the plugger's refusal is kept.
    EXPECT_FALSE(PLSPUT(words_of(group), 0, ATT_CONNCH->hashValue(), list, 1));
    EXPECT_EQ(change_query_reason(), std::make_pair(2, 206));
    // A plugger that keeps what it is given takes the first count records.
    struct Kept : DB_BaseAttPlugger<std::vector<DB_Element>> {
        bool put(const DB_Element& /*element*/, const std::vector<DB_Element>& value, MR_Message& /*error*/) override {
            kept = value;
            return true;
        }
        std::vector<DB_Element> kept;
    } keeper;
    DB_BaseAttPlugger<std::vector<DB_Element>>* builtin = plugs.find(ATT_CONNCH, NOUN_GROU);
    plugs.add(ATT_CONNCH, &keeper);
    DB_Utils::vectorToKestro({site, group}, handle, true);
    EXPECT_TRUE(PLSPUT(words_of(group), 0, ATT_CONNCH->hashValue(), list, 1));
    plugs.add(ATT_CONNCH, builtin);
    EXPECT_EQ(keeper.kept, std::vector<DB_Element>{site});
    HDLTAR(area);

    // Without the modelling family started the site has no world volume:
    // the areas cannot be looked up, and the volume's own error says why.
    for (const DB_Attribute* attribute : {ATT_GTAREA, ATT_GTEXAR}) {
        EXPECT_FALSE(plugs.get(site, attribute, 0, value)) << attribute->name();
        EXPECT_EQ(plugs.returnError().Hash(1), ATT_WVOL->hashValue());
    }
}

}  // namespace
}  // namespace krv::testing
