// Pens of the GDI layer: records with their flags, and their realisation as
// platform pens in the current canvas's two contexts.
#include <algorithm>

#include "graphics/kernel/driver/gdi_layer.h"
#include "platform/kandor/kandor.h"
#include "platform/token_manager/token_manager.h"

namespace krv {
namespace {

// Keeps the pen records and turns the current one into a platform pen. gdi_pen_operation finds
// records by token and edits them, mostly just marking them changed; GKGDIP does the realisation
// when a pen or canvas is selected, or when draw_polylines meets the mark. The pens list owns the
// records and the token table points at them. pen_flags is indexed by token minus one.
int32_t pen_word(std::span<const int32_t> ints, std::size_t i) { return i < ints.size() ? ints[i] : 0; }

GdiPen* find_pen(int32_t token) {
    void* record = nullptr;
    if (token_manager::TM_get_pointer(0, gdi_layer().token_table, token, record) == 0) return nullptr;
    for (const auto& p : gdi_layer().pens) {
        if (p.get() == record) return p.get();
    }
    return nullptr;
}

void mark_pen(int32_t token, uint8_t flag) {
    std::vector<uint8_t>& flags = gdi_layer().pen_flags;
    if (token >= 1 && static_cast<std::size_t>(token) <= flags.size()) flags[static_cast<std::size_t>(token - 1)] = flag;
}

// Truncates: 0.5 gives 127, and only a full 1.0 gives 255.
uint8_t colour_byte(float fraction) { return static_cast<uint8_t>(static_cast<int32_t>(255.0F * fraction)); }

void create_pen(std::span<int32_t> ints) {
    GdiLayerState& g = gdi_layer();
    if (!ints.empty()) ints[0] = 0;
    auto pen = std::make_unique<GdiPen>();
    int32_t token = 0;
    if (token_manager::TM_create_token(0, g.token_table, pen.get(), token) == 0) return;
    // Doubling needs a size above zero, or the loop would never end. Token 250 takes the flags
    // from 100 to 200 to 400.
    if (g.pen_flags.empty()) g.pen_flags.assign(kGdiFirstPenFlags, 0);
    while (static_cast<std::size_t>(token) > g.pen_flags.size()) g.pen_flags.resize(2 * g.pen_flags.size(), 0);
    g.pen_flags[static_cast<std::size_t>(token - 1)] = 0;
    g.pens.push_back(std::move(pen));
    if (!ints.empty()) ints[0] = token;
}

void delete_pen(int32_t token) {
    GdiLayerState& g = gdi_layer();
    GdiPen* pen = find_pen(token);
    if (pen == nullptr) return;
    token_manager::TM_delete_token(0, g.token_table, token);
    // Only the record goes. The platform pen made from it stays selected in the canvas until
    // another replaces it or the canvas is released.
    if (g.pen == pen) {
        g.pen = nullptr;
        g.pen_token = 0;
    }
    std::erase_if(g.pens, [pen](const auto& p) { return p.get() == pen; });
}

}  // namespace

gdi::Colour gdi_colour(int32_t index) {
    float red = 0.0F;
    float green = 0.0F;
    float blue = 0.0F;
    kandor::CT_get_actual_rgb(index, red, green, blue);
    // Red is the lowest byte: red 1.0, green 0.5 and blue 0 give 0x007FFF plus the flag.
    return static_cast<gdi::Colour>(colour_byte(red)) | static_cast<gdi::Colour>(colour_byte(green)) << 8 |
           static_cast<gdi::Colour>(colour_byte(blue)) << 16 | gdi::kPaletteRelative;
}

void GKGDIP(GdiPen& pen, int32_t token) {
    GdiLayerState& g = gdi_layer();
    // Marked even without a canvas, since select_canvas realises the current pen whatever its
    // flag.
    mark_pen(token, kPenRealised);
    GdiCanvas* canvas = g.canvas;
    if (canvas == nullptr) return;
    const int32_t mix = pen.mode == 1 ? gdi::kMixXorPen : gdi::kMixCopyPen;
    // Both contexts get the same mix and pen, so switching direct drawing on or off needs no new
    // realisation.
    gdi::SetROP2(canvas->window_dc, mix);
    gdi::SetROP2(canvas->memory_dc, mix);
    gdi::HGDIOBJ made = nullptr;
    // A dash pattern needs at least two lengths; a single one draws a solid line.
    if (pen.width > 1 || pen.dashes.size() > 1) {
        uint32_t style = gdi::kPenGeometric | gdi::kPenEndFlat;
        if (pen.dashes.size() >= 2) style |= gdi::kPenUserStyle;
        made = gdi::ExtCreatePen(style, std::max(1, pen.width), pen.colour,
                                 pen.dashes.size() >= 2 ? std::span<const uint32_t>(pen.dashes)
                                                        : std::span<const uint32_t>());
    } else {
        made = gdi::ExtCreatePen(gdi::kPenCosmetic | gdi::kPenSolid, 1, pen.colour, {});
    }
    // A pattern of no length at all makes no pen: drawing goes on with the one
    // selected before.
    if (made == nullptr) return;
    gdi::HGDIOBJ before = gdi::SelectObject(canvas->window_dc, made);
    gdi::SelectObject(canvas->memory_dc, made);
    // The old pen is deleted only once both contexts have let go of it, as a selected GDI object
    // must not be deleted.
    if (before != nullptr && before != made) gdi::DeleteObject(before);
    canvas->selected_pen = made;
}

void gdi_pen_operation(int32_t operation, std::span<const int32_t> op_block, std::span<int32_t> ints) {
    if (operation == 21) return create_pen(ints);
    const int32_t token = pen_word(ints, 0);
    if (operation == 22) return delete_pen(token);
    GdiPen* pen = find_pen(token);
    if (pen == nullptr) return;
    switch (operation) {
        case 23: {
            GdiPen* target = find_pen(pen_word(ints, 1));
            if (target == nullptr) return;
            // The target gets its own copy of the settings, so later changes to the source do not
            // reach it.
            if (target != pen) *target = *pen;
            mark_pen(pen_word(ints, 1), kPenChanged);
            return;
        }
        case 24:
            gdi_layer().pen = pen;
            gdi_layer().pen_token = token;
            GKGDIP(*pen, token);
            return;
        case 25: {
            gdi::Colour colour = gdi_colour(pen_word(ints, 2));
            // Drawn by exclusive-or over the colour of ints[3], the pen shows that of ints[2]:
            // 0000FF and 00FF00 combine to 00FFFF, which over 00FF00 gives 0000FF. The mask keeps
            // the flag bits out of the combination.
            if (pen_word(ints, 1) == 1) colour ^= gdi_colour(pen_word(ints, 3)) & 0xFFFFFFu;
            pen->colour = colour | gdi::kPaletteRelative;
            break;
        }
        case 26: pen->second_colour = gdi_colour(pen_word(ints, 1)); break;
        case 27: pen->width = pen_word(ints, 1); break;
        case 28: {
            // Only the lengths the caller passed are read (op block word 2 - 3).
            const int32_t passed = std::min<int32_t>(pen_word(op_block, 1), static_cast<int32_t>(ints.size())) - 3;
            // Lengths start at ints[3]: with 5 ints passed, a count of 4 is cut to 2.
            const int32_t n = std::clamp(pen_word(ints, 2), 0, std::max(0, passed));
            pen->dashes.clear();
            for (int32_t i = 0; i < n; ++i) {
                pen->dashes.push_back(static_cast<uint32_t>(std::max(0, ints[static_cast<std::size_t>(3 + i)])));
            }
            break;
        }
        case 29: pen->mode = pen_word(ints, 1); break;
        default: return;
    }
    // Reached by the operations that edit the record, so the change shows at the next polyline if
    // this pen is current, or else when it is selected.
    mark_pen(token, kPenChanged);
}

}  // namespace krv
