// COMGET in a comms database of 1,000 slots, all of this host and login and
// all alive (their process is this one), the last one this process's own so
// that every round takes it again; beside a plain walk of the same slots
// reading the same attributes through the kernel, and beside the two plain
// walks with the process checks that COMGET must make (the dead selves'
// search asks for each slot's process). The goal is within 3 times of the
// second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "../../bench_workspace.h"
#include "system/text/name_codes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/files/db_db.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/slot_layout.h"
#include "database/project/support/project_start.h"
#include "platform/os/host.h"
#include "platform/os/process.h"
#include "system/files/project_id.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace {

using namespace krv;

// Both the number of COMM elements written to the sources and the slot number COMGET must return,
// because this process's own slot is written last. The two plain walks check their counts against
// it too, so changing it here changes them together.
constexpr int kSlots = 1000;
constexpr int32_t kName = name_code("NAME");

// SYUNQT fills a fixed field of 50 characters. The trailing padding is trimmed so that the text
// can be put between quotes in the comms source.
std::string own_unique() {
    std::array<char, 50> unique{};
    SYUNQT(unique);
    return std::string(trim_right(view_of(unique)));
}

// The project's texts: a free user, and the comms world with the slots.
bool write_sources(const BenchWorkspace& workspace) {
    const std::string host = node_name();
    const std::string login = os::login_name();
    std::ofstream list(workspace.file("data/databases.txt"));
    // The file names must match the texts written below, and 8191 is the number under which
    // SlotsProject later looks up the user.
    list << "project ABC\n8191 system 10 multiwrite abcsys.txt\n8190 comms 3 overwrite abccom.txt\n"
            "8189 misc 5 overwrite abcmis.txt\n";
    std::ofstream(workspace.file("data/abcsys.txt"))
        << "WORL /*\nWORL /*S  MAXU 2000\n    RFWL /MODULES\n        RUNF /KORVAL*  SMNO 78\n"
           "WORL /*U\n    USER /SYSTEM  SECU 2\n";
    std::ofstream(workspace.file("data/abcmis.txt")) << "WORL /*\n";
    std::ofstream comms(workspace.file("data/abccom.txt"));
    comms << "WORL /*\nWORL /*C  PRJLCK false\n";
    char own_pid[16];
    // The process number goes out in hexadecimal because plain_slot_walk reads it back in base 16.
    // Process 4660, for example, gives "1234-other7" for slot 7, and the walk cuts that at the
    // dash and gets 4660 again.
    std::snprintf(own_pid, sizeof own_pid, "%x", static_cast<unsigned>(os::process_id()));
    for (int i = 1; i <= kSlots; ++i) {
        // Slots 1 to 999 carry this process's number but a different tail, so they belong to a
        // running process without being this process's own. Only slot 1000 holds the exact text of
        // SYUNQT.
        const std::string unique = i == kSlots ? own_unique() : std::string(own_pid) + "-other" + std::to_string(i);
        comms << "    COMM  STAT " << kSlotActive << "  USRN \"" << unique << "\"  LOGIN \"" << login << "\"  HOST \"" << host
              << "\"  RNAME \"bench\"  ENTIME \"10:30  1 Jan\"\n";
    }
    // The streams close as the function returns, so the texts are complete on disk before the
    // project maker is spawned.
    return static_cast<bool>(comms);
}

// Builds a whole project from the texts, starts the kernel on it and keeps the references the
// benchmarks need. Each step depends on the one before. A failed step returns early and leaves
// ready_ false, so callers must test ready() before using user() or world().
class SlotsProject {
public:
    SlotsProject() : workspace_("krv_slots_") {
        std::filesystem::create_directories(workspace_.folder() / "data");
        if (!write_sources(workspace_)) return;
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        ::setenv("MUVOWK", workspace_.folder().c_str(), 1);
        const std::array<std::string, 3> arguments{KRV_MKPROJECT, workspace_.file("data"), workspace_.file("ABC")};
        const int pid = os::spawn(arguments);
        // A failed spawn is caught first, so wait_process is asked only about a real child. The
        // project must be finished before use_project names its folder.
        if (pid <= 0 || os::wait_process(pid).exit_code != 0) return;
        krv::testing::use_project(workspace_.file("ABC"), workspace_.folder().string());
        krv::testing::KernelSettings settings;
        settings.incore_words = 2'000'000;
        // Here and in open_administration an empty result means success.
        if (!kernel_.start(workspace_.folder(), settings).empty()) return;
        if (!krv::testing::open_administration(system_, comms_).empty()) return;
        krv::testing::begin_session(78);
        // The 7 is the length of "/SYSTEM", the user written in the system text.
        DNTGTS(8191, kName, "/SYSTEM", 7, user_);
        DNTGTS(kCommsDatabase, kName, kCommsWorldName, 3, world_);
        ready_ = db_last_error() == 0;
    }
    // This also runs after an early return in the constructor, when system_ and comms_ may still
    // be null. The databases are closed before the kernel stops.
    ~SlotsProject() {
        krv::testing::close_administration(system_, comms_);
        kernel_.stop();
    }
    SlotsProject(const SlotsProject&) = delete;
    SlotsProject& operator=(const SlotsProject&) = delete;

