#pragma once

#include <optional>

#include "core/prelude.h"

// The replies of the cross-promotion service. Nothing in them is trusted.

namespace game {

/// One partner game.
struct adItem {
    std::string Name;
    std::string AppKey;
    /// Empty if the service gave no name that is safe to keep a file under.
    std::string IconName;
    std::string Introduce;
    int a_Reward = 0;
    Sprite Texture;

    /// Reads "Name&AppKey&IconName&Introduce&Reward"; nothing if the row is malformed. The name and the blurb lose
    /// what would steer or hide their letters.
    static std::optional<adItem> Parse(std::string_view row);
};

std::string_view Trimmed(std::string_view text);
/// Cuts a text after so many characters, and marks the cut.
std::string Shortened(std::string_view text, int mostCharacters);

/// The status of a reply that leaves the list as it is.
inline constexpr std::string_view kRefusal = "0";

/// Something follows the reply's status.
bool HasContent(std::string_view reply);
/// A list may have no partners, or be refused; any other lone word is no list.
bool IsList(std::string_view reply);
/// The first is the status.
std::vector<std::string_view> FieldsOf(std::string_view reply);
/// The well-formed partners among the fields, in order, as many as a list can show.
std::vector<adItem> PartnersIn(const std::vector<std::string_view>& fields);
bool GrantsReward(std::string_view reply);

}  // namespace game
