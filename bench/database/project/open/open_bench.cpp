// Opening a database for reading, finding its world and closing it again,
// through DB_DB::openRead, getWorld and close of the miscellaneous database's
// object, against the bare calls that do the same work: the file opened by
// the file layer under the same open code, db_open_read_db, the world's name
// looked up, db_close_db and the file closed. Goal: the object within 1.3
// times the bare calls.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "bench/database/bench_workspace.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/table_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/kernel/interface/value_files.h"
#include "database/project/files/db_db.h"
#include "platform/os/environment.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/file_utilities.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace {

constexpr int32_t kMisc = 8189;
constexpr int32_t kOverwrite = 2;
constexpr int32_t kMiscSchema = krv::name_code("MISC");
constexpr int32_t kName = krv::name_code("NAME");
// FREE concurrency (3) and READ with ",READONLY" (7), as openRead opens the
// file of an administration database; file kind 11, a database file.
constexpr int32_t kReadOnlyFree = 307;
constexpr int32_t kDatabaseFileKind = 11;

// The project area with its miscellaneous database, made once for the process.
struct Area {
    BenchWorkspace folder{"krv-open-bench-"};
    std::array<int32_t, 17> name{};  // "/%ABC000%/abcmis", counted
    bool ready = false;

    Area() { ready = build(); }

    bool build() {
        krv::fh_configure();
        krv::FITINI();
        if (!os::set_environment("ABC000", folder.folder().string())) return false;
        const std::array<int32_t, 3> project{'A', 'B', 'C'};
        krv::USPROJ(project);
        int32_t junk = 0;
        int32_t schema = 0;
        int32_t token = 0;
        int32_t status = -1;
        // The attribute definitions give getWorld the key of NAME.
        krv::ATTOPE(std::string("/") + KRV_ATTLIB_FILE, status);
        if (status != 0) return false;
        if (!krv::FHFIND(folder.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) return false;
        const std::array<int32_t, 2> keys{krv::kDbKeyJunkToken, krv::kDbKeyIncorePages};
        const std::array<int32_t, 2> values{junk, 2'000};
        krv::DCONFG(keys, values, 2, {}, 0, {}, 0, "OPENER", 6, nullptr, nullptr, nullptr, nullptr);
        if (krv::db_last_error() != 0 ||
            !krv::FHFIND(std::string(KRV_SCHEMA_DIR) + "/orbvir.dat", "OLD,READ", "READONLY,DB,BL 512", schema) ||
            !krv::db_open_template_db(kMiscSchema, schema) ||
            !krv::FHFIND(folder.file("abcmis"), "NEW,SHARED,MODIFY", "DB,BL 512", token) ||
            !krv::db_create_master_db(kMisc, token, 1, kMiscSchema, kOverwrite, {}, 0)) {
            return false;
        }
        krv::FHLOSE(token, "KEEP");
        if (!krv::FHFIND(folder.file("abcmis"), "OLD,SHARED,MODIFY", "DB,BL 512", token)) return false;
        const std::array<int32_t, 1> extracts{1};
        const std::array<int32_t, 1> tokens{token};
        int32_t characters = 0;
        if (!krv::db_open_write_db(kMisc, kOverwrite, extracts, tokens, 1) ||
            !krv::db_create_element(krv::kDbDirectionNoList, krv::name_code("WORL")) ||
            !krv::db_put_name_table(kName, "/*", characters) || !krv::db_save_work(kMisc, "world", 0) ||
            !krv::db_close_db(kMisc)) {
            return false;
        }
        krv::FHLOSE(token, "KEEP");
        const std::string text = "/%ABC000%/abcmis";
        name[0] = static_cast<int32_t>(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) name[i + 1] = text[i];
        return true;
    }
};

Area& area() {
    static Area built;
    return built;
}

void BM_ObjectOpenReadClose(benchmark::State& state) {
    if (!area().ready) {
        state.SkipWithError("the database could not be made");
        return;
    }
    DB_DBMisc misc;
    if (!misc.openRead(0) || misc.getWorld().isNull() || !misc.close()) {
        state.SkipWithError("the object finds no world");
        return;
    }
    for (auto _ : state) {
        if (!misc.openRead(0)) {
            state.SkipWithError("openRead failed");
            break;
        }
        benchmark::DoNotOptimize(misc.getWorld());
        misc.close();
    }
}

void BM_BareOpenReadClose(benchmark::State& state) {
    if (!area().ready) {
        state.SkipWithError("the database could not be made");
        return;
    }
    const std::array<int32_t, 1> extracts{1};
    for (auto _ : state) {
        int32_t token = 0;
        int32_t status = 0;
        krv::FIOXST(area().name, kReadOnlyFree, token, kDatabaseFileKind, status);
        const std::array<int32_t, 1> tokens{token};
        if (status != 0 || !krv::db_open_read_db(kMisc, kOverwrite, extracts, tokens, 1, 0)) {
            state.SkipWithError("the bare open failed");
            break;
        }
        std::array<int32_t, 2> world{};
        krv::db_get_name_table_entry(kMisc, kName, "/*", 2, world);
        benchmark::DoNotOptimize(world);
        krv::db_close_db(kMisc);
        krv::FICLU(token, status);
    }
}

BENCHMARK(BM_BareOpenReadClose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ObjectOpenReadClose)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
