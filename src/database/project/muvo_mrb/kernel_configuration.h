#pragma once
// Configuring the kernel once per start: the parameters derived from the
// three the MDB library passes, the trace word, the user, and the callbacks;
// the end of its use with the cache statistics.
// Implemented in kernel_configuration.cpp.
#include <cstdint>
#include <span>
#include <string_view>

#include "database/kernel/interface/kernel_name_codes.h"

namespace krv {

// The three pairs that DBCNFG takes; any other code is ignored. The in-core
// size comes in words, under the kernel's in-core key.
inline constexpr int32_t kConfigureJunkToken = kDbKeyJunkToken;
inline constexpr int32_t kConfigureIncoreWords = kDbKeyIncorePages;
inline constexpr int32_t kConfigureMaxDatabases = kDbKeyMaxDatabases;

inline constexpr std::string_view kKernelVersionText = "MRB2_11_3_ntopt";

void DBCNFG(std::span<const int32_t> codes, std::span<const int32_t> values, int32_t count);
// Cache statistics when trace flag 27 is set, then the kernel finished.
void DBCEND();
// The kernel's cache statistics on the debug output.
void DBCSTA();

// The kernel trace word that a DB_TRACE value asks for: only its first 32
// characters count.
int32_t kernel_trace_word(std::string_view setting);
// The kernel's page frames and quick-lookup size for an in-core size in words.
int32_t incore_pages(int32_t words);
int32_t quick_lookup_size(int32_t words);

// Plug D: the kernel's version text, blank-padded.
void kernel_version_plug(int32_t what, int32_t& length, std::span<char> text);

}  // namespace krv
