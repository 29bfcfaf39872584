// Report templates: the template file read and parsed line by line into
// text segments, keys and line ends, each clash written through it, and
// the report of a file that cannot be opened.
#include "checks/clash/clx_report/report_templates.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "checks/clash/clx_action/clash_settings.h"
#include "checks/clash/clx_clash/clash_store.h"
#include "checks/clash/clx_report/clash_report.h"
#include "checks/clash/clx_report/report_formatting.h"
#include "checks/clash/clx_report/report_parts.h"
#include "database/changes/dbgenlib/current_element_reads.h"
#include "database/kernel/interface/error_state.h"
#include "database/kernel/interface/stack_guard.h"
#include "module/sp/input_processor.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {
namespace {

// One more than a line may hold, so that a longer line is seen.
constexpr int32_t kReadRoom = kTemplateLineRoom + 1;
// The longest keys, such as "CLAOWN1$", have eight characters with their closing dollar sign.
constexpr int32_t kKeyRoom = 8;
constexpr int32_t kFileStatusRoom = 32;
// The place in this list plus one is the word stored in the template and the case that CRMACR acts
// on: "CLA1$" is 1 and "CLATYPE$" is 8. Changing the order here means changing the cases there
// too.
constexpr std::array<std::string_view, 8> kKeys{"CLA1$", "CLA2$", "CLAPOS$", "CLATEXT$",
                                                "CLANUM$", "CLAOWN1$", "CLAOWN2$", "CLATYPE$"};

// The file name of a name token (with its leading "/"), in the local code
// page and without the "/".
std::string name_text(std::span<const int32_t> name) {
    const std::size_t count = std::min<std::size_t>(name.size(), kTemplateLineRoom);
    // The text goes to TXTLOC as a counted string: the first word holds the number of characters
    // that follow.
    std::vector<int32_t> counted{static_cast<int32_t>(count)};
    counted.insert(counted.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(count));
    std::array<char, kTemplateLineRoom> text{};
    int32_t length = 0;
    TXTLOC(counted, text, length);
    // The returned length is held within the buffer before it is used to build the string.
    std::string local(text.data(), static_cast<std::size_t>(std::clamp(length, 0, kTemplateLineRoom)));
    while (!local.empty() && local.back() == ' ') local.pop_back();
    return local;
}

// Appends a segment after the template's last word: "AB" becomes 0, 2, 65, 66. Empty text stores
// nothing, so two keys side by side have no segment between them.
void store_text(int32_t report_template, std::string_view text) {
    if (report_template == 0 || text.empty()) return;
    const auto count = static_cast<int32_t>(std::min<std::size_t>(text.size(), kTemplateLineRoom));
    int32_t at = HQLNIR(report_template) + 1;
    HPUTI1(report_template, at++, kTemplateTextSegment);
    HPUTI1(report_template, at++, count);
    for (int32_t k = 0; k < count; ++k) HPUTI1(report_template, at++, static_cast<unsigned char>(text[static_cast<std::size_t>(k)]));
}

void store_word(int32_t report_template, int32_t word) {
    if (report_template != 0) HPUTI1(report_template, HQLNIR(report_template) + 1, word);
}

// The next line of the file, at most one character more than a line may
// hold; false at the end of the file.
bool next_line(int32_t token, std::string& line) {
    std::array<char, kReadRoom> field{};
    int32_t length = 0;
    const bool read = FHRLIN(token, field, length);
    // A longer line comes back cut, with the status RSE: it is still a line.
    if (!read && file_status() != "RSE") return false;
    // A negative length also ends the reading, as no text can be taken from it.
    if (length < 0) return false;
    line.assign(field.data(), static_cast<std::size_t>(std::min(length, kReadRoom)));
    return true;
}

// Leaves the handle at 0, which store_text and store_word take as "do not store"; the rest of the
// file can then still be parsed for faults.
void release(int32_t& report_template) {
    if (report_template != 0 && HQEXST(report_template)) HDLTEL(report_template);
    report_template = 0;
}

// The template output flag, set while a clash is written through the
// template.
class TemplateOutput {
public:
    // The earlier value is kept and put back, instead of the flag being simply cleared, so a use
    // inside another leaves the outer one's setting in force. The destructor does this on CRMACR's
    // early return as well.
    TemplateOutput() : kept_(clash_report_output().templateOutput) { clash_report_output().templateOutput = true; }
    ~TemplateOutput() { clash_report_output().templateOutput = kept_; }
    TemplateOutput(const TemplateOutput&) = delete;
    TemplateOutput& operator=(const TemplateOutput&) = delete;

private:
    bool kept_;
};

void owner_name(std::span<const int32_t, 2> reference) {
    std::array<int32_t, 2> owner{};
    SIGOWN(reference, owner);
    const DB_StackGuard kept;
    // A failed move is not tested, as its error makes CRNEW write the unknown text; it is cleared
    // afterwards so that the next key starts without it.
    go_to_reference(owner);
    CRNEW(owner, false, clash_settings().reportReference, {});
    db_clear_error();
}

}  // namespace

