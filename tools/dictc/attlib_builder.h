#pragma once
// The attribute data file: the dictionary's entries of attributes and element
// types with their properties, name texts and syntax tables, laid out in
// records of 512 words for the library's dictionary to read.
//
// Record 1 holds the banner texts, record 2 the directory of the six tables
// (attribute definitions, index, syntax; element-type definitions, index,
// syntax), each table starting on a record of its own, then the entries, each
// inside one record.
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary_model.h"

namespace dictc {

inline constexpr int32_t kAttlibRecordWords = 512;
inline constexpr std::size_t kMostIndexItems = 4096;
inline constexpr std::size_t kMostProperties = 100;
inline constexpr int32_t kMostDefaultWords = 200;
inline constexpr std::size_t kLongestPropertyText = 20;
inline constexpr std::size_t kLongestEntry = 511;

struct AttlibFile {
    std::vector<int32_t> words;  // whole records
    std::vector<SourceError> errors;
};

// Checks the dictionary statements of a sound dictionary (properties, values,
// names, synonyms, sizes of the tables) and lays out the file. With
// whole_file the file is to be written, so that an empty table is refused too;
// first_file names a fault of no one line.
AttlibFile build_attlib(const Dictionary& dictionary, bool whole_file, const std::string& first_file);

// The packed prefix of the first five letters (A to Z as 1 to 26, 0 beyond
// the text), the first letter the most significant.
int32_t packed_prefix(const std::string& text, std::size_t letters);

}  // namespace dictc
