#pragma once

#include "core/hub/singleton_base.h"
#include "core/ids.h"
#include "core/kinds.h"
#include "core/names.h"
#include "core/numbers/number_text.h"
#include "core/numbers/saturating.h"
#include "core/tables/tables.h"
#include "save/save_player_new_data.h"

namespace game {

class AdmobManager;
class BillBoardManager;
class BulletManager;
class DebugWindow;
class EnemyManager;
class GPGManager;
class GuildHeroManager;
class LoadingManager;
class ParticleManager;
class PartyHeroManager;
class Player;
class PlayerAI;
class SoundManager;
class SpriteManager;
class VideoAdsManager;

/// The hub, through which everything reaches the player's record, the tables, the scene's managers and the services.
/// It lives as long as the game. Only the record is saved.
class DataManager : public SingletonBase<DataManager> {
public:
    // Bound as each scene starts. What a scene lacks stays empty.
    Ref<LoadingManager> loadingManager;
    Ref<VideoAdsManager> videoAdsManager;
    Ref<AdmobManager> admobManager;
    Ref<GPGManager> gpgManager;
    Ref<ParticleManager> particleManager;
    Ref<BulletManager> bulletManager;
    Ref<BillBoardManager> billBoardManager;
    Ref<SpriteManager> spriteManager;
    Ref<EnemyManager> enemyManager;
    Ref<PartyHeroManager> partyHeroManager;
    Ref<GuildHeroManager> guildHeroManager;
    Ref<SoundManager> soundManager;
    Ref<Player> player;
    Ref<PlayerAI> playerAI;
    Ref<DebugWindow> debugWindow;

    WeaponData weaponData;
    HelmetData helmetData;
    SheildData sheildData;
    CloakData cloakData;
    ForceData forceData;
    PlayerUpgradeData playerUpgradeData;
    BossBattleData bossBattleData;
    PrincessData princessData;
    PvpData pvpData;
    PartyData partyData;
    GuildData guildData;
    GuildUpgradeData guildUpgradeData;
    TrainningDollData trainningDollData;

    // In the display language.
    LocalStringData weaponStringData;
    LocalStringData sheildStringData;
    LocalStringData helmetStringData;
    LocalStringData cloakStringData;
    LocalStringData pvpAiName;
    LocalStringData localStringData;

    SavePlayerNewData savePlayerData;

    // The application.
    /// Set once, as the game is launched.
    StoreBuildType storeType = StoreBuildType::googleFree;
    PhoneLanguage phoneLanguage = PhoneLanguage::English;
    /// The logo has been shown since the launch.
    bool showLogo = false;
    /// Result screens seen without an interstitial.
    int playCount = 0;
    float gameSpeed = 0;
    StageCurrent stageCurrent = StageCurrent::Main;
    /// The scene that the change under way leads to.
    std::string nextStage;

    // What is open.
    bool optionWindow = false;
    bool shopWindow = false;
    bool IllustratedBookWindow = false;
    /// A rewarded video.
    bool isShowReward = false;

    // The kind of the next run, or of the one under way.
    bool guildPvp = false;
    bool hardPrincess = false;
    bool bossBattleStage = false;
    bool bossBattleBagic = false;
    bool bossBattleDragon = false;
    /// A free retry of the tower has been earned.
    bool replayPrincess = false;
    /// An event offer leads into the mode, which then starts no cooldown.
    bool EventJoin = false;

    // The run.
    /// Taps, attacks, monsters and potions act only while this is set.
    bool gamePlaying = false;
    bool princessPlay = false;
    bool bossBattleDragonSpawnAble = false;
    TrainningDollData::Attribute selectTrainningDoll;

    // What the run has won so far, which its result screen pays.
    std::int64_t bossBattleGetGold = 0;
    int bossBattleGetExp = 0;
    int bossBattleGetEgg = 0;
    int stageGetDerad = 0;
    std::int64_t goldWall = 0;

    // The boosts that are running.
    bool feverOn = false;
    bool useRedPotion = false;
    bool useGreenPotion = false;
    bool useBluePotion = false;
    bool partyLuckyGuy = false;
    bool guildLuckyGuy = false;
    bool partyInni = false;
    bool guildInni = false;
    /// An event offer doubles the gold.
    bool GoldChance = false;
    /// An event offer lends the hero a body: for how many more seconds, and which.
    bool charactorChange = false;
    float charactorChangeTime = 0;
    int charactorChangeType = 0;

