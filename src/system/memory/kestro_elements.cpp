// Creating, copying and deleting elements, their type words, and views of
// an element read in one look-up.
#include <algorithm>
#include <cstring>

#include "system/memory/kestro_records.h"

namespace krv {
namespace {

KestroRef ref_of(KESTRO_Area& area, int32_t area_number, int32_t slot) {
    KESTRO_Links* links = area.tree ? &area.links[static_cast<std::size_t>(slot)] : nullptr;
    return KestroRef{&area, area_number, slot, &area.slots[static_cast<std::size_t>(slot)], links};
}

// Deletes the subtree of a slot that has no owner: members before owners, the
// last member of each owner first, the slot itself last. Iterative, so a deep
// tree cannot exhaust the stack.
void delete_subtree(KESTRO_Area& area, int32_t top) {
    int32_t current = top;
    while (true) {
        while (area.links[static_cast<std::size_t>(current)].last != 0) {
            current = area.links[static_cast<std::size_t>(current)].last;
        }
        if (current == top) break;
        const int32_t owner = area.links[static_cast<std::size_t>(current)].owner;
        kestro_unlink(area, current);
        kestro_free_slot(area, current);
        current = owner;
    }
    kestro_free_slot(area, top);
}

}  // namespace

void HCRTEL(int32_t area, int32_t nwds, int32_t ns, int32_t& elmnt) {
    elmnt = 0;
    KESTRO_Area* a = kestro_area(area);
    if (a == nullptr) return kestro_report(kestro_routine::HCRTEL, nullptr, kestro_error::ARE);
    nwds = std::max(nwds, 0);
    ns = std::max(ns, 0);
    if (nwds > kKestroMaxWords) return kestro_report(kestro_routine::HCRTEL, a, kestro_error::IRL);
    const std::optional<int32_t> slot = kestro_take_slot(kestro_routine::HCRTEL, *a);
    if (!slot) return;
    const KestroRef ref = ref_of(*a, area, *slot);
    if (!kestro_reserve_words(kestro_routine::HCRTEL, ref, nwds) ||
        !kestro_reserve_strings(kestro_routine::HCRTEL, ref, ns)) {
        return kestro_free_slot(*a, *slot);
    }
    ref.element->word_count = nwds;
    ref.element->set_string_count(ns);
    elmnt = kestro_handle(area, *slot);
}

void HDLTEL(int32_t elmnt) {
    const std::optional<KestroRef> ref = kestro_resolve(elmnt);
    if (!ref) return kestro_report_handle(kestro_routine::HDLTEL, elmnt, kestro_error::ELM);
    KESTRO_Area& area = *ref->area;
    if (!area.tree) return kestro_free_slot(area, ref->slot);
    kestro_unlink(area, ref->slot);
    delete_subtree(area, ref->slot);
}

void HCPYEL(int32_t elmnt, int32_t area, int32_t& copy) {
    copy = 0;
    const std::optional<KestroRef> from = kestro_resolve(elmnt);
    if (!from) return kestro_report_handle(kestro_routine::HCPYEL, elmnt, kestro_error::ELM);
    KESTRO_Area* target = kestro_area(area);
    if (target == nullptr) return kestro_report(kestro_routine::HCPYEL, nullptr, kestro_error::ARE);
    const std::optional<int32_t> slot = kestro_take_slot(kestro_routine::HCPYEL, *target);
    if (!slot) return;
    const KESTRO_Element& source = *from->element;
    const KestroRef ref = ref_of(*target, area, *slot);
    KESTRO_Element& made = *ref.element;
    bool built = kestro_reserve_words(kestro_routine::HCPYEL, ref, source.word_count) &&
                 kestro_reserve_strings(kestro_routine::HCPYEL, ref, source.string_count());
    if (built) {
        if (source.word_count > 0) {
            std::memcpy(made.words.get(), source.words.get(),
                        static_cast<std::size_t>(source.word_count) * sizeof(int32_t));
        }
        made.word_count = source.word_count;
        for (int32_t i = 0; built && i < source.string_count(); ++i) {
            const KESTRO_String& from = source.string_data()[i];
            built = kestro_set_string(kestro_routine::HCPYEL, ref,
                                      made.string_data()[i],
                                      std::string_view(from.chars.get(), from.length), from.length);
            if (built) made.set_string_count(i + 1);
        }
    }
    // A copy that could not be completed is not left behind half made.
    if (!built) return kestro_free_slot(*target, *slot);
    made.type = source.type;
    copy = kestro_handle(area, *slot);
}

[[gnu::hot]] bool HQEXST(int32_t elmnt) { return kestro_resolve(elmnt).has_value(); }

int32_t HQTYPE(int32_t elmnt) {
    const std::optional<KestroRef> ref = kestro_resolve(elmnt);
    if (!ref) {
        kestro_report_handle(kestro_routine::HQTYPE, elmnt, kestro_error::ELM);
        return 0;
    }
    return ref->element->type;
}

KestroElementView kestro_view(int32_t elmnt) {
    const std::optional<KestroRef> ref = kestro_resolve(elmnt);
    if (!ref) return {};
    const KESTRO_Element& element = *ref->element;
    return {element, element.type, {element.words.get(), static_cast<std::size_t>(element.word_count)}};
}

KestroElementEdit kestro_edit(int32_t elmnt) {
    const std::optional<KestroRef> ref = kestro_resolve(elmnt);
    if (!ref) return {};
    KESTRO_Element& element = *ref->element;
    return {*ref->area,   ref->area_number, ref->slot, element, ref->links, element.type,
            {element.words.get(), static_cast<std::size_t>(element.word_count)}};
}

std::optional<std::string_view> KestroElementView::string(int32_t istr) const {
    if (element_ == nullptr || istr < 1 || istr > element_->string_count()) return std::nullopt;
    const KESTRO_String& string = element_->string_data()[istr - 1];
    return std::string_view(string.chars.get(), string.length);
}

void HTYPEL(int32_t elmnt, int32_t type) {
    const std::optional<KestroRef> ref = kestro_resolve(elmnt);
    if (!ref) return kestro_report_handle(kestro_routine::HTYPEL, elmnt, kestro_error::ELM);
    ref->element->type = type;
}

}  // namespace krv
