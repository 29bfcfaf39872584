// The driver library on its own: its version, identifiers, and what a
// request comes to when the other side is missing, silent or answers
// nonsense. The other side here is the test's own responder thread writing
// the files a daemon would.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "driver_library.h"
#include "platform/plurion/handoff.h"
#include "platform/plurion/request_record.h"
#include "support/temp_dir.h"

namespace plurion::testing {
namespace {

namespace fs = std::filesystem;
using krv::testing::TempDir;

// Each test gets its own temporary folder and its own loaded library, with project ABC registered
// at location BBB and location AAA known by its folder. No heartbeat is written here, so a test
// that needs the daemon to seem alive calls heartbeat() first.
class Driver : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so driver() can dereference the pointer
        // without a check.
        ASSERT_NE(library.driver(), nullptr) << library.error();
        fs::create_directories(inbox(folder()));
        ASSERT_EQ(driver().locate(&driver(), "AAA", folder().c_str(), 1), 0);
        ASSERT_EQ(driver().register_session(&driver(), "ABC", "BBB", "Location BBB", " "), 0);
    }
    void TearDown() override {
        // A std::thread destroyed while joinable ends the process, and the responder reaches dir
        // through this, so it has to finish before the members go.
        if (responder.joinable()) responder.join();
    }

    plz_driver& driver() { return *library.driver(); }
    fs::path folder() const { return dir.path() / "ABC-A"; }
    void heartbeat() { krv::testing::write_whole_file(heartbeat_file(folder()), "4242\n"); }

