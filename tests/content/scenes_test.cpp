// Many names and ids are put together at run time, so only building what asks for them shows that they exist.

#include "battle/bullets/bullet_manager.h"
#include "battle/enemies/boss_pos.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/heroes/party_hero.h"
#include "battle/skills/casting.h"
#include "battle/skills/falling_stones.h"
#include "core/languages/local_text.h"
#include "core/registries/registries.h"
#include "core/sound/sound_play.h"
#include "modes/boss/play_boss_battle.h"
#include "modes/tower/play_princess.h"
#include "services/adverts/advert_display.h"
#include "services/game_services/service_display.h"
#include "services/promotion/wickbeam.h"
#include "support/game.h"

namespace game {
namespace {

// The two overloads let Collect take a list of templates and a single template field in the same
// way.
void Append(std::vector<Template>& all, const std::vector<Template>& some) {
    all.insert(all.end(), some.begin(), some.end());
}

void Append(std::vector<Template>& all, const Template& one) {
    // An unset field is left out, so that the survey never tries to build an empty template.
    if (one) all.push_back(one);
}

// Adds the templates of the given fields if the object has a Holder, and nothing if it has none.
// The fold calls Append once for each field, in the order given, and the field's type picks the
// overload.
template <class Holder, class... Fields>
void Collect(std::vector<Template>& all, const Object& object, Fields... fields) {
    if (const Ref<Holder> holder = object.Find<Holder>()) (Append(all, (*holder).*fields), ...);
}

// The survey builds only what is listed here, so a component that gains a template field needs it
// added, or that template goes unchecked.
std::vector<Template> TemplatesOf(const Object& object) {
    std::vector<Template> all;
    Collect<ParticleManager>(all, object, &ParticleManager::list);
    Collect<BillBoardManager>(all, object, &BillBoardManager::list);
    Collect<BulletManager>(all, object, &BulletManager::list, &BulletManager::petList);
    Collect<PartyHeroManager>(all, object, &PartyHeroManager::list, &PartyHeroManager::PletList);
    Collect<GuildHeroManager>(all, object, &GuildHeroManager::list, &GuildHeroManager::opponentList);
    Collect<PartyHero>(all, object, &PartyHero::bullet);
    Collect<EnemyManager>(all, object, &EnemyManager::list);
    Collect<BossPos>(all, object, &BossPos::mainBossSlider, &BossPos::subBossSlider);
    Collect<PlayBossBattle>(all, object, &PlayBossBattle::ButtonObjectList);
    Collect<SkillSoulStoneBtn>(all, object, &SkillSoulStoneBtn::useSkillObject);
    Collect<UseSoulStone>(all, object, &UseSoulStone::skillObejct);
    Collect<SkyStoneAI>(all, object, &SkyStoneAI::boomObject);
    Collect<SkyStoneBoomAI>(all, object, &SkyStoneBoomAI::criticalEffect);
    Collect<PlayPrincess>(all, object, &PlayPrincess::objectList);
    Collect<AdvertDisplay>(all, object, &AdvertDisplay::interstitials, &AdvertDisplay::videos);
    Collect<ServiceDisplay>(all, object, &ServiceDisplay::achievements, &ServiceDisplay::leaderboards,
                            &ServiceDisplay::savedGames);
    Collect<Wickbeam>(all, object, &Wickbeam::ContentObject);
    return all;
}

/// Walks trees, hidden parts included, and builds every template that they hold. A missing picture is logged as an
/// error when it is asked for, and a missing sound when it is read; either fails the test.
struct Survey {
    /// Hidden, so that the copies run no hooks.
    Object& yard;
    // Belongs to the test and is shared by the surveys of all scenes, so the texts can be looked
    // up in each language afterwards.
    std::vector<int>& textIds;
    // Counts the templates built, including those found inside other copies.
    int copies = 0;

    void Visit(const Object& object) {
        if (const auto player = object.Find<SoundPlay>(); player && player->Sound) {
            EXPECT_GT(player->Sound.Seconds(), 0) << player->Sound.Name();
        }
        if (const auto text = object.Find<LocalText>()) textIds.push_back(text->index);
        for (const Template& recipe : TemplatesOf(object)) {
            ++copies;
            // The copy is visited in turn, which reaches templates held by templates, such as an
            // effect held by a bullet. The recursion ends only because no chain of templates leads
            // back to itself.
            Visit(Instantiate(recipe, yard));
        }
        for (const auto& child : object.children()) {
            // Copies under the yard were visited when they were built. Walking the yard here would
            // visit them twice, and would add children to it while its list is being read.
            if (child.get() != &yard) Visit(*child);
        }
    }
};

TEST(SceneContent, EverySceneAndTemplateFindsItsPicturesSoundsAndTexts) {
    constexpr int kWeaponShots = 160;
    Game game = Veteran();
    std::vector<int> textIds;
    for (const char* scene :
         {SceneName::Boss, SceneName::Duel, SceneName::Tower, SceneName::Dungeon, SceneName::Main}) {
        SCOPED_TRACE(scene);
        LoadScene(scene);
        game.WaitForScene(scene);
        Survey survey{game.world().SceneRoot().AddChild("Yard"), textIds};
        // This must come before the first visit, because the copies have to be hidden from the
        // moment they are made.
        survey.yard.Hide();
        for (const Object* root : game.world().Roots()) survey.Visit(*root);
        // A scene has to yield more than 160 copies, so a walk that finds few templates or none
        // cannot pass.
        EXPECT_GT(survey.copies, kWeaponShots);
        // Taking the errors inside the loop ties them to the scene named by the trace, and leaves
        // none for the next scene.
        EXPECT_THAT(game.TakeErrors(), testing::IsEmpty());
    }

    // With no ids the loops below would check nothing and pass.
    ASSERT_FALSE(textIds.empty());
    for (const PhoneLanguage language : {PhoneLanguage::English, PhoneLanguage::Korea, PhoneLanguage::Thailand}) {
        // Switching the language comes before the lookups, as Word takes only an id and answers in
        // the language set on the hub.
        Hub().SetLocalParsing(language);
        for (const int id : textIds) EXPECT_THAT(Word(id), testing::Not(testing::AnyOf("", "NULL"))) << id;
    }
}

}  // namespace
}  // namespace game
