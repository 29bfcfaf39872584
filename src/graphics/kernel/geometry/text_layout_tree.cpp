// Building the layout tree from the bytes of a text, and measuring it.
#include <algorithm>
#include <cmath>

#include "graphics/kernel/geometry/kernel_texts.h"
#include "graphics/kernel/geometry/text_layout_model.h"

namespace krv {
namespace {

// Reads the internal text byte by byte into a tree of lines, fragments, level groups and pairs,
// then measures it bottom up. TreeBuilder splits the bytes into control codes and characters. A
// control code closes the open fragment and mostly just notes a state; the next character reads
// that state to decide where its new fragment goes, then clears the one-character flags. anchor_
// marks the node after which the next fragment is placed. Measuring has to follow the whole build,
// because later overstrikes can still move characters and groups that were placed earlier.
constexpr float kNoLength = 1e-5f;
// Sizes halve at each level, so a first level of 0.5 passes this limit and a second of 0.25 does
// not.
constexpr float kBaseLevelSize = 0.45f;
// Thousands digit 3 sets both kerning flags that kerned_start and kerned_end test.
constexpr int32_t kKernedBothEnds = 3000;

std::unique_ptr<LayoutNode> new_node(int32_t type) {
    auto node = std::make_unique<LayoutNode>();
    node->type = type;
    return node;
}

std::size_t index_in_owner(const LayoutNode* node) {
    const auto& siblings = node->owner->children;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == node) return i;
    }
    return siblings.size();
}

