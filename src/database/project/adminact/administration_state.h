#pragma once
// What the steps of an administration command hand to each other: the chosen
// option, the elements the lookups found, the name DBNAM assembled and the
// pending exchange, protection and status selection. It lives for the whole
// run and carries over from one command into the next; only the remembered
// current team and MDB and the two further remembered elements are ever
// cleared (clear_remembered_elements, at the start of a library session).
// Implemented in administration_state.cpp.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "database/project/sysdblib/session_values.h"

namespace krv {

// Room of an assembled database name and of a status selector text.
inline constexpr std::size_t kAssembledNameWords = 120;
inline constexpr std::size_t kSelectorCharacters = 120;
// Width of the option word.
inline constexpr std::size_t kOptionCharacters = 8;

// An element that a command may remember, and whether it does.
struct RememberedElement {
    int32_t flag = 0;
    ElementWords element{};
};

struct AdministrationRecord {
    // Blank-padded to kOptionCharacters.
    std::string option = std::string(kOptionCharacters, ' ');

    ElementWords user{};
    ElementWords database{};
    ElementWords mdb{};
    ElementWords team{};
    int32_t macro_number = 0;

    RememberedElement current_team;
    RememberedElement current_mdb;
    RememberedElement third;
    RememberedElement fourth;

    // One character a word.
    std::array<int32_t, kAssembledNameWords> assembled_name{};
    int32_t assembled_length = 0;

    // The two databases of an exchange, their positions in the database order
    // and whether each is current.
    std::array<ElementWords, 2> exchange{};
    std::array<int32_t, 2> exchange_position{};
    std::array<bool, 2> exchange_current{};

    // Position of the protected database among the slot's current databases,
    // and the mode asked for.
    int32_t protect_position = 0;
    int32_t protect_mode = 0;

    // The database whose working extracts alone XLIST lists; null for all.
    ElementWords restriction{};

    int32_t selector_code = 0;
    std::string selector;  // at most kSelectorCharacters
};
AdministrationRecord& administration_state();

// Sets the option word, blank-padded (cut at its width).
void set_option(AdministrationRecord& record, std::string_view option);
// The assembled name as text.
std::string assembled_name(const AdministrationRecord& record);
// Replaces the assembled name (cut at its room).
void set_assembled_name(AdministrationRecord& record, std::string_view name);

// Forgets the remembered current team and MDB and the two further elements.
void clear_remembered_elements();

}  // namespace krv
