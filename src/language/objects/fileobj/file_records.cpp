// FILE as a text file: opened in an access mode, read and written a record
// or the whole file at a time through the text-file area, and closed.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/file_object.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/text_files.h"
#include "language/values/zizoz/value_operands.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/text/charset/char_modes.h"
#include "ui/forms/fmalert/alerts.h"
#include "ui/forms/iminit/start_picture.h"

namespace krv {
namespace {

// The most records FORFIL reads when the caller gives no limit; a longer file raises error 47.
constexpr int32_t kReadFileLimit = 10'000;

// Shared by FOOPEN and FOWFIL, whose messages differ only in the method named as text 2.
int32_t bad_mode(std::string_view method) {
    MRSNCH(1, "1", 1);
    MRSNCH(2, method, static_cast<int32_t>(method.size()));
    return ZEKCEO(kFileObjectModule, 7, true);
}

// The area's mode of an access-mode word or its abbreviation; 0 for none.
int32_t mode_of(std::string_view text) {
    std::vector<int32_t> words(text.begin(), text.end());
    // Where char is signed, a byte above 127 widens to a negative word. The mask restores it, so
    // -28 becomes 228.
    for (int32_t& word : words) word &= 0xFF;
    UPCINT(words);
    const std::string upper(words.begin(), words.end());
    struct Mode {
        std::string_view word;
        int32_t mode;
    };
    constexpr std::array<Mode, 4> kModes = {
        {{"READ", kTextFileRead}, {"WRITE", kTextFileNew}, {"OVERWRITE", kTextFileWrite}, {"APPEND", kTextFileAppend}}};
    for (const Mode& mode : kModes) {
        // The text must be the beginning of a word, in either case: "app" gives APPEND and "READS"
        // gives nothing. The four words start with different letters, so one letter is enough.
        // Empty text would match the first word and is ruled out explicitly.
        if (!upper.empty() && upper.size() <= mode.word.size() && mode.word.substr(0, upper.size()) == upper) {
            return mode.mode;
        }
    }
    return 0;
}

// The receiver's own method; its failure's token, or 0 when it went well.
int32_t invoke(std::string_view method, std::span<const int32_t> arguments) {
    int32_t answer = 0;
    if (ZEKMIN(method, arguments, static_cast<int32_t>(arguments.size()), answer) == 1) {
        // An answer nobody will use is deleted here, except when the method answered with its
        // receiver, which the caller still needs.
        if (answer != 0 && answer != arguments[0]) ZEKDVT(answer);
        return 0;
    }
    // This can also be 0, so a caller that needs an open file asks FOIOPN again after invoking
    // OPEN.
    return answer;
}

}  // namespace

bool replace_file_confirmed(std::string_view name) {
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    std::array<char, 256> text{};
    int32_t length = 0;
    MRMESN(kFileObjectModule, 10, text, length);
    // Only a plain yes replaces the file: any other answer counts as no.
    return FDSALR("CONFIRM", std::string_view(text.data(), static_cast<std::size_t>(std::clamp(length, 0, 256)))) ==
           kAlertYes;
}

namespace {

// Builds one record: the value's character words, 256 at most, and a closing line feed. A value
// that cannot be read gives a record holding the line feed alone.
std::vector<int32_t> words_of_value(int32_t token) {
    std::array<int32_t, 256> words{};
    int32_t count = 0;
    if (!ZEKGSV(token, words, static_cast<int32_t>(words.size()), count)) count = 0;
    std::vector<int32_t> text(words.begin(), words.begin() + std::clamp<int32_t>(count, 0, 256));
    text.push_back('\n');
    return text;
}

}  // namespace

int32_t FOOPEN(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOOPEN");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    const std::optional<std::string> text = tokens.size() > 1 ? px_string(tokens[1]) : std::nullopt;
    const int32_t mode = text ? mode_of(*text) : 0;
    // The mode is checked before CLOSE is invoked, so a wrong word leaves a file that is already
    // open as it was.
    if (mode == 0) return bad_mode("file.open()");
    const std::array<int32_t, 1> receiver{tokens[0]};
    // The object has room for one slot. Storing a new one over an open one would lose the only way
    // to close the earlier file.
    if (const int32_t failure = invoke("CLOSE", receiver); failure != 0) return failure;
    int32_t slot = 0;
    int32_t status = 0;
    TXFOPN(name, mode, false, 0, slot, status);
    // Mode kTextFileNew refuses an existing file. Where QSPLSH allows a question, a yes leads to a
    // second try with kTextFileWrite, whose status replaces the first; otherwise error 44 is
    // returned without an alert. When no question can be put, the status falls through to TXFERR
    // below.
    if (mode == kTextFileNew && status == kTextFileExists && QSPLSH() != 0) {
        if (!replace_file_confirmed(name)) return file_object_error(44, name, false);
        TXFOPN(name, kTextFileWrite, false, 0, slot, status);
    }
    if (status == 0) {
        ZEKSOR(tokens[0], "FILETOKEN", slot);
        return 0;
    }
    if (status == kTextFileNotFound) return file_object_error(9, name);
    // TXFERR reports the failure and 0 is returned, the same as after success. FILETOKEN stays
    // unset, and that is how callers can tell.
    TXFERR(name, 0, status);
    return 0;
}

int32_t FOCLOS(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOCLOS");
    int32_t slot = 0;
    // Closing a file that is not open does nothing, so the constructor and OPEN can invoke CLOSE
    // without asking first. The name is not checked either, since the slot alone is needed.
    if (tokens.empty() || !FOIOPN(tokens[0], slot)) return 0;
    int32_t status = 0;
    TXFCLS(slot, 0, status);
    // The slot is forgotten only once the area has closed it. After a failure the object keeps it,
    // and CLOSE can be tried again.
    if (status == 0) {
        ZEKUNS(ZEKGSM(tokens[0], "FILETOKEN"));
    } else {
        TXFERR("", slot, status);
    }
    return 0;
}

int32_t FORREC(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FORREC");
    int32_t slot = 0;
    if (tokens.empty()) return 0;
    if (!FOIOPN(tokens[0], slot)) return file_object_error(36, px_string_member(tokens[0], "NAME").value_or(""));
    std::vector<int32_t> line;
    int32_t status = 0;
    TXFREA(slot, line, status);
    // The end of the file is an unset string, which keeps it apart from an empty line, returned as
    // a string of no characters.
    if (status == kTextFileEnd) return nx_new_unset("STRING");
    if (status != 0) {
        TXFERR("", slot, status);
        return 0;
    }
    const int32_t result = ZEKCV(" ", 1, "STRING", 6, false);
    ZEKSSV(result, line, static_cast<int32_t>(line.size()));
    return result;
}

int32_t FOWREC(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOWREC");
    int32_t slot = 0;
    if (tokens.empty()) return 0;
    if (!FOIOPN(tokens[0], slot)) return file_object_error(37, px_string_member(tokens[0], "NAME").value_or(""));
    const std::vector<int32_t> text = words_of_value(tokens.size() > 1 ? tokens[1] : 0);
    int32_t status = 0;
    TXFWRI(slot, text, status);
    if (status != 0) TXFERR("", slot, status);
    return 0;
}

int32_t FORFIL(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FORFIL");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    int32_t limit = kReadFileLimit;
    double given = 0.0;
    if (tokens.size() > 1 && ZEKGRV(tokens[1], given)) {
        // The fraction is dropped and the range limited so that the cast is defined. With a limit
        // of 0 or less, the first record is already one too many.
        limit = static_cast<int32_t>(std::clamp(std::trunc(given), -1.0e9, 1.0e9));
    }
    const int32_t read = nx_new_string("READ");
    const std::array<int32_t, 2> open{tokens[0], read};
    const int32_t failure = invoke("OPEN", open);
    // The mode word was needed only for the call, and deleting it before the test covers both
    // outcomes.
    ZEKDVT(read);
    if (failure != 0) return failure;
    int32_t slot = 0;
    // The area has said why the file did not open.
    if (!FOIOPN(tokens[0], slot)) return 0;
    const int32_t lines = ZEKCV(" ", 1, "ARRAY", 5, false);
    std::vector<int32_t> line;
    for (int32_t index = 1;; ++index) {
        int32_t status = 0;
        TXFREA(slot, line, status);
        if (status == kTextFileEnd) break;
        if (status != 0) {
            TXFERR("", slot, status);
            ZEKDVT(lines);
            return 0;
        }
        // The end is tested before the limit, so a file of exactly that many records is read
        // whole. With a limit of 2, a two-line file ends on the third read, while a three-line
        // file arrives here with index 3 and raises error 47. The array filled so far is deleted,
        // not returned in part.
        if (index > limit) {
            ZEKDVT(lines);
            const std::string said = std::to_string(limit);
            MRSNCH(1, said, static_cast<int32_t>(said.size()));
            return ZEKCEO(kFileObjectModule, 47, false);
        }
        const int32_t text = ZEKCV(" ", 1, "STRING", 6, false);
        ZEKSSV(text, line, static_cast<int32_t>(line.size()));
        int32_t stored = 0;
        if (!ZEKRCE(lines, index, text, stored)) return stored;
    }
    const std::array<int32_t, 1> receiver{tokens[0]};
    if (const int32_t closing = invoke("CLOSE", receiver); closing != 0) return closing;
    return lines;
}

int32_t FOWFIL(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOWFIL");
    std::string name;
    int32_t error = 0;
    if (tokens.size() < 3) return 0;
    if (!FOISET(tokens[0], name, error)) return error;
    const std::string mode = px_string(tokens[1]).value_or("");
    // Only the reading mode is refused here, by its first letter, which none of the writing modes
    // shares. Other wrong words, and an unset mode, are left for OPEN to reject.
    if (!mode.empty() && (mode[0] == 'R' || mode[0] == 'r')) return bad_mode("file.writefile()");
    int32_t slot = 0;
    // This has to be asked before OPEN, which closes and reopens the file. A file that was open
    // beforehand stays open in the new mode at the end, and one opened only for this call is
    // closed again.
    const bool was_open = FOIOPN(tokens[0], slot);
    const std::array<int32_t, 2> open{tokens[0], tokens[1]};
    if (const int32_t failure = invoke("OPEN", open); failure != 0) return failure;
    if (!FOIOPN(tokens[0], slot)) return 0;
    int32_t index = 0;
    int32_t element = 0;
    // The first call restarts the array's cursor and the later ones move it on. Unset elements are
    // skipped, so they write no empty lines.
    for (bool more = ZEKNAI(tokens[2], true, false, index, element); more;
         more = ZEKNAI(tokens[2], false, false, index, element)) {
        int32_t text = element;
        bool converted = false;
        if (px_type(element) != "STRING") {
            const std::array<int32_t, 1> value{element};
            // An element of another type is written as the text its own STRING method gives. If
            // that call does not succeed, the element is passed over and the writing goes on.
            if (ZEKMIN("STRING", value, 1, text) != 1) continue;
            converted = true;
        }
        int32_t status = 0;
        TXFWRI(slot, words_of_value(text), status);
        // Only a string made for this element is deleted; an element that was a string already
        // still belongs to the caller's array. Doing it before the status test frees it on the
        // failure path too.
        if (converted) ZEKDVT(text);
        if (status != 0) {
            TXFERR("", slot, status);
            return 0;
        }
    }
    if (!was_open) {
        const std::array<int32_t, 1> receiver{tokens[0]};
        if (const int32_t closing = invoke("CLOSE", receiver); closing != 0) return closing;
    }
    return 0;
}

int32_t FOLNUM(std::span<const int32_t> tokens, int32_t& count, int32_t& error) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOLNUM");
    const int32_t exists = FOEXST(tokens, count, error);
    // FOEXST answers with an error or a boolean. The error is passed on as it is, and the boolean
    // is a temporary that is deleted once read.
    if (px_type(exists) == "ERROR") return exists;
    bool found = false;
    ZEKGBV(exists, found);
    ZEKDVT(exists);
    if (!found) return file_object_error(9, px_string_member(tokens[0], "NAME").value_or(""));
    int32_t slot = 0;
    std::string name;
    int32_t line = 0;
    bool flag = false;
    if (FOIOPN(tokens[0], slot) && TXFQOX(slot, "FILELINE", name, line, flag)) return nx_new_real(line);
    // The file exists but is not open, or the area has no line for it, so the number is unset
    // instead of 0.
    return nx_new_unset("REAL");
}

}  // namespace krv
