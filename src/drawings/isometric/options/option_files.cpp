/*
 * Carries out the OPTION steps that deal with names, files and short lists: each takes its tokens
 * from the command line, tests them, and stores the result in the shared ISOOPT record. A file
 * name is turned into a counted word list before it goes to the file layer. Steps also talk
 * through option_command_words(): the underlay source and header flag steer a step here, and the
 * zudorer step leaves an index there. Tokens are consumed as they are read, so the order of reads
 * within a step is part of the command's syntax.
 */
#include "drawings/isometric/options/command_tokens.h"
#include "drawings/isometric/options/option_files.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "database/dictionary/user_attributes.h"
#include "database/kernel/interface/attribute_calls.h"
#include "database/kernel/interface/current_element_calls.h"
#include "database/kernel/interface/error_state.h"
#include "database/project/command_abort.h"
#include "database/project/sysdblib/navigation.h"
#include "drawings/isometric/extraction/bolt_report.h"
#include "drawings/isometric/extraction/message_file.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/option_command.h"
#include "module/logical_words.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/files/file_error_reports.h"
#include "system/files/file_names.h"
#include "system/files/file_utilities.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kBadNameStatus = 6;
// Deletion takes this status as success, and opening for append takes it as the cue to create the
// file.
constexpr int32_t kNoSuchFileStatus = 7;
constexpr int32_t kUnderlays = 8;
constexpr int32_t kProjectNumberChars = 12;
// The element type whose user-defined attributes may hold item codes, and
// the status element's text that holds the project number.
constexpr int32_t kItemCodeElementType = name_code("SCOM");
constexpr int32_t kProjectNumberAttribute = name_code("DESC");
constexpr int32_t kListedAttributes = 30;

// A counted name: the count word, then one character a word.
std::vector<int32_t> counted(std::string_view text) {
    // One word more than the text, because word 0 holds the length: "AB" gives 2, 65, 66. Going
    // through unsigned char keeps codes above 127 from turning negative.
    std::vector<int32_t> words(text.size() + 1);
    words[0] = static_cast<int32_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) words[i + 1] = static_cast<unsigned char>(text[i]);
    return words;
}
std::vector<int32_t> counted(const IsoName& name) { return counted(name.text()); }

// The name token of the command, cut to the 120 characters a name field takes.
std::string name_token() { return name_token_text(); }

// The name is handed over before the status so that the message can quote it; the skip then keeps
// the rest of the line from being read as further options.
void bad_name(const std::vector<int32_t>& name) {
    FLSNAM(name);
    FLERRM(kBadNameStatus);
    CISKIP();
}

// Gives a slot from 1 to 8, or 0 once the error has been reported, so callers need only test for
// 0. A number token is read only when the source word is not 1; 9, for example, gives message 500
// with the limit 8.
int32_t underlay_number() {
    OptionCommandWords& w = option_command_words();
    const int32_t k = w.underlaySource == 1 ? 1 : TKVALI();
    if (k < 1 || k > kUnderlays) {
        MRSINT(1, kUnderlays);
        ERRFTL(500);
        return 0;
    }
    return k;
}

}  // namespace

bool read_file_name(IsoName& field) {
    const std::string text = name_token();
    const std::vector<int32_t> name = counted(text);
    // Both tests work on a local copy, which is what leaves the caller's field intact on a
    // refusal.
    IsoName kept;
    if (!kept.assign(text) || !LFILOK(name)) {
        bad_name(name);
        return false;
    }
    field = kept;
    return true;
}

void read_output_name() {
    IsoOptions& o = ISOOPT();
    const std::string text = name_token();
    o.outputName.assign(text);
    // The test covers the name with three more characters, so "PLOT" is checked as "PLOT000". The
    // error quotes the name as typed, without the suffix.
    const std::vector<int32_t> probe = counted(text + "000");
    if (text.size() > static_cast<std::size_t>(o.outputName.capacity()) || !LFILOK(probe)) {
        bad_name(counted(text));
        return;
    }
    o.outputNameSet = kRoutineTrue;
}

