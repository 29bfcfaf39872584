// A claim request carried by the driver to the daemon of location AAA and
// its reply, claims and releases of one element of BBB's extract in turn,
// against the bare handshake of the same shape: an empty request file
// written and renamed into an inbox, answered by another process with an
// empty reply renamed beside it, polled for as the driver polls; and
// against that handshake with the claim's pages saved in place and synced
// before each reply, the least the daemon must do for a claim before it
// answers. Both pairs of processes run on the same machine and folder tree.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <memory>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "database/objects/db_element.h"
#include "database/objects/db_utils.h"
#include "database/project/files/db_db.h"
#include "kernel_use.h"
#include "location_sample.h"
#include "platform/os/shared_library.h"
#include "system/files/project_id.h"
#include "platform/plurion/handoff.h"
#include "platform/plurion/plzdri.h"

namespace {

namespace fs = std::filesystem;
using bench_locations::finish;
using bench_locations::locations;
using bench_locations::Locations;
using bench_locations::start;

using Clock = std::chrono::steady_clock;

void timer_start(void*, plz_timer* timer) {
    const auto now = Clock::now().time_since_epoch().count();
    std::memcpy(timer->bytes, &now, sizeof now);
}

float timer_seconds(void*, const plz_timer* timer) {
    Clock::rep began = 0;
    std::memcpy(&began, timer->bytes, sizeof began);
    return std::chrono::duration<float>(Clock::duration(Clock::now().time_since_epoch().count() - began)).count();
}

// The extract's DB element and /E1 as AAA's files hold them, read by a
// child process of its own so that this one keeps no kernel.
bool references(const fs::path& folder, std::array<int32_t, 4>& words) {
    const fs::path answer = folder.parent_path() / "references.txt";
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("ABC000", (folder / "abc000").c_str(), 1);
        const std::array<int32_t, 3> code{'A', 'B', 'C'};
        krv::USPROJ(code);
        tools::KernelUse kernel;
        std::vector<std::string> errors;
        if (!kernel.start("plurion_bench", 512'000, 20, errors)) ::_exit(2);
        MR_Message error;
        std::unique_ptr<DB_DB> system(DB_DB::constructFromFileName("/%ABC000%/abcsys", error));
        std::unique_ptr<DB_DB> model(DB_DB::constructFromFileName("/%ABC000%/abc001", error));
        if (!system || !model || !system->openRead(0) || !model->openRead(0)) ::_exit(3);
        const std::vector<int32_t> found = DB_Utils::vectorToInt(
            {system->findElement("/*TEAM/MODEL-X1"), model->findElement("/E1")}, 0);
        FILE* out = std::fopen(answer.c_str(), "w");
        if (out == nullptr) ::_exit(4);
        std::fprintf(out, "%d %d %d %d\n", found[0], found[1], found[2], found[3]);
        std::fclose(out);
        ::_exit(0);
    }
    if (finish(child, false) != 0) return false;
    FILE* in = std::fopen(answer.c_str(), "r");
    if (in == nullptr) return false;
    const bool read = std::fscanf(in, "%d %d %d %d", &words[0], &words[1], &words[2], &words[3]) == 4;
    std::fclose(in);
    return read;
}

bool wait_for(const fs::path& path) {
    for (int i = 0; i < 3000 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(path);
}

// Claims and releases of /E1 in turn through the driver and the daemon of
// the folders, after records requests made first, untimed, each recorded at
// AAA under the day's user and location as the timed ones are.
void claims_through_driver_and_daemon(benchmark::State& state, const Locations& where, int32_t extno,
                                      int64_t records) {
    if (!where.built) {
        state.SkipWithError("mkproject --locations failed");
        return;
    }
    std::array<int32_t, 4> words{};
    if (!references(where.aaa(), words)) {
        state.SkipWithError("the sample's references cannot be read");
        return;
    }
    const pid_t daemon = start({KRV_PLZDAEMON, "--location", "AAA", "--folder", where.aaa().string()});
    os::SharedLibrary library;
    plz_driver* driver = nullptr;
    plz_host host{nullptr, timer_start, timer_seconds};
    if (wait_for(plurion::heartbeat_file(where.aaa())) && library.open(KRV_PLZDRI)) {
        auto* entry = reinterpret_cast<plz_driver* (*)(const plz_host*)>(library.find("plzdriFunctionality"));
        if (entry != nullptr) driver = entry(&host);
    }
    if (driver == nullptr) {
        finish(daemon, true);
        state.SkipWithError("the daemon or the driver did not start");
        return;
    }
    driver->locate(driver, "AAA", where.aaa().c_str(), 1);
    driver->register_session(driver, "ABC", "BBB", "Location BBB of ABC", " ");
    const std::array<int32_t, 2> extract{words[0], words[1]};
    const std::array<int32_t, 2> element{words[2], words[3]};
    plz_request request{};
    request.from = "BBB";
    request.to = " ";
    request.database[0] = extract[0];
    request.database[1] = extract[1];
    request.dbno = 1;
    request.extno = extno;
    request.dbtype = 1;
    request.word_count = 2;
    request.words = element.data();
    char reply[257];
    int64_t failed = 0;
    bool claim = true;
    for (int64_t made = 0; made < records; ++made) {
        request.text = claim ? "CLAIM ELEMENT" : "EXTRACT RELEASE";
        if (driver->request(driver, &request, reply, sizeof reply) != 0) ++failed;
        claim = !claim;
    }
    for (auto _ : state) {
        request.text = claim ? "CLAIM ELEMENT" : "EXTRACT RELEASE";
        if (driver->request(driver, &request, reply, sizeof reply) != 0) ++failed;
        claim = !claim;
    }
    finish(daemon, true);
    state.counters["failed"] = static_cast<double>(failed);
}

void BM_ClaimThroughDriverAndDaemon(benchmark::State& state) {
    claims_through_driver_and_daemon(state, locations(), static_cast<int32_t>(state.range(0)), 0);
}

// The same at AAA folders of their own, after 10, 100 and 1,000 requests
// recorded there: a request's record costs alike whatever the day's records
// before it.
void BM_ClaimAfterRecords(benchmark::State& state) {
    const Locations& shared = locations();
    {
        const Locations where("records" + std::to_string(state.range(0)));
        claims_through_driver_and_daemon(state, where, 2, state.range(0));
    }
    // The other cases' processes work in the shared folders.
    ::setenv("MUVOWK", (shared.root / "work").c_str(), 1);
}

// The same with each request recorded in two saves of the transaction
// database, as it is taken and once answered: the earlier way.
void BM_ClaimRecordedInTwoSaves(benchmark::State& state) {
    ::setenv("KRV_PLZDAEMON_RECORDS_IN_STEPS", "1", 1);
    BM_ClaimThroughDriverAndDaemon(state);
    ::unsetenv("KRV_PLZDAEMON_RECORDS_IN_STEPS");
}

// The pages a claim changes in the owning extract's file and writes there
// before it is answered: the header, the claim table's page and the newest
// session page, 2,048 bytes each.
constexpr std::size_t kClaimPages = 3;
constexpr std::size_t kPageBytes = 2048;

// A plain file's pages written in place and synced: the least a save of the
// claim's pages does that lasts past a crash.
void save_claim_pages(int file, std::size_t turn) {
    std::array<char, kPageBytes> page{};
    for (std::size_t p = 0; p < kClaimPages; ++p) {
        page.fill(static_cast<char>(turn + p));
        if (::pwrite(file, page.data(), page.size(), static_cast<off_t>(p * kPageBytes)) < 0) std::abort();
    }
    if (::fsync(file) != 0) std::abort();
}

// An echo of empty files: each request renamed away, answered by an empty
// reply written and renamed into place; with a pages file, the claim's
// pages saved there first, as the claim is saved before its reply.
void echo(const fs::path& folder, int pages = -1) {
    std::size_t turn = 0;
    auto pause = std::chrono::microseconds(100);
    while (true) {
        bool any = false;
        for (const fs::path& request : plurion::waiting_requests(folder)) {
            any = true;
            fs::remove(request);
            if (pages >= 0) save_claim_pages(pages, ++turn);
            std::string error;
            plurion::put_file(plurion::reply_file(folder, request.stem().string()), "", error);
        }
        if (any) {
            pause = std::chrono::microseconds(100);
        } else {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(5000));
        }
    }
}

void plain_file_handshake(benchmark::State& state, const std::string& name, bool claim_saved) {
    const fs::path folder = locations().root / name;
    fs::create_directories(plurion::inbox(folder));
    const pid_t child = ::fork();
    if (child == 0) {
        int pages = -1;
        if (claim_saved) {
            pages = ::open((folder / "pages").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (pages < 0) ::_exit(2);
            save_claim_pages(pages, 0);
        }
        echo(folder, pages);
        ::_exit(0);
    }
    int64_t sent = 0;
    for (auto _ : state) {
        const std::string id = "plain" + std::to_string(++sent);
        std::string error;
        plurion::put_file(plurion::request_file(folder, id), "", error);
        const fs::path reply = plurion::reply_file(folder, id);
        auto pause = std::chrono::microseconds(100);
        std::string bytes;
        while (plurion::take_file(reply, 16, bytes, error) != plurion::Taken::read) {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(2000));
        }
        fs::remove(reply);
    }
    finish(child, true);
}

void BM_PlainFileHandshake(benchmark::State& state) { plain_file_handshake(state, "plain", false); }

// The same handshake, the claim's pages saved before each reply: the work
// the daemon must do for a claim before it answers, the record it keeps of
// the request left out, which is its own.
void BM_PlainFileHandshakeAndClaimSave(benchmark::State& state) { plain_file_handshake(state, "plainsaved", true); }

}  // namespace

// Extract 2 is BBB's: the claims and releases are carried out on AAA's
// file. Extract 3 is none: the daemon refuses the request before it touches
// a database, which leaves the driver's and daemon's own handshake.
BENCHMARK(BM_ClaimThroughDriverAndDaemon)->ArgName("extract")->Arg(2)->Arg(3)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClaimAfterRecords)->ArgName("records")->Arg(10)->Arg(100)->Arg(1000)->Iterations(50)->Repetitions(3)
    ->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClaimRecordedInTwoSaves)->ArgName("extract")->Arg(2)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFileHandshake)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFileHandshakeAndClaimSave)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
