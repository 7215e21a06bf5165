/*
 * Checks the game's texts in English, Korean and Thai: that the fonts can draw them, that
 * sentences differ from the English ones, and that equipment names are neither empty nor repeated.
 * The words come from tables on the hub that follow its current language, so SetLocalParsing has
 * to run before they are read. AllTexts does both and returns copies, which lets the lists of two
 * languages be compared side by side.
 */
#include <set>

#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "support/game.h"

namespace game {
namespace {

constexpr PhoneLanguage kLanguages[] = {PhoneLanguage::English, PhoneLanguage::Korea, PhoneLanguage::Thailand};

std::vector<std::string> WordsOf(std::initializer_list<const LocalStringData*> tables) {
    std::vector<std::string> words;
    for (const LocalStringData* table : tables) {
        for (const auto& row : table->list) words.push_back(row.word);
    }
    return words;
}

std::vector<std::string> EquipmentNames() {
    const DataManager& hub = Hub();
    return WordsOf({&hub.weaponStringData, &hub.sheildStringData, &hub.helmetStringData, &hub.cloakStringData});
}

// Leaves the hub in the given language. The tables are always read in the same order, so equal
// positions in two results stand for the same text.
std::vector<std::string> AllTexts(PhoneLanguage language) {
    Hub().SetLocalParsing(language);
    std::vector<std::string> texts = WordsOf({&Hub().localStringData, &Hub().pvpAiName});
    for (std::string& name : EquipmentNames()) texts.push_back(std::move(name));
    return texts;
}

bool HasEveryGlyph(Fonts& fonts, const std::string& text) {
    std::u32string line;
    // The loop has no step of its own: NextCodePoint moves the position past the character it
    // reads.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t letter = NextCodePoint(text, at);
        // Line breaks are shaped as spaces, since they need no glyph.
        line += letter == '\n' || letter == '\r' ? U' ' : letter;
    }
    const std::vector<Fonts::Cluster> clusters = fonts.Shape(line);
    return std::none_of(clusters.begin(), clusters.end(),
                        [](const Fonts::Cluster& cluster) { return cluster.missing; });
}

TEST(TextContent, EveryCharacterHasAGlyph) {
    Game game = Veteran();
    // A private-use character that the fonts lack must be reported as missing, or the checks below
    // would prove nothing.
    ASSERT_FALSE(HasEveryGlyph(*game.world().fonts(), "\U0010FFFD"));
    for (const PhoneLanguage language : kLanguages) {
        for (const std::string& text : AllTexts(language))
            EXPECT_TRUE(HasEveryGlyph(*game.world().fonts(), text)) << text;
    }
}

TEST(TextContent, EverySentenceIsTranslated) {
    // Shorter texts may be units, which only one language needs, or signs that all three share.
    constexpr std::size_t kSentence = 16;
    Game game = Veteran();
    const std::vector<std::string> english = AllTexts(PhoneLanguage::English);
    for (const PhoneLanguage language : {PhoneLanguage::Korea, PhoneLanguage::Thailand}) {
        const std::vector<std::string> translated = AllTexts(language);
        ASSERT_EQ(translated.size(), english.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            if (english[i].size() < kSentence) continue;
            EXPECT_THAT(translated[i], testing::Not(testing::AnyOf(english[i], ""))) << english[i];
        }
    }
}

TEST(TextContent, EachPieceOfEquipmentHasANameOfItsOwnAndThereAreOpponentsEnough) {
    Game game = Veteran();
    for (const PhoneLanguage language : kLanguages) {
        Hub().SetLocalParsing(language);
        // Starting with the empty string makes an empty name fail like a repeated one. It is taken
        // off again below, leaving 160 + 105 + 55 + 55 = 375 names.
        std::set<std::string> names{""};
        for (const std::string& name : EquipmentNames()) EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(names.size() - 1, 375);
        EXPECT_GE(Hub().pvpAiName.list.size(), 40);
    }
}

}  // namespace
}  // namespace game
