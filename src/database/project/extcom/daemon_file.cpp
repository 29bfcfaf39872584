// RDAEMN, DMNPTH and MBEQCI: the daemon file of the data services and the
// lookup of a service's address in it. The file is outside input: a line
// longer than its record, a name without an address or a file without any
// entry makes it unusable as a whole.
#include <algorithm>
#include <array>

#include "database/project/extcom/external_commands.h"
#include "platform/os/environment.h"
#include "platform/os/files.h"
#include "runtime/trace/routine_trace.h"
#include "system/text/charset/char_modes.h"

namespace krv {
namespace {

constexpr std::string_view kDaemonFileName = "daemon_file";
constexpr std::string_view kDirectoryVariable = "VOSK_IPCDIR";
// A daemon file lists a few services; a larger file is not one.
constexpr std::size_t kLargestDaemonFile = 1 << 20;
constexpr std::size_t kComparedName = 30;

bool is_separator(char c) { return c == ' ' || c == '\t'; }

std::optional<std::string> whole_file(const std::string& path) {
    const os::Handle handle = os::open_file(path, os::Access::read, os::Existence::open_existing);
    if (handle == os::invalid_handle) return std::nullopt;
    std::string text;
    std::array<char, 4096> buffer{};
    bool good = true;
    while (true) {
        const std::int64_t count = os::read_file(handle, buffer.data(), buffer.size());
        if (count < 0) good = false;
        if (count <= 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(count));
        if (text.size() > kLargestDaemonFile) {
            good = false;
            break;
        }
    }
    os::close_file(handle);
    if (!good) return std::nullopt;
    return text;
}

char folded(char c, bool single_byte) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 'A' && code <= 'Z') return static_cast<char>(code + 32);
    if (single_byte && ((code >= 192 && code <= 223) || (code >= 160 && code <= 175))) {
        return static_cast<char>(code + (code >= 192 ? 32 : 16));
    }
    return c;
}

// The text with its letters folded; the pairs inside an escape string ("&~"
// to " &") are double-byte characters, whose bytes are no letters.
std::string folded_text(std::string_view text, bool single_byte) {
    std::string result;
    result.reserve(text.size());
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!single_byte && !escaped && text.substr(i).starts_with("&~")) escaped = true;
        if (escaped) {
            const std::string_view step = text.substr(i, 2);
            result.append(step);
            if (step == " &") escaped = false;
            ++i;
            continue;
        }
        result.push_back(folded(text[i], single_byte));
    }
    return result;
}

}  // namespace

std::optional<std::vector<DaemonEntry>> daemon_entries(std::string_view text) {
    std::vector<DaemonEntry> entries;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() > kDaemonLineRoom) return std::nullopt;
        if (std::all_of(line.begin(), line.end(), is_separator)) continue;
        const auto split = std::find_if(line.begin(), line.end(), is_separator);
        if (split == line.end()) return std::nullopt;
        const auto name_length = static_cast<std::size_t>(split - line.begin());
        std::string_view address = line.substr(name_length + 1);
        while (!address.empty() && is_separator(address.front())) address.remove_prefix(1);
        while (!address.empty() && is_separator(address.back())) address.remove_suffix(1);
        if (name_length == 0 || address.empty()) return std::nullopt;
        entries.push_back({std::string(line.substr(0, name_length)), std::string(address)});
    }
    if (entries.empty()) return std::nullopt;
    return entries;
}

int32_t RDAEMN() {
    const RoutineTrace<kGeneralCommandsFlag> trace("extcom/RDAEMN");
    ExternalCommandRecord& state = external_commands();
    state.daemon_list.reset();
    std::optional<std::string> text = whole_file(std::string(kDaemonFileName));
    if (!text) {
        if (const std::optional<std::string> directory = os::get_environment(kDirectoryVariable); directory && !directory->empty()) {
            text = whole_file(*directory + "/" + std::string(kDaemonFileName));
        }
    }
    if (!text) return 1;
    state.daemon_list = daemon_entries(*text);
    // The lines split in the local bytes (an escape string holds blanks); the
    // parts are kept in the internal form, as the commands' own texts.
    if (state.daemon_list) {
        for (DaemonEntry& entry : *state.daemon_list) {
            entry.name = internal_text(entry.name);
            entry.address = internal_text(entry.address);
        }
    }
    return state.daemon_list ? 0 : 1;
}

bool DMNPTH(std::string_view service, std::string& address) {
    const RoutineTrace<kGeneralCommandsFlag> trace("extcom/DMNPTH");
    const ExternalCommandRecord& state = external_commands();
    if (!state.daemon_list) return false;
    for (const DaemonEntry& entry : *state.daemon_list) {
        if (!MBEQCI(std::string_view(entry.name).substr(0, kComparedName), service)) continue;
        address = entry.address;
        return true;
    }
    return false;
}

bool MBEQCI(std::string_view first, std::string_view second) {
    const RoutineTrace<kGeneralCommandsFlag> trace("extcom/MBEQCI");
    const bool single_byte = UQMBYT() == 0;
    const std::string one = folded_text(first, single_byte);
    const std::string other = folded_text(second, single_byte);
    const std::size_t common = std::min(one.size(), other.size());
    if (std::string_view(one).substr(0, common) != std::string_view(other).substr(0, common)) return false;
    const std::string_view longer =
        one.size() > other.size() ? std::string_view(one).substr(common) : std::string_view(other).substr(common);
    return std::all_of(longer.begin(), longer.end(), [](char c) { return c == ' '; });
}

}  // namespace krv
