/*
 * Builds the windows behind the duel button: one that asks for a nickname, a chooser between solo
 * and guild duels, and a search window. The nickname window and the chooser are stored in the
 * `BtnPvp` that is passed in, while the search window and the closed notice belong to the
 * chooser's `BattleEventWindow`. Presses go to the component on the root of their own window.
 */
#include "scenes/modes/duel_entry.h"

#include "battle/player/player.h"
#include "core/ids.h"
#include "modes/duel/battle_event_window.h"
#include "modes/entry/gated_mode_buttons.h"
#include "scenes/modes/duel_plates.h"
#include "scenes/modes/kind_chooser.h"
#include "scenes/modes/mode_button.h"
#include "services/nickname/id_input_popup_window.h"
#include "texts/duel.h"
#include "texts/kit.h"

namespace game {
namespace {

Object& AddNicknameWindow(const MainStage& stage, BtnPvp& button) {
    const Window window = AddWindow(stage.windows, "Nickname", {720, 380}, TextId::NicknameTitle);
    auto& popup = window.root.Add<IdInputPopupWindow>();
    // The link goes both ways: the popup knows the button, and the button is given this window
    // when the function returns.
    popup.btnPvp = button;
    AddCloseButton(window);

    // The body is 652 by 298, so the well is 210 high, and 16 are left between it and the button
    // row of 68.
    Object& well = AddInset(window.body, Place::Fill({.top = 4, .bottom = 84}));
    AddPortrait(well, Place::At(Anchor::Left, {20, 0}, {160, 160}), stage.player, Corner::Left);
    AddLabel(well, Place::Fill({196, 20, 20, 110}), OnParchment(26).Wrapped(), TextId::NicknameQuestion);
    Object& field = AddImage(well, Place::At(Anchor::BottomRight, {-22, 28}, {430, 72}), "ui/field").object();
    // The field is a picture that acts as a button, so a press anywhere on it calls the popup.
    MakeButton(field, Calls(popup, "ButtonDown", &IdInputPopupWindow::ButtonDown));
    AddImage(field, Place::At(Anchor::Right, {-12, 0}, {46, 46}), "icons/pencil");
    // The pencil takes 46 and stands 12 from the edge, 58 in all, so a right margin of 68 keeps
    // the text 10 clear of it.
    popup.IDSelectText =
        AddLabel(field, Place::Fill({18, 6, 68, 4}), OnParchment(28).Wrapped().ShrinkingTo(0.4f), TextId::NicknameHint);

    AddTextButton(AddButtonRow(window), kWindowButton, Tone::Green, TextId::Ok,
                  Calls(popup, "Succes", &IdInputPopupWindow::Succes));
    return window.root;
}

/// Faces flick by in a frame, as if one were being picked.
void AddCandidates(Object& parent, const Place& place) {
    Clip faces{{}, 0.18f};
    // Runs through the last body as well, and relies on the ids having no gaps: each number
    // between the two needs its own portrait.
    for (int body = BodyId::Knight; body <= BodyId::Champion; ++body) {
        faces.frames.push_back(LoadSprite(fmt::format("bodies/{}/portrait", body)));
    }
    Object& frame = AddImage(parent, place).object();
    // Half a turn about the upright axis mirrors the portraits, which stand on the right, across
    // from the player's likeness.
    frame.Rotate({0, 180, 0});
    frame.Add<Animator>(faces);
}

Object& AddSearchWindow(const MainStage& stage) {
    const Window window = AddWindow(stage.windows, "Search", {720, 360}, TextId::DuelButton);
    Object& well = AddInset(window.body, Place::Fill({.top = 4, .bottom = 72}));
    // The two faces are 160 wide and centred 200 to either side, so they end 120 from the middle.
    // The rays reach 100, which leaves 20 free on both sides.
    AddLikeness(well, Place::Centred({160, 160}, {-200, 0}), stage.player, Corner::Left, kSkyTile);
    AddRays(well, Place::Centred({200, 200}));
    AddImage(well, Place::Centred({120, 120}), "icons/duel").object().Add<Throb>(0.08f);
    AddCandidates(well, Place::Centred({160, 160}, {200, 0}));
    AddSpinner(window.body, Place::At(Anchor::BottomLeft, {60, 4}, {52, 52}));
    AddLabel(window.body, Place::BottomStrip(4, 52, 120), OnParchment(26), TextId::DuelSearching);
    return window.root;
}

Object& AddChooser(const MainStage& stage) {
    const KindChooser chooser = AddKindChooser(stage.windows, "Duel kinds", TextId::DuelButton, 2);
    // Added before the cards, since their presses call methods on it.
    auto& choice = chooser.root.Add<BattleEventWindow>();
    choice.caution = AddClosedNotice(stage, TextId::GuildDuelClosed);
    // Built beside the chooser and not inside it, so that hiding the chooser does not hide the
    // search.
    choice.FindUserPopupWindow = AddSearchWindow(stage);

    const std::vector<std::string_view> prizes{"icons/gold"};
    AddKindCard(chooser, {"modes/solo_duel", kSkyTile, TextId::SoloDuel, TextId::SoloDuelDescription, prizes},
                Calls(choice, "ButtonDownNomal", &BattleEventWindow::ButtonDownNomal));
    AddKindCard(chooser, {"modes/guild_duel", kMintTile, TextId::GuildDuel, TextId::GuildDuelDescription, prizes},
                Calls(choice, "ButtonDownGuild", &BattleEventWindow::ButtonDownGuild));
    return chooser.root;
}

}  // namespace

void AddDuelEntryWindows(const MainStage& stage, BtnPvp& button) {
    button.IdInputPopupWindow = AddNicknameWindow(stage, button);
    button.gameModeSelectWindow = AddChooser(stage);
    // Appended and not assigned, because other entries, such as the boss battle's, put their
    // windows in the same list.
    stage.loading.ExceptionPopupExit.push_back(button.IdInputPopupWindow);
    stage.loading.ExceptionPopupExit.push_back(button.gameModeSelectWindow);
}

}  // namespace game
