// The version banners of the multi-location programs.
#include "database/project/backbone/banners.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "runtime/console/console.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

constexpr std::string_view kVersion = "2.3.0.0";
constexpr std::string_view kPlatform = "WINDOWS-NT 5.0";
constexpr std::string_view kBuildDate = "Nov 18 2004";

std::string banner(std::string_view program) {
    return "SOLTIRA Plant KORVAL Plurion" + std::string(program) + " Mk" + std::string(kVersion) + " (" +
           std::string(kPlatform) + ") (" + std::string(kBuildDate) + ")";
}

}  // namespace

void daemon_banner() { CONTXT("\n" + banner(" Daemon") + "\n"); }

void pending_file_banner() { CONTXT("\n" + banner(" Pendingfile Print") + "\n"); }

void daemon_usage() { CONTXT("usage: ostreld {start|stop} PROJECT_NAME \n"); }

void banner_text(std::span<char> text) { put_padded(text, banner("")); }

void banner_string(std::span<char> buffer) {
    if (buffer.empty()) return;
    const std::string value = banner("");
    const std::size_t n = std::min(value.size(), buffer.size() - 1);
    std::copy_n(value.begin(), n, buffer.begin());
    buffer[n] = '\0';
}

}  // namespace krv
