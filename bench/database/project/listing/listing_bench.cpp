// XLIST USERS and XLIST MDBS over a system database of 1,000 users (each in
// one team) and 100 MDBs (each of five databases), into a query buffer that
// is dropped each round; beside a plain walk of the same users and MDBs
// reading each one's name through the kernel, and beside plain kernel reads
// of every part the listing shows (each user's security, teams, description
// and extract list; each MDB's current databases with their modes, its
// deferred members and description). The goal is within 2 times of the
// second: the listing is one walk with the query buffer's appends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../bench_workspace.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/project/adminact/administration_commands.h"
#include "database/project/adminlib/listing_support.h"
#include "database/project/files/db_db.h"
#include "database/project/support/project_start.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/session_values.h"
#include "database/project/sysdblib/slot_walk.h"
#include "platform/os/process.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"

namespace {

using namespace krv;

constexpr int kUsers = 1000;
constexpr int kMdbs = 100;
constexpr int kDatabases = 5;
constexpr int32_t kName = name_code("NAME");

bool write_sources(const BenchWorkspace& workspace) {
    std::ofstream(workspace.file("data/databases.txt"))
        << "project ABC\n8191 system 10 multiwrite abcsys.txt\n8190 comms 3 overwrite abccom.txt\n"
           "8189 misc 5 overwrite abcmis.txt\n";
    std::ofstream(workspace.file("data/abcmis.txt")) << "WORL /*\n";
    std::ofstream(workspace.file("data/abccom.txt")) << "WORL /*\nWORL /*C  PRJLCK false\n";
    std::ofstream system(workspace.file("data/abcsys.txt"));
    system << "WORL /*\nWORL /*S  MAXU 2000\n    RFWL\n        RUNF /KORVAL*  SMNO 78\n"
              "WORL /*T\n    TEAM /*TEAM  PREFIX \"/*TEAM\"\n        TMDBLS\n";
    for (int d = 1; d <= kDatabases; ++d) {
        system << "            DB /*TEAM/D" << d << "  DBNO " << d << "  FINO " << d
               << "  AREA 0  EXTNO 1  ISTYP 1  CRCY 2  CLAI 1  DBACC 0  EXTOWN null\n";
    }
    system << "WORL /*U\n";
    for (int u = 1; u <= kUsers; ++u) {
        system << "    USER /USER" << u << "  SECU " << (u == 1 ? 2 : 1) << "\n        USTMLS\n            USTEAM  TEAMRF /*TEAM\n";
    }
    system << "WORL /*M\n";
    for (int m = 1; m <= kMdbs; ++m) {
        system << "    MDB /MDB" << m << "  CURD (";
        for (int d = 1; d <= kDatabases; ++d) system << (d > 1 ? " " : "") << "/*TEAM/D" << d;
        system << ")\n";
        for (int d = 1; d <= kDatabases; ++d) system << "        + /*TEAM/D" << d << "\n";
    }
    system << "WORL /*ST\n";
    return static_cast<bool>(system);
}

class ListingProject {
public:
    ListingProject() : workspace_("krv_listing_") {
        std::filesystem::create_directories(workspace_.folder() / "data");
        if (!write_sources(workspace_)) return;
        ::setenv("MUVOEXE", KRV_SAMPLE_EXE_DIR, 1);
        ::setenv("MUVOWK", workspace_.folder().c_str(), 1);
        const std::array<std::string, 3> arguments{KRV_MKPROJECT, workspace_.file("data"), workspace_.file("ABC")};
        const int pid = os::spawn(arguments);
        if (pid <= 0 || os::wait_process(pid).exit_code != 0) return;
        krv::testing::use_project(workspace_.file("ABC"), workspace_.folder().string());
        krv::testing::KernelSettings settings;
        settings.incore_words = 2'000'000;
        if (!kernel_.start(workspace_.folder(), settings).empty()) return;
        if (!krv::testing::open_administration(system_, comms_).empty()) return;
        krv::testing::begin_session(78);
        DNTGTS(8191, kName, "/*U", 3, users_);
        DNTGTS(8191, kName, "/*M", 3, mdbs_);
        ready_ = db_last_error() == 0;
    }
    ~ListingProject() {
        krv::testing::close_administration(system_, comms_);
        kernel_.stop();
    }
    ListingProject(const ListingProject&) = delete;
    ListingProject& operator=(const ListingProject&) = delete;

