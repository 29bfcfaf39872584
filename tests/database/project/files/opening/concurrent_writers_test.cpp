// Writers of one multiwrite database in processes of their own: saves that
// meet wait for each other, and a save refused because another process
// holds the file for longer says that the database is busy, keeps the work
// and succeeds when repeated.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database_probe.h"
#include "files_fixture.h"
#include "support/child_process.h"
#include "system/files/file_tokens.h"

namespace krv::testing {
namespace {

class ConcurrentWriters : public DatabaseFiles {
protected:
    using Site = std::array<int32_t, 2>;

    static constexpr int32_t kSavesDbno = 30;
    static constexpr std::string_view kSavesFile = "abc030";
    static constexpr int kWriters = 8;
    static constexpr int kSavesEach = 50;
    // Far more busy answers than a writer meets: a guard against a loop.
    static constexpr int kMostBusy = 200;

    // The world and a site "/S<n>" for each writer, saved, and the claims
    // given back as the maker closes.
    void SetUp() override {
        DatabaseFiles::SetUp();
        if (HasFatalFailure()) return;
        make_master(kSavesFile, kSavesDbno, kMultiwrite);
        if (HasFatalFailure()) return;
        auto maker = database();
        ASSERT_TRUE(maker->openWrite()) << maker->returnError().Format();
        ASSERT_TRUE(db_create_element(kDbDirectionNoList, pack_name("WORL"))) << db_last_error();
        int32_t characters = 0;
        ASSERT_TRUE(db_put_name_table(name_code("NAME"), "/*", characters)) << db_last_error();
        const Site world = current_site();
        for (int writer = 1; writer <= kWriters; ++writer) {
            ASSERT_TRUE(db_go_to_element(world)) << db_last_error();
            ASSERT_TRUE(db_create_element(kDbDirectionFromEnd, pack_name("SITE"))) << db_last_error();
            ASSERT_TRUE(db_put_name_table(name_code("NAME"), site_name(writer), characters)) << db_last_error();
        }
        ASSERT_TRUE(maker->saveWork("sites")) << maker->returnError().Format();
        ASSERT_TRUE(maker->close()) << maker->returnError().Format();
    }

    // The database as the design databases have it: multiwrite, its file
    // SHARED (a DB element's CRCY 2).
    static std::unique_ptr<FileProbe> database() {
        auto made = std::make_unique<FileProbe>();
        made->describe(kSavesDbno, kMultiwrite, 1, "/%ABC000%/" + std::string(kSavesFile));
        made->setConcurrency(2);
        return made;
    }

    static std::string site_name(int writer) { return "/S" + std::to_string(writer); }
    static std::string value(int writer, int save) { return std::to_string(writer) + "-" + std::to_string(save); }

    static Site current_site() {
        Site site{};
        EXPECT_TRUE(db_get_reference(name_code("REF"), site)) << db_last_error();
        return site;
    }
    static Site site_of(int writer) {
        const std::string name = site_name(writer);
        Site site{};
        EXPECT_TRUE(db_get_name_table_entry(kSavesDbno, name_code("NAME"), name, static_cast<int32_t>(name.size()),
                                            site))
            << name << " " << db_last_error();
        return site;
    }
    static bool describe(const Site& site, std::string_view text) {
        int32_t characters = 0;
        return db_go_to_element(site) && db_put_string(name_code("DESC"), text, characters);
    }
    static std::string description(const Site& site) {
        std::array<char, 64> text{};
        int32_t characters = 0;
        if (!db_go_to_element(site) || !db_get_string(name_code("DESC"), text, characters)) {
            db_clear_error();
            return "?";
        }
        return std::string(text.data(), static_cast<std::size_t>(characters));
    }

    // The refusal of a save while another process holds the file: the work
    // cannot be saved, because the database is busy.
    static bool busy(const MR_Message& error) {
        std::vector<MR_Message> reasons;
        error.RetrieveEmbeddedMessages(reasons);
        return error.ModuleNumber() == 43 && error.MessageNumber() == 360 && reasons.size() == 1 &&
               reasons[0].ModuleNumber() == 43 && reasons[0].MessageNumber() == 432 &&
               reasons[0].Name(1) == error.Name(1);
    }

    // The file layer's mode of the token.
    static std::string mode_of(int32_t token) {
        std::array<char, 16> answer{};
        if (!FHFKEY(token, "MODE", answer)) return "?";
        const std::string text(answer.data(), answer.size());
        return text.substr(0, text.find_first_of(std::string(" \0", 2)));
    }