// The owner holds the node; the returned pointer stays valid when the children vector grows, since
// only the unique_ptr moves and not the node itself.
LayoutNode* insert_child(LayoutNode* owner, std::size_t at, std::unique_ptr<LayoutNode> node) {
    node->owner = owner;
    LayoutNode* placed = node.get();
    owner->children.insert(owner->children.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
    return placed;
}

LayoutNode* append_child(LayoutNode* owner, std::unique_ptr<LayoutNode> node) {
    return insert_child(owner, owner->children.size(), std::move(node));
}

// A line as anchor means nothing stands before the new node yet, so it becomes a child of the line
// instead of its sibling.
LayoutNode* insert_after(LayoutNode* anchor, std::unique_ptr<LayoutNode> node) {
    if (anchor->owner == nullptr || anchor->is(layout_type::kLine)) return append_child(anchor, std::move(node));
    return insert_child(anchor->owner, index_in_owner(anchor) + 1, std::move(node));
}

// Puts a new node in the place of an old one, which becomes its first child.
LayoutNode* replace_by(LayoutNode* old, std::unique_ptr<LayoutNode> node) {
    LayoutNode* owner = old->owner;
    const std::size_t at = index_in_owner(old);
    // Taken out before the erase, which would otherwise destroy the old node with its whole
    // subtree.
    std::unique_ptr<LayoutNode> held = std::move(owner->children[at]);
    owner->children.erase(owner->children.begin() + static_cast<std::ptrdiff_t>(at));
    LayoutNode* placed = insert_child(owner, at, std::move(node));
    append_child(placed, std::move(held));
    return placed;
}

// Destroys the node and its subtree, so a pointer kept to it must not be used afterwards.
void remove_node(LayoutNode* node) {
    LayoutNode* owner = node->owner;
    owner->children.erase(owner->children.begin() + static_cast<std::ptrdiff_t>(index_in_owner(node)));
}

class TreeBuilder {
public:
    // The first line exists before any byte is read, so tree_.lines.back() is valid even for an
    // empty text.
    TreeBuilder(const LayoutContext& context, LayoutTree& tree) : c_(context), tree_(tree) {
        tree_.root.type = layout_type::kRoot;
        new_line();
    }

    void run(const std::string& bytes) {
        for (const char byte : bytes) take(static_cast<unsigned char>(byte));
        close_fragment();
    }

private:
    int32_t base_slot(int32_t slot) const { return slot > 4 ? slot - 4 : slot; }
    const FontSlot& font(int32_t slot) const { return c_.slot(slot); }

    void new_line() {
        LayoutNode* line = append_child(&tree_.root, new_node(layout_type::kLine));
        tree_.lines.push_back(line);
        anchor_ = line;
        at_line_start_ = true;
    }

    void close_fragment() {
        if (open_ == nullptr) return;
        open_->length = open_->running;
        anchor_ = open_;
        open_ = nullptr;
    }

    void take(int32_t b) {
        // The marker holds for one byte only. In a slot of encoding 1 a byte such as 134 is a
        // character by itself but a control code right after the marker.
        const bool after_marker = control_next_;
        control_next_ = false;
        const bool printable = (b >= 32 && b <= 127) || (b >= 160 && b <= 255) ||
                               (!after_marker && b >= 128 && b <= 159 && font(current_).encoding == 1);
        if (!printable) {
            // A control code inside a character of several bytes ends it: the bytes collected so
            // far become one unknown character, drawn before the control takes effect.
            if (!pending_bytes_.empty()) {
                pending_bytes_.clear();
                character(-1, true);
            }
            control(b);
            return;
        }
        int32_t slot = current_;
        bool unknown = false;
        // Switching between slot s and its extension s + 4 is decided only at the first byte of a
        // character; in encoding 1 the high bytes belong to the slot's own font.
        if (pending_bytes_.empty() && font(base_slot(current_)).encoding != 1) {
            const int32_t s = base_slot(current_);
            if (b >= 160 && current_ <= 4) {
                if (font(s + 4).loaded()) {
                    // The slot in force moves along, otherwise the end of this character would
                    // switch back and close the fragment after each one.
                    if (in_force_ == current_) in_force_ = s + 4;
                    current_ = s + 4;
                } else {
                    unknown = true;  // no extension font: a character of slot s the font cannot show
                }
            } else if (b <= 127 && current_ > 4) {
                if (in_force_ == current_) in_force_ = s;
                current_ = s;
            }
            if (current_ != slot) {
                // Slots s and s + 4 of one font run on in one fragment.
                if (font(s).font_number != -font(s + 4).font_number) close_fragment();
                slot = current_;
            }
            // Here the extension font is addressed by codes 128 lower, so byte 193 looks up
            // character 65.
            if (slot > 4 && b >= 160 && font(slot).font_number > 0) b -= 128;
        }
        const int32_t per_character = std::max(font(slot).bytes_per_character, 1);
        if (per_character > 1 && !unknown) {
            if (b == ' ') {
                if (pending_bytes_.empty()) return;  // a blank before a character takes no room
                // A blank in the middle of a character replaces the incomplete bytes with one
                // unknown character and is itself dropped.
                pending_bytes_.clear();
                character(-1, true);
                return;
            }
            pending_bytes_.push_back(b);
            if (static_cast<int32_t>(pending_bytes_.size()) < per_character) return;
            const int32_t code = text_combined_code(pending_bytes_, font(slot).encoding);
            pending_bytes_.clear();
            character(code, false);
            return;
        }
        character(b, unknown);
    }

    void control(int32_t b) {
        // Closing first makes the last fragment the anchor, which the codes below and the next
        // fragment's placement build on.
        close_fragment();
        switch (b) {
            case text_code::kControlNext:
                control_next_ = true;
                return;
            case text_code::kNewLine:
                new_line();
                z_ = 1.0f;
                t_ = 0.0f;
                return;
            case text_code::kUp:
                up_down_ = true;
                // Two steps up from the base give size 0.5 at shift 0.5, then size 0.25 at shift
                // 0.75.
                z_ = std::fabs(z_ / 2.0f);
                t_ += z_;
                return;
            case text_code::kDown:
                up_down_ = true;
                // The negative sign records the direction for the step back: one step down gives
                // z_ -0.5 and t_ -0.5, and subtracting z_ again returns t_ to 0.
                z_ = -std::fabs(z_ / 2.0f);
                t_ += z_;
                return;
            case text_code::kBackToBase:
                back_to_base_ = true;
                z_ = 1.0f;
                t_ = 0.0f;
                return;
            case text_code::kBackOneLevel:
                back_one_ = true;
                t_ -= z_;
                z_ = std::fabs(2.0f * z_);
                return;
            case text_code::kSlot1:
            case text_code::kSlot2:
            case text_code::kSlot3:
            case text_code::kSlot4: {
                const int32_t slot = text_slot_of(b);
                if (!font(slot).loaded()) return unknown_character();
                // Selecting a slot once lasts for one character, after which character() returns
                // to the slot in force; selecting the current slot again puts it in force.
                if (slot == current_) in_force_ = slot;
                current_ = slot;
                return;
            }
            case text_code::kSlotTwoInForce:
            case text_code::kSlotOneInForce: {
                const int32_t slot = b == text_code::kSlotTwoInForce ? 2 : 1;
                if (!font(slot).loaded()) return unknown_character();
                current_ = in_force_ = slot;
                return;
            }
            case text_code::kDecoration1:
                decoration1_ = !decoration1_;
                return;
            case text_code::kDecoration2:
                decoration2_ = !decoration2_;
                return;
            case text_code::kMarkOn:
                mark_ = true;
                return;
            case text_code::kMarkOff:
                mark_ = false;
                return;
            case text_code::kOverstrike:
                overstrike_ = true;
                return;
            default:
                return unknown_character();
        }
    }

    void unknown_character() {
        // control() has just closed the fragment, so it is reopened and the unknown character
        // joins it instead of starting a new one.
        if (anchor_ != nullptr && anchor_->is(layout_type::kFragment)) {
            open_ = anchor_;
        }
        character(-1, true);
    }

    int32_t fragment_flags(int32_t slot) const {
        int32_t flags = slot;
        if (font(slot).bytes_per_character > 1) flags |= fragment_flag::kMultiByte;
        if (mark_) flags |= fragment_flag::kMark;
        if (decoration1_ || decoration2_) flags |= fragment_flag::kDecoration;
        // The product is 2 only when one direction is 1 and the other 2, or one -1 and the other
        // -2; equal directions give 1 or 4.
        if (c_.direction[static_cast<std::size_t>(slot - 1)] * c_.direction[0] == 2) flags |= fragment_flag::kReversed;
        return flags;
    }

    std::unique_ptr<LayoutNode> new_fragment(int32_t slot) const {
        auto fragment = new_node(layout_type::kFragment);
        fragment->flags = fragment_flags(slot);
        fragment->size = std::fabs(z_);
        fragment->shift = t_;
        return fragment;
    }

    // A pair in the place of a level group, with a new level group for the fragment.
    LayoutNode* pair_over_group(LayoutNode* group, std::unique_ptr<LayoutNode> fragment) {
        LayoutNode* pair = replace_by(group, new_node(layout_type::kPair));
        LayoutNode* level = append_child(pair, new_node(layout_type::kLevelGroup));
        // A following step back by one level, or another overstrike after one, now refers to this
        // newer group.
        last_level_group_ = level;
        return append_child(level, std::move(fragment));
    }

    // Tries the cases from the most specific to the plainest. The start of a line comes first,
    // because the groups and the anchor may then belong to an earlier line or have nothing to
    // strike over.
    LayoutNode* place_fragment(int32_t fragment_slot) {
        auto fragment = new_fragment(fragment_slot);
        LayoutNode* line = tree_.lines.back();
        if (at_line_start_) return insert_child(line, 0, std::move(fragment));
        if (overstrike_ && back_to_base_ && base_group_ != nullptr)
            return pair_over_group(base_group_, std::move(fragment));
        if (overstrike_ && back_one_ && last_level_group_ != nullptr) {
            return pair_over_group(last_level_group_, std::move(fragment));
        }
        // Overstriking a plain fragment concerns just its last character, which moves into a new
        // pair together with the new fragment.
        if (overstrike_ && anchor_->is(layout_type::kFragment) && !anchor_->characters.empty()) {
            LayoutNode* previous = anchor_;
            LayoutNode* pair = insert_after(previous, new_node(layout_type::kPair));
            auto moved = new_fragment(fragment_slot);
            moved->flags = fragment_flags(previous->slot());
            const LayoutCharacter last = previous->characters.back();
            previous->characters.pop_back();
            // The spacing before the character goes with it, unless it was the only one. Advances
            // of 0.5 and 0.5 with spacing 0.1 at size 1 run to 1.1; losing 0.6 leaves 0.5.
            float lost = last.advance;
            if (!previous->characters.empty()) lost += std::fabs(z_) * c_.character_spacing;
            previous->running = std::max(0.0f, previous->running - lost);
            previous->length = previous->running;
            moved->characters.push_back(last);
            moved->running = last.advance;
            moved->length = moved->running;
            append_child(pair, std::move(moved));
            // This frees the node that anchor_ still points to; character() sets the anchor anew
            // when it closes the new fragment.
            if (previous->characters.empty()) remove_node(previous);
            return append_child(pair, std::move(fragment));
        }
        // After an overstrike the anchor is the pair itself, so a further one adds a third
        // fragment to the same pair.
        if (overstrike_ && anchor_->is(layout_type::kPair)) return append_child(anchor_, std::move(fragment));
        if (up_down_) {
            // Placed beside the anchor, so a step taken from inside a level group nests the new
            // group in that one.
            LayoutNode* level = insert_after(anchor_, new_node(layout_type::kLevelGroup));
            if (std::fabs(z_) >= kBaseLevelSize) base_group_ = level;
            last_level_group_ = level;
            return append_child(level, std::move(fragment));
        }
        if (back_to_base_) return append_child(line, std::move(fragment));
        if (back_one_ && last_level_group_ != nullptr) return insert_after(last_level_group_, std::move(fragment));
        return insert_after(anchor_, std::move(fragment));
    }

    // A complete character of the current slot; code -1 for an unknown one.
    void character(int32_t code, bool unknown) {
        const int32_t slot = current_;
        const FontSlot& f = font(slot);
        const int32_t base = base_slot(slot);
        const bool paired = slot > 4 && font(base).font_number == -f.font_number;
        // When the two fonts carry opposite numbers, the fragment is recorded under the base slot,
        // which lets characters of both slots share it.
        if (open_ == nullptr) open_ = place_fragment(paired ? base : slot);
        int32_t k = code;
        int32_t first = 0;
        int32_t second = 0;
        if (code >= 0) GKTXCD(code, k, first, second);
        // A code outside the font's range, or one without a glyph, falls back to the font's
        // default character; if that has no glyph either, the width is 0.
        int32_t glyph = !unknown && k >= f.first_code && k <= f.last_code ? f.glyph_word(k) : -1;
        if (glyph < 0) {
            code = f.default_code;
            if (f.bytes_per_character > 1) code += f.encoding == 0 ? 1000000 : 2000000;
            glyph = f.glyph_word(f.default_code);
        }
        // The last three digits are the width: word 1520 gives 520, and with expansion 1 and body
        // height 1000 an advance of 0.52.
        const int32_t width = glyph >= 0 ? glyph % 1000 : 0;
        float advance = c_.line_height;
        if (!c_.vertical_text()) {
            advance = f.body_height != 0.0f ? std::fabs(f.expansion / f.body_height) * static_cast<float>(width) : 0.0f;
        }
        if (f.line_width >= 0.05f) {
            // A fixed line width replaces the advance. A glyph wider than that keeps its width but
            // is marked as kerned at both ends, so 520 becomes 3520.
            if (advance > f.line_width) glyph = width + kKernedBothEnds;
            advance = f.line_width;
        }
        const float size = std::fabs(z_);
        open_->characters.push_back({code, glyph, size * advance});
        // Spacing goes between characters, not before the first; a running length that is
        // practically zero counts as having none before it.
        if (open_->running > kNoLength) open_->running += size * c_.character_spacing;
        open_->running += size * advance;
        open_->length = open_->running;
        if (overstrike_ && !back_to_base_ && !back_one_) {
            LayoutNode* owner = open_->owner;
            close_fragment();
            // With the pair as anchor, the next ordinary fragment lands after the pair and not
            // inside it.
            anchor_ = owner;
        }
        if (current_ != in_force_) {
            current_ = in_force_;
            close_fragment();
        }
        at_line_start_ = false;
        // These flags apply to the one character just placed; without the reset each later
        // fragment would be treated as struck over or shifted again.
        overstrike_ = up_down_ = back_to_base_ = back_one_ = false;
    }

    const LayoutContext& c_;
    LayoutTree& tree_;
    int32_t current_ = 1;
    int32_t in_force_ = 1;
    float z_ = 1.0f;
    float t_ = 0.0f;
    bool overstrike_ = false;
    bool up_down_ = false;
    bool back_to_base_ = false;
    bool back_one_ = false;
    bool mark_ = false;
    bool decoration1_ = false;
    bool decoration2_ = false;
    bool at_line_start_ = true;
    bool control_next_ = false;
    LayoutNode* anchor_ = nullptr;
    LayoutNode* open_ = nullptr;
    LayoutNode* last_level_group_ = nullptr;
    LayoutNode* base_group_ = nullptr;
    std::vector<int32_t> pending_bytes_;
};

// The size that spacing before a node takes: a fragment's, a level group's
// first element's, a pair's last measured fragment's.
float spacing_size(const LayoutNode& node) {
    if (node.is(layout_type::kFragment)) return node.size;
    if (node.is(layout_type::kPair)) return node.last_size;
    return node.children.empty() ? 1.0f : spacing_size(*node.children.front());
}

// Measures bottom up; last_size receives the size of the last fragment measured.
float measure(LayoutNode& node, float spacing, float& last_size) {
    if (node.is(layout_type::kFragment)) {
        node.length = node.running;
        last_size = node.size;
        return node.length;
    }
    float length = 0;
    // Children of a pair overlap, so the longest counts, whereas those of a line or group follow
    // one another and are summed.
    if (node.is(layout_type::kPair) || node.is(layout_type::kRoot)) {
        for (auto& child : node.children) length = std::max(length, measure(*child, spacing, last_size));
        if (node.is(layout_type::kPair)) node.last_size = last_size;
    } else {
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            LayoutNode& child = *node.children[i];
            const float child_length = measure(child, spacing, last_size);
            // A leading fragment adds no spacing here; in a level group it is counted by the
            // owner. A fragment of length 1 followed by a group of length 0.5 and size 0.5, at
            // spacing 0.1, gives 1 + 0.05 + 0.5 = 1.55.
            if (!(i == 0 && child.is(layout_type::kFragment))) length += spacing_size(child) * spacing;
            length += child_length;
        }
    }
    node.length = length;
    return length;
}

}  // namespace

LayoutTree build_layout_tree(const LayoutContext& context, const std::string& bytes) {
    LayoutTree tree;
    TreeBuilder(context, tree).run(bytes);
    float last_size = 1.0f;
    measure(tree.root, context.character_spacing, last_size);
    return tree;
}

}  // namespace krv
