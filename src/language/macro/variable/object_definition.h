#pragma once
// ZEKObjectDefinition: one object type of the macro language. Its table maps
// each member name to the member's type name (a copy the definition owns);
// beside it the type's name, code and kind, and the methods the engine calls
// itself: constructor, destructor, the ASSIGN overloads and DEREFERENCE.
// Implemented in object_definition.cpp and object_instances.cpp.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/macro/tables/string_to_ptr_hash.h"
#include "language/macro/variable/zek_method.h"

namespace krv {

class ZEKVariable;
class ZEKVariableStore;

// Kinds of definitions: read from an object file of the macro library; made by
// the program; an object-layer type whose instances hold a ZEKBaseObject.
inline constexpr int32_t kZekLibraryKind = 0;
inline constexpr int32_t kZekProgramKind = 1;
inline constexpr int32_t kZekObjectLayerKind = 2;

class ZEKObjectDefinition : public StringTable<std::string> {
public:
    ZEKObjectDefinition(std::string_view name, int32_t code);
    ~ZEKObjectDefinition() override;

    // False, and no change, when the member exists.
    bool addMember(std::string_view member, std::string_view type_name);
    // Blanks, then the name cut at the field; answers the characters copied.
    int32_t typeAsCharacters(std::span<char> field) const;
    // Drops the members (a partly read definition that is given up).
    void destroy();

    const std::string& name() const { return name_; }
    void rename(std::string_view name) { name_ = name; }
    int32_t typeCode() const { return code_; }

    int32_t kind = kZekProgramKind;
    bool obsolete = false;
    ZEKMethod* destructor = nullptr;
    ZEKMethod* constructor = nullptr;
    OverloadList* assignments = nullptr;
    ZEKMethod* dereference = nullptr;

    // Sorted: fewer argument types first, then the codes left to right as
    // signed numbers; a new method goes before those equal to it.
    static void insertOverload(OverloadList& list, ZEKMethod* method);
    // The first method whose argument types match the codes place by place
    // (equal, or either is ANY); null when none.
    static ZEKMethod* findOverload(const OverloadList& list, std::span<const int32_t> codes);

    // Makes and constructs the members of a new instance (the variable already
    // has its type code and this definition), in member-table order.
    void createInstance(ZEKVariable& instance, ZEKVariableStore& store);
    // The ASSIGN overload for (this type, the source's resolved type), or null;
    // without an ASSIGN of its own, those filed for the owner ANY.
    ZEKMethod* assignConstructor(const ZEKVariable& source) const;

private:
    std::string name_;
    int32_t code_;
    std::vector<std::unique_ptr<std::string>> type_names_;
};

}  // namespace krv
