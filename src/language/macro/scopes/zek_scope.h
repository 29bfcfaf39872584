#pragma once
// The scopes of the macro engine: each is one running unit of input (the
// interactive input at the bottom of the stack, a macro, a function, a
// command text the engine runs for itself, the input of a suspended macro).
// Scopes and the control blocks opened in them share ZEKBaseScope, so that a
// scope owns its open blocks and a block the blocks nested in it. The top
// scope's store is the current store of every engine entry.
// Implemented in base_scope.cpp, scope_kinds.cpp, scope_results.cpp and
// line_processing.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "language/macro/sources/command_text.h"
#include "language/macro/sources/source_buffer.h"
#include "language/macro/scopes/kept_parse.h"
#include "system/text/dates/clock_timers.h"

namespace krv {

class ZEKBinaryStream;
class ZEKDoArrayBlock;
class ZEKDoBlock;
class ZEKLocalVariableStore;
class ZEKVariable;
struct ScopeWorkArea;

// Kind codes of scopes and blocks.
namespace zek_kind {
inline constexpr int32_t base = 0;
inline constexpr int32_t scope = 1;
inline constexpr int32_t file = 2;
inline constexpr int32_t command = 3;
inline constexpr int32_t macro = 4;
inline constexpr int32_t function = 5;
inline constexpr int32_t control = 6;
inline constexpr int32_t label = 7;
inline constexpr int32_t if_block = 8;
inline constexpr int32_t do_block = 9;
inline constexpr int32_t do_from_to_by = 10;
inline constexpr int32_t do_array = 11;
inline constexpr int32_t do_indices = 12;
inline constexpr int32_t do_values = 13;
inline constexpr int32_t handle = 14;
}  // namespace zek_kind

class ZEKBaseScope {
public:
    explicit ZEKBaseScope(int32_t kind = zek_kind::base) : kind_(kind), owner_(this) {}
    // Deletes the child blocks, last first.
    virtual ~ZEKBaseScope();
    ZEKBaseScope(const ZEKBaseScope&) = delete;
    ZEKBaseScope& operator=(const ZEKBaseScope&) = delete;

    virtual bool isLoop() const { return false; }
    virtual std::string_view description() const { return "ZEK base scope"; }
    // Blocks that own loop variables let go of them here.
    virtual void exitCleanUp(ZEKLocalVariableStore& /*store*/) {}
    // The source line at which a block was opened; 0 for a scope.
    virtual int32_t lineNumber() const { return 0; }
    // An IF block opened while lines ran whose branches have not been chosen.
    virtual bool elseIfMayRun() const { return false; }
    // The upper-cased name of a label block, slash included; empty otherwise.
    virtual std::string_view labelName() const { return {}; }
    // A module switch: the kind, the current-block index and the child
    // blocks (each one's kind, then its own items), then each class's own
    // items. The restore reads them into a fresh block and answers false for
    // a file that breaks the layout (a kind without a class, counts and
    // indices out of range, nesting deeper than kMostRestoredDepth); what is
    // read is then left to be dropped by the caller.
    static constexpr int32_t kMostRestoredDepth = 1'000;
    virtual bool saveOn(ZEKBinaryStream& out) const;
    virtual bool restoreFrom(ZEKBinaryStream& in, int32_t depth);
    // Loop variables and arrays of the restored blocks from their saved
    // tokens, through the lookup (null: none); children before the next
    // sibling.
    virtual void rebindBlocks(const std::function<ZEKVariable*(int32_t)>& lookup);

