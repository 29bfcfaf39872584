#include "database/project/adminlib/listing_support.h"

#include <algorithm>
#include <array>
#include <map>

#include "database/access/getattlib/typed_getters.h"
#include "database/kernel/control/change_counter.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/muvo_mrb/database_type_codes.h"
#include "database/project/sysdblib/kept_position.h"
#include "database/project/sysdblib/slot_walk.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv::listing {
namespace {

constexpr int32_t kWrapIndent = 7;
constexpr std::size_t kDescriptionRoom = 256;

int32_t line_column() { return QUNQPS() - 1; }

}  // namespace

bool option_is(std::string_view option, std::string_view word) {
    const auto end = option.find_last_not_of(' ');
    const std::string_view trimmed = end == std::string_view::npos ? std::string_view() : option.substr(0, end + 1);
    return trimmed == word;
}

bool option_in(std::string_view option, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return option_is(option, word); });
}

bool option_begins_all(std::string_view option) { return option.substr(0, 3) == "ALL"; }

void pad_to(int32_t step) {
    int32_t column = 0;
    QADSPC(step, line_column(), column);
}

void wrapped_names(const std::vector<std::string>& names, int32_t step) {
    if (names.empty()) {
        QADMSG(169, 43);
        return;
    }
    const int32_t width = TTYQWD();
    for (const std::string& name : names) {
        const int32_t column = line_column();
        if (column > kWrapIndent && column + static_cast<int32_t>(name.size()) > width) {
            QADNL();
            QADNC(' ', kWrapIndent);
        }
        QADCHS(name);
        pad_to(step);
    }
}

// The names a listing has read, kept while the databases' change count and
// openings stand: a listing of users names the same few teams again for
// each user. Only names read whole with no kernel error standing are kept,
// and none while a trace is on, which shows every read.
struct KeptNames {
    bool on = true;
    uint64_t changes = 0;
    uint64_t openings = 0;
    std::map<ElementWords, std::string> names;
};

KeptNames& kept_names() {
    static KeptNames made;
    return made;
}

// A listing meets a few hundred elements; past this many the names go.
constexpr std::size_t kMostKeptNames = 4096;

KeptNames* usable_kept_names() {
    KeptNames& kept = kept_names();
    if (!kept.on || db_memos_hidden_by_trace() || db_last_error() != 0) return nullptr;
    if (kept.changes != db_change_total() || kept.openings != db_openings() || kept.names.size() >= kMostKeptNames) {
        kept.names.clear();
        kept.changes = db_change_total();
        kept.openings = db_openings();
    }
    return &kept;
}

std::string stored_name_of(std::span<const int32_t, 2> element) {
    KeptNames* kept_by_listing = usable_kept_names();
    const ElementWords key{element[0], element[1]};
    if (kept_by_listing != nullptr) {
        if (const auto found = kept_by_listing->names.find(key); found != kept_by_listing->names.end()) {
            return found->second;
        }
    }
    std::string name;
    {
        const KeptPosition kept;
        if (is_null_reference(element) || !reach(element)) return {};
        name = current_name();
    }
    if (kept_by_listing != nullptr && !name.empty() && db_last_error() == 0) kept_by_listing->names.emplace(key, name);
    return name;
}

void set_kept_names(bool on) {
    kept_names().on = on;
    kept_names().names.clear();
}

std::string name_less(std::span<const int32_t, 2> element, std::size_t characters) {
    const std::string stored = stored_name_of(element);
    return stored.size() > characters ? stored.substr(characters) : std::string();
}

std::string current_name_less(std::size_t characters) {
    const std::string stored = current_name();
    return stored.size() > characters ? stored.substr(characters) : std::string();
}

bool current_attribute_text(int32_t attribute, std::size_t room, std::string& text) {
    text.clear();
    const ElementWords element = current_element();
    std::vector<int32_t> words(room);
    int32_t length = 0;
    int32_t status = 0;
    GATTXT(element, current_type(), attribute, 0, words, length, status);
    if (status != 0) return false;
    const auto count = static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(room)));
    for (std::size_t i = 0; i < count; ++i) text.push_back(static_cast<char>(words[i] & 0xFF));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return true;
}

void description_line(bool blank_line_first, bool end_line) {
    // A stored text: read straight from the element, not through the getters.
    std::array<char, kDescriptionRoom> field{};
    int32_t characters = 0;
    DGETS(name_code("DESC"), field, characters);
    if (take_kernel_error() != 0) return;
    std::string text(field.data(), static_cast<std::size_t>(std::clamp<int32_t>(characters, 0, kDescriptionRoom)));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty()) return;
    if (blank_line_first) {
        QADNL();
        QADAS1(' ');
    }
    QADMSQ(582, 63);
    QADCHS(text);
    if (end_line) QADNL();
}

void right_in_three(int32_t number) {
    if (number >= 0 && number < 10) QADCHL("  ", 2);
    else if (number >= 10 && number < 100) QADAS1(' ');
    QADI1(number);
}

std::string database_type_word(int32_t index) {
    std::array<int32_t, 6> words{};
    int32_t length = 0;
    HSHTXT(DTYPCD(index), words, static_cast<int32_t>(words.size()), length);
    std::string text;
    for (int32_t i = 0; i < std::clamp<int32_t>(length, 0, 6); ++i) text.push_back(static_cast<char>(words[static_cast<std::size_t>(i)]));
    return text;
}

std::vector<std::string> related_names(RelationList list, std::span<const int32_t, 2> element, int32_t type,
                                       std::size_t less) {
    constexpr std::size_t kRelationRoom = 1001;
    // Only the count the list gives is read: the room needs no clearing.
    std::array<int32_t, 2 * kRelationRoom> words;
    int32_t count = 0;
    int32_t error = 0;
    list(element, type, words, count, error);
    std::vector<std::string> names;
    const auto pairs = static_cast<std::size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(kRelationRoom)));
    for (std::size_t i = 0; i < pairs; ++i) {
        const ElementWords related{words[2 * i], words[2 * i + 1]};
        if (std::string name = name_less(related, less); !name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::vector<ElementWords> references_of(const std::vector<int32_t>& words, int32_t count) {
    std::vector<ElementWords> references;
    const auto pairs = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), words.size() / 2);
    for (std::size_t i = 0; i < pairs; ++i) references.push_back({words[2 * i], words[2 * i + 1]});
    return references;
}

}  // namespace krv::listing
