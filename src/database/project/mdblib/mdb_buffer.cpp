/*
 * Settles the size of the database buffer and passes configuration values to the kernel. The size
 * is in words and comes from up to three sources, each later one replacing the earlier: the
 * default, the module's buffer element, then the environment. MDBBUF checks the result against the
 * system limits and converts it to pages only when it asks for more.
 */
#include "database/project/mdblib/mdb_buffer.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/project/files/db_element_fields.h"
#include "database/project/muvo_mrb/kernel_configuration.h"
#include "database/project/sysdblib/session_values.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/trace_flags.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/system_parameters.h"
#include "system/text/environment_text.h"
#include "system/text/name_codes.h"

namespace krv {

namespace {

constexpr int32_t kPageWords = 512;

// The module element's buffer size in words; none without a buffer element.
std::optional<int64_t> module_buffer_size() {
    const ElementWords& words = session_values().module;
    if (words[0] == 0 && words[1] == 0) return std::nullopt;
    const DB_Element module{DB_Ref(words[0], words[1])};
    for (DB_Element member = module->mrbFirstMember(); !member.isNull(); member = member->mrbNext()) {
        if (is_element_of_type(member, name_code("RBUFF"))) {
            // The first RBUFF member decides. Widening before the multiplication matters: a BUFS
            // of 3,000,000 gives 3,000,000,000, too large for 32 bits.
            return static_cast<int64_t>(dbele_integer(member, name_code("BUFS"))) * 1000;
        }
    }
    db_clear_error();
    return std::nullopt;
}

// MUVOBUF when it holds an integer and nothing else.
std::optional<int64_t> environment_buffer_size() {
    std::array<char, 64> text{};
    if (SYGENV("MUVOBUF", text) == 0) return std::nullopt;
    std::string value(text.data(), text.size());
    // Trailing blanks must go, since the parse below has to end exactly at the end of the value.
    // An all-blank text becomes empty.
    value.erase(value.find_last_not_of(' ') + 1);
    if (value.empty()) return std::nullopt;
    int64_t size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return size;
}

int64_t wanted_size() {
    int64_t size = kDefaultBufferSize;
    if (const auto module = module_buffer_size()) size = *module;
    if (const auto environment = environment_buffer_size()) size = *environment;
    return size;
}

}  // namespace

void MDBBUF() {
    int32_t smallest = 0;
    int32_t largest = 0;
    IPARAM(system_parameter::kSmallestBuffer, smallest);
    IPARAM(system_parameter::kLargestBuffer, largest);
    const int64_t size = wanted_size();
    if (size < smallest || size > largest) {
        // The size is squeezed into 32 bits for the message only; the range test above used the
        // full value.
        MRSINT(1, size > INT32_MAX ? INT32_MAX : size < INT32_MIN ? INT32_MIN : static_cast<int32_t>(size));
        MRSINT(2, smallest);
        MRSINT(3, largest);
        ERROR(1, 40, true);
        return;
    }
    if (trace_flag<kDatabaseAccessFlag>() != 0) {
        MTRTXT("Asking for buffer size of " + std::to_string(size), "", true);
    }
    // A size up to the default makes no request. Above it, whole pages are asked for: 6,000,000
    // words give 11,718, the remainder being dropped.
    if (size > kDefaultBufferSize) DINCIP(static_cast<int32_t>(size / kPageWords));
}

void MDCNFG(int32_t junk_token, int32_t incore_words, int32_t max_databases) {
    // Codes and values are paired by index, so both arrays must keep the same order.
    const std::array<int32_t, 3> codes{kConfigureJunkToken, kConfigureIncoreWords, kConfigureMaxDatabases};
    const std::array<int32_t, 3> values{junk_token, incore_words, max_databases};
    DBCNFG(codes, values, 3);
}

}  // namespace krv
