// The daemon of location AAA run as a process of its own on the folders the
// real mkproject builds, asked through the real driver library as location
// BBB's module asks it; what it did is read back from AAA's files by another
// process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/objects/db_element.h"
#include "database/objects/db_schema_manager.h"
#include "database/objects/db_utils.h"
#include "database/project/files/db_db.h"
#include "database/project/files/db_latest_session.h"
#include "database/project/files/db_table_iterators.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "driver_library.h"
#include "mkproject_run.h"
#include "platform/os/files.h"
#include "platform/plurion/handoff.h"
#include "platform/plurion/request_record.h"
#include "runtime/messages/message_routines.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/files/token_modes.h"
#include "database/kernel/attributes/db_attributes.h"
#include "database/kernel/control/database_control.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/pages/page_layout.h"
#include "database/kernel/saving/saving.h"
#include "system/text/name_codes.h"

namespace plurion::testing {
namespace {

namespace fs = std::filesystem;
using krv::testing::Child;
using krv::testing::TempDir;

// In a child process: the kernel on a location's folder, the body's answer
// written to a file.
std::string read_at(const fs::path& folder, const fs::path& work, const std::function<std::string()>& body) {
    const fs::path answer = work / "answer.txt";
    fs::remove(work / "reader.junk");
    const int status = krv::testing::run_in_child([&] {
        ::setenv("ABC000", (folder / "abc000").c_str(), 1);
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        const std::array<int32_t, 3> code{'A', 'B', 'C'};
        krv::USPROJ(code);
        krv::fh_configure();
        krv::FITINI();
        int32_t opened = -1;
        krv::MROPEN("/%MUVOEXE%/message.dat", opened);
        krv::ATTOPE("/%MUVOEXE%/attlib.dat", opened);
        int32_t junk = 0;
        FAIL_CHILD_IF(!krv::FHFIND((work / "reader.junk").string(), "NEW,MODIFY", "DB,BL 512", junk), 2);
        const std::array<int32_t, 3> keys{krv::kConfigureJunkToken, krv::kConfigureIncoreWords,
                                          krv::kConfigureMaxDatabases};
        const std::array<int32_t, 3> values{junk, 512'000, 20};
        krv::DBCNFG(keys, values, 3);
        FAIL_CHILD_IF(!DB_DBSchemaMngr::instance().openAllSchemas(), 3);
        krv::testing::write_whole_file(answer, body());
        return 0;
    });
    EXPECT_EQ(status, 0);
    return status == 0 ? krv::testing::read_whole_file(answer) : std::string("reader failed");
}

std::unique_ptr<DB_DB> opened(const std::string& name) {
    MR_Message error;
    std::unique_ptr<DB_DB> db(DB_DB::constructFromFileName(name, error));
    if (db && !db->openRead(0)) db.reset();
    return db;
}

std::string words_of(const DB_Element& element) {
    const std::vector<int32_t> words = DB_Utils::vectorToInt({element}, 0);
    return std::to_string(words[0]) + " " + std::to_string(words[1]);
}

class Daemon : public ::testing::Test {
protected:
    void SetUp() override {
        mkproject::testing::RunEnvironment environment;
        environment.muvowk = dir.path().string();
        environment.locations = true;
        const auto run = mkproject::testing::run_mkproject(KRV_SAMPLE_DATA_DIR, dir.file("out"), environment);
        ASSERT_EQ(run.status, 0) << run.errors;
        // The references the requests name, as AAA's files hold them.
        std::istringstream words(read_at(aaa(), dir.path(), [] {
            const auto system = opened("/%ABC000%/abcsys");
            const auto model = opened("/%ABC000%/abc001");
            if (!system || !model) return std::string("none");
            return words_of(system->findElement("/*TEAM/MODEL-X1")) + " " +
                   words_of(system->findElement("/*TEAM/MODEL")) + " " + words_of(model->findElement("/E1")) +
                   " " + words_of(model->findElement("/E2"));
        }));
        words >> extract[0] >> extract[1] >> master[0] >> master[1] >> e1[0] >> e1[1] >> e2[0] >> e2[1];
        ASSERT_TRUE(words) << words.str();
        ASSERT_NE(library.driver(), nullptr) << library.error();
        driver().locate(&driver(), "AAA", aaa().c_str(), 1);
        driver().locate(&driver(), "BBB", (dir.path() / "out" / "ABC-B").c_str(), 0);
        driver().register_session(&driver(), "ABC", "BBB", "Location BBB of ABC", " ");
        start_daemon();
    }

    void TearDown() override { stop_daemon(); }

    fs::path aaa() const { return dir.path() / "out" / "ABC-A"; }
    plz_driver& driver() { return *library.driver(); }

    void start_daemon() { daemon = start_daemon_of("AAA", aaa()); }

    std::unique_ptr<Child> start_daemon_of(const std::string& location, const fs::path& folder) {
        const fs::path work = dir.path() / ("work-" + location);
        fs::create_directories(work);
        auto started = std::make_unique<Child>([&] {
            ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
            ::setenv("MUVOWK", work.c_str(), 1);
            if (records_in_steps) ::setenv("KRV_PLZDAEMON_RECORDS_IN_STEPS", "1", 1);
            ::execl(KRV_PLZDAEMON, KRV_PLZDAEMON, "--location", location.c_str(), "--folder", folder.c_str(),
                    nullptr);
            return 127;
        });
        // A hang guard, not a speed check.
        for (int i = 0; i < 3000 && !fs::exists(heartbeat_file(folder)); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_TRUE(fs::exists(heartbeat_file(folder))) << "the daemon of " << location << " did not start";
        return started;
    }

    int stop_daemon() {
        if (!daemon) return -1;
        daemon->send(SIGTERM);
        const int status = daemon->wait();
        daemon.reset();
        return status;
    }

    int32_t ask(const char* text, const std::vector<std::array<int32_t, 2>>& elements, std::string* reply = nullptr,
                const std::array<int32_t, 2>* database = nullptr, int32_t extno = 2, const char* file = "") {
        std::vector<int32_t> words;
        for (const auto& element : elements) words.insert(words.end(), element.begin(), element.end());
        plz_request request{};
        request.from = "BBB";
        request.text = text;
        request.to = " ";
        const std::array<int32_t, 2>& named = database != nullptr ? *database : extract;
        request.database[0] = named[0];
        request.database[1] = named[1];
        request.dbno = 1;
        request.extno = extno;
        request.dbtype = 1;
        request.word_count = static_cast<int32_t>(words.size());
        request.words = words.data();
        request.user_name = "SYSTEM";
        request.file = file;
        char text_out[257] = {};
        const int32_t status = driver().request(&driver(), &request, text_out, sizeof text_out);
        if (reply != nullptr) *reply = status == 0 ? text_out : last_error();
        return status;
    }

    std::string last_error() {
        char text[257] = {};
        driver().last_error(&driver(), text, sizeof text);
        return text;
    }

    // The master's claim table at AAA: element and holder, held ones only.
    std::string claims_at_aaa() {
        return read_at(aaa(), dir.path(), [] {
            const auto model = opened("/%ABC000%/abc001");
            if (!model) return std::string("no model");
            model->claimsLatest();
            const DB_LatestSessionShown latest(*model);
            std::string table;
            for (DB_ClaimTableIterator entry(model.get()); !entry.isDone(); entry.next()) {
                if (entry.user() != 0) table += entry.dbele()->asPrintString() + " " + std::to_string(entry.user()) + ";";
            }
            return table;
        });
    }

    // At BBB, in a process of its own: the extract's work on /E1's
    // description saved in BBB's extract file.
    std::string describe_at_bbb(const std::string& description) {
        const std::array<int32_t, 2> element = e1;
        return read_at(dir.path() / "out" / "ABC-B", dir.path(), [&] {
            int32_t child = 0;
            int32_t owner = 0;
            if (!krv::FHFIND("/%ABC000%/abc102", "OLD,SHARED,MODIFY", "DB,BL 512", child) ||
                !krv::FHFIND("/%ABC000%/abc001", "OLD,SHARED,MODIFY", "DB,BL 512", owner)) {
                return std::string("files");
            }
            const std::array<int32_t, 2> tokens{child, owner};
            const std::array<int32_t, 2> extracts{2, 1};
            if (!krv::db5_open_write_db(1, krv::kDbAccessMultiwrite, tokens, extracts, 2) ||
                !krv::db2_set_db_int_att(1, krv::kDbSelClaimChecking, 0)) {
                return "open " + std::to_string(krv::db_last_error());
            }
            krv::DGOTO(element);
            int32_t characters = 0;
            krv::DPUTS(krv::name_code("DESC"), description, characters);
            if (krv::db_last_error() != 0) return "put " + std::to_string(krv::db_last_error());
            if (!krv::db5_save_work(0, 0, {}, 0)) return "save " + std::to_string(krv::db_last_error());
            krv::db5_close_db(1);
            return std::string("saved");
        });
    }

    // The commands AAA's transaction database holds as received from BBB's
    // user SYSTEM: command, state, whether it passed, operation, its state,
    // and the failures' texts.
    std::string incoming_at_aaa() {
        return read_at(aaa(), dir.path(), [] {
            const auto records = opened("/%ABC000%/abc020");
            if (!records) return std::string("no transaction database");
            DB_Element level = records->findElement("/*MS");
            for (int i = 0; i < 5 && !level.isNull(); ++i) level = level->firstMember();
            std::string name;
            if (level.isNull() || !level->mrbGetAtt(ATT_NAME->hashValue(), name)) return std::string("no levels");
            if (!name.ends_with("/SYSTEM/BBB")) return "level " + name;
            const auto state = [](const DB_Element& element, const DB_Attribute& attribute) {
                std::vector<int> keys;
                std::vector<int> data;
                element->mrbGetTableAtt(attribute.hashValue(), keys, data);
                return keys.empty() ? 0 : keys.front();
            };
            std::string listed;
            for (DB_Element command = level->firstMember(); !command.isNull(); command = command->next()) {
                int code = 0;
                bool passed = false;
                command->mrbGetAtt(ATT_TRCNUM->hashValue(), code);
                command->mrbGetAtt(ATT_TRPASS->hashValue(), passed);
                listed += std::to_string(code) + " " + std::to_string(state(command, *ATT_INCSTA)) + " " +
                          (passed ? "passed" : "failed");
                const DB_Element operation = command->firstMember();
                if (operation.isNull()) return listed + " without operation";
                operation->mrbGetAtt(ATT_TRONUM->hashValue(), code);
                listed += " " + std::to_string(code) + " " + std::to_string(state(operation, *ATT_OPSTAT));
                const DB_Element failures = operation->firstMember();
                for (DB_Element failure = failures.isNull() ? failures : failures->firstMember(); !failure.isNull();
                     failure = failure->next()) {
                    std::string text;
                    failure->mrbGetAtt(ATT_MSTEXT->hashValue(), text);
                    listed += ": " + text;
                }
                listed += ";";
            }
            return listed;
        });
    }

    std::string description_at_aaa() {
        const std::array<int32_t, 2> element = e1;
        return read_at(aaa(), dir.path(), [&] {
            const auto model = opened("/%ABC000%/abc001");
            if (!model) return std::string("no model");
            krv::DGOTO(element);
            std::array<char, 120> text{};
            int32_t characters = 0;
            krv::DGETS(krv::name_code("DESC"), text, characters);
            return std::string(text.data(), static_cast<std::size_t>(std::max(characters, 0)));
        });
    }

    TempDir dir;
    DriverLibrary library{KRV_PLZDRI};
    std::unique_ptr<Child> daemon;
    // The daemons started record each command in two saves, the earlier way.
    bool records_in_steps = false;
    std::array<int32_t, 2> extract{}, master{}, e1{}, e2{};
};

TEST_F(Daemon, ClaimsOfTheExtractAtBAreRecordedAndReleasedInTheOwnersFileAtA) {
    std::string reply;
    ASSERT_EQ(ask("CLAIM ELEMENT", {e1, e2}, &reply), 0) << reply;
    EXPECT_EQ(reply.rfind("CLAIMED 2", 0), 0u) << reply;
    EXPECT_EQ(claims_at_aaa(), "/E1 -2;/E2 -2;") << "BBB's extract 2 holds them, negated";
    ASSERT_EQ(ask("EXTRACT RELEASE", {e1}, &reply), 0) << reply;
    EXPECT_EQ(claims_at_aaa(), "/E2 -2;");
    ASSERT_EQ(ask("EXTRACT RELEASE DB", {}, &reply), 0) << reply;
    EXPECT_EQ(claims_at_aaa(), "");
}

TEST_F(Daemon, AFlushMergesTheSavedWorkOfBsExtractFileIntoTheMasterAtA) {
    ASSERT_EQ(describe_at_bbb("remote"), "saved");
    std::string reply;
    // Only the extract's own file, whatever the request names.
    EXPECT_EQ(ask("EXTRACT FLUSH DB NPS=1,PPS=2", {}, &reply, nullptr, 2, "abc000/abc001"), kRequestFailed);
    EXPECT_NE(reply.find("not the extract's own"), std::string::npos) << reply;
    EXPECT_NE(description_at_aaa(), "remote");
    ASSERT_EQ(ask("EXTRACT FLUSH DB NPS=1,PPS=2", {}, &reply, nullptr, 2, "abc000/abc102"), 0) << reply;
    EXPECT_EQ(description_at_aaa(), "remote") << "a reader at AAA sees BBB's work";
    // The daemon goes on with its owner's file.
    EXPECT_EQ(ask("CLAIM ELEMENT", {e2}, &reply), 0) << reply;
    EXPECT_EQ(claims_at_aaa(), "/E2 -2;");
}

// A flush asked while a process at BBB is mid-way through a save into the
// extract's file (it holds the file's queue for writing; the pages its header
// names are not all written yet): the daemon copies the file only once the
// save has ended, never the half-written file.
TEST_F(Daemon, AFlushAskedDuringASaveAtBCopiesTheExtractsFileOnceTheSaveHasEnded) {
    ASSERT_EQ(describe_at_bbb("remote"), "saved");
    const fs::path file = dir.path() / "out" / "ABC-B" / "abc000" / "abc102";
    const std::string whole = krv::testing::read_whole_file(file);
    krv::fh_configure();
    int32_t writer = 0;
    ASSERT_TRUE(krv::FHFIND(file.string(), "OLD,SHARED,QXMODIFY", "DB,BL 512", writer)) << krv::file_status();
    // The header as it stands, every page after it not yet written.
    const std::size_t header = static_cast<std::size_t>(krv::kDbDefaultPageSize) * sizeof(int32_t);
    ASSERT_GT(whole.size(), header);
    std::string torn = whole;
    std::fill(torn.begin() + static_cast<std::ptrdiff_t>(header), torn.end(), '\0');
    krv::testing::write_whole_file(file, torn);

    std::atomic<bool> answered{false};
    int32_t status = -1;
    std::string reply;
    std::thread asker([&] {
        status = ask("EXTRACT FLUSH DB NPS=1,PPS=2", {}, &reply, nullptr, 2, "abc000/abc102");
        answered = true;
    });
    // A reader waiting in the queue holds the turnstile: wait for the daemon
    // to be there, or to have answered from what it read at once.
    const os::Handle probe = os::open_file(file.string(), os::Access::read_write, os::Existence::open_existing);
    ASSERT_NE(probe, os::invalid_handle);
    for (int i = 0; i < 3000 && !answered; ++i) {
        if (!os::lock_range(probe, krv::kTurnstileByte, 1, os::LockKind::exclusive, os::LockWait::fail_at_once)) break;
        os::unlock_range(probe, krv::kTurnstileByte, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    os::close_file(probe);
    krv::testing::write_whole_file(file, whole);
    EXPECT_TRUE(krv::FHLOSE(writer, "KEEP"));
    asker.join();
    EXPECT_EQ(status, 0) << reply;
    EXPECT_EQ(description_at_aaa(), "remote");
}

// Each request AAA carries out is recorded there as it is answered: a
// refusal with its reason, under the asking user and location.
TEST_F(Daemon, TheRequestsCarriedOutAreRecordedAtAAsReceivedCommands) {
    std::string reply;
    ASSERT_EQ(ask("CLAIM ELEMENT", {e1}, &reply), 0) << reply;
    EXPECT_EQ(ask("EXTRACT ISSUE DB NPS=1,PPS=2", {}, &reply, nullptr, 2, "abc000/abc999"), kRequestFailed);
    ASSERT_EQ(ask("RETRIEVE BUCKET", {}, &reply), 0) << reply;
    EXPECT_EQ(incoming_at_aaa(),
              "41 50 passed 22 40;"
              "69 50 failed 31 40: The request from BBB was refused: the request names the file "
              "'abc000/abc999', not the extract's own;"
              "76 50 passed 3 40;");
}

// Recorded in one save or in two, the earlier way, the same requests leave
// the same records and claims at A, refusals and a cancel among them.
TEST_F(Daemon, ARecordInOneSaveIsTheRecordOfTwoSaves) {
    ASSERT_EQ(stop_daemon(), 0);
    const fs::path pristine = dir.path() / "pristine-A";
    fs::copy(aaa(), pristine, fs::copy_options::recursive);
    const Reference nothing_waits{8213, 9};
    std::vector<std::string> outcomes;
    for (const bool in_steps : {false, true}) {
        records_in_steps = in_steps;
        fs::remove_all(aaa());
        fs::copy(pristine, aaa(), fs::copy_options::recursive);
        // A release waiting with a cancel of its transaction before the
        // daemon starts: the cancel takes it back.
        RequestRecord waiting;
        waiting.id = "waiting-1";
        waiting.project = "ABC";
        waiting.from = "BBB";
        waiting.to = " ";
        waiting.text = "EXTRACT RELEASE";
        waiting.database = extract;
        waiting.dbno = 1;
        waiting.extno = 2;
        waiting.dbtype = 1;
        waiting.words = {e1[0], e1[1]};
        waiting.user_name = "SYSTEM";
        waiting.transaction = nothing_waits;
        RequestRecord cancel = waiting;
        cancel.id = "waiting-2";
        cancel.text = "CANCEL";
        cancel.database = nothing_waits;
        cancel.words = {0, 0};
        for (const RequestRecord& handed : {waiting, cancel}) {
            std::string bytes;
            std::string error;
            ASSERT_TRUE(write_request(handed, bytes, error) && put_file(request_file(aaa(), handed.id), bytes, error))
                << error;
        }
        start_daemon();
        std::string replies;
        std::string reply;
        for (const char* id : {"waiting-1", "waiting-2"}) {
            // A hang guard, not a speed check.
            for (int i = 0; i < 3000 && !fs::exists(reply_file(aaa(), id)); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            replies += krv::testing::read_whole_file(reply_file(aaa(), id));
        }
        replies += std::to_string(ask("CLAIM ELEMENT", {e1, e2}, &reply)) + " " + reply + ";";
        replies += std::to_string(ask("CLAIM ELEMENT", {e1}, &reply, &master, 1)) + " " + reply + ";";
        replies += std::to_string(ask("EXTRACT RELEASE", {e2}, &reply)) + " " + reply + ";";
        replies += std::to_string(ask("EXTRACT ISSUE DB NPS=1,PPS=2", {}, &reply, nullptr, 2, "abc000/abc999")) + " " +
                   reply + ";";
        replies += std::to_string(ask("CANCEL", {{0, 0}}, &reply, &nothing_waits)) + " " + reply + ";";
        ASSERT_EQ(stop_daemon(), 0);
        outcomes.push_back(replies + "\n" + claims_at_aaa() + "\n" + incoming_at_aaa());
    }
    EXPECT_EQ(outcomes[0], outcomes[1]);
    EXPECT_NE(outcomes[0].find("65 50 passed 0 40;50 52 failed 28 52"), std::string::npos)
        << "the cancel, then the release it took back: " << outcomes[0];
    EXPECT_NE(outcomes[0].find("69 50 failed 31 40: The request from BBB was refused"), std::string::npos)
        << outcomes[0];
}

TEST_F(Daemon, AnIssueFlushesThenReleasesAndAFailedFlushReleasesNothing) {
    std::string reply;
    ASSERT_EQ(ask("CLAIM ELEMENT", {e1}, &reply), 0) << reply;
    EXPECT_EQ(ask("EXTRACT ISSUE DB NPS=1,PPS=2", {}, &reply, nullptr, 2, "abc000/abc999"), kRequestFailed);
    EXPECT_EQ(claims_at_aaa(), "/E1 -2;") << "the release is skipped";
    ASSERT_EQ(describe_at_bbb("issued"), "saved");
    ASSERT_EQ(ask("EXTRACT ISSUE DB NPS=1,PPS=2", {}, &reply, nullptr, 2, "abc000/abc102"), 0) << reply;
    EXPECT_EQ(reply, "FLUSHED RELEASED");
    EXPECT_EQ(description_at_aaa(), "issued");
    EXPECT_EQ(claims_at_aaa(), "");
}

// A bucket request takes free buckets of the master's numbers at AAA: each
// request is given buckets of its own, never one handed out before.
TEST_F(Daemon, BucketRequestsAreGivenTheMastersNextBucketsEachOnce) {
    const auto buckets = [&](const char* text) {
        std::string reply;
        EXPECT_EQ(ask(text, {}, &reply), 0) << reply;
        std::istringstream words(reply);
        std::string heading;
        words >> heading;
        EXPECT_EQ(heading, "BUCKET") << reply;
        std::vector<int32_t> firsts;
        int32_t first = 0;
        int32_t sequence = 0;
        while (words >> first >> sequence) firsts.push_back(first);
        return firsts;
    };
    const std::vector<int32_t> two = buckets("RETRIEVE BUCKET,REFBLOCKS=2");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    // No count asks for one; an absurd count is cut to the request's room.
    const std::vector<int32_t> one = buckets("RETRIEVE BUCKET");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_GT(one[0], std::max(two[0], two[1]));
    EXPECT_EQ(buckets("RETRIEVE BUCKET,REFBLOCKS=99999").size(), 8u);
}

TEST_F(Daemon, RequestsItMustNotCarryOutAreAnsweredWith501AndTheDaemonGoesOn) {
    std::string reply;
    // The master itself is no extract to claim for.
    EXPECT_EQ(ask("CLAIM ELEMENT", {e1}, &reply, &master, 1), kRequestFailed);
    EXPECT_NE(reply.find("not those of"), std::string::npos) << reply;
    // Numbers that do not match the database named.
    EXPECT_EQ(ask("CLAIM ELEMENT", {e1}, &reply, &extract, 3), kRequestFailed);
    // A request handed in by hand for another project.
    RequestRecord foreign;
    foreign.id = "foreign-1";
    foreign.project = "XYZ";
    foreign.from = "BBB";
    foreign.to = "AAA";
    foreign.text = "CLAIM ELEMENT";
    std::string bytes;
    std::string error;
    ASSERT_TRUE(write_request(foreign, bytes, error)) << error;
    ASSERT_TRUE(put_file(request_file(aaa(), foreign.id), bytes, error)) << error;
    for (int i = 0; i < 3000 && !fs::exists(reply_file(aaa(), foreign.id)); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ReplyRecord answer;
    ASSERT_TRUE(read_reply(krv::testing::read_whole_file(reply_file(aaa(), foreign.id)), answer, error)) << error;
    EXPECT_EQ(answer.status, kRequestFailed);
    EXPECT_NE(answer.text.find("project XYZ"), std::string::npos) << answer.text;
    EXPECT_EQ(claims_at_aaa(), "") << "nothing was claimed";
    EXPECT_EQ(ask("CLAIM ELEMENT", {e1}, &reply), 0) << reply << ": it still serves";
}

TEST_F(Daemon, WithTheDaemonStoppedARequestIs504AndNothingChanges) {
    EXPECT_EQ(stop_daemon(), 0);
    EXPECT_FALSE(fs::exists(heartbeat_file(aaa())));
    std::string reply;
    EXPECT_EQ(ask("CLAIM ELEMENT", {e1}, &reply), kNoAnswer);
    EXPECT_NE(reply.find("AAA"), std::string::npos) << reply;
    EXPECT_TRUE(waiting_requests(aaa()).empty());
    EXPECT_EQ(claims_at_aaa(), "");
}

// A cancel goes to the hub (AAA), which passes it on to the location whose
// inbox holds the request of the transaction it names (BBB, whose daemon
// starts only once both wait there): the request is answered cancelled
// there and never carried out.
TEST_F(Daemon, TheHubPassesACancelOnToTheLocationWhereTheRequestWaits) {
    const Reference record{8213, 9};
    std::string reply;
    EXPECT_EQ(ask("CANCEL", {{0, 0}}, &reply, &record), kRequestFailed);
    EXPECT_NE(reply.find("no request of transaction 8213/9"), std::string::npos) << reply;
    const fs::path bbb = dir.path() / "out" / "ABC-B";
    RequestRecord waiting;
    waiting.id = "waiting-1";
    waiting.project = "ABC";
    waiting.from = "BBB";
    waiting.to = "BBB";
    waiting.text = "EXTRACT RELEASE";
    waiting.transaction = record;
    std::string bytes;
    std::string error;
    ASSERT_TRUE(write_request(waiting, bytes, error)) << error;
    fs::create_directories(inbox(bbb));
    ASSERT_TRUE(put_file(request_file(bbb, waiting.id), bytes, error)) << error;
    int32_t status = -1;
    std::thread cancel([&] { status = ask("CANCEL", {{0, 0}}, &reply, &record); });
    // A hang guard, not a speed check.
    for (int i = 0; i < 2000 && waiting_requests(bbb).size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(waiting_requests(bbb).size(), 2u) << "the hub's cancel waits beside the request";
    const std::unique_ptr<Child> daemon_b = start_daemon_of("BBB", bbb);
    cancel.join();
    EXPECT_EQ(status, 0) << reply;
    EXPECT_EQ(reply, "CANCELLED");
    ReplyRecord answer;
    ASSERT_TRUE(read_reply(krv::testing::read_whole_file(reply_file(bbb, waiting.id)), answer, error)) << error;
    EXPECT_EQ(answer.status, kRequestCancelled);
    EXPECT_NE(answer.text.find("location BBB"), std::string::npos) << answer.text;
    EXPECT_TRUE(waiting_requests(bbb).empty());
    daemon_b->send(SIGTERM);
    EXPECT_EQ(daemon_b->wait(), 0);
}

// The daemon killed at each of its database writes of a claim in turn, on
// the folders of a project whose earlier claim and record are saved: after
// every kill the earlier work is all there, the claim was wholly made or not
// at all, every record of the killed request is whole, and a daemon started
// again claims and records as before. The kill comes from strace, which ends
// the daemon as its write begins.
class DaemonKills : public Daemon {
protected:
    static constexpr int kKilledStatus = 1000 + SIGKILL;  // strace ends as its program did
    static constexpr const char* kEarlier = "41 50 passed 22 40;";

    // The daemon of AAA under strace, its writes traced into trace; killed as
    // its pwrite64 number kill_at begins, when that is above 0. Without the
    // leak check, which cannot run under a tracer.
    std::unique_ptr<Child> start_traced(int kill_at, const fs::path& trace) {
        const fs::path work = dir.path() / "work-AAA";
        fs::create_directories(work);
        fs::remove(heartbeat_file(aaa()));
        auto started = std::make_unique<Child>([&] {
            ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
            ::setenv("MUVOWK", work.c_str(), 1);
            const char* asan = std::getenv("ASAN_OPTIONS");
            const std::string options = std::string(asan != nullptr && *asan != 0 ? asan : "") +
                                        (asan != nullptr && *asan != 0 ? ":" : "") + "detect_leaks=0";
            ::setenv("ASAN_OPTIONS", options.c_str(), 1);
            const std::string inject = "inject=pwrite64:signal=SIGKILL:when=" + std::to_string(kill_at);
            if (kill_at > 0) {
                ::execlp("strace", "strace", "-qq", "-o", trace.c_str(), "-e", "trace=pwrite64,pwritev,pwritev2",
                         "-e", inject.c_str(), KRV_PLZDAEMON, "--location", "AAA", "--folder", aaa().c_str(),
                         nullptr);
            } else {
                ::execlp("strace", "strace", "-qq", "-o", trace.c_str(), "-e", "trace=pwrite64,pwritev,pwritev2",
                         KRV_PLZDAEMON, "--location", "AAA", "--folder", aaa().c_str(), nullptr);
            }
            return 127;
        });
        // A hang guard, not a speed check.
        for (int i = 0; i < 6000 && !fs::exists(heartbeat_file(aaa())); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return started;
    }

    // The claim of /E1 handed into AAA's inbox as the driver hands it in.
    std::string hand_in_claim(const std::string& id) {
        RequestRecord request;
        request.id = id;
        request.project = "ABC";
        request.from = "BBB";
        request.to = " ";
        request.text = "CLAIM ELEMENT";
        request.database = extract;
        request.dbno = 1;
        request.extno = 2;
        request.dbtype = 1;
        request.words = {e1[0], e1[1]};
        request.user_name = "SYSTEM";
        std::string bytes;
        std::string error;
        if (!write_request(request, bytes, error) || !put_file(request_file(aaa(), id), bytes, error)) return error;
        return {};
    }

    static std::size_t pwrites(const fs::path& trace) {
        const std::string calls = krv::testing::read_whole_file(trace);
        std::size_t count = 0;
        for (std::size_t at = calls.find("pwrite64("); at != std::string::npos; at = calls.find("pwrite64(", at + 1)) {
            ++count;
        }
        return count;
    }

    void restore_aaa(const fs::path& pristine) {
        fs::remove_all(aaa());
        fs::copy(pristine, aaa(), fs::copy_options::recursive);
    }

    // The claim of /E1 killed at each write of its own in turn, after /E2
    // claimed, then released and claimed again releases times: each record
    // under the day's user and location.
    void kill_at_each_write(int releases);
};

TEST_F(DaemonKills, AClaimKilledAtAnyWriteIsWhollyMadeOrNotAndTheEarlierWorkIsKept) { kill_at_each_write(0); }

// The day's records already span several chunks of their location's
// members list, which the record of the killed claim leaves as they were.
TEST_F(DaemonKills, AClaimKilledAtAnyWriteAfterManyRecordsKeepsThemAll) { kill_at_each_write(20); }

void DaemonKills::kill_at_each_write(int releases) {
    std::string reply;
    ASSERT_EQ(ask("CLAIM ELEMENT", {e2}, &reply), 0) << reply;
    for (int i = 0; i < releases; ++i) {
        ASSERT_EQ(ask("EXTRACT RELEASE", {e2}, &reply), 0) << reply;
        ASSERT_EQ(ask("CLAIM ELEMENT", {e2}, &reply), 0) << reply;
    }
    ASSERT_EQ(stop_daemon(), 0);
    ASSERT_EQ(claims_at_aaa(), "/E2 -2;");
    const std::string earlier = incoming_at_aaa();
    ASSERT_TRUE(earlier.starts_with(kEarlier) && earlier.ends_with(kEarlier)) << earlier;
    const fs::path pristine = dir.path() / "pristine-A";
    fs::copy(aaa(), pristine, fs::copy_options::recursive);

    // The writes of a whole claim, from the first one after the daemon
    // started: its start writes before its first heartbeat.
    const fs::path trace = dir.path() / "claim.trace";
    std::unique_ptr<Child> whole = start_traced(0, trace);
    ASSERT_TRUE(fs::exists(heartbeat_file(aaa()))) << "strace cannot start the daemon here";
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::size_t started = pwrites(trace);
    ASSERT_TRUE(hand_in_claim("whole-1").empty());
    for (int i = 0; i < 6000 && !fs::exists(reply_file(aaa(), "whole-1")); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(reply_file(aaa(), "whole-1")));
    // strace holds termination signals back from itself: the daemon is told.
    ASSERT_EQ(::kill(std::atoi(krv::testing::read_whole_file(heartbeat_file(aaa())).c_str()), SIGTERM), 0);
    ASSERT_EQ(whole->wait(), 0);
    const std::size_t writes = pwrites(trace) - started;
    ASSERT_GE(writes, 3u) << krv::testing::read_whole_file(trace);

    for (std::size_t k = 1; k <= writes; ++k) {
        SCOPED_TRACE("killed at write " + std::to_string(k) + " of " + std::to_string(writes));
        restore_aaa(pristine);
        std::unique_ptr<Child> killed = start_traced(static_cast<int>(started + k), dir.path() / "killed.trace");
        ASSERT_TRUE(fs::exists(heartbeat_file(aaa())));
        ASSERT_TRUE(hand_in_claim("killed-" + std::to_string(k)).empty());
        // A hang guard, not a speed check.
        const std::optional<int> ended = killed->wait_for(std::chrono::seconds(120));
        if (!ended) {
            ::kill(std::atoi(krv::testing::read_whole_file(heartbeat_file(aaa())).c_str()), SIGKILL);
            static_cast<void>(killed->wait());
            FAIL() << "the daemon made fewer writes than the whole claim";
        }
        ASSERT_EQ(*ended, kKilledStatus);
        const std::string claims = claims_at_aaa();
        EXPECT_TRUE(claims == "/E2 -2;" || claims == "/E1 -2;/E2 -2;") << claims;
        // The killed request's record, where there is one, is whole: saved
        // with its outcome, never left "Received".
        const std::string records = incoming_at_aaa();
        EXPECT_TRUE(records == earlier || records == earlier + kEarlier) << records;
        if (records != earlier) {
            EXPECT_EQ(claims, "/E1 -2;/E2 -2;") << "a record of a claim not made";
        }
        start_daemon();
        ASSERT_EQ(ask("CLAIM ELEMENT", {e1}, &reply), 0) << reply;
        EXPECT_EQ(reply.rfind("CLAIMED 1", 0), 0u) << reply;
        EXPECT_EQ(stop_daemon(), 0);
        EXPECT_EQ(claims_at_aaa(), "/E1 -2;/E2 -2;");
        const std::string after = incoming_at_aaa();
        EXPECT_TRUE(after.starts_with(earlier) && after.ends_with(kEarlier)) << after;
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace plurion::testing
