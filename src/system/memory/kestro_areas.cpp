// Start-up of the manager and the routines on whole areas.
#include <algorithm>
#include <new>
#include <utility>

#include "system/memory/kestro_records.h"
#include "system/text/fixed_text.h"

namespace krv {
namespace {

void set_tag(KESTRO_Area& area, std::string_view tag) {
    put_padded(area.tag, tag.substr(0, kKestroTagLength));
}

}  // namespace

void HINIT(KestroHandler default_handler) {
    KESTRO_State& state = KESTRO();
    for (auto& area : state.areas) area.reset();
    state.null_area = KESTRO_Area{};
    state.null_area.handler = default_handler;
    set_tag(state.null_area, "NULL KESTRO AREA");
    state.initialised = true;
}

void HCRTAR(std::string_view aopts, int32_t& area) {
    area = 0;
    const bool tree = aopts == "TREE";
    if (!tree && aopts != " ") {
        kestro_report(kestro_routine::HCRTAR, nullptr, kestro_error::AOP);
        return;
    }
    KESTRO_State& state = KESTRO();
    for (int32_t number = 1; number <= kKestroMaxAreas; ++number) {
        auto& entry = state.areas[static_cast<std::size_t>(number)];
        if (entry) continue;
        try {
            entry = std::make_unique<KESTRO_Area>();
        } catch (const std::bad_alloc&) {
            kestro_report(kestro_routine::HCRTAR, nullptr, kestro_error::MEM);
            return;
        }
        entry->tree = tree;
        set_tag(*entry, "KESTRO");
        area = number;
        return;
    }
    kestro_report(kestro_routine::HCRTAR, nullptr, kestro_error::TMA);
}

void HTAGAR(int32_t area, std::string_view tag) {
    KESTRO_Area* a = kestro_area(area);
    if (a == nullptr) return kestro_report(kestro_routine::HTAGAR, nullptr, kestro_error::ARE);
    set_tag(*a, tag);
}

void HQATAG(int32_t area, std::span<char> tag) {
    const KESTRO_Area* a = kestro_area(area);
    if (a == nullptr) return kestro_report(kestro_routine::HQATAG, nullptr, kestro_error::ARE);
    put_padded(tag, std::string_view(a->tag.data(), a->tag.size()));
}

void HDLTAR(int32_t area) {
    if (kestro_area(area) == nullptr) {
        return kestro_report(kestro_routine::HDLTAR, nullptr, kestro_error::ARE);
    }
    KESTRO().areas[static_cast<std::size_t>(area)].reset();
}

void HPLGER(int32_t area, KestroHandler handler) {
    if (area == -1) {
        KESTRO().null_area.handler = handler;
        return;
    }
    KESTRO_Area* a = kestro_area(area);
    if (a == nullptr) return kestro_report(kestro_routine::HPLGER, nullptr, kestro_error::ARE);
    a->handler = handler;
}

void kestro_swap_contents(int32_t first, int32_t second) {
    KESTRO_Area* a = kestro_area(first);
    KESTRO_Area* b = kestro_area(second);
    if (a == nullptr || b == nullptr) return kestro_report(kestro_routine::UNKNOWN, nullptr, kestro_error::ARE);
    std::swap(a->slots, b->slots);
    std::swap(a->links, b->links);
    std::swap(a->slot_count, b->slot_count);
    std::swap(a->free_head, b->free_head);
    std::swap(a->tree, b->tree);
}

bool HSCNAR(int32_t area, int32_t& elmnt) {
    const KESTRO_Area* a = kestro_area(area);
    if (a == nullptr) {
        kestro_report(kestro_routine::HSCNAR, nullptr, kestro_error::ARE);
        return false;
    }
    uint32_t slot = 0;
    if (elmnt != 0) {
        if (kestro_area_part(elmnt) != area) {
            kestro_report(kestro_routine::HSCNAR, a, kestro_error::ENA);
            return false;
        }
        slot = kestro_slot_part(elmnt);
        if (slot >= static_cast<uint32_t>(a->slot_count)) {
            kestro_report(kestro_routine::HSCNAR, a, kestro_error::ELM);
            return false;
        }
    }
    for (std::size_t s = slot + 1; s < a->slots.size(); ++s) {
        if (!a->slots[s].is_free()) {
            elmnt = kestro_handle(area, static_cast<int32_t>(s));
            return true;
        }
    }
    return false;
}

void HUSAGE(int32_t area, KestroUsage& usage) {
    usage = KestroUsage{};
    const KESTRO_Area* a = kestro_area(area);
    if (a == nullptr) return;
    constexpr int64_t kElement = sizeof(KESTRO_Element);
    constexpr int64_t kString = sizeof(KESTRO_String);
    usage.bytes_admin = int64_t{sizeof(KESTRO_Area)} +
                        static_cast<int64_t>(a->slots.bytes_held() + a->links.bytes_held());
    const int32_t never_used = a->slot_count - std::max<int32_t>(1, static_cast<int32_t>(a->slots.size()));
    usage.dead_elements = std::max(never_used, 0);
    usage.bytes_admin_growth = int64_t{usage.dead_elements} * kElement;
    for (std::size_t s = 1; s < a->slots.size(); ++s) {
        const KESTRO_Element& e = a->slots[s];
        if (e.is_free()) {
            ++usage.dead_elements;
            usage.bytes_admin_growth += kElement;
            continue;
        }
        ++usage.live_elements;
        usage.bytes_used += kElement + int64_t{e.word_count} * 4 + int64_t{e.string_count()} * kString;
        usage.bytes_user_growth += int64_t{e.word_capacity() - e.word_count} * 4;
        usage.bytes_admin += int64_t{e.string_capacity()} * kString;
        usage.bytes_admin_growth += int64_t{e.string_capacity() - e.string_count()} * kString;
        usage.bytes_user_growth += int64_t{e.string_capacity() - e.string_count()} * kString;
        usage.largest_word_count = std::max(usage.largest_word_count, e.word_count);
        usage.largest_string_count = std::max(usage.largest_string_count, e.string_count());
        for (int32_t i = 0; i < e.string_count(); ++i) {
            const KESTRO_String& string = e.string_data()[i];
            usage.bytes_used += string.length;
            usage.bytes_user_growth += string.capacity - string.length;
            usage.longest_string = std::max<int32_t>(usage.longest_string, string.length);
        }
    }
}

void HMODNM(int32_t area, std::span<int32_t> handles, int32_t nnam) {
    if (kestro_area(area) == nullptr) {
        return kestro_report(kestro_routine::HMODNM, nullptr, kestro_error::ARE);
    }
    if (nnam < 0 || static_cast<std::size_t>(nnam) > handles.size()) {
        return kestro_report(kestro_routine::HMODNM, kestro_area(area), kestro_error::NNM);
    }
    for (int32_t& handle : handles.first(static_cast<std::size_t>(nnam))) {
        // 0 names no element wherever it is stored; it must not turn into a handle.
        if (handle == 0) continue;
        handle = static_cast<int32_t>((static_cast<uint32_t>(handle) & ~uint32_t{127}) |
                                      static_cast<uint32_t>(area));
    }
}

void HVERSN(std::span<char> text) { put_padded(text, "6B3"); }

}  // namespace krv