void read_message_file_name() { ISOOPT().messageFileName.assign(name_token()); }

// The status stays at 7 when the file was missing although the result is true, so callers should
// judge success by the result.
bool delete_named_file(const IsoName& name, int32_t& status) {
    const std::vector<int32_t> words = counted(name);
    FIDEL(words, status);
    if (status == 0 || status == kNoSuchFileStatus) return true;
    FLSNAM(words);
    FLERRM(status);
    CISKIP();
    return false;
}

void add_underlay() {
    IsoOptions& o = ISOOPT();
    OptionCommandWords& w = option_command_words();
    // The number comes before the name on the line, so it must be read first.
    const int32_t k = underlay_number();
    if (k == 0) return;
    const std::string text = name_token();
    const std::vector<int32_t> name = counted(text);
    if (!FIQXST(name)) {
        MRSNCH(1, text, static_cast<int32_t>(text.size()));
        MSGERR(502);
        return;
    }
    // Slot k is searched too, so naming the file a slot already holds is refused with 503. Slots
    // whose set flag is off don't count, even if an old name remains in them.
    for (int32_t other = 1; other <= kUnderlays; ++other) {
        const auto i = static_cast<std::size_t>(other);
        if ((o.fileSet[i] & 1) != 0 && o.fileNames[i].text() == text) {
            MSGERR(503);
            return;
        }
    }
    o.fileNames[static_cast<std::size_t>(k)].assign(text);
    o.fileSet[static_cast<std::size_t>(k)] = kRoutineTrue;
    w.underlaySource = 0;
}

void remove_underlay() {
    const int32_t k = underlay_number();
    if (k == 0) return;
    // Only the flag is cleared; the name stays in the slot but is ignored by the duplicate search.
    ISOOPT().fileSet[static_cast<std::size_t>(k)] = 0;
    option_command_words().underlaySource = 0;
}

void open_message_file() {
    IsoOptions& o = ISOOPT();
    OptionCommandWords& w = option_command_words();
    int32_t on = 0;
    GTLMES(on);
    int32_t status = 0;
    // A message file still open is closed before another is opened. The status of that close is
    // dropped by the reset below.
    if ((on & 1) != 0) MESCLS(status);
    const std::vector<int32_t> name = counted(o.messageFileName);
    const bool fresh = (o.messageFileNew & 1) != 0;
    status = 0;
    if (fresh) {
        // A new file replaces one of the same name, so the old one is deleted first; having none
        // to delete is no failure.
        FIDEL(name, status);
        if (status == kNoSuchFileStatus) status = 0;
    }
    if (status == 0) {
        MESOPN(name, fresh ? kMessageFileNew : kMessageFileAppend, status);
        // Appending to a missing file falls back to creating it, and the header flag is raised so
        // that the new file gets its heading.
        if (!fresh && status == kNoSuchFileStatus) {
            MESOPN(name, kMessageFileNew, status);
            w.headerFlag = kRoutineTrue;
        }
    }
    if (status != 0) {
        STLMES(0);
        FLSNAM(name);
        FLERRM(status);
        return;
    }
    STLMES(kRoutineTrue);
    // The flag is dropped once the heading is written, so a later append doesn't repeat it.
    if ((w.headerFlag & 1) != 0) {
        write_message_file_heading();
        w.headerFlag = 0;
    }
}

