/*
 * Builds the settings button that names the current language and the window of cards in which
 * another is chosen. AddLanguageChoice makes the window first, since the button needs its
 * LocalLanguageSelect to show it. Cards and button take their emblems from the same frames.
 */
#include "scenes/services/settings/language_window.h"

#include "core/languages/language_select.h"
#include "core/languages/local_pictures.h"
#include "scenes/kit/kit.h"
#include "texts/settings.h"

namespace game {
namespace {

constexpr const char* kEmblems = "languages/emblem";

// The language's index is both the argument of ButtonDown and the number of the emblem's frame, so
// the frames must stand in the order of PhoneLanguage. The button's image is returned so that the
// selector can change its look.
Ref<Image> AddLanguageCard(Object& row, LocalLanguageSelect& select, PhoneLanguage language) {
    Button& button = AddButton(row, Place::Centred({216, 236}), Tone::Wood,
                               Calls(select, "ButtonDown", &LocalLanguageSelect::ButtonDown, Index(language)));
    // Its colour depends on the choice, so a press only darkens it.
    button.pressedSprite = {};
    Object& tile = AddTile(button.object(), Place::Fill({16, 20, 16, 72}), kParchment);
    AddImage(tile, Place::Centred({124, 124})).sprite = LoadFrames(kEmblems).at(Index(language));
    AddLabel(button.object(), Place::BottomStrip(14, 54, 12), OnColour(32)).Set(LanguageName(language));
    return button.image();
}

// Each card is made in wood, the same look as OffSprite, so it starts as not chosen. Three cards
// and two gaps take 3 * 216 + 2 * 18 = 684 of the window's 760; a fourth would not fit in the row.
LocalLanguageSelect& AddLanguageWindow(Object& parent) {
    const Window window = AddWindow(parent, "Languages", {760, 384}, TextId::LanguageTitle);
    auto& select = window.root.Add<LocalLanguageSelect>();
    select.OnSprite = LookOf(Tone::Gold).normal;
    select.OffSprite = LookOf(Tone::Wood).normal;
    Object& row = AddRow(window.body, Place::TopStrip(6, 236), 18);
    select.EnglishBtn = AddLanguageCard(row, select, PhoneLanguage::English);
    select.KoreaBtn = AddLanguageCard(row, select, PhoneLanguage::Korea);
    select.ThailandBtn = AddLanguageCard(row, select, PhoneLanguage::Thailand);
    AddLabel(window.body, Place::BottomStrip(0, 46), OnParchment(23), TextId::LanguageHint);
    AddCloseButton(window);
    return select;
}

}  // namespace

// The window hangs from the root of the settings and the button from their body, so the window is
// not confined to the body's area.
Object& AddLanguageChoice(const Window& settings, const Place& buttonPlace) {
    LocalLanguageSelect& select = AddLanguageWindow(settings.root);
    Button& button = AddButton(settings.body, buttonPlace, Tone::Gold, Shows(select));
    auto& option = button.object().Add<LocalLanguageOption>();
    option.Btn = button;
    option.BtnText = AddCaption(button, "icons/language");

    Object& mark = AddImage(button.object(), Place::At(Anchor::Left, {42, -13}, {36, 36})).object();
    auto& emblem = mark.Add<LocalChangeImageSelect>();
    emblem.image = mark.Find<Image>();
    emblem.list = LoadFrames(kEmblems);
    return select.object();
}

}  // namespace game
