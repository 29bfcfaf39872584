#pragma once
// The work of a kept assignment line of the commonest shape, `!v = <expr>`
// or `!a[<expr>] = <expr>`, or of a condition statement, `IF <expr> THEN`,
// `ELSEIF <expr> THEN`, `BREAK IF <expr>` or `SKIP IF <expr>`, whose
// expression holds local variables, plain numbers, quoted texts, TRUE and
// FALSE, + - * / &, INT(), one comparison (EQ, NE, NEQ, GT, GE, LT, LE) of two
// sums, and AND, OR and NOT: compiled once from the line's text and run
// directly on later passes in place of the records' actions. A statement's
// own action still runs, given the condition the compiled form found.
//
// The compiled form stands for the actions only once one pass has shown it
// right: on that pass it is evaluated beside the full path, and it is kept
// only when the target then holds what it foresaw, the named stacks are as
// they were and the access path is the one the line's text foretells;
// a statement took the condition foreseen, under the same state of
// execution; the token values the line's records set are a function of the
// kept parse and are put back as that pass left them; what the full
// path leaves besides (the tokens and serial numbers its temporaries took,
// the access path) is noted and left alike by every later pass. A pass whose
// variables are missing, unset, of other types than on that pass, or whose
// arithmetic would fail, runs the full path: its message and point are the
// full path's own.
// Implemented in compiled_assignment.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/values/zizoz/library_record.h"
#include "module/sp/scanner_values.h"

namespace krv {

class CxElementAttributeReads;
class ZEKLocalVariableStore;
class ZEKVariable;

class ZEKCompiledAssignment {
public:
    // Null when the line is not of the shape.
    static std::unique_ptr<ZEKCompiledAssignment> compile(std::string_view line);

    ZEKCompiledAssignment();
    ~ZEKCompiledAssignment();
    ZEKCompiledAssignment(const ZEKCompiledAssignment&) = delete;
    ZEKCompiledAssignment& operator=(const ZEKCompiledAssignment&) = delete;

    // Whether a pass has shown the compiled form right.
    bool proven() const { return state_ == State::proven; }
    bool refused() const { return state_ == State::refused; }
    // A statement, whose action its commit runs in the top scope.
    bool isStatement() const { return statement_ != Statement::assignment; }
    // The one action a statement's records must end with and the only
    // action among them but its condition's; 0 for an assignment.
    int32_t statementAction() const;
    // Whether it reads members of element references.
    bool readsMembers() const { return has_members_; }

    // The value the line would assign and its target, touching nothing;
    // false for anything the full path must do.
    bool evaluate();
    // The access path a commit left to be written later: a run of compiled
    // lines writes only the last one's, once nothing between reads it.
    struct OwedPath {
        const NxAccessPath* path = nullptr;
        bool indexed = false;
        int32_t index = 0;
    };
    // What evaluate() found, written as the full path writes it, with the
    // token values left as the line's token records leave them; with owed,
    // the access path it leaves is noted there instead of written (a line
    // that leaves the path as it found it leaves owed as it was).
    void commit(OwedPath* owed = nullptr);
    // The owed path written as the commit would have written it, and owed
    // emptied.
    static void payPath(OwedPath& owed);

    // Around the full path's run of a pass that evaluate() foresaw: the
    // state before it, then whether the run matched (clean: it gave no
    // error and finished the line).
    void beginProof();
    void endProof(bool clean);

    struct Op;
    struct RealProgram;
    struct Slot;
    struct Value;

private:
    enum class State { unproven, proven, refused };
    // The statements and, for each, the action its records end with.
    enum class Statement { assignment, if_open, else_if, break_if, skip_if, else_word, end_if, end_do, leave, skip };

    bool read_slot(Slot& slot, ZEKVariable*& variable);
    [[gnu::noinline]] ZEKVariable* look_up_slot(Slot& slot);
    // The counters, token values and library record as the proven pass left them.
    void leave_records(OwedPath* owed);
    void run_statement();
    bool read_member(Op& op, Value& value);
    bool run(std::vector<Op>& code, std::size_t& depth);
    // The same for code of REALs alone, its value left as run leaves it;
    // false where run must go its own way (a variable not a set REAL).
    bool run_reals(RealProgram& program, std::size_t& depth);
    bool run_code(std::vector<Op>& code, RealProgram* reals, std::size_t& depth);
    void prepare_reals();
    bool evaluate_with_reads();

    State state_ = State::unproven;
    Statement statement_ = Statement::assignment;
    std::vector<Op> index_code_;
    std::vector<Op> code_;
    std::vector<Slot> slots_;
    std::size_t target_slot_ = 0;
    bool indexed_ = false;
    bool has_members_ = false;
    std::vector<Value> stack_;
    // The value's and the index's code when they are of REALs alone, as
    // programs over registers of doubles; null for other code.
    std::unique_ptr<RealProgram> real_code_;
    std::unique_ptr<RealProgram> real_index_code_;
    // The element reads of the evaluation under way, and its number.
    CxElementAttributeReads* reads_ = nullptr;
    uint64_t evaluation_ = 0;
    bool shortcuts_usable_ = false;
    // The current store while an evaluation runs.
    const ZEKLocalVariableStore* store_ = nullptr;
    // What evaluate() found.
    ZEKVariable* target_ = nullptr;
    int32_t target_token_ = 0;
    double index_ = 0.0;
    bool condition_ = false;
    // What the proven pass left.
    int32_t token_step_ = 0;
    uint64_t serial_step_ = 0;
    NxAccessPath path_after_;
    ScannerValues values_after_;
    bool path_takes_index_ = false;
    // A control word's records read no value and leave the access path as
    // the line before left it.
    bool path_kept_ = false;
    bool register_moves_ = false;
    int32_t register_offset_ = 0;
    // The state before the pass under proof.
    int32_t tokens_before_ = 0;
    uint64_t serials_before_ = 0;
    std::size_t stacked_before_ = 0;
    int32_t register_before_ = 0;
    uint64_t conditions_before_ = 0;
    NxAccessPath path_before_;
    // The state of execution the statement was proven under.
    bool executing_ = true;
};

}  // namespace krv
