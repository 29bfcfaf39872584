/*
 * Collects, over successive calls, the component kinds, attributes, number and mode a command
 * names, then applies or removes them. OUTCOM's early steps fill the pending words, step 23 or 8
 * carries them out, and a step with no case of its own clears them. COMPON sets the kind that a
 * later OUTCOM step 9 marks as chosen. The settings are in one static record and the attribute
 * lists in elements of a shared area; store_component_attributes keeps the two in step.
 */
#include "drawings/isometric/options/output_components.h"

#include <algorithm>
#include <array>

#include "drawings/isometric/extraction/option_attribute.h"
#include "drawings/isometric/iso_util/iso_messages.h"
#include "drawings/isometric/options/iso_shared_record.h"
#include "module/sp/token_accessors.h"
#include "runtime/messages/message_routines.h"
#include "system/memory/memory_areas.h"

namespace krv {
namespace {

constexpr int32_t kAttributeWords = 4;
constexpr int32_t kUsed = 0;
constexpr int32_t kNumber = 1;
constexpr int32_t kMode = 2;
constexpr int32_t kList = 3;
constexpr int32_t kCount = 4;

// Code and qualifier alone identify an attribute; if the mode were compared too, apply would add a
// second entry instead of changing the mode of the first.
bool same_attribute(const IsoComponentAttribute& a, const IsoComponentAttribute& b) {
    return a.code == b.code && a.qualifier == b.qualifier;
}

bool chosen(const IsoOutputComponents& c, int32_t kind) {
    return (c.allComponents & 1) != 0 || (c.chosen[static_cast<std::size_t>(kind)] & 1) != 0;
}

void clear_pending(IsoOutputComponents& c) {
    c.pending.clear();
    c.chosen.fill(0);
    c.allComponents = 0;
    c.mode = 0;
    c.number = 0;
    c.removeNumber = 0;
    c.applyToAll = 0;
}

// Storing an empty list deletes the kind's element; filling the row alone would leave that element
// in place, with its handle still in the shared record.
void clear_component(IsoOutputComponents& c, int32_t kind) {
    store_component_attributes(kind, {});
    c.table[static_cast<std::size_t>(kind)].fill(0);
}

void add_pending_attribute() {
    IsoAttributeReference reference;
    if (read_attribute_reference(reference)) {
        add_pending_component_attribute({reference.code, reference.qualifier, reference.second, 0, reference.text});
    }
}

void apply(IsoOutputComponents& c) {
    if ((c.applyToAll & 1) != 0) {
        c.outputModeAll = c.mode;
        return;
    }
    c.outputComponentsOn = -1;
    for (int32_t k = 1; k <= kComponentKinds; ++k) {
        if (!chosen(c, k)) continue;
        auto& words = c.table[static_cast<std::size_t>(k)];
        // Number 0 means none was given, so the kind keeps its earlier number and that number's
        // mode.
        if (c.number != 0) {
            words[kNumber] = c.number;
            words[kMode] = c.mode;
        }
        std::vector<IsoComponentAttribute> list = component_attributes(k);
        // Set even when no attribute is pending, so a kind chosen with a number alone counts as
        // used.
        if (list.empty()) words[kUsed] = 1;
        for (IsoComponentAttribute attribute : c.pending) {
            // The mode is stamped on a copy at this point, not when the attribute was added, so a
            // command may give the mode before or after its attributes.
            attribute.mode = c.mode;
            const auto found = std::find_if(list.begin(), list.end(), [&](const auto& a) { return same_attribute(a, attribute); });
            if (found != list.end()) {
                found->mode = c.mode;
            } else {
                list.push_back(attribute);
            }
        }
        store_component_attributes(k, list);
    }
}

void remove(IsoOutputComponents& c) {
    for (int32_t k = 1; k <= kComponentKinds; ++k) {
        if (!chosen(c, k)) continue;
        auto& words = c.table[static_cast<std::size_t>(k)];
        // The number goes only when it equals the one given: with 12 stored, removing 15 leaves 12
        // and its mode.
        if ((c.removeNumber & 1) != 0 && words[kNumber] == c.number) {
            words[kNumber] = 0;
            words[kMode] = 0;
        }
        std::vector<IsoComponentAttribute> list = component_attributes(k);
        for (const IsoComponentAttribute& attribute : c.pending) {
            const auto found = std::find_if(list.begin(), list.end(), [&](const auto& a) { return same_attribute(a, attribute); });
            if (found != list.end()) list.erase(found);
        }
        // A kind stays in use while it has an attribute or a number left; once both are gone its
        // whole row is cleared, including the used flag tested below.
        if (list.empty() && words[kNumber] == 0) {
            clear_component(c, k);
        } else {
            store_component_attributes(k, list);
        }
    }
    const bool any = std::any_of(c.table.begin() + 1, c.table.end(), [](const auto& w) { return w[kUsed] != 0; });
    if (!any) c.outputComponentsOn = 0;
}

}  // namespace

bool add_pending_component_attribute(const IsoComponentAttribute& attribute) {
    IsoOutputComponents& c = iso_output_components();
    // A repeat counts as success and is tested before the room, so it gives true even with 50
    // entries held; a 51st different attribute gives message 421 and false.
    if (std::any_of(c.pending.begin(), c.pending.end(), [&](const auto& p) { return same_attribute(p, attribute); })) return true;
    if (static_cast<int32_t>(c.pending.size()) >= kPendingComponentAttributes) {
        MRSNCH(1, attribute.text, static_cast<int32_t>(attribute.text.size()));
        MSGERR(421);
        return false;
    }
    c.pending.push_back(attribute);
    return true;
}

IsoOutputComponents& iso_output_components() {
    static IsoOutputComponents components;
    return components;
}

std::vector<IsoComponentAttribute> component_attributes(int32_t kind) {
    std::vector<IsoComponentAttribute> list;
    if (kind < 1 || kind > kComponentKinds) return list;
    const int32_t element = iso_shared().outputComponentLists[static_cast<std::size_t>(kind)];
    if (element == 0) return list;
    const std::span<int32_t> words = HQIXIR(element);
    // Words are taken in fours, and an incomplete group at the end is dropped. Entry i = 2 reads
    // words 8 to 11 and string 3, as the strings count from 1.
    for (std::size_t i = 0; (i + 1) * kAttributeWords <= words.size(); ++i) {
        IsoComponentAttribute a{words[4 * i], words[4 * i + 1], words[4 * i + 2], words[4 * i + 3], {}};
        std::array<char, kAttributeTextChars> text{};
        int32_t length = 0;
        HGETS1(element, static_cast<int32_t>(i) + 1, text, length);
        a.text.assign(text.data(), static_cast<std::size_t>(std::clamp(length, 0, kAttributeTextChars)));
        a.text.erase(a.text.find_last_not_of(' ') + 1);
        list.push_back(std::move(a));
    }
    return list;
}

void store_component_attributes(int32_t kind, const std::vector<IsoComponentAttribute>& attributes) {
    if (kind < 1 || kind > kComponentKinds) return;
    IsoSharedRecord& shared = iso_shared();
    int32_t& element = shared.outputComponentLists[static_cast<std::size_t>(kind)];
    auto& words = iso_output_components().table[static_cast<std::size_t>(kind)];
    // The old element goes first, even when the new list is empty or there is no area. The handle
    // is then 0, which component_attributes takes as no list.
    if (element != 0) HDLTEL(element);
    element = 0;
    words[kList] = 0;
    words[kCount] = 0;
    const int32_t area = shared.area(IsoArea::OutputComps);
    if (attributes.empty() || area == 0) return;
    HCRTEL(area, 0, 0, element);
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const IsoComponentAttribute& a = attributes[i];
        const std::array<int32_t, kAttributeWords> values{a.code, a.qualifier, a.second, a.mode};
        HPUTIA(element, static_cast<int32_t>(i * kAttributeWords) + 1, values, kAttributeWords);
        // An empty text is stored as one blank to keep one string per attribute, so string i + 1
        // still belongs to entry i; reading trims the blank away again.
        const std::string text = a.text.empty() ? std::string(" ") : a.text;
        HPUTS1(element, 0, text, static_cast<int32_t>(text.size()));
    }
    words[kList] = element;
    words[kCount] = static_cast<int32_t>(attributes.size());
}

