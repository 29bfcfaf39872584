// File utilities on open tokens: closes, switches, copies, line and byte
// reads, and the open with a name in the internal format.
#include "system/files/file_utilities.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "system/text/charset/character_set.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "support/narrow.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/file_types.h"
#include "system/files/typed_files.h"
#include "system/process/error_exit.h"
#include "system/text/charset/char_modes.h"
#include "system/text/charset/code_pages.h"
#include "system/files/file_errors.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/misc_conversions.h"
#include "system/text/text_utilities.h"

namespace krv {
namespace {

constexpr std::size_t kLineBytes = 1000;
constexpr std::size_t kLocalNameBytes = 1024;
constexpr int32_t kLargestCopyBlock = 512;

// The block size of a direct-access layout ("DB,BL 512"); 512 when it cannot be read.
int32_t block_size(std::string_view layout) {
    int32_t size = kLargestCopyBlock;
    const std::size_t at = layout.find("BL ");
    if (at == std::string_view::npos) return size;
    const std::string_view digits = layout.substr(at + 3);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    return error == std::errc() && end != digits.data() ? size : kLargestCopyBlock;
}

void copy_records(int32_t from_token, int32_t to_token, int32_t type, int32_t size, int32_t& status) {
    std::array<int32_t, kLargestCopyBlock> record{};
    for (int32_t number = 1;; ++number) {
        if (!FHRREC(from_token, number, record, size)) {
            if (!file_status().starts_with("EOF")) status = FLERRN(" ", kReadAccess, from_token, type);
            return;
        }
        if (!FHWREC(to_token, number, record, size)) {
            status = FLERRN(" ", kReadAccess, to_token, type);
            return;
        }
    }
}

void copy_whole_file(int32_t from_token, int32_t to_token, int32_t type, int32_t& status) {
    const bool copied = FHSWIT(from_token, "CLOSED") && FHSWIT(to_token, "CLOSED") &&
                        FHCOPY(from_token, to_token) && FHSWIT(from_token, "READ") &&
                        FHSWIT(to_token, "APPEND");
    if (!copied) status = FLERRN(" ", kReadAccess, from_token, type);
}

bool east_asian_edition() { return UQFMBT() || UQFMBK() || UQFMBJ() || UQFMBC(); }

}  // namespace

void FICLU(int32_t token, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FICLU");
    status = 0;
    if (token < 1) {
        if (trace_flag<kFilelibFlag>() >= 4) MTRINT("Token already closed ", token, true);
        return;
    }
    close_typed(token, "KEEP", status);
}

void FUDEL(int32_t token, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FUDEL");
    close_typed(token, "DELETE", status);
}

void FISWIT(int32_t token, int32_t mode, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FISWIT");
    status = 0;
    if (FHSWIT(token, access_word(mode, 6))) return;
    status = 5;
    file_error_record().values[1] = token;
}

bool FHFNDC(std::string_view name, std::string_view status_words, std::string_view type_words,
            int32_t& token) {
    std::array<char, kLocalNameBytes> local{};
    std::string_view converted = name;
    if (multibyte_edition() || UQSBYT() >= 1) {
        int32_t written = 0;
        if (multibyte_edition()) {
            std::vector<int32_t> words(std::min(name.size(), kLocalNameBytes));
            TXTINT(name, words);
            written = CHMBIL(words, local);
        } else {
            written = TXTLCP(name, static_cast<int32_t>(trim_right(name).size()), local);
        }
        converted = std::string_view(local.data(), static_cast<std::size_t>(std::clamp<int32_t>(written, 0, kLocalNameBytes)));
    }
    return FHFIND(converted, status_words, type_words, token);
}

void FICPY(int32_t from_token, int32_t to_token, int32_t type, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FICPY");
    const std::string_view layout = file_type_layout(type);
    if (!layout.starts_with("DB")) {
        copy_whole_file(from_token, to_token, type, status);
        return;
    }
    const int32_t size = block_size(layout);
    if (size > kLargestCopyBlock) {
        SYFATL("FICPY DB with BLOCK>512");
        return;
    }
    copy_records(from_token, to_token, type, size, status);
}

void FSIN(int32_t token, std::span<int32_t> text, int32_t& count, int32_t& status) {
    const RoutineTrace<-kFilelibFlag> trace("filelib/FSIN");
    status = 0;
    count = 0;
    std::array<char, kLineBytes> line{};
    int32_t length = 0;
    if (!FHRLIN(token, line, length) && !file_status().starts_with("RSE")) {
        status = FLERRN(" ", kReadAccess, token, 0);
        return;
    }
    if (length < 1) return;
    const std::string_view local(line.data(), static_cast<std::size_t>(std::min<int32_t>(length, kLineBytes)));
    int32_t delivered = 0;
    if (multibyte_edition()) {
        delivered = CHMBLI(local, text);
    } else if (UQSBYT() >= 1) {
        delivered = CHSBLI(local, text);
    } else {
        delivered = TXTINT(local, text);
        const auto words = std::span<const int32_t>(text).first(static_cast<std::size_t>(delivered));
        if (east_asian_edition() && std::any_of(words.begin(), words.end(), [](int32_t c) { return c > 127; })) {
            MSSAGE(41, 340, true);
            return;
        }
    }
    count = std::clamp<int32_t>(delivered, 0, narrow<int32_t>(text.size()));
}

bool FHRBYT(int32_t token, std::span<std::byte> bytes, int32_t n) { return FHRBUF(token, bytes, n); }

bool FHWBYT(int32_t token, std::span<const std::byte> bytes, int32_t n) { return FHWBUF(token, bytes, n); }

}  // namespace krv