void project_number_from_project() {
    IsoOptions& o = ISOOPT();
    int32_t saved = 0;
    // The lookup moves the current element, so the position is saved here and restored on success
    // and failure alike.
    DSAVE(saved);
    int32_t limit_attribute = 0;
    GOGSTA(limit_attribute);
    std::array<int32_t, 120> text{};
    int32_t length = 0;
    if (db_last_error() == 0) DGETA(kProjectNumberAttribute, text, length);
    // The outcome must be taken before the error is cleared; the second clear, after the restore,
    // keeps an error from there from leaking to the caller.
    const bool failed = db_last_error() != 0;
    db_clear_error();
    DRESTO(saved);
    db_clear_error();
    if (failed) {
        o.projectNumber.clear();
        MRSINT(1, kProjectNumberChars);
        ISSMES(41, 79, 0, kRoutineTrue);
        return;
    }
    length = std::clamp(length, 0, static_cast<int32_t>(text.size()));
    std::string value;
    for (int32_t i = 0; i < length; ++i) value.push_back(static_cast<char>(text[static_cast<std::size_t>(i)] & 0xff));
    if (!o.projectNumber.assign(value)) {
        MRSINT(1, kProjectNumberChars);
        ISSMES(41, 79, 0, kRoutineTrue);
    }
}

void add_zudorer_entry() {
    IsoOptions& o = ISOOPT();
    std::array<char, 20> name{};
    // Names are padded with blanks to 20 characters so that whole arrays can be compared. Longer
    // names are cut, so two that differ only after character 20 share one entry.
    name.fill(' ');
    std::array<int32_t, 256> chars{};
    const int32_t length = std::clamp(TKNUMA(chars), 0, static_cast<int32_t>(chars.size()));
    for (int32_t i = 0; i < std::min(length, 20); ++i) name[static_cast<std::size_t>(i)] = static_cast<char>(chars[static_cast<std::size_t>(i)] & 0xff);
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; })) {
        MSGERR(645);
        LABORT();
        return;
    }
    const int32_t count = std::clamp(o.zudorerCount, 0, kIsoZudorers);
    // The search runs before the test for a full list, so a known name is still found when no room
    // is left. Entries count from 1.
    for (int32_t k = 1; k <= count; ++k) {
        if (o.zudorerNames[static_cast<std::size_t>(k)] == name) {
            option_command_words().itemIndex = k;
            return;
        }
    }
    if (count >= kIsoZudorers) {
        o.zudorerCount = kIsoZudorers;
        MRSINT(1, kIsoZudorers);
        MSGERR(606);
        LABORT();
        return;
    }
    o.zudorerCount = count + 1;
    o.zudorerNames[static_cast<std::size_t>(o.zudorerCount)] = name;
    option_command_words().itemIndex = o.zudorerCount;
}

void choose_item_code_attribute() {
    const int32_t attribute = TKATTR();
    std::array<int32_t, kListedAttributes> keys{};
    // The count goes in as the room in keys and is read back as the number of keys filled, then
    // clamped before it bounds the search.
    int32_t count = kListedAttributes;
    int32_t status = 0;
    LXEATT(kItemCodeElementType, keys, count, status);
    count = std::clamp(count, 0, kListedAttributes);
    if (status == 0 && std::find(keys.begin(), keys.begin() + count, attribute) != keys.begin() + count) {
        ISOOPT().itemCodeAttribute = attribute;
        return;
    }
    MRSHSH(1, kItemCodeElementType);
    ERRFTL(511);
}

void check_bolt_file() {
    IsoOptions& o = ISOOPT();
    const std::vector<int32_t> name = counted(o.boltFileName);
    // Existence must be noted before the open, which may create the file; it picks the open mode
    // and later decides whether to delete.
    const bool exists = FIQXST(name);
    int32_t status = 0;
    BLTOPN(exists ? -4 : -2, status);
    if (status == 0) BLTCLS();
    // Only a file this check made is removed again; mode -2 opens a new
    // file only, so an existing one of that name was never touched.
    if (status == 0 && !exists) FIDEL(name, status);
    // The status may come from the open or from the deletion; either failure is reported and turns
    // the bolt file setting off.
    if (status == 0) return;
    FLSNAM(name);
    FLERRM(status);
    MRSINT(1, status);
    MSGERR(293);
    o.boltFileSet = 0;
}

}  // namespace krv
