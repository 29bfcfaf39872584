// The match-buffer file: the match area dumped whole, and read back into a
// new match area that is kept only when it is a sound set of match buffers
// of the same reference database.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "checks/compare/cblib/match_area.h"
#include "checks/compare/cblib/match_buffers.h"
#include "checks/compare/cvlib/comparison_view.h"
#include "module/fatal_handler.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "runtime/trace/routine_trace.h"
#include "system/files/file_tokens.h"
#include "system/memory/area_dump.h"
#include "system/memory/memory_areas.h"
#include "system/text/fixed_text.h"
#include "system/text/numbers/misc_conversions.h"

namespace krv {
namespace {

constexpr int32_t kMessageModule = 77;
constexpr int32_t kFileRefused = 240;
constexpr int32_t kNoBuffers = 241;
constexpr int32_t kNotAMatchFile = 243;
// The file layer's longest name: a longer one cut to fit would name another
// file.
constexpr int32_t kMostNameCharacters = static_cast<int32_t>(kLongestFileName);

// While the file is read and checked, a failure of the area is the file's
// fault, not the module's: it is counted instead of ending the module.
struct FileFailures {
    int32_t count = 0;
};
FileFailures& file_failures() {
    static FileFailures record;
    return record;
}
void count_file_failure(int32_t, int32_t, std::string_view) { ++file_failures().count; }

class CountedFailures {
public:
    explicit CountedFailures(int32_t area) : area_(area), before_(file_failures().count) {
        HPLGER(area_, count_file_failure);
    }
    ~CountedFailures() { HPLGER(area_, FATSPL); }
    CountedFailures(const CountedFailures&) = delete;
    CountedFailures& operator=(const CountedFailures&) = delete;
    bool failed() const { return file_failures().count != before_; }

private:
    int32_t area_;
    int32_t before_;
};

// The file name of an element-name token: without its "/", in the local
// code page.
std::string file_name(std::span<const int32_t> token) {
    std::string text(kLongestFileName, ' ');
    int32_t length = 0;
    TXTLOC(token, text, length);
    text.resize(static_cast<std::size_t>(std::clamp(length, 0, kMostNameCharacters)));
    return std::string(trim_right(text));
}

void refuse(int32_t number) { ERROR(kMessageModule, number, true); }

bool in_area(int32_t area, int32_t handle) { return handle > 0 && handle % 128 == area && HQEXST(handle); }

// Puts the area's number into every handle word of the element.
void renumber(int32_t area, int32_t element) {
    const std::span<int32_t> words = HQIXIR(element);
    if (!words.empty()) HMODNM(area, words, static_cast<int32_t>(words.size()));
}

// The restored header and lists, renumbered to the area, when they hold
// together: the header first with its five words and one string, its words
// 2 to 5 live elements, the index list naming nodes in ascending key order.
bool sound_buffers(int32_t area, MatchBuffers& b) {
    int32_t header = 0;
    if (!HSCNAR(area, header) || HQLNIR(header) != 5 || HQLNSA(header) != 1) return false;
    std::array<int32_t, 5> words{};
    HGETIA(header, 1, words, 5);
    if (words[0] != area) {
        HMODNM(area, std::span<int32_t>(words).subspan(1), 4);
        words[0] = area;
        HPUTIA(header, 1, words, 5);
    }
    if (!std::all_of(words.begin() + 1, words.end(), [&](int32_t h) { return in_area(area, h); })) return false;
    b.header = header;
    b.index = words[1];
    b.root = words[2];
    b.changed = words[3];
    // The tree links are read here, so a dump of a plain area fails now.
    int32_t owner = 0;
    HQTREE(b.root, 7, owner);
    renumber(area, b.index);
    renumber(area, b.changed);
    std::array<int32_t, 2> previous{};
    const std::span<const int32_t> index = HQIXIR(b.index);
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (!match_area::is_node(area, index[i])) return false;
        std::array<int32_t, 2> key{};
        HGETIA(index[i], match_node::kKey, key, 2);
        if (i > 0 && (key[0] < previous[0] || (key[0] == previous[0] && key[1] <= previous[1]))) return false;
        previous = key;
    }
    return true;
}

std::string header_date(int32_t header) {
    std::string text(static_cast<std::size_t>(std::max(HQNCS1(header, 1), 0)), ' ');
    int32_t length = 0;
    HGETS1(header, 1, text, length);
    text.resize(static_cast<std::size_t>(std::clamp<int32_t>(length, 0, static_cast<int32_t>(text.size()))));
    return std::string(trim_right(text));
}

}  // namespace

int32_t restore_match_file(int32_t token, std::string_view date, bool check_date) {
    match_area::start(date);
    MatchBuffers& b = match_buffers();
    const int32_t area = b.area;
    if (area == 0) return kNotAMatchFile;
    bool sound = false;
    {
        const CountedFailures failures(area);
        HRTVAR(area, token);
        MatchBuffers restored = b;
        sound = !failures.failed() && sound_buffers(area, restored) && !failures.failed();
        if (sound) b = restored;
    }
    if (!sound) {
        match_area::remove();
        return kNotAMatchFile;
    }
    if (check_date && header_date(b.header) != trim_right(date)) {
        match_area::remove();
        return 242;
    }
    return 0;
}

void CBSAVE(std::span<const int32_t> name_token) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblib/CBSAVE");
    const MatchBuffers& b = match_buffers();
    if (b.area == 0) return refuse(kNoBuffers);
    int32_t token = 0;
    if (!FHFIND(file_name(name_token), "NEW,WRITE", "SB", token)) return refuse(kFileRefused);
    bool written = false;
    {
        const CountedFailures failures(b.area);
        HDMPAR(b.area, token);
        written = !failures.failed();
    }
    // A file the dump could not be written to whole would not restore.
    if (!written || !FHLOSE(token, "KEEP")) {
        if (token != 0) FHLOSE(token, "DELETE");
        refuse(kFileRefused);
    }
}

void CBREST(int32_t database) {
    const RoutineTrace<kQueryLibrariesFlag> trace("cblibx/CBREST");
    std::vector<int32_t> token(kLongestFileName + 2, 0);
    const int32_t length = std::clamp(TKNAMA(std::span<int32_t>(token).subspan(1)), 0, kMostNameCharacters + 1);
    token[0] = length;
    int32_t file = 0;
    if (!FHFIND(file_name(std::span<const int32_t>(token).first(static_cast<std::size_t>(length) + 1)), "OLD,READ",
                "SB", file)) {
        return refuse(kFileRefused);
    }
    const std::string date = match_area::reference_date(database);
    const int32_t refusal = restore_match_file(file, date, true);
    CVRVRT();
    if (refusal != 0) {
        refuse(refusal);
    } else if (match_buffers().update_mode != 0 && HQLNIR(match_buffers().index) > 0) {
        CBUPGR(match_buffers().index);
    }
    FHLOSE(file, "KEEP");
}

}  // namespace krv
