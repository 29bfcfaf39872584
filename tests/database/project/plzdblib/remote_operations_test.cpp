// The remote operations of a multi-location project through a driver of the
// test's own (fake_driver/): the link and its version check, the request
// texts and locations each operation sends, the inserts of a refusal, the
// identifiers, and the checks a cancel makes before any request.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/plurionlib/remote_link.h"
#include "database/project/plurionlib/remote_operations.h"
#include "database/project/plzdblib/multi_location.h"
#include "database/project/plzdblib/multi_location_driver.h"
#include "database/project/plzdblib/operation_identifiers.h"
#include "database/project/sysdblib/fixture/admin_databases.h"
#include "runtime/messages/message_routines.h"
#include "runtime/messages/mr_message.h"
#include "system/text/name_codes.h"

namespace krv::testing {
namespace {

// /LOC1 "AAA" (the hub and this location) and /LOC2 "BBB". The master A is
// primary at BBB; its extract X, owned by A, is worked here.
class RemoteOperations : public AdminDatabases {
protected:
    void SetUp() override {
        AdminDatabases::SetUp();
        make_multi_location();
        // Stops here when the multi-location project could not be built; an ASSERT in the helper
        // does not end this function.
        if (HasFatalFailure()) return;
        a = make_db("/*TEAM/A", 1);
        x = make_db("/*TEAM/A-X1", 1, 2, a);
        put(x, "EXTNO", 2);
        loc1 = make(locations, "LOC", "/LOC1");
        loc2 = make(locations, "LOC", "/LOC2");
        put(loc1, "LOCID", "AAA");
        put(loc1, "DESC", "Location A");
        put(loc1, "LNKSET", 1);
        // DPUTL writes to the current element, so /LOC1 has to be made current first. The error
        // state is checked at once, before later calls can change it.
        DGOTO(loc1);
        DPUTL(name_code("LNKFLG"), 1);
        ASSERT_EQ(db_last_error(), 0);
        put(loc2, "LOCID", "BBB");
        const ElementWords list = make(locations, "LOCLST");
        for (const auto& [id, location] : {std::pair("AAA", loc1), std::pair("BBB", loc2)}) {
            const ElementWords entry = make(list, "LOCENT");
            put(entry, "LOCID", id);
            put(entry, "LOCREF", location);
        }
        // This entry decides where requests about X go: X is an extract of A, and A is primary at
        // BBB, so a flush goes from AAA to BBB.
        put(make(a, "LOCMEM"), "CURLOC", loc2);
        put(status, "CURLOC", loc1);
        put(locations, "HUBRF", loc1);
        // INILOC stores the current location for the process, so it must follow the two references
        // that name this location and the hub.
        INILOC();
        ::setenv("MUVOEXE", KRV_FAKE_DRIVER_DIR, 1);
        log_ = dir.file("requests.log");
        ::setenv("FAKE_PLZDRI_LOG", log_.c_str(), 1);
        // The link state is kept for the whole process, and -1 means not yet decided. Without this
        // reset, a driver accepted in one test would be used in the next and the variables set
        // there would have no effect.
        plurion::link_state() = -1;
    }
    void TearDown() override {
        for (const char* name : {"MUVOEXE", "FAKE_PLZDRI_LOG", "FAKE_PLZDRI_MAJOR", "FAKE_PLZDRI_STATUS"}) {
            ::unsetenv(name);
        }
        plurion::link_state() = -1;
        // The stored location refers to an element of databases that the base class is about to
        // take down, so it is dropped first.
        RINLOC();
        AdminDatabases::TearDown();
    }

