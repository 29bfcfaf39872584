// Forms written out as text, built line by line in a scratch element.
#include "ui/forms/fmdebug/form_export.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <span>
#include <utility>

#include "language/macro/macro_variables.h"
#include "runtime/messages/message_routines.h"
#include "runtime/output/channels.h"
#include "support/narrow.h"
#include "system/files/file_records.h"
#include "system/files/file_tokens.h"
#include "system/memory/memory_areas.h"
#include "system/text/numbers/number_text.h"
#include "ui/forms/fmform/definition_layout.h"
#include "ui/forms/fmgadget/gadget_words.h"
#include "ui/forms/fmlib/forms_record.h"
#include "ui/forms/fmlib/forms_store.h"
#include "ui/forms/fmlib/forms_tree.h"
#include "ui/forms/fmposition/form_extents.h"
#include "ui/forms/fmscreen/workstation.h"
#include "ui/forms/fmutils/forms_lookups.h"
#include "ui/forms/fmutils/forms_utilities.h"
#include "ui/forms/fmutils/forms_walks.h"
#include "ui/forms/forms_containers.h"

namespace krv {
namespace {

inline constexpr int32_t kNotFormOrMenu = 123;
inline constexpr int32_t kRadioLayoutWord = 17;   // 2: the buttons one below the other
inline constexpr int32_t kRadioContainerWord = 19;
inline constexpr int32_t kOptionWord = 19;
inline constexpr int32_t kMenuFieldTypeString = 3;
// The form and four frames.
inline constexpr std::size_t kNestingLevels = 5;

// The lines as they are built: strings appended to a scratch element.
class LineList {
public:
    LineList() { FCRTMP(0, 0, element_); }
    ~LineList() {
        if (element_ != 0) FZDLEL(element_);
    }
    LineList(const LineList&) = delete;
    LineList& operator=(const LineList&) = delete;