    // In a child: the writer claims its site and describes it anew before
    // each of its saves; a save answered busy is repeated. The number of
    // busy answers goes to the file busy<n>.
    int write(int writer) {
        FAIL_CHILD_IF(!restart_in_child(writer), 2);
        auto db = database();
        FAIL_CHILD_IF(!db->openWrite(), 3);
        const Site site = site_of(writer);
        FAIL_CHILD_IF(db_claim_element(kSavesDbno, site, 1) != 1, 4);
        int busy_answers = 0;
        for (int save = 0; save < kSavesEach; ++save) {
            FAIL_CHILD_IF(!describe(site, value(writer, save)), 5);
            while (!db->saveWork("save " + std::to_string(save))) {
                if (!busy(db->returnError())) {
                    std::fprintf(stderr, "writer %d, save %d: %s\n", writer, save,
                                 db->returnError().Format().c_str());
                    return child_failure(6, "a save refused, not for a busy database");
                }
                FAIL_CHILD_IF(++busy_answers > kMostBusy, 7);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        FAIL_CHILD_IF(!db->close(), 8);
        write_whole_file(path("busy" + std::to_string(writer)), std::to_string(busy_answers));
        return 0;
    }

    // What a further process reading the database sees: each site's
    // description.
    std::string read_by_another_process() {
        const int reader = ++readers_;
        const int status = run_in_child([&] {
            FAIL_CHILD_IF(!restart_in_child(reader), 2);
            auto db = database();
            FAIL_CHILD_IF(!db->openRead(0), 3);
            std::string seen;
            for (int writer = 1; writer <= kWriters; ++writer) {
                seen += site_name(writer) + "=" + description(site_of(writer)) + ";";
            }
            write_whole_file(path("seen"), seen);
            return db->close() ? 0 : 4;
        });
        EXPECT_EQ(status, 0);
        return status == 0 ? read_whole_file(path("seen")) : std::string("reader failed");
    }

    int readers_ = kWriters;  // numbered after the writers
};

TEST_F(ConcurrentWriters, EightWritersSaveFiftyTimesEachWaitingInTurnAndAReaderSeesEveryLastValue) {
    std::vector<std::unique_ptr<Child>> writers;
    for (int writer = 1; writer <= kWriters; ++writer) {
        writers.push_back(std::make_unique<Child>([this, writer] { return write(writer); }));
    }
    std::string expected;
    int busy_answers = 0;
    for (int writer = 1; writer <= kWriters; ++writer) {
        ASSERT_EQ(writers[static_cast<std::size_t>(writer - 1)]->wait(), 0) << "writer " << writer;
        expected += site_name(writer) + "=" + value(writer, kSavesEach - 1) + ";";
        busy_answers += std::stoi(read_whole_file(path("busy" + std::to_string(writer))));
    }
    // Saves meet at the queue lock and wait there: none is refused.
    EXPECT_EQ(busy_answers, 0);
    EXPECT_EQ(read_by_another_process(), expected);
}

TEST_F(ConcurrentWriters, ASaveRefusedWhileAnotherProcessHoldsTheFileSaysBusyKeepsTheWorkAndSucceedsWhenRepeated) {
    auto db = database();
    ASSERT_TRUE(db->openWrite()) << db->returnError().Format();
    const Site site = site_of(1);
    ASSERT_EQ(db_claim_element(kSavesDbno, site, 1), 1) << db_last_error();
    ASSERT_TRUE(describe(site, "kept")) << db_last_error();

    // The file held for plain modification, as a writer of an update
    // database holds it for a whole session: the save does not wait for it.
    Handshake holding;
    Handshake done;
    Child holder([&] {
        int32_t token = 0;
        FAIL_CHILD_IF(!FHFIND(path(kSavesFile), "OLD,SHARED,MODIFY", "DB,BL 512", token), 2);
        FAIL_CHILD_IF(!holding.signal() || !done.wait(), 3);
        return FHLOSE(token, "KEEP") ? 0 : 4;
    });
    ASSERT_TRUE(holding.wait());
    EXPECT_FALSE(db->saveWork("refused"));
    EXPECT_TRUE(busy(db->returnError())) << db->returnError().Format();
    EXPECT_EQ(db_last_error(), 0);
    // Nothing is lost: the file is open for reading as before, the work and
    // the claim are there, and the others see the saved state.
    EXPECT_EQ(mode_of(db->fileToken()), "READ");
    EXPECT_EQ(description(site), "kept");
    std::string unchanged;
    for (int writer = 1; writer <= kWriters; ++writer) unchanged += site_name(writer) + "=;";
    EXPECT_EQ(read_by_another_process(), unchanged);

    ASSERT_TRUE(done.signal());
    EXPECT_EQ(holder.wait(), 0);
    EXPECT_TRUE(db->saveWork("repeated")) << db->returnError().Format();
    EXPECT_TRUE(describe(site, "claimed still")) << db_last_error();
    EXPECT_TRUE(db->saveWork("again")) << db->returnError().Format();
    EXPECT_TRUE(db->close()) << db->returnError().Format();
    std::string saved = unchanged;
    saved.replace(0, std::string("/S1=;").size(), "/S1=claimed still;");
    EXPECT_EQ(read_by_another_process(), saved);
}

}  // namespace
}  // namespace krv::testing
