// Building DB_ExtractIndex over a system database of 10,000 DB elements (a
// hundred masters with 99 extracts each, every extract owned by the one
// before it or by its master), against the plain work it stands on: one walk
// of the team world in the logical tree, entering only the types that can
// hold a DB element, reading each DB element's DBNO, EXTNO and EXTOWN and
// filling a std::map by owner and one by number. Goal: the index within 2
// times the plain walk.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/attribute_definitions.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/claim_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/objects/db_iterator.h"
#include "database/objects/db_predicate_types.h"
#include "database/objects/db_tree_definition.h"
#include "database/project/files/db_db.h"
#include "database/project/session/db_extract_index.h"
#include "database/project/session/db_system.h"
#include "platform/os/environment.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace {

constexpr int32_t kSystem = 8191;
constexpr int32_t kMultiwrite = 1;
constexpr int32_t kSystemSchema = krv::name_code("SYST");
constexpr int32_t kName = krv::name_code("NAME");
constexpr int32_t kMasters = 100;
// Counts the master itself: extract number 1 is the master and 2 to 100 are its 99 extracts, which
// makes 10,000 DB elements in all.
constexpr int32_t kPerMaster = 100;

bool put_integer(const char* attribute, int32_t value) {
    return krv::db_put_integer(krv::pack_name(attribute), value) != 0;
}

// The new world becomes the current element, so the name lands on it and the caller can create
// members below it straight away.
bool make_world(const char* name) {
    int32_t characters = 0;
    return krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL")) &&
           krv::db_put_name_table(kName, name, characters);
}

std::array<int32_t, 2> current() {
    std::array<int32_t, 2> reference{};
    krv::db_get_reference(krv::name_code("REF"), reference);
    return reference;
}

// The project area with its system database, made once for the process and
// left open for reading through its object.
struct Area {
    BenchWorkspace folder{"krv-extract-index-bench-"};
    DB_DBSystem* system = nullptr;
    bool ready = false;

    // The members are initialised before the body runs, so build() can use folder. The kernel's
    // error number is printed here because the benchmarks report only a fixed text.
    Area() {
        ready = build();
        if (!ready) std::fprintf(stderr, "kernel error %d\n", krv::db_last_error());
    }

