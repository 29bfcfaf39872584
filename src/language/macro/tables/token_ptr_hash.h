#pragma once
// Variables by token. The table has no entries of its own: a bucket's chain
// runs through the variables' own links, so a variable is in one token table
// at a time. New variables go to the head of their bucket; walks go bucket by
// bucket from each chain's head.
//
// A table that comes to hold many more variables than it has buckets keeps
// them in the large form of the element tables instead (index_storage.h): a
// key index and a log whose order, read backwards bucket by bucket, is the
// chains' order. Entering and taking out a variable then touch no other
// variable, and a lookup stays one probe however many there are.
// Implemented in token_ptr_hash.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "language/macro/tables/index_storage.h"
#include "language/macro/variable/zek_variable.h"

namespace krv {

class TokenPtrHash {
public:
    // The count must be a power of two (64 and 8192 are used).
    explicit TokenPtrHash(int32_t buckets);
    ~TokenPtrHash();
    TokenPtrHash(const TokenPtrHash&) = delete;
    TokenPtrHash& operator=(const TokenPtrHash&) = delete;

    // A token below 1 finds nothing. The variable entered last is found
    // without a look while nothing else entered or left: the routine
    // layer's entries set and read a temporary just made.
    ZEKVariable* find(int32_t token) const {
        if (token == newest_token_ && changes_ == newest_changes_ && newest_->token_ == token) [[likely]] {
            return newest_;
        }
        if (token < 1 || count_ == 0) return nullptr;
        if (large_ != nullptr) {
            // A variable holds the token it was entered under until it is freed.
            ZEKVariable* variable = large_->find(token);
            return variable != nullptr && variable->token_ == token ? variable : nullptr;
        }
        ZEKVariable* variable = heads_[static_cast<uint32_t>(token) & mask_];
        while (variable != nullptr && variable->token_ != token) variable = variable->next_;
        return variable;
    }
    // A variable whose token is below 1 is refused with the internal error
    // "ATTEMPT TO INSERT FREE VARIABLE INTO HASH TABLE"; a token already held
    // is refused without one. Both answer false.
    bool insert(ZEKVariable* variable);
    // The variable taken out, null when the token is absent.
    ZEKVariable* remove(int32_t token);
    // Takes out a variable known to be entered under its token: a store that
    // has just found it need not look for it again.
    void erase(ZEKVariable* variable) {
        if (large_ != nullptr) {
            remove(variable->token_);
        } else {
            unlink(variable);
        }
    }
    // Whether the table takes variables out by runs (eraseRun): only the large
    // form finds an entry without reading the variable.
    bool takesRuns() const { return large_ != nullptr; }
    // Takes out, as remove would one by one, the variables of a run known to
    // have been entered under the tokens given with them; they may have been
    // emptied back into the pool since. The run is emptied. A large table
    // only (takesRuns).
    void eraseRun(std::vector<LargeIndex::Sorted>& run);
    // Every variable in the order a TokenPtrHashIterator walks them, for a
    // caller that changes nothing while it reads them.
    void tableOrder(std::vector<ZEKVariable*>& variables) const;
    // Every variable, bucket by bucket from each chain's head: its destructor
    // runs, it leaves the table and it is emptied back into the pool.
    void clear();

    // Starts fetching what a lookup of the token reads first, for a caller
    // that knows the tokens it will want.
    void prefetch(int32_t token) const {
        if (large_ != nullptr) large_->prefetch(token);
    }

    int32_t count() const { return count_; }
    // Moves with every variable entered or taken out: a lookup made while it
    // stands answers the same again.
    uint64_t changes() const { return changes_; }
    int32_t bucketCount() const { return static_cast<int32_t>(mask_ + 1); }

private:
    friend class TokenPtrHashIterator;

    void unlink(ZEKVariable* variable);
    void note_newest(ZEKVariable* variable, int32_t token) {
        newest_ = variable;
        newest_token_ = token;
        newest_changes_ = changes_;
    }
    void take_large_form();
    void clear_large_form();

    std::unique_ptr<ZEKVariable*[]> heads_;
    uint32_t mask_;
    int32_t count_ = 0;
    uint64_t changes_ = 0;
    // The variable entered last and the changes it left; none until one is
    // entered.
    ZEKVariable* newest_ = nullptr;
    int32_t newest_token_ = 0;
    uint64_t newest_changes_ = ~uint64_t{0};
    // Null while the chains are short; once made it stays.
    std::unique_ptr<LargeIndex> large_;
};

// Bucket order, remembering the token of the next variable of the chain. A
// variable whose token is not positive ends the walk with the internal error
// "HASH TABLE ITERATOR ENCOUNTERED FREE TOKEN".
class TokenPtrHashIterator {
public:
    explicit TokenPtrHashIterator(const TokenPtrHash& table) : table_(&table) {}
    bool next(int32_t& token, ZEKVariable*& variable);

private:
    const TokenPtrHash* table_;
    uint32_t bucket_ = 0;
    int32_t pending_ = 0;  // 0: none
    int32_t pending_place_ = 0;  // in a large table's order view
    uint64_t seen_order_ = 0;
};

}  // namespace krv
