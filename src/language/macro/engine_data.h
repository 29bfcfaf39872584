#pragma once
// The macro engine's one process-wide data record: the record pools and free
// lists, the global tables of the variable store in the order they were
// always made, the counters, the definition and call state. It is lasting: no
// static destructor empties it, so no destructor method can run after the
// parts of the module it calls are gone. The engine's exit handler empties the
// globals in order instead (zek_register_exit).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "language/macro/tables/block_pool.h"
#include "language/macro/tables/index_storage.h"
#include "language/macro/tables/name_tree.h"
#include "language/macro/tables/recent_names.h"
#include "language/macro/tables/string_to_ptr_hash.h"
#include "language/macro/tables/token_ptr_hash.h"
#include "language/macro/variable/object_definition.h"
#include "language/macro/variable/zek_method.h"
#include "language/macro/variable/zek_variable.h"
#include "support/lasting_record.h"

namespace krv {

class ZEKLocalVariableStore;

using ZekTerminationRoutine = void (*)();

// A name-ordered view of a name table, rebuilt when flagged. It holds names
// only: each step looks its name up again, so a variable that went away since
// the view was made is passed over.
struct OrderedNames {
    bool rebuild = true;
    NameTree tree;
    NameTree::Position cursor{};
};

// What the method-call and assignment steps of one line did, noted while a
// compiled method-call line is proven against the line's records: the
// counters as the method was called and as it answered, its operands and
// result, and the counters around the copy of the result.
struct ZekCallWatch {
    // One method call of the watched pass, in the order the calls began.
    struct Call {
        int32_t call_tokens = 0;
        uint64_t call_serials = 0;
        int32_t answer_tokens = 0;
        uint64_t answer_serials = 0;
        int32_t object = 0;
        std::vector<int32_t> arguments;
        int32_t result = 0;
        bool ended = false;
    };
    std::vector<Call> made;
    int32_t assigns = 0;
    int32_t assign_tokens = 0;
    uint64_t assign_serials = 0;
    int32_t assigned_tokens = 0;
    uint64_t assigned_serials = 0;
    int32_t target = 0;
    int32_t source = 0;

    void call_start(int32_t called, std::span<const int32_t> operands);
    void call_end(int32_t answer);
    void assign_start(int32_t to, int32_t from);
    void assign_end();
};

struct ZekEngineData {
    static constexpr int32_t kGlobalTokenBuckets = 8192;
    static constexpr int32_t kGlobalNameBuckets = 1024;

    // ---- Pools (made first: every table gives its entries back to them) ------------
    BlockPool<ZEKVariable> variables;
    BlockPool<StringEntry> string_entries;
    BlockPool<SmallIndex> small_indices;
    BlockPool<MemberTable> member_tables;
    // Free text buffers of 56 characters (shorter texts live in their records).
    std::vector<char*> text_buffers;

    // ---- The global tables ---------------------------------------------------------------
    TokenPtrHash global_tokens{kGlobalTokenBuckets};
    std::string defining_name;                 // the type being defined
    std::vector<std::string> defining_names;   // outer definitions
    StringTable<ZEKVariable> global_names{kGlobalNameBuckets};
    OrderedNames global_view;
    StringTable<ZEKObjectDefinition> definitions{kGlobalNameBuckets};
    StringTable<OverloadList> functions{kGlobalNameBuckets};
    std::vector<std::unique_ptr<ZEKMethod>> defining_methods;
    std::vector<std::string> defining_method_names;
    std::string call_text;

    // What the tables point at: definitions, overload lists and methods live
    // until the process ends.
    std::vector<std::unique_ptr<ZEKObjectDefinition>> all_definitions;
    std::vector<std::unique_ptr<OverloadList>> all_overloads;
    std::vector<std::unique_ptr<ZEKMethod>> all_methods;
    // The ASSIGN list once an ASSIGN is filed for the owner ANY: every type's
    // assignment then looks there.
    const OverloadList* any_assignments = nullptr;

    // ---- Counters and flags ---------------------------------------------------------------
    int32_t token_counter = 0;       // the last token issued
    int32_t restored_counter = 0;    // the saved counter the last forms restore read
    bool tokens_wrapped = false;     // the counter has started again: held tokens are skipped
    uint64_t serial_counter = 0;     // creation numbers of records
    uint64_t entry_stamps = 0;       // the same for the entries of name tables
    uint64_t index_changes = 0;      // stamps of changes to element tables
    int32_t type_code_counter = 5;   // the last type code given
    bool defining = false;
    bool defining_method = false;
    int32_t form_code = -1;
    int32_t undefined_result_code = -1;
    int32_t error_code = -1;
    int32_t public_error_code = -1;
    int32_t reported_token = -1;
    ZekTerminationRoutine termination = nullptr;
    // A freed container's plain elements leave a large global token table
    // together, in token order; off only where tests compare the two ways
    // (ZEKTOKENRUNS=OFF).
    bool token_runs = true;

    // ---- Call state, read by the method runner ------------------------------------------
    ZEKMethod* current_overload = nullptr;
    // The names last called and their overloads: a name once filed keeps its
    // list for good. A loop's lines call a handful of operators and
    // functions, one after another.
    RecentNames<const OverloadList, 8> called_lists;
    bool form_retyped = false;
    std::string form_type_name;
    // Set only while a compiled method-call line is proven.
    ZekCallWatch* call_watch = nullptr;
    // A FILE's record read or written by a compiled line whose call then
    // failed: the records' run of that pass is handed the call's answer in
    // place of reading or writing again (nx_call_method), once.
    int32_t replay_object = 0;
    int32_t replay_answer = 0;
    std::string replay_method;
    // The pending error and abandon the call left.
    int32_t replay_pending = 0;
    bool replay_abandon = false;

    // The live local stores, whose tables also hold tokens.
    std::vector<ZEKLocalVariableStore*> local_stores;
};

[[gnu::always_inline]] inline ZekEngineData& zek_engine_data() {
    static LastingRecord<ZekEngineData> record;
    return record.get();
}

// A replay its line's records never asked for is forgotten with the line;
// its answer stays one of the line's temporaries.
inline void zek_drop_call_replay() {
    ZekEngineData& engine = zek_engine_data();
    engine.replay_answer = 0;
    engine.replay_object = 0;
}

inline void ZekCallWatch::call_start(int32_t called, std::span<const int32_t> operands) {
    const ZekEngineData& engine = zek_engine_data();
    made.push_back(Call{engine.token_counter, engine.serial_counter, 0, 0, called,
                        std::vector<int32_t>(operands.begin(), operands.end()), 0, false});
}

// The latest call not yet answered is the one answering.
inline void ZekCallWatch::call_end(int32_t answer) {
    const ZekEngineData& engine = zek_engine_data();
    for (auto call = made.rbegin(); call != made.rend(); ++call) {
        if (call->ended) continue;
        call->answer_tokens = engine.token_counter;
        call->answer_serials = engine.serial_counter;
        call->result = answer;
        call->ended = true;
        break;
    }
}

inline void ZekCallWatch::assign_start(int32_t to, int32_t from) {
    const ZekEngineData& engine = zek_engine_data();
    ++assigns;
    assign_tokens = engine.token_counter;
    assign_serials = engine.serial_counter;
    target = to;
    source = from;
}

inline void ZekCallWatch::assign_end() {
    const ZekEngineData& engine = zek_engine_data();
    assigned_tokens = engine.token_counter;
    assigned_serials = engine.serial_counter;
}

}  // namespace krv
