#pragma once
// A multi-location project ABC at location ABC whose MDB holds one design
// database (1) and the transaction database of the location, opened for the
// user /SYSTEM in module 78 with the clock standing at 5 March 2003; and
// helpers over the transaction records.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_module_table.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"
#include "database/project/transactions/db_transaction.h"
#include "database/project/transactions/transaction_names.h"
#include "platform/os/clock.h"
#include "platform/os/test_clock.h"
#include "runtime/messages/mr_message.h"
#include "runtime/trace/mtr_entry.h"

namespace krv::testing {

// 5 March 2003, noon UTC: the 5th in every time zone within eleven hours.
inline constexpr int64_t kFifthOfMarch2003 = 1046865600;

class TransactionTest : public MdbProject {
protected:
    void SetUp() override {
        MdbProject::SetUp();
        os::set_test_clock(os::TestClock{{kFifthOfMarch2003, 0}, 0, 0});
        ProjectLayout layout;
        layout.databases = {{1, 1, "update", {"/S1"}}};
        // The module opens transaction databases for writing.
        layout.modes.push_back({12, "Write"});
        SetUpLayout setup;
        setup.multi_location = true;
        setup.transactions = true;
        setup.user_security = 2;
        build(layout, setup);
        ASSERT_FALSE(HasFatalFailure());
        set_slot({1}, {kWrite});
        ASSERT_FALSE(HasFatalFailure());
        // The session's user, whom the records are kept under.
        ASSERT_TRUE(comms_->openWrite());
        ASSERT_TRUE(DB_Communication::instance()->slotElement()->mrbPutAtt(*ATT_USRF, system_element("/SYSTEM")));
        ASSERT_TRUE(comms_->saveWork("Default comment"));
        ASSERT_TRUE(comms_->openRead(0));
        set_current_module(78);
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
        ASSERT_NE(records(), nullptr);
    }
    void TearDown() override {
        MTR_Entry::SetTraceFlag(8, 0);
        set_current_module(kUnsetModuleCode);
        os::clear_test_clock();
        MdbProject::TearDown();
    }

    static DB_DB* records() { return DB_MDB::instance()->getTransDB(); }
    static DB_DB* model() { return DB_DB::findDB(1); }

    // The location level of today, as the records name it.
    static std::string location_name() {
        const os::LocalTime now = os::local_time();
        static const std::array<const char*, 12> months{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        return "/" + std::to_string(now.year) + "/" + months[static_cast<std::size_t>(now.month - 1)] + "/" +
               std::to_string(now.day) + "/SYSTEM/ABC";
    }

    static std::vector<DB_Element> members(const DB_Element& owner) {
        std::vector<DB_Element> found;
        if (owner.isNull()) return found;
        for (DB_Element member = owner->firstMember(); !member.isNull(); member = member->next()) {
            found.push_back(member);
        }
        return found;
    }

    static bool store_flush(bool failed, const MR_Message& outcome, const std::string& comment = "EXTRACT FLUSH") {
        return DB_Transaction::instance().store(model(), DB_TransCommands::instance().extractFlushDB,
                                                DB_TransOperations::instance().extractFlushDB, failed, outcome,
                                                comment);
    }

    // A stored code as the kernel holds it.
    static int raw_int(const DB_Element& element, const DB_Attribute& attribute) {
        int value = -1;
        EXPECT_TRUE(element->mrbGetAtt(attribute.hashValue(), value));
        return value;
    }

    static int first_state(const DB_Element& element, const DB_Attribute& attribute) {
        std::vector<int> keys;
        std::vector<int> data;
        EXPECT_TRUE(element->mrbGetTableAtt(attribute.hashValue(), keys, data));
        return keys.empty() ? 0 : keys.front();
    }
};


}  // namespace krv::testing
