// Placing the lines of a layout and everything in them, and the extremes.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/geometry/text_layout_model.h"

namespace krv {
namespace {

// Turns a measured layout tree into positions along and across the lines and collects the extremes
// of what it placed. place_layout_tree derives the start and across position of each line from the
// path and the alignments, then a Placer walks the line's nodes depth first with a running pen.
// Lengths must be measured beforehand, because groups and pairs advance the pen by their stored
// length. Table indices are clamped to 1 to 5, so entry 0 is never read.
float table(const std::array<float, 6>& t, int32_t index) {
    return t[static_cast<std::size_t>(std::clamp(index, 1, 5))];
}

class Placer {
public:
    Placer(const LayoutContext& context, LayoutExtremes& extremes) : c_(context), x_(extremes) {}

    void line(LayoutNode& line) {
        pen_ = line.start;
        // Zero here keeps a pair that leads the line with a fragment from putting spacing before
        // itself.
        last_size_ = 0.0f;
        across_ = line.across;
        line_ = &line;
        last_end_ = line.start;
        for (auto& child : line.children) place(*child, nullptr);
        const float half = c_.vertical_text() ? c_.column_width / 2.0f : c_.line_height / 2.0f;
        x_.across_min = std::min(x_.across_min, line.across - half);
        x_.across_max = std::max(x_.across_max, line.across + half);
    }

    float last_end() const { return last_end_; }

private:
    void place(LayoutNode& node, LayoutNode* pair) {
        node.across = across_;
        if (node.is(layout_type::kFragment)) return fragment(node, pair);
        if (node.is(layout_type::kLevelGroup)) {
            for (auto& child : node.children) place(*child, nullptr);
            // A leading fragment has already moved the pen over its spacing, so the group starts
            // after that gap, and its length, measured without the gap, counts from there.
            if (!node.children.empty()) node.start = node.children.front()->start;
            pen_ = node.start + node.length;
            return;
        }
        if (node.is(layout_type::kPair)) return place_pair(node);
    }

    void place_pair(LayoutNode& pair) {
        const bool leads_with_group = !pair.children.empty() && pair.children.front()->is(layout_type::kLevelGroup);
        // Fragments placed directly in a pair add no spacing, so the pair adds it here; a leading
        // group brings its own.
        if (!leads_with_group) pen_ += last_size_ * c_.character_spacing;
        pair.start = pen_;
        pair.centre = pair.start + pair.length / 2.0f;
        float end = 0.0f;
        bool after_group = false;
        for (auto& child : pair.children) {
            if (child->is(layout_type::kLevelGroup)) {
                // Successive groups in a pair go back to the same start, so they share one stretch
                // of the line.
                if (after_group) pen_ = pair.start;
                place(*child, nullptr);
                end = std::max(end, child->start + child->length);
                after_group = true;
            } else {
                place(*child, &pair);
                end = std::max(end, child->start + child->length);
                after_group = false;
            }
        }
        // The start noted above lies before the leading group's spacing; it moves to where that
        // group begins before the pen is set.
        if (after_group && !pair.children.empty()) pair.start = pair.children.front()->start;
        pen_ = pair.start + pair.length;
        last_end_ = std::max(end, 0.0f);
    }

    void fragment(LayoutNode& f, LayoutNode* pair) {
        const bool first_of_line =
            pair == nullptr && f.owner == line_ && !line_->children.empty() && line_->children.front().get() == &f;
        float start = 0.0f;
        if (pair != nullptr) {
            // Centred on the pair without moving the pen: with centre 12 and length 2 the fragment
            // covers 11 to 13.
            start = pair->centre - f.length / 2.0f;
        } else {
            if (!first_of_line) pen_ += f.size * c_.character_spacing;
            start = pen_;
            pen_ += f.length;
        }
        const float end = start + f.length;
        const bool reversed = (f.flags & fragment_flag::kReversed) != 0;
        // A reversed fragment starts at its high end and its characters step back from there,
        // while start and end stay ascending for the extremes.
        f.start = reversed ? end : start;
        last_size_ = f.size;
        last_end_ = end;
        characters(f, reversed);
        extremes(f, start, end);
    }

    void characters(LayoutNode& f, bool reversed) {
        const float sigma = reversed ? -1.0f : 1.0f;
        const int32_t run = c_.run_direction[static_cast<std::size_t>(std::clamp(f.slot(), 1, 8) - 1)];
        float p0 = f.start;
        for (LayoutCharacter& ch : f.characters) {
            // Kerning changes only the recorded start and end; p0 steps by plain advance and
            // spacing. With advances 0.5, size 1 and spacing 0.1 the characters begin at 0, 0.6
            // and 1.2.
            ch.start = p0 - (kerned_start(ch.glyph, run) ? c_.kerning : 0.0f);
            ch.centre = p0 + sigma * ch.advance / 2.0f;
            ch.end = p0 + sigma * ch.advance + (kerned_end(ch.glyph, run) ? c_.kerning : 0.0f);
            p0 += sigma * (ch.advance + f.size * c_.character_spacing);
        }
    }

