#pragma once
// A schema laid out as a template file of 512-word blocks: block 1 the
// header, the lookup from block 2, then each definition and skeleton as a
// chain of its own (511 data words a block, the next block's number in the
// 512th); an empty stretch is block 0 with size 0.
#include <cstdint>
#include <string>
#include <vector>

#include "schema_builder.h"

namespace dictc {

inline constexpr int32_t kBlockWords = 512;
inline constexpr int32_t kLookupEntryWords = 7;

// Where each entry's stretches start, in lookup order: definition, element
// skeleton and da skeleton (block, size).
struct EntryPlaces {
    int32_t blocks[3] = {0, 0, 0};
    int32_t sizes[3] = {0, 0, 0};
};

struct TemplateFile {
    std::vector<int32_t> words;  // a whole number of blocks
    std::vector<EntryPlaces> places;
};

TemplateFile lay_out_template(const Schema& schema);

// Human-readable: every schema's header, lookup, definitions and skeletons.
std::string schema_listing(const std::vector<Schema>& schemas);

}  // namespace dictc
