/*
 * Delays adverts and log lines by starting routines that wait before they act. Adverts also depend
 * on playCount, which the hub keeps between calls.
 */
#include "core/hub/data_manager.h"
#include "core/hub/service_calls.h"

namespace game {
namespace {

constexpr int kResultsWithoutAdvert = 3;
constexpr float kShortestAdvertDelay = 0.21f;
constexpr float kLongestAdvertDelay = 0.48f;

}  // namespace

void DataManager::ShowPlayAds() {
    Start(SetInterstitialAds());
}

Routine DataManager::SetInterstitialAds() {
    const float delay = Random::Range(kShortestAdvertDelay, kLongestAdvertDelay);
    co_await RealSeconds(delay);
    ShowInterstitialAds();
}

void DataManager::ShowInterstitialAds() {
    if (!admobManager) return;
    // From a count of 0, three calls only add to it and the fourth shows an advert. Nothing here
    // resets the count, so later calls show one too.
    if (playCount >= kResultsWithoutAdvert) {
        ServiceCalls::ShowInterstitial();
    } else {
        ++playCount;
    }
}

void DataManager::WriteLog(const std::string& word, float waitTime) {
    if (waitTime == 0) {
        SetLogText(word);
    } else {
        Start(SetLogTextCol(word, waitTime));
    }
}

void DataManager::SetLogText(const std::string& word) {
    if (!ServiceCalls::WriteToConsole(word)) Log::Info("{}", word);
}

// The word is taken by value because the routine outlives the call that started it.
Routine DataManager::SetLogTextCol(std::string word, float waitTime) {
    co_await Seconds(waitTime);
    // Checked after the wait, so a line is dropped if play has ended meanwhile.
    if (gamePlaying) SetLogText(word);
}

void DataManager::ClearLog() {
    ServiceCalls::ClearConsole();
}

}  // namespace game
