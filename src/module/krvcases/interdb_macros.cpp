// The inter-database macros: the changes the session could not make in
// another database, collected in the macro work file, written out as one
// command file per pair of databases and registered in the communications
// database for the owner of the other database to run.
#include "module/interdb_macros.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "database/kernel/interface/control_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/objects/db_element.h"
#include "database/project/bridges/database_bridges.h"
#include "database/project/sysdblib/database_modes.h"
#include "database/project/sysdblib/macro_numbers.h"
#include "database/project/sysdblib/macro_registrations.h"
#include "database/project/sysdblib/macro_world.h"
#include "model/modelling/connect/connection_file.h"
#include "module/cursor_pick.h"
#include "module/krvcases/macro_work_records.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "runtime/output/routing.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/files/binary_files.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_names.h"
#include "system/files/file_tokens.h"
#include "system/files/work_files.h"
#include "system/text/fixed_text.h"
#include "system/text/name_codes.h"
#include "system/text/terminal_writer.h"

namespace krv {
namespace macro_run {
namespace {

// A record that would need an eleventh pair stops the run.
constexpr std::size_t kMostPairs = 10;
constexpr int32_t kMacroModule = 42;
constexpr int32_t kLocationFileNotMade = 80;
constexpr int32_t kMacroWritten = 81;
constexpr int32_t kFileNotOpened = 82;
constexpr int32_t kNoFreeNumber = 99;
constexpr std::array<int32_t, 6> kLocationNotice{95, 96, 97, 98, 86, 87};
constexpr int32_t kConnectionModule = 7;
constexpr int32_t kTooManyPairs = 34;
constexpr int32_t kCommandModule = 99;
// The first word holds the count, which leaves room for 63 characters.
constexpr int32_t kMacroNameRoom = 64;
// A code with another number of words is treated as no location code, and the macro is then
// registered instead of moved.
constexpr int32_t kLocationCodeWords = 3;
constexpr int32_t kSectionEndMember = name_code("SUBJ");
constexpr std::string_view kPurpose = "MACROS";

// These are message numbers in kCommandModule. The words of the macro language come from the
// message texts, so a change of those texts changes the files written.
enum Command : int32_t {
    kFor = 160,
    kFollowing = 161,
    kMembersFollow = 162,
    kNew = 163,
    kMemberEnd = 164,
    kDirectionX = 165,
    kY = 166,
    kZ = 167,
    kDefaultOrientation = 168,
    kPositionX = 169,
    kConnectTo = 170,
    kValueX = 171,
};

std::string command_text(int32_t number) {
    std::array<char, 256> text{};
    int32_t length = 0;
    MRMESL(kCommandModule, number, text, length);
    // Trailing blanks are cut because item adds the one blank that separates the words.
    return std::string(trim_right(std::string_view(text.data(), static_cast<std::size_t>(std::max(length, 0)))));
}

void item(std::string_view text) {
    TTYTXT(text);
    TTYTXT(" ");
}

void real_item(float value) {
    TTYREL(value, 0, 2);
    TTYTXT(" ");
}

void element_text(const std::string& name, const std::array<int32_t, 2>& reference) {
    // An element without a name is written by its reference, so that the line still identifies it.
    if (name.empty()) {
        TTYREF(reference);
    } else {
        TTYTXT(name);
    }
}

std::string name_of_code(int32_t code) {
    std::array<int32_t, kPlainNameLength> text{};
    int32_t length = 0;
    // HSHTXT gives one character in each word, so the text is put together word by word, within
    // the room of the array.
    HSHTXT(code, text, kPlainNameLength, length);
    std::string name;
    for (int32_t k = 0; k < std::clamp<int32_t>(length, 0, kPlainNameLength); ++k) {
        name.push_back(static_cast<char>(text[static_cast<std::size_t>(k)]));
    }
    return name;
}

int32_t database_number(const std::array<int32_t, 2>& element) {
    // A null reference gives 0, which the pair code takes as no second database.
    if (element[0] == 0 && element[1] == 0) return 0;
    int32_t number = 0;
    DFTONO(element, number);
    db_clear_error();
    return number;
}

// One macro file and the two databases it is for. The order counts: records from 3 to 7 and
// records from 7 to 3 go into two different files.
struct MacroPair {
    int32_t first = 0;
    int32_t second = 0;
    int32_t number = 0;
    std::string file;
    // A file that could not be made may be another macro's: it is never
    // appended to.
    bool made = false;
};

// The message of a macro file that cannot be opened names the file and its
// macro.
void file_not_opened(const MacroPair& pair) {
    MRSNCH(1, pair.file, -1);
    MRSINT(1, pair.number);
    ERROR(kMacroModule, kFileNotOpened, true);
}

// One run over the work file.
class MacroRun {
public:
    void run(int32_t token);

private:
    bool start_pairs();
    bool select_pair(const MacroWorkRecord& record);
    bool open_new_pair(const MacroWorkRecord& record, int32_t first, int32_t second);
    void register_pair(int32_t number, int32_t first, int32_t second);
    bool move_to_location_file(int32_t number, const std::vector<int32_t>& code, std::string& file);
    void write_opening(const MacroWorkRecord& record, const DB_Element& first, const DB_Element& second);
    void write_record(const MacroWorkRecord& record);
    void close_pairs();
    void detach();

