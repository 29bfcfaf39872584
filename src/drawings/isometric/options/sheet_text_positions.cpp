/*
 * Collects the placing of a text, attribute value or table on the sheet in one pending position
 * and turns it into an entry of the stored list. The command steps each fill a few pending words;
 * TXTPOS clears them on a step it does not list and stores them on step 14, so the filling steps
 * must come between the two. The list is handled as a whole: user_positions gives a copy, the
 * caller changes it and store_user_positions writes it back. A refused value sets a flag that
 * makes the storing step do nothing. Removal mostly marks an entry in word 1 instead of erasing
 * it, so that a box can be switched on again.
 */
#include "drawings/isometric/options/command_tokens.h"
#include "drawings/isometric/options/sheet_text_positions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "database/project/command_abort.h"
#include "drawings/isometric/extraction/option_attribute.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "drawings/isometric/options/output_components.h"
#include "model/catalogue/unit_settings.h"
#include "module/sp/input_processor.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"
#include "system/text/name_codes.h"

namespace krv {
namespace {

constexpr int32_t kItemTextLength = 20;
constexpr int32_t kFreeTextLength = 120;
constexpr int32_t kNorthArrowSlot = -700;
constexpr int32_t kSystemNameSlot = -25;

// The fixed slots of the attributes a placement may name.
struct FixedSlot {
    // The code that read_attribute_reference gives for the attribute; the first two rows have
    // different codes but lead to the same slots.
    int32_t code;
    int32_t slot;
    std::string_view item;
    // Whether the attribute may be placed once the system flag is set; if not, read_attribute
    // refuses the line.
    bool systemAllowed;
    // The slot used with the system flag. The value 3 is no final slot but the kind for which
    // take_slot picks a number.
    int32_t systemSlot;
};
// The closing row of zeros is left out of the search, which stops at end() - 1; that position also
// serves as the "not found" result. New rows belong before it.
constexpr std::array<FixedSlot, 13> kFixedSlots = {{
    {816521, -6, "NAME", true, kSystemNameSlot}, {817539, -6, "NAME", true, kSystemNameSlot},
    {547632, -8, "", true, 3}, {10206636, -10, "", false, 0},
    {642049, -11, "", false, 0}, {723213, -12, "", false, 0}, {861339, -13, "", false, 0},
    {642042, -15, "", false, 0}, {642053, -16, "", false, 0}, {860776, -17, "", false, 0},
    {531455, kNorthArrowSlot, "NORTHARROW", false, 0}, {644467, -14, "DATE", false, 0}, {0, 0, "", false, 0},
}};

// For a text of blanks alone, or an empty one, find_last_not_of gives npos, and npos + 1 wraps to
// 0, so the whole text is erased.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Rounds to the nearest whole hundredth, halves away from zero: 2.1 gives 210. A plain cast would
// cut off the fraction and could lose one hundredth where the float lies just below the value.
int32_t hundredths(float value) { return static_cast<int32_t>(std::lround(value * 100.0F)); }

// The attribute of the command into the pending words and the slot it takes.
void read_attribute(IsoPendingPosition& p) {
    IsoAttributeReference reference;
    // Without a reference the pending position keeps what it had, slot included.
    if (!read_attribute_reference(reference)) return;
    const int32_t attribute = reference.code;
    p.attributeCode = attribute;
    p.attributeQualifier = reference.qualifier;
    p.attributeSecond = reference.second;
    p.itemText = reference.text;
    const auto fixed = std::find_if(kFixedSlots.begin(), kFixedSlots.end() - 1,
                                    [&](const FixedSlot& f) { return f.code == attribute; });
    if (fixed == kFixedSlots.end() - 1) {
        // Not yet a slot but a kind, 2 for a pipe attribute and 3 for a system attribute;
        // take_slot replaces it when the entry is stored. The system flag must therefore be set,
        // by step 20 of TXTPOS, before the attribute is read.
        p.slot = (p.systemFlag & 1) != 0 ? 3 : 2;
        return;
    }
    if ((p.systemFlag & 1) != 0) {
        if (!fixed->systemAllowed) {
            MRSNCH(1, p.itemText, static_cast<int32_t>(p.itemText.size()));
            MSGERR(570);
            CISKIP();
            // The flag is needed besides the message because store_entry looks at it to drop the
            // line.
            p.refused = true;
            return;
        }
        p.slot = fixed->systemSlot;
        // The name of the system is kept as a fixed word without attribute codes. Its entry still
        // counts as a system attribute, since entry_kind tests the system flag before the fixed
        // item flag.
        if (fixed->slot == -6) {
            p.itemText = "SYSTEMNAME";
            p.attributeCode = 0;
            p.attributeQualifier = 0;
            p.attributeSecond = 0;
            p.fixedItemFlag = 1;
        }
        return;
    }
    p.slot = fixed->slot;
    if (!fixed->item.empty()) p.itemText = std::string(fixed->item);
    // These two stand for a drawn item and not for an attribute value, so the codes are cleared
    // and entry_kind makes them fixed items. The other fixed slots, such as -6, keep their codes
    // and remain pipe attributes.
    if (fixed->slot == kNorthArrowSlot || fixed->slot == -14) {
        p.attributeCode = 0;
        p.attributeQualifier = 0;
        p.attributeSecond = 0;
        p.fixedItemFlag = 1;
    }
}

// The order of the tests decides: a box goes before a free text, and a free text before either
// flag. Boxes get negative kinds, -1 to -5, so the sign of word 2 tells a box from a text or
// attribute.
int32_t entry_kind(const IsoPendingPosition& p) {
    if (p.boxKind >= 1 && p.boxKind <= 4) return -p.boxKind;
    if (p.boxKind == 5) return -5;
    if (!p.freeText.empty()) return kFreeTextEntry;
    if ((p.systemFlag & 1) != 0) return kSystemAttributeEntry;
    if ((p.fixedItemFlag & 1) != 0) return kFixedItemEntry;
    return kPipeAttributeEntry;
}

// The entry of the pending box kind, or the end.
std::vector<IsoUserPosition>::iterator box_entry(std::vector<IsoUserPosition>& list, int32_t box) {
    // Word 1 is not looked at, so a box that was switched off is found too; storing and switching
    // on again both depend on this.
    return std::find_if(list.begin(), list.end(), [&](const IsoUserPosition& e) { return e.words[2] == -box; });
}

// Marks as removed what the pending words describe: a box by its kind, a free text by its wording,
// other items by text and qualifier. Position and slot play no part, so one call can remove
// several entries placed at different points.
void remove_matching(const IsoPendingPosition& p) {
    std::vector<IsoUserPosition> list = user_positions();
    for (IsoUserPosition& e : list) {
        const int32_t kind = e.words[2];
        bool match = false;
        if (p.boxKind != 0) {
            match = kind == -p.boxKind;
        } else if (!p.freeText.empty()) {
            match = kind == kFreeTextEntry && e.text == p.freeText;
        } else {
            match = kind >= kPipeAttributeEntry && kind <= kFixedItemEntry && kind != kFreeTextEntry &&
                    e.words[14] == p.attributeQualifier && e.text == p.itemText;
        }
        if (match) e.words[1] = 0;
    }
    store_user_positions(list);
}

void delete_entries(IsoSheetTextWords& w) {
    std::vector<IsoUserPosition> list = user_positions();
    // Kind 0 drops the whole list, and only then can the counters start again, because no entry is
    // left that holds a slot. The next pipe attribute gets -600 once more. For a single kind the
    // counters stay, so a slot already given is not given a second time.
    if (w.pending.deletionKind == 0) {
        w.pipeCounter = kPipeAttributeCounter;
        w.systemCounter = kSystemAttributeCounter;
        w.textCounter = kFreeTextCounter;
        list.clear();
    } else {
        for (IsoUserPosition& e : list) {
            if (e.words[2] == w.pending.deletionKind) e.words[1] = 0;
        }
    }
    store_user_positions(list);
}

// A shared or new slot for a text or attribute entry; false when the kind is full.
bool take_slot(IsoSheetTextWords& w, const std::vector<IsoUserPosition>& list) {
    IsoPendingPosition& p = w.pending;
    const int32_t kind = p.slot;  // 1 free text, 2 pipe attribute, 3 system attribute
    for (const IsoUserPosition& e : list) {
        // Removed entries do not lend their slot.
        if (e.words[1] != 1) continue;
        const bool same = kind == 1 ? e.words[2] == kFreeTextEntry && e.text == p.freeText
                                    : e.words[2] == (kind == 2 ? kPipeAttributeEntry : kSystemAttributeEntry) &&
                                          e.words[14] == p.attributeQualifier && e.words[15] == p.attributeCode;
        if (same) {
            p.slot = e.words[3];
            return true;
        }
    }
    int32_t& counter = kind == 1 ? w.textCounter : kind == 2 ? w.pipeCounter : w.systemCounter;
    const int32_t first = kind == 1 ? kFreeTextCounter : kind == 2 ? kPipeAttributeCounter : kSystemAttributeCounter;
    // The limit keeps the ranges apart: pipe attributes take -600 to -699 and stop short of the
    // north arrow at -700, system attributes take -2500 to -2599 and free texts -2600 to -2699.
    if (counter >= first + kPositionsPerKind) {
        static constexpr std::array<std::string_view, 3> kKinds = {"text", "pipe attribute", "system attribute"};
        MRSINT(1, kPositionsPerKind);
        MRSNCH(1, kKinds[static_cast<std::size_t>(kind - 1)], -1);
        MSGERR(350);
        CISKIP();
        return false;
    }
    ++counter;
    p.slot = -counter;
    return true;
}

void store_entry(IsoSheetTextWords& w) {
    IsoPendingPosition& p = w.pending;
    if (p.refused) return;
    // An item in slot -7 needs an offset in at least one direction.
    if (p.slot == -7 && p.offsetX == 0 && p.offsetY == 0) {
        MSGERR(368);
        CISKIP();
        return;
    }
    std::vector<IsoUserPosition> list = user_positions();
    // Boxes have slots of their own and pass by. This must run before the words are filled, since
    // word 3 takes the slot it finds.
    if (p.boxKind == 0 && p.slot >= 1 && p.slot <= 3 && !take_slot(w, list)) return;
    IsoUserPosition entry;
    auto& e = entry.words;
    const int32_t kind = entry_kind(p);
    e[1] = 1;
    e[2] = kind;
    e[3] = p.slot;
    e[4] = p.positionX;
    e[5] = p.positionY;
    e[6] = p.sizeMode;
    e[7] = p.charHeight;
    e[8] = p.offsetX;
    e[9] = p.offsetY;
    e[10] = p.tableFlag;
    e[11] = p.tableValueB;
    e[12] = p.tableValueA;
    e[13] = p.angle;
    e[14] = p.attributeQualifier;
    e[15] = p.attributeCode;
    e[16] = p.attributeSecond;
    e[17] = p.extraFlag;
    e[18] = p.alignmentA;
    e[19] = p.alignmentB;
    // A box of kind 5 has no character height or offsets, so words 6 to 9 carry its own values
    // instead. Readers must test word 2 before they interpret these words.
    if (p.boxKind == 5) {
        e[6] = p.box5First;
        e[7] = p.box5Count;
        e[8] = p.box5Size;
        e[9] = p.box5Second;
        e[17] = p.boxWordA;
    } else if (p.boxKind >= 1) {
        // For boxes 1 to 4 words 17 and 18 replace the extra flag and the first alignment written
        // above.
        e[17] = p.boxWordA;
        e[18] = p.boxWordB;
    }
    entry.text = kind == kFreeTextEntry ? p.freeText : p.itemText;
    // A box kind has at most one entry here, so a new placing overwrites the old one, whether live
    // or switched off.
    if (p.boxKind != 0) {
        const auto existing = box_entry(list, p.boxKind);
        if (existing != list.end()) {
            *existing = entry;
            store_user_positions(list);
            return;
        }
    } else {
        // A removed entry with the same slot is taken over, which keeps the list from growing
        // when, say, the date in slot -14 is removed and placed again.
        const auto removed = std::find_if(list.begin(), list.end(), [&](const IsoUserPosition& old) {
            return old.words[1] == 0 && old.words[3] == p.slot;
        });
        if (removed != list.end()) {
            *removed = entry;
            store_user_positions(list);
            return;
        }
    }
    list.push_back(entry);
    store_user_positions(list);
}

// True when one direction is 1 or 2 and the other is above 2: 1 with 3 passes, 1 with 2 does not.
// A direction of 0, not yet given, fails.
bool paired(int32_t first, int32_t second) {
    const bool first_across = first == 1 || first == 2;
    const bool second_across = second == 1 || second == 2;
    return first_across != second_across && first >= 1 && second >= 1;
}

// Creates the element on first need and writes its handle through the reference. It stays 0 when
// the area does not exist, which callers must test.
int32_t list_element(int32_t& handle) {
    if (handle == 0) {
        const int32_t area = iso_shared().area(IsoArea::UserPositions);
        if (area != 0) HCRTEL(area, 0, 0, handle);
    }
    return handle;
}

}  // namespace

// One set of words for the whole program, so values stay from one command to the next; the query
// commands use the pending attribute words as well.
IsoSheetTextWords& iso_sheet_text_words() {
    static IsoSheetTextWords words;
    return words;
}

std::vector<IsoUserPosition> user_positions() {
    std::vector<IsoUserPosition> list;
    const int32_t element = iso_shared().userPosList;
    if (element == 0) return list;
    const std::span<int32_t> words = HQIXIR(element);
    const int32_t strings = HQLNSA(element);
    // Takes whole groups of 19 words, so a rest too short for an entry is ignored: 40 words give
    // two entries.
    for (std::size_t i = 0; (i + 1) * kPositionWords <= words.size(); ++i) {
        IsoUserPosition entry;
        // The copy starts at words[1] so that the index equals the word number; words[0] is
        // unused.
        std::copy_n(words.begin() + static_cast<std::ptrdiff_t>(i * kPositionWords), kPositionWords, entry.words.begin() + 1);
        const auto n = static_cast<int32_t>(i) + 1;
        if (n <= strings) {
            std::array<char, kFreeTextLength> text{};
            int32_t length = 0;
            HGETS1(element, n, text, length);
            entry.text = trimmed(std::string(text.data(), static_cast<std::size_t>(std::clamp(length, 0, kFreeTextLength))));
        }
        list.push_back(std::move(entry));
    }
    return list;
}

void store_user_positions(const std::vector<IsoUserPosition>& entries) {
    int32_t& handle = iso_shared().userPosList;
    // The old element is deleted before the new one is filled, so the entries must be a copy and
    // not depend on it. Since handle refers to the shared record, the new element is known there
    // at once.
    if (handle != 0) HDLTEL(handle);
    handle = 0;
    if (list_element(handle) == 0) return;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entry 0 starts at word 1 and entry 1 at word 20.
        HPUTIA(handle, static_cast<int32_t>(i * kPositionWords) + 1, std::span<const int32_t>(entries[i].words).subspan(1), kPositionWords);
        // Each entry writes one string, a blank if it has no text, because user_positions pairs
        // string n with entry n; trimming makes the blank empty again.
        const std::string text = entries[i].text.empty() ? std::string(" ") : entries[i].text;
        HPUTS1(handle, 0, text, static_cast<int32_t>(text.size()));
    }
}

