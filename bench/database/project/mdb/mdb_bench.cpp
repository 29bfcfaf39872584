// The MDB over 300 databases against the database objects it is made of.
// Opening: DB_MDB::openMDB against DB_DB::construct and openWrite of the same
// 300 DB elements; saving: DB_MDB::saveWork with one element changed against
// DB_DB::saveWork of each of the 300. Closing is not timed. Goal: the MDB
// within 1.2 times its baseline. An MDB's opening also sets the units up,
// which looks through every database's world for a units element (none
// here): a second opening baseline adds that search, made for each
// database through plain kernel calls, to the 300 opens.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "bench/database/project/mdb/mdb_bench_data.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_db.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/session/db_communication.h"
#include "database/project/session/db_mdb.h"
#include "platform/os/environment.h"
#include "project_builder.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace {

// Times the opening and saving of many databases through the one MDB object and through a separate
// object for each database. The first call of project() builds the data, starts the kernel and
// fills the session's slot, and each benchmark makes that call ahead of its timed loop, so the
// set-up is not measured. The object benchmarks take their databases from the project's element
// list, the MDB ones from the slot. All of them work on the same files in one process, so a run
// ends by closing what it opened.
constexpr int32_t kDatabases = 300;

// The project ABC with databases 1 to 300, the session's slot listing them
// all for writing, and the kernel started; made once for the process.
struct Project {
    // Declared first and so destroyed last: the database objects below, whose files lie in this
    // folder, go before it.
    BenchWorkspace folder{"krv-mdb-bench-"};
    std::unique_ptr<DB_DB> system;
    std::unique_ptr<DB_DB> comms;
    std::vector<DB_Element> elements;
    bool ready = false;

    Project() { ready = build(); }

