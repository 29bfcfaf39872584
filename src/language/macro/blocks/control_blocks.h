#pragma once
// The control blocks of a scope: each IF, DO, HANDLE and LABEL statement
// builds its block the first time it runs and finds it again as the next
// child of the current block when a loop or a jump runs its line again, so a
// file is never compiled ahead. A DO block that turns out to have FROM, TO or
// BY, VALUES or INDICES is rebuilt in place as that kind, taking over what
// the plain block held. DO blocks own their loop variable while the loop
// runs: it is read-only and held, and released at the end unless it has a
// name. A HANDLE block holds its entries, each of which tells whether it
// takes an error.
// Implemented in control_blocks.cpp, loop_blocks.cpp and handle_blocks.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/scopes/zek_scope.h"

namespace krv {

class ZEKLocalVariableStore;
class ZEKVariable;

// A variable a block keeps across lines: pooled records are reused, so the
// token and the serial tell whether the record still holds it.
class ZEKBlockVariable {
public:
    ZEKVariable* get() const;
    void set(ZEKVariable* variable);

private:
    ZEKVariable* variable_ = nullptr;
    int32_t token_ = 0;
    uint64_t serial_ = 0;
};

class ZEKControlBlock : public ZEKBaseScope {
public:
    explicit ZEKControlBlock(int32_t kind = zek_kind::control) : ZEKBaseScope(kind) {}
    ZEKControlBlock(int32_t kind, ZEKBaseScope& owner, int32_t start_line);

    std::string_view description() const override { return "ZEK control block"; }
    int32_t lineNumber() const override { return start_line; }

    // DO kinds only: whether the loop runs again, the variable stepped.
    virtual bool returnToDo() { return false; }
    virtual void initialiseLoopVariable() {}
    virtual int32_t temporaryToken() const { return 0; }
    virtual void firstIteration() {}

    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;

    bool outer_executing = true;
    bool outer_loop_skip = true;
    int32_t start_line = 0;
    int32_t end_line = -1;
};

class ZEKLabelBlock : public ZEKControlBlock {
public:
    ZEKLabelBlock() : ZEKControlBlock(zek_kind::label) {}
    ZEKLabelBlock(ZEKBaseScope& owner, int32_t line) : ZEKControlBlock(zek_kind::label, owner, line) {}
    std::string_view labelName() const override { return name; }
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;

    std::string name;  // upper-cased, slash included
};

class ZEKIfBlock : public ZEKControlBlock {
public:
    ZEKIfBlock() : ZEKControlBlock(zek_kind::if_block) {}
    ZEKIfBlock(ZEKBaseScope& owner, int32_t line) : ZEKControlBlock(zek_kind::if_block, owner, line) {}
    bool elseIfMayRun() const override { return outer_executing && !branch_taken; }
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;

    bool branch_taken = false;
    int32_t else_line = 0;
};

// A DO without FROM, TO or BY, and the base of every loop.
class ZEKDoBlock : public ZEKControlBlock {
public:
    explicit ZEKDoBlock(int32_t kind = zek_kind::do_block) : ZEKControlBlock(kind) {}
    ZEKDoBlock(ZEKBaseScope& owner, int32_t line, int32_t kind = zek_kind::do_block);
    // The subclass built from a DO block: it takes over the children, the
    // indices, the owner, the labels, the outer flags, the lines and the loop
    // variable, and leaves the source empty.
    ZEKDoBlock(int32_t kind, ZEKDoBlock& source);

    bool isLoop() const override { return true; }
    // Nothing without a variable; otherwise the whole part of the value, plus 1.
    bool returnToDo() override;
    void initialiseLoopVariable() override;
    // The variable's hold released and its value assignable again; an
    // unnamed variable goes with the loop.
    void exitCleanUp(ZEKLocalVariableStore& store) override;
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;
    void rebindBlocks(const std::function<ZEKVariable*(int32_t)>& lookup) override;

    // The loop variable, null when none or when its record has gone.
    ZEKVariable* loopVariable() const { return variable_.get(); }
    void setLoopVariable(ZEKVariable* variable) { variable_.set(variable); }

    int32_t do_line = 0;

protected:
    // Read back, until rebindBlocks turns it into the variable.
    int32_t restored_variable_token_ = 0;

    // The value stored as the loop's, assignable only while it changes.
    void store_value(double value);

private:
    ZEKBlockVariable variable_;
};

class ZEKDoFromToByBlock : public ZEKDoBlock {
public:
    ZEKDoFromToByBlock() : ZEKDoBlock(zek_kind::do_from_to_by) {}
    explicit ZEKDoFromToByBlock(ZEKDoBlock& source) : ZEKDoBlock(zek_kind::do_from_to_by, source) {}
    // The variable stepped by BY while it has not passed TO; a variable that
    // no longer reads as REAL ends the loop with (46, 100).
    bool returnToDo() override;
    void initialiseLoopVariable() override;
    // Whether the loop runs no time at all.
    bool runsNoTime() const;
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;