void TXTPOS(int32_t& step) {
    IsoSheetTextWords& w = iso_sheet_text_words();
    IsoPendingPosition& p = w.pending;
    switch (step) {
    case 2: read_attribute(p); break;
    case 3:
        p.itemText = trimmed(number_token_text(kItemTextLength));
        p.fixedItemFlag = 1;
        break;
    case 4: delete_entries(w); break;
    case 5: remove_matching(p); break;
    case 6: p.slot = -25; break;
    case 7: p.slot = -7; break;
    case 8: p.slot = -9; break;
    case 9: p.slot = -14; break;
    case 10: p.slot = kNorthArrowSlot; break;
    case 11:
        if (p.boxKind >= 1 && p.boxKind <= 5) store_table_columns(p.boxKind, {});
        break;
    case 12: p.slot = -702; break;
    case 13: p.slot = -703; break;
    case 14: store_entry(w); break;
    case 15: p.slot = -23; break;
    case 16: case 17: case 18: case 19: {
        static constexpr std::array<int32_t, 4> kBoxSlots = {1400, 1200, 1300, 1100};
        // Step 17 gives box 2 and slot 1200; the slots do not follow the order of the boxes.
        p.boxKind = step - 15;
        p.slot = kBoxSlots[static_cast<std::size_t>(step - 16)];
        break;
    }
    case 20: p.systemFlag = 1; break;
    case 21:
        p.freeText = number_token_text(kFreeTextLength);
        p.slot = 1;
        break;
    case 22:
        p.boxKind = 5;
        p.slot = 4;
        break;
    // Step 23 means all kinds, and steps 25 to 27 give the entry kinds 1 to 3.
    case 23: case 25: case 26: case 27: p.deletionKind = step == 23 ? 0 : step - 24; break;
    case 24: {
        // Rounded before the range is tested, so 360.4 is taken as 360.
        const auto angle = static_cast<int32_t>(std::lround(TKVALR()));
        if (angle < 0 || angle > 360) {
            p.refused = true;
            ERRFTL(544);
            return;
        }
        p.angle = angle;
        break;
    }
    case 28: p.box5First = iso_output_components().directionOption; break;
    case 29: p.box5Size = std::max(TKVALI(), 1); break;
    case 30: {
        const int32_t second = iso_output_components().directionOption;
        // The first direction must have been read by step 28 before this one can be judged against
        // it.
        if (!paired(p.box5First, second)) {
            p.refused = true;
            ERRFTL(60);
            return;
        }
        p.box5Second = second;
        break;
    }
    case 31: p.box5Count = std::max(TKVALI(), 1); break;
    case 32: p.extraFlag = 1; break;
    case 33: {
        std::vector<IsoUserPosition> list = user_positions();
        const auto box = box_entry(list, p.boxKind);
        // Only a box that is stored and switched off can be switched on again; it returns with all
        // its former words.
        if (p.boxKind == 0 || box == list.end() || box->words[1] != 0) {
            MSGERR(735);
            return;
        }
        box->words[1] = 1;
        store_user_positions(list);
        break;
    }
    case 34: p.boxWordA = 5; break;
    default: p = IsoPendingPosition{}; break;
    }
}

