/*
 * Builds three linked parts of the rebirth: a shortcut button that shows a question, the question
 * with its terms and confirm button, and a modal screen with the reward and three buttons. The
 * helpers create the objects and hand labels, gauges and buttons to IsangMangWindow and IsangMang
 * through their fields. AddRebirth then ties the parts together: the question receives the caution
 * notice and the screen, and the screen receives the mode buttons, which must exist by then.
 */
#include "scenes/modes/rebirth_screens.h"

#include "engine/draw/particle_emitter.h"
#include "modes/entry/gated_mode_buttons.h"
#include "modes/rebirth/btn_isang_mang.h"
#include "modes/rebirth/isang_mang.h"
#include "modes/rebirth/isang_mang_window.h"
#include "scenes/kit/kit.h"
#include "texts/rebirth.h"

namespace game {
namespace {

constexpr Colour kNight = Colour::Rgb(0x2a1740, 0.88f);
constexpr Vec2 kScreenButtonSize{292, 74};
constexpr float kScreenButtonY = -278;

// The rays go in before the picture, so they lie behind it. At 1.45 times its size, the question's
// phoenix of 170 gets rays of 246.5. Centred 26 above the middle, they reach 149.25, just inside
// the tile's half height of 150.
void AddPhoenix(Object& parent, Vec2 centre, float size) {
    AddRays(parent, Place::Centred(Vec2(size * 1.45f), centre));
    AddImage(parent, Place::Centred(Vec2(size), centre), "modes/phoenix").object().Add<Throb>(0.025f);
}

void AddEmbers(Object& layer) {
    const ParticleEmitter::Settings rising{.sprites = {LoadSprite("effects/star"), LoadSprite("effects/spark")},
                                           .burst = 40,
                                           .rate = 14,
                                           .life = {2, 4},
                                           .speed = {40, 130},
                                           .direction = {70, 110},
                                           .spin = {-120, 120},
                                           .size = {34, 10},
                                           .area = {1400, 800},
                                           .realTime = true};
    AddElement(layer, "Embers").Add<ParticleEmitter>(rising).colour = kGoldText;
}

// TextLv and TextExp share one plate, and the screen gets a reference to each. The level's label
// takes the first 170 units and the gauge starts at 180. The experience label is inset by 10 more
// at both ends, which keeps its figures on the bar.
void AddLevelPlate(Object& parent, IsangMang& screen) {
    Object& plate = AddElement(parent, "Level", Place::BottomStrip(20, 36, 34));
    auto& level = plate.Add<TextLv>();
    level.textLv = AddLabel(plate, Place::LeftStrip(0, 170), OnParchment(24).Left());
    auto& experience = plate.Add<TextExp>();
    experience.imageGuage = AddGauge(plate, Place::Fill({180, 3, 0, 3}), GaugeColour::Green);
    experience.textExp = AddLabel(plate, Place::Fill({190, 3, 10, 3}), OnColour(19));
    screen.textLv = level;
    screen.textExp = experience;
}

void AddRewardCard(Object& layer, IsangMang& screen) {
    Object& card = AddCard(layer, Place::Centred({700, 180}, {0, -132}));
    AddLabel(card, Place::TopStrip(12, 36, 24), OnParchment(23), TextId::RebornGreeting);
    Object& line = AddImage(card, Place::TopStrip(54, 58, 34), "ui/pill", kShade).object();
    AddImage(line, Place::At(Anchor::Left, {-8, 0}, {70, 70}), "icons/derad");
    screen.Text3 = AddLabel(line, Place::Fill({.left = 70, .right = 40}), OnColour(32).In(kVioletText));
    AddLevelPlate(card, screen);
}

// One size and height serve all three buttons, and x alone sets them apart. With centres 300
// apart, a width of 292 leaves 8 units between neighbours.
Object& AddScreenButton(Object& layer, float x, Tone tone, int textId, Press press, std::string_view icon = {}) {
    return AddTextButton(layer, Place::Centred(kScreenButtonSize, {x, kScreenButtonY}), tone, textId, std::move(press),
                         icon)
        .object();
}

IsangMang& AddRebirthScreen(Object& windows) {
    Object& layer = AddModalLayer(windows, "Rebirth");
    auto& screen = layer.Add<IsangMang>();
    // Later children draw over earlier ones, so the background comes first, and the title, card
    // and buttons cover the embers and the rays.
    AddBackground(layer, kNight);
    AddEmbers(layer);
    AddPhoenix(layer, {0, 112}, 290);
    Object& plate = AddImage(layer, Place::Centred({440, 80}, {0, 298}), "ui/ribbon").object();
    plate.Add<PopIn>(0.4f);
    AddLabel(plate, Place::Fill({18, 4, 18, 12}), OnColour(40).In(kGoldText), TextId::RebornTitle);
    AddRewardCard(layer, screen);

    screen.backHome = AddScreenButton(layer, -300, Tone::Gold, TextId::RebornReturn,
                                      Calls(screen, "backHomeBtn", &IsangMang::backHomeBtn));
    screen.Reward = AddScreenButton(layer, 0, Tone::Violet, TextId::RebornVideoDouble,
                                    Calls(screen, "RewardBtn", &IsangMang::RewardBtn), "icons/video");
    screen.RewardItem = AddScreenButton(layer, 300, Tone::Violet, TextId::RebornVideoKeep,
                                        Calls(screen, "RestoreItem", &IsangMang::RestoreItem), "icons/video");
    return screen;
}

// Starts the text 10 units past the icon, which ends at 8 + 52 = 60. Sharing it keeps the four
// terms in line.
Place TermPlace() {
    return Place::Fill({70, 2, 8, 2});
}

/// A line for one of the rebirth's terms, which is written at TermPlace.
Object& AddTerm(Object& list, std::string_view icon, Colour ground) {
    Object& line = AddTile(list, Place::Centred({530, 66}), ground);
    AddImage(line, Place::At(Anchor::Left, {8, 0}, {52, 52}), icon);
    return line;
}

IsangMangWindow& AddQuestion(Object& windows) {
    const Window window = AddWindow(windows, "Rebirth question", {910, 490}, TextId::RebirthTitle);
    auto& question = window.root.Add<IsangMangWindow>();
    AddCloseButton(window);

    Object& ground = AddTile(window.body, Place::At(Anchor::TopLeft, {4, -10}, {290, 300}), kLilacTile);
    AddPhoenix(ground, {0, 26}, 170);
    AddLabel(ground, Place::BottomStrip(8, 62, 14), OnParchment(22).Wrapped(), TextId::RebirthInvitation);

    // Four lines of 66 and three gaps of 12 make 264 + 36 = 300, the column's exact height, so a
    // fifth would not fit.
    Object& terms = AddRow(window.body, Place::At(Anchor::TopRight, {-4, -10}, {530, 300}), 12, Axis::Vertical);
    const Lettering ink = OnParchment(21).Left().Wrapped();
    question.explain2 = AddLabel(AddTerm(terms, "icons/exp", kSkyTile), TermPlace(), ink);
    AddLabel(AddTerm(terms, "icons/derad", kMintTile), TermPlace(), ink, TextId::RebirthGains);
    AddLabel(AddTerm(terms, "icons/duel", kMintTile), TermPlace(), ink, TextId::RebirthOpens);
    // `ink` is const, so In gives this line a red variant and the other three keep their colour.
    question.explain3 = AddLabel(AddTerm(terms, "icons/warning", kPeachTile), TermPlace(), ink.In(kRedInk));

    AddTextButton(AddButtonRow(window), Place::Centred({320, 72}), Tone::Green, TextId::RebirthConfirm,
                  Calls(question, "OpenIsangMang", &IsangMangWindow::OpenIsangMang), "icons/rebirth");
    return question;
}

}  // namespace

void AddRebirth(const MainStage& stage) {
    IsangMangWindow& question = AddQuestion(stage.windows);
    const Notice caution = AddNotice(stage.windows, "Rebirth caution");
    question.cautionWindow = caution.root;
    question.cautionText = caution.message;
    IsangMang& screen = AddRebirthScreen(stage.windows);
    // The search runs once, here, so a GatedModeButton added to `stage.modes` afterwards would be
    // missing from the list.
    screen.modeButtons = stage.modes.FindAllInChildren<GatedModeButton>();
    question.isangMang = screen.object();
    // Appends instead of assigning, so that entries already in the list stay there.
    for (const Ref<Object>& popup : {Ref(question.object()), question.cautionWindow, question.isangMang})
        stage.loading.ExceptionPopupExit.push_back(popup);

    AddMenuButton(stage.shortcuts, Place::Centred(kShortcutSize), Tone::Blue, "icons/rebirth", TextId::RebirthTitle,
                  Shows(question))
        .object()
        .Add<BtnIsangMang>();
}

}  // namespace game
