/*
 * Gives scene names and object tags one spelling for the whole program. Code passes a SceneName to
 * LoadScene and a Tag to FindWithTag, so a value has to be the very text by which the scene or
 * object is known.
 */
#pragma once

// The names by which scenes are loaded and objects are found.

namespace game {

namespace SceneName {
// A constant and its text can differ: Duel loads "PlayBattleState", and Dungeon "PlayDeradState".
inline constexpr const char* Loading = "LoadingState";
inline constexpr const char* Main = "PlayMainState";
inline constexpr const char* Boss = "PlayBossState";
inline constexpr const char* Duel = "PlayBattleState";
inline constexpr const char* Dungeon = "PlayDeradState";
inline constexpr const char* Tower = "PlayPrincessState";
}  // namespace SceneName

namespace Tag {
// What a scene has one of.
inline constexpr const char* World = "WD";
// These are C strings, so == between two of them compares addresses; compare the text through
// std::string_view.
inline constexpr const char* PlayerCtrl = "PlayerCtrl";
inline constexpr const char* PlayerAICtrl = "PlayerAICtrl";
inline constexpr const char* DebugWindow = "DebugWindow";
inline constexpr const char* TextGoldShop = "TextGoldShop";
inline constexpr const char* TextDeradShop = "TextDeradShop";
inline constexpr const char* CharacterStorePreview = "CharacterStorePreview";
inline constexpr const char* DamageFontManager = "DamageFontManager";

// What attacks can hit.
inline constexpr const char* Monster = "Monster";
inline constexpr const char* StaticMonster = "StaticMonster";
inline constexpr const char* Derad = "Derad";
inline constexpr const char* SubBoss = "SubBoss";
inline constexpr const char* MainBoss = "MainBoss";
inline constexpr const char* Dragon1 = "Dragon1";
inline constexpr const char* Dragon2 = "Dragon2";
inline constexpr const char* Dragon3 = "Dragon3";
inline constexpr const char* Player = "Player";
inline constexpr const char* PlayerAI = "PlayerAI";
}  // namespace Tag

}  // namespace game
