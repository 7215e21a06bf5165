/*
 * Adds the main stage's buttons for the duel, the tower and the dungeon from a table of gates, and
 * the windows that stand between a button and its mode. One template builds all three buttons,
 * since the entry components are pressed through the same GatedModeButton method; only what a
 * press opens differs. Windows lie over those added before them, so the order in which notices and
 * choosers are created decides which one covers the other.
 */
#include "scenes/modes/gated_entries.h"

#include "core/names.h"
#include "modes/entry/gated_mode_buttons.h"
#include "modes/tower/princess_event_btn.h"
#include "scenes/modes/duel_entry.h"
#include "scenes/modes/kind_chooser.h"
#include "scenes/modes/mode_button.h"
#include "texts/duel.h"
#include "texts/dungeon.h"
#include "texts/tower.h"

namespace game {
namespace {

struct Gate {
    Tone tone;
    std::string_view icon;
    int captionId;
    CountButtonType cooldown;
    // Copied to the entry's isangMangLevel. The gates below ask for 1 for the duel, 2 for the
    // tower and 3 for the dungeon.
    int rebirths;
    int closedTextId;
};

constexpr Gate kDuelGate{Tone::Blue, "icons/duel", TextId::DuelButton, CountButtonType::pvp, 1, TextId::DuelClosed};
constexpr Gate kTowerGate{Tone::Violet,       "icons/tower", TextId::TowerButton, CountButtonType::princess, 2,
                          TextId::TowerClosed};
constexpr Gate kDungeonGate{Tone::Gold, "icons/dungeon",      TextId::DungeonButton, CountButtonType::dungeon,
                            3,          TextId::DungeonClosed};

template <class Entry>
Entry& AddEntry(const MainStage& stage, const Gate& gate) {
    // The button is made without a press, because the press needs the entry and the entry is a
    // component on the button's own object. Entry must have GatedModeButton as a base, and the
    // fields set here.
    const ModeButton look = AddModeButton(stage.modes, gate.tone, gate.icon, gate.captionId, gate.cooldown);
    auto& entry = look.button.object().Add<Entry>();
    look.OnPress(Calls(entry, "ButtonDown", &GatedModeButton::ButtonDown));
    entry.isangMangLevel = gate.rebirths;
    entry.countButton = look.countButton;
    // Added after the cooldown's shade, so the padlock isn't covered by it.
    entry.lockimg = look.AddLock();
    entry.caution = AddClosedNotice(stage, gate.closedTextId);
    return entry;
}

Object& AddTowerChooser(const MainStage& stage) {
    // The 2 only sets the window's width, so it has to match the number of cards added below.
    const KindChooser chooser = AddKindChooser(stage.windows, "Tower kinds", TextId::TowerTitle, 2);
    auto& hard = chooser.root.Add<PrincessEventBtn>();
    // Created after the chooser, so that the notice lies over the window whose card brings it up.
    hard.caution = AddClosedNotice(stage, TextId::HardTowerClosed);
    AddKindCard(chooser,
                {"modes/tower", kLilacTile, TextId::NormalTower, TextId::NormalTowerDescription, {"icons/gold"}},
                LoadsScene(SceneName::Tower));
    // The normal card loads its scene directly, while this one goes through PrincessEventBtn,
    // which holds the notice for a tower that is still closed.
    AddKindCard(chooser,
                {"modes/hard_tower",
                 kPeachTile,
                 TextId::HardTower,
                 TextId::HardTowerDescription,
                 {"icons/gold", "icons/gold", "icons/gold"}},
                Calls(hard, "BtnDown", &PrincessEventBtn::BtnDown));
    stage.loading.ExceptionPopupExit.emplace_back(chooser.root);
    return chooser.root;
}

}  // namespace

void AddGatedEntries(const MainStage& stage) {
    // AddEntry runs first, as an argument, so the button and its notice exist before the duel's
    // windows are added.
    AddDuelEntryWindows(stage, AddEntry<BtnPvp>(stage, kDuelGate));
    auto& tower = AddEntry<BtnPrincess>(stage, kTowerGate);
    tower.princessPopup = AddTowerChooser(stage);
    AddEntry<BtnDerad>(stage, kDungeonGate);
}

}  // namespace game
