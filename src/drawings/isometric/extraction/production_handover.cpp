// The hand-over of a finished transfer file: the user transfer file in text
// form, the cut-list hand-over file, the pre- and post-processor commands and
// production, and the transfer work file deleted after.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "drawings/isometric/extraction/drawing_module.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/extraction/run_files.h"
#include "drawings/isometric/extraction/transfer_texts.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/iso_util/iso_texts.h"
#include "drawings/isometric/options/iso_options.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/submode_lifecycle.h"
#include "drawings/isometric/transfer_text/transfer_text.h"
#include "module/logical_words.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/files/file_utilities.h"
#include "system/memory/memory_areas.h"
#include "system/process/command_run.h"
#include "system/process/system_queries.h"

namespace krv {
namespace {

constexpr int32_t kUserFileIncomplete = 482;
constexpr int32_t kNoFormatFile = 285;
constexpr int32_t kHandOverOpen = 283;
constexpr int32_t kHandOverWrite = 284;
constexpr int32_t kPipesFailed = 161;
// Width of the blank-filled buffer handed to SYUNQT; the blanks left over are trimmed from the
// file name.
constexpr std::size_t kUniqueChars = 20;

bool message_level_on() {
    int32_t level = 0;
    GTLMES(level);
    return is_true_word(level);
}

void close_message_file() {
    int32_t status = 0;
    MESCLS(status);
}

}  // namespace

std::vector<int32_t> counted_text(std::string_view text) {
    // One word more than the characters, to make room for the count: "AB" takes three words.
    std::vector<int32_t> words(text.size() + 1);
    text_to_counted(text, words);
    return words;
}

void reopen_message_file() {
    int32_t status = 0;
    // Opened for appending, so the messages written before the file was closed stay in it.
    MESOPN(counted_text(ISOOPT().messageFileName.text()), kMessageFileAppend, status);
}

void delete_return_records() {
    IsoSharedRecord& shared = iso_shared();
    if (shared.returnFileArea != 0) HDLTAR(shared.returnFileArea);
    // Both fields are reset, so a second call does not delete the same area again and no root is
    // left pointing into it.
    shared.returnFileArea = 0;
    shared.returnFileRoot = 0;
}

void delete_transfer_work_file() {
    IsoSharedRecord& shared = iso_shared();
    // A token of 0 or less means there is no work file. The token is reset after the deletion
    // whatever its status, so a repeated call does nothing.
    if (shared.transferToken <= 0) return;
    int32_t status = 0;
    FUDEL(shared.transferToken, status);
    shared.transferToken = kNoFileToken;
}

void run_processor_commands(const std::array<IsoName, kIsoProcessorCommands + 1>& commands) {
    // Commands are numbered from 1 and entry 0 of the array is passed over, which is why the array
    // is one longer than the number of commands.
    for (int32_t k = 1; k <= kIsoProcessorCommands; ++k) {
        const IsoName& command = commands[static_cast<std::size_t>(k)];
        if (command.count <= 0) continue;
        // The stored count is cut to the capacity, so it cannot lead the call past the end of the
        // characters.
        SYCOMX(command.chars, std::min(command.count, command.capacity()));
    }
}

// Adds the cut-list part to the open user file: a keyword line, the name of the format file, then
// that file's lines. Status is written only on failure, so the caller must set it to 0 first, as
// GETYSO does.
void IPPGET(int32_t token, int32_t& status) {
    std::array<char, 121> format{};
    int32_t length = 0;
    CFMTFN(format, length);
    const std::string name = trimmed_text(std::string_view(format.data(), static_cast<std::size_t>(std::max(length, int32_t{0}))));
    bool ok = FHWLIN(token, "IPPCUTP") && FHWLIN(token, name);
    if (ok) {
        int32_t in = 0;
        int32_t open_status = 0;
        FIOXST(counted_text(name), kFileModeRead, in, kUserTransferFileType, open_status);
        if (open_status != 0) {
            FLERRM(open_status);
            MSGERR(kNoFormatFile);
            ok = false;
        } else {
            std::array<char, kTransferLineChars> line{};
            int32_t n = 0;
            while (ok && FHRLIN(in, line, n)) {
                // Empty lines of the format file are dropped. The first failed write ends the
                // loop, and the format file is still closed after it.
                if (n > 0) ok = FHWLIN(token, std::string_view(line.data(), static_cast<std::size_t>(n)));
                // Blanked before the next read, so a shorter line carries nothing over from a
                // longer one.
                line.fill(' ');
            }
            int32_t close_status = 0;
            FICLU(in, close_status);
        }
    }
    // A format file that cannot be opened gives two messages, 285 for the file itself and then 482
    // for the incomplete user file.
    if (!ok) {
        status = 2;
        MSGERR(kUserFileIncomplete);
    }
}

void GETYSO(int32_t& status) {
    IsoSharedRecord& shared = iso_shared();
    const IsoOptions& options = ISOOPT();
    status = 0;
    int32_t switched = 0;
    // The work file has to be readable before TRFTXT copies from it.
    FISWIT(shared.transferToken, kFileModeRead, switched);
    int32_t user = 0;
    int32_t open_status = 0;
    FIONEW(counted_text(options.fileNames[0].text()), kFileModeNewWrite, user, kUserTransferFileType, open_status);
    if (switched != 0 || open_status != 0) {
        if (open_status != 0) FLERRM(open_status);
        // When both calls failed, the status of the user file's opening is the one returned.
        status = open_status != 0 ? open_status : switched;
        return;
    }
    int32_t code = 0;
    TRFTXT(shared.transferToken, user, code);
    if (code > 0) {
        MSGERR(kCopyErrorBase + code);
        status = code;
    } else {
        // The cut-list part is added only after the transfer text was copied without an error
        // code.
        IPPGET(user, status);
    }
    // Reached after a good or a failed copy alike, so both files are closed in either case.
    FISWIT(shared.transferToken, kFileModeClosed, switched);
    int32_t close_status = 0;
    FICLU(user, close_status);
}

namespace {

// The writer and the deleter both build the name here, so the deletion finds the file only while
// SYUNQT gives the same text as it did at the writing.
std::string cut_list_handover_name() {
    std::string unique(kUniqueChars, ' ');
    SYUNQT(unique);
    return std::string(kCutListHandOver) + trimmed_text(unique);
}

}  // namespace

void delete_cut_list_handover() {
    int32_t status = 0;
    FIDEL(counted_text(cut_list_handover_name()), status);
}

void CUTWKF(int32_t mode, const std::array<std::string, 3>& texts, int32_t& status) {
    status = 0;
    std::array<std::string, 3> lines;
    // Mode 0 takes the three lines from the options: the message file name, the cut-pipe file name
    // or OFF, and the format file name. Any other mode takes the caller's texts in the same order.
    if (mode == 0) {
        const IsoOptions& options = ISOOPT();
        lines[0] = options.messageFileName.text();
        lines[1] = is_true_word(options.cutPipeFileSet) ? options.cutPipeFileName.text() : "OFF";
        std::array<char, 121> format{};
        int32_t length = 0;
        CFMTFN(format, length);
        lines[2] = std::string(format.data(), static_cast<std::size_t>(std::max(length, int32_t{0})));
    } else {
        lines = texts;
        if (trimmed_text(lines[1]) == "OFF") lines[1] = "OFF";
    }
    // The texts are data lines: one holding a line break would add a line.
    const bool broken = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find_first_of("\n\r") != std::string::npos;
    });
    const std::string name = cut_list_handover_name();
    int32_t token = 0;
    int32_t open_status = 0;
    FIDEL(counted_text(name), open_status);  // replaced, never appended to
    if (!broken) FIONEW(counted_text(name), kFileModeNewWrite, token, 17, open_status);
    if (broken || open_status != 0) {
        if (open_status != 0) FLERRM(open_status);
        ERRFTL(kHandOverOpen);
        status = 1;
        return;
    }
    bool written = true;
    // After one failed write the remaining lines are not tried, and a failed close below counts as
    // a failed write too.
    for (const std::string& line : lines) written = written && FHWLIN(token, trimmed_text(line));
    int32_t close_status = 0;
    FICLU(token, close_status);
    if (!written || close_status != 0) {
        ERRFTL(kHandOverWrite);
        status = 1;
    }
}

