/*
 * Repeats 40 seconds of silence and 3 of speech for as long as it runs, with the bubble hidden
 * first.
 */
#include "battle/player/player_talk.h"

#include "core/hub/data_manager.h"

namespace game {
namespace {

constexpr float kSilenceSeconds = 40;
constexpr float kSpeechSeconds = 3;

}  // namespace

Routine PlayerTalk::Talk() {
    while (true) {
        imgObject->Hide();
        co_await Seconds(kSilenceSeconds);
        // Checked anew in each round, so a change of language shows after the next silence.
        if (Hub().phoneLanguage != PhoneLanguage::Korea) continue;
        label->Set(Word(lines.at(Random::Range(0, static_cast<int>(lines.size())))));
        imgObject->Show();
        co_await Seconds(kSpeechSeconds);
    }
}

}  // namespace game