    // Pairs are kept to the end of the run so that close_pairs can finish their files. They are
    // referred to by index, since a growing vector moves its elements.
    std::vector<MacroPair> pairs_;
    // The pair whose file is open now; empty when none is.
    std::optional<std::size_t> current_;
    bool started_ = false;
    DB_Element world_;
    // The macro numbers in use, changed in memory as pairs take numbers and stored once by run at
    // its end.
    std::vector<int32_t> table_;
    int32_t highest_ = 0;
};

void MacroRun::detach() {
    // One report file is open at a time, so it is closed before another pair's file is opened.
    // Forgetting current_ with it makes the next select_pair open a file anew.
    if (RPFQRY()) RPFCLS();
    current_.reset();
}

bool MacroRun::start_pairs() {
    started_ = true;
    // A failed change of mode is reported but does not stop here. If the world is then null,
    // open_new_pair finds no number and ends the run.
    if (!DBMODE(kMacroDatabase, "WRITE", kPurpose)) MDBERR();
    world_ = macro_world::world();
    table_ = macro_numbers::table(world_);
    highest_ = macro_numbers::highest(world_);
    return true;
}

// Makes the file of the record's pair the open one: it stays open if it is current, is opened
// again for appending if the pair is known, or is made new. False ends the whole run; a file that
// merely fails to open does not.
bool MacroRun::select_pair(const MacroWorkRecord& record) {
    const int32_t first = database_number(record.element);
    const int32_t second = database_number(record.related);
    const auto found = std::ranges::find_if(pairs_, [&](const MacroPair& pair) {
        return pair.first == first && pair.second == second;
    });
    if (found != pairs_.end()) {
        const auto index = static_cast<std::size_t>(found - pairs_.begin());
        // Successive records of one pair are written without closing and opening the file again.
        // An empty current_ is never equal to an index.
        if (current_ == index) return true;
        detach();
        if (!found->made) return true;
        if (RPFOPN(found->file, static_cast<int32_t>(found->file.size()), "OLD:AP", kReportWidth)) {
            current_ = index;
        } else {
            file_not_opened(*found);
        }
        return true;
    }
    if (pairs_.size() >= kMostPairs) {
        ERROR(kConnectionModule, kTooManyPairs, true);
        return false;
    }
    detach();
    return open_new_pair(record, first, second);
}

bool MacroRun::open_new_pair(const MacroWorkRecord& record, int32_t first, int32_t second) {
    // Without a world no number can be taken, which is handled like a table with none free.
    const int32_t number = world_.isNull() ? 0 : macro_numbers::take(table_, highest_);
    if (number == 0) {
        MRSINT(1, highest_);
        ERROR(kMacroModule, kNoFreeNumber, true);
        return false;
    }
    std::vector<int32_t> counted(kMacroNameRoom);
    // The result is counted text: counted[0] is the length and the characters follow. A count of 3
    // makes the loop take words 1 to 3.
    FIMACN(counted, 0, number);
    std::string file;
    for (int32_t k = 1; k <= std::clamp(counted[0], int32_t{0}, kMacroNameRoom - 1); ++k) {
        file.push_back(static_cast<char>(counted[static_cast<std::size_t>(k)]));
    }
    // The pair is stored before its file is opened. If the opening fails, later records still find
    // the pair, with made false, and do not take another number or report the failure again.
    pairs_.push_back({first, second, number, file});
    const DB_Element first_entry = macro_world::session_database_entry(first);
    const DB_Element second_entry = second == 0 ? DB_Element() : macro_world::session_database_entry(second);
    if (!RPFOPN(file, static_cast<int32_t>(file.size()), "NE:WR", kReportWidth)) {
        file_not_opened(pairs_.back());
        write_opening(record, first_entry, second_entry);
        return true;
    }
    current_ = pairs_.size() - 1;
    pairs_.back().made = true;
    // A database of another location is told by its location code, as its
    // own entry holds it.
    std::vector<int32_t> code;
    if (!first_entry.isNull()) {
        // A code that cannot be read is emptied, so the size test below treats the database as one
        // without a location code.
        if (!first_entry->mrbGetAtt(name_code("PROJ"), code)) code.clear();
        db_clear_error();
    }
    if (static_cast<int32_t>(code.size()) != kLocationCodeWords) {
        MRSNCH(1, file, -1);
        MSSAG2(kMacroModule, kMacroWritten, true);
        OCSEL("REPORT");
        MSSAGE(kMacroModule, kMacroWritten, true);
        // Registration belongs to this branch only: a macro moved to a location file is announced
        // by messages and not entered in the communications database.
        register_pair(number, first, second);
    } else if (!move_to_location_file(number, code, pairs_.back().file)) {
        return false;
    }
    write_opening(record, first_entry, second_entry);
    return true;
}

void MacroRun::register_pair(int32_t number, int32_t first, int32_t second) {
    const DB_Element first_entry = macro_world::session_database_entry(first);
    const DB_Element second_entry = second == 0 ? DB_Element() : macro_world::session_database_entry(second);
    // The team is two owners above the database entry. Each step is tested for null, so an entry
    // that is missing leaves the team null.
    DB_Element team = first_entry.isNull() ? DB_Element() : first_entry->mrbOwner();
    if (!team.isNull()) team = team->mrbOwner();
    db_clear_error();
    macro_world::register_macro(world_, number, team, first_entry, second_entry, cursor_pick_record().element);
}

// Replaces the file just opened by one named after the location code and the macro number. The
// argument file refers to the pair's own name, so setting it at the end sends later openings to
// the new file. False ends the run.
bool MacroRun::move_to_location_file(int32_t number, const std::vector<int32_t>& code, std::string& file) {
    // The file made under the first name is deleted, and current_ is emptied so that a failure
    // below leaves no pair marked as open.
    RPFDEL();
    current_.reset();
    std::string location;
    // Each word holds a character code less 32: the word 33 becomes 65, the letter A.
    for (int32_t word : code) location.push_back(static_cast<char>(word + 32));
    // The code names a file in the work directory: a code that is not
    // letters and digits could name one elsewhere.
    if (!std::ranges::all_of(location, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; })) {
        ERROR(kMacroModule, kLocationFileNotMade, true);
        return false;
    }
    // Three decimal digits of the macro number (numbers are positive).
    std::array<char, 12> digits{};
    // The number 7 gives "007" and 1234 gives "234". The added 1000 keeps the remainder from being
    // negative, which would put a sign into the name.
    std::snprintf(digits.data(), digits.size(), "%03d", (number % 1000 + 1000) % 1000);
    const std::string named = "/%MUVOWK%/" + location + digits.data() + ".mac";
    if (!RPFOPN(named, static_cast<int32_t>(named.size()), "NE:WR", kReportWidth)) {
        ERROR(kMacroModule, kLocationFileNotMade, true);
        FLERRM(-1);
        return false;
    }
    current_ = pairs_.size() - 1;
    OCSEL("REPORT");
    MRSNCH(1, location, -1);
    for (int32_t message : kLocationNotice) MSSAGE(kMacroModule, message, false);
    TTYEOL();
    // The message still names the file by its first name, so it must come before file is
    // overwritten.
    MRSNCH(1, file, -1);
    MSSAGE(kMacroModule, kMacroWritten, true);
    file = named;
    return true;
}

// Written once for a pair, ahead of its first record, so the heading takes its form from that
// record.
void MacroRun::write_opening(const MacroWorkRecord& record, const DB_Element& first, const DB_Element& second) {
    OCSEL("REPORT");
    item(command_text(kFor));
    TTYTXT(macro_world::database_name(first));
    TTYEOL();
    if (record.related[0] == 0 && record.related[1] == 0) {
        TTYLIN("    $) ");
    } else {
        item(command_text(kFollowing));
        TTYTXT(macro_world::database_name(second));
        TTYLIN("    $)");
    }
    if (record.kind == MacroRecordKind::geometry) TTYLIN(command_text(kMembersFollow));
}

// Starts with a line that names the element, then writes what is to be done there in the form that
// the record's kind asks for.
void MacroRun::write_record(const MacroWorkRecord& record) {
    OCSEL("REPORT");
    element_text(record.element_name, record.element);
    TTYEOL();
    switch (record.kind) {
        case MacroRecordKind::geometry: {
            const float x = record.direction[0];
            const float y = record.direction[1];
            const float z = record.direction[2];
            item(command_text(kNew));
            item(record.attribute);
            TTYEOL();
            item(command_text(kMemberEnd));
            TTYEOL();
            // The same three numbers are written with either label set: first as the direction and
            // then, except for a section end, as the position.
            const auto components = [&](int32_t first_label) {
                item(command_text(first_label));
                real_item(x);
                item(command_text(kY));
                real_item(y);
                item(command_text(kZ));
                real_item(z);
                TTYEOL();
            };
            components(kDirectionX);
            if (record.attribute == name_of_code(kSectionEndMember)) {
                item(command_text(kDefaultOrientation));
                TTYEOL();
            } else {
                components(kPositionX);
            }
            item(command_text(kConnectTo));
            element_text(record.related_name, record.related);
            TTYTXT(" ");
            item(record.side);
            TTYEOL();
            return;
        }
        case MacroRecordKind::attribute: {
            item(record.attribute);
            // The reader chose the filled fields by this same function, so it tells which of word
            // and reals holds the value.
            const MacroValueKind kind = macro_value_kind(record.attribute);
            if (kind == MacroValueKind::word) item(name_of_code(record.word));
            if (kind == MacroValueKind::real) real_item(record.reals.front());
            if (kind == MacroValueKind::position || kind == MacroValueKind::direction) {
                constexpr std::array<int32_t, 3> kLabels{kValueX, kY, kZ};
                for (std::size_t k = 0; k < record.reals.size(); ++k) {
                    // Zero parts of a position are left out: 100, 0, 50 writes the first and third
                    // labels only. A direction is written in full.
                    if (kind == MacroValueKind::position && record.reals[k] == 0.0F) continue;
                    item(command_text(kLabels[k]));
                    real_item(record.reals[k]);
                }
            }
            TTYEOL();
            return;
        }
        // The second name and the further attribute are optional; the reader leaves them empty
        // when the record has none.
        case MacroRecordKind::plain: {
            item(record.attribute);
            element_text(record.related_name, record.related);
            if (!record.second_name.empty()) {
                TTYTXT(" ");
                TTYTXT(record.second_name);
            }
            if (!record.further_attribute.empty()) {
                TTYTXT(" ");
                TTYTXT(record.further_attribute);
                TTYTXT(" ");
                element_text(record.further_name, record.further);
            }
            TTYEOL();
            return;
        }
    }
}

// Opens the made files once more to append the closing line. A file that cannot be opened is
// reported and the others are still finished.
void MacroRun::close_pairs() {
    detach();
    for (const MacroPair& pair : pairs_) {
        if (!pair.made) continue;
        if (!RPFOPN(pair.file, static_cast<int32_t>(pair.file.size()), "OLD:AP", kReportWidth)) {
            file_not_opened(pair);
            continue;
        }
        OCSEL("REPORT");
        TTYLIN("$.");
        RPFCLS();
    }
}

// Reads the work file to its end and sends each record to the file of its pair. The output channel
// is pushed first and popped last, and a report file open on entry is closed for the run and
// opened again afterwards.
void MacroRun::run(int32_t token) {
    OCPUSH();
    std::array<char, kLongestFileName> kept_name{};
    std::string kept;
    if (RPFQRY()) {
        // RPFNAM fills the array and returns the length. The first argument is only the address of
        // that array, so the order in which the two are evaluated does not matter.
        kept.assign(kept_name.data(), static_cast<std::size_t>(std::max(RPFNAM(kept_name), 0)));
        RPFCLS();
    }
    BINIT(1);
    BRINIT(token);
    MacroWorkRecord record;
    bool whole = true;
    // The reader returns false for the end marker and for a damaged record alike; whole stays true
    // in both cases and the files are closed normally.
    while (read_macro_work_record(token, record)) {
        // The macro database is opened at the first record, so an empty work file leaves it alone.
        if (!started_) start_pairs();
        if (!select_pair(record)) {
            whole = false;
            break;
        }
        write_record(record);
    }
    if (whole) {
        close_pairs();
        OCSEL("RQUEST");
    } else {
        // A run that was broken off closes the open file but writes no closing line into the files
        // made so far.
        detach();
    }
    if (started_) {
        // The numbers are stored after a broken run too, since files and registrations made before
        // the break already use them.
        if (!world_.isNull()) macro_numbers::store(world_, table_);
        static_cast<void>(DBMODE(kMacroDatabase, "CLOSED", kPurpose));
    }
    if (!kept.empty()) RPFOPN(kept, static_cast<int32_t>(kept.size()), "OLD:AP", kReportWidth);
    OCPOP();
}

}  // namespace
}  // namespace macro_run

