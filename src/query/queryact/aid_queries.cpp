// Q AIDS: the construction aids of each kind, those of the selected number
// or every one, the next number free for a kind, and the aids' translucency.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "geometry/values/mathlib_matrices.h"
#include "geometry/values/mathlib_orientations.h"
#include "language/expressions/expression_evaluation.h"
#include "module/sp/token_accessors.h"
#include "query/query_actions.h"
#include "query/query_frame.h"
#include "query/view_query_sources.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/query_numbers.h"
#include "runtime/output/query_routines.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/trace_flags.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Answers the queries about construction aids: a listing reads a kind's store into entries of
// fixed length, filters them by the selection unless every aid is wanted, and writes one answer
// line for each aid kept. The selection, a number and an every-aid flag, lives for the session, so
// one step sets it and a later step lists with it. The next-free steps read a store the same way
// but look only at the numbers, and leave the number found as the selection. The layout table and
// the word numbers used in the listing have to be changed together.
constexpr int32_t kAidsModule = 62;
constexpr int32_t kBoxModule = 63;
constexpr int32_t kNoAidModule = 41;
constexpr int32_t kNoAidMessage = 6;
constexpr int32_t kAidNumberMessage = 632;
// Borne by an aid without a number. Step 2 also makes it the selection, so that a listing by
// selection then keeps just the unnumbered aids.
constexpr int32_t kNoNumber = -1;
// A text entry is 5 words (the number, word 2, the position in words 3 to 5) and these 1000, which
// gives the 1005 in its layout.
constexpr int32_t kTextWords = 1000;

// Where a kind's entries start in its store and how long each is.
struct StoreLayout {
    // Counted from 1, as the store's words are; word 1 of the store is the entry count.
    int32_t first = 0;
    int32_t words = 0;
};
// Indexed by the kind's value, so the rows have to stay in the order of QueriedAid. Each length is
// also the highest word list_aid reads for that kind: an arc's last value is word 10 and its
// entries are 10 words long. A line's third entry starts at 10 + 2 * 9 = 28 and ends at word 36.
constexpr std::array<StoreLayout, kQueriedAidKinds> kLayouts{{
    {10, 9}, {10, 1005}, {11, 10}, {12, 11}, {7, 6}, {13, 12}, {7, 11},
}};

// The aids query's settings, for the session.
struct AidsQuery {
    int32_t selected = 0;
    // Set by step 13, cleared by step 2 or a newly given number. Just the three-position, marker,
    // box and cylinder listings look at it; for the others the step itself decides.
    bool all = false;
};

// One record, made at the first call and shared by the later ones, which is how a selection
// outlasts the step that made it.
AidsQuery& aids_query() {
    static AidsQuery record;
    return record;
}

