#pragma once
// A component the router makes only to measure it or ask its rules: its
// element is taken out of the model again when the trial ends, on every
// path, so that the model is as it was.
#include <memory>

template <typename Component>
class RR_TrialComponent {
public:
    RR_TrialComponent() = default;
    explicit RR_TrialComponent(Component* made) : component_(made) {}
    RR_TrialComponent(const RR_TrialComponent&) = delete;
    RR_TrialComponent& operator=(const RR_TrialComponent&) = delete;
    RR_TrialComponent(RR_TrialComponent&&) noexcept = default;
    // Assigning over a trial would drop its element unseen.
    RR_TrialComponent& operator=(RR_TrialComponent&&) = delete;
    ~RR_TrialComponent() { discard(); }

    void reset(Component* made) {
        discard();
        component_.reset(made);
    }
    Component* get() const { return component_.get(); }
    Component* operator->() const { return component_.get(); }
    Component& operator*() const { return *component_; }
    explicit operator bool() const { return component_ != nullptr; }

private:
    void discard() {
        if (component_) component_->deleteElement();
    }
    std::unique_ptr<Component> component_;
};
