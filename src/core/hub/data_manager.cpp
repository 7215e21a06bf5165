/*
 * Prepares the hub for each scene, then serves it. Init loads and repairs the record first,
 * because the language is taken from it; the tables follow, and last the references to managers
 * and fighters. The free functions at the end are short ways to the hub's record and managers, and
 * PlaySound and LoadScene need theirs to be bound.
 */
#include "core/hub/data_manager.h"

#include <array>

#include "core/flow/loading_manager.h"
#include "core/flow/pause.h"
#include "core/hub/battle_calls.h"
#include "core/hub/record_repair.h"
#include "core/hub/service_calls.h"
#include "core/registries/registries.h"
#include "core/registries/sprite_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui/screen_shape.h"
#include "engine/draw/screen.h"
#include "engine/text/fonts.h"
#include "engine/world.h"
#include "platform/device.h"
#include "save/cloud_payload.h"

namespace game {
namespace {

/// A narrower screen sees more of the world's height, so that the field still fits across it.
void FitCamera(Screen& screen) {
    // Steps 1 to 3 pick 5.7, 6.1 or 6.5; at step 0 the scene keeps its own size.
    constexpr std::array kSizeOfStep = {5.7f, 6.1f, 6.5f};
    const int steps = Squareness(screen.Aspect());
    if (steps > 0) screen.cameraSize = kSizeOfStep.at(steps - 1);
}

/// True if the manager was missing and has been found.
template <class Manager>
bool Bind(Ref<Manager>& manager, const Object& world) {
    // False also means that the manager was bound before, so callers run its Init once only.
    if (manager) return false;
    manager = world.Find<Manager>();
    return static_cast<bool>(manager);
}

}  // namespace

void DataManager::Init() {
    // Holders that went with the last scene must not keep this one paused.
    Pause::Review();
    FitCamera(CurrentScreen());
    LoadPlayerData();
    InitStoteType();
    ParsingExcelData();
    InitManager();
    // The handle keeps a later scene from starting a second clock and season check; OnHide empties
    // it, so the next Init starts afresh.
    if (!mTimeCount) {
        EndOfSeasonPvp();
        mTimeCount = Start(TimeCount());
    }
    platform::CurrentDevice().KeepAwake(true);
}

void DataManager::LoadPlayerData() {
    savePlayerData.Load();
    RepairRecord(savePlayerData);
    pvpRatingCurrent = GetPvpRating();
}

bool DataManager::LoadCloudPayload(std::string payload) {
    if (!ReadCloudPayload(std::move(payload), savePlayerData)) return false;
    savePlayerData.owed = nullptr;
    RepairRecord(savePlayerData);
    return true;
}

void DataManager::InitStoteType() {
    // English is set once; the flag then protects the player's own choice at later starts.
    if (!savePlayerData.initPhoneLanguage) {
        savePlayerData.initPhoneLanguageType = Index(PhoneLanguage::English);
        savePlayerData.initPhoneLanguage = true;
    }
    // A saved game can bring another language than the one whose texts are loaded.
    const auto language = static_cast<PhoneLanguage>(savePlayerData.initPhoneLanguageType);
    if (language != phoneLanguage) SetLocalParsing(language);
    // Typed names are drawn after the custom of the language around them.
    constexpr std::array kLanguageTags = {"en", "ko", "th"};
    const int index = Index(phoneLanguage);
    if (Fonts* fonts = World::Current().fonts(); fonts && index >= 0 && index < std::ssize(kLanguageTags)) {
        fonts->SetLanguage(kLanguageTags.at(index));
    }
}

void DataManager::InitManager() {
    ServiceCalls::BindConsole();
    const Object& world = *FindWithTag(Tag::World);
    if (Bind(loadingManager, world)) loadingManager->Init();
    ServiceCalls::BindServices();
    Bind(particleManager, world);
    Bind(billBoardManager, world);
    if (Bind(spriteManager, world)) spriteManager->Init();
    Bind(partyHeroManager, world);
    Bind(guildHeroManager, world);
    Bind(soundManager, world);
    BattleCalls::BindManagers(world);
    BattleCalls::BindFighters();
}

// True means that the game is visible again. The hub itself is the holder of this pause.
void DataManager::OnHideGame(bool isGameShown) {
    if (isGameShown) {
        Pause::Release(*this);
    } else {
        Pause::Hold(*this);
    }
}

// During a pause the speed is only stored, and takes effect once the last holder is gone.
void DataManager::SetGameSpeed(float speed) {
    gameSpeed = speed;
    Pause::SetSpeed(speed);
}

void DataManager::OnHide() {
    Stop(mTimeCount);
    mTimeCount = nullptr;
}

std::string Word(int textId) {
    return Hub().GetLocalStringData(textId).word;
}

void PlaySound(SoundName name) {
    Hub().soundManager->PlaySound(name);
}

void LoadScene(const std::string& name) {
    Hub().loadingManager->LoadScene(name);
}

bool HasRelic(int relic) {
    return Record().relicList.at(relic) == 1;
}

void AdvanceQuests(QuestGroup quests) {
    // With first 4 and count 3, the quests in entries 4, 5 and 6 are counted up.
    for (int i = 0; i < quests.count; ++i) Increase(Record().questList.at(quests.first + i)->num);
}

}  // namespace game