    void add(std::string_view line) {
        if (element_ == 0) return;
        const std::string_view cut = line.substr(0, std::min(line.size(), kExportLineLength));
        HADDS1(element_, 0, cut, narrow<int32_t>(cut.size()));
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        if (element_ == 0) return out;
        const int32_t count = HQLNSA(element_);
        for (int32_t i = 1; i <= count; ++i) out.push_back(forms_string(element_, i));
        return out;
    }

private:
    int32_t element_ = 0;
};

std::string trimmed(std::string text) {
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string string_of(int32_t element, int32_t index) { return trimmed(forms_string(element, index)); }

float real_of(int32_t element, int32_t word) { return std::bit_cast<float>(forms_word(element, word)); }

bool is_option_list(int32_t gadget) {
    return HQTYPE(gadget) == forms_kind::LIST && forms_word(gadget, kOptionWord) == 1 &&
           forms_word(gadget, kind_word::LIST_CHOICE) == 1;
}

std::string kind_text(int32_t gadget) {
    if (is_option_list(gadget)) return "OPTION";
    return trimmed(std::string(forms_kind_name(HQTYPE(gadget))));
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// ---- Mode 1 -------------------------------------------------------------------------------

void form_text(int32_t form, LineList& lines) {
    int32_t gadget = 0;
    for (int32_t kind = FZNXGD(form, 0, gadget); gadget != 0; kind = FZNXGD(form, 0, gadget)) {
        if (kind == forms_kind::BAR) {
            bool flag = false;
            int32_t field = 0;
            for (FZNXMB(gadget, forms_kind::MENUFIELD, flag, field); flag; FZNXMB(gadget, forms_kind::MENUFIELD, flag, field)) {
                lines.add("MENU," + string_of(field, kMenuFieldTypeString) + "," + string_of(field, gadget_string::NAME) + ",");
            }
            continue;
        }
        int32_t named = gadget;
        if (kind == forms_kind::RADIO) {
            int32_t last = 0;
            if (HQTREE(gadget, forms_tree::kLastChild, last) && last != 0) named = last;
        }
        const std::string text = string_of(named, kind == forms_kind::PARAGRAPH ? gadget_string::VALUE : gadget_string::TAG);
        lines.add(kind_text(gadget) + "," + string_of(named, gadget_string::NAME) + "," + text + ",");
    }
}

// ---- Mode 2 -------------------------------------------------------------------------------

std::string real_text(float value) {
    std::array<char, 32> field{};
    const int32_t used = SYFMTR(value, "M", field);
    return trimmed(std::string(field.data(), static_cast<std::size_t>(std::max(used, 0))));
}

void tag_listing(int32_t form, LineList& lines) {
    lines.add("form " + string_of(form, gadget_string::NAME));
    lines.add("{");
    int32_t gadget = 0;
    for (FZNXGD(form, 0, gadget); gadget != 0; FZNXGD(form, 0, gadget)) {
        const std::string tag = string_of(gadget, gadget_string::TAG);
        const std::string callback = string_of(gadget, gadget_string::CALLBACK);
        lines.add(" ");
        lines.add("  " + lower(kind_text(gadget)) + " " + string_of(gadget, gadget_string::NAME));
        lines.add("  {");
        if (!tag.empty()) lines.add("    label : \"" + tag + "\"");
        if (!callback.empty()) lines.add("    callback : \"" + callback + "\"");
        lines.add("    Position : " + real_text(real_of(gadget, gadget_word::X)) + " , " +
                  real_text(real_of(gadget, gadget_word::Y)));
        lines.add("    QAPartner TAG : " + toolkit_name(gadget));
        lines.add("  }");
    }
    lines.add("}");
}

// ---- Mode 4 -------------------------------------------------------------------------------

int32_t pixels(double units, double size) { return static_cast<int32_t>(std::floor(units * size + 0.5)); }

class EditorFile {
public:
    explicit EditorFile(LineList& lines)
        : lines_(lines),
          cw_(workstation_record().character_width),
          ch_(workstation_record().line_height),
          mx_(definition_layout().horizontal_margin),
          my_(definition_layout().vertical_margin) {}

    void write(int32_t form) {
        lines_.add("VERSION 5.00");
        lines_.add("Begin VB.Form " + string_of(form, gadget_string::NAME));
        indent_ = 3;
        property("Caption", quoted(string_of(form, gadget_string::TAG)));
        int32_t x = 0, y = 0, width = 0, height = 0;
        FZFEXT(form, x, y, width, height);
        property("ClientHeight", number(height * 15));
        property("ClientLeft", number(x * 15));
        property("ClientTop", number(y * 15));
        property("ClientWidth", number(width * 15));
        frames_[0] = {form, 0, 0};
        depth_ = 1;
        int32_t gadget = 0;
        for (int32_t kind = FZNXGD(form, 0, gadget); gadget != 0; kind = FZNXGD(form, 0, gadget)) {
            close_frames_until(open_container(forms_word(gadget, gadget_word::CONTAINER)));
            object(gadget, kind);
        }
        close_frames_until(-1);
        lines_.add("End");
    }

private:
    struct Frame {
        int32_t element;
        int32_t left;
        int32_t top;
    };
    struct Box {
        int32_t left, top, width, height;
    };

    static std::string number(int32_t value) { return std::to_string(value); }
    static std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

    void line(std::string_view text) { lines_.add(std::string(static_cast<std::size_t>(indent_), ' ') + std::string(text)); }
    void property(std::string_view name, std::string_view value) {
        line(std::string(name) + " = " + std::string(value));
    }

    // A frame too deep for the stack stands for the frame it was folded into.
    int32_t open_container(int32_t container) const {
        for (auto folded = folded_.rbegin(); folded != folded_.rend(); ++folded) {
            if (folded->first == container) container = folded->second;
        }
        return container;
    }

    void close_frames_until(int32_t container) {
        while (depth_ > 1 && frames_[depth_ - 1].element != container) {
            indent_ -= 3;
            line("End");
            --depth_;
        }
    }

    // The gadget's absolute box in twips.
    Box box_of(int32_t gadget) const {
        return {pixels(mx_ + real_of(gadget, gadget_word::X), cw_) * 15,
                pixels(my_ + real_of(gadget, gadget_word::Y), ch_) * 15,
                pixels(real_of(gadget, gadget_word::WIDTH), cw_) * 15,
                pixels(real_of(gadget, gadget_word::HEIGHT), ch_) * 15};
    }

    void geometry(const Box& box) {
        const Frame& frame = frames_[depth_ - 1];
        property("Height", number(box.height));
        property("Left", number(box.left - frame.left));
        property("Top", number(box.top - frame.top));
        property("Width", number(box.width));
    }

    void begin(std::string_view type, std::string_view name) {
        line("Begin " + std::string(type) + std::string(name));
        indent_ += 3;
    }
    void end() {
        indent_ -= 3;
        line("End");
    }

    // A text field or an option list: the tag area comes off the gadget's
    // box and is written as a label of its own after it.
    void tagged(int32_t gadget, std::string_view type) {
        const std::string tag = string_of(gadget, gadget_string::TAG);
        Box box = box_of(gadget);
        const int32_t tag_width = static_cast<int32_t>(static_cast<float>(tag.size()) * cw_) * 15;
        const Box tag_box{box.left, box.top, tag_width, box.height};
        if (!tag.empty()) {
            box.left += tag_width;
            box.width -= tag_width;
        }
        const std::string name = string_of(gadget, gadget_string::NAME);
        begin(type, name);
        geometry(box);
        end();
        if (tag.empty()) return;
        begin("VB.Label ", name + "_TAG");
        property("Caption", quoted(tag));
        geometry(tag_box);
        end();
    }

    void captioned(int32_t gadget, std::string_view type, int32_t caption_string) {
        begin(type, string_of(gadget, gadget_string::NAME));
        property("Caption", quoted(string_of(gadget, caption_string)));
        geometry(box_of(gadget));
        end();
    }

    void plain(int32_t gadget, std::string_view type, bool multiple = false) {
        begin(type, string_of(gadget, gadget_string::NAME));
        geometry(box_of(gadget));
        if (multiple) property("MultiSelect", "1");
        end();
    }

    void radio_buttons(int32_t group) {
        const int32_t container = forms_word(group, kRadioContainerWord);
        const int32_t count = container != 0 ? forms_word(container, container_word::COUNT) : 0;
        const int32_t cell = static_cast<int32_t>(cw_);
        int32_t left = 240;
        int32_t top = 200;
        for (int32_t i = 1; i <= count; ++i) {
            std::string text;
            FZCGTS(container, i, 1, text);
            text = trimmed(text);
            // The number has a field of one character: from ten on it overflows.
            const std::string mark = i <= 9 ? std::to_string(i) : "*";
            const int32_t width = (narrow<int32_t>(text.size()) + 2) * cell * 15;
            begin("VB.OptionButton ", "Option" + mark);
            property("Caption", quoted(text));
            property("Height", "180");
            property("Left", number(left));
            property("Top", number(top));
            property("Width", number(width));
            end();
            if (forms_word(group, kRadioLayoutWord) == 2) {
                top += 195;
            } else {
                left += width + 15;
            }
        }
    }

    void object(int32_t gadget, int32_t kind) {
        switch (kind) {
            case forms_kind::BUTTON: captioned(gadget, "VB.CommandButton ", gadget_string::TAG); break;
            case forms_kind::TEXT: tagged(gadget, "VB.TextBox "); break;
            case forms_kind::TOGGLE: captioned(gadget, "VB.CheckBox ", gadget_string::TAG); break;
            case forms_kind::PARAGRAPH: captioned(gadget, "VB.Label ", gadget_string::VALUE); break;
            case forms_kind::LIST:
                if (is_option_list(gadget)) {
                    tagged(gadget, "VB.ComboBox ");
                } else {
                    plain(gadget, "VB.Listbox ", forms_word(gadget, kind_word::LIST_CHOICE) == 2);
                }
                break;
            case forms_kind::SELECTOR: plain(gadget, "VB.Listbox "); break;
            case forms_kind::G2D:
            case forms_kind::G3D:
            case forms_kind::GM3D: plain(gadget, "VB.PictureBox "); break;
            case forms_kind::TEXTPANE: plain(gadget, "VB.RichTextBox "); break;
            case forms_kind::FRAME: frame(gadget); break;
            case forms_kind::RGROUP:
                begin("VB.Frame ", string_of(gadget, gadget_string::NAME));
                property("Caption", quoted(string_of(gadget, gadget_string::TAG)));
                geometry(box_of(gadget));
                radio_buttons(gadget);
                end();
                break;
            default: break;
        }
    }

    // A frame stays open: the gadgets inside it follow at its indentation.
    void frame(int32_t gadget) {
        const Box box = box_of(gadget);
        begin("VB.Frame ", string_of(gadget, gadget_string::NAME));
        property("Caption", quoted(string_of(gadget, gadget_string::TAG)));
        geometry(box);
        if (depth_ < kNestingLevels) {
            frames_[depth_] = {gadget, box.left, box.top};
            ++depth_;
        } else {
            // No room for a deeper frame: it is closed at once, and what it
            // holds is placed as if it sat in the enclosing frame.
            end();
            folded_.emplace_back(gadget, frames_[depth_ - 1].element);
        }
    }

    LineList& lines_;
    double cw_;
    double ch_;
    double mx_;
    double my_;
    int32_t indent_ = 0;
    std::array<Frame, kNestingLevels> frames_{};
    std::size_t depth_ = 0;
    std::vector<std::pair<int32_t, int32_t>> folded_;
};

}  // namespace

std::vector<std::string> form_export_lines(int32_t element, int32_t mode) {
    LineList lines;
    switch (mode) {
        case export_mode::FORM_TEXT: {
            const int32_t kind = HQEXST(element) ? HQTYPE(element) : 0;
            if (kind == forms_kind::FORM) {
                form_text(element, lines);
            } else if (kind != forms_kind::MENU) {
                ERROR(61, kNotFormOrMenu, true);
            }
            break;
        }
        case export_mode::TAG_LISTING: tag_listing(element, lines); break;
        case export_mode::EDITOR_FILE: EditorFile(lines).write(element); break;
        default: break;
    }
    return lines.lines();
}

void export_form_text(int32_t element, int32_t mode, std::string_view name) {
    const std::vector<std::string> lines = form_export_lines(element, mode);
    if (name.empty()) {
        OCPUSH();
        OCSEL("RQUEST");
        for (const std::string& line : lines) {
            OCMES(line);
            OCFLSH();
        }
        OCPOP();
        return;
    }
    std::array<char, kLongestFileName> file{};
    int32_t length = 0;
    UCNFNM(name, file, length);
    int32_t token = 0;
    if (length <= 0 || !FHFIND(std::string_view(file.data(), static_cast<std::size_t>(length)), "NEW, WRITE", "ST", token)) {
        return;
    }
    for (const std::string& line : lines) {
        if (!FHWLIN(token, trimmed(line))) break;
    }
    FHLOSE(token, "KEEP");
}

void export_form_variable(int32_t element, bool global, int32_t mode, std::string_view name) {
    const std::vector<std::string> lines =
        form_export_lines(element, mode == export_mode::FORM_TEXT ? mode : export_mode::TAG_LISTING);
    std::array<char, 32> type{};
    std::fill(type.begin(), type.end(), ' ');
    const int32_t length = narrow<int32_t>(name.size());
    int32_t array = ZEKGTO(name, length, global, type);
    if (array != 0) {
        if (trimmed(std::string(type.data(), type.size())) != "ARRAY") {
            ERROR(61, kNotFormOrMenu, true);
            return;
        }
        ZEKCA(array);
    } else {
        array = ZEKCV(name, length, "ARRAY", 5, global);
    }
    int32_t index = 1;
    for (const std::string& line : lines) {
        const int32_t text = ZEKCV(" ", 1, "STRING", 6, false);
        std::vector<int32_t> words(line.begin(), line.end());
        for (int32_t& w : words) w &= 0xFF;
        ZEKSSV(text, words, narrow<int32_t>(words.size()));
        int32_t refused = 0;
        ZEKINE(array, index++, text, refused);
    }
}

}  // namespace krv