// Reads the file into a new template element and hands back its number, or 0 when the file cannot
// be opened or has a fault. Each line goes through CRCLMT, which appends its words, so the element
// ends up holding the lines in file order.
void CRRDMT(std::span<const int32_t> name, int32_t& report_template) {
    report_template = 0;
    const std::string file = name_text(name);
    int32_t token = 0;
    if (file.empty() || !FHFIND(file, "OLD,READ", "ST", token)) return FLOERM(name);
    HCRTEL(clash_area(), 0, 0, report_template);
    int32_t line_number = 0;
    bool no_key_yet = true;
    std::string line;
    while (next_line(token, line)) {
        ++line_number;
        int32_t error = 0;
        CRCLMT(line, report_template, no_key_yet, error);
        if (error == 0) continue;
        MRSNCH(1, file, -1);
        MRSINT(1, line_number);
        ERROR(69, error, true);
        // Reading goes on after a fault, so each faulty line is reported with its own number
        // although the template is already given up.
        release(report_template);
    }
    if (!FHLOSE(token, "KEEP")) SPAERR("CRRDMT", "Unable to close file");
    // A file without a key would write the same text for each clash, so it is refused. After an
    // earlier fault the template is 0 and this second message is not given.
    if (no_key_yet && report_template != 0) {
        MRSNCH(1, file, -1);
        ERROR(69, 60, true);
        release(report_template);
    }
    // Reached with 0 after a fault in the content; a file that could not be opened has already
    // returned through FLOERM.
    if (report_template == 0) CISKIP();
}

// Words stored before a fault is met stay in the element, so the caller has to discard it when
// error is not 0.
void CRCLMT(std::string_view line, int32_t report_template, bool& no_key_yet, int32_t& error) {
    error = 0;
    if (static_cast<int32_t>(line.size()) > kTemplateLineRoom) {
        error = 57;
        return;
    }
    // The dollar sign past the end closes the last text segment.
    const std::string text = std::string(line) + "$";
    const std::size_t end = line.size();
    for (std::size_t p = 0;;) {
        const std::size_t first = text.find('$', p);
        // For the line "A $CLA1$" the first dollar is at 2, so "A " is stored; the second is at 7
        // and the key between them is 1. The search resumes at 8, finds the added dollar there and
        // ends the line.
        store_text(report_template, std::string_view(text).substr(p, first - p));
        if (first == end) {
            store_word(report_template, kTemplateLineEnd);
            return;
        }
        const std::size_t second = text.find('$', first + 1);
        // Only the added dollar is left to close the key, so the line has an unpaired one: "50$"
        // gives this error.
        if (second == end) {
            error = 58;
            return;
        }
        // Two dollar signs together stand for one in the output.
        if (second == first + 1) {
            store_text(report_template, "$");
        } else {
            // The key is taken with its closing dollar sign, as the entries of the list are
            // written.
            const std::string_view key = std::string_view(text).substr(first + 1, second - first);
            const auto found = key.size() <= kKeyRoom ? std::find(kKeys.begin(), kKeys.end(), key) : kKeys.end();
            if (found == kKeys.end()) {
                error = 59;
                return;
            }
            store_word(report_template, static_cast<int32_t>(found - kKeys.begin()) + 1);
            no_key_yet = false;
        }
        p = second + 1;
    }
}

// The first element must be current on entry, because keys 1 and 4 write its name without moving
// to it. The cases that move elsewhere do so under a guard, so keys may come in any order and be
// repeated.
void CRMACR(int32_t number, int32_t kind, int32_t pair, std::span<const int32_t, 2> reference1, bool tube1,
            std::span<const int32_t, 2> reference2, bool tube2, std::span<const float, 3> position) {
    const ClashSettings& settings = clash_settings();
    const int32_t report_template = settings.reportTemplate;
    if (report_template == 0 || !HQEXST(report_template)) return;
    const TemplateOutput output;
    const int32_t words = HQLNIR(report_template);
    for (int32_t at = 1; at <= words;) {
        const int32_t word = HGETI1(report_template, at++);
        switch (word) {
            case kTemplateTextSegment: {
                const int32_t count = at <= words ? HGETI1(report_template, at++) : -1;
                // The last word of the segment must lie inside the element. With 5 words, a
                // segment that starts at 1 and counts 3 has its characters at 3 to 5 and just
                // fits.
                if (count < 0 || count > kTemplateLineRoom || at + count - 1 > words) {
                    // Without a valid count the start of the next item is unknown, so the writing
                    // stops here; a bad key is one word and is only reported and passed over.
                    return SPAERR("CRMACR", "Bad text segment size");
                }
                std::string text;
                for (int32_t k = 0; k < count; ++k) text += static_cast<char>(HGETI1(report_template, at++));
                OCTEXT(text);
                break;
            }
            case kTemplateLineEnd: OCFLSH(); break;
            case 1: CRNEW(reference1, tube1, settings.reportReference, {}); break;
            case 2: {
                // The guard brings the first element back as the current one for the keys that
                // follow.
                const DB_StackGuard kept;
                go_to_reference(reference2);
                CRNEW(reference2, tube2, settings.reportReference, {});
                db_clear_error();
                break;
            }
            case 3: {
                std::string text;
                POSOUT(position, text);
                while (!text.empty() && text.back() == ' ') text.pop_back();
                OCTEXT(text);
                break;
            }
            case 4: CRTEXT(number, kind, pair, reference1, tube1, {}, reference2, tube2); break;
            case 5: OCINT(number); break;
            case 6: owner_name(reference1); break;
            case 7: owner_name(reference2); break;
            case 8: CRTYPE(number, kind, pair, true); break;
            default: SPAERR("CRMACR", "Bad key"); break;
        }
    }
}

// Gives the message the file's name and the file system's status, the latter cut to 32 characters.
void FLOERM(std::span<const int32_t> name) {
    MRSNCH(1, name_text(name), -1);
    std::string status(file_status());
    if (status.size() > kFileStatusRoom) status.resize(kFileStatusRoom);
    MRSNCH(2, status, -1);
    CLAERR(56);
}

}  // namespace krv