    // The requests the driver was given, one line each.
    std::vector<std::string> requests() const {
        // The log exists only after the first request. When it is missing, the loop reads nothing
        // and the list is empty, which is how a test shows that no request was sent.
        std::ifstream in(log_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    ElementWords a{}, x{}, loc1{}, loc2{};
    std::string log_;
};

TEST_F(RemoteOperations, TheLinkWantsMajorVersionFiveAndTriesAgainUntilItHasIt) {
    ::setenv("FAKE_PLZDRI_MAJOR", "4", 1);
    int32_t mode = -1;
    int32_t status = -1;
    PLZINI(mode, status);
    EXPECT_EQ(status, 505);
    EXPECT_EQ(mode, 0);
    // PRMESS puts together the message for the status, and the next step reads it back. It has to
    // run before another call replaces the inserts the failed link left.
    PRMESS(1, status);
    const std::string said = mr_routine_message()->Format();
    EXPECT_NE(said.find("version 4; version 5 is wanted"), std::string::npos) << said;
    // A refused version leaves the link undecided, so the same call can succeed below once the
    // driver reports 5.
    EXPECT_EQ(plurion::link_state(), -1);

    // Any minor version of major 5 will do.
    ::setenv("FAKE_PLZDRI_MAJOR", "5", 1);
    PLZINI(mode, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(plurion::link_state(), 1);
}

TEST_F(RemoteOperations, AHubWithoutLinkNeedsNoDriverAndIsNotAskedAgain) {
    // With the hub's link off, PLZINI must not look for a driver. The folder set next holds none,
    // so status 0 shows that no loading was tried.
    put(loc1, "LNKSET", 0);
    ::setenv("MUVOEXE", dir.path().c_str(), 1);
    int32_t mode = -1;
    int32_t status = -1;
    PLZINI(mode, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(mode, 2);
    // Turning the link on now has no effect, because mode 2 was stored with the first answer. Only
    // a link state of -1 would bring a new decision.
    put(loc1, "LNKSET", 1);
    PLZINI(mode, status);
    EXPECT_EQ(mode, 2) << "decided for the process";
}

TEST_F(RemoteOperations, EachRequestNamesItsTextAndLocations) {
    // The count passed with this array is in references: 2 sends all four words, and 1 sends only
    // the two of X.
    const std::array<int32_t, 4> references{x[0], x[1], 7, 8};
    int32_t status = -1;
    // A flush sends the last two of its integers, an issue too; the comment's
    // commas travel as tabs.
    const std::array<int32_t, 3> flush{2, 11, 12};
    GXFLDB(x, references, 2, flush, 3, "made, and checked  ", status);
    EXPECT_EQ(status, 0);
    // A flush passes three integers and an issue four, yet both give NPS and PPS from the end: 11
    // and 12 above, 21 and 22 here.
    const std::array<int32_t, 4> issue{2, 1, 21, 22};
    GXISEL(x, references, 1, issue, 4, "   ", status);
    EXPECT_EQ(status, 0);
    GXRLDB(x, references, 2, issue, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(GCLMEL(x, references, 1), 0);
    const std::vector<std::string> sent = requests();
    ASSERT_EQ(sent.size(), 4u);
    // The text is cut at the last bar to leave out the file name. What remains ends with an empty
    // user name, and the comment has lost its closing blanks.
    EXPECT_EQ(sent[0].substr(0, sent[0].rfind('|')),
              "AAA|EXTRACT FLUSH DB NPS=11,PPS=12,CMT=made\t and checked|BBB|4|" + std::to_string(x[0]) + "," +
                  std::to_string(x[1]) + "|");
    // The blank comment leaves no CMT part, and one reference makes a word count of 2.
    EXPECT_TRUE(sent[1].starts_with("AAA|EXTRACT ISSUE NPS=21,PPS=22|BBB|2|")) << sent[1];
    // A release comes from the owner's primary location, to none.
    EXPECT_EQ(sent[2].substr(0, 24), "BBB|EXTRACT RELEASE DB| ");
    EXPECT_EQ(sent[3].substr(0, 22), "AAA|CLAIM ELEMENT| |2|");
}

TEST_F(RemoteOperations, ALongCommentIsCutToTheRequestAndABlankOneAddsNothing) {
    std::string text = "EXTRACT FLUSH DB NPS=123,PPS=456";
    // The text has 32 characters and ",CMT=" adds 5, so only 91 of the 200 characters fit before
    // the limit of 128.
    GXCMNT(text, std::string(200, 'c'));
    EXPECT_EQ(text.size(), 128u);
    EXPECT_TRUE(text.starts_with("EXTRACT FLUSH DB NPS=123,PPS=456,CMT=ccc"));
    std::string blank = "EXTRACT ISSUE";
    GXCMNT(blank, "    ");
    EXPECT_EQ(blank, "EXTRACT ISSUE");
}

TEST_F(RemoteOperations, ARefusedRequestNamesThisLocationAndTheDriversReason) {
    ::setenv("FAKE_PLZDRI_STATUS", "501", 1);
    const std::array<int32_t, 2> references{x[0], x[1]};
    // The driver's status comes back unchanged as the result of the call. The driver is also asked
    // for its last error, and that text becomes part of the message.
    EXPECT_EQ(GCLMEL(x, references, 1), 501);
    PRMESS(1, 501);
    const std::string said = mr_routine_message()->Format();
    // The location is named by its DESC, not by its identifier AAA. The line end that the driver
    // puts after its reason must be gone.
    EXPECT_NE(said.find("Location A was refused: refused by the fake daemon"), std::string::npos) << said;
    EXPECT_EQ(said.find('\r'), std::string::npos);
}

TEST_F(RemoteOperations, IdentifiersDifferAndFitFortyCharacters) {
    std::array<int32_t, 40> first{};
    std::array<int32_t, 40> second{};
    int32_t length1 = 0;
    int32_t length2 = 0;
    int32_t status = -1;
    PLZUID(first, length1, status);
    ASSERT_EQ(status, 0);
    PLZUID(second, length2, status);
    ASSERT_EQ(status, 0);
    EXPECT_GT(length1, 0);
    EXPECT_LE(length1, 40);
    // Only the first characters up to each length are compared, one character to a word; the words
    // after them are not part of the identifier.
    EXPECT_NE(std::vector<int32_t>(first.begin(), first.begin() + length1),
              std::vector<int32_t>(second.begin(), second.begin() + length2));
}

TEST_F(RemoteOperations, ACancelElsewhereIsRefusedBeforeAnyRequest) {
    const ElementWords transaction = make(locations, "LOCLST");
    int32_t status = -1;
    const std::array<char, 3> other{'B', 'B', 'B'};
    // The location asked for is BBB while this one is AAA. The check must come before the link is
    // used, so status 568 appears and no log line is written.
    GCANCL(other, 3, transaction, true, status);
    EXPECT_EQ(status, 568);
    EXPECT_TRUE(requests().empty());
}

}  // namespace
}  // namespace krv::testing
