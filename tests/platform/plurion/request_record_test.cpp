// The request and reply records: what is written reads back whole, and every
// record that breaks a rule is refused with its reason.
#include <gtest/gtest.h>

#include <string>

#include "platform/plurion/request_record.h"
#include "request_checks.h"

namespace plurion {
namespace {

// Several of these values are spelled out again in the replacements below, so a change here has to
// be made there too. spare1 is left alone, and the read-back shows that it defaults to a blank.
RequestRecord claim() {
    RequestRecord record;
    record.id = "0000abcd-1";
    record.project = "ABC";
    record.from = "BBB";
    record.to = " ";
    record.text = "EXTRACT FLUSH NPS=3,PPS=4,CMT=one\ttwo";
    record.database = {8191, 77};
    record.dbno = 1;
    record.extno = 2;
    record.dbtype = 1;
    record.words = {1, 41, 1, -42};
    record.user = {8191, 12};
    record.user_name = "SYSTEM";
    record.module = {8191, 30};
    record.command = "EXTRACT FLUSH /E1";
    record.file = "abc000/abc102";
    record.transaction = {8213, 9};
    return record;
}

std::string written(const RequestRecord& record) {
    std::string bytes;
    std::string error;
    EXPECT_TRUE(write_request(record, bytes, error)) << error;
    return bytes;
}

TEST(RequestRecord, AWrittenRequestReadsBackFieldForField) {
    RequestRecord read;
    std::string error;
    ASSERT_TRUE(read_request(written(claim()), read, error)) << error;
    EXPECT_EQ(read.text, claim().text) << "the tab of a comment's comma is kept";
    EXPECT_EQ(read.to, " ");
    EXPECT_EQ(read.spare1, " ");
    EXPECT_EQ(read.words, claim().words);
    EXPECT_EQ(read.database, claim().database);
    EXPECT_EQ(read.file, "abc000/abc102");
    EXPECT_EQ(read.user_name, "SYSTEM");
    EXPECT_EQ(read.transaction, claim().transaction);
}

TEST(RequestRecord, ARequestBreakingARuleIsNeitherWrittenNorRead) {
    const std::string good = written(claim());
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string bytes = good;
        // Only the first match is replaced. A missing pattern makes find() return npos, on which
        // replace() throws std::out_of_range, so a pattern that no longer fits the written form
        // stops the test instead of trying unchanged bytes.
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    // 4294967297 is 2^32 + 1, which cut to 32 bits would be 1, the very value it replaces, so only
    // a range check catches it. The NUL case gives the length 15 because a plain literal would end
    // at the NUL. The control character takes the place of the E, since E is a hex digit and would
    // be read as part of the escape. Taking 4 bytes off the end removes END and its newline,
    // taking 1 only the newline.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no heading", replaced("PLURION REQUEST 1", "PLURION REQUEST 2")},
        {"a field out of order", replaced("from=BBB\nto= \n", "to= \nfrom=BBB\n")},
        {"a text of 129", replaced("text=EXTRACT FLUSH NPS=3,PPS=4,CMT=one\ttwo", "text=" + std::string(129, 'X'))},
        {"a control character", replaced("command=EXTRACT", "command=\x01XTRACT")},
        {"a NUL inside", replaced("username=SYSTEM", std::string("username=SYS\0EM", 15))},
        {"fewer words than counted", replaced("words=4 1 41 1 -42", "words=5 1 41 1 -42")},
        {"a word that is no number", replaced("words=4 1 41 1 -42", "words=4 1 41 1 x")},
        {"a number past 32 bits", replaced("dbno=1", "dbno=4294967297")},
        {"a number with a leading zero", replaced("dbno=1", "dbno=01")},
        {"a file up the tree", replaced("file=abc000/abc102", "file=../ABC-A/abc000/abc001")},
        {"an absolute file", replaced("file=abc000/abc102", "file=/etc/passwd")},
        {"a transaction of one word", replaced("transaction=8213 9", "transaction=8213")},
        {"a location of two", replaced("from=BBB", "from=BB")},
        {"a project of digits", replaced("project=ABC", "project=AB1")},
        {"an identifier with a slash", replaced("id=0000abcd-1", "id=../x")},
        {"bytes after the end", good + "more\n"},
        {"no end", good.substr(0, good.size() - 4)},
        {"the last line unended", good.substr(0, good.size() - 1)},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        RequestRecord read;
        // A marker that no case holds: a reader that filled the record as it went would overwrite
        // it before reaching a later fault.
        read.id = "untouched";
        std::string error;
        EXPECT_FALSE(read_request(one.bytes, read, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(read.id, "untouched") << "nothing half taken";
    }
    // The writer is tried on its own here, since a fault put into the bytes above tests only the
    // reader.
    RequestRecord bad = claim();
    bad.command = "two\nlines";
    std::string bytes;
    std::string error;
    EXPECT_FALSE(write_request(bad, bytes, error)) << "a newline would make a field of its own";
}

TEST(ReplyRecord, ReadsBackAndRefusesWhatDoesNotParse) {
    std::string bytes;
    std::string error;
    ASSERT_TRUE(write_reply({"id-1", 557, "E1 is claimed"}, bytes, error)) << error;
    ReplyRecord read;
    ASSERT_TRUE(read_reply(bytes, read, error)) << error;
    EXPECT_EQ(read.status, 557);
    EXPECT_EQ(read.text, "E1 is claimed");
    // Each is one step from a good reply: a negative status, no text line, a blank after the
    // number, a leading zero, a blank in the identifier.
    for (const std::string& bad : {std::string("PLURION REPLY 1\nid=id-1\nstatus=-1\ntext=\nEND\n"),
                                   std::string("PLURION REPLY 1\nid=id-1\nstatus=0\nEND\n"),
                                   std::string("PLURION REPLY 1\nid=id-1\nstatus=0 \ntext=\nEND\n"),
                                   std::string("PLURION REPLY 1\nid=id-1\nstatus=00\ntext=\nEND\n"),
                                   std::string("PLURION REPLY 1\nid=id 1\nstatus=0\ntext=\nEND\n")}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(read_reply(bad, read, error));
    }
}

TEST(DaemonRequests, OnlyRequestsForTheDaemonsOwnProjectAndLocationAreTaken) {
    // The third value marks the hub. claim() is addressed to a blank, which the hub takes and BBB
    // refuses although its project matches.
    const plzdaemon::Identity hub{"ABC", "AAA", true};
    const plzdaemon::Identity other{"ABC", "BBB", false};
    RequestRecord record;
    std::string error;
    EXPECT_TRUE(plzdaemon::accept_request(written(claim()), hub, record, error)) << error;
    EXPECT_FALSE(plzdaemon::accept_request(written(claim()), other, record, error)) << "a blank is the hub's";
    RequestRecord elsewhere = claim();
    elsewhere.project = "XYZ";
    EXPECT_FALSE(plzdaemon::accept_request(written(elsewhere), hub, record, error));
    EXPECT_NE(error.find("project XYZ"), std::string::npos) << error;
    // Back to the right project, so that the unknown operation is the only reason left to refuse.
    elsewhere = claim();
    elsewhere.text = "DELETE EVERYTHING";
    EXPECT_FALSE(plzdaemon::accept_request(written(elsewhere), hub, record, error));
    // The name has to end where the known one does: arguments after a blank or a comma are passed
    // over, but FLUSHING is not taken for FLUSH.
    EXPECT_EQ(plzdaemon::operation_of("EXTRACT ISSUE DB NPS=1,PPS=2"), plzdaemon::Operation::issue_db);
    EXPECT_EQ(plzdaemon::operation_of("EXTRACT FLUSHING"), plzdaemon::Operation::unknown);
    EXPECT_EQ(plzdaemon::operation_of("RETRIEVE BUCKET,REFBLOCKS=4"), plzdaemon::Operation::bucket);
    EXPECT_EQ(plzdaemon::identifier_of_file("abc.req"), "abc");
    // An empty result stands for no identifier: a blank is not allowed in one, and .req has
    // nothing before its ending.
    EXPECT_EQ(plzdaemon::identifier_of_file("a b.req"), "");
    EXPECT_EQ(plzdaemon::identifier_of_file(".req"), "");
}

}  // namespace
}  // namespace plurion
