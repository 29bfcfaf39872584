// The modelling library's host message routine: each message on a line of
// its own, naming the element being modelled, and in the log file for the
// first ten messages of the module's life.
#include <string>

#include "database/changes/element_names.h"
#include "graphics/drawlist/build/element_model.h"
#include "graphics/drawlist/drawlist_start.h"
#include "runtime/output/channels.h"
#include "runtime/trace/routine_trace.h"
#include "system/process/log_file.h"

namespace krv {
namespace {

constexpr int32_t kModellerMessagesLogged = 10;
constexpr std::size_t kModellerLogLength = 120;

int32_t& logged_count() {
    static int32_t count = 0;
    return count;
}

std::string_view cut(std::string_view piece, int32_t length) {
    return piece.substr(0, length < 0 ? 0 : std::min(piece.size(), static_cast<std::size_t>(length)));
}

std::string element_name(std::span<const int32_t, 2> reference) {
    std::array<char, 121> text{};
    int32_t length = 0;
    UTNAME(reference, text, length);
    return std::string(text.data(), static_cast<std::size_t>(std::max(length, 0)));
}

}  // namespace

void EROVX4(int32_t& /*severity*/, std::string_view /*module*/, int32_t /*module_length*/, int32_t& /*code*/,
            std::string_view text, int32_t text_length) {
    const RoutineTrace<kGeneralCommandsFlag> trace("build/EROVX4");
    const std::string_view message = cut(text, text_length);
    std::array<int32_t, 2> reference{};
    GTGMRF(reference);
    const bool named = reference != std::array<int32_t, 2>{};
    const std::string name = named ? element_name(reference) : std::string();
    const std::string words = std::to_string(reference[0]) + "/" + std::to_string(reference[1]);
    std::string line(message);
    if (named) line += " ( =" + words + " " + name + " )";
    OCTEXT(line);
    OCFLSH();

    int32_t& count = logged_count();
    if (count > kModellerMessagesLogged) return;
    ++count;
    if (count > kModellerMessagesLogged) {
        SYLOGW("[Subsequent OVX messages not recorded]");
        return;
    }
    std::string log_line = std::string(message) + " (=" + words + " " + name + ")";
    if (log_line.size() > kModellerLogLength) log_line.resize(kModellerLogLength);
    SYLOGW(log_line);
}

}  // namespace krv
