#pragma once
// The clash facility's one settings record, which the commands set and the
// check, the query, the report and the save file read, with its start-up and
// its defaults; and the services the commands share.
// Implemented in clash_settings.cpp and clash_services.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace krv {

inline constexpr int32_t kClashTypeListSize = 20;
inline constexpr int32_t kClashTotals = 21;
inline constexpr int32_t kTemplateNameWords = 120;
// The report level's flags: the nine representation pairs, then NP, All and
// the three kinds.
inline constexpr int32_t kReportPairs = 9;

struct ReportLevel {
    std::array<bool, kReportPairs> pairs{};
    bool not_proven = true;
    bool all = true;
    bool clashes = true;
    bool touches = true;
    bool clearances = true;
};

// What a check was run with, copied at its start for the report and the save
// file.
struct LastCheck {
    float clearance = 0.0F;
    float touchOverlap = 0.0F;
    float touchGap = 0.0F;
    int32_t branchCheckOption = 0;
    std::vector<int32_t> ignoreWithinTypes;
    bool limitsOn = false;
    std::array<float, 6> limits{};
    std::array<int32_t, 6> limitsTenths{};
    bool clashesOnly = false;
    // The checked list (a clash-area element of triples) and its count.
    int32_t list = 0;
    int32_t count = 0;
};

struct ClashSettings {
    float clearance = 0.0F;
    // Minus the overlap depth up to which an overlap is a touch.
    float touchOverlap = -2.0F;
    float touchGap = 0.0F;
    int32_t branchCheckOption = 1;
    bool clashesOnly = false;
    int32_t sectionConnectionMode = 0;
    std::vector<int32_t> ignoreWithinTypes;
    int32_t midPointOption = 0;
    bool overrideMapCheck = false;
    // Triples (reference word 1, word 2, tube flag) in a clash-area element.
    int32_t checkList = 0;
    int32_t checkListCount = 0;
    bool checkAll = false;
    std::array<int32_t, 2> identified{};
    bool identifiedTube = false;
    int32_t currentType = 0;
    std::array<float, 6> volume{};
    bool limitsOn = false;
    std::array<float, 6> limits{};
    std::array<int32_t, 6> limitsTenths{};
    std::vector<int32_t> significantTypes;
    std::array<int32_t, kClashTotals> totals{};
    int32_t lastCheckMode = 0;
    LastCheck lastCheck;
    int32_t reportPosition = 0;
    int32_t reportHeader = 1;
    int32_t reportSummary = 1;
    int32_t reportMain = 1;
    int32_t reportDuplicates = 0;
    int32_t reportWidth = 80;
    int32_t reportIndent = 0;
    bool reportReference = false;
    bool reportNumbering = false;
    bool reportObstructionList = false;
    bool reportAllClashes = true;
    float primaryApartDistance = 0.0F;
    bool reportFormatOld = false;
    bool reportApproved = false;
    // The template's clash-area element, 0 when none, and its name.
    int32_t reportTemplate = 0;
    std::vector<int32_t> reportTemplateName;
    bool reportMacroOn = false;
    bool reportPlainPrefixes = true;
    bool graphicalFeedback = false;
    bool reportSignificant = false;
    ReportLevel reportLevel;
};
ClashSettings& clash_settings();

// The command state that lasts from command to command.
struct ClashCommandState {
    int32_t identificationMode = 1;
    int32_t approvalType = 0;
    std::array<int32_t, 2> approvalFirst{};
    bool approvalFirstTube = false;
    std::array<int32_t, 2> removalFirst{};
    bool removalFirstTube = false;
    // REPORT options waiting for ON or OFF, by step.
    std::vector<int32_t> pendingOptions;
    bool levelClearsFirst = true;
    int32_t saveChoice = 0;
};
ClashCommandState& clash_command_state();

// Start-up: every setting, list and table as the module starts.
void CLXINI();
// The defaults of OPTION DEFAULTS.
void CLXDEF();

// Raises (69, n) and abandons the rest of the input line.
void CLAERR(int32_t message);
// Removes the current type from a type list; (69, message) with the type
// when it is not there.
void remove_clash_type(std::vector<int32_t>& types, int32_t absent_message);
// The element of the command's identification; false, the failure told
// and the command abandoned, when there is none.
bool clash_identified_element(std::array<int32_t, 2>& element);
// A new list of every top-level element of the MDB's databases, as triples.
void MCLALL(int32_t& list, int32_t& count);
// A copy of a tree of clash-area elements.
void CHCOPY(int32_t source, int32_t& copy);

// The triples of a clash-area list element.
struct ClashListEntry {
    std::array<int32_t, 2> reference{};
    bool tube = false;
};
std::vector<ClashListEntry> clash_list_entries(int32_t list, int32_t count);
// Appends a triple to a list element and counts it.
void clash_list_append(int32_t list, int32_t& count, std::span<const int32_t, 2> reference, bool tube);
// Replaces the list by a new, empty element of the clash area.
void clash_list_renew(int32_t& list, int32_t& count);

}  // namespace krv
