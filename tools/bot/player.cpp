/*
 * Plays the game through its buttons, labels and taps. PlaySecond looks at what is on the screen
 * and picks one course: wait for loading, pass the intro, fight, follow the tutorial, or do a
 * round of the main stage with training, shopping, rebirth and modes. Windows are opened by
 * pressing buttons by name, and each helper has to leave the stage clear for the next, which
 * BackToTheStage and the Hide button see to. Whether something worked is read from the buttons or
 * the scene that follow. A fight that does not end is thrown as an exception to the caller.
 */
#include "bot/player.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

#include "core/hub/data_manager.h"
#include "core/names.h"
#include "engine/ui/inspector.h"
#include "engine/world.h"
#include "services/tutorial/tutorial_controllor.h"
#include "shops/dragons/dragon_egg_hatch_window.h"
#include "shops/dragons/pet_store_btn.h"
#include "shops/equipment/equipment_shop.h"
#include "shops/heroes/hero_store_btn.h"
#include "shops/quests/quest_store_btn.h"
#include "shops/rows/derad_offer.h"

namespace bot {
namespace {

using namespace game;
namespace Inspector = engine::Inspector;

// Pauses between two shopping visits, counted from the end of one to the start of the next.
constexpr double kShoppingSeconds = 5;
constexpr double kRebirthSeconds = 30;
/// A mode that has said no is asked again after this long.
constexpr double kGatedModeSeconds = 30;
// Bounds a visit, so that it ends even if there is always something left to afford.
constexpr int kMostPurchasesPerVisit = 200;
constexpr double kLongestUnpackingSeconds = 3;
/// The finger glides into place before it stands still.
constexpr double kFingerSettleSeconds = 1.1;
/// No run of any mode lasts longer than this, the gate siege with its endless waves included.
constexpr double kLongestRunSeconds = 7200;
// How long PlayMode waits for the main stage to be left before it takes the mode as refused.
constexpr double kLongestEntrySeconds = 15;
constexpr const char* kNickname = "Hayseed";
// Doubles as the sign that the main stage is free of windows: BackToTheStage closes things until
// this button is listed.
constexpr const char* kRebirthButton = "Show(IsangMangWindow)";

/// The groups of the shop and their tabs that sell for gold or Derad.
struct Shelf {
    // Both numbers go into the names of the buttons pressed, as in Store.SetStore(2) and
    // Store.SetTopBtnImg(1). A tab of -1 means that no tab is pressed.
    int group;
    int tab;
};
constexpr std::array kShelves{Shelf{0, -1}, Shelf{1, 0}, Shelf{1, 1}, Shelf{1, 2}, Shelf{1, 3},
                              Shelf{2, 0},  Shelf{2, 1}, Shelf{5, 0}, Shelf{5, 1}};
// Also one of the shelves above; named so that GoShopping can tell when a body was bought and put
// it on.
constexpr Shelf kBodies{5, 0};
// Quests and dragons are left out of the shelves because their buttons claim and hatch, in steps
// of their own at the end of a visit.
constexpr Shelf kQuests{4, -1};
constexpr Shelf kDragons{2, 2};

/// The modes of the main stage, in the order in which they open.
constexpr std::array kModeButtons{"BtnBoss.ButtonDown", "BtnPvp.ButtonDown", "BtnPrincess.ButtonDown",
                                  "BtnDerad.ButtonDown"};
// Played in turn, one card per boss run; mBossKind is the index of the next.
constexpr std::array kBossCards{"BtnBoss.BossBattleBagic", "BtnBoss.BossBattleStage", "BtnBoss.BossBattleDragon"};

/// The number that a label shows, commas and words around it ignored; nothing if it shows none.
std::optional<std::int64_t> NumberIn(const std::string& text) {
    std::int64_t number = 0;
    bool found = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // Builds the number digit by digit and stops at the first other character after it,
            // commas excepted: "Buy 12,500 (x3)" gives 12500, not 125003.
            number = number * 10 + (c - '0');
            found = true;
        } else if (found && c != ',') {
            break;
        }
    }
    return found ? std::optional(number) : std::nullopt;
}

