/*
 * Gives each listed element a label: UTNMFS trims the element's own name or, when nothing is left,
 * draws the next number from a table of counts per key that lives as long as the process. UTNMST
 * empties that table, so it has to run before a new listing, or the numbers carry on from the last
 * one.
 */
#include "ui/forms/fmdevice/running_names.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "database/kernel/interface/error_state.h"
#include "database/project/mdblib/mdb_names.h"
#include "support/narrow.h"

namespace krv {
namespace {

// (key, count) in the order the keys were first met.
std::vector<std::pair<int32_t, int32_t>>& running_names() {
    static std::vector<std::pair<int32_t, int32_t>> table;
    return table;
}

int32_t next_number(int32_t key) {
    auto& table = running_names();
    const auto found = std::find_if(table.begin(), table.end(), [key](const auto& entry) { return entry.first == key; });
    // Keys 7, 7, 9, 7 in turn give 1, 2, 1, 3.
    if (found != table.end()) return ++found->second;
    table.emplace_back(key, 1);
    return 1;
}

}  // namespace

void UTNMFS(std::span<const int32_t, 2> element, int32_t key, std::span<char> text, int32_t& length) {
    std::string name;
    MDDECO(element, name);
    // An error left by the name read is dropped; a name that stays empty gets a number instead.
    db_clear_error();
    const std::size_t first = name.find_first_not_of(' ');
    // A name of blanks only gives npos, on which substr would throw, so it becomes empty here.
    name = first == std::string::npos ? std::string() : name.substr(first);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.empty()) name = std::to_string(next_number(key));
    std::fill(text.begin(), text.end(), ' ');
    const std::size_t n = std::min(name.size(), text.size());
    std::copy_n(name.begin(), n, text.begin());
    length = narrow<int32_t>(n);
}

void UTNMST() { running_names().clear(); }

}  // namespace krv
