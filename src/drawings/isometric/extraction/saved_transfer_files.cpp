// Production from a saved text transfer file: its records imported into a new
// transfer work file, the message file it names opened, the cut-list names it
// carries handed over, and the drawing module run on it.
#include <algorithm>
#include <array>
#include <string>

#include "drawings/isometric/extraction/drawing_module.h"
#include "drawings/isometric/extraction/generation_run.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/extraction/run_files.h"
#include "drawings/isometric/extraction/transfer_file.h"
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
#include "system/files/file_names.h"
#include "runtime/trace/routine_trace.h"

namespace krv {
namespace {

// Runs production as a chain of steps in which the first failure skips the rest. PROCTF checks
// that there is something to run, then calls PUTYSO between the pre- and post-processor commands.
// PUTYSO keeps the outcome in failure, tested before each step, and a single block near its end
// reports it and tidies up. The message file is shared state: it may be switched to the one the
// saved file names, and is closed before the drawing module runs, so PROCTF opens it again
// afterwards.
constexpr int32_t kNoSavedFile = 286;
constexpr int32_t kSavedNoMessageFile = 193;
constexpr int32_t kSavedFileNamed = 504;
constexpr int32_t kMessageFileFailed = 505;
constexpr int32_t kWorkFileFailed = 506;
constexpr int32_t kSavedFileFailed = 507;
constexpr int32_t kRecordLineFailed = 508;
constexpr int32_t kProductionFailed = 509;
constexpr int32_t kKindUnreadable = 485;
constexpr std::size_t kNameChars = 120;
constexpr int32_t kHeaderLines = 10;

void name_insert(std::string_view name) { MRSNCH(1, name, static_cast<int32_t>(name.size())); }

// The message file's name of the saved file's -105 record and its
// continuations, up to its first blank; false, with the line's number, when
// a line's kind cannot be read.
bool saved_message_file(int32_t token, std::string& name, int32_t& bad_line) {
    // True with an empty name means that the file was read without finding a name; PUTYSO decides
    // what to do then.
    name.clear();
    std::array<char, kTransferLineChars> buffer{};
    int32_t length = 0;
    int32_t number = 0;
    bool collecting = false;
    while (true) {
        // Blanked before each read so that the tail of a longer earlier line cannot be taken for
        // part of the name.
        buffer.fill(' ');
        if (!FHRLIN(token, buffer, length)) return true;
        ++number;
        // Header lines have no kind to read, but they are counted, so bad_line is a line number in
        // the file itself.
        if (number <= kHeaderLines) continue;
        const std::string_view line(buffer.data(), static_cast<std::size_t>(std::clamp<int32_t>(length, 0, kTransferLineChars)));
        int32_t kind = 0;
        if (line.size() < 6 || !line_type(line, kind)) {
            bad_line = number;
            return false;
        }
        if (kind == kTransferEndType) return true;
        if (kind == -105) {
            collecting = true;
        } else if (kind != kTransferContinuationType) {
            // Once the name has started, a record of another kind ends it; before that, such
            // records are passed over.
            if (collecting) return true;
            continue;
        }
        if (!collecting) continue;
        // Each line carries 13 characters after the six of its kind. A 20-character name takes 13
        // from the -105 line and 7 from its continuation, and the blank after them ends it. A
        // carriage return counts as a blank, and the name stops at 120 characters.
        for (std::size_t c = 6; c < 6 + 13; ++c) {
            const char ch = buffer[c] == '\r' ? ' ' : buffer[c];
            if (ch == ' ' || name.size() >= kNameChars) return true;
            name.push_back(ch);
        }
    }
}

}  // namespace

void PUTYSO(std::span<const int32_t> name) {
    IsoSharedRecord& shared = iso_shared();
    IsoOptions& options = ISOOPT();
    const std::string saved_name = counted_to_text(name);
    int32_t level = 0;
    GTLMES(level);
    const bool logging = is_true_word(level);
    // The message file in use at the start, needed to fall back on, to compare with and to put
    // back.
    const std::string kept = options.messageFileName.text();

    // 0 means not open; the failure block closes the saved file only when this is set.
    int32_t saved = 0;
    int32_t failure = 0;  // the message of the step that failed
    int32_t bad_line = 0;
    int32_t status = 0;
    int32_t work = 0;
    FIOPEN(counted_text(shared.transferFileName.text()), kFileModeNewWrite, work, kTransferFileType, status);
    if (status != 0) {
        FLERRM(status);
        failure = kWorkFileFailed;
    } else {
        shared.transferToken = work;
        FIOXST(name, kFileModeRead, saved, kUserTransferFileType, status);
        if (status != 0) {
            FLERRM(status);
            saved = 0;
            failure = kSavedFileFailed;
        }
    }
    if (failure == 0) {
        int32_t code = 0;
        int32_t line = 0;
        TXTTRF(work, saved, false, code, line);
        if (code != 0) {
            MSGERR(kCopyErrorBase + code);
            if (code == transfer_code::line_read && line > kHeaderLines) {
                bad_line = line;
                failure = kRecordLineFailed;
            } else {
                failure = code == transfer_code::binary_write ? kWorkFileFailed : kSavedFileFailed;
            }
        }
    }
    std::string message_file;
    // The import has already read through the file, so it is switched to reading again before the
    // search for the name. If FHSWIT gives false, the name stays empty, as for a file that carries
    // none.
    if (failure == 0 && FHSWIT(saved, "READ") && !saved_message_file(saved, message_file, bad_line)) {
        MSGERR(kKindUnreadable);
        failure = kRecordLineFailed;
    }
    if (failure == 0) {
        std::array<std::string, 3> names;
        bool found = false;
        TXTCUT(saved, names, found);
        int32_t cut_status = 0;
        CUTWKF(-1, names, cut_status);
        // Without a name, the message file already in use serves; if there is none, production
        // stops.
        if (message_file.empty()) {
            if (logging) {
                message_file = kept;
            } else {
                ERRFTL(kSavedNoMessageFile);
                // kProductionFailed marks a cause already reported, so the failure block adds only
                // the closing message.
                failure = kProductionFailed;
            }
        }
    }
    if (failure == 0) {
        // When the saved file names the file already open, closing and opening are skipped and
        // writing just goes on.
        const bool same = logging && message_file == kept;
        if (!same) {
            int32_t closed = 0;
            MESCLS(closed);
            const std::vector<int32_t> counted = counted_text(message_file);
            const bool exists = FIQXST(counted);
            // An existing file is added to, not replaced.
            MESOPN(counted, exists ? kMessageFileAppend : kMessageFileNew, status);
            if (status != 0) {
                name_insert(message_file);
                FLERRM(status);
                MSGERR(kMessageFileFailed);
                // The option is put back before reopen_message_file, which is given no name.
                options.messageFileName.assign(kept);
                if (logging) reopen_message_file();
                failure = kProductionFailed;
            } else {
                write_message_file_heading();
            }
        }
        if (failure == 0) {
            name_insert(saved_name);
            MESWRT(kIsoMessageModule, kSavedFileNamed, 0);
            MESWNL();
            // If no message file was in use, logging is switched on and the new file becomes the
            // current one. If one was, the option keeps its name, although this run's messages
            // went to the other file.
            if (!logging) {
                STLMES(kRoutineTrue);
                options.messageFileNew = 0;
                options.messageFileName.assign(message_file);
            } else if (!same) {
                options.messageFileName.assign(kept);
            }
        }
    }
    if (failure != 0) {
        if (failure == kRecordLineFailed) {
            MRSINT(1, bad_line);
            MSGERR(kRecordLineFailed);
        } else if (failure != kProductionFailed) {
            MSGERR(failure);
        }
        if (saved != 0) FICLU(saved, status);
        delete_transfer_work_file();
        name_insert(saved_name);
        MSGERR(kProductionFailed);
        return;
    }
    int32_t closed = 0;
    // The message file, the work file and the saved file are all closed before TALVGO runs the
    // drawing module; the work file is deleted only after it returns.
    MESCLS(closed);
    FISWIT(work, kFileModeClosed, status);
    FICLU(saved, status);
    TALVGO();
    delete_transfer_work_file();
}

void PROCTF(std::span<const int32_t> name) {
    const RoutineTrace<kIsometricExtractionFlag> trace("isolib/PROCTF");
    IsoOptions& options = ISOOPT();
    delete_return_records();
    // The first word of a counted name is its length, so an empty span and a length of 0 both
    // count as no name.
    const bool named = !name.empty() && name[0] > 0;
    // Without a name the run still goes on when the last pre-processor entry is filled.
    if (options.preProcessor[kIsoProcessorCommands].count <= 0 && !named) {
        ERRFTL(kNoSavedFile);
        return;
    }
    std::array<char, kDrawingCommandLength> command{};
    int32_t length = 0;
    // Starts as a failure, and any status but 0 ends the run before a processor command has been
    // started.
    int32_t status = 1;
    TQVMOD(command, length, status);
    if (status != 0) return;
    run_processor_commands(options.preProcessor);
    // PUTYSO returns no result, so the post-processor commands run after a failed production too.
    PUTYSO(name);
    run_processor_commands(options.postProcessor);
    int32_t level = 0;
    // Read only now because PUTYSO may have switched logging on.
    GTLMES(level);
    if (is_true_word(level)) reopen_message_file();
    delete_transfer_work_file();
}

}  // namespace krv
