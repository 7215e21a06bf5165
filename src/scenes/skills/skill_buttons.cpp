/*
 * Builds a template for each SoulStone whose root is a round button, and nests the rest of the
 * skill inside it. The button calls SkillSoulStoneBtn::ButtonDown, and that component holds a
 * second template for the cast. The cast shows the element's seal and carries the SkillTemplate of
 * the same element in UseSoulStone. The element is thus fixed once, when the list is made, and
 * passed down through every stage.
 */
#include "scenes/skills/skill_buttons.h"

#include <array>

#include "battle/skills/casting.h"
#include "engine/ui/image.h"
#include "scenes/kit/kit.h"
#include "scenes/skills/skill_parts.h"
#include "scenes/skills/skills.h"
#include "services/animation/pulses.h"
#include "services/animation/turns.h"

namespace game {
namespace {

constexpr float kCastSeconds = 0.7f;
constexpr Vec3 kCastCentre{0, 1, 0};
/// By SoulStone.
constexpr std::array kElementColours{Colour::Rgb(0xf0c078), Colour::Rgb(0xff9a4a), Colour::Rgb(0x9af0c0),
                                     Colour::Rgb(0x7ac0ff), Colour::Rgb(0xc8f6ff), Colour::Rgb(0xc8b4ff)};

/// The element's seal, which whirls open over the field.
void BuildCast(Object& cast, SoulStone element) {
    // at() throws for an element beyond the table, so a new SoulStone needs a colour here.
    const Colour colour = kElementColours.at(Index(element));
    cast.SetLocalPosition(kCastCentre);
    cast.SetScale(0.3f);
    auto& swell = cast.Add<FadeScale>();
    swell.scaleSize = 1.25f;
    swell.scaleTime = swell.destoryTime = kCastSeconds;
    cast.Add<UseSoulStone>().skillObejct = SkillTemplate(element);
    // The three spans add up to the cast time: 0.1 + 0.45 + 0.15 = 0.7, so the fade ends with the
    // swell.
    cast.Add<Surge>(Surge::Timing{.rise = 0.1f, .stay = kCastSeconds - 0.25f, .fade = 0.15f});

    Object& glow = cast.AddChild("Glow");
    glow.SetScale(2.6f);
    glow.Add<SpriteRenderer>(LoadSprite("ui/glow"), Order::Effects).colour = colour;
    Object& seal = cast.AddChild("Seal");
    seal.Add<SpriteRenderer>(LoadSprite(fmt::format("skills/cast_{}", Index(element))), Order::Effects);
    auto& spin = seal.Add<RotateObject>();
    spin.z = -1;
    // One full turn is spread over the cast, about 514 a second.
    spin.speed = 360 / kCastSeconds;
    AddParticles(cast, "effects/spark", {.burst = 30, .life = {0.5f, 0.7f}, .speed = {3, 7}, .size = {0.6f, 0.2f}},
                 colour);
}

void BuildButton(Object& root, SoulStone element) {
    root.Add<Rect>().SetPlace(Place::Centred(kSkillButtonSize));
    root.Add<PopIn>(0.4f);
    auto& skill = root.Add<SkillSoulStoneBtn>();
    skill.soulStone = element;
    skill.useSkillObject = Template("Cast", [element](Object& cast) { BuildCast(cast, element); });
    Button& button = AddRoundButton(root, Place::Fill(), Calls(skill, "ButtonDown", &SkillSoulStoneBtn::ButtonDown));
    AddImage(button.object(), Place::Centred(kSkillButtonSize * 0.8f, {0, 2}),
             fmt::format("skill_icons/{}", Index(element)));
}

}  // namespace

std::vector<Template> SkillButtonTemplates() {
    std::vector<Template> buttons;
    buttons.reserve(kSoulStoneCount);
    for (int i = 0; i < kSoulStoneCount; ++i) {
        // The index is captured by value, since the builder can run after the loop has ended. A
        // template's place in the list is its SoulStone value.
        buttons.emplace_back("Skill button", [i](Object& root) { BuildButton(root, static_cast<SoulStone>(i)); });
    }
    return buttons;
}

}  // namespace game
