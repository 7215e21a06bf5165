/*
 * Builds the window in which the player picks a saved game. One screen serves both saving and
 * loading: the SlotChoice of the services says which, and also gives the title, the number of
 * slots and whether they may be deleted. Each button only passes a slot's name on to the services
 * through Asks. If the folder cannot be listed, a notice takes the place of the slots.
 */
#include <algorithm>

#include "core/hub/data_manager.h"
#include "platform/files/files.h"
#include "scenes/kit/kit.h"
#include "scenes/services/game_services/service_screens.h"
#include "texts/game_services.h"
#include "texts/settings.h"

namespace game {
namespace {

using platform::LocalGameServices;
using Listing = platform::SavedGameFolder::Listing;

const Place kSlot = Place::Centred({234, 372});
// As high as a slot, so that the row and the notice that may replace it fill the same space.
const Place kSlots = Place::TopStrip(6, 372);

// Makes a press that clicks and then calls the given method, so Pick and Delete can share it. The
// press keeps its own copy of the slot's name, because the list it comes from is gone once
// BuildSavedGames returns.
Press Asks(std::string name, LocalGameServices& services, void (LocalGameServices::*request)(const std::string&),
           std::string slotName) {
    return {std::move(name), [&services, request, slotName = std::move(slotName)] {
                PlaySound(SoundName::btnClick);
                (services.*request)(slotName);
            }};
}

std::string WithoutLeadingBreaks(const std::string& text) {
    // For a text of nothing but breaks the search returns npos, and substr would throw on that.
    // The smaller value is then the size, which gives an empty text. One break followed by "Level
    // 3" gives "Level 3".
    return text.substr(std::min(text.find_first_not_of('\n'), text.size()));
}

void AddCover(Object& card, const Sprite& cover) {
    // A save without a cover gets a cloud on a plain tile, so that its card keeps the same layout.
    Object& mount = AddTile(card, Place::TopStrip(11, 150, 11), cover ? kPlum : kSkyTile);
    if (cover) {
        AddImage(mount, Place::Fill(Insets::All(5))).sprite = cover;
    } else {
        AddImage(mount, Place::Centred({96, 96}), "icons/cloud_load");
    }
}

/// The picture of what the screen does with a slot.
std::string_view ActionIcon(const platform::SlotChoice& choice) {
    return choice.mayCreate ? "icons/cloud_save" : "icons/cloud_load";
}

void AddSlot(Object& row, LocalGameServices& services, const Listing& slot) {
    Object& card = AddCard(row, kSlot);
    AddCover(card, services.savedGames().Cover(slot.name));
    AddLabel(card, Place::TopStrip(186, 96, 12), OnParchment(21).Wrapped().ShrinkingTo(0.4f))
        .Set(WithoutLeadingBreaks(slot.description));

    const platform::SlotChoice& choice = services.choice();
    // When saving, a pick of an existing slot overwrites it, so the button's words change though
    // the request is the same.
    AddTextButton(card, Place::BottomStrip(14, 68, 12), Tone::Gold,
                  choice.mayCreate ? TextId::SlotOverwrite : TextId::SlotLoad,
                  Asks("SavedGames.Pick", services, &LocalGameServices::Pick, slot.name), ActionIcon(choice));
    if (!choice.mayDelete) return;
    // It asks no question, so it keeps well away from the other button.
    AddIconButton(card, Place::At(Anchor::TopRight, {-6, -132}, {50, 50}), Tone::Red, "icons/trash",
                  Asks("SavedGames.Delete", services, &LocalGameServices::Delete, slot.name));
}

// Only fills the place of a slot. It has no button, since a new save is started from the footer.
void AddEmptySlot(Object& row, const platform::SlotChoice& choice) {
    Object& well = AddInset(row, kSlot);
    AddImage(well, Place::Centred({96, 96}, {0, 24}), ActionIcon(choice)).object().opacity = 0.3f;
    AddLabel(well, Place::Centred({200, 40}, {0, -52}), OnParchment(24).In(kFaintInk), TextId::SlotEmpty);
}

/// In the place of the slots, which may not be empty at all, when their folder cannot be read.
void AddRefusal(Object& body, const std::string& folder, std::error_code failure) {
    // A denied folder has a text of its own; every other failure gets the general one. The
    // folder's path is shown in both cases.
    const bool denied = platform::KindOf(failure) == platform::FailureKind::Denied;
    Object& well = AddInset(body, kSlots);
    AddImage(well, Place::At(Anchor::Left, {48, 0}, {128, 128}), "icons/warning");
    AddLabel(well, Place::Fill({224, 56, 48, 176}), OnParchment(28).Left().Wrapped().ShrinkingTo(0.6f),
             denied ? TextId::SlotsDenied : TextId::SlotsUnreadable);
    AddLabel(well, Place::Fill({224, 212, 48, 48}), OnParchment(21).In(kFaintInk).Left().Wrapped().ShrinkingTo(0.5f))
        .Set(Word(TextId::SaveFolder) + ' ' + folder);
}

}  // namespace

void BuildSavedGames(Object& root, LocalGameServices& services) {
    const platform::SlotChoice& choice = services.choice();
    const Window window = AddServiceWindow(root, services, "SavedGames.Cancel");
    AddTitle(window, 400).Set(choice.title);

    std::error_code failure;
    const std::vector<Listing> slots = services.savedGames().List(failure);
    // The failure is checked before the slots are used, so an unreadable folder is not shown as
    // one without saves.
    if (failure) {
        AddRefusal(window.body, services.savedGames().Path(), failure);
    } else {
        Object& row = AddRow(window.body, kSlots, 12);
        // With mostListed at 3 and two saves, places 0 and 1 are slots and place 2 is an empty
        // one. Saves beyond mostListed are not shown.
        for (int place = 0; place < choice.mostListed; ++place) {
            if (place < std::ssize(slots)) {
                AddSlot(row, services, slots.at(place));
            } else {
                AddEmptySlot(row, choice);
            }
        }
    }

    Object& footer = AddTile(window.body, Place::BottomStrip(0, 112), kSkyTile);
    AddImage(footer, Place::At(Anchor::Left, {20, 0}, {64, 64}), "icons/help");
    // The button at the right takes 280 and a margin of 18, so 320 keeps the hint clear of it.
    // Without the button the hint gets that room.
    AddLabel(footer, Place::Fill({100, 8, choice.mayCreate ? 320.f : 20.f, 8}), OnParchment(24).Left().Wrapped(),
             choice.mayCreate ? TextId::SlotSaveHint : TextId::SlotLoadHint);
    if (!choice.mayCreate) return;
    AddTextButton(footer, Place::At(Anchor::Right, {-18, 0}, {280, 76}), Tone::Green, TextId::SlotNew,
                  Asks("SavedGames.New", services, &LocalGameServices::Pick, {}), "icons/plus");
}

}  // namespace game
