// FILE: its definition, its constructor, the checks every method starts
// with, and the properties of the named file.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "language/macro/command_engine.h"
#include "language/macro/macro_objects.h"
#include "language/macro/macro_variables.h"
#include "language/objects/file_object.h"
#include "language/objects/pxlib/px_values.h"
#include "language/objects/system_objects.h"
#include "language/objects/text_files.h"
#include "language/values/zizoz/value_operands.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/file_tokens.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/number_text.h"
#include "system/text/path_utilities.h"

namespace krv {
namespace {

// The name of the failing file is said in at most this many characters.
constexpr std::size_t kSaidName = 60;

// Tabs and other white space are left alone. Text of blanks only returns early, because substr
// throws when its start is npos. For "  a b " the start is 2 and the last position 4, so 4 - 2 + 1
// gives the three characters "a b".
std::string trimmed_text(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return std::string(text.substr(start, text.find_last_not_of(' ') - start + 1));
}

std::string answer_of(std::span<const char> field) { return std::string(trim_right(view_of(field))); }

}  // namespace

// The name goes in as text 1 before the error is raised. The error's token comes back, and the
// methods return it as their answer in place of a value.
int32_t file_object_error(int32_t number, std::string_view name, bool alert) {
    MRSNCH(1, name, static_cast<int32_t>(name.size()));
    return ZEKCEO(kFileObjectModule, number, alert);
}

int32_t file_layer_failure(std::string_view name) {
    const std::string said(name.substr(0, kSaidName));
    MRSNCH(1, said, static_cast<int32_t>(said.size()));
    // FLSTXT takes no argument and speaks for the file layer's current status, so a failure has to
    // be reported here before another file call is made.
    const std::string text = trimmed_text(FLSTXT());
    MRSNCH(2, text, static_cast<int32_t>(text.size()));
    return ZEKCEO(kFileObjectModule, 8, true);
}

// Trims the NAME member and checks it. An unset or blank name raises error 46; on false, error
// holds the token to return. The name is overwritten even when the check fails, and error is left
// untouched on success.
bool FOISET(int32_t file, std::string& name, int32_t& error, std::size_t limit) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOISET");
    name = trimmed_text(px_string_member(file, "NAME").value_or(""));
    if (name.empty()) {
        MRSNCH(1, "FILE", 4);
        error = ZEKCEO(kFileObjectModule, 46, true);
        return false;
    }
    // A name is used whole or not at all: a cut one, or one cut at a zero
    // byte by the system, could name another file.
    if (name.size() > limit || name.find('\0') != std::string::npos) {
        // No file call has failed at this point, so the status is set by hand for
        // file_layer_failure to put into words. Length is tested first: a name that is both too
        // long and holds a zero byte is reported as FTL.
        FHSETS(name.size() > limit ? "FTL" : "BFN");
        error = file_layer_failure(name);
        return false;
    }
    return true;
}

// On false the caller can return answer as it stands: 0 when there is no receiver at all,
// otherwise the token of the error FOISET raised.
bool receiver_name(std::span<const int32_t> tokens, std::string& name, int32_t& answer) {
    answer = 0;
    return !tokens.empty() && FOISET(tokens[0], name, answer);
}

// A number in FILETOKEN is not proof of an open file, so the text-file area is asked about it too.
// If the area does not know the slot, the member is unset and later calls stop at the first test.
// Slot is 0 whenever the answer is false.
bool FOIOPN(int32_t file, int32_t& slot) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOIOPN");
    slot = 0;
    const std::optional<double> held = px_real_member(file, "FILETOKEN");
    if (!held) return false;
    // The clamp comes before the cast because converting a double outside the range of int32_t is
    // undefined. 3.9 becomes slot 3, and 5e12 becomes 1000000, which is then put to the area like
    // another number.
    slot = static_cast<int32_t>(std::clamp(std::trunc(*held), -1.0e6, 1.0e6));
    std::string name;
    int32_t token = 0;
    bool flag = false;
    if (TXFQOX(slot, "FHTOKEN", name, token, flag)) return true;
    ZEKUNS(ZEKGSM(file, "FILETOKEN"));
    slot = 0;
    return false;
}