void OUTCOM(int32_t& step) {
    IsoOutputComponents& c = iso_output_components();
    switch (step) {
    case 2: c.applyToAll = 1; break;
    case 5:
        c.outputComponentsOn = 0;
        c.outputModeAll = -1;
        for (int32_t k = 1; k <= kComponentKinds; ++k) clear_component(c, k);
        break;
    case 6: c.number = TKVALI(); break;
    case 8: remove(c); break;
    case 9:
        if (c.componentKind >= 1 && c.componentKind <= kComponentKinds) c.chosen[static_cast<std::size_t>(c.componentKind)] = 1;
        break;
    case 10: c.componentKind = 26; break;
    case 11: c.componentKind = 27; break;
    case 13: c.allComponents = 1; break;
    // Steps 14 to 18 give modes 1 to 5.
    case 14: case 15: case 16: case 17: case 18: c.mode = step - 13; break;
    case 19: c.mode = 0; break;
    case 20: c.removeNumber = 1; break;
    case 21: add_pending_attribute(); break;
    case 23: apply(c); break;
    case 24: c.outputModeAll = -1; break;
    default: clear_pending(c); break;
    }
}

// Steps 1 to 27 are themselves the component kind; any other step leaves the last kind standing.
void COMPON(int32_t& step) {
    if (step >= 1 && step < 28) iso_output_components().componentKind = step;
}

void DIRECN(int32_t& step) {
    if (step >= 1 && step <= 4) iso_output_components().directionOption = step;
}

}  // namespace krv
