#pragma once
// The data listing: element hierarchies written as command text that, read
// back, recreates them (a pass of NEW blocks, then a pass of OLD lines for
// the references, rules, group members and locks that need every element to
// exist), on the current output channel.
// Implemented in data_listing.cpp, element_listing.cpp, line_pieces.cpp,
// reference_texts.cpp; the command action in datal_action.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

using ListedElement = std::array<int32_t, 2>;

// The options of one DATAL command, kept from one reset to the next.
struct DatalOptions {
    bool comment_references = false;
    int32_t indent_width = 0;
    bool line_numbers = false;
    bool names_only = false;
    bool user_attributes = true;
    bool refer_to_existing = false;
    std::vector<int32_t> types;  // the type filter, at most kMostListedTypes
    int32_t passes = 0;          // 0 both, 1 or 2 that pass alone
    bool reference_form = false;
    // The compared state of a change listing.
    int32_t extract = 0;
    int32_t session = 0;
    std::array<int32_t, 4> date{};
    bool date_given = false;
    std::array<int32_t, 2> stamp{};
    bool reverse = false;
};

inline constexpr std::size_t kMostListedTypes = 10;
inline constexpr int32_t kMostIndentWidth = 6;

// The listing of the selection (count entries of three words: reference and
// type) with the options; every value, defaults too, with all_values.
// The command action (its steps as the grammar records them).
void DATAL(int32_t& step);

void DTLLIS(int32_t selection, int32_t count, bool all_values, const DatalOptions& options);

// ---- The writers of one element (the current one) ---------------------------
// Pass 1 at depth (1 for a selected element): its NEW line and values.
void DTLNW1(int32_t depth, bool all_values);
// Pass 2: the deferred references, rules and lock under its OLD line.
void DTLNW2(bool all_values);
// Pass 2 of an element of the grouping type: its members by GADD.
void DTLGRP();
// One step of pass 1's walk from the current element: into its first
// member (depth + 1), or past the END lines of the elements finished; false
// when the walk is back where it began.
bool DTLTRE(int32_t& depth);
// The index of references and names at the end of a numbered listing.
void DTLIND();
// Visits the current element and each element below it that the scan
// entering only elements whose type allows descent reaches, each current
// while visit runs; the current element and stack as they were afterwards.
void scan_listed_hierarchy(const std::function<void()>& visit);

// ---- Line pieces ---------------------------------------------------------------
// Starts a line: its line number comment when numbers are on (entering the
// element into the index when one is given).
void DTLLIN(const ListedElement* indexed = nullptr);
// The indentation of depth levels.
void DTLTAB(int32_t depth);
// The identification of the element (its name, or its reference with the
// reference form; with names, the name after the reference as a comment).
std::string DTLOL2(std::span<const int32_t, 2> element, bool names);
// The element's OLD line, in the form the options choose.
void DTLONM(std::span<const int32_t, 2> element);
// "OLD " and the further identifying attribute of the element.
std::string DTLOTN(std::span<const int32_t, 2> element);
// The text on one or more lines, cut at blanks, each continued line ending
// in " $".
void DTLOUT(std::string_view text);
// Whether the first text sorts before the second (character codes; a
// prefix first).
bool DTLLLT(std::string_view first, std::string_view second);

// A reference attribute of the current element as text, from entry first
// on: references joined by blanks up to capacity characters; next the entry
// to go on from (0 when all were given). Status 1 when nothing can be read,
// 2 for a single null reference.
void DTLREF(int32_t attribute, bool names, bool reference_form, int32_t first, std::string& text,
            std::size_t capacity, int32_t& next, int32_t& status);

// ---- The change listing ------------------------------------------------------
// The compared state of one selected hierarchy's database (extract and
// session) and whether the listing runs back from the current state.
struct ChangeViews {
    int32_t database = 0;
    int32_t extract = 0;
    int32_t session = 0;
    bool reverse = false;
};

// The two sides of the listing of changes of the selection since the
// options' compared state: the earlier side (deletions, type and name
// changes; the members that only moved within their list into scratch),
// then the current side (new, moved and reordered elements, changed values,
// references, rules and locks).
void DTLOSC(int32_t selection, int32_t count, const DatalOptions& options, std::vector<ListedElement>& scratch);
void DTLNSC(int32_t selection, int32_t count, const DatalOptions& options, const std::vector<ListedElement>& scratch);
// Shows the current element's database as the text finds it (DTLSW1) or as
// it leaves it (DTLSW2); the reverse option exchanges the two.
void DTLSW1(int32_t extract, int32_t session, bool reverse);
void DTLSW2(int32_t extract, int32_t session, bool reverse);
// The earlier side's writers, of the current element in the earlier view:
// its deletion; its type change (new type 0: none) and renaming.
void DTLDEL();
void DTLCHG(bool was_locked, int32_t new_type, bool renamed, const std::string& new_name);
// The current side's writers: a new element after its previous member (or
// first in its owner); moved to its owner or reordered after its previous
// member (null: first); the changed deferred references, rules and lock.
void DTLPA1(const ChangeViews& views, std::span<const int32_t, 2> element);
void DTLINC(const ChangeViews& views, std::span<const int32_t, 2> element);
void DTLREO(const ChangeViews& views, std::span<const int32_t, 2> element);
void DTLPA2(const ChangeViews& views, std::span<const int32_t, 2> element);
// The trailing texts where they differ between the views; heading tells
// whether the element's OLD line is written already.
void DTLLNM(const ChangeViews& views, std::span<const int32_t, 2> element, bool& heading);
// Whether the attribute's text differs between the two views.
bool DTLCMT(const ChangeViews& views, std::span<const int32_t, 2> element, int32_t attribute);

// ---- The listing's shared record -------------------------------------------
struct ListingRecord {
    DatalOptions options;
    int32_t line = 0;
    std::vector<std::pair<ListedElement, int32_t>> index;  // NEW lines by element
    std::string text;                                      // the line being written
    std::vector<ListedElement> reordered;                  // of a change listing: put back in order
    // Room for one value as the queries write it, kept from one attribute
    // to the next rather than cleared anew for each of thousands of values.
    std::vector<int32_t> value_words;
    std::vector<char> value_text;
};
ListingRecord& listing_record();
// Adds to the line being written; ends it (written to the channel).
void listing_put(std::string_view text);
void listing_end_line();

// A value as read-back text: a text value quoted with its quotes doubled;
// false when it cannot be written so (a control character, a word value
// that is not a word).
bool command_text(int32_t attribute, std::string& value);
// The first length words of the text, one character a word.
std::string listing_characters(const std::vector<int32_t>& words, int32_t length);
// "=" and the reference's two words joined by "/".
std::string listing_reference_text(std::span<const int32_t, 2> element);
// The element's own name ("/..."); empty when it has none.
std::string listing_own_name(std::span<const int32_t, 2> element);
// The name of a type or attribute (at most 20 characters); empty when unknown.
std::string type_name(int32_t type);
std::string attribute_name_text(int32_t attribute);

}  // namespace krv