    void extremes(const LayoutNode& f, float start, float end) {
        const FontSlot& slot = c_.slot(std::clamp(f.slot(), 1, 8));
        // A slant of 0.2 at line height 1 gives 0.1, added along horizontal text but across
        // vertical text.
        const float slant = std::fabs(slot.slant) * c_.line_height / 2.0f;
        const float widen = c_.vertical_text() ? 0.0f : slant;
        // The extremes begin at 0, so their ranges include the origin even when the text lies
        // wholly to one side.
        x_.along_min = std::min(x_.along_min, start - widen);
        x_.along_max = std::max(x_.along_max, end + widen);
        const int32_t run = c_.run_direction[static_cast<std::size_t>(std::clamp(f.slot(), 1, 8) - 1)];
        const bool kerned_first = !f.characters.empty() && kerned_start(f.characters.front().glyph, run);
        const bool kerned_last = !f.characters.empty() && kerned_end(f.characters.back().glyph, run);
        x_.kerned_min = std::min(x_.kerned_min, start - widen - (kerned_first ? c_.kerning : 0.0f));
        x_.kerned_max = std::max(x_.kerned_max, end + widen + (kerned_last ? c_.kerning : 0.0f));
        if (c_.vertical_text()) {
            x_.across_min = std::min(x_.across_min, across_ - (c_.column_width / 2.0f + slant));
            x_.across_max = std::max(x_.across_max, across_ + (c_.column_width / 2.0f + slant));
        }
    }

    const LayoutContext& c_;
    LayoutExtremes& x_;
    LayoutNode* line_ = nullptr;
    float pen_ = 0.0f;
    float last_size_ = 0.0f;
    float across_ = 0.0f;
    float last_end_ = 0.0f;
};

}  // namespace

// The kerning flags are the thousands of the glyph word: 1520 carries flag 1, so it is kerned at
// the start in run direction 1 and at the end in run direction 2. A negative word is never kerned.
bool kerned_start(int32_t glyph, int32_t run_direction) {
    if (glyph < 0) return false;
    const int32_t flags = glyph / 1000;
    return (flags & (run_direction == 2 ? 2 : 1)) != 0;
}

bool kerned_end(int32_t glyph, int32_t run_direction) {
    if (glyph < 0) return false;
    const int32_t flags = glyph / 1000;
    return (flags & (run_direction == 2 ? 1 : 2)) != 0;
}

LayoutExtremes place_layout_tree(const LayoutContext& c, LayoutTree& tree) {
    LayoutExtremes x;
    const auto n = static_cast<float>(tree.lines.size());
    const float p = c.line_height + c.line_spacing;
    float across = 0.0f;
    float step = p;
    if (!c.vertical_text()) {
        across = (n - 1.0f) * p * table(kLayoutTableD, c.vertical) + table(kLayoutTableC, c.vertical);
        if (c.line_direction == 4) {
            across -= (n - 1.0f) * p;
            step = -p;
        }
    } else {
        // Two lines with column width 1, pitch 1.25 and horizontal 3 give (1 + 1.25) x -0.5 + 0.5,
        // so the columns stand at -0.625 and 0.625.
        across = (c.column_width + (n - 1.0f) * p) * table(kLayoutTableA, c.horizontal) + c.column_width / 2.0f;
        if (c.line_direction == 1 && c.horizontal == 4) across += c.kerning;
        if (c.line_direction == 2) {
            // Beginning at the far column and stepping back fills the same places in reverse
            // order, 0.625 and then -0.625 in that example.
            across += (n - 1.0f) * p;
            step = -p;
            if (c.horizontal == 5) across -= c.kerning;
        }
    }
    Placer placer(c, x);
    for (LayoutNode* line : tree.lines) {
        const float length = line->length;
        line->across = across;
        if (!c.vertical_text()) {
            float f = 0.0f;
            if (c.path == 1 && (c.horizontal == 2 || c.horizontal == 5)) f = -1.0f;
            if (c.path == 2 && (c.horizontal == 1 || c.horizontal == 4)) f = 1.0f;
            if (c.horizontal == 3) f = -0.5f;
            float e = 0.0f;
            if (c.path == 1 && c.horizontal == 4) e = c.kerning;
            if (c.path == 2 && c.horizontal == 5) e = -c.kerning;
            line->start = length * f + e;
        } else if (c.path == 4) {
            // With vertical 3 this path starts at 0 and runs on for its length, while the other
            // vertical path starts at minus its length and ends at 0.
            line->start = c.vertical == 1
                              ? -1.0f / 3.0f
                              : length * (-table(kLayoutTableD, c.vertical) - 1.0f) - table(kLayoutTableB, c.vertical);
        } else {
            line->start = length * table(kLayoutTableD, c.vertical) + table(kLayoutTableB, c.vertical);
        }
        placer.line(*line);
        x.last_line_across = across;
        x.last_line_end = placer.last_end();
        across += step;
    }
    x.line_step = step;
    return x;
}

}  // namespace krv
