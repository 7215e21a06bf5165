/*
 * Builds the tutorial on top of a main scene whose controls already exist. AddTutorial makes the
 * controller first, because the tasks, the lessons and the question are all handed a reference to
 * it. The helpers build their parts on the canvas or the display and return what has to be reached
 * later, such as a root to show or a text to update. At the end the controls are given the steps
 * until which they look faded, and the player and the boss button are linked to the controller.
 */
#include "scenes/tutorial/tutorial.h"

#include "battle/player/player.h"
#include "core/ids.h"
#include "core/tutorial_steps.h"
#include "modes/entry/btn_boss.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/guide_panel.h"
#include "scenes/tutorial/lessons.h"
#include "services/tutorial/tutorial_controllor.h"
#include "services/tutorial/tutorial_displays.h"
#include "services/tutorial/tutorial_select.h"
#include "shops/heroes/party_store_btn.h"
#include "texts/start.h"
#include "texts/tutorial.h"

namespace game {
namespace {

/// As the marked words of her panels.
constexpr Colour kGuideInk = Colour::Rgb(0x8a3fd1);

// Shares the body between a picture tile of 220 units on the left and a page that starts at 240,
// which leaves a gap of 20. On the page the text ends 96 above the bottom and the tokens take 84,
// so 12 remain between them.
void AddOffer(Object& body) {
    Object& ground = AddTile(body, Place::LeftStrip(0, 220), kMintTile);
    AddRays(ground, Place::Centred({220, 220}), kWhite);
    AddImage(ground, Place::Centred({190, 210}, {4, 0}), "heroes/magician/idle_0").object().Add<Throb>(0.012f);

    Object& page = AddElement(body, "Page", Place::Fill({.left = 240}));
    AddLabel(page, Place::Fill({.bottom = 96}), OnParchment(25).Left().Wrapped(), TextId::GuideOffer);
    // The gold and Derad amounts are the controller's own constants, so a change to the gift shows
    // here too. The potions are listed without an amount.
    AddTokens(AddInset(page, Place::BottomStrip(0, 84)), Place::Centred({60, 60}),
              {{"icons/gold", TutorialControllor::kGoldGift},
               {"icons/derad", TutorialControllor::kDeradGift},
               {"icons/potion_red"},
               {"icons/potion_blue"},
               {"icons/potion_green"}});
}

// Both buttons call the TutorialSelect made here, which also holds the window's root. The offer
// stops 86 above the bottom of the body to leave room for the button row.
TutorialSelect& AddQuestion(Object& canvas, TutorialControllor& tutorial) {
    auto& select = AddElement(canvas, "Question").Add<TutorialSelect>();
    select.tutorialControllor = tutorial;
    const Window window = AddWindow(select.object(), "Window", {820, 440}, TextId::GuideTitle);
    select.window = window.root;
    AddOffer(AddElement(window.body, "Offer", Place::Fill({.top = 4, .bottom = 86})));
    Object& buttons = AddButtonRow(window);
    AddTextButton(buttons, kWindowButton, Tone::Wood, TextId::IntroSkip,
                  Clicking(Calls(select, "No", &TutorialSelect::No)));
    AddTextButton(buttons, kWindowButton, Tone::Green, TextId::GuideAccept,
                  Clicking(Calls(select, "Ok", &TutorialSelect::Ok)));
    return select;
}

// Hidden from the start; the caller gives it to the controller as its notice.
Object& AddNoticeTag(Object& hud) {
    Object& tag = AddImage(hud, Place::At(Anchor::TopLeft, {16, -216}, {228, 38}), "ui/pill", kShade).object();
    tag.Hide();
    AddImage(tag, Place::At(Anchor::Left, {-2, 0}, {44, 44}), "icons/help");
    AddLabel(tag, Place::Fill({.left = 46, .right = 14}), OnColour(20), TextId::GuideTitle);
    return tag;
}

/// What the player is to do while playing freely.
struct Task {
    /// Hidden.
    Object& root;
    // Starts without words. The component that counts on the root is given this label to write to.
    Text& progress;
};

// The root is hidden and is what gets switched, while the plate inside it carries the PopIn. Of
// the two lines only the advice is fixed; the other is returned for the count.
Task AddTask(Object& hud, int adviceId) {
    Object& root = AddElement(hud, "Task");
    root.Hide();
    Object& plate = AddImage(root, Place::At(Anchor::Top, {92, -64}, {590, 100}), "ui/speech").object();
    plate.Add<PopIn>(0.8f);
    AddImage(plate, Place::At(Anchor::Left, {-16, 2}, {92, 92}), kGuidePortrait);
    AddLabel(plate, Place::Fill({86, 52, 20, 16}), OnParchment(20), adviceId);
    return {root, AddLabel(plate, Place::Fill({86, 13, 20, 46}), OnParchment(28).In(kGuideInk))};
}

// The counting components sit on the task roots, and the controller keeps the same roots. Only the
// gold task has a finger. It jabs at the middle of an element 90 below the centre and, as a child
// of the root, comes and goes with the task.
void AddTasks(Object& hud, TutorialControllor& tutorial) {
    const Task gold = AddTask(hud, TextId::GuideGoldAdvice);
    gold.root.Add<TutorialGoldCount>().goldText = gold.progress;
    AddJabbingFinger(AddElement(gold.root, "Anywhere", Place::Centred({}, {0, -90})));
    tutorial.goldCount = gold.root;

    const Task timer = AddTask(hud, TextId::GuideWaitAdvice);
    timer.root.Add<TutorialTimerCount>().timerText = timer.progress;
    tutorial.timerCount = timer.root;
}

/// Fades a button's face and icon for as long as it does nothing.
void FadeThrough(int lastStep, const Object& button) {
    // The search also covers images deeper down, so each is checked for being on the button itself
    // or directly beneath it. Images with a tint of their own are left alone.
    for (const Ref<Image>& image : button.FindAllInChildren<Image>()) {
        const bool isFaceOrIcon = &image->object() == &button || image->object().parent() == &button;
        if (isFaceOrIcon && image->colour == kWhite) {
            image->object().Add<TutorialTranslucentImage>().countLevel = lastStep;
        }
    }
}

// Each step here has to agree with the one after which the control begins to respond, or a button
// would look idle while it works.
void FadeIdleControls(const TutorialControls& controls) {
    const Object& equipment = controls.Menu(StoreType::WeaponShop);
    // Goes through all the menu's children, so a button added to the menu is faded too. The weapon
    // shop is picked out by address because it has a step of its own.
    for (const auto& button : controls.stage.menu.children()) {
        FadeThrough(button.get() == &equipment ? TutorialStep::AwaitGold : TutorialStep::ExplainQuests, *button);
    }
    FadeThrough(TutorialStep::Finish, controls.Book());
    FadeThrough(TutorialStep::Finish, controls.Camera());
    FadeThrough(TutorialStep::Finish, controls.Rebirth());
    // The boss is held until the step that announces it has run.
    FadeThrough(TutorialStep::AnnounceBoss, controls.Boss());
    FadeThrough(TutorialStep::AnnounceBoss, controls.AutoPotion());
    for (const int potion : {PotionId::Red, PotionId::Blue, PotionId::Green}) {
        FadeThrough(TutorialStep::AnnounceBoss, controls.Potion(potion));
    }
}

}  // namespace

void AddTutorial(const MainStage& stage, Store& store) {
    const TutorialControls controls{stage, store};
    Object& canvas = AddCanvas(stage.scene, "Tutorial", Layer::Tutorial);
    auto& tutorial = AddElement(canvas, "Lessons").Add<TutorialControllor>();
    tutorial.store = store;
    tutorial.partyStoreBtn = controls.Magician();
    tutorial.tutorialNotice = AddNoticeTag(stage.hud);
    AddTasks(stage.hud, tutorial);
    AddLessons(tutorial, controls);
    FadeIdleControls(controls);

    // The boss control has to carry a BtnBoss, as the result of Find is used directly.
    controls.Boss().Find<BtnBoss>()->tutorialContorlor = tutorial.object();
    stage.player.tutorialControllor = tutorial;
    stage.player.tutorialSelect = AddQuestion(canvas, tutorial);
}

}  // namespace game
