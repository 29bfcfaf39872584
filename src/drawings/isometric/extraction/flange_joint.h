#pragma once
// Inside the bolting of flanged joints: the joint's two ends handed to the
// bolting library, the mating flange search, the bolt sets with their
// records and the bolt items. The joint state is the branch-walk record's
// (walk_words.h).
// Implemented in flange_bolting.cpp and bolt_sets.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The class of a connection type: its name's first letter ("F" and "L"
// flanged, "W" wafer, "G" gasket, "B" bolted), blank for none.
char bolt_connection_class(int32_t connection);
// Whether the run is a bolt-report run; whether the branch is one the run
// draws; whether the joint is bolted by the library's new method.
bool bolting_for_report();
bool branch_in_run(const std::array<int32_t, 2>& branch);
bool library_bolting();

// End 1 or 2 of the joint at the current element's p-point (position in
// world millimetres); not_at_branch_end writes a changed bolting
// specification.
void BLTINT(int32_t end, int32_t ppoint, std::span<const float, 3> position, bool not_at_branch_end);
void FLANSR(int32_t facing_attribute, int32_t far_attribute, int32_t move, int32_t first_code, bool offline,
            int32_t element_type);
void BLTOUT(int32_t joint_code, int32_t move, int32_t connected_move, bool offline);
void BLTREC(int32_t diameter, int32_t item, int32_t length, int32_t count, int32_t index_word, int32_t joint_code);
void BLT253(int32_t set, int32_t diameter, int32_t length, int32_t count);
// The material item of the bolt of the current set (boltLength of the walk
// record), made on first use.
int32_t GETIND(const std::array<int32_t, 2>& bolt_element, const std::array<int32_t, 2>& specification,
               bool fixed_length);
// The bolt's item code from the numbered item-code attributes (the option's
// attribute name followed by 1 to 99) of its length table: the word at the
// place of the first standard length not below the length; with a fixed
// length the item-code attribute of the current element. error is nonzero,
// with the table and the attribute name last tried, when there is none.
void BLTITC(const std::array<int32_t, 2>& bolt_element, float length, bool fixed_length, std::string& code,
            std::array<int32_t, 2>& table, std::string& attribute_name, int32_t& error);
// The item code with the length text at the marker's first place; false
// with message (33, 252) when the marker is absent.
bool BLTINS(std::string& code, std::string_view length_text, std::string_view marker);
// The current element's bolt part number of the set (from 1), 0 when its
// list is shorter.
int32_t BLTPAR(int32_t set);
// With part numbers on, the set's part number added to the item; false,
// with its messages given, when none is found (the set is not written).
bool BLTPTN(int32_t move, int32_t connected_move, bool offline, int32_t& item, std::array<int32_t, 2>& carrier);

}  // namespace krv
