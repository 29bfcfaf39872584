#pragma once
// The work of a kept method-call line of the commonest shape in form and
// report macros, `!a.APPEND(!x)`, on a local ARRAY and a local REAL, STRING
// or BOOLEAN: compiled once from the line's text and run directly on later
// passes in place of the records' actions and the method dispatch.
//
// As with the compiled assignments, the compiled form stands for the actions
// only once one pass has shown it right: on that pass the full path runs,
// and the form is kept only when the array then holds one element more, a
// copy of the argument at the next index, the named stacks and the pending
// result are as they were, and the tokens and serial numbers the pass took
// lie past those it found. What that pass leaves besides (the token and
// serial number the element's copy took, how far the counters moved, the
// access path, the result register, the token values) is noted and left
// alike by every later pass. A pass whose variables are missing, unset, of
// other types than on that pass, or whose array could not take the element
// runs the full path: its message and point are the full path's own.
// Any other call of a method of a value is the general compiled call line's
// (compiled_call_line.h), which this one hands its work to.
// Implemented in compiled_method_call.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "language/macro/scopes/compiled_call_slot.h"
#include "language/values/zizoz/library_record.h"
#include "module/sp/scanner_values.h"

namespace krv {

class ZEKCompiledCallLine;
class ZEKVariable;

class ZEKCompiledMethodCall {
public:
    // Null when the line is not of the shape.
    static std::unique_ptr<ZEKCompiledMethodCall> compile(std::string_view line);

    ZEKCompiledMethodCall();
    ~ZEKCompiledMethodCall();
    ZEKCompiledMethodCall(const ZEKCompiledMethodCall&) = delete;
    ZEKCompiledMethodCall& operator=(const ZEKCompiledMethodCall&) = delete;

    // Whether the line is the general call's rather than an APPEND.
    bool general() const { return general_ != nullptr; }
    bool proven() const;
    bool refused() const;

    // Whether the call can be made as the full path would make it, touching
    // nothing; false for anything the full path must do.
    bool evaluate();
    // The call made as the full path makes it, with the counters, the token
    // values and the library's record left as the proven pass left them;
    // false when the call failed and was taken back, for the full path to
    // run the pass.
    bool commit();

    // Around the full path's run of a pass that evaluate() allowed.
    void beginProof();
    void endProof(bool clean);

    using Slot = CompiledCallSlot;

private:
    enum class State { unproven, proven, refused };

    bool read_slot(Slot& slot, ZEKVariable*& variable) const;

    State state_ = State::unproven;
    std::unique_ptr<ZEKCompiledCallLine> general_;
    Slot array_;
    Slot argument_;
    // What evaluate() found.
    ZEKVariable* array_variable_ = nullptr;
    ZEKVariable* argument_variable_ = nullptr;
    int32_t highest_ = 0;
    // What the proven pass left.
    int32_t token_step_ = 0;
    uint64_t serial_step_ = 0;
    int32_t copy_token_offset_ = 0;
    uint64_t copy_serial_offset_ = 0;
    NxAccessPath path_after_;
    ScannerValues values_after_;
    bool register_moves_ = false;
    int32_t register_offset_ = 0;
    // The state before the pass under proof.
    int32_t tokens_before_ = 0;
    uint64_t serials_before_ = 0;
    std::size_t stacked_before_ = 0;
    int32_t register_before_ = 0;
    int32_t function_result_before_ = 0;
};

}  // namespace krv
