#include "database/project/adminact/administration_state.h"

#include <algorithm>

namespace krv {

AdministrationRecord& administration_state() {
    static AdministrationRecord record;
    return record;
}

void set_option(AdministrationRecord& record, std::string_view option) {
    record.option.assign(option.substr(0, std::min(option.size(), kOptionCharacters)));
    record.option.resize(kOptionCharacters, ' ');
}

std::string assembled_name(const AdministrationRecord& record) {
    const auto length =
        static_cast<std::size_t>(std::clamp<int32_t>(record.assembled_length, 0, static_cast<int32_t>(kAssembledNameWords)));
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>(record.assembled_name[i] & 0xFF));
    return text;
}

void set_assembled_name(AdministrationRecord& record, std::string_view name) {
    const std::size_t length = std::min(name.size(), kAssembledNameWords);
    record.assembled_name.fill(0);
    for (std::size_t i = 0; i < length; ++i) record.assembled_name[i] = static_cast<unsigned char>(name[i]);
    record.assembled_length = static_cast<int32_t>(length);
}

void clear_remembered_elements() {
    AdministrationRecord& record = administration_state();
    record.current_team = {};
    record.current_mdb = {};
    record.third = {};
    record.fourth = {};
}

}  // namespace krv
