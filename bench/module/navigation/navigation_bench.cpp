// Navigation on the sample project ABC with the name echo off: "NEXT" and
// "PREV" alternating, and "/E1" and "/E2" alternating, each line run by the
// bootstrap runner through the whole path (line source, reader, scanner,
// graph interpreter, the module's dispatcher and its gate) into the real
// identification actions, the evaluator and the change of the current
// element. The baseline hands the same delivered lists, taken once, to an
// empty dispatcher: token items made current, step items dropped. Goal:
// 100,000 commands a second; the ratio of the two is the cost of navigating.
// "Q XLEN" on a box runs the same path into the query actions, the
// evaluator and the formatter, its answer written to no stream. Goal: 50,000
// queries a second.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bench/database/bench_workspace.h"
#include "bench/module/delivered_lists.h"
#include "database/changes/element_changes.h"
#include "database/changes/guarded_puts.h"
#include "database/dictionary/attlib.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/objects/db_schema_manager.h"
#include "database/project/files/db_module_table.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/session_slots.h"
#include "database/project/sysdblib/session_values.h"
#include "language/macro/command_engine.h"
#include "language/objects/system_objects.h"
#include "module/krvact/command_dispatch.h"
#include "module/sp/graph_interpreter.h"
#include "module/sp/input_processor.h"
#include "module/sp/scanner.h"
#include "platform/os/environment.h"
#include "project_builder.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/output/stream_classes.h"
#include "runtime/output/streams.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/project_id.h"

namespace {

constexpr std::string_view kPassword = "Bench-navigation-7";
constexpr int32_t kModule = 78;

// The project built, the kernel started, the project, user and MDB opened
// by their commands and the echo switched off; made once for the process.
struct Session {
    BenchWorkspace folder{"krv-navigation-bench-"};
    int32_t junk = 0;
    bool ready = false;

    Session() { ready = start(); }

    bool start() {
        const std::string project = folder.file("ABC");
        if (!os::set_environment("MUVOEXE", KRV_SAMPLE_EXE_DIR) ||
            !os::set_environment("MUVOWK", folder.folder().string()) ||
            !os::set_environment("MKPROJECT_PASSWORD", std::string(kPassword))) {
            return false;
        }
        const mkproject::BuildResult built = mkproject::build_project(KRV_SAMPLE_DATA_DIR, project);
        for (const std::string& error : built.errors) std::fprintf(stderr, "mkproject: %s\n", error.c_str());
        if (!built.built || !os::set_environment("ABC000", project + "/abc000")) return false;
        const std::array<int32_t, 3> code{'A', 'B', 'C'};
        krv::USPROJ(code);
        krv::fh_configure();
        krv::FITINI();
        int32_t status = -1;
        krv::MROPEN("/%MUVOEXE%/message.dat", status);
        if (status != 0) return false;
        krv::ATTOPE("/%MUVOEXE%/attlib.dat", status);
        if (status != 0 || !krv::FHFIND(folder.file("work.tmp"), "NEW,MODIFY", "DB,BL 512", junk)) return false;
        const std::array<int32_t, 3> keys{krv::kConfigureJunkToken, krv::kConfigureIncoreWords,
                                          krv::kConfigureMaxDatabases};
        const std::array<int32_t, 3> values{junk, 256'000, 10};
        krv::DBCNFG(keys, values, 3);
        if (krv::db_last_error() != 0 || !DB_DBSchemaMngr::instance().openAllSchemas()) return false;
        krv::RIOSET();
        krv::RIOTTY();
        krv::OCSEL("RQUEST");
        krv::session_values() = krv::SessionValues{};
        krv::set_current_module(kModule);
        krv::SYSINE();
        // Not a batch session, which would open the model for reading only:
        // the query benchmark makes a box of its own.
        krv::USBATC(false);
        krv::CISCIN();
        // The system object types, as the library initialiser defines them:
        // the current element's variable CE is a DBREF.
        krv::PXINIT();
        krv::CISMOD(krv::KRVSYN, krv::KRVACT);
        const std::string opening = "PROJECT ABC\nUSER SYSTEM/" + std::string(kPassword) +
                                    "\nMDB /DESIGN\nEXIT\nTRACE OFF\n";
        return krv::ZEKDO1(opening, static_cast<int32_t>(opening.size())) == 0;
    }
};

Session& session() {
    static Session made;
    return made;
}

void run_alternating(benchmark::State& state, std::string_view first, std::string_view second) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    const std::string start = "/E1\n";
    krv::ZEKDO1(start, static_cast<int32_t>(start.size()));
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view command = (i++ % 2 == 0) ? first : second;
        if (krv::ZEKDO1(command, static_cast<int32_t>(command.size())) != 0) {
            return state.SkipWithError("a navigation command failed");
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void NextPrev(benchmark::State& state) { run_alternating(state, "NEXT", "PREV"); }
void Names(benchmark::State& state) { run_alternating(state, "/E1", "/E2"); }

void empty_dispatch(benchmark::State& state, std::span<const std::string_view> commands) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    const std::vector<std::vector<int32_t>> lists = krv::bench::delivered_lists(commands);
    for (const auto& list : lists) {
        if (list.empty()) return state.SkipWithError("a command delivered nothing");
    }
    std::size_t i = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        const std::vector<int32_t>& list = lists[i++ % lists.size()];
        for (std::size_t k = 0; k + 1 < list.size();) {
            const int32_t first = list[k];
            const int32_t second = list[k + 1];
            if (first > 0) {
                steps += second;
                k += 2;
                continue;
            }
            const auto n = static_cast<std::size_t>(second);
            krv::CICURT(-first, second, std::span<const int32_t>(list).subspan(k + 2, n));
            k += 2 + n;
        }
    }
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations());
}

