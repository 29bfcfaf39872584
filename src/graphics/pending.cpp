// ---- Segment graphics ----------------------------------------------------------------
// The graphics managers are not built: every call is kept as a line of the
// call log, and a segment exists while the log holds its definition after
// its last deletion.
#include <cstdio>
#include <string>

#include "graphics/segment_graphics.h"

namespace krv {
namespace {

void log_call(std::string line) { segment_call_log().push_back(std::move(line)); }

std::string number_text(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value) + 0.0);
    return text;
}

}  // namespace

std::vector<std::string>& segment_call_log() {
    static std::vector<std::string> log;
    return log;
}

int32_t GLXIST(int32_t segment) {
    const std::string deleted = "GLDELE " + std::to_string(segment);
    const auto& log = segment_call_log();
    for (auto line = log.rbegin(); line != log.rend(); ++line) {
        if (*line == deleted) return 0;
        if (line->starts_with("GLDFSG ") && line->ends_with(" " + std::to_string(segment))) return 1;
    }
    return 0;
}

void GLDELE(int32_t segment) { log_call("GLDELE " + std::to_string(segment)); }
void GLGOTO(int32_t segment) { log_call("GLGOTO " + std::to_string(segment)); }
void GLDFSG(int32_t kind, int32_t segment) {
    log_call("GLDFSG " + std::to_string(kind) + " " + std::to_string(segment));
}
void GLMK(std::span<const float, 3> point, std::string_view text) {
    log_call("GLMK " + number_text(point[0]) + " " + number_text(point[1]) + " " + number_text(point[2]) + " " +
             std::string(text));
}
void GLSMAT(std::span<const float, 16> matrix) {
    std::string line = "GLSMAT";
    for (const float value : matrix) line += " " + number_text(value);
    log_call(line);
}

}  // namespace krv
