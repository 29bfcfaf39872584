#pragma once
// Move modes: the ways a handle can be dragged, as small value objects with a
// name and an id. Two modes are the same mode exactly when their ids are
// equal, whatever their classes, so frames, handles and commands keep their
// own copies and compare those against the singletons.
// Implemented in gfx_movemode.cpp.
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace krv {

class GFX_Movemode {
public:
    // Takes the next id of the process-wide counter.
    explicit GFX_Movemode(std::string_view name);
    // Keeps the given id: a copy of the mode with that id.
    GFX_Movemode(std::string_view name, int32_t id);
    virtual ~GFX_Movemode();
    GFX_Movemode(const GFX_Movemode&) = delete;
    GFX_Movemode& operator=(const GFX_Movemode&) = delete;

    virtual std::unique_ptr<GFX_Movemode> clone() const;
    virtual const std::string& name() const { return name_; }
    virtual std::string_view typeName() const { return {}; }
    virtual bool operator==(const GFX_Movemode& other) const { return id_ == other.id_; }
    virtual bool operator!=(const GFX_Movemode& other) const { return id_ != other.id_; }

    int32_t id() const { return id_; }
    bool isLinear() const;
    bool isPlanar() const;
    bool isRotation() const;
    // A rotation, or the axis alignment, which turns the selection as well.
    bool isRotationLike() const;
    // The type name, " - ", the id, " : ", the name; no line feed.
    void print(std::ostream& out) const;

    // The singletons, made together on first use so that their ids are 1 to
    // 23 in this order, and kept until the end of the process.
    static const GFX_Movemode& NoMove();
    static const GFX_Movemode& LockMove();
    static const GFX_Movemode& PtToPt();
    static const GFX_Movemode& AxisAlign();
    static const GFX_Movemode& DirectWithFeature();
    static const GFX_Movemode& XAxis();
    static const GFX_Movemode& YAxis();
    static const GFX_Movemode& ZAxis();
    static const GFX_Movemode& XAxisNeg();
    static const GFX_Movemode& YAxisNeg();
    static const GFX_Movemode& ZAxisNeg();
    static const GFX_Movemode& PlanarXY();
    static const GFX_Movemode& PlanarYZ();
    static const GFX_Movemode& PlanarZX();
    static const GFX_Movemode& AboutX();
    static const GFX_Movemode& AboutY();
    static const GFX_Movemode& AboutZ();
    static const GFX_Movemode& YAboutX();
    static const GFX_Movemode& ZAboutX();
    static const GFX_Movemode& XAboutY();
    static const GFX_Movemode& ZAboutY();
    static const GFX_Movemode& XAboutZ();
    static const GFX_Movemode& YAboutZ();

protected:
    // The singletons' own constructor: they take the counter's next id
    // without first asking for themselves.
    struct SingletonTag {};
    GFX_Movemode(std::string_view name, SingletonTag);

    // The class a mode was made as, set by each kind's constructors: a drag
    // step asks it several times, and a cast to find it was a visible share
    // of the step.
    enum class Kind : uint8_t { Plain, Linear, Planar, Rotation };
    Kind kind_ = Kind::Plain;

private:
    friend struct GFX_MovemodeSingletons;
    std::string name_;
    int32_t id_;
};

class GFX_Movemode_Linear : public GFX_Movemode {
public:
    explicit GFX_Movemode_Linear(std::string_view name);
    GFX_Movemode_Linear(std::string_view name, int32_t id);
    ~GFX_Movemode_Linear() override;
    std::unique_ptr<GFX_Movemode> clone() const override;
    std::string_view typeName() const override { return "Linear"; }

private:
    friend struct GFX_MovemodeSingletons;
    GFX_Movemode_Linear(std::string_view name, SingletonTag tag);
};

class GFX_Movemode_Planar : public GFX_Movemode {
public:
    explicit GFX_Movemode_Planar(std::string_view name);
    GFX_Movemode_Planar(std::string_view name, int32_t id);
    ~GFX_Movemode_Planar() override;
    std::unique_ptr<GFX_Movemode> clone() const override;
    std::string_view typeName() const override { return "Planar"; }

private:
    friend struct GFX_MovemodeSingletons;
    GFX_Movemode_Planar(std::string_view name, SingletonTag tag);
};

// A turn about one handle axis (the rotation axis) that turns another (the
// turned axis); both are owned copies of linear modes.
class GFX_Movemode_Rotation : public GFX_Movemode {
public:
    GFX_Movemode_Rotation(std::string_view name, const GFX_Movemode& rotation_axis, const GFX_Movemode& turned_axis);
    GFX_Movemode_Rotation(std::string_view name, int32_t id, const GFX_Movemode& rotation_axis,
                          const GFX_Movemode& turned_axis);
    ~GFX_Movemode_Rotation() override;
    std::unique_ptr<GFX_Movemode> clone() const override;
    std::string_view typeName() const override { return "Rotation"; }

    const GFX_Movemode& rotationAxis() const { return *rotation_axis_; }
    const GFX_Movemode& turnedAxis() const { return *turned_axis_; }

private:
    friend struct GFX_MovemodeSingletons;
    GFX_Movemode_Rotation(std::string_view name, SingletonTag tag, const GFX_Movemode& rotation_axis,
                          const GFX_Movemode& turned_axis);

    std::unique_ptr<GFX_Movemode> rotation_axis_;
    std::unique_ptr<GFX_Movemode> turned_axis_;
};

}  // namespace krv
