#pragma once
// Keyed properties of model data and of the catalogue, cross references
// and line sets. Implemented in krvgetattlib/.
#include <cstdint>
#include <span>

namespace krv {

// The element that owns the model data of the current element.
void GATDDO(std::span<int32_t, 2> owner, int32_t& status);
// A model-data property by key (data kind 1, 3 or 4): the element whose
// context evaluates it and the property element.
void GATDDT(int32_t kind, int32_t key, std::span<const int32_t, 2> element, std::span<int32_t, 2> context,
            std::span<int32_t, 2> property, int32_t& status);
// The property's value as a real or as an element reference.
void GATDPR(std::span<const int32_t, 2> context, std::span<const int32_t, 2> property, float& value,
            int32_t& status);
void GATDPF(std::span<const int32_t, 2> context, std::span<const int32_t, 2> property,
            std::span<int32_t, 2> reference, int32_t& status);
// Makes the catalogue property with the key current.
void GATDTS(std::span<const int32_t, 2> element, int32_t type, int32_t key, int32_t& status);
// A catalogue property's value.
void GATCPR(std::span<const int32_t, 2> element, int32_t type, int32_t key, float& value, int32_t& status);
// Every property key of the element, at most the room of keys.
void GATDPL(std::span<const int32_t, 2> element, std::span<int32_t> keys, int32_t& count);
// References found through a cross-reference table (two words each).
void GATXRF(std::span<const int32_t, 2> element, int32_t database_type, int32_t table,
            std::span<int32_t> references, int32_t& count, int32_t& status);
// The element's line name, and the line names of its line sets (one
// character per word).
void GATLNM(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> text, int32_t& length,
            int32_t& status);
void GATLNS(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> text, int32_t& length,
            int32_t& status);
// The element's sequence number in its line set, and the set's lines in
// sequence order.
void GATRSN(std::span<const int32_t, 2> element, int32_t& value, int32_t& count, int32_t& status);
void GATRSQ(std::span<const int32_t, 2> element, int32_t type, std::span<int32_t> references, int32_t& count,
            int32_t& status);

}  // namespace krv
