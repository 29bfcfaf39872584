// The status listing of the sessions in a multi-location project: a session
// administered at a location is listed only in the administering module, and
// then as remote, without the MDB and its rights.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/project/adminlib/administration_listings.h"
#include "database/project/session/transaction_records.h"
#include "database/project/transactions/transaction_entries.h"
#include "runtime/output/channels.h"
#include "runtime/output/streams.h"

namespace krv::testing {
namespace {

// Marks the session's slot as administered at a location, then reads what QSYSTA lists for a given
// current module. The location is stored in the communications database, while the listing is
// caught from the request stream. Each case names text that must appear and text that must not.
class RemoteSessions : public TransactionTest {
protected:
    void SetUp() override {
        TransactionTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        collect(kRequestStream, terminal);
        OCSEL("RQUEST");
    }

    void place_slot_at(const std::array<int32_t, 2>& location) {
        ASSERT_TRUE(comms_->openWrite());
        // The location is written as a reference in the slot element. It needs the database open
        // for writing; after the save the database is opened for reading again, so the listing
        // sees the stored state.
        ASSERT_TRUE(DB_Communication::instance()->slotElement()->mrbPutAtt(
            *ATT_LOCRF, DB_Element(DB_Ref(location[0], location[1]))))
            << DB_ElementActual::returnError().Format();
        ASSERT_TRUE(comms_->saveWork("Default comment"));
        ASSERT_TRUE(comms_->openRead(0));
    }

    std::string listing(int32_t module) {
        set_current_module(module);
        terminal.lines.clear();
        QSYSTA("", 0, SessionSelector::all);
        std::string text;
        // Ends every line with "|", so an expected part such as "MDB: (not known here)|" also
        // proves that nothing follows it on its line.
        for (const std::string& line : terminal.lines) text += line + "|";
        return text;
    }

    RegisteredCollector terminal;
};

TEST_F(RemoteSessions, AreListedInTheAdministeringModuleOnly) {
    // Locations are looked up by name, given as one character code per word; a return of 1 means
    // found.
    std::array<int32_t, 2> here{};
    ASSERT_EQ(FNDLOC(std::array<int32_t, 3>{'A', 'B', 'C'}, here), 1);
    std::array<int32_t, 2> elsewhere{};
    ASSERT_EQ(FNDLOC(std::array<int32_t, 3>{'D', 'E', 'F'}, elsewhere), 1);

    struct Case {
        std::array<int32_t, 2> location;
        int32_t module;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // Module 78 lists no remote session, module 1 lists it with its location. The search is
    // case-sensitive, so the hidden "ADMIN" does not match "administering" in the second case. The
    // module name shown depends on the location: the third case must show ADMIN and not KORVAL.
    const Case cases[] = {
        {here, 78, {"Sessions listed: 0"}, {"User:"}},
        {here, 1, {"User: SYSTEM (", "Module: KORVAL* administering ABC|", "MDB: (not known here)|",
                   "Sessions listed: 1"}, {"ADMIN", "RW"}},
        {elsewhere, 1, {"Module:  ADMIN administering DEF|", "MDB: (not known here)|",
                        "Sessions listed: 1"}, {"KORVAL"}},
    };
    for (const Case& c : cases) {
        place_slot_at(c.location);
        ASSERT_FALSE(HasFatalFailure());
        const std::string text = listing(c.module);
        for (const std::string& part : c.shown) EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        for (const std::string& part : c.hidden) EXPECT_EQ(text.find(part), std::string::npos) << part << " in " << text;
    }
}

}  // namespace
}  // namespace krv::testing
