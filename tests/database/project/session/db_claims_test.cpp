// Claims of element lists by a database object: the user claim with its
// error sorting (the session's own claims no error, another user's
// reported), the list's preparation, and claims between an extract and its
// owning extract, implicit and explicit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/db_db_plugger.h"
#include "database/project/bridges/database_bridge_support.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/database_elements.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_latest_session.h"
#include "database/project/files/db_table_iterators.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "database/project/session/mdb_fixture/mdb_project.h"

namespace krv::testing {
namespace {

// The holder word of each entry of the file's shared claim table (the
// latest session's), by element name.
// A master's table lists its unclaimed elements too, under holder 0; held
// keeps only the others.
std::vector<std::pair<std::string, int32_t>> claim_table(const DB_DB* database, bool held = false) {
    database->claimsLatest();
    const DB_LatestSessionShown latest(*database);
    std::vector<std::pair<std::string, int32_t>> table;
    for (DB_ClaimTableIterator entry(database); !entry.isDone(); entry.next()) {
        if (!held || entry.user() != 0) table.emplace_back(entry.dbele()->asPrintString(), entry.user());
    }
    return table;
}

// Every embedded message of the database's last error, formatted.
std::string all_messages(const DB_DB* database) {
    std::vector<MR_Message> embedded;
    MR_Message error = database->returnError();
    error.RetrieveEmbeddedMessages(embedded);
    std::string text = error.MessageNumber() != 0 ? error.Format() + "\n" : std::string();
    for (const MR_Message& message : embedded) text += message.Format() + "\n";
    return text;
}

class ClaimsTest : public MdbProject {
protected:
    void open(const ProjectLayout& layout) {
        build(layout);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<int32_t> numbers;
        for (const LayoutDatabase& database : layout.databases) numbers.push_back(database.number);
        set_slot(numbers, std::vector<int32_t>(numbers.size(), kWrite));
        ASSERT_FALSE(HasFatalFailure());
        own = DB_Communication::instance()->slot();
        DSTUSR("claims", own);
        ASSERT_TRUE(DB_MDB::instance()->openMDB(false, true)) << DB_MDB::instance()->returnError().Format();
        model = DB_DB::findDB(1);
        ASSERT_NE(model, nullptr);
    }

    static ProjectLayout sites(std::vector<std::string> names) {
        ProjectLayout layout;
        layout.databases = {{1, 1, "multiwrite", std::move(names)}};
        return layout;
    }

    DB_Element site(const std::string& name) const { return model->findElement(name); }