    int32_t kind() const { return kind_; }
    ZEKBaseScope* owner() const { return owner_; }
    void setOwner(ZEKBaseScope* owner) { owner_ = owner; }
    // Appends an owned block and moves the current-block index on.
    void addBlock(std::unique_ptr<ZEKBaseScope> block);
    // The child at the next current-block index (the caller knows it exists).
    ZEKBaseScope* nextBlock();
    int32_t currentBlockIndex() const { return current_block_index_; }
    void setCurrentBlockIndex(int32_t index) { current_block_index_ = index; }
    int32_t blockCount() const { return static_cast<int32_t>(blocks_.size()); }
    ZEKBaseScope* blockAt(int32_t index) const { return blocks_[static_cast<std::size_t>(index)].get(); }
    // Whether a child follows the current-block index (a statement run again
    // finds its block there).
    bool hasNextBlock() const { return current_block_index_ + 1 < blockCount(); }
    // Where the child stands among the children; -1 when it is none of them.
    int32_t indexOfBlock(const ZEKBaseScope* block) const;
    // Whether the block is this one or lies inside it.
    bool contains(const ZEKBaseScope* block) const;
    // The child at the index replaced by the block, which this one now owns;
    // the child that stood there is handed back.
    std::unique_ptr<ZEKBaseScope> replaceBlock(int32_t index, std::unique_ptr<ZEKBaseScope> block);
    // Empties the child and label lists without deleting anything: the
    // children have been handed to another owner.
    std::vector<std::unique_ptr<ZEKBaseScope>> clearBlocks();
    // Registers a label (one of the children); a name already registered
    // raises (46, 95) and the label stands behind the first of its name.
    void addLabel(ZEKBaseScope* label);
    // The first label registered under the upper-cased name; null when none.
    ZEKBaseScope* findLabel(std::string_view name) const;
    const std::vector<ZEKBaseScope*>& labels() const { return labels_; }
    void setLabels(std::vector<ZEKBaseScope*> labels) { labels_ = std::move(labels); }
    // The name written for a kind code.
    static std::string kindName(int32_t kind);

protected:
    // Deletes every child block and forgets the labels.
    void delete_blocks();

    int32_t kind_;
    std::vector<std::unique_ptr<ZEKBaseScope>> blocks_;
    int32_t current_block_index_ = -1;
    ZEKBaseScope* owner_;
    std::vector<ZEKBaseScope*> labels_;
};

class ZEKScope : public ZEKBaseScope {
public:
    static constexpr int32_t kPairWords = 3'000;
    static constexpr std::size_t kMostKeptLines = 4'096;
    static constexpr int32_t kLineCharacters = 3'997;
    static constexpr int32_t kAccumulationCharacters = 257;

    explicit ZEKScope(std::string name);
    ~ZEKScope() override;

    std::string_view description() const override { return "ZEK scope"; }
    virtual SourceIterator& sourceIterator() { return source_; }
    const SourceIterator& source() const { return source_; }
    virtual void finish() = 0;
    // After each line has run.
    virtual void lineDone() = 0;
    virtual bool substitutesVariables() const = 0;
    // On the bottom scope whenever the stack has fallen back to it.
    virtual void reset() {}
    // One scope action of the macro-language syntax: the engine's own
    // commands; any number no scope takes raises (46, 80).
    virtual void doAction(int32_t action);
    // A module switch: the blocks, the way to the current block, the line,
    // the store, the flags and texts of the line processing.
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;
    // The type name a failed restore of the store met that no definition
    // has; empty when it failed otherwise.
    const std::string& restoreUnknownType() const { return restore_unknown_type_; }

    // ---- Line processing ------------------------------------------------------------
    // Runs the scope until it ends, is suspended or has started another scope.
    void processLines();
    // The line becomes the current line, to be prepared before anything is read.
    // A line the scope handed out already converted (and handed back, as the
    // line reader does at a cursor marker) is not converted again: a value put
    // into it since must stay as it was put in.
    void pushLine(const CommandText& line, bool converted = false);
    // The line, refused before it could run, is counted as read and becomes
    // the current line; nothing of it runs.
    void takeRefusedLine(const CommandText& line);
    // Overwrites every copy the scope holds of its current line (shared with
    // its source) once that line, which carried a password, has been handled.
    void forgetCurrentLine();
    // The input processor's read: the prepared line or the next source line,
    // converted; length -1 when there is none. A line longer than the buffer
    // is not cut: its length comes back, above the buffer's size, and nothing
    // is copied.
    void readLine(std::span<int32_t> buffer, int32_t& length);
    bool mayRunElseIf() const;

