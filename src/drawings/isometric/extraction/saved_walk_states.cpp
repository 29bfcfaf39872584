// The saved walk states of multi-way components: frames pushed on the run's
// pending-legs list, each with the component's legs, taken back last added
// first.
#include <algorithm>
#include <string>

#include "database/changes/dbgenlib/current_element_reads.h"
#include "drawings/isometric/extraction/walk_routines.h"
#include "drawings/isometric/extraction/walk_support.h"
#include "drawings/isometric/extraction/walk_words.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/logical_words.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

// Word positions (from 1) inside a frame.
constexpr int32_t kFrameLegCount = 1;
// Position 40 is the last fixed word of a frame. The specification text follows it with one
// character per word, so everything after it shifts by the text's length.
constexpr int32_t kFrameTextLength = 40;
constexpr int32_t kLegWords = 4;
// Two words close a frame: how many words, then how many strings, the list held before the frame
// was pushed. They must stay last, because a frame is found only from the end of the list.
constexpr int32_t kLocatingWords = 2;
// After the specification text: the leg counter and the spool state.
constexpr int32_t kFrameTailWords = 2;

int32_t walk_pending_list() { return iso_shared().detailList[kPendingLegsIndex]; }

// Logicals go into a frame as 1 or 0 and come back as kRoutineTrue or 0, whatever true word they
// held before.
int32_t walk_one_or_zero(int32_t logical) { return is_true_word(logical) ? 1 : 0; }
int32_t walk_logical_of(int32_t word) { return word != 0 ? kRoutineTrue : 0; }

// Where the top frame starts (from 1) and how many strings lie before it;
// false when no frame is saved.
bool walk_top_frame(int32_t& first_word, int32_t& strings_before) {
    const int32_t list = walk_pending_list();
    if (list == 0) return false;
    const int32_t length = HQLNIR(list);
    if (length < kFrameTextLength + kLocatingWords) return false;
    // If 44 words lay below the top frame, its first locating word is 44 and the frame starts at
    // word 45.
    first_word = HGETI1(list, length - 1) + 1;
    strings_before = HGETI1(list, length);
    return first_word >= 1 && first_word < length;
}

// The frames saved, each found from the locating words of the one above.
int32_t walk_saved_frames() {
    const int32_t list = walk_pending_list();
    if (list == 0) return 0;
    int32_t count = 0;
    int32_t end = HQLNIR(list);
    // Each step takes the list length from before a frame as the end of the one below it. The
    // limit on the count ends the loop even if the locating words do not lead down to zero.
    while (end >= kFrameTextLength + kLocatingWords && count <= kOfflegLevels) {
        ++count;
        end = HGETI1(list, end - 1);
    }
    return count;
}

void walk_put_reference(std::vector<int32_t>& words, const std::array<int32_t, 2>& reference) {
    words.push_back(reference[0]);
    words.push_back(reference[1]);
}

}  // namespace

