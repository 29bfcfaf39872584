#include "database/project/sysdblib/slot_walk.h"

#include <algorithm>
#include <array>

#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/table_calls.h"
#include "database/project/name_table.h"
#include "database/project/sysdblib/navigation.h"
#include "platform/os/host.h"
#include "system/process/system_queries.h"
#include "system/text/fixed_text.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

// The longest text the slot routines read: a start-up file's name, or an
// element's name.
constexpr std::size_t kLongestSlotText = 120;

template <std::size_t N>
std::string field_text(const std::array<char, N>& field) {
    return std::string(trim_right(view_of(field)));
}

std::string system_information(std::string_view keyword) {
    std::array<char, kSlotTextLength> field{};
    SYINFO(keyword, field);
    return field_text(field);
}

}  // namespace

SlotIdentity slot_identity() {
    SlotIdentity identity;
    std::array<char, kSlotTextLength> unique{};
    SYUNQT(unique);
    identity.unique = field_text(unique);
    identity.login = os::login_name();
    identity.system_user = system_information("USERNAME");
    identity.host = system_information("NODENAME");
    return identity;
}

std::string entry_time_now() {
    std::array<char, 8> clock{};
    std::array<char, 16> date{};
    SYCLCK(clock);
    SYDATE(date);
    return std::string(clock.data(), 5) + std::string(date.data() + 4, 7);
}

std::string entry_day(const std::string& entry_time) {
    return entry_time.size() < kEntryTimeLength ? std::string() : entry_time.substr(6, 6);
}

std::string current_text(int32_t attribute) {
    std::array<char, kSlotTextLength> field{};
    int32_t characters = 0;
    DGETS(attribute, field, characters);
    if (take_kernel_error() != 0) return {};
    return field_text(field);
}

int32_t current_integer(int32_t attribute) {
    int32_t value = 0;
    DGETI(attribute, value);
    if (take_kernel_error() != 0) return 0;
    return value;
}

bool current_logical(int32_t attribute) {
    int32_t value = 0;
    DGETL(attribute, value);
    if (take_kernel_error() != 0) return false;
    return (value & 1) != 0;
}

std::string current_long_text(int32_t attribute) {
    std::array<char, kLongestSlotText> field{};
    int32_t characters = 0;
    DGETS(attribute, field, characters);
    if (take_kernel_error() != 0) return {};
    return field_text(field);
}

std::string current_name() {
    std::array<char, kLongestSlotText> field{};
    int32_t characters = 0;
    DGTNTS(kNameTable, field, characters);
    if (take_kernel_error() != 0) return {};
    return field_text(field);
}

SlotDatabases current_slot_databases() {
    std::array<int32_t, 2 * kMaxSlotDatabases> words{};
    std::array<int32_t, kMaxSlotDatabases> modes{};
    int32_t references = kMaxSlotDatabases;
    int32_t mode_count = kMaxSlotDatabases;
    DGETFA(kSlotDatabases, words, references);
    if (take_kernel_error() != 0) references = 0;
    DGETIA(kSlotModes, modes, mode_count);
    if (take_kernel_error() != 0) mode_count = 0;
    SlotDatabases slot;
    for (int32_t i = 0; i < std::clamp(references, 0, kMaxSlotDatabases); ++i) {
        const auto at = static_cast<std::size_t>(i);
        slot.databases.push_back({words[2 * at], words[2 * at + 1]});
        slot.modes.push_back(i < mode_count ? modes[at] : 0);
    }
    return slot;
}

ElementWords current_element() { return read_reference(kDbSettingReference); }

bool go_to_comms_world(std::string_view purpose) {
    GOIRCW(purpose);
    return take_kernel_error() == 0;
}

bool go_to_slot(int32_t position) {
    if (position <= 0 || !go_to_comms_world("slot")) return false;
    DFIND(kSlotFromStart, position);
    return take_kernel_error() == 0;
}

}  // namespace krv
