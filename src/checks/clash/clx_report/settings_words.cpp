// The settings record as the save file's blocks of words: each setting at
// its fixed word, the element-type lists held as their name codes, and the
// words no setting uses written as 0 and ignored when read.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

#include "checks/clash/clx_report/clash_save_file.h"

namespace krv {
namespace {

// Word positions, counted from 1 as the file's layout gives them.
namespace iw {
// Moves the clash settings and the record of the last check between their in-memory form and flat
// blocks of integers, reals and logicals. The two writers and the two readers share the position
// constants below, so moving a constant moves a setting for writing and reading alike, and blocks
// already saved would then be read wrongly. Lists are split over two blocks: the length goes to
// the integers, the codes to the reals. A reader checks the stored lengths first and returns false
// before it has changed the settings.
constexpr std::size_t kBranchCheck = 1, kIgnoreCount = 2, kMidPoint = 3, kLimitsTenths = 5, kSignificantCount = 11,
                      kPosition = 12, kHeader = 13, kSummary = 14, kMain = 15, kDuplicates = 17, kWidth = 20,
                      kIndent = 21, kTemplate = 23, kNameLength = 146, kName = 147;
}
namespace rw {
// A list takes consecutive words from its first position. Words 11 to 30 lie before the limits and
// 41 to 60 before kApart, so a list size above 20 would run into the next setting. The six limits
// fill words 31 to 36.
constexpr std::size_t kClearance = 1, kTouchOverlap = 2, kTouchGap = 3, kIgnoreTypes = 11, kLimits = 31,
                      kSignificantTypes = 41, kApart = 61;
}
namespace lw {
// The pair flags run from word 20 up to kReference at 29, which leaves room for nine of them.
constexpr std::size_t kLimitsOn = 1, kClashesOnly = 2, kClearances = 11, kTouches = 12, kClashes = 13,
                      kNotProven = 14, kObstructionList = 15, kAllClashes = 16, kNumbering = 17, kLevelAll = 18,
                      kFormatOld = 19, kPairs = 20, kReference = 29, kMacroOn = 31, kApproved = 32,
                      kPlainPrefixes = 33, kFeedback = 34, kSignificant = 35;
}
namespace cw {
// The last check has blocks of its own. The three lines index integers, reals and logicals in
// turn, which is why the same number appears in more than one of them.
constexpr std::size_t kBranchCheck = 1, kIgnoreCount = 2, kMode = 5, kChecked = 6;
constexpr std::size_t kClearance = 1, kTouchOverlap = 2, kTouchGap = 3, kIgnoreTypes = 11, kLimits = 31;
constexpr std::size_t kLimitsOn = 1, kClashesOnly = 2;
}  // namespace cw

// Both bounds are themselves accepted widths.
constexpr int32_t kNarrowestReport = 20;
constexpr int32_t kWidestReport = 200;
constexpr int32_t kUsualReportWidth = 80;

// Turns a position counted from 1 into an array index, so position 1 is index 0. The position must
// be at least 1 and within the block, since nothing is checked here. A reference comes back, so
// the result can be assigned to.
template <typename Array>
auto& word(Array& block, std::size_t position) {
    return block[position - 1];
}

// Carries the code's bits unchanged in a real word. A numeric conversion would round large codes:
// 16777217 would become 16777216 as a float.
float code_word(int32_t code) { return std::bit_cast<float>(code); }
// The exact inverse of code_word. Such a word is only a carrier, so it must not be calculated with
// or converted as a number.
int32_t code_of(float word) { return std::bit_cast<int32_t>(word); }

// Lays the codes out from word from onwards. Words after the end of a shorter list are left as
// they were, so a reader depends on the separately stored count.
template <typename Array>
void put_types(Array& reals, std::size_t from, const std::vector<int32_t>& types) {
    // The second bound keeps the list from writing over the setting that follows it.
    for (std::size_t k = 0; k < types.size() && k < static_cast<std::size_t>(kClashTypeListSize); ++k) {
        word(reals, from + k) = code_word(types[k]);
    }
}

// Reads count codes starting at word from: with from 11 and count 2 it takes indexes 10 and 11.
// The count is not checked here, so callers pass it through a_type_count first. A count of 0 gives
// an empty list.
template <typename Array>
std::vector<int32_t> types_of(const Array& reals, std::size_t from, int32_t count) {
    std::vector<int32_t> types;
    for (int32_t k = 0; k < count; ++k) types.push_back(code_of(reals[from - 1 + static_cast<std::size_t>(k)]));
    return types;
}

// A negative count would otherwise pass unnoticed as an empty list, and one that is too large
// would read into other words or past the block.
bool a_type_count(int32_t count) { return count >= 0 && count <= kClashTypeListSize; }

}  // namespace

// Fills a fresh record. Positions not assigned below keep the values the record starts with.
SettingsWords settings_words(const ClashSettings& s) {
    SettingsWords w;
    auto& i = w.integers;
    word(i, iw::kBranchCheck) = s.branchCheckOption;
    // The reader needs this count, as the real block has no mark where the list ends.
    word(i, iw::kIgnoreCount) = static_cast<int32_t>(s.ignoreWithinTypes.size());
    word(i, iw::kMidPoint) = s.midPointOption;
    // The six values take words 5 to 10, directly before the count at word 11.
    for (std::size_t k = 0; k < 6; ++k) word(i, iw::kLimitsTenths + k) = s.limitsTenths[k];
    word(i, iw::kSignificantCount) = static_cast<int32_t>(s.significantTypes.size());
    word(i, iw::kPosition) = s.reportPosition;
    word(i, iw::kHeader) = s.reportHeader;
    word(i, iw::kSummary) = s.reportSummary;
    word(i, iw::kMain) = s.reportMain;
    word(i, iw::kDuplicates) = s.reportDuplicates;
    word(i, iw::kWidth) = s.reportWidth;
    word(i, iw::kIndent) = s.reportIndent;
    word(i, iw::kTemplate) = s.reportTemplate;
    // The length is cut before it is stored, so the stored length and the words written after it
    // agree even for a name that is too long.
    const std::size_t length = std::min(s.reportTemplateName.size(), static_cast<std::size_t>(kTemplateNameWords));
    word(i, iw::kNameLength) = static_cast<int32_t>(length);
    for (std::size_t k = 0; k < length; ++k) word(i, iw::kName + k) = s.reportTemplateName[k];

    auto& r = w.reals;
    word(r, rw::kClearance) = s.clearance;
    word(r, rw::kTouchOverlap) = s.touchOverlap;
    word(r, rw::kTouchGap) = s.touchGap;
    put_types(r, rw::kIgnoreTypes, s.ignoreWithinTypes);
    for (std::size_t k = 0; k < 6; ++k) word(r, rw::kLimits + k) = s.limits[k];
    put_types(r, rw::kSignificantTypes, s.significantTypes);
    word(r, rw::kApart) = s.primaryApartDistance;

    auto& l = w.logicals;
    const ReportLevel& level = s.reportLevel;
    word(l, lw::kLimitsOn) = logical_word(s.limitsOn);
    word(l, lw::kClashesOnly) = logical_word(s.clashesOnly);
    word(l, lw::kClearances) = logical_word(level.clearances);
    word(l, lw::kTouches) = logical_word(level.touches);
    word(l, lw::kClashes) = logical_word(level.clashes);
    word(l, lw::kNotProven) = logical_word(level.not_proven);
    word(l, lw::kObstructionList) = logical_word(s.reportObstructionList);
    word(l, lw::kAllClashes) = logical_word(s.reportAllClashes);
    word(l, lw::kNumbering) = logical_word(s.reportNumbering);
    word(l, lw::kLevelAll) = logical_word(level.all);
    word(l, lw::kFormatOld) = logical_word(s.reportFormatOld);
    // Pair k goes to word 20 + k, so pair 0 is at word 20 and pair 8 at word 28.
    for (std::size_t k = 0; k < static_cast<std::size_t>(kReportPairs); ++k) {
        word(l, lw::kPairs + k) = logical_word(level.pairs[k]);
    }
    word(l, lw::kReference) = logical_word(s.reportReference);
    word(l, lw::kMacroOn) = logical_word(s.reportMacroOn);
    word(l, lw::kApproved) = logical_word(s.reportApproved);
    word(l, lw::kPlainPrefixes) = logical_word(s.reportPlainPrefixes);
    word(l, lw::kFeedback) = logical_word(s.graphicalFeedback);
    word(l, lw::kSignificant) = logical_word(s.reportSignificant);
    return w;
}

// Reads the blocks back into s. On false s is exactly as it was, because the three stored lengths
// are tested before the first assignment.
bool take_settings_words(const SettingsWords& w, ClashSettings& s) {
    const auto& i = w.integers;
    const auto& r = w.reals;
    const auto& l = w.logicals;
    const int32_t ignore_count = i[iw::kIgnoreCount - 1];
    const int32_t significant_count = i[iw::kSignificantCount - 1];
    const int32_t name_length = i[iw::kNameLength - 1];
    // These lengths set how far the reads below go, so this test has to stay ahead of them. A full
    // list and a full name are accepted.
    if (!a_type_count(ignore_count) || !a_type_count(significant_count) || name_length < 0 ||
        name_length > kTemplateNameWords) {
        return false;
    }
    s.branchCheckOption = i[iw::kBranchCheck - 1];
    s.ignoreWithinTypes = types_of(r, rw::kIgnoreTypes, ignore_count);
    s.midPointOption = i[iw::kMidPoint - 1];
    for (std::size_t k = 0; k < 6; ++k) s.limitsTenths[k] = i[iw::kLimitsTenths - 1 + k];
    s.significantTypes = types_of(r, rw::kSignificantTypes, significant_count);
    s.reportPosition = i[iw::kPosition - 1];
    s.reportHeader = i[iw::kHeader - 1];
    s.reportSummary = i[iw::kSummary - 1];
    s.reportMain = i[iw::kMain - 1];
    s.reportDuplicates = i[iw::kDuplicates - 1];
    // A width no report line can be broken at would break every line at
    // once; the usual width stands in for it.
    const int32_t width = i[iw::kWidth - 1];
    // Widths 20 and 200 are kept, while 19 and 201 both become 80.
    s.reportWidth = width < kNarrowestReport || width > kWidestReport ? kUsualReportWidth : width;
    s.reportIndent = i[iw::kIndent - 1];
    // The end of the range is exclusive: a length of 3 takes words 147 to 149, and a length of 0
    // empties the name.
    s.reportTemplateName.assign(i.begin() + iw::kName - 1, i.begin() + iw::kName - 1 + name_length);

    s.clearance = r[rw::kClearance - 1];
    s.touchOverlap = r[rw::kTouchOverlap - 1];
    s.touchGap = r[rw::kTouchGap - 1];
    for (std::size_t k = 0; k < 6; ++k) s.limits[k] = r[rw::kLimits - 1 + k];
    s.primaryApartDistance = r[rw::kApart - 1];

    ReportLevel& level = s.reportLevel;
    s.limitsOn = word_logical(l[lw::kLimitsOn - 1]);
    s.clashesOnly = word_logical(l[lw::kClashesOnly - 1]);
    level.clearances = word_logical(l[lw::kClearances - 1]);
    level.touches = word_logical(l[lw::kTouches - 1]);
    level.clashes = word_logical(l[lw::kClashes - 1]);
    level.not_proven = word_logical(l[lw::kNotProven - 1]);
    s.reportObstructionList = word_logical(l[lw::kObstructionList - 1]);
    s.reportAllClashes = word_logical(l[lw::kAllClashes - 1]);
    s.reportNumbering = word_logical(l[lw::kNumbering - 1]);
    level.all = word_logical(l[lw::kLevelAll - 1]);
    s.reportFormatOld = word_logical(l[lw::kFormatOld - 1]);
    for (std::size_t k = 0; k < static_cast<std::size_t>(kReportPairs); ++k) {
        level.pairs[k] = word_logical(l[lw::kPairs - 1 + k]);
    }
    s.reportReference = word_logical(l[lw::kReference - 1]);
    s.reportMacroOn = word_logical(l[lw::kMacroOn - 1]);
    s.reportApproved = word_logical(l[lw::kApproved - 1]);
    s.reportPlainPrefixes = word_logical(l[lw::kPlainPrefixes - 1]);
    s.graphicalFeedback = word_logical(l[lw::kFeedback - 1]);
    s.reportSignificant = word_logical(l[lw::kSignificant - 1]);
    return true;
}

// The mode comes from the settings themselves, the other values from the last check's record. The
// limits in tenths are not written, since take_last_check_words works them out from the real
// limits.
LastCheckWords last_check_words(const ClashSettings& s) {
    LastCheckWords w;
    const LastCheck& last = s.lastCheck;
    word(w.integers, cw::kBranchCheck) = last.branchCheckOption;
    word(w.integers, cw::kIgnoreCount) = static_cast<int32_t>(last.ignoreWithinTypes.size());
    word(w.integers, cw::kMode) = s.lastCheckMode;
    word(w.integers, cw::kChecked) = last.count;
    word(w.reals, cw::kClearance) = last.clearance;
    word(w.reals, cw::kTouchOverlap) = last.touchOverlap;
    word(w.reals, cw::kTouchGap) = last.touchGap;
    put_types(w.reals, cw::kIgnoreTypes, last.ignoreWithinTypes);
    for (std::size_t k = 0; k < 6; ++k) word(w.reals, cw::kLimits + k) = last.limits[k];
    word(w.logicals, cw::kLimitsOn) = logical_word(last.limitsOn);
    word(w.logicals, cw::kClashesOnly) = logical_word(last.clashesOnly);
    return w;
}

bool take_last_check_words(const LastCheckWords& w, ClashSettings& s) {
    const int32_t ignore_count = w.integers[cw::kIgnoreCount - 1];
    // Tested before the first assignment, so a refused block leaves the last check as it was.
    if (!a_type_count(ignore_count)) return false;
    LastCheck& last = s.lastCheck;
    last.branchCheckOption = w.integers[cw::kBranchCheck - 1];
    last.ignoreWithinTypes = types_of(w.reals, cw::kIgnoreTypes, ignore_count);
    s.lastCheckMode = w.integers[cw::kMode - 1];
    last.clearance = w.reals[cw::kClearance - 1];
    last.touchOverlap = w.reals[cw::kTouchOverlap - 1];
    last.touchGap = w.reals[cw::kTouchGap - 1];
    for (std::size_t k = 0; k < 6; ++k) {
        last.limits[k] = w.reals[cw::kLimits - 1 + k];
        // Halves round away from zero: a limit of 12.34 gives 123 and -0.25 gives -3. Widening to
        // double first keeps the multiplication from overflowing a float.
        const double tenths = std::round(static_cast<double>(last.limits[k]) * 10.0);
        // Converting a double outside the range of int32_t is undefined, so the value is held
        // within 2.0e9 either way: a limit of 3.0e8 gives 2.0e9. An infinite or NaN limit gives 0.
        last.limitsTenths[k] = std::isfinite(tenths) ? static_cast<int32_t>(std::clamp(tenths, -2.0e9, 2.0e9)) : 0;
    }
    last.limitsOn = word_logical(w.logicals[cw::kLimitsOn - 1]);
    last.clashesOnly = word_logical(w.logicals[cw::kClashesOnly - 1]);
    return true;
}

}  // namespace krv