void SAVEST() {
    IsoSharedRecord& shared = iso_shared();
    const int32_t list = walk_pending_list();
    // The refusal stands from the start and is lifted on the last line, so each early return
    // leaves SAVLEG and SAVERF doing nothing. Otherwise they would add their legs to an older
    // frame still on top.
    iso_walk().savePushRefused = kRoutineTrue;
    if (list == 0) return;
    if (walk_saved_frames() >= kOfflegLevels) {
        walk_fail(kWalkLevelsFull);
        return;
    }
    const IsoWalkWords& walk = iso_walk();
    // Both lengths are taken before anything is added. They become the locating words, and RESTST
    // cuts the list back to them.
    const int32_t words_before = HQLNIR(list);
    const int32_t strings_before = HQLNSA(list);
    std::vector<int32_t> words;
    // RESTST reads this order by fixed position: leg count at 1, element at 2, pipe at 4, the
    // codes from 6 to 23. A word added or moved here needs the same shift there and in
    // kFrameTextLength.
    words.push_back(0);
    walk_put_reference(words, walk_own_reference());
    walk_put_reference(words, shared.currentPipe);
    words.insert(words.end(), {walk.moveCode, walk.stepCode, walk.backStepCode, walk.arriveAttr, walk.leaveAttr,
                               walk_one_or_zero(shared.walkForward), walk_one_or_zero(shared.walkBackward), walk.farRefAttr,
                               walk_one_or_zero(walk.branchStart), walk_one_or_zero(walk.endOfBranch), walk.branchWord,
                               walk.walkConn, walk.walkConnChanged, walk.farConn, walk.farConnChanged,
                               walk_one_or_zero(walk.flowAgainst), walk.nextTubeMtoCode, walk.restartState});
    // Six words are held open at positions 24 to 29 and get their reals once the integers are in
    // the list. In an empty list reals_at is 23 and the first real goes to word 24.
    const std::size_t reals_at = words.size();
    words.resize(words.size() + 6);
    walk_put_reference(words, walk.endTubeSpec);
    walk_put_reference(words, walk.headTubeSpec);
    walk_put_reference(words, walk.lastSpec);
    walk_put_reference(words, walk.lastExtraSpecA);
    walk_put_reference(words, walk.lastExtraSpecB);
    const std::string text = walk.lastSpecText.substr(0, kSpecTextChars);
    words.push_back(static_cast<int32_t>(text.size()));
    // Going through unsigned char keeps character codes above 127 from turning into negative
    // words.
    for (char c : text) words.push_back(static_cast<unsigned char>(c));
    words.push_back(walk.legCounter);
    words.push_back(walk.spoolState);
    words.push_back(words_before);
    words.push_back(strings_before);
    HPUTIA(list, words_before + 1, words, static_cast<int32_t>(words.size()));
    const int32_t reals = words_before + 1 + static_cast<int32_t>(reals_at);
    for (std::size_t k = 0; k < 3; ++k) {
        HPUTR1(list, reals + static_cast<int32_t>(k), walk.farEndPos[k]);
        HPUTR1(list, reals + 3 + static_cast<int32_t>(k), walk.compOrigin[k]);
    }
    // Two strings are added for a frame even when both labels are empty, so RESTST can find them
    // by counting from strings_before.
    for (const std::string& label : {walk.tubeLabel, walk.nextTubeLabel}) {
        std::string kept = label.substr(0, kTubeLabelChars);
        while (!kept.empty() && kept.back() == ' ') kept.pop_back();
        // An empty string is stored as one blank, read back as empty.
        if (kept.empty()) kept = " ";
        HADDS1(list, 0, kept, static_cast<int32_t>(kept.size()));
    }
    iso_walk().savePushRefused = 0;
}

void SAVLEG(int32_t leg_code, int32_t ppoint) {
    const int32_t list = walk_pending_list();
    int32_t first = 0;
    int32_t strings = 0;
    if (is_true_word(iso_walk().savePushRefused) || !walk_top_frame(first, strings)) return;
    HPUTI1(list, first, HGETI1(list, first) + 1);
    // The leg goes in where the locating words begin, which keeps those two at the end. In a
    // single frame without text, 44 words long, the first leg takes words 43 to 46 and the
    // locating words move to 47 and 48.
    const int32_t locate_at = HQLNIR(list) - kLocatingWords + 1;
    const std::array<int32_t, kLegWords> leg{leg_code, ppoint, 0, 0};
    HADDIA(list, locate_at, leg, kLegWords);
}

void SAVERF(const IsoReference& reference) {
    const int32_t list = walk_pending_list();
    int32_t first = 0;
    int32_t strings = 0;
    if (is_true_word(iso_walk().savePushRefused) || !walk_top_frame(first, strings)) return;
    // Without a leg, the two words written below would be the frame's leg counter and spool state.
    if (HGETI1(list, first + kFrameLegCount - 1) < 1) return;
    const int32_t reference_at = HQLNIR(list) - kLocatingWords - 1;
    HPUTIA(list, reference_at, reference, 2);
}