    /// The tutorial holds the boss button.
    bool waitbossBattleStart = false;
    /// The tutorial's boss battle step has had its one turn.
    bool mBossBattleOneTurn = false;
    /// The pet shop counts its rows with this as it fills them.
    int currentDragonLoadNum = 0;
    /// The duel tier when the record was last loaded.
    PvpRatingType pvpRatingCurrent = PvpRatingType::Bronze;

    // What the player has been told of saving, across the scenes.
    /// The failed saves under way have been told of; a save that writes ends them.
    bool saveFailureTold = false;
    /// How the record was found at the launch, if it had to be recovered.
    bool recoveryTold = false;

    // Start-up: data_manager.cpp.

    /// Runs as each scene starts, before anything else in it.
    void Init();
    /// Loads the record, and brings values that the game cannot work with into range.
    void LoadPlayerData();
    /// Replaces the record with a saved game's, likewise. False, with the record unchanged, if that is malformed.
    bool LoadCloudPayload(std::string payload);
    /// Takes the display language from the record.
    void InitStoteType();
    void InitManager();
    void SetStageType(StageCurrent stage) { stageCurrent = stage; }
    StageCurrent GetStageType() const { return stageCurrent; }
    /// For an overlay of the platform that covers the game.
    void OnHideGame(bool isGameShown);
    void SetGameSpeed(float speed);

    // Currencies and items: items.cpp. None reports failure, and all but UseItem refresh the player's displays.

    /// Adds to gold or Derad and to its total. Both stay within 0 and the cap.
    void AddGoldAndDerad(ItemKind kind, std::int64_t num);
    /// Adds to a stock, or marks equipment or a relic as owned. What does not fit is refused whole.
    void AddItem(ItemKind kind, int idx, int num);
    /// Adds to a stock as many as fit, up to `num`, and returns how many that was.
    int FillItem(ItemKind kind, int idx, int num);
    void SetItem(ItemKind kind, int idx, std::int64_t num);
    /// Spends gold, Derad, potions or soul stones, if enough are held.
    void UseItem(ItemKind kind, int idx, int num);
    /// The live element, until the record is next loaded.
    std::shared_ptr<PartyInfoData> GetPartyInfoData(int key) const { return savePlayerData.partyInfoData.at(key); }
    std::shared_ptr<GuildInfoData> GetGuildInfoData(int key) const { return savePlayerData.guildInfoData.at(key); }

    // Formulas: formulas.cpp.

    /// The hero's damage, with the bonuses of pet and body.
    std::int64_t GetDamageAmount() const;
    /// The plain power of the best equipment bought.
    std::int64_t GetAIDamageAmount() const;
    /// One gold drop of the training doll.
    std::int64_t GetGoldAmount() const;
    std::int64_t GetMonsterHPAmount() const;
    std::int64_t GetWallHPAmount() const;
    std::int64_t GetGuildUpgradePower(int idx) const;

    // The clock: game_clock.cpp.

    /// Counts the record's waits down, and pays its timed gifts, once a real second.
    Routine TimeCount();

    // The duel's rating and season: duel_rating.cpp.

    PvpRatingType GetPvpRating() const;
    /// Each gives the points to show, which are 0 when the rating ran into its limit.
    int WinPvp();
    int LosePvp();
    Routine EndOfSeasonPvpCheck();
    void EndOfSeasonPvp();
    /// Pays the tier's reward, starts the new season and saves.
    void EndOfSeasonPvpReWard();
    Sprite GetPvpRatingSprite() const;
    bool GetPvpParticleOn() const;
    Sprite GetPvpRatingBackgroundSprite() const;
    std::string GetPvpRatingText() const;

    // Rebirth: rebirth.cpp.

    void IsnagMang();
    /// Takes back the weapons and shields.
    void IsangMangInitWeapon();

    // Party and guild heroes: hero_placement.cpp. Their places are fixed, whatever `pos` is.

    void SetPartyHero(Vec3 pos);
    void SetGuildHero(Vec3 pos);
    /// Gives the duel opponent the heroes of row `num` of the duel table.
    void SetAIGuildHero(Vec3 pos, int num);
    /// Each brings one hero onto the player's side, by its row in its table. The record must already hold it.
    void PlacePartyHero(int idx);
    void PlaceGuildHero(int idx);

    // Interstitials and log lines: pacing.cpp.

    /// For each result screen as it opens.
    void ShowPlayAds();
    Routine SetInterstitialAds();
    void ShowInterstitialAds();
    /// A line that has to wait is written only if a run is in play by then.
    void WriteLog(const std::string& word, float waitTime = 0);
    void SetLogText(const std::string& word);
    Routine SetLogTextCol(std::string word, float waitTime);
    void ClearLog();