    // ---- State -------------------------------------------------------------------------
    const std::string& name() const { return name_; }
    ZEKLocalVariableStore& store() const { return *store_; }
    const CommandText& currentLine() const { return current_line_; }
    int32_t currentLineNumber() const { return line_number_; }
    // Forced input starts where the scope below stands.
    void takeLineOf(const ZEKScope& other);
    bool takeSuspendRequest();
    bool isSuspendRequested() const { return suspend_request_; }
    void requestSuspend() { suspend_request_ = true; }
    bool isFinished() const { return finished_; }
    // Sets only the finished flag, so that the line processing returns to the
    // driver; it is cleared when the scope runs again.
    void markFinished() { finished_ = true; }
    bool isFunction() const { return kind_ == zek_kind::function; }
    bool isCommand() const { return kind_ == zek_kind::command; }
    int32_t onErrorMode() const { return on_error_mode_; }
    void setOnErrorMode(int32_t mode) { on_error_mode_ = mode; }
    const std::string& onErrorText() const { return on_error_text_; }
    void setOnErrorText(std::string_view text) { on_error_text_ = text; }
    bool isDefinitionFile() const { return definition_file_; }
    void setDefinitionFile(bool set) { definition_file_ = set; }
    bool isSkippingMethod() const { return method_skip_; }
    void setSkippingMethod(bool set) { method_skip_ = set; }
    // The loop variable named in the DO statement being run, without its
    // exclamation marks; empty when none was named.
    std::string& doVariableName() { return do_variable_; }
    // The block that was current when a forward GOLABEL began its search.
    // Kept by the scope, whose blocks it names.
    ZEKBaseScope* jumpOrigin() const { return jump_origin_; }
    void setJumpOrigin(ZEKBaseScope* block) { jump_origin_ = block; }
    const std::string& labelSearchText() const { return label_search_; }
    void setLabelSearchText(std::string_view text) { label_search_ = text; }
    int32_t nestingCount() const { return nesting_count_; }
    void setNestingCount(int32_t count) { nesting_count_ = count; }
    ZEKBaseScope* currentBlock() const { return current_block_; }
    void setCurrentBlock(ZEKBaseScope* block) { current_block_ = block; }
    void releaseSource() { source_.release(); }
    // The accumulation text; more than 257 characters in all appends nothing
    // and raises the internal error "QUALIFIED NAME TOO LONG".
    void appendText(std::string_view text);
    const std::string& accumulatedText() const { return accumulation_; }
    void clearAccumulatedText() { accumulation_.clear(); }
    std::string& workText() { return work_text_; }
    // Drops the rest of the line's records and puts the interpreter back to
    // the start of the line.
    void skipRestOfLine();

    // ---- Loops over arrays ----------------------------------------------------------------
    // The block's loop variable replaced by a fresh unnamed one of the type.
    void makeTemporaryDoLoopVariable(ZEKDoBlock& block, std::string_view type_name);
    // The loop bound to the array and started: the DO variable's name given
    // to the loop variable, a temporary array kept alive by the block; an
    // array with no element runs no time.
    void doArrayAction(ZEKDoArrayBlock& block, ZEKVariable& array, bool global);

    // ---- Results of the line -----------------------------------------------------------
    // The last parsed expression as BOOLEAN or REAL; false or 0 with an error
    // pending when it cannot be had.
    bool booleanResult();
    double realResult();
    // The next booleanResult() answers the condition, which a compiled
    // statement found, without reading the expression's value.
    void giveCondition(bool condition);
    void dropCondition() { given_condition_ = 0; }
    // The token of the pending function result, now in the current store; 0
    // when none is pending.
    int32_t takeFunctionResult();
    void setResult(int32_t token, bool by_value);

    // ---- Timing ---------------------------------------------------------------------------
    TimerRecord& timer() { return timer_; }
    float& calledTime() { return called_time_; }

protected:
    // Forgets the line in hand and what is left of its records.
    void drop_line_in_hand();

