#pragma once
// The spool-numbering record: the settings the SPOOLNUMBER command keeps
// between commands (mode, function, prefix) and the state of one run.
// Texts are counted: word 0 the character count, then one character a word.
// Implemented in spool_numbering_record.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "drawings/spool/splnum/spool_branch_facts.h"

namespace krv {

inline constexpr int32_t kSpoolPrefixRoom = 40;
// Spool-number texts are text attributes of 120 characters.
inline constexpr int32_t kSpoolTextRoom = 120;

using SpoolPrefixText = std::array<int32_t, 1 + kSpoolPrefixRoom>;
using SpoolNumberText = std::array<int32_t, 1 + kSpoolTextRoom>;

// The modes and functions the command's steps set.
inline constexpr int32_t kSpoolModeRemoval = 0;  // set by part numbering's removal
inline constexpr int32_t kSpoolModeNumber = 1;
inline constexpr int32_t kSpoolModeUpdate = 2;
inline constexpr int32_t kSpoolModeRenumber = 3;
inline constexpr int32_t kSpoolModeCheck = 4;
inline constexpr int32_t kSpoolFunctionPlain = 0;
inline constexpr int32_t kSpoolFunctionFull = 1;
inline constexpr int32_t kSpoolFunctionMark = 2;
inline constexpr int32_t kSpoolFunctionMarkers = 3;

// The mode (0 to 4) is part numbering's spool-removal flag: see
// spool_numbering_mode in spool_text_access.h.
struct SpoolNumberingRecord {
    int32_t function = 0;
    bool prefix_set = false;
    SpoolPrefixText prefix{};
    SpoolPrefixText working_prefix{};
    int32_t current_spool = 0;
    int32_t smax = 0;
    // The command's element could be identified (its message printed if not).
    bool identified = false;
    // In the check mode: a difference was found.
    bool check_flag = false;
    // In function 3: no spool starts before the next member marked "A".
    bool marker_pending = false;
    // The branch facts read in this run (see BranchFactsScope), when one runs.
    std::map<spool_facts::Reference, spool_facts::BranchFacts>* facts_read = nullptr;
};

SpoolNumberingRecord& spool_numbering_record();
// Back to the start-up state (for tests).
void reset_spool_numbering_record();

// Counted texts to and from strings; a text longer than the room is cut.
std::string counted_string(std::span<const int32_t> counted);
void assign_counted(std::span<int32_t> counted, std::string_view text);

}  // namespace krv