// Restores the walk from the top frame and hands out the leg added last. The frame stays until its
// last leg is taken, so each leg sets out from the same saved state. With no frame, or one without
// legs, the leg outputs stay zero.
void RESTST(int32_t& leg_code, int32_t& ppoint, IsoReference& reference, bool& more_legs) {
    leg_code = 0;
    ppoint = 0;
    reference = {};
    more_legs = false;
    IsoSharedRecord& shared = iso_shared();
    IsoWalkWords& walk = iso_walk();
    const int32_t list = walk_pending_list();
    int32_t first = 0;
    int32_t strings_before = 0;
    if (!walk_top_frame(first, strings_before)) return;
    const std::span<int32_t> all = HQIXIR(list);
    const auto base = static_cast<std::size_t>(first - 1);
    // Positions count from 1 inside the frame: with first at 45, word(2) reads all[45], the list's
    // word 46. The span is used only before the list is shortened further down.
    auto word = [&](int32_t position) { return all[base + static_cast<std::size_t>(position - 1)]; };
    auto reference_at = [&](int32_t position) { return IsoReference{word(position), word(position + 1)}; };
    const int32_t legs = word(kFrameLegCount);
    walk_go_to(reference_at(2));
    shared.currentPipe = reference_at(4);
    walk.moveCode = word(6);
    walk.stepCode = word(7);
    walk.backStepCode = word(8);
    walk.arriveAttr = word(9);
    walk.leaveAttr = word(10);
    shared.walkForward = walk_logical_of(word(11));
    shared.walkBackward = walk_logical_of(word(12));
    walk.farRefAttr = word(13);
    walk.branchStart = walk_logical_of(word(14));
    walk.endOfBranch = walk_logical_of(word(15));
    walk.branchWord = word(16);
    walk.walkConn = word(17);
    walk.walkConnChanged = word(18);
    walk.farConn = word(19);
    walk.farConnChanged = word(20);
    walk.flowAgainst = walk_logical_of(word(21));
    walk.nextTubeMtoCode = word(22);
    walk.restartState = word(23);
    for (int32_t k = 0; k < 3; ++k) {
        walk.farEndPos[static_cast<std::size_t>(k)] = HGETRF(list, first + 23 + k);
        walk.compOrigin[static_cast<std::size_t>(k)] = HGETRF(list, first + 26 + k);
    }
    walk.endTubeSpec = reference_at(30);
    walk.headTubeSpec = reference_at(32);
    walk.lastSpec = reference_at(34);
    walk.lastExtraSpecA = reference_at(36);
    walk.lastExtraSpecB = reference_at(38);
    const int32_t n = std::clamp(word(kFrameTextLength), int32_t{0}, static_cast<int32_t>(kSpecTextChars));
    walk.lastSpecText.clear();
    for (int32_t k = 1; k <= n; ++k) walk.lastSpecText.push_back(static_cast<char>(word(kFrameTextLength + k)));
    walk.legCounter = word(kFrameTextLength + n + 1);
    walk.spoolState = word(kFrameTextLength + n + 2);
    std::array<std::string*, 2> labels{&walk.tubeLabel, &walk.nextTubeLabel};
    for (std::size_t k = 0; k < labels.size(); ++k) {
        std::array<char, kTubeLabelChars> text{};
        int32_t got = 0;
        HGETS1(list, strings_before + 1 + static_cast<int32_t>(k), text, got);
        labels[k]->assign(text.data(), static_cast<std::size_t>(std::clamp(got, int32_t{0}, int32_t{kTubeLabelChars})));
        if (*labels[k] == " ") labels[k]->clear();
    }
    if (legs < 1) {
        HLENIR(list, first - 1);
        HLENSA(list, strings_before);
        return;
    }
    // For a frame at word 1 with no text and two legs, this gives 1 + 40 + 0 + 2 + 4 = 47, the
    // start of the second leg.
    const int32_t leg_at = first + kFrameTextLength + n + kFrameTailWords + (legs - 1) * kLegWords;
    leg_code = HGETI1(list, leg_at);
    ppoint = HGETI1(list, leg_at + 1);
    reference = {HGETI1(list, leg_at + 2), HGETI1(list, leg_at + 3)};
    more_legs = legs > 1;
    if (more_legs) {
        HPUTI1(list, first, legs - 1);
        // Takes out the four words just read, so the locating words close up behind the remaining
        // legs.
        HEXTIR(list, leg_at, -kLegWords);
        return;
    }
    HLENIR(list, first - 1);
    HLENSA(list, strings_before);
}

}  // namespace krv