    ZEKLocalVariableStore* store_ = nullptr;
    std::unique_ptr<ZEKLocalVariableStore> own_store_;
    SourceIterator source_;
    bool finished_ = false;

private:
    bool interrupted();
    bool read_and_filter();
    // The same, the safe point passed already.
    bool read_past_safe_point();
    // What became of the lines take_kept_step was offered: none taken (the
    // safe point passed or not), one taken, or the scope stopped.
    enum class KeptStep { none, polled, taken, stop };
    KeptStep take_kept_step();
    void hold_line_read(int32_t number);
    // What became of the lines run_kept_lines was offered: none run, some
    // run (the scope goes on), or the scope stopped.
    enum class KeptRun { none, ran, stop };
    KeptRun run_kept_lines();
    void process_taken_line();
    bool run_records();
    bool filter_line(bool& replaced);
    template <typename Tests>
    bool filter_with(const Tests& tests, bool& take);
    const uint32_t& line_tests();
    // Whether the current line is the one the keyword tests were made of
    // last, and holds no "$".
    bool line_without_dollar() const;
    void replace_line(std::string_view text);
    void end_of_source();
    void trace_skipped_line() const;
    // Into the converted line; false (and (47, 14)) when it is too long.
    bool convert_current_line();
    // The converted line: the current line itself while it needs no
    // conversion, copied into the work area only when a reader asks there.
    std::span<const int32_t> converted_line() const;
    void place_converted_line();

