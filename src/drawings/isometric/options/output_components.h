#pragma once
// The output components (per component kind the attributes written with the
// component), the user material table's definition and the dynamic detail
// parameters, with their reports.
// Implemented in output_components.cpp, output_component_reports.cpp,
// material_table.cpp and dynamic_details.cpp.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace krv {

inline constexpr int32_t kComponentKinds = 27;
inline constexpr int32_t kPendingComponentAttributes = 50;
inline constexpr int32_t kAttributeTextChars = 20;

// One attribute of an output component, or of the pending list.
struct IsoComponentAttribute {
    int32_t code = 0;
    int32_t qualifier = 0;
    int32_t second = 0;
    int32_t mode = 0;
    std::string text;  // at most 20 characters
    bool operator==(const IsoComponentAttribute&) const = default;
};

struct IsoOutputComponents {
    // Per kind 1 to 27: used flag, number, mode, attribute list, attribute count.
    std::array<std::array<int32_t, 5>, kComponentKinds + 1> table{};
    int32_t componentKind = 0;
    int32_t directionOption = 0;
    int32_t outputComponentsOn = 0;
    int32_t outputModeAll = 0;
    // OUTCOM's pending words.
    std::vector<IsoComponentAttribute> pending;
    std::array<int32_t, kComponentKinds + 1> chosen{};
    int32_t allComponents = 0;
    int32_t mode = 0;
    int32_t number = 0;
    int32_t removeNumber = 0;
    int32_t applyToAll = 0;
    // QOUTC's words.
    int32_t queryNumber = 0;
    IsoComponentAttribute queryAttribute;
    int32_t queryByAttribute = 0;
    int32_t queryTexts = 0;
};
IsoOutputComponents& iso_output_components();
// The attribute list of a component kind (in the area "Output Comps").
std::vector<IsoComponentAttribute> component_attributes(int32_t kind);
void store_component_attributes(int32_t kind, const std::vector<IsoComponentAttribute>& attributes);

// One pipe of the dynamic detail parameters and its attribute entries.
struct IsoDynamicAttribute {
    std::string text;
    int32_t x = 0;
    int32_t y = 0;
    int32_t size = 25;
    int32_t angle = 0;
    int32_t code = 0;
    int32_t qualifier = 0;
};
struct IsoDynamicPipe {
    std::string name;
    std::vector<IsoDynamicAttribute> entries;
};
struct IsoDynamicDetails {
    bool made = false;
    std::vector<IsoDynamicPipe> pipes;
    int32_t currentPipe = 0;       // 1-based, 0 none
    int32_t currentAttribute = 0;  // 1-based, 0 none
};
IsoDynamicDetails& iso_dynamic_details();

// Adds the attribute to OUTCOM's pending list unless it is there; beyond the
// list's room, message (33, 421) and false.
bool add_pending_component_attribute(const IsoComponentAttribute& attribute);

void OUTCOM(int32_t& step);
void COMPON(int32_t& step);
void DIRECN(int32_t& step);
void QOUTC(int32_t& step);
void MATLTB(int32_t& step);
void DDPARA(int32_t& step);
void QDDPAR(int32_t& step);

void QOUTCB(int32_t mode);
void QOUTCO(int32_t mode);
// The components of one kind (0 every kind) that the query matches.
void QOUTCT(int32_t kind, int32_t mode);
void QOUTCU(int32_t mode);
// The entries of the current pipe (-1 all) or its entry n.
void QPARAM(int32_t entry, int32_t mode);
void QDDAT1(const IsoDynamicAttribute& entry, bool all, int32_t mode);
void QDDALL(int32_t mode);

}  // namespace krv