void RELTXT(int32_t& step) {
    IsoPendingPosition& p = iso_sheet_text_words().pending;
    if (step >= 1 && step <= 4) p.alignmentA = step;
    // Steps 5 to 8 become 1 to 4, the same range as the first alignment.
    if (step >= 5 && step <= 8) p.alignmentB = step - 4;
    if (step == 9) p.offsetX = hundredths(TKVALR());
    if (step == 10) p.offsetY = hundredths(TKVALR());
    if (step == 11) p.extraFlag = 1;
}

void XYPOSN(int32_t& step) {
    IsoPendingPosition& p = iso_sheet_text_words().pending;
    if (step == 2) p.positionX = hundredths(TKVALR());
    if (step == 3) p.positionY = hundredths(TKVALR());
}

void XYOFFS(int32_t& step) {
    IsoPendingPosition& p = iso_sheet_text_words().pending;
    if (step == 2) p.offsetX = hundredths(TKVALR());
    if (step == 3) p.offsetY = hundredths(TKVALR());
    // Steps 4 and 5 clear one offset and leave the other as it was.
    if (step == 4) p.offsetY = 0;
    if (step == 5) p.offsetX = 0;
}

void CHSIZE(int32_t& /*step*/) {
    IsoPendingPosition& p = iso_sheet_text_words().pending;
    const float v = TKVALR();
    p.sizeMode = 0;
    p.charHeight = hundredths(v);
    const int32_t unit = QDISUN();
    const float largest = unit == name_code("FINC") ? 98.425F : 99.0F;
    const float smallest = unit == name_code("INCH") ? 1.524F : unit == name_code("FINC") ? 1.5875F : 1.4F;
    // Too large a height is reported and brought down to the limit, so the line is still stored:
    // 120 becomes 99 outside FINC.
    if (v > largest) {
        MRSREL(1, v);
        MRSREL(2, largest);
        MRSREL(3, largest);
        MSGERR(351);
        p.charHeight = hundredths(largest);
        return;
    }
    // A height that rounds to zero means the default of 2.1. From 0.01 to 1.39 the smallest height
    // of the unit takes its place, with a message: 1.2 becomes 1.4 when the unit is neither INCH
    // nor FINC.
    if (p.charHeight == 0) {
        p.charHeight = 210;
    } else if (p.charHeight >= 1 && p.charHeight <= 139) {
        MRSREL(1, v);
        MRSREL(2, smallest);
        MRSREL(3, smallest);
        MSGERR(528);
        p.charHeight = hundredths(smallest);
    }
}

