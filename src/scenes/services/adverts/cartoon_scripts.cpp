/*
 * Writes two cartoons as lists of cues, timed in seconds from a common start. A figure that
 * changes what it does has several cues in a row, where each begins at the time and place at which
 * the one before it leaves off, so a change to one has to be carried into the next. The order in
 * the list is the order of drawing: the backdrop goes in first, then the actors, and the scattered
 * pieces last.
 */
#include "scenes/services/adverts/cartoon_scripts.h"

#include <array>

#include "scenes/kit/palette.h"

namespace game {
namespace {

/// A little after the video has ended, so that its last frame is not empty.
constexpr float kEnd = 5.2f;
// The height at which the dog, the thief and the monster all stand.
constexpr float kGround = -2.1f;

std::vector<Sprite> Still(std::string_view picture) {
    return {LoadSprite(picture)};
}

// It begins at 0 and lasts to kEnd, so there is scenery behind every other cue.
Cue Backdrop(std::string_view picture) {
    return {.ends = kEnd, .frames = Still(picture), .from = {0, -0.5f}, .scale = 0.62f};
}

/// Throws copies of a picture out to both sides, each in an arc of its own.
void Scatter(std::vector<Cue>& script, Cue piece, std::string_view picture) {
    // Factors for the piece's own way and height. With a way of 4 and a height of 4.2, the first
    // copy goes 4 to the left and its arc is 2.94 high. The fall, way.y, is the same for all six.
    constexpr std::array<Vec2, 6> kReachAndHeight{
        {{-1, 0.7f}, {0.8f, 1}, {-0.5f, 1.1f}, {0.35f, 0.8f}, {-0.2f, 0.9f}, {1.1f, 0.6f}}};
    piece.frames = Still(picture);
    piece.hops = 1;
    for (const Vec2& arc : kReachAndHeight) {
        // The reference holds only until the next emplace_back, which may move the whole list.
        Cue& copy = script.emplace_back(piece);
        copy.way.x *= arc.x;
        copy.hopHeight *= arc.y;
        // The turn follows the reach: 300 degrees for the copy at -1, and -330 for the one at 1.1,
        // so the two sides spin opposite ways.
        copy.turn = -300 * arc.x;
    }
}

// Runs in until 0.9, digs until 1.8, hops aside by 2.2, waits until 3.6 and then jumps about to
// the end. The digging stops at 1.8 because that is when AddEgg sends the egg up.
void AddDog(std::vector<Cue>& script) {
    constexpr Vec2 kHole{-1.1f, kGround};
    constexpr Vec2 kAside{-2.8f, kGround};
    constexpr Vec2 kOffStage{-7, kGround};
    // This sets the scale on the stored cue, so a scale written in one of the cues below would be
    // lost.
    const auto add = [&script](Cue cue) { script.emplace_back(std::move(cue)).scale = 1.5f; };
    const std::vector<Sprite> run = LoadFrames("heroes/stal_dog/run");
    const std::vector<Sprite> idle = Still("heroes/stal_dog/idle_0");
    add({.ends = 0.9f, .frames = run, .from = kOffStage, .way = kHole - kOffStage, .hops = 4, .hopHeight = 0.25f});
    add({.begins = 0.9f, .ends = 1.8f, .frames = LoadFrames("heroes/stal_dog/dig"), .from = kHole});
    add({.begins = 1.8f,
         .ends = 2.2f,
         .frames = idle,
         .from = kHole,
         .way = kAside - kHole,
         .hops = 1,
         .hopHeight = 1});
    add({.begins = 2.2f, .ends = 3.6f, .frames = idle, .from = kAside});
    add({.begins = 3.6f,
         .ends = kEnd,
         .frames = Still("heroes/stal_dog/attack_1"),
         .from = kAside,
         .hops = 4,
         .hopHeight = 0.6f,
         .sound = "voices/bark"});
}

void AddEgg(std::vector<Cue>& script) {
    constexpr Vec2 kNest{1.6f, kGround + 0.9f};
    constexpr Vec2 kAloft{1.6f, 0.1f};
    // It travels from 0.3 to 1.6 in a single hop, and so lands on kNest, where the cracking
    // starts.
    script.push_back({.begins = 1.8f,
                      .ends = 2.4f,
                      .frames = Still("eggs/plain"),
                      .from = {0.3f, kNest.y},
                      .way = {kNest.x - 0.3f, 0},
                      .hops = 1,
                      .hopHeight = 2.4f,
                      .turn = -360,
                      .sound = "pickups/item"});
    float begins = 2.4f;
    // Each crack is a cue of its own for 0.35 seconds, so the number of frames decides when the
    // egg hatches: three would put it at 3.45, and eight would use up all the time before kEnd.
    for (const Sprite& crack : LoadFrames("eggs/crack")) {
        const float ends = begins + 0.35f;
        script.push_back({.begins = begins, .ends = ends, .frames = {crack}, .from = kNest, .rocking = 9});
        begins = ends;
    }
    const Cue hatched{.begins = begins, .ends = kEnd, .from = kAloft};
    // The rays go in before the dragon to be behind it. They are finished before the next
    // emplace_back, which may leave this reference dangling.
    Cue& rays = script.emplace_back(hatched);
    rays.frames = Still("ui/rays");
    rays.colour = kGoldText;
    rays.turn = -60;
    Cue& dragon = script.emplace_back(hatched);
    dragon.frames = LoadFrames("pets/000/fly");
    dragon.scale = -2.1f;
    dragon.hops = 3;
    dragon.hopHeight = 0.3f;
    dragon.sound = "ui/hatch";
    Scatter(script, {.begins = begins, .ends = begins + 1.2f, .from = kNest, .way = {4, -2.4f}, .hopHeight = 4.2f},
            "effects/star");
}

}  // namespace

std::vector<Cue> BuriedEggScript() {
    std::vector<Cue> script{Backdrop("places/meadow")};
    AddDog(script);
    AddEgg(script);
    return script;
}

// Two timelines that meet at 1.5, when the thief arrives and strikes, the monster starts to rock
// and the loot flies. The thief turns back at 3.1 and the monster follows at 3.3. The thief's cues
// come after the monster's, so he passes in front.
std::vector<Cue> TreasureRaidScript() {
    constexpr Vec2 kLair{2.6f, kGround};
    constexpr Vec2 kBeside{0.2f, kGround};
    constexpr float kMonsterScale = 0.85f;
    constexpr float kThiefScale = 1.3f;
    const std::vector<Sprite> dozing = Still("enemies/treasure/idle_0");
    const std::vector<Sprite> stung = Still("enemies/treasure/hit");
    const std::vector<Sprite> run = LoadFrames("heroes/thief/run");
    const std::vector<Sprite> laden = LoadFrames("heroes/thief/run_full");

    std::vector<Cue> script{
        Backdrop("places/dungeon"),
        {.ends = 1.5f, .frames = dozing, .from = kLair, .scale = kMonsterScale},
        {.begins = 1.5f,
         .ends = 2.7f,
         .frames = stung,
         .from = kLair,
         .scale = kMonsterScale,
         .rocking = 4,
         .sound = "hits/treasure"},
        {.begins = 2.7f,
         .ends = 3.3f,
         .frames = dozing,
         .from = kLair,
         .hops = 2,
         .hopHeight = 0.5f,
         .scale = kMonsterScale},
        {.begins = 3.3f,
         .ends = kEnd,
         .frames = LoadFrames("enemies/treasure/idle"),
         .from = kLair,
         .way = {-6.5f, 0},
         .hops = 5,
         .hopHeight = 0.8f,
         .scale = kMonsterScale},
        {.ends = 1.5f, .frames = run, .from = {-7, kGround}, .way = {kBeside.x + 7, 0}, .scale = kThiefScale},
        {.begins = 1.5f,
         .ends = 2.4f,
         .frames = LoadFrames("heroes/thief/attack"),
         .from = kBeside,
         .scale = kThiefScale},
        {.begins = 2.4f,
         .ends = 3.1f,
         .frames = laden,
         .from = kBeside,
         .hops = 2,
         .hopHeight = 0.5f,
         .scale = kThiefScale,
         .sound = "pickups/gem"},
        {.begins = 3.1f, .ends = kEnd, .frames = laden, .from = kBeside, .way = {-7.5f, 0}, .scale = -kThiefScale},
    };
    Scatter(script, {.begins = 1.5f, .ends = 2.5f, .from = {2.4f, 0.4f}, .way = {3.4f, -2.4f}, .hopHeight = 2.8f},
            "icons/derad");
    return script;
}

}  // namespace game
