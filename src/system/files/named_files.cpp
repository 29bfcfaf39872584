// The file utilities that open and delete files named by counted texts.
#include "system/files/file_utilities.h"

#include <string>

#include "runtime/trace/routine_trace.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_names.h"
#include "system/files/file_types.h"
#include "system/files/file_tokens.h"
#include "system/files/typed_files.h"
#include "system/files/file_errors.h"

namespace krv {
namespace {

constexpr std::size_t kNameBytes = 120;
constexpr std::size_t kReadNameBytes = 128;
constexpr int32_t kReadFileType = 54;
constexpr int32_t kSharedModify = 306;
constexpr int32_t kReadOnlyAccess = 7;

// The local name of a counted name. A name too long for the field fails with
// the file layer's FTL rather than being cut: the cut name could name another
// file.
bool local_name(std::span<const int32_t> name, std::size_t limit, int32_t mode, int32_t type, std::string& local,
                int32_t& status) {
    if (counted_local_name(name, limit, local)) return true;
    status = FLERRN(" ", mode, 0, type);
    return false;
}

// The open of a named file with "NEW," or "OLD," before the access and
// sharing words.
void open_named(std::span<const int32_t> name, int32_t mode, int32_t type, std::string_view existence,
                std::string_view retry, std::string_view type_extra, int32_t& token, int32_t& status) {
    std::string local;
    if (!local_name(name, kNameBytes, mode, type, local, status)) return;
    const std::string words = access_word(mode, 8) + sharing_word(mode);
    const std::string status_words = std::string(existence) + words;
    const std::string retry_words = retry.empty() ? std::string() : std::string(retry) + words;
    const std::string type_words = layout_words(type) + std::string(type_extra);
    open_typed({local, status_words, retry_words, type_words, mode, type}, token, status);
}

}  // namespace

void FIOPEN(std::span<const int32_t> name, int32_t mode, int32_t& token, int32_t type, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FIOPEN");
    token = 0;
    if (!open_allowed(mode, type, {2, 3}, status)) return;
    open_named(name, mode, type, "NEW,", "OLD,", {}, token, status);
}

void FIONEW(std::span<const int32_t> name, int32_t mode, int32_t& token, int32_t type, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FIONEW");
    token = 0;
    if (!open_allowed(mode, type, {2, 3, 5}, status)) return;
    open_named(name, mode, type, "NEW,", {}, {}, token, status);
}

void FIOXST(std::span<const int32_t> name, int32_t mode, int32_t& token, int32_t type, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FIOXST");
    token = 0;
    if (!open_allowed(mode, type, {}, status)) return;
    const bool read_only = mode == kSharedModify || mode % 100 == kReadOnlyAccess;
    open_named(name, mode, type, "OLD,", {}, read_only ? ",READONLY" : "         ", token, status);
}

void GETFIL(int32_t& token, std::span<const int32_t> name) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/GETFIL");
    std::string local;
    int32_t status = 0;
    if (!local_name(name, kReadNameBytes, kReadAccess, kReadFileType, local, status)) {
        FLERRM(status);
        return;
    }
    open_typed({local, "OLD,READ", {}, layout_words(kReadFileType), kReadAccess, kReadFileType}, token, status);
    if (status == 0) return;
    FLERRM(status);
}

void FIDEL(std::span<const int32_t> name, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FIDEL");
    status = 0;
    std::string local;
    if (!local_name(name, kNameBytes, 0, 0, local, status)) return;
    if (FHDELT(local)) return;
    status = FLERRN(local.empty() ? std::string_view(" ") : std::string_view(local), 0, 0, 0);
}

}  // namespace krv