    // Answers the first request that comes with the bytes made of its record.
    void answer_with(std::function<std::string(const RequestRecord&)> reply) {
        responder = std::thread([this, reply] {
            // 20000 rounds of 200 microseconds give up after some four seconds at the least, so a
            // request that never comes cannot hang the join.
            for (int i = 0; i < 20000; ++i) {
                for (const fs::path& path : waiting_requests(folder())) {
                    RequestRecord record;
                    std::string error;
                    const bool read = read_request(krv::testing::read_whole_file(path), record, error);
                    // The request is removed before the reply is put, so it is gone from the inbox
                    // by the time the driver can see an answer.
                    fs::remove(path);
                    if (!read) return;
                    put_file(reply_file(folder(), record.id), reply(record), error);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }

    int32_t send(plz_request request, std::string* reply_text = nullptr) {
        char reply[64] = "unset";
        const int32_t status = driver().request(&driver(), &request, reply, sizeof reply);
        if (reply_text != nullptr) *reply_text = reply;
        return status;
    }
    static plz_request claim() {
        // Static because the request holds only a pointer to the words, which must outlive this
        // function; word_count has to match the array.
        static const int32_t words[2] = {1, 41};
        plz_request request{};
        request.from = "BBB";
        request.text = "CLAIM ELEMENT";
        request.to = " ";
        request.database[0] = 8191;
        request.dbno = 1;
        request.extno = 2;
        request.word_count = 2;
        request.words = words;
        request.user_name = "SYSTEM";
        request.command = "EXTRACT CLAIM /E1";
        return request;
    }
    std::string last_error() {
        char text[200];
        driver().last_error(&driver(), text, sizeof text);
        return text;
    }

    TempDir dir;
    DriverLibrary library{KRV_PLZDRI};
    std::thread responder;
};

TEST_F(Driver, VersionAndUniqueIdentifiers) {
    int32_t major = 0;
    int32_t minor = 0;
    driver().version(&driver(), &major, &minor);
    EXPECT_EQ(major, 5);
    EXPECT_EQ(minor, 1);
    const DriverLibrary older(KRV_PLZDRI_V4);
    ASSERT_NE(older.driver(), nullptr) << older.error();
    older.driver()->version(older.driver(), &major, &minor);
    EXPECT_EQ(major, 4);

    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // The room is 40 bytes and the zeroed array has 41, so the text ends in a NUL even when
        // the call fills all it was given. capacity goes in as the room and comes back as the
        // length, which is why each round sets it again.
        char text[41] = {};
        int32_t capacity = 40;
        ASSERT_EQ(driver().unique_id(&driver(), text, &capacity), 0);
        EXPECT_EQ(capacity, static_cast<int32_t>(std::string(text).size()));
        EXPECT_LE(capacity, 40);
        EXPECT_TRUE(is_identifier(text)) << text;
        EXPECT_TRUE(seen.insert(text).second) << "two calls differ";
    }
    char text[9] = {};
    int32_t capacity = 8;
    ASSERT_EQ(driver().unique_id(&driver(), text, &capacity), 0);
    EXPECT_EQ(capacity, 8) << "cut to the room given";
}

TEST_F(Driver, WithoutALiveDaemonARequestIs504AtOnceAndNothingIsHandedIn) {
    EXPECT_EQ(send(claim()), kNoAnswer);
    EXPECT_NE(last_error().find("location AAA does not answer"), std::string::npos) << last_error();
    EXPECT_TRUE(waiting_requests(folder()).empty());
    int32_t process = 0;
    EXPECT_EQ(driver().ping(&driver(), "AAA", &process), kNoAnswer);
    heartbeat();
    EXPECT_EQ(driver().ping(&driver(), "AAA", &process), 0);
    EXPECT_EQ(process, 4242);
    EXPECT_EQ(driver().ping(&driver(), "CCC", &process), kNoAnswer) << "a location whose folder is not known";
}

TEST_F(Driver, ASilentDaemonGives504AfterThirtySecondsAndTheRequestIsTakenBack) {
    heartbeat();
    library.clock.real = false;
    // Every timer now reads 30.5 from the moment it starts, just past the limit of 30, so the
    // timeout is reached without the test waiting. The heartbeat is there so that the request gets
    // past the check for a live daemon.
    library.clock.seconds = 30.5F;
    EXPECT_EQ(send(claim()), kNoAnswer);
    EXPECT_NE(last_error().find("no reply within 30 seconds"), std::string::npos) << last_error();
    EXPECT_TRUE(waiting_requests(folder()).empty());
}

TEST_F(Driver, AReplyPassesItsStatusAndTextAndOneThatDoesNotParseIs501) {
    heartbeat();
    answer_with([](const RequestRecord& record) {
        std::string bytes;
        std::string error;
        write_reply({record.id, 557, "E1 held by extract 3"}, bytes, error);
        return bytes;
    });
    std::string text;
    EXPECT_EQ(send(claim(), &text), 557);
    EXPECT_EQ(text, "E1 held by extract 3");
    EXPECT_EQ(last_error(), "E1 held by extract 3");
    // Assigning to a std::thread that is still joinable ends the process, so each answer_with()
    // needs the one before it joined.
    responder.join();

    // Both replies say status=0, so a driver that looked at the status alone would report success.
    // The first lacks the heading and the other fields; the second is whole, but its identifier is
    // not the request's.
    const struct {
        const char* name;
        std::function<std::string(const RequestRecord&)> reply;
        const char* says;
    } faults[] = {
        {"garbage", [](const RequestRecord&) { return std::string("status=0\n"); }, "does not parse"},
        {"another request's",
         [](const RequestRecord&) { return std::string("PLURION REPLY 1\nid=other\nstatus=0\ntext=\nEND\n"); },
         "answers another request"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        answer_with(fault.reply);
        EXPECT_EQ(send(claim()), kRequestFailed) << "never a success";
        EXPECT_NE(last_error().find(fault.says), std::string::npos) << last_error();
        responder.join();
    }
}

TEST_F(Driver, TextsAreCopiedOnlyAsFarAsTheirFields) {
    heartbeat();
    const std::string long_text(129, 'X');
    plz_request request = claim();
    request.text = long_text.c_str();
    EXPECT_EQ(send(request), kRequestFailed);
    EXPECT_NE(last_error().find("longer than its field"), std::string::npos) << last_error();
    // Starts again from a good request, so that the file is its only fault.
    request = claim();
    request.file = "../ABC-B/abc000/abc001";
    EXPECT_EQ(send(request), kRequestFailed);
    EXPECT_NE(last_error().find("inside the project area"), std::string::npos) << last_error();
    request = claim();
    request.word_count = -2;
    EXPECT_EQ(send(request), kRequestFailed);
    EXPECT_TRUE(waiting_requests(folder()).empty()) << "nothing broken is handed in";
}

}  // namespace
}  // namespace plurion::testing
