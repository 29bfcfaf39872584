#pragma once
// The forms store: the forms layer's two memory areas (the main forms area
// and the scratch area), scratch elements, walks over the members (tree
// children) of an element, deletion of members, and the form that owns an
// element. Every walk keeps its place in the caller's variables: a flag the
// caller sets false to start, which comes back false at the end.
// Implemented in forms_areas.cpp, member_walks.cpp and element_owner.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The tag of the main forms area and of the scratch area.
inline constexpr std::string_view kMainFormsAreaTag = "F&M_main";
inline constexpr std::string_view kScratchAreaTag = "F&M_scratch_area";

// Creates the scratch area (a tree area) and tags it.
void FSCRAR();
// Deletes the scratch area with all its elements; its number becomes 0.
void FDLSCR();
// A new element of the scratch area (0 while there is none).
void FCRTMP(int32_t words, int32_t strings, int32_t& element);
// Deletes one element with its subtree.
void FZDLEL(int32_t element);
// True while the main forms area exists; its number.
bool FMXIST();
int32_t FZMAIN();

// Ends the store: deletes the main forms area with every element in it and
// the scratch area, and puts the forms record back as it was before the
// forms initialisation, so that a later start is not refused.
void forms_store_end();

// Next member of the kind (0: any kind); member 0 and flag false at the end.
void FZNXMB(int32_t parent, int32_t kind, bool& flag, int32_t& member);
// Next member of the kind (0: any) whose integer word `word` holds value.
void FZNXMA(int32_t parent, int32_t kind, int32_t value, int32_t word, bool& flag, int32_t& member);
// Next member of the kind (0: any) whose string `string` matches the text.
// count >= 0: the string equals the first count characters of the text
// (letter case ignored, the shorter blank-padded); the result is 0. count < 0:
// the first -count characters of the text occur in the string; the result is
// the 1-based position of that occurrence.
int32_t FZMFSR(int32_t parent, int32_t kind, int32_t count, std::string_view text, int32_t string,
               bool& flag, int32_t& member);

// Deletes every member of the kind (0: all) of the element, not the element.
void FDLELT(int32_t element, int32_t kind);

// The element's form and its owner one level below the form: a form gives
// (form, form); an element whose parent is a form gives (parent, parent);
// any other gives (the parent's parent, parent); no parent gives (0, 0).
void FZELPK(int32_t element, int32_t& form, int32_t& owner);

// True when the handle names a live element that has word `word`.
bool forms_has_word(int32_t element, int32_t word);
// Word `word` of the element, 0 when the element is dead or shorter.
int32_t forms_word(int32_t element, int32_t word);
// The same of words read in place (an element looked up once for several).
inline int32_t forms_word(std::span<const int32_t> words, int32_t word) {
    return word >= 1 && static_cast<std::size_t>(word) <= words.size() ? words[static_cast<std::size_t>(word - 1)] : 0;
}
// The first of the element's words from `first` on that holds value (0: none
// there, or the element is dead).
int32_t forms_word_position(int32_t element, int32_t value, int32_t first);
// String `index` of the element as stored; empty when the element is dead
// or has fewer strings.
std::string forms_string(int32_t element, int32_t index);

}  // namespace krv
