// The values the schematic reference database holds for a comparator
// element, found by key among the (key, value) pairs its reader gives.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "checks/compare/reference_readers.h"
#include "database/access/getattlib/getter_statuses.h"
#include "database/access/getattlib_cmp/comparator_family.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/changes/krvdblib/ppoint_reads.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/interface/tree_calls.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/memory/memory_areas.h"
#include "system/memory/scratch_area.h"
#include "system/text/name_codes.h"
#include "system/text/numbers/number_text.h"
#include "system/text/text_helpers.h"

namespace krv {
namespace {

constexpr int32_t kItem = name_code("SCITEM");
constexpr int32_t kPipeline = name_code("SCPIPE");
constexpr int32_t kLink = name_code("SCLINK");
constexpr int32_t kConnection = name_code("SCCONN");
constexpr int32_t kLabel = name_code("CLABEL");
constexpr int32_t kLinkOfConnection = name_code("CLINK");
constexpr int32_t kNotANumber = 10;
constexpr int32_t kNoSuchKey = 15;
constexpr std::size_t kKeyCharacters = 6;
constexpr int32_t kValueCharacters = 1000;
constexpr int32_t kLabelIndexCharacter = 2;  // the third character, from 0
constexpr int32_t kDigitZero = 48;

std::string key_text(int32_t key) {
    std::array<int32_t, kKeyCharacters> words{};
    int32_t length = 0;
    HSHTXT(key, words, static_cast<int32_t>(words.size()), length);
    std::string text;
    for (int32_t i = 0; i < std::clamp(length, 0, static_cast<int32_t>(words.size())); ++i)
        text += static_cast<char>(words[static_cast<std::size_t>(i)]);
    return text;
}

std::string string_of(int32_t list, int32_t k, int32_t most) {
    std::string text(static_cast<std::size_t>(most), ' ');
    int32_t characters = 0;
    HGETS1(list, k, text, characters);
    text.resize(static_cast<std::size_t>(std::clamp(characters, 0, most)));
    return text;
}

// The element's value text of the key, or the status that ends the look-up.
int32_t value_of(GetterElement element, int32_t type, int32_t key, std::string& value) {
    const ppoint_reads::StackKeeper kept;
    const int32_t area = CMSPAR();
    if (area <= 0) return getter_status::not_answered;
    const ScratchElement list(InArea{area}, 0, 0);
    if (list.element() == 0) return getter_status::not_answered;
    void (*reader)(std::span<const int32_t, 2>, int32_t, int32_t, int32_t&) = nullptr;
    if (type == kItem) reader = RFGTIT;
    if (type == kPipeline) reader = RFGTPL;
    if (type == kLink) reader = RFGTLK;
    if (type == kConnection) reader = RFGTCN;
    if (reader == nullptr) return getter_status::not_answered;
    // The readers read the current element.
    if (!go_to_reference(element)) return getter_status::not_answered;
    int32_t status = 0;
    reader(element, 0, list.element(), status);
    if (status != 0) return status;
    const std::string wanted = key_text(key);
    const int32_t pairs = HQLNSA(list.element()) / 2;
    for (int32_t k = 1; k <= pairs; ++k) {
        const std::string stored = string_of(list.element(), 2 * k - 1, static_cast<int32_t>(kKeyCharacters));
        if (TXTEQU(stored, wanted) == 1) {
            value = string_of(list.element(), 2 * k, kValueCharacters);
            return 0;
        }
    }
    return kNoSuchKey;
}

// The number a value text holds, when the text is that number alone.
bool number_alone(std::string_view text, float& value) {
    const std::size_t end = text.find_last_not_of(' ');
    if (end == std::string_view::npos) return false;
    const std::string_view trimmed = text.substr(0, end + 1);
    if (trimmed.find(' ') != std::string_view::npos) return false;
    return TXTTOR(trimmed, value);
}

}  // namespace

void QPIDT(GetterElement element, int32_t type, int32_t key, std::span<int32_t> text, int32_t& length,
           int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cmp/QPIDT");
    length = 0;
    std::string value;
    status = value_of(element, type, key, value);
    if (status != 0) return;
    const std::size_t taken = std::min(value.size(), text.size());
    std::transform(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(taken), text.begin(),
                   [](char c) { return static_cast<int32_t>(static_cast<unsigned char>(c)); });
    length = static_cast<int32_t>(taken);
}

void QPIDR(GetterElement element, int32_t type, int32_t key, float& value, int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cmp/QPIDR");
    value = 0.0F;
    std::string text;
    status = value_of(element, type, key, text);
    if (status != 0) return;
    if (!number_alone(text, value)) {
        value = 0.0F;
        status = kNotANumber;
    }
}

void QPILR(GetterElement element, int32_t type, int32_t key, std::span<float> values, int32_t& count,
           int32_t& status) {
    const RoutineTrace<kDatabaseAccessFlag> trace("getattlib_cmp/QPILR");
    count = 0;
    status = 0;
    if (type != kItem) {
        status = getter_status::not_answered;
        return;
    }
    const ppoint_reads::StackKeeper kept;
    if (!go_to_reference(element)) {
        status = getter_status::not_answered;
        return;
    }
    std::fill(values.begin(), values.end(), 0.0F);
    bool beyond_room = false;
    for (int32_t direction = kDbDirectionFromStart;; direction = kDbDirectionForward) {
        DFINDI(direction, kTypeAttribute, kConnection, kConnection);
        if (db_last_error() != 0) break;  // the end of the members, or none
        std::array<int32_t, 4> label{};
        int32_t characters = static_cast<int32_t>(label.size());
        DGETA(kLabel, label, characters);
        if (db_last_error() != 0) characters = 0;
        db_clear_error();
        const int32_t c = characters > kLabelIndexCharacter ? label[kLabelIndexCharacter] : 0;
        if (c > kDigitZero) {
            const int32_t m = c - kDigitZero;
            std::array<int32_t, 2> link{};
            DGETF(kLinkOfConnection, link);
            db_clear_error();
            if (static_cast<std::size_t>(m) > values.size()) {
                // The label names a value past the caller's room.
                beyond_room = true;
            } else {
                float value = 0.0F;
                QPIDR(link, kLink, key, value, status);
                values[static_cast<std::size_t>(m - 1)] = value;
                count = std::max(count, m);
            }
        }
        DRETUR();
    }
    db_clear_error();
    MRSHSH(1, key);
    if (beyond_room) {
        status = getter_status::too_small;
    } else if (status == 0 && count == 0) {
        status = kNoSuchKey;
    }
}

}  // namespace krv
