// Configuring the kernel: the environment's switches, the user, the callbacks
// and the parameters, then the start.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "database/kernel/control/control_record.h"
#include "database/kernel/control/kernel_control.h"
#include "database/kernel/control/kernel_tracing.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/kernel_name_codes.h"
#include "database/kernel/pages/page_frames.h"
#include "platform/os/environment.h"
#include "runtime/console/console.h"
#include "system/text/word_packing.h"

namespace krv {
namespace {

constexpr int32_t kUnknownParameter = 60;
constexpr int32_t kNoUpperLimit = std::numeric_limits<int32_t>::max();
constexpr int32_t kNoLowerLimit = std::numeric_limits<int32_t>::min();

// A record address keeps a chunk's word offset in 12 bits: on a longer page
// no chunk could start at the words beyond.
constexpr int32_t kLargestPageSize = 4096;
// Ten times the frames the module asks for; at the largest page size they
// would hold 1.6 GB.
constexpr int32_t kMostIncorePages = 100000;

// A configuration parameter: its key, where its value goes (none for those
// that are only checked), its accepted range and the error outside it.
struct Parameter {
    int32_t key;
    int32_t Db5Settings::*setting;
    int32_t lowest;
    int32_t highest;
    int32_t error;
};
constexpr std::array<Parameter, 12> kParameters{{
    {kDbKeyPageSize, &Db5Settings::page_size, 512, kLargestPageSize, 63},
    {kDbKeyIncorePages, &Db5Settings::incore_pages, 60, kMostIncorePages, 62},
    {kDbKeyTableSize, &Db5Settings::table_size, 512, kNoUpperLimit, 64},
    {kDbKeyLookupSize, &Db5Settings::lookup_size, 10, 100000, 68},
    {kDbKeyStackDepth, &Db5Settings::stack_depth, 10, 100, 69},
    {kDbKeyStackCount, &Db5Settings::stack_count, 10, 1000, 70},
    {kDbKeyJunkToken, &Db5Settings::junk_token, kNoLowerLimit, kNoUpperLimit, 0},
    {kDbKeyMaxDatabases, nullptr, 10, 3000, 71},
    {kDbKeyMaxFiles, nullptr, kNoLowerLimit, kNoUpperLimit, 0},
    {kDbKeyMaxTemplates, nullptr, kNoLowerLimit, kNoUpperLimit, 0},
    {kDbKeyExtraA, nullptr, kNoLowerLimit, kNoUpperLimit, 0},
    {kDbKeyExtraB, nullptr, kNoLowerLimit, kNoUpperLimit, 0},
}};

// A switch set only by the exact text "ON", announced on standard output.
bool switched_on(std::string_view variable, std::string_view announcement) {
    const std::optional<std::string> setting = os::get_environment(variable);
    if (!setting || *setting != "ON") return false;
    console_output_line(announcement);
    return true;
}

// Walks the pairs into settings; false with the error of the first pair that
// is refused.
bool read_parameters(std::span<const int32_t> keys, std::span<const int32_t> values,
                     Db5Settings& settings) {
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const auto parameter = std::find_if(kParameters.begin(), kParameters.end(),
                                            [&](const Parameter& p) { return p.key == keys[i]; });
        if (parameter == kParameters.end()) {
            DbNameText name;
            db_set_error(kUnknownParameter, "5C:Parameter given is %s", db1_dehash(keys[i], name));
            return false;
        }
        if (values[i] < parameter->lowest || values[i] > parameter->highest) {
            db_set_error(parameter->error);
            return false;
        }
        if (parameter->setting != nullptr) settings.*(parameter->setting) = values[i];
    }
    return true;
}

}  // namespace

bool db5_configure(std::span<const int32_t> keys, std::span<const int32_t> values, int32_t count,
                   std::string_view user_name, int32_t user_number, DbTraceCallback trace,
                   DbPendingErrorCallback pending_error, DbDiscFullCallback disc_full) {
    db5_clear_tracing();
    if (const std::optional<std::string> setting = os::get_environment("DB_TRACE")) {
        db5_set_tracing_from_text(*setting);
    }
    Db5Control& control = db5_control();
    control.frame_trampling = switched_on("DB_TRAMPLE", "Morbeck frame trampling switched on");
    control.always_merge = switched_on("DB_MERGE", "Morbeck always merge switched on");

    if (user_name.size() > static_cast<std::size_t>(kDb5UserNameCharacters)) {
        db_set_error(kDb5UserNameTooLong);
        return false;
    }
    std::array<int32_t, kDb5UserNameWords> user_words{};
    const int32_t word_count = PACKTX(user_name, user_words);

    DbCallbacks& callbacks = db_callbacks();
    callbacks.db_trace_callback = trace;
    callbacks.db_pending_error_callback = pending_error;
    callbacks.db_disc_full_callback = disc_full;

    const std::size_t pairs = static_cast<std::size_t>(std::max(count, 0));
    Db5Settings settings;
    if (!read_parameters(keys.first(std::min(pairs, keys.size())),
                         values.first(std::min(pairs, values.size())), settings)) {
        return false;
    }
    return db5_init(user_words, word_count, user_number, settings);
}

}  // namespace krv