    // Makes one team with a flat list of DB elements; which extract owns which is held in their
    // EXTOWN references. Each name and value is put on the element just created, so a create and
    // its puts must stay together.
    bool fill() {
        int32_t characters = 0;
        if (!make_world("/*T") || !krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("TEAM")) ||
            !krv::db_put_name_table(kName, "/*TEAM", characters) ||
            !krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("TMDBLS"))) {
            return false;
        }
        // Kept because the loop leaves each new DB element current and has to go back to the list
        // before the next.
        const std::array<int32_t, 2> list = current();
        for (int32_t master = 1; master <= kMasters; ++master) {
            std::array<int32_t, 2> first{};
            std::array<int32_t, 2> previous{};
            for (int32_t extract = 1; extract <= kPerMaster; ++extract) {
                const std::string name = "/*TEAM/D" + std::to_string(master) + "X" + std::to_string(extract);
                if (!krv::db_go_to_element(list) || !krv::db_create_element(krv::kDbDirectionFromEnd, krv::name_code("DB")) ||
                    !krv::db_put_name_table(kName, name, characters) || !put_integer("DBNO", master) ||
                    !put_integer("EXTNO", extract)) {
                    return false;
                }
                const std::array<int32_t, 2> self = current();
                // Even extracts belong to the one before, odd ones to the master: 2 to 1, 3 to 1,
                // 4 to 3, 5 to 1, 6 to 5. A master thus owns 50 extracts directly (2 and the odd
                // numbers from 3 to 99), and each of those odd ones owns one more. Extract 1 gets
                // no EXTOWN.
                if (extract > 1 && !krv::db_put_reference(krv::name_code("EXTOWN"), extract % 2 == 0 ? previous : first)) {
                    return false;
                }
                if (extract == 1) first = self;
                previous = self;
            }
        }
        return make_world("/*U");
    }

    bool build() {
        krv::fh_configure();
        krv::FITINI();
        // openRead() below is given no path, so the project code ABC and the variable that holds
        // its folder are set first.
        if (!os::set_environment("ABC000", folder.folder().string())) return false;
        const std::array<int32_t, 3> project{'A', 'B', 'C'};
        krv::USPROJ(project);
        int32_t junk = 0;
        int32_t schema = 0;
        int32_t token = 0;
        int32_t status = -1;
        krv::ATTOPE(std::string("/") + KRV_ATTLIB_FILE, status);
        if (status != 0) return false;
        if (!krv::FHFIND(folder.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) return false;
        const std::array<int32_t, 2> keys{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages};
        const std::array<int32_t, 2> values{junk, 20'000};
        krv::DCONFG(keys, values, 2, {}, 0, {}, 0, "INDEXER", 7, nullptr, nullptr, nullptr, nullptr);
        if (krv::db_last_error() != 0 ||
            !krv::FHFIND(std::string(KRV_SCHEMA_DIR) + "/umbvir.dat", "OLD,READ", "READONLY,DB,BL 512", schema) ||
            !krv::db_open_template_db(kSystemSchema, schema) ||
            !krv::FHFIND(folder.file("abcsys"), "NEW,SHARED,MODIFY", "DB,BL 512", token) ||
            !krv::db_create_master_db(kSystem, token, 1, kSystemSchema, kMultiwrite, {}, 0)) {
            return false;
        }
        // The file was made with NEW, so it is closed with KEEP and found again as OLD. FHFIND
        // writes the token anew, which is why the tokens array is filled only afterwards.
        krv::FHLOSE(token, "KEEP");
        if (!krv::FHFIND(folder.file("abcsys"), "OLD,SHARED,MODIFY", "DB,BL 512", token)) return false;
        const std::array<int32_t, 1> extracts{1};
        const std::array<int32_t, 1> tokens{token};
        // The chain stops at the first failure. The work is saved before the release and the
        // close, so that opening the database again finds the elements.
        if (!krv::db_open_write_db(kSystem, kMultiwrite, extracts, tokens, 1) || !fill() ||
            !krv::db_save_work(kSystem, "databases", 0) || !krv::db_release_all(kSystem) || !krv::db_close_db(kSystem)) {
            return false;
        }
        krv::FHLOSE(token, "KEEP");
        // Static, because system keeps pointing at it after build() returns.
        static DB_DBSystem object;
        system = &object;
        if (!system->openRead(0)) {
            std::fprintf(stderr, "%s\n", system->returnError().Format().c_str());
            return false;
        }
        return true;
    }
};

// Whichever case runs first builds the area, before its timed loop, so neither time includes it.
Area& area() {
    static Area built;
    return built;
}

void BM_PlainWalkIntoTwoMaps(benchmark::State& state) {
    if (!area().ready) {
        state.SkipWithError("the system database could not be made");
        return;
    }
    const DB_Element world = area().system->findElement("/*T");
    std::size_t found = 0;
    for (auto _ : state) {
        // Fresh maps each round; their destruction at the end of the round is timed too.
        std::map<DB_Ref, std::vector<DB_Element>> byOwner;
        std::map<std::pair<int32_t, int32_t>, DB_Element> byNumber;
        DB_Iterator walk(world, DB_PredicateType(NOUN_DB), DB_PredicateScan(NOUN_DB), DB_LogicalTreeDefinition());
        for (walk.first(); !walk.isDone(); walk.next()) {
            const DB_Element database = *walk;
            int32_t number = 0;
            int32_t extract = 0;
            DB_Element owner;
            database->mrbGetAtt(ATT_DBNO->hashValue(), number);
            database->mrbGetAtt(ATT_EXTNO->hashValue(), extract);
            // Master and extract number form a unique key, so found reaches 10,000 only if every
            // element is seen.
            byNumber[{number, extract}] = database;
            // Masters have no owner and enter only the map by number. With 50 owners per master
            // (the master and the odd extracts from 3 to 99), byOwner ends with 5,000 keys and
            // 9,900 elements.
            if (database->mrbGetAtt(ATT_EXTOWN->hashValue(), owner) && !owner.isNull()) {
                byOwner[owner->ref()].push_back(database);
            }
        }
        found = byNumber.size();
        benchmark::DoNotOptimize(byOwner);
    }
    if (found != static_cast<std::size_t>(kMasters * kPerMaster)) state.SkipWithError("the walk missed elements");
}

void BM_ExtractIndexBuild(benchmark::State& state) {
    if (!area().ready) {
        state.SkipWithError("the system database could not be made");
        return;
    }
    for (auto _ : state) {
        // Without the reset, later rounds would get the index already built and time nothing.
        DB_ExtractIndex::reset();
        benchmark::DoNotOptimize(&DB_ExtractIndex::instance());
    }
    // Tests one element as a sample: extract 100 of master 100, the last one made.
    if (DB_System::instance()->findDBElement(kMasters, kPerMaster).isNull()) {
        state.SkipWithError("the index missed elements");
    }
}

BENCHMARK(BM_PlainWalkIntoTwoMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractIndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
