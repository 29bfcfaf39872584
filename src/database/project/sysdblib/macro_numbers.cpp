/*
 * Keeps one bit per macro number in an integer array on the macro world. A caller reads the array
 * with table, changes that copy with take or release, and must call store for the change to reach
 * the database.
 */
#include "database/project/sysdblib/macro_numbers.h"

#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "system/memory/bit_allocation.h"
#include "system/text/name_codes.h"

namespace krv::macro_numbers {
namespace {

constexpr int32_t kTableAttribute = name_code("MACUSD");
constexpr int32_t kHighestAttribute = name_code("MACMAX");

bool valid_number(int32_t number) { return number >= 1 && number <= kMostNumbers; }

// Numbers count from 1, bits from 0: number 32 is bit 31 of word 0, number 33 is bit 0 of word 1,
// and 2016 is bit 31 of word 62.
std::size_t word_of(int32_t number) { return static_cast<std::size_t>((number - 1) / 32); }

uint32_t flag_of(int32_t number) { return uint32_t{1} << ((number - 1) % 32); }

}  // namespace

std::vector<int32_t> table(const DB_Element& world) {
    std::vector<int32_t> words;
    if (world.isNull() || !world->mrbGetAtt(kTableAttribute, words)) words.clear();
    db_clear_error();
    words.resize(kTableWords, 0);
    return words;
}

int32_t highest(const DB_Element& world) {
    int32_t value = 0;
    if (world.isNull() || !world->mrbGetAtt(kHighestAttribute, value) || value <= 0 || value > kMostNumbers)
        value = kMostNumbers;
    db_clear_error();
    return value;
}

int32_t take(std::vector<int32_t>& table, int32_t highest) {
    table.resize(kTableWords, 0);
    // BITALC marks the number before it can be compared with highest, so it works on a copy. With
    // highest 40 and numbers 1 to 40 used, it yields 41; the result is 0 and the caller's table
    // keeps its flags.
    std::vector<int32_t> taken = table;
    int32_t number = 0;
    BITALC(kTableWords, taken, number);
    if (number <= 0 || number > highest) return 0;
    table = std::move(taken);
    return number;
}

void release(std::vector<int32_t>& table, int32_t number) {
    if (!valid_number(number)) return;
    table.resize(kTableWords, 0);
    table[word_of(number)] = static_cast<int32_t>(static_cast<uint32_t>(table[word_of(number)]) & ~flag_of(number));
}

bool in_use(const std::vector<int32_t>& table, int32_t number) {
    // The table is not extended here, so a number beyond the end of a short one reads as free.
    if (!valid_number(number) || word_of(number) >= table.size()) return false;
    return (static_cast<uint32_t>(table[word_of(number)]) & flag_of(number)) != 0;
}

bool store(const DB_Element& world, const std::vector<int32_t>& table) {
    if (world.isNull()) return false;
    std::vector<int32_t> words = table;
    words.resize(kTableWords, 0);
    const std::array<int32_t, 2> at{world->asPointer()[0], world->asPointer()[1]};
    // The write goes to the current element, so the move must succeed first; the world stays
    // current afterwards.
    const bool stored = db_go_to_element(at) != 0 && db_put_int_array(kTableAttribute, words, kTableWords) != 0;
    if (!stored) db_clear_error();
    return stored;
}

}  // namespace krv::macro_numbers
