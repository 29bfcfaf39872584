#pragma once
// The isometric transfer file: the 14-word record buffer, the three output
// sections in which a run collects its records (1 the whole file, 2 the pipe
// being extracted, 3 that pipe's material texts), the text records and the
// writer of the finished binary file (56 bytes a record, little-endian words).
// Implemented in transfer_file.cpp and transfer_text_records.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace krv {

inline constexpr int32_t kIsoRecordWords = 14;
inline constexpr int32_t kHeaderRecords = 10;
inline constexpr int32_t kEndRecordKind = 999;
inline constexpr int32_t kContinuationKind = -1;
inline constexpr int32_t kTextRecordChars = 13;
inline constexpr int32_t kTransferFileType = 47;
inline constexpr int32_t kWholeFileSection = 1;
inline constexpr int32_t kPipeSection = 2;
inline constexpr int32_t kMaterialTextSection = 3;
inline constexpr int32_t kDetailPlotPlaceholder = -122;
// A font-file field (eleven characters) that names no file.
inline constexpr std::string_view kNoFontFileField = "NO FILE    ";
// The trace flag of the transfer records.
inline constexpr int32_t kTransferTraceFlag = 15;

// The record buffer; word k is at index k - 1.
using IsoRecord = std::array<int32_t, kIsoRecordWords>;
IsoRecord& ISOREC();
// Fills the buffer: the kind, then zeros.
void clear_iso_record(int32_t kind);

// The handle of output section 1 to 3, 0 when it is not made.
int32_t ISOSEC(int32_t section);
// Creates the section in the area "Transfer file", or empties it.
void reset_transfer_section(int32_t section);

// A four-character key (one character a word) packed into one word, the first
// character in the lowest byte.
int32_t pack_key(std::span<const int32_t> key);
int32_t pack_key(std::string_view key);
// A single character packed with three blanks.
int32_t pack_char(int32_t character);

// Appends the buffer to the section unless its word 1 is negative.
void BUFREC(int32_t section);
// Appends a text record (a negative kind only): the kind, the count (0 when
// negative) and count characters of text, one a word.
void TXTREC(int32_t kind, std::span<const int32_t> text, int32_t count, int32_t section);
void TXTREC(int32_t kind, std::string_view text, int32_t section);

// The file records one text record of section 1 becomes: the last blank
// made "@", line feeds made " $" (or " & $&~" inside an alternative-font run
// when a second font file is named), cut into 13 characters a record.
std::vector<IsoRecord> text_file_records(int32_t kind, std::span<const int32_t> characters);
// Writes the text record at the word index (from 1) of section 1 to the open
// transfer file (the shared token) and moves the index past it. A count
// beyond the section's end is read as the characters present. False when a
// write failed.
bool TXTWRT(int32_t& index);
// A record for the open transfer file (the shared token): the records go
// out in blocks of at most 440 words. False when a block could not be written.
bool put_transfer_record(const IsoRecord& record);
bool flush_transfer_records();
// Puts the detail-plot file names collected in the run at the option dump's
// placeholder.
void DPLWRT();
// Writes the transfer file from section 1 at the end of a run.
void TIDYUP();

}  // namespace krv
