#include "module/sp/input_records.h"

#include <utility>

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

// A record reached with the debt set aside for the moment.
template <typename Record>
Record& as_it_stands(Record& (*reach)()) {
    const void* owed = std::exchange(ci_owing::owed_context, nullptr);
    Record& record = reach();
    ci_owing::owed_context = owed;
    return record;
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

const CiLineBuffer& ci_line_buffer_as_it_stands() { return as_it_stands(ci_line_buffer); }

const CiInterpreter& ci_interpreter_as_it_stands() { return as_it_stands(ci_interpreter); }

// A fatal exit may still echo the line being parsed while the process ends,
// so the records are never destroyed.
CiLimits& ci_limits() {
    static LastingRecord<CiLimits> record;
    return record.get();
}

CiLineBuffer& ci_line_buffer() {
    static LastingRecord<CiLineBuffer> record;
    if (ci_owing::owed_context != nullptr) ci_pay_restore();
    return record.get();
}

CiTokenArray& ci_token_array() {
    static LastingRecord<CiTokenArray> record;
    if (ci_owing::owed_context != nullptr) ci_pay_restore();
    return record.get();
}

CiQueue& ci_queue() {
    static LastingRecord<CiQueue> record;
    return record.get();
}

CiInputStack& ci_input_stack() {
    static LastingRecord<CiInputStack> record;
    return record.get();
}

CiDirectiveState& ci_directive_state() {
    static LastingRecord<CiDirectiveState> record;
    return record.get();
}

CiInterpreter& ci_interpreter() {
    static LastingRecord<CiInterpreter> record;
    if (ci_owing::owed_context != nullptr) ci_pay_restore();
    return record.get();
}

}  // namespace krv