// The words of every entry of a store read with the layout.
std::vector<std::vector<int32_t>> read_entries(QueriedAid kind, StoreLayout layout) {
    std::vector<std::vector<int32_t>> entries;
    const ViewQuerySources& sources = view_query_sources();
    const int32_t store = sources.aid_store == nullptr ? 0 : sources.aid_store(kind);
    // No source, no store number and a store that does not exist all count as a kind without aids,
    // not as an error.
    if (store == 0 || !HQEXST(store)) return entries;
    const int32_t length = HQLNIR(store);
    const int32_t count = length >= 1 ? HGETI1(store, 1) : 0;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t word = layout.first + k * layout.words;
        // The count in word 1 is followed only as far as the store's real length. With 3 line
        // entries claimed in a store of 30 words, the third would need words 28 to 36, so the loop
        // ends with two.
        if (word + layout.words - 1 > length) break;
        std::vector<int32_t> entry(static_cast<std::size_t>(layout.words));
        HGETIA(store, word, entry, layout.words);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// An entry's words from 1, reals by their bits.
class Entry {
public:
    // Keeps a view, not a copy: the words have to outlive the Entry and cover the whole layout of
    // the kind, since no index is checked.
    explicit Entry(std::span<const int32_t> words) : words_(words) {}
    int32_t number() const { return words_[0]; }
    int32_t word(int32_t n) const { return words_[static_cast<std::size_t>(n - 1)]; }
    float real(int32_t n) const { return std::bit_cast<float>(word(n)); }
    std::array<float, 3> point(int32_t n) const { return {real(n), real(n + 1), real(n + 2)}; }
    std::span<const int32_t> from(int32_t n, int32_t count) const {
        return words_.subspan(static_cast<std::size_t>(n - 1), static_cast<std::size_t>(count));
    }

private:
    std::span<const int32_t> words_;
};

// An unnumbered aid adds nothing. Otherwise the number is set as message parameter 1 first,
// because the message added next prints it.
void append_number(const Entry& aid) {
    if (aid.number() == kNoNumber) return;
    MRSINT(1, aid.number());
    QADMSG(kAidNumberMessage, kAidsModule);
}

// The three angles stand in consecutive words, so a first_angle of 7 means words 7 to 9.
void append_orientation(const Entry& aid, int32_t first_angle) {
    std::array<float, 9> axes{};
    MUNIT(axes);
    const std::array<float, 3> angles = aid.point(first_angle);
    GTORI1(axes, angles);
    QADORI(axes);
}

// Lists the one aid; false when the step must end.
bool list_aid(QueriedAid kind, const Entry& aid) {
    switch (kind) {
        case QueriedAid::line: {
            QADMSG(631, kAidsModule);
            append_number(aid);
            QADPOS(aid.point(4));
            QADAS1(' ');
            QADMSG(122, kAidsModule);
            QADPOS(aid.point(7));
            QADAS1(' ');
            const int32_t style = aid.word(3);
            if (style != 0) {
                QADMSG(651, kAidsModule);
                // Style 0 prints nothing at all. Styles 1 to 4 add messages 652 to 655, so style 2
                // gives 651 and then 653; a value outside that range gets 651 alone.
                if (style >= 1 && style <= 4) QADMSG(651 + style, kAidsModule);
            }
            break;
        }
        case QueriedAid::text: {
            QADMSG(633, kAidsModule);
            append_number(aid);
            std::array<char, kTextWords> text{};
            int32_t used = 0;
            int32_t status = 0;
            EXRTXT(aid.from(6, kTextWords), text, used, status);
            if (status != 0) {
                MOLMES(status);
                return false;
            }
            // The used length comes from the extraction and is held between 0 and the buffer's
            // size, so that the appender is not asked for more than the buffer has.
            QADCHL(std::string_view(text.data(), text.size()), std::clamp(used, 0, kTextWords));
            QADAS1(' ');
            QADMSG(634, kAidsModule);
            QADPOS(aid.point(3));
            break;
        }
        case QueriedAid::arc:
            QADMSG(638, kAidsModule);
            append_number(aid);
            QADMSG(634, kAidsModule);
            QADPOS(aid.point(3));
            QADAS1(' ');
            QADMSG(92, kAidsModule);
            QADDIR(aid.point(6), 0);
            QADAS1(' ');
            QADMSG(151, kAidsModule);
            QADDST(aid.real(9));
            QADAS1(' ');
            QADMSG(639, kAidsModule);
            QADR1(aid.real(10));
            break;
        case QueriedAid::three_position:
            QADMSG(656, kAidsModule);
            append_number(aid);
            QADPOS(aid.point(3));
            QADAS1(' ');
            QADMSG(122, kAidsModule);
            QADPOS(aid.point(6));
            QADAS1(' ');
            QADMSG(657, kAidsModule);
            QADPOS(aid.point(9));
            break;
        case QueriedAid::marker:
            QADMSG(659, kAidsModule);
            append_number(aid);
            QADPOS(aid.point(3));
            QADAS1(' ');
            QADMSG(658, kAidsModule);
            QADDST(aid.real(6));
            break;
        // Both kinds keep word 3, the position from word 4 and the angles from word 7 alike; their
        // layouts part at word 10.
        case QueriedAid::box:
        case QueriedAid::cylinder:
            QADMSG(kind == QueriedAid::box ? 663 : 667, kAidsModule);
            append_number(aid);
            if (aid.word(3) == 1) QADMSG(662, kAidsModule);
            QADMSQ(208, kBoxModule);
            QADPOS(aid.point(4));
            QADAS1(' ');
            QADMSQ(690, kBoxModule);
            append_orientation(aid, 7);
            QADAS1(' ');
            if (kind == QueriedAid::box) {
                for (int32_t i = 0; i < 3; ++i) {
                    QADMSG(std::array{327, 337, 344}[static_cast<std::size_t>(i)], kBoxModule);
                    QADDST(aid.real(10 + i));
                    QADAS1(' ');
                }
            } else {
                // The store keeps the diameter before the height.
                QADMSG(658, kAidsModule);
                QADDST(aid.real(11));
                QADAS1(' ');
                QADMSG(151, kAidsModule);
                // The answer gives the radius: a stored 50 is printed as 25.
                QADDST(aid.real(10) / 2.0F);
            }
            break;
    }
    QADNL();
    return true;
}

// Lists every aid of the kind, or those of the selected number; when told
// to, a listing that finds none says so and the command goes on.
void list_aids(QueriedAid kind, bool every, bool report_none) {
    const AidsQuery& q = aids_query();
    bool listed = false;
    for (const std::vector<int32_t>& words : read_entries(kind, kLayouts[static_cast<std::size_t>(kind)])) {
        const Entry aid(words);
        if (!every && aid.number() != q.selected) continue;
        listed = true;
        if (!list_aid(kind, aid)) return;
    }
    if (report_none && !listed) QUERR(1, kNoAidMessage, kNoAidModule);
}

// The lowest number from 1 up that no entry read with the layout bears,
// made the selected number and printed with the message.
void next_free(QueriedAid kind, StoreLayout layout, int32_t message) {
    std::vector<int32_t> numbers;
    for (const std::vector<int32_t>& words : read_entries(kind, layout)) numbers.push_back(words[0]);
    // Candidates start at 1, so unnumbered entries (-1) and duplicates do not disturb the search:
    // 1, 2, 2, 4 gives 3, and an empty store gives 1.
    int32_t free = 1;
    while (std::find(numbers.begin(), numbers.end(), free) != numbers.end()) ++free;
    // Replaces the number chosen before; the every-aid flag is left as it was.
    aids_query().selected = free;
    MRSINT(1, free);
    QADMSQ(message, kAidsModule);
    QADNL();
}

}  // namespace