bool IsLeaveButton(const std::string& name) {
    const auto endsWith = [&name](std::string_view end) {
        // Compares only the end of the name, so that the same method is recognized whichever
        // component it belongs to.
        return name.size() >= end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
    };
    return endsWith(".ExitReward") || endsWith(".BackPlayMainState") || name == "LoadScene(PlayMainState)";
}

template <class T>
std::vector<Ref<T>> Shown(engine::World& world) {
    std::vector<Ref<T>> found;
    for (const Object* root : world.Roots()) {
        for (const Ref<T>& component : root->FindAllInChildren<T>()) {
            if (component->object().IsShown()) found.push_back(component);
        }
    }
    return found;
}

/// A row of the open tab that can be bought now, at the price that it shows.
struct Offer {
    std::string button;
    int index = 0;
    std::int64_t price = 0;
};

/// The cheapest row of the open tab that can be bought now: one that looks affordable, shows a price, and is not
/// paid by watching a video.
std::optional<Offer> CheapestOffer(engine::World& world) {
    // Rows are found by their button's address, because many buttons in a tab can bear the same
    // name.
    std::map<const Button*, Ref<StoreButton>> rows;
    for (const Ref<StoreButton>& row : Shown<StoreButton>(world)) {
        if (row->buyButton) rows[row->buyButton.Get()] = row;
    }
    std::optional<Offer> best;
    std::map<std::string, int> seen;
    const std::vector<Ref<Button>> buttons = Inspector::Buttons(world);
    for (const Ref<Button>& button : buttons) {
        // The place of this button among those of the same name, as Press needs it: the third one
        // gets 2. It is counted before anything is skipped, since rows that cannot be bought take
        // up a number too.
        const int index = seen[button->name]++;
        const auto row = rows.find(button.Get());
        if (row == rows.end() || !button->interactable) continue;
        const StoreButton& store = *row->second;
        const auto hero = dynamic_cast<const HeroStoreBtn*>(&store);
        if (hero && hero->payMent == PayMent::Ads) continue;
        const auto price = store.buyText ? NumberIn(store.buyText->Get()) : std::nullopt;
        // At equal prices the first one found stays, so the choice is the same on every look at
        // the same tab.
        if (price && store.CheckBuyAvailableItem() && (!best || *price < best->price)) {
            best = Offer{button->name, index, *price};
        }
    }
    // The bodies and the fairies are sold for Derad, by offers that look affordable when they are.
    for (const Ref<DeradOffer>& offer : Shown<DeradOffer>(world)) {
        const Button& button = *offer->button;
        // The place in the list serves twice: it shows that the button is within reach, and the
        // buttons of the same name before it give the index that the loop above gets by counting.
        const auto listed = std::find(buttons.begin(), buttons.end(), offer->button);
        if (listed == buttons.end() || !button.interactable || button.image()->sprite != offer->affordableLook.normal) {
            continue;
        }
        const auto price = NumberIn(offer->priceText->Get());
        // An offer without a readable price is passed over, and one at the same price does not
        // displace a row found earlier.
        if (!price || (best && *price >= best->price)) continue;
        const auto index =
            std::count_if(buttons.begin(), listed, [&](const auto& other) { return other->name == button.name; });
        best = Offer{button.name, static_cast<int>(index), *price};
    }
    return best;
}

}  // namespace

double Player::Clock() const {
    return engine::Time::RealNow();
}

bool Player::HasButton(const std::string& name) const {
    const auto buttons = mGame.Buttons();
    return std::any_of(buttons.begin(), buttons.end(), [&name](const auto& button) { return button.name == name; });
}

bool Player::IsEnabled(const std::string& name) const {
    const auto buttons = mGame.Buttons();
    return std::any_of(buttons.begin(), buttons.end(),
                       [&name](const auto& button) { return button.name == name && button.enabled; });
}

void Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Tests the condition before the first wait, so nothing is lost if it holds already. Running
    // out of time is not reported; a caller for whom it matters has to look again.
    for (double waited = 0; !condition() && waited < seconds && !mGame.HasQuit(); waited += 0.1) mGame.Wait(0.1);
}