    double from = 1.0;
    double to = 2147483647.0;
    double by = 1.0;
};

// A loop over the elements of an array.
class ZEKDoArrayBlock : public ZEKDoBlock {
public:
    void initialiseLoopVariable() override;
    void firstIteration() override = 0;
    void exitCleanUp(ZEKLocalVariableStore& store) override;
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;
    void rebindBlocks(const std::function<ZEKVariable*(int32_t)>& lookup) override;

    ZEKVariable* array() const { return array_.get(); }
    void setArray(ZEKVariable* array) { array_.set(array); }

    int32_t index = -1;
    int32_t owned_token = 0;

protected:
    explicit ZEKDoArrayBlock(int32_t kind) : ZEKDoBlock(kind) {}
    ZEKDoArrayBlock(int32_t kind, ZEKDoBlock& source) : ZEKDoBlock(kind, source) {}
    // The next defined index after the current one; false when none is left.
    // The element there is answered too when asked for.
    bool advance(ZEKVariable** element = nullptr);

private:
    ZEKBlockVariable array_;
    int32_t restored_array_token_ = 0;
};

class ZEKDoIndexBlock : public ZEKDoArrayBlock {
public:
    ZEKDoIndexBlock() : ZEKDoArrayBlock(zek_kind::do_indices) {}
    explicit ZEKDoIndexBlock(ZEKDoBlock& source) : ZEKDoArrayBlock(zek_kind::do_indices, source) {}
    bool returnToDo() override;
    void firstIteration() override;
};

class ZEKDoValuesBlock : public ZEKDoArrayBlock {
public:
    ZEKDoValuesBlock() : ZEKDoArrayBlock(zek_kind::do_values) {}
    explicit ZEKDoValuesBlock(ZEKDoBlock& source) : ZEKDoArrayBlock(zek_kind::do_values, source) {}
    bool returnToDo() override;
    void firstIteration() override;
    int32_t temporaryToken() const override { return owned_token; }
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;

private:
    // The loop variable refers to the element at index, the one the step
    // there found; an element that is a REFERENCE itself raises (46, 41) and
    // changes nothing.
    void bind_element(ZEKVariable* element);
};

// One alternative of a HANDLE block.
class ZEKHandle {
public:
    virtual ~ZEKHandle() = default;
    // Whether the entry takes an error of these MODULE_NAME and MESSAGE_KEY
    // texts (both empty when none is pending).
    virtual bool matches(std::string_view module, std::string_view message) const = 0;
    // 0 standard, 1 ANY, 2 NONE.
    virtual int32_t handleKind() const = 0;
    // The entry's own items; a standard entry writes its texts as well.
    virtual bool saveOn(ZEKBinaryStream& out) const;
    virtual bool restoreFrom(ZEKBinaryStream& in);

    int32_t line = -1;
    int32_t position = -1;
};

class ZEKStandardHandle : public ZEKHandle {
public:
    ZEKStandardHandle(int32_t module, int32_t message)
        : module_text(std::to_string(module)), message_text(std::to_string(message)) {}
    bool matches(std::string_view module, std::string_view message) const override;
    int32_t handleKind() const override { return 0; }
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in) override;

    std::string module_text;
    std::string message_text;
};

class ZEKHandleAny : public ZEKHandle {
public:
    bool matches(std::string_view /*module*/, std::string_view message) const override { return !message.empty(); }
    int32_t handleKind() const override { return 1; }
};

class ZEKHandleNone : public ZEKHandle {
public:
    bool matches(std::string_view module, std::string_view message) const override {
        return module.empty() && message.empty();
    }
    int32_t handleKind() const override { return 2; }
};

class ZEKHandleBlock : public ZEKControlBlock {
public:
    ZEKHandleBlock() : ZEKControlBlock(zek_kind::handle) {}
    ZEKHandleBlock(ZEKBaseScope& owner, int32_t line) : ZEKControlBlock(zek_kind::handle, owner, line) {}

    void addHandle(std::unique_ptr<ZEKHandle> handle) { handles_.push_back(std::move(handle)); }
    const std::vector<std::unique_ptr<ZEKHandle>>& handles() const { return handles_; }
    // The first entry that takes the pending error (none pending: empty
    // texts), which is then put aside as the saved error; null when none.
    const ZEKHandle* chooseHandle();
    bool saveOn(ZEKBinaryStream& out) const override;
    bool restoreFrom(ZEKBinaryStream& in, int32_t depth) override;

private:
    std::vector<std::unique_ptr<ZEKHandle>> handles_;
};

// Whether a block of the kind can be made (6 to 10 and 12 to 14).
bool zek_block_kind(int32_t kind);
// A new empty block of the kind: 6 to 10 and 12 to 14; any other kind is the
// fatal "ZEK BLOCK TYPE ERROR".
std::unique_ptr<ZEKControlBlock> zek_new_block(int32_t kind);

// The block as a control block, a DO block or an IF block; null when it is
// not one (a scope, or another kind).
ZEKControlBlock* zek_control_block(ZEKBaseScope* block);
ZEKDoBlock* zek_do_block(ZEKBaseScope* block);
ZEKIfBlock* zek_if_block(ZEKBaseScope* block);
ZEKHandleBlock* zek_handle_block(ZEKBaseScope* block);

}  // namespace krv