    int32_t own = 0;
    DB_DB* model = nullptr;
};

TEST_F(ClaimsTest, TheSessionsOwnClaimsAreNoErrorAndAnUpdateFileTakesNone) {
    ProjectLayout layout = sites({"/S1", "/S2", "/S3"});
    layout.databases.push_back({2, 1, "update", {"/U1"}});
    open(layout);
    ASSERT_FALSE(HasFatalFailure());
    const DB_Element s1 = site("/S1");
    // Each element once, however often listed; claimed again, still no error.
    ASSERT_TRUE(model->claim({s1, s1}, false)) << all_messages(model);
    ASSERT_TRUE(model->claim({s1}, false)) << all_messages(model);
    model->claimsLatest();
    std::vector<DB_Element> held;
    model->userClaims(own, held);
    EXPECT_EQ(held, std::vector<DB_Element>{s1});
    EXPECT_EQ(model->getClaimedSession(s1), 0);  // a master keeps no claim sessions
    // An empty list changes nothing.
    EXPECT_TRUE(model->claim({}, false));

    const DB_DB* update = DB_DB::findDB(2);
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(update->claim({update->findElement("/U1")}, false));
    EXPECT_EQ(update->returnError().MessageNumber(), 608);
}

TEST_F(ClaimsTest, BucketsAreNeverLoweredAndTheDatabaseNamesItsElement) {
    open(sites({"/S1", "/S2"}));
    ASSERT_FALSE(HasFatalFailure());
    std::array<int32_t, 2> reference{};
    DBNREF(1, reference);
    EXPECT_EQ(DB_Element(DB_Ref(reference[0], reference[1])), db_element(1));
    DBNREF(77, reference);
    EXPECT_EQ(reference, (std::array<int32_t, 2>{0, 0}));

    // The header hands out numbers past every element already: it stays.
    std::vector<int32_t> before;
    ASSERT_TRUE(model->headerInfo(1, kDbBucketListItem, before)) << model->returnError().Format();
    ASSERT_GE(before.size(), 2U);
    ASSERT_TRUE(model->updateBucketList()) << all_messages(model);
    EXPECT_FALSE(model->isOpen());
    ASSERT_TRUE(model->openFileRead());
    std::vector<int32_t> after;
    ASSERT_TRUE(model->headerInfo(1, kDbBucketListItem, after)) << model->returnError().Format();
    EXPECT_EQ(after, before);
}

// The elements the listeners are told came free.
struct ReleaseListener : DB_DBMngr {
    ReleaseListener() { DB_DBPlugger::instance().addPlug(this); }
    ~ReleaseListener() override { DB_DBPlugger::instance().removePlug(this); }
    ReleaseListener(const ReleaseListener&) = delete;
    ReleaseListener& operator=(const ReleaseListener&) = delete;
    void released(const DB_Element& element) override { elements.push_back(element); }
    std::vector<DB_Element> elements;
};

TEST_F(ClaimsTest, AListReleaseFreesWhatTheKernelReleasedAndReportsTheRest) {
    open(sites({"/S1", "/S2", "/S3"}));
    ASSERT_FALSE(HasFatalFailure());
    const DB_Element s1 = site("/S1");
    const DB_Element s2 = site("/S2");
    const DB_Element s3 = site("/S3");
    ASSERT_TRUE(model->claim({s1, s2}, false)) << all_messages(model);
    ReleaseListener listener;
    ASSERT_TRUE(model->release({s1, s1})) << all_messages(model);
    EXPECT_EQ(listener.elements, std::vector<DB_Element>{s1});
    std::vector<DB_Element> held;
    model->claimsLatest();
    model->userClaims(own, held);
    EXPECT_EQ(held, std::vector<DB_Element>{s2});

    // /S3 was never claimed: the kernel keeps it back, /S2 still goes.
    listener.elements.clear();
    EXPECT_FALSE(model->release({s3, s2}));
    EXPECT_EQ(listener.elements, std::vector<DB_Element>{s2});
    EXPECT_NE(all_messages(model), "");
    held.clear();
    model->claimsLatest();
    model->userClaims(own, held);
    EXPECT_TRUE(held.empty());
}

// A chain of two extracts worked in the lower: the refresh of the upper one
// brings it up to the master's new work below the open child, which goes on
// as it was until its own refresh.
TEST_F(ClaimsTest, ARefreshOfTheExtractAboveTheOneWorkedInLeavesTheChildOpenAndAsItWas) {
    ProjectLayout layout = sites({"/S1", "/S2"});
    layout.extracts = {{1, 2, 1}, {1, 3, 2}};
    open(layout);
    ASSERT_FALSE(HasFatalFailure());
    // Each extract's file is made under its owner and listed in the owner's.
    for (const int32_t number : {2, 3}) {
        // The master's object takes its number back whenever an extract's
        // object is deleted.
        ASSERT_TRUE(model->close()) << model->returnError().Format();
        MR_Message error;
        std::unique_ptr<DB_DB> made(DB_DB::construct(extract_element(1, number), error));
        ASSERT_NE(made, nullptr) << "extract " << number << ": " << error.Format();
        ASSERT_TRUE(made->createExtract(0)) << made->returnError().Format();
        DB_DB* owner = made->parentExtract();
        ASSERT_TRUE(owner->openFileWrite()) << owner->returnError().Format();
        ASSERT_TRUE(db_insert_extract(1, owner->fileToken(), number - 1, number));
        ASSERT_TRUE(owner->close());
    }
    // New work in the master that neither extract holds yet.
    if (model->openMode() != "WRITE") {
        ASSERT_TRUE(model->openWrite()) << model->returnError().Format();
    }
    DB_Element s2 = site("/S2");
    ASSERT_TRUE(model->claim({s2}, true)) << all_messages(model);
    ASSERT_TRUE(s2->putAtt(*ATT_DESC, std::string("master"))) << DB_ElementActual::returnError().Format();
    ASSERT_TRUE(model->saveWork("master")) << model->returnError().Format();
    ASSERT_TRUE(model->release()) << all_messages(model);
    ASSERT_TRUE(model->close());

    MR_Message error;
    std::unique_ptr<DB_DB> child(DB_DB::construct(extract_element(1, 3), error));
    ASSERT_NE(child, nullptr) << error.Format();
    ASSERT_TRUE(child->openWrite()) << child->returnError().Format();
    DB_DB* upper = child->parentExtract();
    ASSERT_NE(upper, nullptr);
    const int32_t upper_before = upper->latestSession();
    const int32_t child_before = child->latestSession();
    s2 = child->findElement("/S2");
    EXPECT_EQ(s2->getString(*ATT_DESC), "");
    ASSERT_TRUE(upper->refresh("from the master")) << all_messages(upper);
    EXPECT_EQ(upper->latestSession(), upper_before + 1);
    EXPECT_EQ(child->latestSession(), child_before) << "the child is not refreshed";
    EXPECT_EQ(child->openMode(), "WRITE") << "and stays open";
    EXPECT_EQ(s2->getString(*ATT_DESC), "");
    // Its own refresh takes the master's work in through the upper extract.
    ASSERT_TRUE(child->refresh("from above")) << all_messages(child.get());
    EXPECT_EQ(s2->getString(*ATT_DESC), "master");
    ASSERT_TRUE(child->close());
}

class ExtractClaimsTest : public ClaimsTest {
protected:
    void SetUp() override {
        ProjectLayout layout = sites({"/S1", "/S2", "/S3"});
        layout.extracts = {{1, 2, 1}};
        open(layout);
        ASSERT_FALSE(HasFatalFailure());
        s1 = site("/S1");
        s2 = site("/S2");
        s3 = site("/S3");
        // The extract's object takes the number over from the master's until
        // it is deleted.
        ASSERT_TRUE(model->close()) << model->returnError().Format();
        MR_Message error;
        extract.reset(DB_DB::construct(extract_element(1, 2), error));
        ASSERT_NE(extract, nullptr) << error.Format();
        ASSERT_TRUE(extract->createExtract(0)) << extract->returnError().Format();
        // The owner lists its new child in its own file.
        DB_DB* owner = extract->parentExtract();
        ASSERT_NE(owner, nullptr);
        ASSERT_TRUE(owner->openFileWrite()) << owner->returnError().Format();
        ASSERT_TRUE(db_insert_extract(1, owner->fileToken(), 1, 2));
        ASSERT_TRUE(owner->close());
        ASSERT_TRUE(extract->openWrite()) << extract->returnError().Format();
        ASSERT_NE(extract->parentExtract(), nullptr);
    }
    void TearDown() override {
        if (extract) extract->close();
        extract.reset();
        ClaimsTest::TearDown();
    }

