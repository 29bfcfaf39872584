#include "geometry/modeller/gm_forms_output.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/modeller/gm_cc_messages.h"
#include "geometry/modeller/gm_forms_values.h"
#include "geometry/modeller/gm_output.h"
#include "system/text/fixed_text.h"

namespace krv {

namespace {

// The name's words, when the count the caller gives lies within the array.
// The count arrives without the array's size, so it is checked here before
// any word is read.
std::optional<std::string> file_name(std::span<const int32_t> words, int32_t n, std::string_view prefix) {
    if (n < 0 || static_cast<std::size_t>(n) > words.size()) {
        gm_refuse_index(prefix, 2);
        return std::nullopt;
    }
    return gm_form_text(words.first(static_cast<std::size_t>(n)));
}

}  // namespace

void GMQVER(std::span<int32_t, 20> text) {
    const std::string version = gm_QueryVersion();
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = i < version.size() ? static_cast<unsigned char>(version[i]) : int32_t{' '};
    }
}

void GMFLIS(std::span<const int32_t> name, int32_t n) {
    if (const auto path = file_name(name, n, "GMFLIS/gm_FileListing")) gm_FileListing(*path);
}

void GMFLSX() { gm_FileListingClose(); }
void GMOALL() { gm_OutputAllObjects(); }
void GMOALB() { gm_OutputAllObjectsBrief(); }
void GMOTRE(int32_t item) { gm_OutputTree(item); }
void GMOTRB(int32_t item) { gm_OutputTreeBrief(item); }
void GMOITM(int32_t object) { gm_OutputObject(object); }
void GMDOFC(int32_t item, int32_t flag) { gm_DebugOutputFacetData(item, flag > 0); }

void GMFLOG(std::span<const int32_t> name, int32_t n) {
    if (const auto path = file_name(name, n, "GMFLOG/gm_FileLogging")) gm_FileLogging(*path);
}

void GMFLGX() { gm_FileLoggingClose(); }
void GMDBUG(int32_t level) { gm_DebugSetLevel(level); }
void GMDEIF() { gm_DebugEmulateInternalFault(); }
void GMMLEV(int32_t level) { gm_MonitoringSetLevel(level); }
void GMMOUT() { gm_MonitoringOutput(); }

void GMMOFL(std::span<const int32_t> name, int32_t n) {
    if (const auto path = file_name(name, n, "GMMOFL/gm_MonitoringOutputToFile")) gm_MonitoringOutputToFile(*path);
}

void GMMINI() { gm_MonitoringInitialise(); }
void GMMMEM() { gm_MonitoringMemory(); }
int32_t GMQMUO(int32_t object) { return gm_QueryMemoryUseByObject(object); }
int32_t GMQMUT(int32_t item) { return gm_QueryMemoryUseByTree(item); }
int32_t GMQMUF() { return gm_QueryMemoryUseFull(); }

void GMQVTX(std::span<char> text, int32_t length) {
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, int32_t{0})));
    put_padded(text.first(n), gm_QueryVersion());
}

}  // namespace krv