void Player::PlaySecond() {
    const std::string& scene = mGame.Scene();
    // Nothing on the screen can be relied on during loading, so this comes before any search for
    // buttons.
    if (scene == SceneName::Loading || mGame.world().IsLoadingScene()) return mGame.Wait(0.2);
    if (HasButton("IntroCotrollor.ButtonDown")) return PlayIntro();
    if (HasButton("TutorialSelect.Ok")) return mGame.Press("TutorialSelect.Ok");
    // Reached when the game itself led into a fight, as the tutorial does. Runs from here are not
    // passed to onRunEnded; only those begun by TryModes are.
    if (scene != SceneName::Main) return FightUntilTheEnd(tapsInFights, drinksInFights);
    // While the tutorial is shown it has the whole turn: no shopping, rebirth or mode of the
    // player's own comes between its steps.
    if (!Shown<TutorialControllor>(mGame.world()).empty()) return PlayTutorial();
    CloseOffers();
    Train();
    if (Clock() >= mNextShopping) {
        GoShopping();
        // Counted from the end of the visit, as the visit itself may take play time.
        mNextShopping = Clock() + kShoppingSeconds;
    }
    if (Clock() >= mNextRebirth) {
        TryRebirth();
        mNextRebirth = Clock() + kRebirthSeconds;
    }
    // Last, because a mode leaves the main stage and may take minutes; the steps above need the
    // stage.
    TryModes();
}

void Player::PlayIntro() {
    while (HasButton("IntroCotrollor.ButtonDown")) mGame.Press("IntroCotrollor.ButtonDown");
}

void Player::PlayTutorial() {
    // Five taps at five a second, so that a turn without a finger to follow also lasts about a
    // second.
    if (!FollowFinger()) mGame.Attack(static_cast<int>(kTapsPerSecond), kTapsPerSecond);
}

bool Player::FollowFinger() {
    const auto fingerTip = [this]() -> std::optional<Vec2> {
        for (const Ref<Image>& image : Shown<Image>(mGame.world())) {
            // The finger is known by its picture alone; the pointing spot is the position of the
            // picture's parent, turned from canvas units into pixels.
            if (!image->sprite || image->sprite->name != "ui/finger") continue;
            const Vec3 tip = image->object().parent()->Position();
            return CurrentScreen().CanvasToPixel({tip.x, tip.y});
        }
        return std::nullopt;
    };
    const auto tip = fingerTip();
    if (!tip) return false;
    // A finger on the open field asks for taps, which it gets as training does.
    if (!Inspector::ButtonAt(mGame.world(), *tip)) return false;
    mGame.Wait(kFingerSettleSeconds);
    // Looked up again because the finger has moved since. If it has gone meanwhile nothing is
    // tapped, but the turn still counts as used.
    if (const auto settled = fingerTip()) mGame.Tap(*settled);
    return true;
}

void Player::Train() {
    mGame.Attack(static_cast<int>(kTapsPerSecond), kTapsPerSecond);
}

void Player::CloseOffers() {
    for (const char* button : {"Advert.Close", "EventPD.Skip"}) {
        if (HasButton(button)) mGame.Press(button);
    }
}

