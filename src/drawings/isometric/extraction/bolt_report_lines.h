#pragma once
// The lines of the bolt report made from the bolt summary: entries of equal
// diameter, length and item code (and position) merged with their
// fabrication and erection quantities, the column headings, and each line's
// rows with its description wrapped at 40 and 37 characters.
// Implemented in bolt_report_lines.cpp.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace krv {

// The item-text capacity of a bolt's code and description.
inline constexpr std::size_t kBoltTextCapacity = 120;
// The words of one bolt-summary entry.
inline constexpr int32_t kBoltSummaryWords = 11;

struct BoltReportLine {
    int32_t diameter = 0;
    int32_t length = 0;
    std::string code;
    std::string description;
    std::array<int32_t, 3> position{};
    int32_t fabrication = 0;
    int32_t erection = 0;
};

struct BoltReportLayout {
    bool narrow = false;
    int32_t units = 0;
    bool positions = false;
    bool feetAndInches = false;
    // The sheet text of a heading number (negative: its underline).
    std::function<std::string(int32_t)> headingText;
};

using BoltTextLookup = std::function<bool(int32_t pipe, int32_t item, std::string& code, std::string& description)>;

// The summary's complete 11-word entries merged into lines in order of
// first appearance.
std::vector<BoltReportLine> merge_bolt_summary(std::span<const int32_t> summary, bool positions,
                                               const BoltTextLookup& texts);
// The texts of (pipe, item) in the tagged bolt-text words; false when the
// item has none. A list that breaks off or holds an unknown tag is read up
// to there, and consistent (when given) says so.
bool bolt_texts_of(std::span<const int32_t> words, int32_t pipe, int32_t item, std::string& code,
                   std::string& description, bool* consistent = nullptr);
// The description's pieces: the first of at most 40 characters, the rest of
// at most 37; a trailing "@" and the blanks before it are dropped.
std::vector<std::string> bolt_description_rows(std::string description);
std::vector<std::string> bolt_column_headings(const BoltReportLayout& layout);
std::vector<std::string> bolt_report_rows(const BoltReportLine& line, const BoltReportLayout& layout);

}  // namespace krv
