#pragma once
// The clash save file: a plain stream of 32-bit words in sections of
// approvals (1), clashes (2), totals (4) and settings (3), each opened by its
// code; the writers and the readers of each section, and the file's words
// read and written through the file layer. A file written over an old one is
// written beside it and put in its place when it is closed.
// Implemented in clash_file.cpp, clash_save.cpp, clash_restore.cpp and
// settings_words.cpp. CLOPEN, CSAVEA, CSAVEC, CSAVES and CREST are declared
// in clash_report.h.
#include <array>
#include <cstdint>
#include <span>

#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_report/clash_report.h"

namespace krv {

// The section codes.
inline constexpr int32_t kApprovalsSection = 1;
inline constexpr int32_t kClashesSection = 2;
inline constexpr int32_t kSettingsSection = 3;
inline constexpr int32_t kTotalsSection = 4;

// An entry's marker word, and the word that ends a list of entries.
inline constexpr int32_t kEntryMarker = 0;
inline constexpr int32_t kEndMarker = -1;

// The module's logical words.
inline constexpr int32_t kTrueWord = -1;
inline constexpr int32_t kFalseWord = 0;
inline constexpr int32_t logical_word(bool value) { return value ? kTrueWord : kFalseWord; }
inline constexpr bool word_logical(int32_t word) { return (word & 1) != 0; }

// Closes a clash file; a file written beside an old one replaces it now.
// False, with the new words gone and any old file as it was, when a word
// could not be written or the file could not be put in place.
bool close_clash_file(int32_t& file);

// One word to the file, or from it; false at its end or on a failure, which
// a write remembers for close_clash_file.
bool clash_file_put(int32_t file, int32_t word);
bool clash_file_get(int32_t file, int32_t& word);
bool clash_file_put_real(int32_t file, float value);
bool clash_file_get_real(int32_t file, float& value);

// Writes element list p (1 to 4).
void CSAVEO(int32_t file, int32_t list);

// Read one section each, after its code; status 0 when it was read whole.
void CRESTA(int32_t file, int32_t& status);
void CRESTC(int32_t file, int32_t& status);
void CRESTS(int32_t file, int32_t& status);
void CRESTN(int32_t file, int32_t& status);
// Reads element list p; lost 1 when an element could not be added back.
void CRESTO(int32_t file, int32_t list, int32_t& status, int32_t& lost);

// The settings blocks of section 3 and the last check's blocks of section 2,
// word for word.
inline constexpr int32_t kSettingsIntegers = 300;
inline constexpr int32_t kSettingsReals = 100;
inline constexpr int32_t kSettingsLogicals = 50;
inline constexpr int32_t kLastCheckIntegers = 20;
inline constexpr int32_t kLastCheckReals = 50;
inline constexpr int32_t kLastCheckLogicals = 10;

struct SettingsWords {
    std::array<int32_t, kSettingsIntegers> integers{};
    std::array<float, kSettingsReals> reals{};
    std::array<int32_t, kSettingsLogicals> logicals{};
};
struct LastCheckWords {
    std::array<int32_t, kLastCheckIntegers> integers{};
    std::array<float, kLastCheckReals> reals{};
    std::array<int32_t, kLastCheckLogicals> logicals{};
};

SettingsWords settings_words(const ClashSettings& settings);
// The blocks into the settings (the template handle and its file left to
// the caller); false, nothing changed, when a count or the template name's
// length lies outside what the settings hold.
bool take_settings_words(const SettingsWords& words, ClashSettings& settings);
LastCheckWords last_check_words(const ClashSettings& settings);
bool take_last_check_words(const LastCheckWords& words, ClashSettings& settings);

}  // namespace krv
