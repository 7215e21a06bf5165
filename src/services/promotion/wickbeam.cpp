/*
 * Showing the window reports the game start, then on two timers asks for the list and builds rows
 * from what has come by then. Requests go through Post and iLoadWebText to OnLoadWebText, which
 * checks the reply and, by its kind, opens a link, grants the reward or takes a list. The parts
 * share mAdList: TakeList replaces it, InitList makes rows from it, and the icon code fills in its
 * textures.
 */
#include "services/promotion/wickbeam.h"

#include "core/hub/data_manager.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/promotion/entry_points.h"
#include "services/promotion/wickbeam_content.h"
#include "texts/services.h"

namespace game {
namespace {

constexpr float kListRequestDelay = 0.4f;
constexpr float kListBuildDelay = 1.4f;
// This is 65536 bytes; a longer reply is dropped whole.
constexpr std::size_t kLongestReply = 64 << 10;
constexpr int kLongestLoggedReply = 300;

}  // namespace

void Wickbeam::OnCreate() {
    const platform::Settings& settings = platform::CurrentDevice().settings();
    AppKey = settings.GetString("crossPromotion.appKey");
    BaseUrl = settings.GetString(kPromotionServerKey);
    BaseIconUrl = settings.GetString("crossPromotion.baseIconUrl");
    GetAndroid_ID();
    object().Hide();
}

void Wickbeam::OnHide() {
    Cancel(&Wickbeam::Get_GetList);
    Cancel(&Wickbeam::InitList);
    // RevEventImage skips names in this set, so any left behind by a dropped load would not be
    // asked for again at the next opening.
    mAwaitedIcons.clear();
}

void Wickbeam::OnApplicationPause(bool paused) {
    // Runs on the return to the game; the reply reaches TakeReward if it grants.
    if (!paused) Get_RewardCheck(1);
}

void Wickbeam::GetAndroid_ID() {
    UserKey = platform::CurrentDevice().Id();
}

void Wickbeam::LoadingList() {
    LoadingCaution->Show();
    emptyCaution->Hide();
    Get_GameStart();
    if (!button) return;
    After(kListRequestDelay, &Wickbeam::Get_GetList);
    // Both delays count from here, so the rows are built 1 second after the list is requested. A
    // reply later than that updates mAdList but adds no rows itself.
    After(kListBuildDelay, &Wickbeam::InitList);
}

// Needs a button, which LoadingList checks before it sets the timer.
void Wickbeam::InitList() {
    const bool listed = !mAdList.empty();
    button->interactable = listed;
    button->object().FindInChildren<Text>()->Set(Word(listed ? TextId::PartnerFreeDerad : TextId::PartnerNoNetwork));
    // No old rows are cleared here, because each row destroys itself when it is hidden.
    for (const adItem& partner : mAdList) {
        Instantiate(ContentObject, *ContentGroupObject).Find<WickbeamContent>()->Init(partner);
    }
    emptyCaution->SetActive(!listed);
    LoadingCaution->Hide();
}

void Wickbeam::Get_GameStart() {
    // Sent as GetList, so this reply is read as a list too.
    Post(eWebText::GetList, "GameStart.aspx");
}

void Wickbeam::Get_GetList() {
    Post(eWebText::GetList, "GetList.aspx");
}

void Wickbeam::Get_RewardCheck(int rewardClear) {
    Post(eWebText::GetReward, "RewardCheck.aspx", {{"RewardClear", std::to_string(rewardClear)}});
}

void Wickbeam::Get_Click(const std::string& destAppKey) {
    Post(eWebText::Click, "Click.aspx", {{"DestAppKey", destAppKey}});
}

// Only the first icon's kind has a name; that of entry 3 is written as "10003".
std::string Wickbeam::NameOf(eWebText kind) {
    switch (kind) {
        case eWebText::Click: return "_Click";
        case eWebText::GetReward: return "_GetReward";
        case eWebText::GetList: return "_GetList";
        case eWebText::ADTexture: return "_ADTexture";
        default: return std::to_string(Index(kind));
    }
}

void Wickbeam::Post(eWebText kind, std::string_view page, const platform::Form& extraFields) {
    if (BaseUrl.empty()) return;
    platform::Form form = BaseData();
    form.insert(form.end(), extraFields.begin(), extraFields.end());
    Start(iLoadWebText(kind, BaseUrl + std::string(page), std::move(form)));
}

platform::Form Wickbeam::BaseData() const {
    return {{"UserKey", UserKey}, {"AppKey", AppKey}};
}

// The address and the form are taken by value because the routine runs on after Post has returned
// and its locals are gone.
Routine Wickbeam::iLoadWebText(eWebText kind, std::string address, platform::Form form) {
    const platform::HttpRequest request = platform::CurrentDevice().http().Post(address, form);
    while (!request->done) co_await NextFrame();
    const bool succeeded = request->Succeeded();
    // A failed request passes on its error text, which is only logged.
    OnLoadWebText(succeeded, kind, Trimmed(succeeded ? request->body : request->error));
}

void Wickbeam::OnLoadWebText(bool succeeded, eWebText kind, std::string_view text) {
    // A list may be a lone refusal or have no rows, while the other kinds need something after the
    // status.
    const bool isAnswer = kind == eWebText::GetList ? IsList(text) : HasContent(text);
    if (!succeeded || text.size() > kLongestReply || !isAnswer) {
        Log::Warn("[Error] OnLoadWebText:{} / {}", NameOf(kind), Shortened(text, kLongestLoggedReply));
        return;
    }
    Log::Info("OnLoadWebText:{} / True / {}", NameOf(kind), Shortened(text, kLongestLoggedReply));
    const std::vector<std::string_view> fields = FieldsOf(text);
    // HasContent has found a '|', so there is a field 1.
    if (kind == eWebText::Click) platform::CurrentDevice().OpenLink(std::string(fields.at(1)));
    if (kind == eWebText::GetReward && GrantsReward(text)) TakeReward();
    if (kind == eWebText::GetList && fields.front() != kRefusal) TakeList(fields);
}

void Wickbeam::TakeReward() {
    PlaySound(SoundName::btnSuccess);
    Hub().AddGoldAndDerad(ItemKind::Derad, kReward);
    object().Hide();
}

void Wickbeam::TakeList(const std::vector<std::string_view>& fields) {
    Log::Info("OnLoadWebText:Log 출력");
    // The old list is kept aside so that its textures can be handed, by icon name, to the entries
    // of the new one.
    const std::vector<adItem> before = std::exchange(mAdList, PartnersIn(fields));
    // Each opening brings the list twice, and its icons need not be read twice.
    for (const adItem& partner : before) SetIcon(partner.IconName, partner.Texture);
    for (std::size_t i = 0; i < mAdList.size(); ++i) {
        // Only entries still without a picture are looked up; a name already on its way is skipped
        // there.
        if (!mAdList[i].Texture) RevEventImage(static_cast<int>(i), mAdList[i].IconName);
    }
}

}  // namespace game
