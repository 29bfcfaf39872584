#pragma once
// What the definitions of the device attribute tables share: the item
// records of a definition element, the start record of an entry, a base
// entry taken whole, and the store of the finished record.
// Implemented in device_tables.cpp.
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

struct DefinitionItem {
    int32_t code = 0;
    std::span<const int32_t> words;  // the whole item: count, code, values
};

struct DefinitionItems {
    std::vector<DefinitionItem> list;
    bool malformed = false;  // a count below 3 or past the element ends them
};

DefinitionItems definition_items(int32_t element);
// The record of the entry, else the default entry's under the entry's number.
std::vector<int32_t> start_record(int32_t list, int32_t entry, int32_t default_entry);
// The base entry's record under the entry's number; error 124 when missing.
bool take_base(int32_t list, int32_t entry, int32_t base, std::vector<int32_t>& record);
// Stores the record under its entry number through the manager's work element.
void store_record(int32_t list, const std::vector<int32_t>& record);

}  // namespace krv