void TABDEF(int32_t& step) {
    IsoPendingPosition& p = iso_sheet_text_words().pending;
    if (step == 2) {
        p.tableFlag = 1;
    } else if (step == 3 || step == 4) {
        const int32_t value = TKVALI();
        // A value outside 1 to 999 refuses the whole line, not just the table part.
        if (value < 1 || value > 999) {
            p.refused = true;
            ERRFTL(step == 3 ? 348 : 349);
            return;
        }
        (step == 3 ? p.tableValueA : p.tableValueB) = value;
    } else {
        p.tableFlag = 0;
    }
}

void POSSIZ(int32_t& step) {
    // Shares boxWordA with step 34 of TXTPOS, which sets 5; other steps leave it alone.
    if (step >= 1 && step <= 4) iso_sheet_text_words().pending.boxWordA = step;
}

void SORTBY(int32_t& step) {
    IsoPendingPosition& p = iso_sheet_text_words().pending;
    IsoAttributeReference reference;
    // The step is tested first, so no reference is read from the command on other steps.
    if (step == 2 && read_attribute_reference(reference)) {
        p.attributeCode = reference.code;
        p.attributeQualifier = reference.qualifier;
        p.attributeSecond = reference.second;
    }
    if (step == 3 || step == 4) p.boxWordB = step - 2;
}

}  // namespace krv
