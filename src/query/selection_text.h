#pragma once
// A stored selection turned back into the text of its SELECT clause, of the
// shape the user typed. Each routine writes its text blank-padded into the
// field, never past the field nor its own room, and gives the length used
// and a status: 0, or the reason it stopped (the text so far stays).
// Implemented in select/.
#include <cstdint>
#include <span>

namespace krv {

// The rooms of the printers, in characters.
inline constexpr int32_t kSelectionTextRoom = 2000;
inline constexpr int32_t kHierarchyTextRoom = 400;
inline constexpr int32_t kVolumeTextRoom = 500;
inline constexpr int32_t kClassTextRoom = 300;

// A whole stored selection; 553 or 538 for another marker or version, 533
// for an item without a text or words that pass word 1 or the array.
void ATTRTX(std::span<const int32_t> selection, std::span<char> text, int32_t& length, int32_t& status);
// A run of stored selections joined by the separator word, each printed
// where the one before ended.
void ATTRT2(std::span<const int32_t> selection, std::span<char> text, int32_t& length, int32_t& status);
// The sub-arrays (their first word their length): 532, 535 and 534 for an
// item they do not know, printed through MOLMES before they return.
void HIERTX(std::span<const int32_t> hierarchy, std::span<char> text, int32_t& length, int32_t& status);
void VOLRTX(std::span<const int32_t> volume, std::span<char> text, int32_t& length, int32_t& status);
void CLARTX(std::span<const int32_t> klass, std::span<char> text, int32_t& length, int32_t& status);
// The words of a FROM special list at index (0-based, at the item's first
// word after its code), which the module's text plug advances past them;
// 555 when no plug is set.
void SCSLTX(std::span<const int32_t> selection, std::size_t& index, std::span<char> text, int32_t& length,
            int32_t& status);
// The banner "SELECT " and the format's version and sub-version.
void SLBANN(std::span<char> text, int32_t& length);

}  // namespace krv
