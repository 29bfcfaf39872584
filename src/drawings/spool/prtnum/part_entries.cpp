/*
 * Turns the words of one part into an integer element of the general area and puts its handle in
 * the part list. The entry count in the numbering record is also the place of the newest handle,
 * so the count and the list must change together. Above debug level 1 the words are first traced,
 * with labels chosen by part kind.
 */
#include "drawings/spool/prtnum/part_entries.h"

#include <string>

#include "drawings/spool/prtnum/numbering_record.h"
#include "drawings/spool/prtnum/numbering_trace.h"
#include "runtime/trace/routine_trace.h"
#include "runtime/trace/value_tracers.h"
#include "system/memory/memory_areas.h"

namespace krv {

namespace {

// Word numbers start at 1, so number 8 reads words[7]. A number past the end gives 0, and so does
// number 0, because -1 turns into a huge size_t; a short entry can therefore be traced without
// reading outside the span.
int32_t word(std::span<const int32_t> words, int32_t number) {
    const auto at = static_cast<std::size_t>(number - 1);
    return at < words.size() ? words[at] : 0;
}

// Without the delivery flag only shop and not shop are told apart, so an offshore part prints as
// SHOP FALSE.
std::string_view class_line(int32_t part_class, bool delivery) {
    if (!delivery) return part_class == kClassShop ? "SHOP TRUE$/" : "SHOP FALSE$/";
    if (part_class == kClassShop) return "DELDSG TRUE$/";
    return part_class == kClassOffshore ? "DELDSG OFFSHO$/" : "DELDSG FALSE$/";
}

// The entry on the debug output, one labelled word a line.
void trace_entry(std::span<const int32_t> words) {
    using namespace entry_word;
    MTRINT("Part Number: ", word(words, kTubeId), true);
    MTRINT("Part Type:   ", word(words, kKind), true);
    MTRLAB("Ref No   :   " + std::to_string(word(words, kElement)) + "/" + std::to_string(word(words, kElement + 1)) +
           "$/");
    MTRLAB(class_line(word(words, kClass), is_true_word(numbering_record().delivery_flag)));
    MTRINT("Component group: ", word(words, kGroup), true);
    MTRINT("Spool number: ", word(words, kSpool), true);
    struct Line {
        std::string_view label;
        int32_t number;
    };
    // From word 8 on the meaning depends on the kind: word 9 is the second bore of a component,
    // the list position of a tube and the length of a bolt. These tables must stay in step with
    // the entry_word constants.
    static constexpr Line kComponent[] = {{"1st Bore: ", kBore1},           {"2nd Bore: ", kBore2},
                                          {"3rd Bore: ", kBore3},           {"List Posn: ", kComponentPosition},
                                          {"Bran No: ", kComponentBranch},  {"Inst flag: ", kNamedItem}};
    static constexpr Line kTube[] = {{"Bore Size: ", kTubeBore},
                                     {"List Posn: ", kTubePosition},
                                     {"Bran No:   ", kTubeBranch},
                                     {"Ref Nxt:   ", kNextReference}};
    static constexpr Line kBolt[] = {{"Bolt Diam: ", kBoltDiameter}, {"Bolt Len:  ", kBoltLength},
                                     {"List Posn: ", kBoltPosition}, {"Bran No:   ", kBoltBranch},
                                     {"Array Posn:", kBoltIndex}};
    static constexpr Line kExtra[] = {{"Index:     ", kExtraIndex},
                                      {"List Posn: ", kExtraPosition},
                                      {"Bran No:   ", kExtraBranch},
                                      {"Action:    ", kExtraAction}};
    // Stays empty for an unknown kind, so that only the common words are printed.
    std::span<const Line> lines;
    switch (word(words, kKind)) {
        case kPartComponent: lines = kComponent; break;
        case kPartTube:
        case kPartHeadTube: lines = kTube; break;
        case kPartBolt: lines = kBolt; break;
        case kPartExtraItem: lines = kExtra; break;
        default: break;
    }
    for (const Line& line : lines) MTRINT(line.label, word(words, line.number), true);
}

}  // namespace

void PRTCSE(std::span<const int32_t> words) {
    const RoutineTrace<kGeneralCommandsFlag> trace("prtnum/PRTCSE");
    NumberingRecord& record = numbering_record();
    if (numbering_debug_level() > 1) trace_entry(words);
    const auto count = static_cast<int32_t>(words.size());
    int32_t entry = 0;
    HCRTEL(numbering_lists().area, count, 0, entry);
    // With no element made, count and list stay as they were, so places 1 to entry_count hold only
    // handles of entries that exist.
    if (entry == 0) return;
    HPUTIA(entry, 1, words, count);
    // Raised before the handle is stored because the count is the 1-based place: the first entry
    // goes to place 1.
    ++record.entry_count;
    HADDI1(numbering_lists().part_list, record.entry_count, entry);
}

}  // namespace krv