void Player::GoShopping() {
    const auto open = [this](Shelf shelf) {
        // An open window is closed first, then the group is chosen and only then the tab, which
        // belongs to that group.
        if (HasButton("Hide")) mGame.Press("Hide");
        mGame.Press(fmt::format("Store.SetStore({})", shelf.group));
        if (shelf.tab >= 0) mGame.Press(fmt::format("Store.SetTopBtnImg({})", shelf.tab));
        // The equipment is unpacked a row a frame, behind a sign that says so.
        WaitUntil(
            [this] {
                // Rows still being unpacked would be missing from the search, and a dearer one
                // might be bought. Tabs without such a shop pass at once, as none_of holds for an
                // empty list.
                const auto shops = Shown<EquipmentShop>(mGame.world());
                return std::none_of(shops.begin(), shops.end(),
                                    [](const auto& shop) { return shop->loadingImg->IsShown(); });
            },
            kLongestUnpackingSeconds);
    };
    // The cheapest of all the tabs first: a tab may hold something far cheaper than another's best.
    for (int bought = 0; bought < kMostPurchasesPerVisit; ++bought) {
        std::optional<Shelf> cheapestShelf;
        std::int64_t cheapest = 0;
        // All nine shelves are searched again for each purchase, since the last one changed what
        // can be afforded. With 300 as the best on one and 120 on another, the second is bought
        // from, and then the search starts over.
        for (const Shelf shelf : kShelves) {
            open(shelf);
            const auto offer = CheapestOffer(mGame.world());
            if (offer && (!cheapestShelf || offer->price < cheapest)) {
                cheapestShelf = shelf;
                cheapest = offer->price;
            }
        }
        if (!cheapestShelf) break;
        // The search ended on the last shelf, so the chosen one has to be opened again. Its offer
        // is also read again, because the button's index holds only for the tab that is open.
        open(*cheapestShelf);
        const auto offer = CheapestOffer(mGame.world());
        if (!offer) break;
        mGame.Press(offer->button, offer->index);
        if (onPurchase) onPurchase();
        if (cheapestShelf->group == kBodies.group && cheapestShelf->tab == kBodies.tab) {
            // Each body is dearer and better than the one before: the last one owned is worn.
            for (int body = 1; HasButton(fmt::format("CharacterStoreBtn.BuyHero{}", body)); ++body) {
                mGame.Press(fmt::format("CharacterStoreBtn.BuyHero{}", body));
            }
        }
    }
    open(kQuests);
    ClaimQuests();
    open(kDragons);
    HatchDragons();
    // Leaves the stage uncovered for the rebirth and the modes that may follow in the same turn.
    if (HasButton("Hide")) mGame.Press("Hide");
}

void Player::ClaimQuests() {
    for (bool claimed = true; claimed;) {
        // One claim per pass: a claim can change the rows, so the list of buttons and the indexes
        // counted from it are dropped and read afresh. The loop ends with a pass that finds
        // nothing ready.
        claimed = false;
        std::map<std::string, int> seen;
        for (const Ref<Button>& button : Inspector::Buttons(mGame.world())) {
            const int index = seen[button->name]++;
            if (button->name != "QuestStoreBtn.Buy" || !button->interactable) continue;
            bool ready = false;
            for (const Ref<QuestStoreBtn>& row : Shown<QuestStoreBtn>(mGame.world())) {
                // Whether a quest is finished is asked of the row that owns this very button; the
                // button being interactable is not enough.
                if (row->buyButton.Get() == button.Get()) ready = row->CheckBuyAvailableItem();
            }
            if (!ready) continue;
            mGame.Press(button->name, index);
            claimed = true;
            break;
        }
    }
}

void Player::HatchDragons() {
    const auto eggs = [this]() -> std::int64_t {
        // The count is read from the label in the open shop. With no such shop on the screen it is
        // 0, which ends the hatching loop.
        for (const Ref<PetShopContentSpawn>& pets : Shown<PetShopContentSpawn>(mGame.world())) {
            if (pets->dragonEggNumtext) return NumberIn(pets->dragonEggNumtext->Get()).value_or(0);
        }
        return 0;
    };
    while (eggs() >= DragonEggHatchWindow::kEggsPerDragon && HasButton("Show(DragonEggHatchWindow)")) {
        mGame.Press("Show(DragonEggHatchWindow)");
        // The window opened but offers no hatching. The visit's last press of Hide closes it.
        if (!HasButton("DragonEggHatchWindow.ButtonDown")) break;
        mGame.Press("DragonEggHatchWindow.ButtonDown");
        // The opening plays out, and then the window waits to be closed.
        mGame.Wait(8);
        // The button that opens the window is listed again once the window is gone. At most three
        // attempts, so a window that stays cannot hold up the game.
        for (int tries = 0; tries < 3 && !HasButton("Show(DragonEggHatchWindow)"); ++tries) {
            HasButton("Hide") ? mGame.Press("Hide") : mGame.Back();
        }
    }
}

