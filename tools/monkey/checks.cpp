/*
 * Judges a running game by its state and its log. Checks listens to the log from construction on
 * and keeps the latest repair warning, which CheckPlay and CheckInDepth then raise as a failure.
 * The free functions read the scene and the object tree to tell whether play is under way and
 * which buttons exist. A failed check throws, so only the first fault found is reported.
 */
#include "monkey/checks.h"

#include <algorithm>
#include <stdexcept>

#include "core/hub/data_manager.h"
#include "core/hub/record_repair.h"
#include "engine/draw/draw_list.h"
#include "engine/ui/button.h"
#include "engine/world.h"

namespace monkey {
namespace {

/// How RepairRecord begins its warnings.
constexpr std::string_view kRepairWarning = "The record's";

void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

void RequireNone(const std::vector<std::string>& faults) {
    if (!faults.empty()) throw std::runtime_error(faults.front());
}

bool NoneNegative(const std::vector<int>& stocks) {
    return std::all_of(stocks.begin(), stocks.end(), [](int stock) { return stock >= 0; });
}

void CheckStocks(const game::PlayerFields& record) {
    Require(record.gold >= 0 && record.derad >= 0 && record.exp >= 0, "a currency is negative");
    Require(NoneNegative(record.itemPotionList), "a stock of potions is negative");
    Require(NoneNegative(record.itemSoulStoneList) && NoneNegative(record.itemSkillSoulStoneList),
            "a stock of soul stones is negative");
    Require(NoneNegative(record.dragonList) && record.dragonEggNum >= 0, "a stock of dragons or eggs is negative");
}

bool IsWindowOpen(const playtest::Driver& game) {
    const std::vector<engine::Object*> roots = game.world().Roots();
    return std::any_of(roots.begin(), roots.end(),
                       [](const engine::Object* root) { return root->FindInChildren<engine::Modal>().Get(); });
}

// The order matters: the hub is asked for its state only once no scene is loading.
bool IsPlaying(const playtest::Driver& game) {
    const engine::World& world = game.world();
    return !world.IsLoadingScene() && game::Hub().gamePlaying && engine::Time::Scale() > 0 && world.inputLocks == 0 &&
           !IsWindowOpen(game);
}

void GatherButtonNames(const engine::Object& object, std::set<std::string>& names) {
    if (const engine::Ref<engine::Button> button = object.Find<engine::Button>()) names.insert(button->name);
    for (const auto& child : object.children()) GatherButtonNames(*child, names);
}

}  // namespace

// The listener writes through this, so the object must stay where it was built. mRepair is never
// cleared, so one warning fails the later checks too.
Checks::Checks()
    : mListener(engine::Log::Listen([this](const engine::LogLine& line) {
          if (line.message.starts_with(kRepairWarning)) mRepair = line.message;
      })) {}

void Checks::CheckPlay(playtest::Driver& game) const {
    RequireNone(game.TakeErrors());
    CheckRepairs();
    // After a quit, only logged errors and repairs are judged; the record and the time scale are
    // left alone.
    if (game.HasQuit()) return;
    CheckStocks(game::Record());
    Require(engine::Time::Scale() > 0 || IsWindowOpen(game), "play is paused with no window open");
}

void Checks::CheckScreen(playtest::Driver& game) const {
    RequireNone(game.Problems());
}

// The repair works on a local record and its result is dropped. What counts is the warning it
// logs, which reaches mRepair through the listener before CheckRepairs looks.
void Checks::CheckInDepth(playtest::Driver& game) const {
    engine::DrawList list;
    game.world().Draw(list);
    game::PlayerFields record = game::Record();
    game::RepairRecord(record);
    CheckRepairs();
}

void Checks::CheckRepairs() const {
    Require(mRepair.empty(), mRepair.c_str());
}

bool IsInRun(const playtest::Driver& game) {
    return game.Scene() != game::SceneName::Main && IsPlaying(game);
}

bool IsAtHome(const playtest::Driver& game) {
    return game.Scene() == game::SceneName::Main && IsPlaying(game);
}

std::set<std::string> BuiltButtonNames(const playtest::Driver& game) {
    std::set<std::string> names;
    for (const engine::Object* root : game.world().Roots()) GatherButtonNames(*root, names);
    return names;
}

}  // namespace monkey