int32_t FOSPRP(std::string_view name, std::string_view keyword) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOSPRP");
    std::array<char, 300> answer{};
    if (!FOINFO(name, keyword, answer)) {
        // For SORT alone the status FIU still yields an answer, the string FILE. With another
        // keyword the same status raises the file layer's error.
        if (keyword == "SORT" && file_status() == "FIU") return nx_new_string("FILE");
        return file_layer_failure(name);
    }
    return nx_new_string(answer_of(answer));
}

int32_t new_file_object(std::string_view name) {
    const int32_t text = nx_new_string(name);
    const std::array<int32_t, 1> arguments{text};
    int32_t token = 0;
    ZEKCVV(" ", 1, "FILE", 4, false, arguments, 1, token);
    // The constructor stores the characters in NAME and not this token, so the temporary string
    // can go as soon as the call is over.
    ZEKDVT(text);
    return token;
}

int32_t FONEW(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FONEW");
    if (tokens.empty()) return 0;
    const std::array<int32_t, 1> receiver{tokens[0]};
    int32_t answer = 0;
    // The receiver may still hold an open file. If closing it fails with an error token, that
    // token is returned and the old NAME stays.
    if (ZEKMIN("CLOSE", receiver, 1, answer) != 1 && answer != 0) return answer;
    // Unsetting first means that a missing or blank argument leaves the object without a name
    // instead of with its previous one. FOISET then answers error 46 when the object is used.
    ZEKUNS(ZEKGSM(tokens[0], "NAME"));
    const std::string name = tokens.size() > 1 ? trimmed_text(px_string(tokens[1]).value_or("")) : std::string();
    if (!name.empty()) px_set_string(ZEKGSM(tokens[0], "NAME"), name);
    return tokens[0];
}

// Answers with the member's own token, whereas FOSTRG makes a new string from its text.
int32_t FONAME(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FONAME");
    return tokens.empty() ? 0 : ZEKGSM(tokens[0], "NAME");
}

int32_t FOSTRG(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOSTRG");
    return tokens.empty() ? 0 : nx_new_string(px_string_member(tokens[0], "NAME").value_or(""));
}

// An unset name and an empty one both answer false without raising an error, so a caller can test
// an object before using the methods that insist on a name.
int32_t FOSET(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOSET");
    if (tokens.empty()) return 0;
    return nx_new_boolean(!px_string_member(tokens[0], "NAME").value_or("").empty());
}

int32_t FOISOP(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOISOP");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    int32_t slot = 0;
    return nx_new_boolean(FOIOPN(tokens[0], slot));
}

int32_t FOAMOD(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOAMOD");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    int32_t slot = 0;
    // A file that is not open is an ordinary answer here and not an error.
    if (!FOIOPN(tokens[0], slot)) return nx_new_string("CLOSED");
    std::string ignored;
    int32_t mode = 0;
    bool flag = false;
    // The result of the call needs no test: if it leaves mode at 0, the range check below answers
    // CLOSED.
    TXFQOX(slot, "MODE", ignored, mode, flag);
    constexpr std::array<std::string_view, 4> kModes = {"OVERWRITE", "WRITE", "APPEND", "READ"};
    // Modes count from 1 and the table from 0, so mode 3 picks entry 2, APPEND. The order of the
    // words must follow the area's mode numbers.
    return nx_new_string(mode >= 1 && mode <= 4 ? kModes[static_cast<std::size_t>(mode - 1)] : "CLOSED");
}