void Player::TryRebirth() {
    if (!IsEnabled(kRebirthButton)) return;
    mGame.Press(kRebirthButton);
    if (IsEnabled("IsangMangWindow.OpenIsangMang")) mGame.Press("IsangMangWindow.OpenIsangMang");
    mGame.Wait(0.5);
    // This button appears only if the rebirth went through, so it decides between the two
    // outcomes.
    if (HasButton("IsangMang.backHomeBtn")) {
        mGame.Press("IsangMang.backHomeBtn");
        WaitUntil([this] { return mGame.Scene() == SceneName::Main && !mGame.world().IsLoadingScene(); }, 30);
        mGame.Wait(1);
        // Only the name is given; the run counts as zero seconds long.
        if (onRunEnded) onRunEnded({"Rebirth"});
        return;
    }
    // Too early: the window says which level is needed.
    BackToTheStage();
}

void Player::TryModes() {
    for (const char* button : kModeButtons) {
        // The scene is checked for each mode, as the one before may have left the main stage. A
        // mode not yet tried has no entry in the map, which reads as 0, so it is tried at once.
        if (mGame.Scene() != SceneName::Main || !IsEnabled(button) || Clock() < mNextTry[button]) continue;
        if (button == stopAtMode) {
            // Play stops in front of the mode only if it really opens. If a gate refuses, it is
            // asked again 30 s later, and the other modes go on as usual.
            mStopped = Opens(button);
            if (mStopped) return;
            mNextTry[button] = Clock() + kGatedModeSeconds;
            continue;
        }
        const auto run = PlayMode(button, tapsInFights, drinksInFights);
        // Only a refusal brings a delay. A mode that was played may be entered again in the next
        // turn.
        if (!run) mNextTry[button] = Clock() + kGatedModeSeconds;
        if (run && onRunEnded) onRunEnded(*run);
    }
}

bool Player::Opens(const std::string& button) {
    mGame.Press(button);
    // What the screen must show if the mode has let the player in: any boss card, or for the duel
    // either the request for a name or the choice of battle. Whatever is neither boss nor duel is
    // taken as the tower.
    const auto& doors = button == kModeButtons[0]   ? std::vector<std::string>(kBossCards.begin(), kBossCards.end())
                        : button == kModeButtons[1] ? std::vector<std::string>{"IdInputPopupWindow.ButtonDown",
                                                                               "BattleEventWindow.ButtonDownNomal"}
                                                    : std::vector<std::string>{"LoadScene(PlayPrincessState)"};
    const bool open = std::any_of(doors.begin(), doors.end(), [this](const auto& door) { return HasButton(door); });
    BackToTheStage();
    return open;
}

std::optional<Run> Player::PlayMode(const std::string& button, bool tapping, bool potions) {
    // Every refusal ends here, so that no window is left open over the stage and the caller gets
    // nothing instead of a run.
    const auto giveUp = [this]() -> std::optional<Run> {
        BackToTheStage();
        return std::nullopt;
    };
    mGame.Press(button);
    bool hard = false;
    if (button == kModeButtons[0]) {
        if (!HasButton(kBossCards.at(mBossKind))) return giveUp();
        mGame.Press(kBossCards.at(mBossKind));
        // Moves on only after a card was pressed: 0, 1, 2, then 0 again. A card that is missing is
        // tried again next time.
        mBossKind = (mBossKind + 1) % static_cast<int>(kBossCards.size());
    } else if (button == kModeButtons[1]) {
        if (HasButton("IdInputPopupWindow.ButtonDown")) {
            mGame.Press("IdInputPopupWindow.ButtonDown");
            mGame.Type(kNickname);
            mGame.Press("IdInputPopupWindow.Succes");
            // With the name given, the button is pressed again.
            BackToTheStage();
            mGame.Press(button);
        }
        if (!HasButton("BattleEventWindow.ButtonDownNomal")) return giveUp();
        mGame.Press("BattleEventWindow.ButtonDownNomal");
    } else if (button == kModeButtons[2]) {
        if (!HasButton("LoadScene(PlayPrincessState)")) return giveUp();
        // Once the hard tower has opened, the two take turns.
        if (mHardTowerNext) {
            mGame.Press("PrincessEventBtn.BtnDown");
            // Gives the load a moment to begin. A scene change or a load under way is the proof
            // that the hard tower was accepted; otherwise only a message is showing.
            mGame.Wait(0.3);
            hard = mGame.Scene() != SceneName::Main || mGame.world().IsLoadingScene();
            if (!hard) {
                // Not yet: it says how many rebirths it needs.
                BackToTheStage();
                mGame.Press(button);
            }
        }
        if (!hard) mGame.Press("LoadScene(PlayPrincessState)");
        // After a normal run the hard tower is next, and after a hard one the normal. A refused
        // hard tower ends in a normal run, so it is asked for again next time.
        mHardTowerNext = !hard;
    }
    WaitUntil([this] { return mGame.Scene() != SceneName::Main; }, kLongestEntrySeconds);
    if (mGame.Scene() == SceneName::Main) return giveUp();
    // The loading scene has to be over before the name is read. FightUntilTheEnd takes the scene
    // it starts in as the fight, and would otherwise stop as soon as loading was done.
    WaitUntil([this] { return !mGame.world().IsLoadingScene() && mGame.Scene() != SceneName::Loading; }, 30);
    const std::string scene = mGame.Scene();
    // Taken after loading, so the length covers the fight, its result and the way back to the main
    // stage.
    const double start = Clock();
    FightUntilTheEnd(tapping, potions);
    return Run{scene, hard, Clock() - start};
}