    std::unique_ptr<DB_DB> extract;
    DB_Element s1;
    DB_Element s2;
    DB_Element s3;
};

TEST_F(ExtractClaimsTest, AnImplicitClaimTakesTheElementFromTheOwningExtractFirst) {
    // Explicit: the element is not in the extract, which is the claim's error.
    EXPECT_FALSE(extract->claim({s1}, false));
    EXPECT_TRUE(claim_table(extract->parentExtract(), true).empty());

    ASSERT_TRUE(extract->claim({s1}, true)) << all_messages(extract.get());
    // The owner records the child extract, negated; the child, the user.
    EXPECT_EQ(claim_table(extract->parentExtract(), true), (std::vector<std::pair<std::string, int32_t>>{{"/S1", -2}}));
    EXPECT_EQ(claim_table(extract.get()), (std::vector<std::pair<std::string, int32_t>>{{"/S1", own}}));

    // Into the extract alone: no holder in the child. The element the child
    // holds already is no error.
    ASSERT_TRUE(extract->extractClaim({s2, s1}, false)) << all_messages(extract.get());
    EXPECT_EQ(claim_table(extract.get()),
              (std::vector<std::pair<std::string, int32_t>>{{"/S1", own}, {"/S2", 0}}));
    EXPECT_EQ(claim_table(extract->parentExtract(), true),
              (std::vector<std::pair<std::string, int32_t>>{{"/S1", -2}, {"/S2", -2}}));
    EXPECT_TRUE(extract->extractClaim({}, false));

    // Up the tree, the owner is asked for holders other than this extract.
    std::vector<DB_Element> elements;
    std::vector<int32_t> holders;
    extract->claimsOther(elements, holders, own + 1);
    EXPECT_EQ(elements, std::vector<DB_Element>{s1});
    EXPECT_EQ(holders, std::vector<int32_t>{own});
}

TEST_F(ExtractClaimsTest, TheClaimSessionAndTheCompletionOfAnExtractsClaims) {
    ASSERT_TRUE(extract->claim({s1}, true)) << all_messages(extract.get());
    ASSERT_TRUE(extract->saveWork("claimed")) << extract->returnError().Format();
    EXPECT_GT(extract->getClaimedSession(s1), 0);
    EXPECT_EQ(extract->getClaimedSession(s3), 0);

    // Every primary element the extract's table lacks is recorded in it.
    ASSERT_TRUE(extract->checkClaim()) << all_messages(extract.get());
    const auto table = claim_table(extract.get());
    EXPECT_EQ(table.size(), 4U);  // the world and the three sites
    EXPECT_NE(std::find(table.begin(), table.end(), std::pair<std::string, int32_t>{"/S1", own}), table.end());
}

// Flush, issue and extract release between the extract and its master.
TEST_F(ExtractClaimsTest, AFlushMakesTheSavedWorkASessionOfTheParentAndAReleaseGivesTheClaimsBack) {
    DB_DB* owner = extract->parentExtract();
    ASSERT_TRUE(extract->claim({s1, s2}, true)) << all_messages(extract.get());
    ASSERT_TRUE(s1->putAtt(*ATT_DESC, std::string("flushed")));
    // Work must be saved first.
    EXPECT_FALSE(extract->flush("unsaved"));
    EXPECT_EQ(extract->returnError().MessageNumber(), 387);
    ASSERT_TRUE(extract->saveWork("changed")) << extract->returnError().Format();

    const int32_t before = owner->latestSession();
    ASSERT_TRUE(extract->flush("up")) << all_messages(extract.get());
    EXPECT_EQ(owner->latestSession(), before + 1);
    // Nothing new to the parent: no session.
    ASSERT_TRUE(extract->flush("again")) << all_messages(extract.get());
    EXPECT_EQ(owner->latestSession(), before + 1);
    // The claims stay in the extract until they are released.
    EXPECT_EQ(claim_table(owner, true), (std::vector<std::pair<std::string, int32_t>>{{"/S1", -2}, {"/S2", -2}}));

    ASSERT_TRUE(extract->release()) << all_messages(extract.get());
    ASSERT_TRUE(extract->extractRelease()) << all_messages(extract.get());
    EXPECT_TRUE(claim_table(owner, true).empty());
    EXPECT_TRUE(claim_table(extract.get(), true).empty());

    // The master's own file holds the flushed value.
    ASSERT_TRUE(extract->close());
    extract.reset();
    ASSERT_TRUE(model->openRead(0)) << model->returnError().Format();
    EXPECT_EQ(model->findElement("/S1")->getString(*ATT_DESC), "flushed");
}

TEST_F(ExtractClaimsTest, AnIssueOfAListReleasesOnlyTheFlushedElementsTheExtractHolds) {
    DB_DB* owner = extract->parentExtract();
    ASSERT_TRUE(extract->extractClaim({s1, s2}, false)) << all_messages(extract.get());
    ASSERT_TRUE(extract->claim({s1}, false)) << all_messages(extract.get());
    ASSERT_TRUE(s1->putAtt(*ATT_DESC, std::string("issued")));
    ASSERT_TRUE(extract->saveWork("changed")) << extract->returnError().Format();
    ASSERT_TRUE(extract->release()) << all_messages(extract.get());

    const int32_t before = owner->latestSession();
    // /S3 was never claimed into the extract: it is flushed (nothing of it
    // changed) and not released.
    ASSERT_TRUE(extract->issue({s1, s1, s3}, "issued")) << all_messages(extract.get());
    EXPECT_EQ(owner->latestSession(), before + 1);
    EXPECT_EQ(claim_table(owner, true), (std::vector<std::pair<std::string, int32_t>>{{"/S2", -2}}));

    // A release of a list of elements that are all gone asks nothing.
    EXPECT_TRUE(extract->extractRelease({}));
    ASSERT_TRUE(extract->extractRelease({s2})) << all_messages(extract.get());
    EXPECT_TRUE(claim_table(owner, true).empty());
}

TEST_F(ExtractClaimsTest, ADropThrowsTheExtractsSavedWorkAwayAndTheBridgesNameTheOperationByItsWord) {
    ASSERT_TRUE(extract->claim({s1}, true)) << all_messages(extract.get());
    ASSERT_TRUE(s1->putAtt(*ATT_DESC, std::string("dropped")));
    ASSERT_TRUE(extract->saveWork("changed")) << extract->returnError().Format();
    // The user still holds /S1: the kernel refuses, and the refusal is
    // reported, not fatal.
    EXPECT_FALSE(extract->drop("thrown"));
    EXPECT_EQ(extract->returnError().MessageNumber(), 381);
    EXPECT_EQ(s1->getString(*ATT_DESC), "dropped");
    ASSERT_TRUE(extract->release()) << all_messages(extract.get());
    ASSERT_TRUE(extract->drop("thrown")) << all_messages(extract.get());
    EXPECT_EQ(s1->getString(*ATT_DESC), "");
    // Nothing new in the parent: the refresh changes nothing.
    ASSERT_TRUE(extract->refresh("again")) << all_messages(extract.get());
    // A master has no parent to refresh from.
    EXPECT_FALSE(extract->parentExtract()->fullRefresh("top"));
    EXPECT_EQ(extract->parentExtract()->returnError().MessageNumber(), 383);

    // Through the routine layer's entry, by the operation's word; a word it
    // does not take is refused.
    ASSERT_TRUE(extract->claim({s2}, true)) << all_messages(extract.get());
    ASSERT_TRUE(s2->putAtt(*ATT_DESC, std::string("bridged"))) << DB_ElementActual::returnError().Format();
    ASSERT_TRUE(extract->saveWork("changed")) << extract->returnError().Format();
    const int32_t before = extract->parentExtract()->latestSession();
    EXPECT_EQ(EXTGO(1, "up", 2, kExtractFlush), -1) << bridges::bridge_message().Format();
    EXPECT_EQ(extract->parentExtract()->latestSession(), before + 1);
    EXPECT_EQ(EXTGO(1, "up", 2, kUserClaim), 0);
}

}  // namespace
}  // namespace krv::testing