void EmptyDispatch(benchmark::State& state) {
    constexpr std::array<std::string_view, 4> kCommands{"NEXT", "PREV", "/E1", "/E2"};
    empty_dispatch(state, kCommands);
}

void QueryEmptyDispatch(benchmark::State& state) {
    constexpr std::array<std::string_view, 1> kCommands{"Q XLEN"};
    empty_dispatch(state, kCommands);
}

// A box /BQ under /E1 with its XLEN set, made once; false when it cannot be.
bool query_box() {
    static const bool made = [] {
        const std::string start = "/E1\n";
        krv::ZEKDO1(start, static_cast<int32_t>(start.size()));
        krv::SWOVWR();
        const std::vector<int32_t> name{'/', 'B', 'Q'};
        bool done = false;
        krv::CRNOUN(krv::name_code("BOX"), krv::kDbDirectionFromEnd, name, 3, done);
        if (!done) return false;
        std::array<int32_t, 2> box{};
        krv::DGETF(krv::name_code("REF"), box);
        bool ok = false;
        krv::BPUTR(krv::name_code("XLEN"), 500.0f, box, krv::name_code("BOX"), ok);
        const std::string go = "/BQ\n";
        return ok && krv::ZEKDO1(go, static_cast<int32_t>(go.size())) == 0;
    }();
    return made;
}

void QueryXlen(benchmark::State& state) {
    if (!session().ready) return state.SkipWithError("the sample project could not be opened");
    if (!query_box()) return state.SkipWithError("the box could not be made");
    // The answers go to no stream while the loop runs.
    RIO_StreamRegistry::removeDestinationEverywhere(kStandardOutput);
    constexpr std::string_view kQuery = "Q XLEN";
    for (auto _ : state) {
        if (krv::ZEKDO1(kQuery, static_cast<int32_t>(kQuery.size())) != 0) {
            state.SkipWithError("the query failed");
            break;
        }
    }
    krv::RIOTTY();
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(EmptyDispatch);
BENCHMARK(QueryEmptyDispatch);
BENCHMARK(QueryXlen);
BENCHMARK(NextPrev);
BENCHMARK(Names);

}  // namespace

BENCHMARK_MAIN();
