#pragma once
// The work of a kept line that calls a method of a value, `!v.NAME(...)` or
// `!t = !v.NAME(...)`, on a local REAL, STRING, BOOLEAN, POSITION, DIRECTION
// or ORIENTATION, its arguments local variables, plain numbers or quoted
// texts: compiled once from the line's text and run on later passes in place
// of the records' actions, the method called through the same call as the
// records' method-call step and its result copied through the same copy as
// their assignment step.
//
// One pass of the full path, watched, shows it right: the method called once
// on the receiver and the argument variables themselves, each constant a
// fresh temporary, nothing but temporaries made by the call, the result
// copied to the target. What the records do around the call is noted as it
// moved the counters before the call (each constant's token and serial number
// among them), between the answer and the copy and after it, with the access
// path, the result register and the token values they leave; later passes
// move and leave them alike, and the call itself makes what it makes.
//
// Only methods built into the engine are called so: while any method of the
// name is written in the language, the line runs its records. A pass whose
// variables are missing or of other types than on that pass runs the full
// path. A call that fails on a later pass (an ERROR, a pending
// error, another type of result) is taken back before anything else is done:
// the value methods make nothing but temporaries before they fail, so the
// temporaries it made are released and the counters put back, and the full
// path then runs the pass as if nothing had been tried, with its own message
// at its own point and the line's records part-run as it leaves them.
// Implemented in compiled_call_line.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/engine_data.h"
#include "language/macro/scopes/compiled_call_slot.h"
#include "language/values/zizoz/library_record.h"
#include "module/sp/scanner_values.h"

namespace krv {

class OverloadList;
class ZEKVariable;

class ZEKCompiledCallLine {
public:
    // Null when the line is not of the shape.
    static std::unique_ptr<ZEKCompiledCallLine> compile(std::string_view line);

    ZEKCompiledCallLine();
    ~ZEKCompiledCallLine();
    ZEKCompiledCallLine(const ZEKCompiledCallLine&) = delete;
    ZEKCompiledCallLine& operator=(const ZEKCompiledCallLine&) = delete;

    bool proven() const { return state_ == State::proven; }
    bool refused() const { return state_ == State::refused; }

    // Whether the line's variables are there as the call needs them,
    // touching nothing.
    bool evaluate();
    // The call made and its result copied; false when the call failed, with
    // everything it did taken back, for the full path to run the pass.
    bool commit();

    // Around the full path's run of a pass that evaluate() allowed.
    void beginProof();
    void endProof(bool clean);

    using Slot = CompiledCallSlot;
    // An argument: a variable, or a constant made as a temporary at its own
    // place among the records' temporaries.
    struct Argument {
        Slot slot;
        bool constant = false;
        bool text = false;
        std::string written;
        double real = 0.0;
        std::string value;
        int32_t token_offset = 0;
        uint64_t serial_offset = 0;
    };

private:
    enum class State { unproven, proven, refused };
    // Where the records leave the result register.
    enum class Register { kept, result, offset };

    bool read_slot(Slot& slot, ZEKVariable*& variable) const;
    bool built_in_only();
    void take_back(int32_t first, uint64_t first_serial, uint64_t first_stamp);
    bool prove(bool clean);

    State state_ = State::unproven;
    std::string method_;
    // The methods of the name, and how many were found built in.
    const OverloadList* methods_ = nullptr;
    std::size_t methods_seen_ = 0;
    bool built_in_ = false;
    Slot receiver_;
    bool assigns_ = false;
    Slot target_;
    std::vector<Argument> arguments_;
    std::vector<int32_t> tokens_;
    // What evaluate() found.
    ZEKVariable* receiver_variable_ = nullptr;
    ZEKVariable* target_variable_ = nullptr;
    // What the proven pass left.
    int32_t result_type_ = -1;
    // The operand the call answers with (0 the receiver, i the i-th
    // argument), or -1 for a temporary of its own.
    int32_t result_operand_ = -1;
    int32_t call_token_offset_ = 0;
    uint64_t call_serial_offset_ = 0;
    int32_t copy_token_step_ = 0;
    uint64_t copy_serial_step_ = 0;
    int32_t end_token_step_ = 0;
    uint64_t end_serial_step_ = 0;
    NxAccessPath path_after_;
    ScannerValues values_after_;
    Register register_ = Register::kept;
    int32_t register_offset_ = 0;
    // The state before the pass under proof, and its watch.
    int32_t tokens_before_ = 0;
    uint64_t serials_before_ = 0;
    std::size_t stacked_before_ = 0;
    int32_t register_before_ = 0;
    int32_t function_result_before_ = 0;
    ZekCallWatch watch_;
    ZekCallWatch* outer_watch_ = nullptr;
};

}  // namespace krv