void QAIDS(int32_t& step) {
    const RoutineTrace<kActionsFlag> trace("queryact/QAIDS");
    AidsQuery& q = aids_query();
    const auto layout = [](QueriedAid kind) { return kLayouts[static_cast<std::size_t>(kind)]; };
    switch (step) {
        case 2:
            q.selected = kNoNumber;
            q.all = false;
            break;
        case 13: q.all = true; break;
        // In the pairs 3 and 4, 5 and 6, 10 and 11, the lower step lists the selected number and
        // reports when nothing matches; the higher one lists every aid and stays silent when there
        // is none.
        case 3:
        case 4: list_aids(QueriedAid::line, step == 4, step == 3); break;
        case 5:
        case 6: list_aids(QueriedAid::text, step == 6, step == 5); break;
        case 10:
        case 11: list_aids(QueriedAid::arc, step == 11, step == 10); break;
        // For this kind, the marker, the box and the cylinder one step serves both forms: the
        // session's flag decides, and finding nothing is reported either way.
        case 12: list_aids(QueriedAid::three_position, q.all, true); break;
        case 14: list_aids(QueriedAid::marker, q.all, true); break;
        case 17: list_aids(QueriedAid::box, q.all, true); break;
        case 19: list_aids(QueriedAid::cylinder, q.all, true); break;
        case 7: next_free(QueriedAid::text, layout(QueriedAid::text), 635); break;
        // Steps through the text aids with the line aids' entries.
        case 8: next_free(QueriedAid::text, layout(QueriedAid::line), 635); break;
        case 9: next_free(QueriedAid::arc, layout(QueriedAid::arc), 637); break;
        case 15: next_free(QueriedAid::three_position, layout(QueriedAid::three_position), 660); break;
        case 16: next_free(QueriedAid::marker, layout(QueriedAid::marker), 661); break;
        case 18: next_free(QueriedAid::box, layout(QueriedAid::box), 664); break;
        case 20: next_free(QueriedAid::cylinder, layout(QueriedAid::cylinder), 668); break;
        case 21: {
            const ViewQuerySources& sources = view_query_sources();
            // Without a source for the value the answer is 0.
            MRSINT(1, sources.aid_translucency == nullptr ? 0 : sources.aid_translucency());
            QADMSQ(669, kAidsModule);
            QADNL();
            break;
        }
        // Any step without a case of its own takes the current token's number as the selection and
        // drops an earlier choice of every aid.
        default:
            q.selected = TKVALI();
            q.all = false;
            break;
    }
}

}  // namespace krv
