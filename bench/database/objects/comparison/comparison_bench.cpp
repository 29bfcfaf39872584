// DB_ComparisonSession::isModified over 5,000 elements of a database listed
// at an older session, beside the kernel's change test (DCHELE) of each
// against the same session: the goal is within 1.5 times. Every tenth
// element was described anew since that session.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../bench_workspace.h"
#include "database/dictionary/attlib.h"
#include "database/dictionary/element_types.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/configuration.h"
#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/history_calls.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/schema_calls.h"
#include "database/kernel/interface/tree_calls.h"
#include "database/objects/db_comparison_session.h"
#include "database/objects/db_element.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_db.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"
#include "system/text/name_codes.h"

namespace {

using namespace krv;

// Builds one database with two saved sessions and times two ways of asking whether an element
// changed since the first. A single object, made on first use and shared by both benchmarks,
// configures the kernel, creates the elements, saves, describes some of them again, saves again
// and registers the database with the comparison session. Its setup therefore stays outside the
// timed loops, and both benchmarks see the same elements and the same older session. Each
// benchmark checks the object's ready flag before its loop.
constexpr int kElements = 5'000;
constexpr int32_t kName = name_code("NAME");
constexpr int32_t kDesc = name_code("DESC");
constexpr int32_t kRef = name_code("REF");

// Works through the kernel's current element: it first moves to the element, then writes the text
// there, so the caller's position is lost. A zero from either call gives false.
bool describe(const DB_Element& element, const std::string& text) {
    const std::array<int32_t, 2> words{element->ref()[0], element->ref()[1]};
    int32_t characters = 0;
    return db_go_to_element(words) != 0 && db_put_string(kDesc, text, characters) != 0;
}

class ComparedDatabase {
public:
    ComparedDatabase() : workspace_("krv_comparison_") {
        ::setenv("MUVOEXE", KRV_SCHEMA_DIR, 1);
        ::setenv("ABC000", workspace_.folder().c_str(), 1);
        fh_configure();
        FITINI();
        FHFIND(workspace_.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk_);
        const std::array<int32_t, 2> keys{kDbKeyJunkToken, kDbKeyIncorePages};
        const std::array<int32_t, 2> values{junk_, 20'000};
        DCONFG(keys, values, 2, {}, 0, {}, 0, "BENCH", 5, nullptr, nullptr, nullptr, nullptr);
        // Starts at a failing value, so the setup goes on only if ATTOPE sets it to 0.
        int32_t status = -1;
        ATTOPE("/" KRV_ATTLIB_FILE, status);
        const std::array<int32_t, 3> project{'A', 'B', 'C'};
        USPROJ(project);
        system_ = std::make_unique<DB_DBSystem>();
        // The order matters: the schemas are opened before the database is created, and it must
        // exist before the kernel can switch to its number and create the top element in it. The
        // first failure skips the rest.
        ready_ = status == 0 && DB_DBSchemaMngr::instance().openAllSchemas() && system_->create() &&
                 db_switch_db(system_->number()) && db_create_element(kDbDirectionNoList, name_code("WORL")) != 0;
        int32_t characters = 0;
        std::array<int32_t, 2> words{};
        // Both calls act on the element just created, which is still current; its reference then
        // gives the object through which the members are made.
        ready_ = ready_ && db_put_name_table(kName, "/*", characters) != 0 && db_get_reference(kRef, words) != 0;
        DB_Element world{DB_Ref(words[0], words[1])};
        for (int i = 0; ready_ && i < kElements; ++i) {
            DB_Element team = world->mrbCreate(i, NOUN_TEAM);
            ready_ = team.isOK() && describe(team, "old");
            elements_.push_back(team);
        }
        ready_ = ready_ && system_->saveWork("made");
        // Taken between the two saves, so the session compared against holds the "old" texts. Read
        // after the second save, it would already include the changes.
        compared_ = system_->latestSession();
        // Touches elements 0, 10, 20 up to 4,990, which is 500 of the 5,000. The check in the
        // benchmark expects kElements / 10, so the two agree only while kElements is a multiple of
        // ten.
        for (int i = 0; ready_ && i < kElements; i += 10) ready_ = describe(elements_[static_cast<std::size_t>(i)], "new");
        ready_ = ready_ && system_->saveWork("changed");
        ready_ = ready_ && DB_ComparisonSession::instance()->addDB(system_.get(), 0, compared_);
    }
    // Tears down in dependency order: the comparison session, which was given a plain pointer to
    // the database, is cleared first, then the element handles go, then the database, the schemas
    // and the kernel. The work file is released last because the kernel was configured with its
    // token.
    ~ComparedDatabase() {
        DB_ComparisonSession::instance()->clear();
        elements_.clear();
        system_->close();
        system_.reset();
        DB_DBSchemaMngr::instance().closeAllSchemas();
        DFINIS();
        FHLOSE(junk_, "DELETE");
    }
    ComparedDatabase(const ComparedDatabase&) = delete;
    ComparedDatabase& operator=(const ComparedDatabase&) = delete;

    bool ready() const { return ready_; }
    const std::vector<DB_Element>& elements() const { return elements_; }
    int32_t extract() const { return system_->extractNumber(); }
    int32_t compared() const { return compared_; }

private:
    // Declared first, so it is destroyed after the other members, and the constructor can use its
    // folder from the start.
    BenchWorkspace workspace_;
    int32_t junk_ = 0;
    std::unique_ptr<DB_DBSystem> system_;
    std::vector<DB_Element> elements_;
    int32_t compared_ = 0;
    bool ready_ = false;
};

ComparedDatabase& database() {
    static ComparedDatabase made;
    return made;
}

void BM_ComparisonIsModified(benchmark::State& state) {
    ComparedDatabase& compared = database();
    if (!compared.ready()) return state.SkipWithError("the compared database could not be made");
    DB_ComparisonSession& session = *DB_ComparisonSession::instance();
    for (auto _ : state) {
        int modified = 0;
        for (const DB_Element& element : compared.elements()) {
            bool changed = false;
            // Counts an element only when the call succeeds and also reports a change; a failed
            // call adds nothing.
            if (session.isModified(element, changed) && changed) ++modified;
        }
        benchmark::DoNotOptimize(modified);
        // A wrong count ends the benchmark with an error instead of a time, so a fast but
        // incorrect answer cannot pass as a result.
        if (modified != kElements / 10) return state.SkipWithError("isModified counted wrongly");
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_ComparisonIsModified)->Unit(benchmark::kMillisecond);

void BM_KernelChangeTest(benchmark::State& state) {
    ComparedDatabase& compared = database();
    if (!compared.ready()) return state.SkipWithError("the compared database could not be made");
    for (auto _ : state) {
        int modified = 0;
        for (const DB_Element& element : compared.elements()) {
            // The reference is copied into plain words inside the timed loop, so that small cost
            // counts towards the kernel's side.
            const std::array<int32_t, 2> words{element->ref()[0], element->ref()[1]};
            if (DCHELE(words, compared.extract(), compared.compared(), 0, 0)) ++modified;
        }
        // Clears the kernel's error state once per pass, so nothing left by these tests carries
        // over into the next pass.
        db_clear_error();
        benchmark::DoNotOptimize(modified);
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_KernelChangeTest)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