    // Runs once, and the order matters: environment names before the file names that use them, the
    // kernel configured before a database is opened, and the system database open before elements
    // are looked up in it. The first step found to have failed returns false, which leaves ready
    // false and makes the benchmarks skip with an error.
    bool build() {
        const std::string data = folder.file("data");
        std::filesystem::create_directories(data);
        if (!os::set_environment("MUVOEXE", KRV_SAMPLE_EXE_DIR) ||
            !os::set_environment("MUVOWK", folder.folder().string())) {
            return false;
        }
        write_mdb_bench_data(data, kDatabases);
        const std::string project = folder.file("ABC");
        const mkproject::BuildResult built = mkproject::build_project(data, project);
        for (const std::string& error : built.errors) std::fprintf(stderr, "mkproject: %s\n", error.c_str());
        if (!built.built) return false;
        // The project's files are reached through this name, so it is set once the builder has
        // made them and before the first database object opens.
        if (!os::set_environment("ABC000", project + "/abc000")) return false;
        const std::array<int32_t, 3> code{'A', 'B', 'C'};
        krv::USPROJ(code);
        krv::fh_configure();
        krv::FITINI();
        int32_t status = -1;
        krv::MROPEN("/%MUVOEXE%/message.dat", status);
        krv::ATTOPE("/%MUVOEXE%/attlib.dat", status);
        int32_t junk = 0;
        // The work file must be open before the kernel is configured, because its token is one of
        // the configuration values below.
        if (status != 0 || !krv::FHFIND(folder.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) return false;
        const std::array<int32_t, 3> keys{krv::kConfigureJunkToken, krv::kConfigureIncoreWords,
                                          krv::kConfigureMaxDatabases};
        // Matched to the keys by position. The last one allows 2 * 300 = 600 databases, room for
        // the 300 with the system and comms databases beside them.
        const std::array<int32_t, 3> values{junk, 5'120'000, 2 * kDatabases};
        krv::DBCNFG(keys, values, 3);
        if (krv::db_last_error() != 0 || !DB_DBSchemaMngr::instance().openAllSchemas()) return false;
        system = std::make_unique<DB_DBSystem>();
        comms = std::make_unique<DB_DBComms>();
        // The system database is only read here, while comms is opened for writing because the
        // slot's attributes are put into it below.
        if (!system->openRead(0) || !comms->openWrite()) return false;
        for (int32_t n = 1; n <= kDatabases; ++n) elements.push_back(system->findElement("/*TEAM/D" + std::to_string(n)));
        // The slot number has to be set before slotElement() is asked for that slot's element.
        DB_Communication::instance()->setSlot(1);
        DB_Element slot = DB_Communication::instance()->slotElement();
        if (slot.isNull() || !slot->mrbPutAtt(*ATT_UCURD, elements) ||
            !slot->mrbPutAtt(*ATT_DBMO, std::vector<int>(kDatabases, 2)) ||
            !slot->mrbPutAtt(*ATT_MODF, system->findElement("/KORVAL*")) || !comms->saveWork("slot") ||
            !comms->openRead(0)) {
            return false;
        }
        return true;
    }
};

// A static inside the function is built at the first call and not at program start, so a failed
// build is reported by the benchmark that asked for it.
Project& project() {
    static Project made;
    return made;
}

// Changes the description of the first site of database 1.
bool change_one() {
    const DB_DB* first = DB_DB::findDB(1);
    if (first == nullptr || !first->getWorld()->mrbFirstMember()->elGoto()) return false;
    int32_t characters = 0;
    return krv::db_put_string(krv::name_code("DESC"), "changed", characters) != 0;
}

void BM_MdbOpen(benchmark::State& state) {
    if (!project().ready) {
        state.SkipWithError("the project could not be made");
        return;
    }
    DB_MDB& mdb = *DB_MDB::instance();
    for (auto _ : state) {
        // The count is checked too, so that an MDB opened with fewer than 300 databases is not
        // timed as if it had done the full work.
        if (!mdb.openMDB(false, true) || mdb.ndbs() != kDatabases) {
            state.SkipWithError("openMDB failed");
            break;
        }
        state.PauseTiming();
        // Closed within the pause, so that the next round again starts from a closed MDB.
        mdb.closeMDB();
        state.ResumeTiming();
    }
}

// The 300 opens; with search_worlds, each opened database's world gone to
// and its members searched for one of the units type, as the units set-up
// searches them.
void construct_and_open(benchmark::State& state, bool search_worlds) {
    if (!project().ready) {
        state.SkipWithError("the project could not be made");
        return;
    }
    std::vector<std::unique_ptr<DB_DB>> opened;
    for (auto _ : state) {
        for (const DB_Element& element : project().elements) {
            MR_Message error;
            // The vector takes ownership of the constructed object at once, null or not, which is
            // why the later loops test each pointer.
            opened.emplace_back(DB_DB::construct(element, error));
            if (!opened.back() || !opened.back()->openWrite()) {
                state.SkipWithError("construct or openWrite failed");
                break;
            }
        }
        // Runs after all the opens, inside the timed part, as a second pass over the databases.
        if (search_worlds) {
            for (const auto& database : opened) {
                if (!database || !database->getWorld()->elGoto()) continue;
                // The search works from the current element, so the world must have been gone to
                // just before.
                krv::DFINDI(krv::kDbDirectionFromStart, krv::name_code("TYPE"), krv::name_code("UNIT"),
                            krv::name_code("UNIT"));
                // A search without a find must not leave its error standing for the next
                // database's calls.
                krv::db_clear_error();
            }
        }
        state.PauseTiming();
        for (auto& database : opened) {
            if (database) database->close();
        }
        // Destroys the objects while the clock is stopped and empties the list, so each round
        // constructs all 300 anew.
        opened.clear();
        state.ResumeTiming();
    }
}

void BM_MdbSaveWork(benchmark::State& state) {
    if (!project().ready) {
        state.SkipWithError("the project could not be made");
        return;
    }
    DB_MDB& mdb = *DB_MDB::instance();
    // Opened once ahead of the loop: only the change and the save are timed.
    if (!mdb.openMDB(false, true)) {
        state.SkipWithError("openMDB failed");
        return;
    }
    for (auto _ : state) {
        // The change is timed here and in the object benchmark alike, so it weighs the same on
        // both sides. Each save then meets one changed database and 299 unchanged ones.
        if (!change_one() || !mdb.saveWork("bench")) {
            state.SkipWithError("the change or the save failed");
            break;
        }
    }
    mdb.closeMDB();
}

void BM_ObjectsSaveWork(benchmark::State& state) {
    if (!project().ready) {
        state.SkipWithError("the project could not be made");
        return;
    }
    std::vector<std::unique_ptr<DB_DB>> opened;
    for (const DB_Element& element : project().elements) {
        MR_Message error;
        opened.emplace_back(DB_DB::construct(element, error));
        if (!opened.back() || !opened.back()->openWrite()) {
            state.SkipWithError("construct or openWrite failed");
            return;
        }
    }
    for (auto _ : state) {
        if (!change_one()) {
            state.SkipWithError("the change failed");
            break;
        }
        // Every object is asked to save, the 299 unchanged ones included, since that is the work
        // the MDB's single call is measured against.
        for (auto& database : opened) database->saveWork("bench");
    }
    for (auto& database : opened) database->close();
}

void BM_ObjectsConstructAndOpen(benchmark::State& state) { construct_and_open(state, false); }
void BM_ObjectsOpenAndWorldsSearched(benchmark::State& state) { construct_and_open(state, true); }

BENCHMARK(BM_ObjectsConstructAndOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsOpenAndWorldsSearched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MdbOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjectsSaveWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MdbSaveWork)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
