#pragma once

/// The values of the record's `tutorialViewCount`, each named after its action.
namespace game::TutorialStep {

enum : int {
    Greet,
    ExplainTaps,
    SetGoldGoal,
    AwaitGold,
    PointAtShop,
    AwaitShop,

    GiveGold,
    ExplainEquipment,
    PointAtWeapon,
    AwaitWeapon,
    PointAtParty,
    AwaitParty,

    ExplainParty,
    ExplainGuild,
    PresentMagician,
    OfferMagician,
    HireMagician,

    StartCountdown,
    AwaitCountdown,
    AnnounceBoss,
    GivePotions,
    AwaitBoss,

    WelcomeBack,
    ExplainPotions,
    ExplainFever,
    ExplainQuests,
    ExplainRebirth,
    ExplainModes,
    SayFarewell,
    Finish,
};

}  // namespace game::TutorialStep
