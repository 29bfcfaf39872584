#include "ui/forms/fmdebug/debug_output.h"

#include <array>
#include <cstdio>

#include "runtime/output/channels.h"
#include "system/memory/memory_areas.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"

namespace krv::debug_output {

DebugChannel::DebugChannel() {
    OCPUSH();
    OCSEL("DEBUG");
}

DebugChannel::~DebugChannel() { static_cast<void>(OCPOP()); }

void put(std::string_view text) {
    if (!text.empty()) OCMEST("$S", text);
}

void end_line() { OCMES("$/"); }

std::string right(int64_t value, int32_t width) {
    std::string digits = std::to_string(value);
    if (static_cast<int32_t>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), ' ');
    return digits;
}

std::string fixed_real(float value, int32_t width, int32_t decimals) {
    std::array<char, 64> buffer{};
    const int n = std::snprintf(buffer.data(), buffer.size(), "%*.*f", width, decimals, static_cast<double>(value));
    return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(std::min<int>(n, 63))) : std::string();
}

int32_t word(int32_t element, int32_t n) {
    return HQEXST(element) && n >= 1 && n <= HQLNIR(element) ? HGETI1(element, n) : 0;
}

std::string text(int32_t element, int32_t n) { return forms_string(element, n); }

std::string kind_name(int32_t kind) {
    std::string name(forms_kind_name(kind));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

}  // namespace krv::debug_output
