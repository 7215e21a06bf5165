#include "scenes/tutorial/pointers.h"

#include <cmath>
#include <glm/common.hpp>
#include <optional>

#include "engine/draw/screen.h"
#include "scenes/kit/kit.h"

namespace game {
namespace {

constexpr Colour kDim = Colour::Rgb(0x1e1428, 0.42f);
/// From the subject to the edge of the light.
constexpr float kLightMargin = 5;
/// Further than any screen reaches.
constexpr float kFar = 4000;

constexpr Vec2 kFingerSize{86, 104};
constexpr Vec2 kFingerTip{0.4f, 0.98f};
/// How far the tip reaches over the subject's edge.
constexpr float kFingerReach = 10;
constexpr float kJabLength = 16;
constexpr double kJabRadiansPerSecond = 4;

Box BoxOf(const Object& element) {
    return element.Find<Rect>()->WorldBox();
}

bool IsInView(const Object& element) {
    const Ref<ScrollView> view = element.FindInParents<ScrollView>();
    return element.IsShown() && (!view || BoxOf(view->object()).Contains(BoxOf(element).Centre()));
}

/// Keeps its object on the first subject that is in view, and shows its mark only while there is one.
class Follower : public Component {
public:
    Subjects subjects;
    Ref<Object> mark;

protected:
    /// The box is in canvas space, and is a mere point while nothing is in view.
    virtual void MoveTo(const Box& box) = 0;

private:
    void OnShow() override { OnUpdate(); }
    void OnUpdate() override {
        const std::optional<Box> box = SubjectBox();
        mark->SetActive(box.has_value());
        MoveTo(box.value_or(Box{}));
    }

    std::optional<Box> SubjectBox() const {
        for (const Subject& subject : subjects) {
            if (!IsInView(*subject.first)) continue;
            const Box first = BoxOf(*subject.first);
            const Box last = BoxOf(*subject.last);
            return Box{glm::min(first.min, last.min) - kLightMargin, glm::max(first.max, last.max) + kLightMargin};
        }
        return std::nullopt;
    }
};

class Spotlight : public Follower {
    void MoveTo(const Box& box) override {
        object().Find<Rect>()->SetSize(box.Size());
        object().SetPosition({box.Centre().x, box.Centre().y, 0});
    }
};

/// Points from below, or from above at what stands on the screen's lower edge.
class Finger : public Follower {
    void MoveTo(const Box& box) override {
        const bool fromBelow = box.min.y - kFingerSize.y > -CurrentScreen().CanvasSize().y / 2;
        const float reach = kLightMargin + kFingerReach;
        object().SetPosition({box.Centre().x, fromBelow ? box.min.y + reach : box.max.y - reach, 0});
        object().SetLocalRotation(Rotation::Euler({0, 0, fromBelow ? 0.f : 180.f}));
    }
};

class Jab : public Component {
    void OnUpdate() override {
        const auto back = static_cast<float>(std::abs(std::sin(Time::RealNow() * kJabRadiansPerSecond)));
        object().SetLocalPosition({0, -kJabLength * back, 0});
    }
};

}  // namespace

void AddSpotlight(Object& parent, Subjects subjects) {
    Object& light = AddElement(parent, "Spotlight", Place::Centred({}));
    const Place above{Anchor::TopLeft, Anchor::TopRight, {-kFar, 0}, {kFar, kFar}};
    const Place below{Anchor::BottomLeft, Anchor::BottomRight, {-kFar, -kFar}, {kFar, 0}};
    for (const Place& side : {above, below, Place::LeftStrip(-kFar, kFar), Place::RightStrip(-kFar, kFar)}) {
        AddBackground(AddElement(light, "Shade", side), kDim);
    }
    auto& spotlight = light.Add<Spotlight>();
    spotlight.subjects = std::move(subjects);
    spotlight.mark = AddImage(light, Place::Fill(Insets::All(-8)), "ui/highlight").object();
}

Object& AddFinger(Object& parent, Subjects subjects) {
    Object& root = AddElement(parent, "Finger", Place::Centred({}));
    auto& finger = root.Add<Finger>();
    finger.subjects = std::move(subjects);
    finger.mark = AddJabbingFinger(root);
    return root;
}

Object& AddJabbingFinger(Object& parent) {
    Object& hand = AddImage(parent, Place::Centred(kFingerSize).PivotedAt(kFingerTip), "ui/finger").object();
    hand.Add<Jab>();
    return hand;
}

}  // namespace game
