#pragma once

#include <set>

#include "platform/http/http.h"
#include "services/promotion/partner_replies.h"

namespace game {

/// The window that lists partner games, and the client of the cross-promotion service behind it. A player who comes
/// back from a partner's store page may be granted Derad. Closing the window drops whatever it was waiting for.
class Wickbeam : public Component {
public:
    static constexpr int kReward = 100;

    /// What a reply answers. The icon of entry i is ADTexture plus i.
    enum class eWebText { Error, Click, Done, GetReward, GetList, GameFeed, RankingFeed, ADTexture = 10000 };

    Ref<Object> ContentGroupObject;
    /// A row, with a WickbeamContent.
    Template ContentObject;
    Ref<Object> LoadingCaution;
    /// Stands in for a list without rows.
    Ref<Object> emptyCaution;
    /// Says whether there is a list.
    Ref<Button> button;

    std::string AppKey;
    std::string UserKey = "SampleUser";
    /// Nothing is sent to an empty address.
    std::string BaseUrl;
    std::string BaseIconUrl;

    void GetAndroid_ID();
    /// Asks for the list, and shows what has come of that a moment later.
    void LoadingList();
    void InitList();
    const std::vector<adItem>& GetAdList() const { return mAdList; }

    void Get_GameStart();
    void Get_GetList();
    void Get_RewardCheck(int rewardClear);
    void Get_Click(const std::string& destAppKey);

private:
    void OnCreate() override;
    void OnShow() override { LoadingList(); }
    void OnHide() override;
    void OnApplicationPause(bool paused) override;

    /// For the log; a kind without a name is written as its number.
    static std::string NameOf(eWebText kind);

    void Post(eWebText kind, std::string_view page, const platform::Form& extraFields = {});
    platform::Form BaseData() const;
    Routine iLoadWebText(eWebText kind, std::string address, platform::Form form);
    void OnLoadWebText(bool succeeded, eWebText kind, std::string_view text);
    void TakeReward();
    void TakeList(const std::vector<std::string_view>& fields);

    /// Finds the icon of an entry, in the cache or else on the server.
    void RevEventImage(int index, const std::string& iconName);
    Routine LoadCachedIcon(std::string iconName);
    Routine iLoadWebTexture(eWebText kind, std::string iconName);
    void OnLoadWebTexture(eWebText kind, const std::string& iconName, std::string_view png);
    /// False if an icon has already been decoded in this frame: a whole list of them would stall it.
    bool TakeTurnToDecode();
    void SetIcon(const std::string& iconName, const Sprite& icon);

    std::vector<adItem> mAdList;
    /// The names of the icons that are on their way.
    std::set<std::string> mAwaitedIcons;
    std::uint64_t mDecodedInFrame = 0;
};

}  // namespace game
