#pragma once
// The steps that the component handlers share: what a handler reads of the
// current component before its records (item, key, material code, spool
// text), its p-points in world, key tests, the attribute reads that count a
// failure as 0, and the record groups every handler writes in the same
// order (highlight and change marker, the type class, the text records).
// Implemented in handler_steps.cpp.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "drawings/isometric/extraction/item_generation.h"
#include "drawings/isometric/extraction/pipe_records.h"

namespace krv {

using IsoHandlerKey = std::array<int32_t, 4>;

// The component as the handlers see it.
struct IsoHandledComponent {
    std::array<int32_t, 2> own{};
    std::array<int32_t, 2> spec{};
    int32_t type = 0;
    IsoItemData item;  // P, N, Q and the raw key
    IsoHandlerKey key{' ', ' ', ' ', ' '};  // K, the key of the base symbol
    int32_t materialCode = 0;  // M: 0 when the component carries its own material
    std::string spoolText;
    bool spoolChanged = false;

    bool listed() const { return materialCode == 0; }
    int32_t raw_key() const;
    int32_t material_text() const { return item.material; }
};

// Own reference, specification, type; the item of the specification (from
// the catalogue of the specification component), K, M; when listed the part
// number and the mixed-specification check; the spool text.
IsoHandledComponent read_handled_component();
// The four-character key of the catalogue of a specification reference
// mapped to its base symbol.
IsoHandlerKey base_symbol_key(std::span<const int32_t, 2> specification, IsoHandlerKey& raw);

// One end of the current component in world millimetres.
struct IsoComponentEnd {
    std::array<float, 3> position{};
    std::array<float, 3> direction{};
    float bore = 0.0F;
    int32_t connection = 0;
    int32_t extra = 0;
    bool found = false;
};
IsoComponentEnd component_end(int32_t ppoint);
// A point and a direction of the component's frame in world.
std::array<float, 3> world_point(std::span<const float, 3> local);
std::array<float, 3> world_direction(std::span<const float, 3> local);
// The point snapped onto the line through base along direction (ADJUST).
std::array<float, 3> snapped_onto(std::span<const float, 3> base, std::span<const float, 3> point,
                                  std::span<const float, 3> direction);
std::array<float, 3> midpoint_of(std::span<const float, 3> a, std::span<const float, 3> b);

bool key_is(std::span<const int32_t, 4> key, std::string_view text);
bool key_begins(std::span<const int32_t, 4> key, std::string_view prefix);
bool key_in(std::span<const int32_t, 4> key, std::span<const std::string_view> keys);
void set_key_prefix(std::span<int32_t, 4> key, std::string_view prefix);

// Reads of the current element that count a failure as 0 (error cleared).
float handler_real(int32_t attribute);
bool handler_real_read(int32_t attribute, float& value);
int32_t handler_rounded(int32_t attribute);

// HIGELE alone, and with the change marker of the element.
void highlight_element(std::span<const int32_t, 2> element, int32_t type);
void mark_element(std::span<const int32_t, 2> element, int32_t type);
// The cut-back record of the current bend or elbow.
void cut_back_record();
// The type class record when the element's type is not the handler's own.
void type_class_unless(int32_t type, int32_t own_type, int32_t word2 = 0);
// A text record of the pipe section; nothing for an empty text.
void pipe_text(int32_t kind, std::string_view text);
// The spindle text (-46) when the component has p-point 11, and the
// skewed-direction text (-40) left by the information word.
void spindle_text();
void direction_text();
// The direction of the p-point in world as a direction text of at most 50
// characters; empty when the p-point cannot be read.
std::string ppoint_direction_text(int32_t ppoint);
// The reference dimensions at the origin when they are on.
void own_reference_dimensions(IsoPoint origin);
// Opens offleg level offlegDepth + 1 for the element: false, with (33, 399)
// raised and pipeFailed set, when 20 levels are open.
bool open_offleg_level(std::span<const int32_t, 2> owner);
// The member after the component in walk direction (null at the list end);
// false, with the pipe failed and splitCount raised, when the owner cannot
// be re-entered.
bool next_member_reference(std::array<int32_t, 2>& next);
// True when trace flag 17 asks for the walk's debug lines.
bool walk_trace_on();

// The component record with the component's material text, percentage,
// material code and raw key.
void component_record(int32_t kind, IsoPoint from, IsoPoint to, float bore, int32_t item,
                      const IsoHandledComponent& component, int32_t flag_word, int32_t branch_word, int32_t word13,
                      int32_t information);
// The bore-change record to that bore.
void bore_change(float bore, const IsoHandledComponent& component);
// The material line of the group when the component is listed.
void material_line(int32_t group, const IsoHandledComponent& component);
// The system, spool, tag (at the position) and display records.
void component_trailer(const IsoHandledComponent& component, int32_t information, int32_t group,
                       IsoPoint tag_position);
// The material items when the component is listed.
void material_items(const IsoHandledComponent& component, float bore, int32_t information);
// The end weld record of a component end.
void end_weld(IsoPoint position, float bore, int32_t connection);
// Whether two bores differ (by more than the slack).
bool bores_differ(float a, float b, float slack = 0.0F);

}  // namespace krv
