// DB_DB::saveWork of one changed element, with no listener registered, beside
// the bare kernel calls db_db_modified and db_save_work on the same open
// database: the goal is within 1.2 times.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "../../bench_workspace.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/database_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_db.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace {

using namespace krv;

constexpr int32_t kDesc = name_code("DESC");
constexpr int32_t kName = name_code("NAME");
constexpr int32_t kRef = name_code("REF");

// A project area in the run's folder with the miscellaneous database made,
// its world current and the database open for writing.
class SavingProject {
public:
    SavingProject() : workspace_("krv_save_work_") {
        ::setenv("MUVOEXE", KRV_SCHEMA_DIR, 1);
        ::setenv("ABC000", workspace_.folder().c_str(), 1);
        fh_configure();
        FITINI();
        FHFIND(workspace_.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk_);
        const std::array<int32_t, 2> keys{kDbKeyJunkToken, kDbKeyIncorePages};
        const std::array<int32_t, 2> values{junk_, 2000};
        DCONFG(keys, values, 2, {}, 0, {}, 0, "BENCH", 5, nullptr, nullptr, nullptr, nullptr);
        const std::array<int32_t, 3> project{'A', 'B', 'C'};
        USPROJ(project);
        // The database's file name is made from the project code when the
        // object is made.
        misc_ = std::make_unique<DB_DBMisc>();
        ready_ = DB_DBSchemaMngr::instance().openAllSchemas() && misc_->create() && db_switch_db(misc_->number()) &&
                 db_create_element(kDbDirectionNoList, name_code("WORL")) != 0;
        int32_t characters = 0;
        ready_ = ready_ && db_put_name_table(kName, "/*", characters) != 0 && db_get_reference(kRef, world_) != 0 &&
                 misc_->saveWork("world");
    }
    ~SavingProject() {
        misc_->close();
        misc_.reset();
        DB_DBSchemaMngr::instance().closeAllSchemas();
        DFINIS();
        FHLOSE(junk_, "DELETE");
    }
    SavingProject(const SavingProject&) = delete;
    SavingProject& operator=(const SavingProject&) = delete;

    bool ready() const { return ready_; }
    DB_DBMisc& misc() { return *misc_; }

    // One changed element: the world's description. The kernel's save drops
    // the current element, so both paths go to it first.
    bool change(int64_t round) {
        int32_t characters = 0;
        return db_go_to_element(world_) != 0 && db_put_string(kDesc, "round " + std::to_string(round), characters) != 0;
    }

private:
    BenchWorkspace workspace_;
    int32_t junk_ = 0;
    std::unique_ptr<DB_DBMisc> misc_;
    std::array<int32_t, 2> world_{};
    bool ready_ = false;
};

void BM_SaveWorkThroughTheDatabaseObject(benchmark::State& state) {
    SavingProject project;
    if (!project.ready()) {
        state.SkipWithError("the database cannot be made");
        return;
    }
    int64_t round = 0;
    for (auto _ : state) {
        if (!project.change(++round) || !project.misc().saveWork("round")) {
            state.SkipWithError("saveWork failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveWorkThroughTheDatabaseObject);

void BM_SaveWorkByTheBareKernelCalls(benchmark::State& state) {
    SavingProject project;
    if (!project.ready()) {
        state.SkipWithError("the database cannot be made");
        return;
    }
    const int32_t number = project.misc().number();
    int64_t round = 0;
    for (auto _ : state) {
        int32_t modified = 0;
        if (!project.change(++round) || !db_db_modified(number, modified) ||
            !db_save_work(number, "round", 1)) {
            state.SkipWithError("db_save_work failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveWorkByTheBareKernelCalls);

}  // namespace

BENCHMARK_MAIN();