int32_t FOEXST(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOEXST");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    std::array<char, 300> found{};
    if (FHSRCH(name, found)) return nx_new_boolean(true);
    // Only these two statuses count as a plain no. Another failure leaves the question open and
    // comes back as an error, which FOLNUM tells apart from the boolean by its type.
    if (file_status() == "FNF" || file_status() == "DNF") return nx_new_boolean(false);
    return file_layer_failure(name);
}

int32_t FOSIZE(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOSIZE");
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    std::array<char, 64> size_text{};
    int32_t size = 0;
    // The size arrives as text and must parse as a whole int32_t before it is handed out as a
    // real.
    if (!FOINFO(name, "SIZE", size_text) || !TXTTOI(answer_of(size_text), size)) return file_layer_failure(name);
    return nx_new_real(size);
}

namespace {

// Shared path of the methods that differ only in their keyword: the name is checked first, then
// FOSPRP makes the string or the error.
int32_t property(std::span<const int32_t> tokens, std::string_view keyword) {
    std::string name;
    int32_t answer = 0;
    if (!receiver_name(tokens, name, answer)) return answer;
    return FOSPRP(name, keyword);
}

}  // namespace

int32_t FOFNAM(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOFNAM");
    return property(tokens, "FULLNAME");
}

int32_t FOOWNR(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOOWNR");
    return property(tokens, "OWNER");
}

int32_t FOTYPE(std::span<const int32_t> tokens, int32_t&, int32_t&) {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOTYPE");
    return property(tokens, "SORT");
}

void FOINI() {
    const RoutineTrace<kLibrariesFlag> trace("fileobj/FOINI");
    // The engine keeps definitions for good: a second start of the library
    // in one process finds them there.
    if (ZEKSDX("FILE")) return;
    // ZEKDMB is given no object name, so the members have to be defined between this call and
    // ZEKEDO. The methods below name FILE themselves and follow once the definition is complete.
    ZEKDFO("FILE");
    ZEKDMB("NAME", "STRING");
    ZEKDMB("FILETOKEN", "REAL");
    ZEKEDO();
    struct Method {
        std::string_view name;
        std::string_view arguments;
        FileMethod* routine;
    };
    // The arguments leave out the receiver: WRITEFILE lists two, and FOWFIL gets three tokens.
    // Overloads are separate rows sharing one routine, so FORFIL finds out from the token count
    // whether a limit was given. The size must match the rows: one row too many does not compile,
    // and one too few would register an empty entry with a null routine.
    constexpr std::array<Method, 31> kMethods = {{
        {"FILE", "STRING", FONEW},        {"ACCESSMODE", "", FOAMOD},     {"CLOSE", "", FOCLOS},
        {"COPY", "STRING", FOCOPY},       {"COPY", "FILE", FOCOPY},       {"DELETEFILE", "", FODEL},
        {"DIRECTORY", "", FODIR},         {"DTM", "", FODTM},             {"ENTRY", "", FONTRY},
        {"EXISTS", "", FOEXST},           {"FILES", "", FOSUBF},          {"FULLNAME", "", FOFNAM},
        {"ISOPEN", "", FOISOP},           {"LINENUMBER", "", FOLNUM},     {"MOVE", "STRING", FOMOVE},
        {"MOVE", "FILE", FOMOVE},         {"NAME", "", FONAME},           {"OPEN", "STRING", FOOPEN},
        {"OWNER", "", FOOWNR},            {"PATH", "", FOPATH},           {"PATHNAME", "", FOPTHN},
        {"READFILE", "", FORFIL},         {"READFILE", "REAL", FORFIL},   {"READRECORD", "", FORREC},
        {"SET", "", FOSET},               {"SIZE", "", FOSIZE},           {"STRING", "", FOSTRG},
        {"SUBDIRS", "", FOSUBD},          {"TYPE", "", FOTYPE},           {"WRITEFILE", "STRING,ARRAY", FOWFIL},
        {"WRITERECORD", "STRING", FOWREC},
    }};
    for (const Method& method : kMethods) zek_define_method(method.name, "FILE", method.arguments, method.routine);
}

}  // namespace krv