    // Tables and texts: table_access.cpp.

    /// Throws std::runtime_error unless every table can be loaded, in every language.
    void RequireTables();
    /// Loads the tables that are not loaded yet, and reports on them.
    void ParsingExcelData();
    void InitLocalParsing();
    /// Switches the language. Texts on screen stay as they are until the scene is loaded again.
    void SetLocalParsing(PhoneLanguage language);

    TableRow<WeaponData::Attribute> GetWeaponData(int key) const { return {weaponData.list, key}; }
    TableRow<HelmetData::Attribute> GetHelmetData(int key) const { return {helmetData.list, key}; }
    TableRow<SheildData::Attribute> GetSheildData(int key) const { return {sheildData.list, key}; }
    TableRow<CloakData::Attribute> GetCloakData(int key) const { return {cloakData.list, key}; }
    TableRow<PlayerUpgradeData::Attribute> GetPlayerUpgradeData(int key) const { return {playerUpgradeData.list, key}; }
    TableRow<BossBattleData::Attribute> GetBossBattleData(int key) const { return {bossBattleData.list, key}; }
    TableRow<PrincessData::Attribute> GetPrincessData(int key) const { return {princessData.list, key}; }
    TableRow<PvpData::Attribute> GetPvpData(int key) const { return {pvpData.list, key}; }
    TableRow<PartyData::Attribute> GetPartyHeroData(int key) const { return {partyData.list, key}; }
    TableRow<GuildData::Attribute> GetGuildHeroData(int key) const { return {guildData.list, key}; }
    TableRow<GuildUpgradeData::Attribute> GetGuildUpgradeData(int key) const { return {guildUpgradeData.list, key}; }
    TableRow<TrainningDollData::Attribute> GetTrainningDollData(int key) const { return {trainningDollData.list, key}; }
    /// The table goes on by rule past its last row.
    ForceData::Attribute GetForceData(int key) const;
    LocalStringData::Attribute GetRandomPvpAiNameData() const;
    /// An id outside the table gives the key -1 and the word "NULL".
    LocalStringData::Attribute GetLocalStringData(int key) const;

    // Templates and pictures: looks.cpp.

    const Template& GetParticleObject(EffectName name) const;
    const Template& GetBulletObject(int idx) const;
    const Template& GetBillBoardObject(BillBoardName name) const;

    /// As worn.
    Sprite GetWeaponSpriteData(int idx) const;
    Sprite GetHelmetSpriteData(int idx) const;
    Sprite GetSheildSpriteData(int idx) const;
    Sprite GetCloakSpriteData(int idx) const;
    /// In the shop.
    Sprite GetWeaponSpriteStoreData(int idx) const;
    Sprite GetHelmetSpriteStoreData(int idx) const;
    Sprite GetSheildSpriteStoreData(int idx) const;
    Sprite GetCloakSpriteStoreData(int idx) const;
    /// In the book, where picture 0 stands for what has not been found and piece i is picture i + 1.
    Sprite GetWeaponSpriteILLData(int idx) const;
    Sprite GetHelmetSpriteILLData(int idx) const;
    Sprite GetSheildSpriteILLData(int idx) const;
    Sprite GetCloakSpriteILLData(int idx) const;
    Sprite GetRandomWeaponSpriteData() const;
    Sprite GetRandomHelmetSpriteData() const;
    Sprite GetRandomSheildSpriteData() const;
    Sprite GetRandomCloakSpriteData() const;

    /// Each puts a piece's picture on the player's hero.
    void PlayerWeaponSrpiteUpdate(int idx) const;
    void PlayerSheildSrpiteUpdate(int idx) const;
    void PlayerHelmetSrpiteUpdate(int idx) const;
    void PlayerCloakSrpiteUpdate(int idx) const;

private:
    void OnHide() override;

    RoutineHandle mTimeCount;
};

inline DataManager& Hub() {
    return DataManager::Instance();
}

inline SavePlayerNewData& Record() {
    return Hub().savePlayerData;
}

/// An interface text in the display language.
std::string Word(int textId);
/// Plays one of the sounds that all screens share.
void PlaySound(SoundName name);
/// Changes the scene, by way of the loading scene.
void LoadScene(const std::string& name);
/// Takes a RelicId.
bool HasRelic(int relic);
/// Counts one more deed for each quest of a group.
void AdvanceQuests(QuestGroup quests);
/// Gives up the weapons and shields below the best bought, and goes back to the first of each.
void TakeBackWeaponsAndShields(PlayerFields& record);

}  // namespace game
