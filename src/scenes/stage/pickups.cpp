/*
 * Builds the templates of dropped items and floating numbers, loading their pictures and sounds
 * once, as the list is built. A pickup pops in with a chime and is then left to its body and its
 * movers. A number is a card moved by FloatingNumber, and all numbers made from one template share
 * a single NumberSlots, which is how they keep out of each other's way.
 */
#include "scenes/stage/pickups.h"

#include "core/kinds.h"
#include "core/sound/sound_play.h"
#include "engine/motion/dynamic_body.h"
#include "scenes/kit/kit.h"
#include "scenes/stage/floating_number.h"
#include "services/animation/movers.h"

namespace game {
namespace {

constexpr Vec2 kNumberSize{200, 40};
constexpr Vec2 kCoinSize{36, 36};
constexpr float kSmallestNumber = 0.35f;

Template Pickup(std::string_view picture, std::string_view sound) {
    const Sprite glow = LoadSprite("ui/glow");
    return {std::string(picture),
            [glow, sprite = LoadSprite(picture), clip = platform::SoundClip::Load(sound)](Object& pickup) {
                pickup.Add<SpriteRenderer>(sprite, Order::Pickups + 2);
                Object& halo = pickup.AddChild("Halo");
                halo.SetScale(0.6f);
                // One step behind the picture, so that the glow surrounds it and does not cover
                // it.
                halo.Add<SpriteRenderer>(glow, Order::Pickups + 1);

                auto& chime = pickup.Add<SoundPlay>();
                chime.Sound = clip;
                chime.IsPlay = true;
                pickup.Add<PopIn>(0.3f);
                pickup.Add<DynamicBody>().gravityScale = 1.4f;
                pickup.Add<PopingXYpos>();
            }};
}

// FloatingNumber moves and fades the card, and in the end destroys `number` with all that hangs on
// it. The text gets its style and colour here but no words. The card is returned so that a caller
// can add to it.
Object& AddNumber(Object& number, const Lettering& lettering, const std::shared_ptr<NumberSlots>& slots) {
    Object& card = AddFieldPanel(number, {}, kNumberSize, Order::Pickups);
    card.Add<Text>(lettering.ShrinkingTo(kSmallestNumber).style).colour = lettering.colour;
    number.Add<FloatingNumber>(card, slots);
    return card;
}

/// Each has a line of its own, so that even the longest never cross. The lower lines keep clear of the doll's head.
Template GoldNumber(float scale) {
    const std::vector<Vec2> places = {{0.5f, 0.15f}, {-0.9f, 0.7f}, {-1.9f, -0.4f}, {0.2f, 1.25f}, {-2.5f, -0.95f}};
    // The slots are held by a shared pointer, so copies of the template still hand out the same
    // places. They are exclusive: if five numbers are up in places 0 to 4, the sixth takes place 0
    // again and removes the one there.
    return {"Gold", [scale, slots = std::make_shared<NumberSlots>(places, true), coin = LoadSprite("icons/gold"),
                     clip = platform::SoundClip::Load("pickups/coin")](Object& number) {
                number.SetScale(scale);
                Object& card = AddNumber(number, OnColour(30).Left().In(kGoldText), slots);
                // Hangs outside the card: 36 for the coin and 3 for the gap put it 39 to the left
                // of the text.
                AddImage(card, Place::At(Anchor::Left, {-kCoinSize.x - 3, 0}, kCoinSize)).sprite = coin;
                auto& clink = number.Add<SoundPlay>();
                clink.Sound = clip;
                clink.IsPlay = true;
            }};
}

Template DamageNumber() {
    const std::vector<Vec2> places = {{0.4f, 0.1f}, {-0.2f, 0.55f}, {0.9f, 1}, {0, 1.45f}, {1.1f, -0.35f}};
    // Not exclusive: when every place is taken, a new number shares one and the older number fades
    // out in its own time.
    return {"Damage", [slots = std::make_shared<NumberSlots>(places, false)](Object& number) {
                AddNumber(number, OnColour(27), slots);
            }};
}

}  // namespace

std::vector<Template> PickupTemplates(float goldScale) {
    const auto item = [](std::string_view picture) { return Pickup(picture, "pickups/item"); };
    // The formatted name is a temporary, which is fine because Pickup copies it into the template.
    const auto derad = [](int heap) { return Pickup(fmt::format("pickups/derad_{}", heap), "pickups/gem"); };

    std::vector<Template> list{item("icons/potion_blue"), item("icons/potion_green"), item("icons/potion_red")};
    for (int stone = 0; stone < kSoulStoneCount; ++stone) list.push_back(item(fmt::format("stones/{}", stone)));
    // The order is that of BillBoardName, which is why heap 0 stands apart from heaps 1 to 4. With
    // n soul stones, heap 0 is at 3 + n, gold at 4 + n, damage at 5 + n, the relic at 6 + n and
    // heap 1 at 7 + n.
    list.insert(list.end(), {derad(0), GoldNumber(goldScale), DamageNumber(), item("pickups/relic"), derad(1), derad(2),
                             derad(3), derad(4)});
    return list;
}

}  // namespace game