    bool ready() const { return ready_; }
    const ElementWords& users() const { return users_; }
    const ElementWords& mdbs() const { return mdbs_; }

private:
    BenchWorkspace workspace_;
    krv::testing::ProjectKernel kernel_;
    bool ready_ = false;
    std::unique_ptr<DB_DB> system_;
    std::unique_ptr<DB_DB> comms_;
    ElementWords users_{};
    ElementWords mdbs_{};
};

// XLIST step 2 (users), 3 (MDBs) or both.
void BM_XlistOfUsersAndMdbs(benchmark::State& state) {
    ListingProject project;
    if (!project.ready()) {
        state.SkipWithError("the project cannot be made");
        return;
    }
    const std::vector<int32_t> listings = state.range(0) == 0 ? std::vector<int32_t>{2, 3} : std::vector<int32_t>{static_cast<int32_t>(state.range(0))};
    for (auto _ : state) {
        for (const int32_t listing : listings) {
            int32_t start = 1;
            XLIST(start);
            int32_t step = listing;
            XLIST(step);
            int32_t length = 0;
            QULENG(length);
            benchmark::DoNotOptimize(length);
            QUFIN();
        }
    }
}
BENCHMARK(BM_XlistOfUsersAndMdbs)->Arg(0)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Both listings with every name read again, as before the listings kept them.
void BM_XlistNamesReadAgain(benchmark::State& state) {
    listing::set_kept_names(false);
    BM_XlistOfUsersAndMdbs(state);
    listing::set_kept_names(true);
}
BENCHMARK(BM_XlistNamesReadAgain)->Arg(0)->Unit(benchmark::kMillisecond);

int walk_names(const ElementWords& world) {
    int count = 0;
    DGOTO(world);
    DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        ++count;
        std::array<char, 120> name{};
        int32_t characters = 0;
        DGTNTS(kName, name, characters);
        benchmark::DoNotOptimize(name);
        DRETUR();
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
    return count;
}

void BM_PlainWalkOfTheSameElements(benchmark::State& state) {
    ListingProject project;
    if (!project.ready()) {
        state.SkipWithError("the project cannot be made");
        return;
    }
    for (auto _ : state) {
        if (walk_names(project.users()) != kUsers || walk_names(project.mdbs()) != kMdbs) {
            state.SkipWithError("the walk did not see every element");
            break;
        }
    }
}
BENCHMARK(BM_PlainWalkOfTheSameElements)->Unit(benchmark::kMillisecond);

// The same parts as the listing reads, read through plain kernel calls: each
// user's name, security, the name of each team its team list names, its
// description and whether it has an extract list; each MDB's name, the
// name, type, access and claim of each current database, the name of each
// member the current list leaves out and its description. Nothing is
// laid out: what XLIST adds beyond it is the listing's own machinery.
void read_text(int32_t attribute) {
    std::array<char, 120> text{};
    int32_t characters = 0;
    DGETS(attribute, text, characters);
    benchmark::DoNotOptimize(text);
    db_clear_error();
}

int names_read = 0;

void read_name() {
    std::array<char, 120> name{};
    int32_t characters = 0;
    DGTNTS(kName, name, characters);
    benchmark::DoNotOptimize(name);
    if (db_last_error() == 0 && characters > 0) ++names_read;
}

int32_t read_integer(int32_t attribute) {
    int32_t value = 0;
    DGETI(attribute, value);
    db_clear_error();
    return value;
}

void user_parts(const ElementWords& user) {
    read_name();
    benchmark::DoNotOptimize(read_integer(name_code("SECU")));
    DFINDI(kDbDirectionFromStart, kDbSettingSoftType, name_code("USTMLS"), name_code("USTMLS"));
    if (db_last_error() == 0) {
        DFIND(kDbDirectionFromStart, 1);
        while (db_last_error() == 0) {
            ElementWords team{};
            DGETF(name_code("TEAMRF"), team);
            const ElementWords entry = current_element();
            if (db_last_error() == 0) {
                DGOTO(team);
                read_name();
                DGOTO(entry);
            }
            DFIND(kDbDirectionForward, 1);
        }
    }
    db_clear_error();
    DGOTO(user);
    read_text(name_code("DESC"));
    DFINDI(kDbDirectionFromStart, kDbSettingSoftType, name_code("EXTLI"), name_code("EXTLI"));
    db_clear_error();
    DGOTO(user);
}

void mdb_parts(const ElementWords& mdb) {
    read_name();
    std::array<int32_t, 2 * 100> words{};
    int32_t count = 100;
    DGETFA(name_code("CURD"), words, count);
    db_clear_error();
    std::vector<ElementWords> current;
    for (int32_t i = 0; i < count; ++i) current.push_back({words[2 * i], words[2 * i + 1]});
    for (const ElementWords& database : current) {
        DGOTO(database);
        read_name();
        benchmark::DoNotOptimize(read_integer(name_code("ISTYP")));
        benchmark::DoNotOptimize(read_integer(name_code("DBACC")));
        benchmark::DoNotOptimize(read_integer(name_code("CLAI")));
    }
    DGOTO(mdb);
    DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        ElementWords member{};
        DGETF(kDbSettingReference, member);
        db_clear_error();
        if (std::find(current.begin(), current.end(), member) == current.end() && !is_null_reference(member)) {
            const ElementWords entry = current_element();
            DGOTO(member);
            read_name();
            DGOTO(entry);
        }
        DFIND(kDbDirectionForward, 1);
    }
    db_clear_error();
    DGOTO(mdb);
    read_text(name_code("DESC"));
}

int walk_parts(const ElementWords& world, void (*parts)(const ElementWords&)) {
    int count = 0;
    DGOTO(world);
    DFIND(kDbDirectionFromStart, 1);
    while (db_last_error() == 0) {
        ++count;
        parts(current_element());
        DGOTO(world);
        DFIND(kDbDirectionFromStart, count + 1);
    }
    db_clear_error();
    return count;
}

void BM_PlainReadsOfTheSameParts(benchmark::State& state) {
    ListingProject project;
    if (!project.ready()) {
        state.SkipWithError("the project cannot be made");
        return;
    }
    for (auto _ : state) {
        names_read = 0;
        if (walk_parts(project.users(), user_parts) != kUsers || walk_parts(project.mdbs(), mdb_parts) != kMdbs) {
            state.SkipWithError("the walk did not see every element");
            break;
        }
    }
    // Users, their teams, MDBs and their current databases.
    state.counters["names"] = names_read;
}
BENCHMARK(BM_PlainReadsOfTheSameParts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