    bool ready() const { return ready_; }
    const ElementWords& user() const { return user_; }
    const ElementWords& world() const { return world_; }

private:
    // Declared first and so destroyed last: the run's folder outlives the kernel and database
    // objects that work in it.
    BenchWorkspace workspace_;
    krv::testing::ProjectKernel kernel_;
    bool ready_ = false;
    std::unique_ptr<DB_DB> system_;
    std::unique_ptr<DB_DB> comms_;
    ElementWords user_{};
    ElementWords world_{};
};

// Input of plain_slot_walk, which takes no reference of its own. It must be set before the first
// walk.
ElementWords world_of_slots{};
int processes_running = 0;

void BM_ComgetOverAThousandSlots(benchmark::State& state) {
    SlotsProject project;
    if (!project.ready()) {
        state.SkipWithError("the project cannot be made");
        return;
    }
    for (auto _ : state) {
        int32_t slot = 0;
        int32_t status = 0;
        COMGET(project.user(), slot, status);
        // Any other slot would mean that COMGET took a different path, and the time would no
        // longer be comparable.
        if (status != 0 || slot != kSlots) {
            state.SkipWithError("COMGET did not take the process's own slot");
            break;
        }
    }
}
BENCHMARK(BM_ComgetOverAThousandSlots)->Unit(benchmark::kMillisecond);

void BM_PlainWalkOfTheSameSlots(benchmark::State& state) {
    SlotsProject project;
    if (!project.ready()) {
        state.SkipWithError("the project cannot be made");
        return;
    }
    for (auto _ : state) {
        int slots = 0;
        // Each round goes back to the world, since the previous walk moved the current element.
        DGOTO(project.world());
        DFIND(kDbDirectionFromStart, 1);
        // Running out of slots shows as a kernel error, which is the normal end of the walk.
        while (db_last_error() == 0) {
            ++slots;
            int32_t state_word = 0;
            DGETI(kSlotState, state_word);
            for (int32_t attribute : {kSlotUnique, kSlotLogin, kSlotHost, kSlotEntryTime}) {
                std::array<char, 50> text{};
                int32_t characters = 0;
                DGETS(attribute, text, characters);
                benchmark::DoNotOptimize(text);
            }
            // Steps back up from the slot so that the next DFIND searches among the world's
            // members again.
            DRETUR();
            DFIND(kDbDirectionForward, 1);
        }
        // Clears the error that ended the walk, so that it isn't carried into the next round.
        db_clear_error();
        if (slots != kSlots) {
            state.SkipWithError("the walk did not see every slot");
            break;
        }
    }
}
BENCHMARK(BM_PlainWalkOfTheSameSlots)->Unit(benchmark::kMillisecond);

// The work COMGET cannot go without, in plain kernel calls: a walk of the
// slots asking for the process each names (whether it is a dead self), then
// a second walk reading what the choice reads. It leaves out the switch of
// the communication database to writing and back, and the saves.
int plain_slot_walk(bool ask_processes) {
    int slots = 0;
    DGOTO(world_of_slots);
    DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        ++slots;
        int32_t state_word = 0;
        DGETI(kSlotState, state_word);
        for (int32_t attribute : {kSlotUnique, kSlotLogin, kSlotHost, kSlotEntryTime}) {
            std::array<char, 50> text{};
            int32_t characters = 0;
            DGETS(attribute, text, characters);
            benchmark::DoNotOptimize(text);
            // Asked once for each slot, on the one attribute that holds the process number.
            if (ask_processes && attribute == kSlotUnique) {
                // A negative character count would turn into a huge size, so it is raised to zero.
                const std::string_view unique(text.data(), static_cast<std::size_t>(std::max(characters, 0)));
                // Copied into a string because strtol needs a terminated text. Without a dash,
                // find gives npos and the whole text is taken.
                const std::string digits(unique.substr(0, unique.find('-')));
                const auto pid = static_cast<int>(std::strtol(digits.c_str(), nullptr, 16));
                if (os::process_presence(pid) == os::ProcessPresence::running) ++processes_running;
            }
        }
        DRETUR();
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
    return slots;
}

void BM_PlainWalksAndProcessChecks(benchmark::State& state) {
    SlotsProject project;
    if (!project.ready()) {
        state.SkipWithError("the project cannot be made");
        return;
    }
    world_of_slots = project.world();
    for (auto _ : state) {
        // Reset each round, so the counter reported at the end is that of the last round and not a
        // sum over all of them.
        processes_running = 0;
        // The first walk asks for the processes and the second only reads. If the first count is
        // wrong, the second walk is not made.
        if (plain_slot_walk(true) != kSlots || plain_slot_walk(false) != kSlots) {
            state.SkipWithError("the walk did not see every slot");
            break;
        }
    }
    // Shows that the checks found live processes: the 999 "-other" slots all name this one.
    state.counters["running"] = processes_running;
}
BENCHMARK(BM_PlainWalksAndProcessChecks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