    std::unique_ptr<ScopeWorkArea> work_;
    int32_t pair_index_ = 0;
    int32_t valid_words_ = 0;
    bool line_pending_ = false;
    bool pending_line_converted_ = false;
    bool same_line_again_ = false;
    CommandText current_line_;
    CommandText read_line_;      // the line as read, before a replacement
    bool replaced_ = false;
    // The line read is one its file held too long to read whole.
    bool refused_line_ = false;
    int32_t converted_count_ = 0;
    bool converted_in_place_ = false;
    int32_t line_number_ = 0;
    std::string accumulation_;
    std::string work_text_;
    std::string name_;
    int32_t nesting_count_ = 0;
    ZEKBaseScope* current_block_ = this;
    bool suspend_request_ = false;
    std::string label_search_;
    std::string do_variable_;
    ZEKBaseScope* jump_origin_ = nullptr;
    int32_t on_error_mode_ = 0;
    std::string on_error_text_;
    bool definition_file_ = false;
    bool method_skip_ = false;
    std::string restore_unknown_type_;
    TimerRecord timer_{};
    float called_time_ = 0.0F;
    // The parse each line had when it was read last, by line number.
    std::unordered_map<int32_t, ZEKKeptParse> kept_parses_;
    // What the loop keeps of the lines read lately, made once a line is read
    // again: their keyword tests, and where their parses are kept (the map's
    // entries stay where they are until it is cleared). A scope that reads
    // each line once, as the prompt's does, makes none of it.
    struct HeadMemo {
        int32_t line = 0;
        CommandText text;
        int32_t first = 0;
        uint32_t tests = 0;
        bool dollar = false;
    };
    struct KeptSlot {
        int32_t line = 0;
        ZEKKeptParse* kept = nullptr;
    };
    // A step of a run of kept lines as the run found it, by the line it
    // starts from: the lines passed over to the line taken, the line's text
    // and kept parse, the checks of it all passed. It stands for those
    // checks only within the steady stretch it was found in (only compiled
    // statements and assignments of locals ran since, which change no line,
    // memo, kept parse or world the checks read), under the same state of
    // execution, world epoch and owed parse.
    struct PlannedStep {
        uint64_t stretch = 0;
        uint64_t epoch = 0;
        const void* owed = nullptr;
        int32_t first = 0;
        int32_t number = 0;
        const CommandText* text = nullptr;
        ZEKKeptParse* kept = nullptr;
        // Which of the line's kept parses fitted.
        const void* parse = nullptr;
        bool execution = false;
        // Whether a line passed over, and the line taken, keep the source's lines.
        bool passed_keep = false;
        bool taken_keep = false;
    };
    struct LineMemos {
        std::array<HeadMemo, 64> heads{};
        std::array<KeptSlot, 64> kept{};
        std::array<PlannedStep, 64> steps{};
    };
    std::unique_ptr<LineMemos> memos_;
    LineMemos& line_memos();
    bool plan_step(int32_t first, bool steady, PlannedStep& planned);
    ZEKKeptParse& kept_line(int32_t line);
    int32_t highest_line_read_ = 0;
    // The steady stretch of kept lines under way: a new one at each step
    // taken with its checks made in full.
    uint64_t stretch_ = 0;
    // The result words of a kept line taken, copied into the work area only
    // when its records run; they live with its kept parse.
    std::span<const int32_t> owed_pairs_;
    // The line in hand was taken by take_kept_step holding no "$".
    bool step_in_place_ = false;
    // The compiled work of the line just read, when it has one.
    ZEKCompiledAssignment* compiled_line_ = nullptr;
    ZEKCompiledMethodCall* compiled_call_ = nullptr;
    // The condition given for the next booleanResult(): 1 true, -1 false, 0 none.
    int32_t given_condition_ = 0;
};

// The commands typed while a macro is suspended, over the macro's store.
class ZEKNestedScope : public ZEKScope {
public:
    explicit ZEKNestedScope(ZEKLocalVariableStore& store);
    std::string_view description() const override { return "Suspended"; }
    void finish() override { finished_ = true; }
    void lineDone() override {}
    bool substitutesVariables() const override { return true; }
};

// A command text the engine runs for itself, over the caller's store.
class ZEKInternalCommand : public ZEKScope {
public:
    explicit ZEKInternalCommand(ZEKLocalVariableStore& store);
    std::string_view description() const override { return "Internal Command"; }
    void finish() override { finished_ = true; }
    void lineDone() override {}
    bool substitutesVariables() const override { return false; }
};

// Command input with a store of its own: "Input" at the bottom, forced input,
// callback commands.
class ZEKInteractiveScope : public ZEKScope {
public:
    explicit ZEKInteractiveScope(std::string name);
    std::string_view description() const override { return "Command/Form"; }
    void finish() override { finished_ = true; }
    void lineDone() override;
    bool substitutesVariables() const override { return true; }
    // Forgets the lines still queued and every block; lines run again.
    void reset() override;
};

// A library file: form and object definitions, and the base of macro and
// function scopes; its source is attached by the caller.
class ZEKFileScope : public ZEKScope {
public:
    explicit ZEKFileScope(std::string name, int32_t kind = zek_kind::file);
    ~ZEKFileScope() override;
    std::string_view description() const override { return "Macro"; }
    // Finished, and every open block from the current one up cleans up.
    void finish() override;
    void lineDone() override;
    bool substitutesVariables() const override { return true; }
    // The control statements, on the scope's blocks; the rest go to the
    // scope's dispatcher.
    void doAction(int32_t action) override;
    // Besides the scope's items, where its source stands.
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;

    const std::string& declaredType() const { return declared_type_; }
    void setDeclaredType(std::string_view type) { declared_type_ = type; }
    // Arguments of a call, taken back in the order they were added.
    void addArgument(ZEKVariable* argument);
    ZEKVariable* nextArgument();
    // A local REFERENCE named parameter to the argument when its type is
    // type_name (ANY matches every type); false and nothing made otherwise.
    bool bindArgument(ZEKVariable* argument, std::string_view parameter, std::string_view type_name);

private:
    std::string declared_type_;
    std::vector<ZEKVariable*> arguments_;
    std::size_t next_argument_ = 0;
};

class ZEKMacroScope : public ZEKFileScope {
public:
    explicit ZEKMacroScope(std::string name);
    ~ZEKMacroScope() override;
    // The input processor's macro level ends first.
    void finish() override;
};

class ZEKFunctionScope : public ZEKFileScope {
public:
    explicit ZEKFunctionScope(std::string name);
    ~ZEKFunctionScope() override;
    std::string_view description() const override { return "ZEK function"; }
    // The function's own header and return; the rest go to the file scope's.
    void doAction(int32_t action) override;
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;
};

}  // namespace krv
