// A stored selection held by an element's attribute of data type 38, queried
// by its name: the answer is the selection's text.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "command_trace.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "module/current_element.h"
#include "put_fixture.h"
#include "query/selection_start.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// Checks that querying an attribute which holds a selection prints the selection as text, or a
// message when it cannot be written. Each test gets a new database with one HOLD element, whose
// reference is kept. Each question overwrites that element's SELW, runs the line through the
// command grammar and returns the printed lines followed by the errors.
class SelectionQuery : public CommandTraceTest {
protected:
    static constexpr int32_t kDbno = 15;

    void SetUp() override {
        CommandTraceTest::SetUp();
        open_schema_database(dir, "SELECTOR", KRV_SELECTION_ATTLIB, KRV_SELECTION_SCHEMA, name_code("KTSS"), kDbno,
                             junk_, schema_, master_);
        // A fatal assertion inside the helper only leaves the helper, so without this check the
        // setup would go on without a database.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(db_create_element(kDbDirectionNoList, name_code("WORL"))) << db_last_error();
        ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("HOLD"))) << db_last_error();
        ASSERT_TRUE(db_get_reference(kDbSettingReference, holder_));
        install(grammar_);
        dispatch_through_module(true);
    }

    void TearDown() override {
        // Undoes the setup in reverse: dispatching stops before the database it works on is
        // closed.
        dispatch_through_module(false);
        close_schema_database(junk_, schema_, master_);
        CommandTraceTest::TearDown();
    }

    // The answer to the line asked at the holder holding the words.
    std::string asked(const std::vector<int32_t>& words, std::string_view line) {
        DGOTO(holder_);
        // Writes the whole vector, the zeros after the selection included.
        DPUTIA(name_code("SELW"), words, static_cast<int32_t>(words.size()));
        // Must be read before the error is cleared, or a failed put would go unnoticed.
        EXPECT_EQ(db_last_error(), 0);
        db_clear_error();
        NEWCE();
        // Drops the lines of earlier questions, so the answer holds only this one's.
        requests.lines.clear();
        std::string errors;
        static_cast<void>(run_commands(std::string(line) + "\n", errors));
        std::string answer;
        for (const std::string& shown : requests.lines) answer += shown + "\n";
        return answer + errors;
    }

    TraceGrammar grammar_ = TraceGrammar::from_file(KRV_MAIN_GRAMMAR);
    std::array<int32_t, 2> holder_{};

private:
    int32_t junk_ = 0;
    int32_t schema_ = 0;
    int32_t master_ = 0;
};

TEST_F(SelectionQuery, TheAttributePrintsAsTheSelectionsText) {
    std::vector<int32_t> words(40, 0);
    // The 8 counts these words and the 4 counts the class part: itself, two codes and the type
    // between them. The other 32 words stay zero.
    const std::array<int32_t, 8> all_members{8, 100016, 1, 100009, 4, 100007, name_code("HOLD"), 100008};
    std::copy(all_members.begin(), all_members.end(), words.begin());
    EXPECT_EQ(asked(words, "Q SELW"), "SELW  ALL HOLD MEMBERS\n");
    words[2] = 2;
    EXPECT_EQ(asked(words, "Q SELW"), "SELW The selection cannot be written as text \n") << "another format";
    // A type the dictionary does not know: the class printer says why.
    words[2] = 1;
    // Replaces only the type. The version had to be put back to 1 first, or the query would be
    // refused for its format again.
    words[6] = name_code("BOX");
    const std::string unknown = asked(words, "Q SELW");
    EXPECT_NE(unknown.find("SELW The selection cannot be written as text"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("(2,54)"), std::string::npos) << unknown;
}

}  // namespace
}  // namespace krv::testing
