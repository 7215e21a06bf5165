/*
 * Turns the service's text replies into checked values. A reply is split at '|' into a status and
 * further fields; in a list, each further field is a partner row, split again at '&'. A row that
 * does not parse is left out and the others stay. The fields are views into the reply, so the
 * reply must outlive them, while adItem copies what it keeps.
 */
#include "services/promotion/partner_replies.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/text/utf8.h"
#include "platform/text/plain_text.h"
#include "services/promotion/icon_cache.h"

namespace game {
namespace {

constexpr std::size_t kRowParts = 5;
constexpr std::size_t kMostPartners = 40;
constexpr int kLongestName = 40;
constexpr int kLongestBlurb = 120;
constexpr std::array<std::string_view, 4> kNoRewardMarks{"|0", "|30", "|31", "|33"};

// Empty parts are kept so that positions hold: "a||b" gives "a", "" and "b". An empty text gives
// one empty part, so the result always has a front.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(Trimmed(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    parts.push_back(Trimmed(text));
    return parts;
}

std::optional<int> WholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that does not fit, so without the test of the end "12x"
    // would pass as 12. A number too large for an int is an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::optional<adItem> adItem::Parse(std::string_view row) {
    const std::vector<std::string_view> parts = Split(row, '&');
    if (parts.size() < kRowParts) return std::nullopt;
    const std::optional<int> reward = WholeNumber(parts[4]);
    if (!reward) return std::nullopt;
    // An icon name that fails the check becomes empty and the row is kept; RevEventImage skips
    // empty names.
    return adItem{.Name = Shortened(platform::WithoutControls(parts[0]), kLongestName),
                  .AppKey = std::string(parts[1]),
                  .IconName = std::string(IconCache::IsSafeName(parts[2]) ? parts[2] : ""),
                  .Introduce = Shortened(platform::WithoutControls(parts[3]), kLongestBlurb),
                  .a_Reward = *reward};
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Without this return, a blank text would make substr throw, as npos lies past the end.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string Shortened(std::string_view text, int mostCharacters) {
    std::size_t end = 0;
    // Steps by whole code points, so the limit does not count bytes and the cut does not split a
    // character.
    for (int count = 0; count < mostCharacters && end < text.size(); ++count) NextCodePoint(text, end);
    std::string kept(text.substr(0, end));
    // The letter must be unsigned: where char is signed, the bytes of non-ASCII characters are
    // negative and would all turn into blanks.
    std::replace_if(
        kept.begin(), kept.end(), [](unsigned char letter) { return letter < ' '; }, ' ');
    return end < text.size() ? kept + "..." : kept;
}

bool HasContent(std::string_view reply) {
    // With no '|' the search starts at npos and finds nothing. "1|" has no content either, but
    // "1|x" has.
    return reply.find_first_not_of("| \t\r\n", reply.find('|')) != std::string_view::npos;
}

bool IsList(std::string_view reply) {
    return reply == kRefusal || reply.find('|') != std::string_view::npos;
}

std::vector<std::string_view> FieldsOf(std::string_view reply) {
    return Split(reply, '|');
}

std::vector<adItem> PartnersIn(const std::vector<std::string_view>& fields) {
    std::vector<adItem> partners;
    // Starts past the status. Rows that fail to parse do not count towards the limit.
    for (std::size_t i = 1; i < fields.size() && partners.size() < kMostPartners; ++i) {
        if (std::optional<adItem> partner = adItem::Parse(fields[i])) partners.push_back(std::move(*partner));
    }
    return partners;
}

bool GrantsReward(std::string_view reply) {
    // A reply grants unless it holds one of the marks: "1|5" does, "1|30" does not.
    return std::none_of(kNoRewardMarks.begin(), kNoRewardMarks.end(),
                        [reply](std::string_view mark) { return reply.find(mark) != std::string_view::npos; });
}

}  // namespace game
