// The history of elements through the sessions of the design database,
// saved session by session: the sessions in which an element, its owner or
// an attribute changed, its creation session, whether it changed between
// two sessions, and the session cache behind them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/kernel/control/control_record.h"
#include "database/kernel/elements/element_layer.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/history_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/design_fixture.h"
#include "system/files/file_tokens.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

constexpr int32_t kObst = name_code("OBST");
constexpr int32_t kDesc = name_code("DESC");
constexpr int32_t kRef = name_code("REF");

class ElementHistory : public DesignDatabase {
protected:
    void TearDown() override {
        if (reader_ != 0) {
            db_clear_error();
            db_close_db(kDesignDbno);
            FHLOSE(reader_, "KEEP");
        }
        DesignDatabase::TearDown();
    }

    // Saves the work as the next session; the tree itself is session 2.
    void save() {
        ASSERT_TRUE(db_save_work(kDesignDbno, "step", 0)) << db_last_error();
        ++session_;
    }

    // Changes an attribute of the element, which rewrites its record.
    static void touch(const ElementWords& element, int32_t value) {
        ASSERT_TRUE(db_go_to_element(element)) << db_last_error();
        ASSERT_TRUE(db_put_integer(kObst, value)) << db_last_error();
    }

    // A new EQUI made last in /Z1, its reference.
    ElementWords make_equipment() const {
        EXPECT_TRUE(db_go_to_element(words("/Z1"))) << db_last_error();
        EXPECT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("EQUI"))) << db_last_error();
        ElementWords made{};
        EXPECT_TRUE(db_get_reference(kRef, made)) << db_last_error();
        return made;
    }

    // Saves and closes the database, then opens it again for reading.
    void reopen_for_reading() {
        close_design();
        ASSERT_TRUE(FHFIND(path("design.db"), "OLD,SHARED,READ", "READONLY,DB,BL 512", reader_)) << FLSTXT();
        const std::array<int32_t, 1> extracts{1};
        const std::array<int32_t, 1> tokens{reader_};
        ASSERT_TRUE(db_open_read_db(kDesignDbno, 0, extracts, tokens, 1, 0)) << db_last_error();
    }

    // DCMELS (attribute 0) or DCMATS on the element, with room for capacity.
    static std::vector<int32_t> sessions_of(const ElementWords& element, int32_t attribute, int32_t capacity = 20) {
        std::vector<int32_t> sessions(20, -7);
        EXPECT_TRUE(db_go_to_element(element)) << db_last_error();
        int32_t count = capacity;
        if (attribute == 0) {
            DCMELS(sessions, count);
        } else {
            DCMATS(attribute, sessions, count);
        }
        EXPECT_EQ(db_last_error(), 0);
        db_clear_error();
        sessions.resize(static_cast<std::size_t>(std::max(count, 0)));
        return sessions;
    }

    static int32_t created(const ElementWords& element) {
        EXPECT_TRUE(db_go_to_element(element)) << db_last_error();
        int32_t session = -1;
        DCRELS(session);
        EXPECT_EQ(db_last_error(), 0);
        db_clear_error();
        return session;
    }

    int32_t session_ = 1;  // the last saved session

private:
    int32_t reader_ = 0;
};

// Sessions 3 to 10 after the tree's session 2: /X made in 5, changed in 7
// and 9; /E2 changed in every session so that each one has work.
TEST_F(ElementHistory, ChangesOfTenSessionsAreFoundNewestFirstEndingWithTheCreation) {
    save();  // 2: the tree
    ElementWords made{};
    for (int32_t session = 3; session <= 10; ++session) {
        touch(words("/E2"), session);
        if (session == 5) made = make_equipment();
        if (session == 7 || session == 9) touch(made, session);
        save();
        ASSERT_FALSE(HasFatalFailure());
    }
    reopen_for_reading();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(sessions_of(made, 0), (std::vector<int32_t>{9, 7, 5}));
    EXPECT_EQ(sessions_of(made, 0, 2), (std::vector<int32_t>{9, 7}));
    EXPECT_EQ(sessions_of(made, 0, 0), std::vector<int32_t>{});
    EXPECT_EQ(created(made), 5);
    // The attribute changed where the element did; its description never.
    EXPECT_EQ(sessions_of(made, kObst), (std::vector<int32_t>{9, 7, 5}));
    EXPECT_EQ(sessions_of(made, kDesc), (std::vector<int32_t>{5}));
    EXPECT_EQ(sessions_of(words("/E1"), 0), (std::vector<int32_t>{2}));
    EXPECT_EQ(created(words("/E1")), 2);

    // Between two states: any rewrite, or a difference of its contents.
    EXPECT_TRUE(DCHELE(made, 1, 6, 1, 8));
    EXPECT_FALSE(DCHELE(made, 1, 7, 1, 8));
    EXPECT_TRUE(DCHELE(made, 1, 3, 1, 0));
    EXPECT_TRUE(DQCACH(made, 1, 6, 1, 7));
    EXPECT_FALSE(DQCACH(made, 1, 9, 1, 10));
    EXPECT_EQ(db_last_error(), 0);
    // In neither state.
    EXPECT_FALSE(DCHELE(made, 1, 3, 1, 4));
    EXPECT_EQ(db_last_error(), 10);
    db_clear_error();
    // The current element is where it was.
    ASSERT_TRUE(db_go_to_element(words("/E1")));
    DCHELE(made, 1, 6, 1, 8);
    EXPECT_EQ(kernel_current(), words("/E1"));

    // Read in session 8, the walk starts there; session 0 stays the main
    // block's, and the old session is read again afterwards.
    DSWOLD(kDesignDbno, 1, 8);
    ASSERT_EQ(db_last_error(), 0);
    EXPECT_EQ(sessions_of(made, 0), (std::vector<int32_t>{7, 5}));
    EXPECT_TRUE(DCHELE(made, 1, 8, 1, 0));
    EXPECT_FALSE(DCHELE(made, 1, 9, 1, 0));
    EXPECT_EQ(db_last_error(), 0);
    int32_t value = 0;
    ASSERT_TRUE(db_go_to_element(made));
    ASSERT_TRUE(db_get_integer(kObst, value));
    EXPECT_EQ(value, 7);
    DSWBCK(kDesignDbno);
    EXPECT_EQ(db_last_error(), 0);
}

