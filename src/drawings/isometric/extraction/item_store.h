#pragma once
// The material items of the pipe being extracted: per item its
// specification reference, number, item code and description, in the order
// they were made, with a hash index over the code and description (and the
// reference, for identity by reference) so that the search costs the same
// however long the pipe is. Made empty at every pipe start, which also sets
// itemTree of the shared record (the sub-mode's entry clears it): while it
// is clear no item is searched or kept.
// Implemented in item_store.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace krv {

inline constexpr std::size_t kItemCodeChars = 120;
inline constexpr std::size_t kRuleTextBound = 256;
inline constexpr int32_t kItemCodeKind = -20;
inline constexpr int32_t kItemDescriptionKind = -21;

struct IsoItemEntry {
    std::array<int32_t, 2> specification{};
    int32_t number = 0;
    std::string code;
    std::string description;
};

struct IsoItemStore {
    std::vector<IsoItemEntry> items;
    // The material item list: per item its number, code length and code
    // characters, one a word.
    std::vector<int32_t> materialItemList;

    // The number of the first item equal in code and description (and in
    // reference when by_reference); 0 when there is none.
    int32_t find(std::span<const int32_t, 2> specification, bool by_reference, std::string_view code,
                 std::string_view description) const;
    void add(std::span<const int32_t, 2> specification, int32_t number, std::string_view code,
             std::string_view description);
    void clear();

private:
    std::unordered_map<std::string, int32_t> byText_;
    std::unordered_map<std::string, int32_t> byReference_;
};
IsoItemStore& iso_item_store();

// The item code as its record shows it in a component-file run: a spool
// code is added between two separators, followed by the component
// specification unless the spool code begins "SAN"; at most 120 characters.
std::string item_record_code(std::string_view code, std::string_view separator, std::string_view spool_code,
                             std::string_view component_spec);

// The UDA's name (without the colon); empty when it has none.
std::string user_attribute_item_name(int32_t key);

}  // namespace krv
