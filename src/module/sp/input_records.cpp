#include "module/sp/input_records.h"

#include "module/sp/scanner.h"
#include "support/lasting_record.h"

namespace krv {
namespace {

struct OwedTokenRecord {
    int32_t token_class = 0;
    int32_t length = 0;
    std::span<const int32_t> value;
};

constexpr std::size_t kMostOwedTokenRecords = 16;

struct OwedRestore {
    CiOwedRestore restore = nullptr;
    const void* context = nullptr;
    std::array<OwedTokenRecord, kMostOwedTokenRecords> token_records{};
    std::size_t waiting = 0;
};

constinit OwedRestore owed_restore;

// The records themselves, built on first use whatever reaches them first;
// reached after that through where they stand.
template <typename Record>
struct RecordPlace {
    Record* at = nullptr;

    [[gnu::noinline]] Record& made() {
        static LastingRecord<Record> record;
        at = &record.get();
        return *at;
    }
    Record& get() { return at != nullptr ? *at : made(); }
};

constinit RecordPlace<CiLineBuffer> line_buffer_place;
constinit RecordPlace<CiTokenArray> token_array_place;
constinit RecordPlace<CiInterpreter> interpreter_place;
// Asked at every line a macro runs.
constinit RecordPlace<CiInputStack> input_stack_place;

CiLineBuffer& line_buffer_record() { return line_buffer_place.get(); }
CiTokenArray& token_array_record() { return token_array_place.get(); }
CiInterpreter& interpreter_record() { return interpreter_place.get(); }

// A record reached while a restore is owed: paid first, then reached again.
template <typename Record>
[[gnu::noinline]] Record& after_paying(Record& (*reach)()) {
    ci_pay_restore();
    return reach();
}

}  // namespace

namespace ci_owing {
constinit const void* owed_context = nullptr;
}

void ci_owe_restore(CiOwedRestore restore, const void* context) {
    owed_restore.restore = restore;
    owed_restore.context = restore != nullptr ? context : nullptr;
    owed_restore.waiting = 0;
    ci_owing::owed_context = owed_restore.context;
}

bool ci_owe_token_record(int32_t token_class, int32_t length, std::span<const int32_t> value) {
    if (owed_restore.restore == nullptr || owed_restore.waiting == kMostOwedTokenRecords) return false;
    owed_restore.token_records[owed_restore.waiting++] = OwedTokenRecord{token_class, length, value};
    return true;
}

std::size_t ci_waiting_token_records() { return owed_restore.waiting; }

void ci_pay_restore() {
    if (owed_restore.restore == nullptr) return;
    const OwedRestore debt = owed_restore;
    owed_restore = OwedRestore{};
    ci_owing::owed_context = nullptr;
    debt.restore(debt.context);
    for (std::size_t k = 0; k < debt.waiting; ++k) {
        const OwedTokenRecord& record = debt.token_records[k];
        CICURT(record.token_class, record.length, record.value);
    }
}

const CiLineBuffer& ci_line_buffer_as_it_stands() { return line_buffer_record(); }

const CiInterpreter& ci_interpreter_as_it_stands() { return interpreter_record(); }

namespace {

// Plain numbers, made before any code runs and with nothing to destroy: asked
// at every token, they pass no first-use guard.
constinit CiLimits limits_record;

}  // namespace

[[gnu::hot]] CiLimits& ci_limits() { return limits_record; }

// A fatal exit may still echo the line being parsed while the process ends,
// so the records are never destroyed.
[[gnu::hot]] CiLineBuffer& ci_line_buffer() {
    if (ci_owing::owed_context != nullptr) [[unlikely]] return after_paying(ci_line_buffer);
    return line_buffer_record();
}

[[gnu::hot]] CiTokenArray& ci_token_array() {
    if (ci_owing::owed_context != nullptr) [[unlikely]] return after_paying(ci_token_array);
    return token_array_record();
}

[[gnu::hot]] CiQueue& ci_queue() {
    static LastingRecord<CiQueue> record;
    return record.get();
}

CiInputStack& ci_input_stack() { return input_stack_place.get(); }

CiDirectiveState& ci_directive_state() {
    static LastingRecord<CiDirectiveState> record;
    return record.get();
}

[[gnu::hot]] CiInterpreter& ci_interpreter() {
    if (ci_owing::owed_context != nullptr) [[unlikely]] return after_paying(ci_interpreter);
    return interpreter_record();
}

}  // namespace krv
