#pragma once
// ZEKLocalVariableStore: the store of one executing scope. Besides the global
// tables it keeps the scope's named local variables, its unnamed temporaries
// and the named operand stacks of the expression actions. Lookups by token go
// through the temporaries, the named locals, then the globals; lookups by name
// use the local names or the global ones, as the caller's flag says. A token
// is held by one of the three token tables at most.
// Implemented in local_store*.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/engine_data.h"
#include "language/macro/tables/recent_names.h"
#include "language/macro/tables/string_to_ptr_hash.h"
#include "language/macro/tables/token_ptr_hash.h"
#include "language/macro/varstore/variable_store.h"

namespace krv {

class ZEKLocalVariableStore final : public ZEKVariableStore {
public:
    static constexpr int32_t kLocalTokenBuckets = 64;
    static constexpr int32_t kLocalNameBuckets = 1024;
    static constexpr int32_t kStackBuckets = 64;

    ZEKLocalVariableStore();
    // Destroys the named locals, then the temporaries.
    ~ZEKLocalVariableStore() override;

    void removeName(int32_t token) override;
    void checkNotInUse(const ZEKVariable* variable) override;
    bool nameOfToken(int32_t token, std::string& name) const override;
    ZEKVariable* findValue(int32_t token, ZEKVariable* variable) override;
    ZEKVariable* variableOfToken(int32_t token) const override;
    ZEKVariable* variableOfName(std::string_view name, bool global) const override;
    int32_t tokenOfName(std::string_view name, bool global, std::string& type_name) const override;
    bool insertVariable(ZEKVariable* variable, std::string_view name) override;
    void setVariableName(int32_t token, bool global, std::string_view name) override;
    int32_t nextVariable(bool restart, bool global, std::string& name, std::string& type_name) override;
    int32_t tableOfToken(int32_t token, ZEKVariable*& variable) const override;
    // Any token that is neither a temporary of this store nor global raises
    // "INVALID TOKEN: Set Variable Scope to Global".
    void setScopeGlobal(int32_t token) override;

    ZEKVariable* variableOfTokenQuiet(int32_t token) const { return variableOfToken(token); }
    // The store's own tables asked directly (the class is final); a token
    // that names nothing is reported as the general store reports it.
    ZEKVariable* variableOfTokenChecked(int32_t token) const {
        if (ZEKVariable* variable = variableOfToken(token)) [[likely]] return variable;
        return ZEKVariableStore::variableOfTokenChecked(token);
    }
    bool isLocalUnnamed(const ZEKVariable* variable) const;
    int32_t tokenOfNameRef(std::string_view name, bool global) const;
    void setScopeLocal(int32_t token) override;
    // Destructor, out of its tables (its name too), emptied into the pool.
    void releaseToken(int32_t token);
    // The same unless the token's variable is held: false then, and nothing
    // is released. One look-up answers both.
    bool releaseDeletableToken(int32_t token);
    void clearTemporaries();
    // Every named local whose token is at most restored_counter gets a new
    // token, so that it shares none with a global read back from a file.
    void renumberRestored(int32_t restored_counter);
    // A local REFERENCE of that name to target, which takes a deletion hold.
    ZEKVariable* createReference(std::string_view name, ZEKVariable& target);
    void pushOnStack(std::string_view name, int32_t token);
    // How many tokens the named stacks hold together.
    std::size_t stackedTokens() const;
    // The last token pushed, taken off; 0 when the stack is missing or empty.
    int32_t popFromStack(std::string_view name);

    // A module switch writes the named locals and their names, and reads
    // them back in place of those there are; a zek_record status.
    bool saveOn(ZEKBinaryStream& out) override;
    int32_t restoreFrom(ZEKBinaryStream& in, std::string* unknown_type = nullptr) override;
    ZEKVariable* namedOfToken(int32_t token) const { return named_.find(token); }
    // Moves whenever a named variable enters or leaves the store.
    uint64_t namedChanges() const { return named_.changes(); }

    // Whether one of this store's token tables holds the token.
    bool holdsToken(int32_t token) const { return unnamed_.find(token) != nullptr || named_.find(token) != nullptr; }
    int32_t temporaryCount() const { return unnamed_.count(); }
    int32_t namedCount() const { return named_.count(); }

protected:
    void detach_token(int32_t token) override;
    // releaseToken past its look-up: table and variable as tableOfToken gave them.
    void release_found(int32_t token, int32_t table, ZEKVariable* variable);

private:
    void remove_local_name(const ZEKVariable* variable);
    // The named locals, then the globals.
    [[gnu::noinline]] ZEKVariable* variable_of_held_token(int32_t token) const;

    StringTable<ZEKVariable> local_names_{kLocalNameBuckets};
    OrderedNames local_view_;
    TokenPtrHash named_{kLocalTokenBuckets};
    TokenPtrHash unnamed_{kLocalTokenBuckets};
    StringTable<std::vector<int32_t>> stacks_{kStackBuckets};
    std::vector<std::unique_ptr<std::vector<int32_t>>> stack_storage_;
    // The stacks named last: the expression actions push and pop a few
    // stacks, in turn, many times a line. Stacks live as long as the store.
    RecentNames<std::vector<int32_t>, 6> recent_stacks_;
    std::vector<int32_t>* stack_named(std::string_view name);
};

}  // namespace krv
