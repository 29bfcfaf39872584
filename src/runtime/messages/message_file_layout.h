#pragma once
// The layout of the binary message file, shared by its reader and by the
// compiler that writes it from the text source (tools/msgc).
//
// Fixed records of 120 words, numbered from 1. The file is read through the
// file layer as a direct-access file of permanence FILE, which keeps every
// 32-bit word most significant byte first on disk and hands it over in the
// machine's order, so that is how the compiler writes the words.
//
//   1        not read (the compiler writes an identifying text there)
//   2, 3     the module index: word m of record 2 (modules 1 to 120) or word
//            m - 120 of record 3 (modules 121 to 240) holds the module's base
//            record number; 0 = module not defined
//   base + 1 .. base + 15
//            the module's entry table, 60 entries of two words per record:
//            the text record R (0 = message not defined) and the position W
//            (1..120) of the text's length word in R
//   others   the texts: a length word L, then L characters one per word (the
//            low 8 bits), running on at word 1 of the following records
#include <cstdint>

namespace krv::message_file {

inline constexpr int32_t kRecordWords = 120;
inline constexpr int32_t kModules = 240;
inline constexpr int32_t kMessagesPerModule = 900;
inline constexpr int32_t kEntriesPerRecord = kRecordWords / 2;
inline constexpr int32_t kEntryRecords = kMessagesPerModule / kEntriesPerRecord;
inline constexpr int32_t kFirstIndexRecord = 2;
inline constexpr int32_t kSecondIndexRecord = 3;

constexpr bool valid_module(int32_t module) { return module >= 1 && module <= kModules; }
constexpr bool valid_number(int32_t number) { return number >= 1 && number <= kMessagesPerModule; }

// The index record of a module and the 0-based word of its base record there.
constexpr int32_t index_record(int32_t module) {
    return module <= kRecordWords ? kFirstIndexRecord : kSecondIndexRecord;
}
constexpr int32_t index_word(int32_t module) { return (module - 1) % kRecordWords; }

// The entry record of message number in a module with the given base record,
// and the 0-based word of the entry's first word there. The sum is taken in
// 64 bits: a damaged index may hold any base.
constexpr int64_t entry_record(int32_t base, int32_t number) {
    return int64_t{base} + (number + kEntriesPerRecord - 1) / kEntriesPerRecord;
}
constexpr int32_t entry_word(int32_t number) { return (2 * number - 2) % kRecordWords; }

}  // namespace krv::message_file