void Player::BackToTheStage() {
    // Four attempts at most. Hide is preferred where it is listed, and the back key is for windows
    // without it.
    for (int tries = 0; tries < 4 && !HasButton(kRebirthButton) && !mGame.HasQuit(); ++tries) {
        HasButton("Hide") ? mGame.Press("Hide") : mGame.Back();
    }
}

void Player::FightUntilTheEnd(bool tapping, bool potions) {
    // A copy, as it must keep the name of the fight after the scene has changed; that change is
    // what ends the loop.
    const std::string scene = mGame.Scene();
    if (HasButton("Hide")) mGame.Press("Hide");
    // Starts as true when no potions are wanted, so the step below is skipped for the whole run.
    bool drank = !potions;
    const double end = Clock() + kLongestRunSeconds;
    while (mGame.Scene() == scene && !mGame.HasQuit() && Clock() < end) {
        const auto buttons = mGame.Buttons();
        const auto leave =
            std::find_if(buttons.begin(), buttons.end(), [](const auto& button) { return IsLeaveButton(button.name); });
        // Looked for before anything else, so a finished fight gets no more taps. The loop then
        // goes round until the scene has really changed.
        if (leave != buttons.end()) {
            mGame.Press(leave->name);
            continue;
        }
        if (HasButton("Advert.Close")) {
            mGame.Press("Advert.Close");
            continue;
        }
        if (HasButton("PrincessEndingControllor.Skip")) {
            mGame.Press("PrincessEndingControllor.Skip");
            continue;
        }
        // Waits until time runs and the fight is on, then presses each potion that is enabled at
        // that moment. This happens once per run; one that is not ready then is not tried again.
        if (!drank && engine::Time::Scale() > 0 && Hub().gamePlaying) {
            for (const char* potion : {"BtnPotion1.BtnDown", "BtnPotion2.BtnDown", "BtnPotion3.BtnDown"}) {
                if (IsEnabled(potion)) mGame.Press(potion);
            }
            drank = true;
        }
        // One short step at a time, 0.2 s when only waiting, so that the result or an advert is
        // noticed soon after it appears.
        tapping ? mGame.Attack(1, kTapsPerSecond) : mGame.Wait(1 / kTapsPerSecond);
    }
    // Still in the fight, so the time ran out or the game quit. The texts and buttons on the
    // screen go into the message, to show where it got stuck.
    if (mGame.Scene() == scene) {
        std::vector<std::string> names;
        for (const auto& button : mGame.Buttons()) names.push_back(button.name);
        throw std::runtime_error(fmt::format("{} did not end; it shows {}, and lets the player press {}", scene,
                                             fmt::join(mGame.Texts(), " | "), fmt::join(names, ", ")));
    }
    // Callers go on to press the main stage's buttons, so the return has to be complete first.
    WaitUntil([this] { return mGame.Scene() == SceneName::Main && !mGame.world().IsLoadingScene(); }, 30);
    mGame.Wait(1);
}

}  // namespace bot
