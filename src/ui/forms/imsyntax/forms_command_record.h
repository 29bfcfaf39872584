#pragma once
// The record through which the forms definition commands pass what one
// step collected to the next: the names given, the form and gadget being
// defined, the position pair, the options of the form type, and the parts
// of the gadget command under way. One record, zero at load; a command's
// first step resets only the fields it owns.
// Implemented in forms_command_record.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace krv {

inline constexpr std::size_t kCommandNameLength = 64;
inline constexpr std::size_t kCommandTextLength = 256;
inline constexpr std::size_t kCommandTypeLength = 120;

// The numbers of the forms commands' messages (module 61).
namespace forms_command_message {
inline constexpr int32_t kNotDefined = 119;
inline constexpr int32_t kSecondType = 112;
inline constexpr int32_t kFormNotDefined = 123;
inline constexpr int32_t kTooLargeForScreen = 121;
inline constexpr int32_t kNotReplaceable = 124;
inline constexpr int32_t kNoSuchGadget = 125;
inline constexpr int32_t kVariableIsNoForm = 127;
inline constexpr int32_t kWindowNotDefined = 108;
inline constexpr int32_t kWrongKind = 562;
inline constexpr int32_t kNotCreated = 566;
inline constexpr int32_t kSystemForm = 569;
inline constexpr int32_t kNotPlaced = 603;
inline constexpr int32_t kNameTooLong = 606;
inline constexpr int32_t kNotHideable = 128;
inline constexpr int32_t kShowRefusedBase = 494;
inline constexpr int32_t kNoSuchQualifiedGadget = 563;
inline constexpr int32_t kSelectorTooLow = 579;
inline constexpr int32_t kInputModeMissing = 596;
inline constexpr int32_t kInputModePresent = 597;
inline constexpr int32_t kInputModeNotCreated = 598;
inline constexpr int32_t kNotResizable = 601;
}  // namespace forms_command_message

// A coordinate of the gadget position field that was not given.
inline constexpr float kPositionNotGiven = -10000.0F;

// What SETUP WINDOW collects before it defines the window: fractions of the
// screen, a position of -1 where none was given.
struct WindowRequest {
    std::string title = "ZOVAN Application";
    float x = -1.0F;
    float y = -1.0F;
    float width = 0.8F;
    float height = 0.7F;
};

// The parts of the menu commands: the bar entry being given, the menu that
// takes fields and the field being given.
struct MenuCommandParts {
    std::string entry_title;
    std::string entry_menu;
    bool help_given = false;
    bool window_given = false;
    int32_t menu_type = 0;
    int32_t current_menu = 0;
    std::string field_name;
    std::string field_text;
    std::string field_target;
    std::string field_kind = "CALLBACK";
    bool toggle_on = false;
    bool graphics_command = false;
};

// The parts of the text field command; width, type code and type name are
// not reset by its start.
struct TextFieldParts {
    int32_t width = 0;
    int32_t echo = 1;
    int32_t scroll = 132;
    std::string format;
    std::string type_name;
    int32_t type_code = 0;
    float low = 0.0F;
    float high = 0.0F;
};

struct FormsCommandRecord {
    std::string form_name;
    std::string gadget_name;
    std::string held_name;
    std::string third_name;
    std::string mixed_name;
    std::array<float, 2> position_pair{};
    float pair_x = 0.0F;  // XYPOS collects into these before the pair
    float pair_y = 0.0F;
    int32_t current_form = 0;
    int32_t current_gadget = 0;
    bool editing = false;
    std::string form_text;
    bool type_given = false;
    bool keep_state = false;
    bool docking = false;
    int32_t docking_position = 1;
    float form_width = 0.0F;  // SIZE's width until its height comes
    WindowRequest window;

    // ---- The gadget command under way.
    std::string own_name;
    std::string tag;
    std::string tooltip;
    std::string callback;
    int32_t callback_type = 1;
    int32_t colour = 0;
    int32_t controlled = 0;
    int32_t anchor = -1;
    int32_t gadget_docking = -1;
    std::array<float, 2> position{kPositionNotGiven, kPositionNotGiven};
    int32_t axis = 1;  // 1 x, 2 y
    int32_t edge = 1;  // 1 low, 2 high, 3 centre
    float sign = 1.0F;
    std::array<float, 2> frame_origin{};
    bool pixmap = false;
    std::array<std::string, 3> pixmap_files{" ", " ", " "};
    int32_t pixmap_count = 0;

    // ---- The kind's own parts.
    int32_t frame_type = 0;
    int32_t button_type = 4;
    int32_t button_mode = 0;
    std::string button_form;
    TextFieldParts text;
    std::string on_value = "ON";
    std::string off_value = "OFF";
    std::string paragraph_text;
    std::string paragraph_file;
    std::string gadget_popup;  // the popup menu named on a gadget's line
    MenuCommandParts menus;
    int32_t radio_group = 0;  // the old-style group open for its toggles
    std::string variable_type;  // of the form variable being defined
    int32_t button_group = 0;   // the RGROUP being given its buttons
    std::string group_button_tag;
    std::string group_button_value;

    // ---- Managing and editing forms that exist.
    std::string form_to_manage;
    int32_t managed_form = 0;
    int32_t display_mode = 0;     // sticky: kept from one show to the next
    int32_t parent_argument = 0;
    std::string placement = "AT ";
    std::string alert_kind = "ERROR   ";
    int32_t gadget_kind_seen = 0;
    int32_t target_gadget = 0;
    std::string input_mode_name;
    std::string input_mode_text;
    int32_t current_input_mode = 0;
    // What the INMODE line gives the new mode beyond its handler text: its
    // own callback, qualifier texts by INPUT slot and the WRT element.
    std::string input_mode_callback;
    std::vector<std::pair<int32_t, std::string>> input_mode_qualifiers;
    int32_t input_mode_qualifier_slot = 0;
    std::string input_mode_frame;

    // ---- Lists, selectors and views.
    int32_t list_type = 1;
    int32_t selector_list_type = 0;  // kept from one selector to the next
    bool multi_column = false;
    bool zero_selection = false;
    int32_t option_width = 1;
    int32_t option_height = 1;
    bool option_pixmaps = false;
    int32_t selector_style = 0;
    int32_t selector_mode = 0;
    int32_t selector_attribute = 776966;
    std::array<int32_t, 3> selector_markers{84, 70, 32};
    std::string view_popup;
    std::string view_name;
    int32_t plot_option = 5121;
    int32_t cursor_type = 0;
};

FormsCommandRecord& forms_command_record();

// The token texts the forms commands read, cut to the field's size.
std::string command_text();       // the current text or number (TKNUMT)
std::string command_word();       // the current word
std::string command_file_name();  // the current element-name token, as long as a file name
std::string command_variable();   // the current variable-name token
std::string command_dot_name();   // the current dot-name token, without its dot
std::string command_underscore_name();

// Raises the error with the name as insert 1; abort abandons the command.
void forms_command_error(int32_t number, std::string_view name, bool abort);
// The gadget that the form and gadget name fields name, and its form; 0
// after (61, 563) with the gadget name, which abandons the command.
int32_t named_gadget(const FormsCommandRecord& record, int32_t& form);

}  // namespace krv
