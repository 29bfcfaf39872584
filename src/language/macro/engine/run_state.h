#pragma once
// The macro engine's run state: the scope stack, the pending, saved and
// reported errors, the pending function result, the flags every driver and
// line loop reads, and the switches of the traces. One lasting record for the
// process: at exit the engine's own handler empties it in order, and no
// static destructor runs scopes after the parts they call are gone.
// Implemented in run_state.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/scopes/zek_scope.h"
#include "support/lasting_record.h"

namespace krv {

// What an error raised before the engine started keeps: its text, which
// waits for the next error or the report.
struct WaitingError {
    bool pending = false;
    int32_t module = 0;
    int32_t number = 0;
    std::string line;
    std::string marked_line;  // the failing command line, "^^" at its failing token
};

struct ZekRunState {
    // Nesting beyond this is refused (46, 101).
    static constexpr int32_t kMostScopes = 200;

    std::vector<std::unique_ptr<ZEKScope>> stack;
    int32_t pending_error = 0;
    int32_t saved_error = 0;
    int32_t reported_error = 0;     // the pending error already shown in full
    int32_t function_result = 0;
    bool result_by_value = false;
    bool abandon = false;
    bool execution = true;
    bool label_search = false;
    bool loop_skip = false;
    // What the control statements keep between their actions: whether the
    // DO variable was written "!!", the module number read for a HANDLE entry.
    bool do_variable_global = true;
    int32_t handle_module = 0;
    bool scope_trace = false;       // ENTER, EXIT and RESUME lines
    bool timing = false;
    bool trace_run_lines = false;
    bool trace_all_lines = false;
    bool debug = false;
    bool debug_handle = false;
    // Lines read again take their kept parse; off only where tests compare the
    // two ways (ZEKKEEPPARSES=OFF).
    bool keep_parses = true;
    // A kept line read again is taken without reading it through the line
    // source, its history entry and the records' restore left for when they
    // are reached; off only where tests compare the two ways (ZEKKEPTLINES=OFF).
    bool take_kept_lines = true;
    // With it, a loop's line whose last reading took its kept parse is taken
    // again without the filter's walk and the conversion's look-ups; off
    // only where tests compare the two ways (ZEKKEPTPASSES=OFF).
    bool take_kept_passes = true;
    // With it, a loop's lines whose kept parse fits and whose compiled work
    // stands for their records run one after another without being read;
    // off only where tests compare the two ways (ZEKKEPTRUNS=OFF).
    bool run_kept_lines = true;
    // With it, a run of kept lines trusts what the line before found of the
    // settings, modes, dictionary and databases after a compiled statement or
    // an assignment of locals; off only where tests compare the two ways
    // (ZEKSTEADYRUNS=OFF).
    bool steady_kept_runs = true;
    // With it, a steady run of kept lines takes each step as the same run
    // found it on an earlier pass (the lines passed over, the line taken, its
    // kept parse's fit), and polls for Ctrl-C once a pass and before each
    // call rather than at every line; off only where tests compare the two
    // ways (ZEKPLANNEDSTEPS=OFF).
    bool plan_kept_steps = true;
    // With it, a line keeps the parse it had before its last one beside it,
    // and takes whichever fits the records the line before left: a line
    // reached from two lines keeps a parse for each; off only where tests
    // compare the two ways (ZEKTWOPARSES=OFF).
    bool keep_two_parses = true;
    // With it, a run of kept lines writes the access path only as its last
    // compiled line leaves it, when the run ends or a call is to run, not at
    // every line: what runs between reads none of it; off only where tests
    // compare the two ways (ZEKOWEDPATHS=OFF).
    bool owe_access_paths = true;
    // With it, a compiled remainder by a constant of at least 1 checks only
    // that its dividend is inside the whole-number bound, where every other
    // check of its four steps holds; off only where tests compare the two
    // ways (ZEKCONSTANTREMAINDERS=OFF).
    bool constant_remainders = true;
    // Kept assignment and APPEND lines run compiled; off only where tests
    // compare the two ways (ZEKCOMPILEDLINES=OFF, or ZEKKEEPPARSES=OFF with
    // the parses).
    bool compile_lines = true;
    // A compiled APPEND makes its copy in its place in the array rather than
    // as a temporary moved there; off only where tests compare the two ways
    // (ZEKDIRECTAPPENDS=OFF).
    bool direct_appends = true;
    // A method's argument that it only reads is read in place of its copy
    // where the copy is plain (zek_pass_over_copy); off only where tests
    // compare the two ways (ZEKARGUMENTSINPLACE=OFF).
    bool arguments_in_place = true;
    // A geometry method whose arguments are all read in place makes no DBREF
    // and ARRAY temporaries of its own, their tokens and serial numbers passed
    // over, and writes the world as its result's ORIGIN; off only where tests
    // compare the two ways (ZEKFRAMESINPLACE=OFF, or ZEKARGUMENTSINPLACE=OFF).
    bool frames_in_place = true;
    // Kept lines calling a method of a value run compiled; off only where
    // tests compare the two ways (ZEKCOMPILEDCALLS=OFF).
    bool compile_calls = true;
    uint64_t compiled_lines_run = 0;  // lines whose compiled work stood for their actions
    uint64_t kept_steps_taken = 0;    // lines of loops taken without the filter's walk
    uint64_t kept_lines_run = 0;      // of them, lines run without being read
    uint64_t planned_steps_run = 0;   // of them, steps taken as an earlier pass found them
    // The BOOLEAN values the statements took as their conditions, and the last.
    uint64_t conditions_taken = 0;
    bool last_condition = false;
    ZekActionEntry action = nullptr;
    int32_t running_actions = 0;    // actions under way, nested runs included
    bool exit_registered = false;
    bool not_started_noted = false;
    WaitingError waiting;
    // The store the entries work on before the engine starts, once asked:
    // found again without its first-use guard.
    ZEKLocalVariableStore* store_before_start = nullptr;
};

// Asked at nearly every step of the engine: made before any code runs, so
// that no first-use guard is passed at each asking. At namespace scope: a
// function's own static would still pass a guard at each asking, to register
// the record's (empty) destructor on first use.
inline constinit LastingRecord<ZekRunState> zek_run_state_record;

inline ZekRunState& zek_run_state() { return zek_run_state_record.get(); }

// Whether the engine has started: its stack holds the "Input" scope.
inline bool zek_started() { return !zek_run_state().stack.empty(); }
// The top scope; the engine must have started.
inline ZEKScope& zek_top_scope() { return *zek_run_state().stack.back(); }
inline int32_t zek_depth() { return static_cast<int32_t>(zek_run_state().stack.size()); }
// False, with "ZEK engine not started" on the error stream the first time,
// when there is no scope to act on.
bool zek_need_scope();

// Every scope taken off and the error and result slots emptied: the engine
// is as before its start (global variables stay). A new start begins so.
void zek_drop_scopes();

// The error waiting from before the start: put out on the channel "ERROR";
// marked at the failing token; made the first pending ERROR object.
void zek_put_out_waiting_error();
void zek_mark_waiting_error(int32_t position, std::string_view text);
void zek_take_waiting_error();

}  // namespace krv
