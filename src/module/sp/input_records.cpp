#include "module/sp/input_records.h"

#include "support/lasting_record.h"

namespace krv {

// A fatal exit may still echo the line being parsed while the process ends,
// so the records are never destroyed.
CiLimits& ci_limits() {
    static LastingRecord<CiLimits> record;
    return record.get();
}

CiLineBuffer& ci_line_buffer() {
    static LastingRecord<CiLineBuffer> record;
    return record.get();
}

CiTokenArray& ci_token_array() {
    static LastingRecord<CiTokenArray> record;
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
    return record.get();
}

}  // namespace krv