// Runs the whole hand-over in a fixed order: user file, pre-processor commands, cut-list
// hand-over, production, post-processor commands, deletion of the work file. The work file must
// last until the end, since the user file is made from it.
void PROCEX() {
    IsoSharedRecord& shared = iso_shared();
    IsoOptions& options = ISOOPT();
    delete_return_records();
    const bool logging = message_level_on();
    if (is_true_word(shared.runStopped)) {
        if (logging) {
            close_message_file();
            reopen_message_file();
        }
        return;
    }
    if (is_true_word(options.fileSet[10])) {
        int32_t status = 0;
        GETYSO(status);
        // Without a complete user file nothing is produced, and the transfer work file is kept.
        if (status != 0) return;
    }
    if (is_true_word(shared.checkOnly)) {
        // A check run produces nothing. Setting the flag makes a later call take the early return
        // above for as long as it stays set.
        shared.runStopped = kRoutineTrue;
        if (logging) close_message_file();
    } else {
        std::array<char, kDrawingCommandLength> command{};
        int32_t length = 0;
        // Starts as a failure, so the commands and production run only when TQVMOD itself reports
        // 0.
        int32_t status = 1;
        TQVMOD(command, length, status);
        // Closed before the commands and production run; the hand-over file passes on this file's
        // name in its first line.
        if (logging) close_message_file();
        if (status == 0) {
            SYECHO();
            run_processor_commands(options.preProcessor);
            int32_t cut_status = 0;
            // Written before production starts, as the file is meant to be read there.
            CUTWKF(0, {}, cut_status);
            TALVGO();
            if (!is_true_word(shared.allPipesKept)) ERRFTL(kPipesFailed);
            if (logging) close_message_file();
            run_processor_commands(options.postProcessor);
        }
    }
    // Logging was read once at the start, so the file is opened again exactly when this call has
    // closed it.
    if (logging) reopen_message_file();
    delete_transfer_work_file();
}

}  // namespace krv
