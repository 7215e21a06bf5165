/*
 * Runs the baker on small sources written inline, and checks that faulty ones are refused with
 * place and reason, that a later bake remakes just what changed, and that texts land at their ids.
 * A Bakery keeps its sources between calls, so a test passes only the files that it changes. What
 * a run did is read from its exit state, its messages and the set of files that it wrote.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tools/baker/bakery.h"

namespace baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Sheet(const std::string& attributes, const std::string& shapes = R"(<circle r="5"/>)") {
    return Svg("\n<g " + attributes + ">" + shapes + "</g>");
}

TEST(Baker, AMalformedSourceFailsWithItsPlaceAndTheReason) {
    // Place and reason are fragments, and the messages have to hold both.
    struct Case {
        Sources sources;
        const char* place;
        const char* reason;
    };
    const std::string named = R"(data-sprite="a")";
    const std::string beep = "instrument beep\n sine\n";
    // Each case breaks one rule. Some turn on counting: the "# note" line still counts, so the
    // text after it is at a.tsv:2, and its four columns leave the fifth, Thai, empty. In "C4 D4 |
    // E4" the first bar sets two steps, so bar 2 is the faulty one. The names of cloak and weapon
    // differ except for the Korean "b", which stands in both.
    const std::vector<Case> cases = {
        {{{"art/a.svg", Svg("\n<g></path>\n<g>\n")}}, "a.svg:2", "tag mismatch"},
        {{{"art/a.svg", Sheet(named)}, {"art/b.svg", Sheet(named)}}, "b.svg:2", "already drawn"},
        {{{"art/a.svg", Sheet(named, R"(<use href="#hat"/>)")}}, "a.svg:2", "#hat"},
        {{{"art/a.svg", Sheet(named, R"(<use href="picture:hat"/>)")}}, "a.svg:2", "hat cannot be borrowed"},
        {{{"art/a.svg", Sheet(named, R"x(<circle r="5" fill="url(#sky)"/>)x")}}, "a.svg:2", "#sky"},
        {{{"art/a.svg", Sheet(R"(data-sprite="{{hue}}")")}, {"art/a.json", R"({"rows": [{"hue": "red"}, {}]})"}},
         "a.svg:2",
         "{{hue}} in row 1"},
        {{{"art/a.svg", Sheet(R"(data-sprite="../a")")}}, "a.svg:2", "not a name"},
        {{{"art/a.svg", Sheet(named + R"( data-box="0 0 5")")}}, "a.svg:2", "4 numbers"},
        {{{"art/a.svg", Sheet(named, "")}}, "a.svg:2", "nothing is drawn"},
        {{{"text/interface/a.tsv", "# note\n1\tYes\tyes\t예"}}, "a.tsv:2", "Thai text is missing"},
        {{{"text/interface/a.tsv", "1\tYes\ta\tb\tc"}, {"text/interface/b.tsv", "1\tNo\ta\tb\tc"}}, "b.tsv:1", "id 1"},
        {{{"text/interface/a.tsv", "1\tYes\ta\tb\tc\n2\tYes\ta\tb\tc"}}, "a.tsv:2", "name Yes"},
        {{{"text/names/cloak.tsv", "0\ta\tb\tc"}, {"text/names/weapon.tsv", "0\td\tb\tf"}}, "weapon.tsv:1", "Korean"},
        {{{"text/names/cloak.tsv", "0\ta\tb\tc\n2\td\te\tf"}}, "cloak.tsv:2", "row 1 belongs here"},
        {{{"data/aData.json", R"({"type": "AData", "list": [{"key": 1}]})"}}, "aData.json", "\"key\": 0"},
        {{{"data/aData.json", R"({"type": "AData", "list": [{"key": 0, "hp": 1}, {"key": 1}]})"}}, "aData.json", "hp"},
        {{{"settings.json", "{"}}, "settings.json", "parse error"},
        {{{"sound/a.score", "effect a\n kazoo: C4"}}, "a.score:2", "unknown instrument kazoo"},
        {{{"sound/a.score", beep + "effect a\n beep: C4 D4 | E4"}}, "a.score:4", "bar 2 has 1 steps"},
        {{{"sound/a.score", beep + "effect a levle=-9\n beep: C4"}}, "a.score:3", "unknown setting levle"},
        {{{"sound/a.score", beep + "effect a level=0\n beep: C4"}}, "a.score:3", "would clip"},
        {{{"sound/a.score", "effect a"}}, "a.score:1", "silent"},
    };
    for (const Case& broken : cases) {
        // A new Bakery for each case, because sources stay in the folder and those of an earlier
        // case would fail again here.
        const auto run = Bakery().Bake(broken.sources);
        EXPECT_FALSE(run.succeeded) << broken.place << ": " << broken.reason;
        EXPECT_THAT(run.messages, testing::AllOf(HasSubstr(broken.place), HasSubstr(broken.reason)));
    }
}

TEST(Baker, OnlyWhatChangedIsBakedAgain) {
    // The hat gets its colour from an attribute and the boot from a style rule, so both ways of
    // depending on the shared file are covered.
    const auto parts = [](const std::string& hatColour, const std::string& bootColour) {
        return Svg("<style>.boot{fill:" + bootColour + R"(}</style><circle id="hat" r="9" fill=")" + hatColour +
                   R"("/><circle id="boot" class="boot" r="9"/>)");
    };
    const std::string hat = R"(<g data-sprite="hat"><use href="#hat"/></g>)";
    const std::string boot = R"(<g data-sprite="boot"><use href="#boot"/></g>)";
    Bakery bakery;
    // "ding" borrows the bell from b.score, while "toot" uses the horn of its own file. A change
    // to the bell must therefore reach the one and not the other.
    ASSERT_TRUE(bakery
                    .Bake({{"art/_parts.svg", parts("red", "red")},
                           {"art/wear/a.svg", Svg(hat + boot)},
                           {"sound/a.score", "effect ding\n bell: C5\neffect toot\n horn: C5\ninstrument horn\n saw"},
                           {"sound/b.score", "instrument bell\n sine"}})
                    .succeeded);

    EXPECT_THAT(bakery.Bake().made, IsEmpty());
    // Both pictures use _parts.svg, but only the hat's part differs from the last bake. In the
    // next call the hat is blue already, so just the boot is left to make.
    EXPECT_THAT(bakery.Bake({{"art/_parts.svg", parts("blue", "red")}}).made, ElementsAre("pictures/hat.png"));
    EXPECT_THAT(bakery.Bake({{"art/_parts.svg", parts("blue", "blue")}}).made, ElementsAre("pictures/boot.png"));
    EXPECT_THAT(bakery.Bake({{"sound/b.score", "instrument bell\n square"}}).made, ElementsAre("sounds/ding.wav"));

    // The recipe is unchanged here; the missing file alone has to bring the picture back.
    std::filesystem::remove(bakery.Baked("pictures/hat.png"));
    EXPECT_THAT(bakery.Bake().made, ElementsAre("pictures/hat.png"));

    // A failed run forgets nothing, and what has lost its source goes.
    EXPECT_FALSE(bakery.Bake({{"art/wear/a.svg", "<svg"}}).succeeded);
    // The hat is not made again, which shows that the ledger outlived the failure. The index is,
    // since the boot has dropped out of it.
    EXPECT_THAT(bakery.Bake({{"art/wear/a.svg", Svg(hat)}}).made, ElementsAre("pictures/index.json"));
    EXPECT_FALSE(std::filesystem::exists(bakery.Baked("pictures/boot.png")));
}

TEST(Baker, TextsStandAtTheirIdsInEachLanguage) {
    Bakery bakery;
    // Two files feed one table, and their ids 0 and 2 leave a gap at 1. In the sources \s stands
    // for a space, \n for a line break and a lone "-" for an empty text.
    bakery.Bake({{"text/interface/a.tsv", "2\tHire\t\\sfor\\nhire\t고용\t-\n"},
                 {"text/interface/b.tsv", "0\tYes\tYes\t예\tใช่\n"},
                 {"text/names/opponent.tsv", "0\tAsh\t재\tเถ้า\n"}});
    // Takes the words in list order, so a word's place in the result is its row in the table.
    const auto words = [&](const std::string& name) {
        const auto table = bakery.BakedJson("Data/" + name + ".json");
        std::vector<std::string> found;
        for (const auto& row : table.at("list")) found.push_back(row.at("word"));
        return found;
    };
    // The row for the unused id 1 is there with an empty word, or id 2 would slip to place 1.
    EXPECT_THAT(words("localFile_engData"), ElementsAre("Yes", "", " for\nhire"));
    EXPECT_THAT(words("localFile_krData"), ElementsAre("예", "", "고용"));
    EXPECT_THAT(words("localFile_tiwData"), ElementsAre("ใช่", "", ""));
    EXPECT_THAT(words("pvpAiplayerNameData_tiw"), ElementsAre("เถ้า"));
}

}  // namespace
}  // namespace baker
