/*
 * Builds the settings window and the button that opens it. The body has the crest at the left, two
 * columns of buttons beside it and a status strip along the bottom. Each store has its own hidden
 * panel of buttons over the same cells, and the Option component keeps references to all of them,
 * to the notices and to the sound pictures. AddSettings adds that component before anything else,
 * because the helpers bind buttons to it and fill in its fields.
 */
#include "scenes/services/settings/settings_window.h"

#include "scenes/kit/kit.h"
#include "scenes/services/settings/language_window.h"
#include "scenes/stage/stage.h"
#include "services/layout/flavour_adapters.h"
#include "services/settings/option.h"
#include "texts/game_services.h"
#include "texts/settings.h"

namespace game {
namespace {

// The crest's panel is as tall as four rows of buttons with their gaps: 4 * 86 + 3 * 12 = 380. A
// change to the cell or the gap resizes both together.
constexpr Vec2 kWindowSize{920, 544};
constexpr Vec2 kCellSize{288, 86};
constexpr float kGap = 12;
constexpr float kCrestWidth = 248;
constexpr float kPanelHeight = 4 * kCellSize.y + 3 * kGap;

/// A place in the two columns of buttons.
Place Cell(int column, int row, Vec2 size = kCellSize) {
    // The gap is added to both axes, so a step is 300 by 98. Rows count downwards while y grows
    // upwards, hence the minus: Cell(1, 2) lies at x = 264 + 300 = 564 and y = -4 - 196 = -200.
    const Vec2 step = kCellSize + kGap;
    return Place::At(Anchor::TopLeft, Vec2(kCrestWidth + 16, -4) + step * Vec2(column, -row), size);
}

// Buttons made with this share one method of Option, which tells them apart by the type passed to
// it.
Press Chooses(Option& option, OptionButtonType type) {
    return Calls(option, "ButtonDown", &Option::ButtonDown, type);
}

// What Option has to keep of each panel: the panel itself, and the icon on its sound button.
struct StorePanel {
    Ref<Object> window;
    Ref<Image> soundPicture;
};

/// Hidden, with the buttons that every store has.
StorePanel AddStorePanel(Object& body, Option& option, std::string name) {
    // Cell(1, 0) is left empty here, because the language button, which belongs to the body and
    // not to a panel, goes there.
    Object& panel = AddElement(body, std::move(name));
    panel.Hide();
    Button& sound = AddTextButton(panel, Cell(0, 0), Tone::Gold, TextId::SettingsSound,
                                  Chooses(option, OptionButtonType::Sound), "icons/sound_on");
    AddTextButton(panel, Cell(0, 1), Tone::Wood, TextId::SettingsSocial, Chooses(option, OptionButtonType::FaceBook),
                  "icons/link");
    AddTextButton(panel, Cell(1, 1), Tone::Wood, TextId::SettingsReview, Chooses(option, OptionButtonType::Review),
                  "icons/star");
    // Takes the icon by position: it must be the first child that AddTextButton gives the button.
    return {panel, sound.object().Child(0).Find<Image>()};
}

// Fills rows 2 and 3, the same cells that the note about the missing cloud covers.
void AddServiceButtons(Object& panel, Option& option) {
    AddTextButton(panel, Cell(0, 2), Tone::Blue, TextId::SettingsCloudSave,
                  Chooses(option, OptionButtonType::GoogleCloudSave), "icons/cloud_save");
    AddTextButton(panel, Cell(1, 2), Tone::Blue, TextId::SettingsCloudLoad,
                  Chooses(option, OptionButtonType::GoogleCloudLoad), "icons/cloud_load");
    AddTextButton(panel, Cell(0, 3), Tone::Green, TextId::SettingsAchievements,
                  Calls(option, "ShowArchievement", &Option::ShowArchievement), "icons/trophy");
    AddTextButton(panel, Cell(1, 3), Tone::Green, TextId::SettingsLeaderboards,
                  Calls(option, "ShowLeaderboard", &Option::ShowLeaderboard), "icons/leaderboard");
}

void AddStorePanels(Object& body, Option& option) {
    // Window and picture are references to fields of Option, so each call fills in one store's
    // pair.
    const auto add = [&](std::string name, Ref<Object>& window, Ref<Image>& soundPicture) {
        const StorePanel panel = AddStorePanel(body, option, std::move(name));
        window = panel.window;
        soundPicture = panel.soundPicture;
    };
    add("Google", option.googleWindow, option.googleSoundButton);
    add("Onstore", option.onstoreWindow, option.onsStoreSoundButton);
    add("Apple", option.appleWindow, option.appleSoundButton);
    add("Portal", option.updWindow, option.udpSoundButton);
    // Has to follow the calls above, since it dereferences the window that the first of them
    // stores.
    AddServiceButtons(*option.googleWindow, option);
}

/// Takes the place of the service buttons on the flavours that have none.
void AddNoCloudNote(Object& body) {
    // Two cells and the gap between them in each direction, 588 by 184, so the card covers rows 2
    // and 3 exactly.
    Object& note = AddCard(body, Cell(0, 2, 2.f * kCellSize + kGap));
    note.Add<GoogleEnableObject>();
    AddImage(AddTile(note, Place::LeftStrip(14, 156, 14), kSkyTile), Place::Fill(Insets::All(14)),
             "heroes/stal_dog/idle_0");
    AddLabel(note, Place::Fill({188, 12, 18, 12}), OnParchment(24).Wrapped(), TextId::SettingsNoCloud);
}

/// The crest moves up to make room for a plea for stars, in the stores that rate by them.
void AddCrest(Object& body) {
    Object& well = AddInset(body, Place::At(Anchor::TopLeft, {0, -4}, {kCrestWidth, kPanelHeight}));
    Object& crest = AddElement(well, "Crest", Place::Centred({232, 232}));
    // Raised by 62, the crest spans -54 to 178 about the middle of the well. The plea below
    // reaches from -178 to -62, which leaves 8 between them, and the crest stays inside the well's
    // top at 190.
    crest.Add<GoogleAppleMoveUIPos>().yPos = 62;
    AddRays(crest, Place::Fill());
    AddImage(crest, Place::Fill(Insets::All(8)), "story/crest");

    Object& plea = AddElement(well, "Plea", Place::BottomStrip(12, 116, 12));
    plea.Add<GoogleAppleEnableObject>();
    Object& stars = AddRow(plea, Place::TopStrip(0, 40), 2);
    for (int star = 0; star < 5; ++star) AddImage(stars, Place::Centred({40, 40}), "icons/star");
    AddLabel(plea, Place::BottomStrip(0, 72), OnParchment(21).Wrapped(), TextId::SettingsPlea);
}

// Every strip made here has the same place at the bottom of the body, so those added later lie
// over the earlier ones.
Object& AddStatus(Object& body, Colour ground, std::string_view icon, int textId) {
    Object& strip = AddTile(body, Place::BottomStrip(0, 62), ground);
    AddImage(strip, Place::At(Anchor::Left, {12, 0}, {46, 46}), icon);
    AddLabel(strip, Place::Fill({70, 2, 16, 2}), OnParchment(23).Left(), textId);
    return strip;
}

/// Hidden; it covers the usual line when it is shown.
Object& AddNews(Object& body, Colour ground, std::string_view icon, int textId) {
    Object& strip = AddStatus(body, ground, icon, textId);
    strip.Hide();
    strip.Add<PopIn>(1.05f);
    return strip;
}

void AddStatuses(Object& body, Option& option) {
    // The usual line comes first so that the news can cover it. The outcomes stand in a fixed
    // order: saved, save failed, load failed, save denied. Anything that picks one by position
    // depends on that order.
    option.savingNote = AddStatus(body, kSkyTile, "icons/help", TextId::SettingsAutoSave);
    option.saveFailingNote = AddNews(body, kPeachTile, "icons/warning", TextId::SettingsSaveFailing);
    option.outcomeNotices = {AddNews(body, kMintTile, "icons/check", TextId::CloudSaved),
                             AddNews(body, kPeachTile, "icons/warning", TextId::CloudSaveFailed),
                             AddNews(body, kPeachTile, "icons/warning", TextId::CloudLoadFailed),
                             AddNews(body, kPeachTile, "icons/warning", TextId::CloudSaveDenied)};
    option.noLinkNotice = AddNews(body, kPeachTile, "icons/link", TextId::NoLink);
}

// Placed on the window's root after everything else, so that it lies over the buttons, the close
// button included.
Object& AddWaitingNotice(Object& parent) {
    Object& layer = AddModalLayer(parent, "Waiting");
    Object& card = AddCard(layer, Place::Centred({420, 120}));
    AddSpinner(card, Place::At(Anchor::Left, {24, 0}, {72, 72}));
    AddLabel(card, Place::Fill({110, 10, 20, 10}), OnParchment(28), TextId::CloudWaiting);
    return layer;
}

}  // namespace

void AddSettings(const Stage& stage) {
    const Window window = AddWindow(stage.windows, "Settings", kWindowSize, TextId::SettingsTitle);
    auto& option = window.root.Add<Option>();
    option.bagicImg = LoadSprite("icons/sound_on");
    option.selectImg = LoadSprite("icons/sound_off");
    AddCrest(window.body);
    AddStorePanels(window.body, option);
    AddNoCloudNote(window.body);
    AddStatuses(window.body, option);
    // This list receives the language window only. The settings window itself is handed over
    // below, as optionWindow.
    stage.loading.ExceptionPopupExit.emplace_back(AddLanguageChoice(window, Cell(1, 0)));
    AddCloseButton(window);
    option.loadingWait = AddWaitingNotice(window.root);

    stage.loading.optionWindow = window.root;
    AddIconButton(stage.hud, Place::At(Anchor::TopRight, {-12, -8}, {64, 64}), Tone::Wood, "icons/settings",
                  Shows(option));
}

}  // namespace game