TEST_F(ElementHistory, WorkNotSavedIsSessionZero) {
    save();
    touch(words("/E1"), 4);
    const ElementWords made = make_equipment();
    EXPECT_EQ(sessions_of(made, 0), std::vector<int32_t>{0});
    EXPECT_EQ(created(made), 0);
    EXPECT_EQ(sessions_of(words("/E1"), 0), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(sessions_of(words("/E2"), 0), std::vector<int32_t>{2});
}

// /E2 moves to /Z2 in session 6; its attribute changes in 8.
TEST_F(ElementHistory, TheOwnerChangesOnlyWhereTheElementMoved) {
    ASSERT_TRUE(db_go_to_element(words("/S1")));
    ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, name_code("ZONE")));
    ElementWords zone{};
    ASSERT_TRUE(db_get_reference(kRef, zone));
    save();  // 2
    const ElementWords moved = words("/E2");
    for (int32_t session = 3; session <= 9; ++session) {
        touch(words("/E1"), session);
        if (session == 6) {
            ASSERT_TRUE(db_go_to_element(words("/Z1")));
            DFINDF(kDbDirectionForward, kRef, moved);
            ASSERT_EQ(db_last_error(), 0);
            DRETUR();
            DREMOV();
            DGOTO(zone);
            DINSER(kDbDirectionFromEnd, moved);
            ASSERT_EQ(db_last_error(), 0);
        }
        if (session == 8) touch(moved, 8);
        save();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(sessions_of(moved, kDbOwnerAttribute), (std::vector<int32_t>{6, 2}));
    EXPECT_EQ(sessions_of(moved, 0), (std::vector<int32_t>{8, 6, 2}));
    EXPECT_EQ(sessions_of(zone, kDbMembersAttribute), (std::vector<int32_t>{6, 2}));
    EXPECT_EQ(sessions_of(words("/Z1"), kDbMembersAttribute), (std::vector<int32_t>{6, 2}));
}

TEST_F(ElementHistory, FailuresLeaveNoCurrentElementBehind) {
    save();
    // A user-defined attribute the element does not hold.
    std::vector<int32_t> sessions(4);
    ASSERT_TRUE(db_go_to_element(words("/E1")));
    int32_t count = 4;
    DCMATS(kLastPlainNameCode + 1, sessions, count);
    EXPECT_EQ(db_last_error(), 18);
    EXPECT_EQ(count, 0);
    db_clear_error();
    EXPECT_EQ(kernel_current(), words("/E1"));
}

// With all ten entries in use, an eleventh (database, extract) takes the
// entries in turn; closing a database frees its entry for the next.
TEST_F(ElementHistory, TheSessionCacheReplacesItsEntriesInTurn) {
    save();
    std::vector<Db4SessionCacheEntry>& cache = db4_elements().session_cache;
    ASSERT_EQ(cache.size(), 10U);
    for (Db4SessionCacheEntry& entry : cache) {
        entry.dbno = 900;
        entry.extno = 1;
    }
    const auto holder = [&] {
        for (std::size_t i = 0; i < cache.size(); ++i) {
            if (cache[i].dbno == kDesignDbno) return static_cast<int32_t>(i);
        }
        return -1;
    };
    std::vector<int32_t> taken;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(sessions_of(words("/E1"), 0), std::vector<int32_t>{2});
        taken.push_back(holder());
        cache[static_cast<std::size_t>(holder())].dbno = 900;
    }
    EXPECT_EQ(taken, (std::vector<int32_t>{0, 1, 2}));
    cache[5].dbno = -1;
    EXPECT_EQ(sessions_of(words("/E1"), 0), std::vector<int32_t>{2});
    EXPECT_EQ(holder(), 5);
    for (Db4SessionCacheEntry& entry : cache) entry.dbno = -1;
}

}  // namespace
}  // namespace krv::testing
