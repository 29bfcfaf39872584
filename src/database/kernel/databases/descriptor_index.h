#pragma once
// A direct index of the attribute descriptors of each loaded element
// definition, by attribute name: every attribute read, put and check asks
// for a descriptor, and a definition's descriptors lie one after another.
// An index is made when its definition is loaded from the template and
// dropped when the template releases it; a definition never indexed (one
// made aside, a table's) is searched descriptor by descriptor as before.
#include <cstdint>
#include <span>

namespace krv {

// What the index answers: the descriptor's place in the definition, the
// definition's own words when found.
enum class Db2IndexedDescriptor { found, absent, not_indexed };

// Indexes a definition that passed its checks; definitions of tables and
// other kinds (flag bits 0 to 5 set) are left unindexed.
void db2_index_definition(std::span<const int32_t> definition);

// Drops the index of the definition whose words start at data, before they
// are freed.
void db2_drop_definition_index(const int32_t* data);

// The first descriptor of name in definition, as the search from the first
// descriptor finds it.
Db2IndexedDescriptor db2_indexed_descriptor(std::span<const int32_t> definition, int32_t name,
                                            std::span<const int32_t>& descriptor);

// Tests only: false makes every look-up search the definition.
void db2_set_descriptor_index(bool on);
bool db2_descriptor_index_on();

}  // namespace krv
