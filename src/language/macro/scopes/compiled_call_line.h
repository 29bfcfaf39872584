#pragma once
// The work of a kept line that calls a method of a value, `!v.NAME(...)` or
// `!t = !v.NAME(...)`, on a REAL, STRING, BOOLEAN, POSITION, DIRECTION or
// ORIENTATION, local or global, its arguments variables, plain numbers,
// quoted texts or calls of the same kind (`!a.M(!b.N(!c))`), and the line's
// own call, the last made, may instead be a FILE's WRITERECORD or
// READRECORD, or any built-in method of a REPORT (NEXTENTRIES, RESULTS and
// the rest) or of an ARRAY but EVALUATE (APPEND, SIZE, REMOVEFIRST and the
// rest): compiled once from the line's text and run on later passes in
// place of the records' actions, each method called through the same call
// as the records' method-call step and the result copied through the same
// copy as their assignment step.
//
// One pass of the full path, watched, shows it right: each method called
// once, in the order the text gives, on the receiver and the argument
// variables themselves or the answer of the call inside, each constant a
// fresh temporary, nothing but temporaries made by the calls (and by the
// line's REPORT or ARRAY call parts of its receiver or of the variables
// handed to it), the result copied to the target. What the records do around the calls is noted as it
// moved the counters from the line's start or the last call's answer to each
// constant and call (each constant's token and serial number among them),
// between the last answer and the copy and after it, with the access path,
// the result register and the token values they leave; later passes move
// and leave them alike, and the calls themselves make what they make.
//
// Only methods built into the engine are called so: while any method of a
// name the line calls is written in the language, the line runs its
// records. A pass whose variables are missing or of other types than on that
// pass, or whose FILE is not open or is paged, runs the full path. A value
// call that fails on a later pass (an ERROR, a pending error, another type
// of result) is taken back before anything else is done: the value methods
// make nothing but temporaries before they fail, so the temporaries the line
// made are released and the counters put back, and the full path then runs
// the pass as if nothing had been tried, with its own message at its own
// point and the line's records part-run as it leaves them. A FILE's call on
// an open file fails only in the file's own read or write or its refusal of
// the file's mode, which no second try may repeat: it is taken back but for
// its answer, and the records' run of the pass is handed that answer, with
// the pending error the call left, in place of calling again
// (nx_call_method), so that its error is raised where and as theirs is. A
// REPORT's or an ARRAY's call changes its receiver or the ARRAYs handed to
// it before it may fail, and is handed on alike.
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

class CallLineReader;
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
    // An argument: a variable, the answer of a call inside, or a constant
    // made as a temporary at its own place among the records' temporaries.
    struct Argument {
        Slot slot;
        int32_t inner = -1;
        bool constant = false;
        bool text = false;
        std::string written;
        double real = 0.0;
        std::string value;
        int32_t token_offset = 0;
        uint64_t serial_offset = 0;
    };
    // One call of the line. Its offsets are counted from the line's start
    // for the first call made, else from the answer of the one made before.
    struct Call {
        std::string method;
        // The methods of the name, and how many were found built in.
        const OverloadList* methods = nullptr;
        std::size_t methods_seen = 0;
        bool built_in = false;
        Slot receiver;
        // A FILE's record call, or a REPORT's or an ARRAY's call: its
        // failure is handed to the records' run of the pass, never taken back.
        bool hands_on = false;
        std::vector<Argument> arguments;
        std::vector<int32_t> tokens;
        ZEKVariable* receiver_variable = nullptr;
        int32_t answer = 0;
        // What the proven pass left.
        int32_t result_type = -1;
        // The operand the call answers with (0 the receiver, i the i-th
        // argument), or -1 for a temporary of its own.
        int32_t result_operand = -1;
        int32_t call_token_offset = 0;
        uint64_t call_serial_offset = 0;
    };
    // A constant made or a call made, in the order the records make them.
    struct Event {
        int32_t call = 0;
        int32_t argument = -1;  // -1: the call itself
    };

private:
    enum class State { unproven, proven, refused };
    // Where the records leave the result register.
    enum class Register { kept, result, offset };

    static bool read_call(CallLineReader& reader, std::string receiver, bool global,
                          ZEKCompiledCallLine& compiled, int32_t& index, std::size_t depth);
    bool read_slot(Slot& slot, ZEKVariable*& variable) const;
    static bool built_in_only(Call& call);
    bool evaluate_call(Call& call, bool last);
    void take_back(int32_t first, uint64_t first_serial, uint64_t first_stamp, int32_t kept);
    bool prove(bool clean);
    bool prove_call(Call& call, const ZekCallWatch::Call& made, int32_t anchor_tokens, uint64_t anchor_serials);

    State state_ = State::unproven;
    std::vector<Call> calls_;
    std::vector<Event> events_;
    // The line's own call, made last.
    int32_t outer_ = 0;
    bool assigns_ = false;
    Slot target_;
    // What evaluate() found.
    ZEKVariable* target_variable_ = nullptr;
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