int32_t macro_work_file_token() { return connection_file().token; }

void MACROS() {
    const RoutineTrace<kGeneralCommandsFlag> trace("krvcases/MACROS");
    const int32_t token = macro_work_file_token();
    // A work file whose buffer was taken back holds no record that could be
    // read to its end: there is nothing to write.
    if (token == 0 || !binary_buffer_attached(token)) return;
    // The end marker: a zero word and a null reference.
    for (int32_t k = 0; k < 3; ++k) BWINT(0, token);
    BWEND(token);
    // The written words must be ended by BWEND before the file is switched over to reading.
    if (!FHSWIT(token, "READ")) return;
    macro_run::MacroRun().run(token);
}

// Makes the work file ready for new records after a run. Reading is ended first; if the switch
// fails, writing is not begun.
void macro_work_file_reopen() {
    const int32_t token = macro_work_file_token();
    if (token == 0) return;
    BREND(token);
    if (!FHSWIT(token, "WRITE")) return;
    BWINIT(token);
}

void macro_work_file_end() {
    // A reference, so that the zero set below reaches the connection file's own token and later
    // calls find no work file.
    int32_t& token = connection_file().token;
    if (token == 0) return;
    BREND(token);
    int32_t status = 0;
    FWDEL(token, status);
    token = 0;
}

}  // namespace krv
