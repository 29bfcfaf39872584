// Tables are vectors of record slots indexed by token - 1, so a look-up is
// one index and tokens stay small enough to index the callers' flag tables.
#include "platform/token_manager/token_manager.h"

#include <cstddef>
#include <map>
#include <vector>

namespace token_manager {
namespace {

// Keeps caller-supplied record pointers in numbered tables and hands out small integer tokens for
// them. One static registry holds the tables and the next table number, and each call looks its
// table up there by number. The tables hold bare pointers, so deleting a token or a table leaves
// the record itself to the caller.
struct Table {
    std::vector<void*> records;  // nullptr: free
};

struct Tables {
    std::map<int32_t, Table> tables{{0, Table{}}};
    int32_t next_table = 1;
};

Tables& tables() {
    static Tables state;
    return state;
}

Table* find_table(int32_t table) {
    auto it = tables().tables.find(table);
    return it == tables().tables.end() ? nullptr : &it->second;
}

// An unknown table, a token outside 1 to the vector's size and a free slot all give null, so a
// non-null result points at a live record. It points into the vector and must not be kept across a
// call that resizes it.
void** find_slot(int32_t table, int32_t token) {
    Table* t = find_table(table);
    if (t == nullptr || token < 1 || static_cast<std::size_t>(token) > t->records.size()) return nullptr;
    void*& slot = t->records[static_cast<std::size_t>(token - 1)];
    return slot == nullptr ? nullptr : &slot;
}

}  // namespace

int32_t TM_create_table(int32_t /*zero*/, int32_t initial_size, int32_t& table) {
    Tables& all = tables();
    table = all.next_table++;
    all.tables[table].records.reserve(static_cast<std::size_t>(initial_size > 0 ? initial_size : 0));
    return 1;
}

int32_t TM_delete_table(int32_t /*zero*/, int32_t table) {
    if (table == 0) return 0;
    return tables().tables.erase(table) == 1 ? 1 : 0;
}

int32_t TM_create_token(int32_t /*zero*/, int32_t table, void* record, int32_t& token) {
    Table* t = find_table(table);
    if (t == nullptr || record == nullptr) return 0;
    std::size_t i = 0;
    while (i < t->records.size() && t->records[i] != nullptr) ++i;
    if (i == t->records.size()) t->records.push_back(nullptr);
    t->records[i] = record;
    token = static_cast<int32_t>(i + 1);
    return 1;
}

int32_t TM_delete_token(int32_t /*zero*/, int32_t table, int32_t token) {
    void** slot = find_slot(table, token);
    if (slot == nullptr) return 0;
    *slot = nullptr;
    // Trimming free slots keeps the last one occupied. With tokens 1 to 3 live, deleting 2 leaves
    // a gap; deleting 3 then shrinks the vector to one slot.
    Table& t = *find_table(table);
    while (!t.records.empty() && t.records.back() == nullptr) t.records.pop_back();
    return 1;
}

int32_t TM_get_pointer(int32_t /*zero*/, int32_t table, int32_t token, void*& record) {
    void** slot = find_slot(table, token);
    if (slot == nullptr) return 0;
    record = *slot;
    return 1;
}

}  // namespace token_manager
