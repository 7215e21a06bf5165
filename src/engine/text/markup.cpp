/*
 * Splits a text with colour tags into plain bytes and a list of runs that say where each colour
 * begins. ReadMarkup walks from the front and asks TakeOpeningTag at each byte whether a tag
 * starts there; a tag adds a run, and anything else moves one byte into the plain text. A stack of
 * colours lets a closing tag bring back the colour around it.
 */
#include "engine/text/markup.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr std::pair<std::string_view, std::uint32_t> kNamedTags[] = {{"<color=red>", 0xff0000},
                                                                     {"<color=cyan>", 0x00ffff}};

/// Takes an opening tag off the front of a text, if it starts with one.
std::optional<Colour> TakeOpeningTag(std::string_view& text) {
    for (const auto& [tag, rgb] : kNamedTags) {
        if (!text.starts_with(tag)) continue;
        text.remove_prefix(tag.size());
        return Colour::Rgb(rgb);
    }
    if (!text.starts_with(kOpen)) return {};
    const char* first = text.data() + kOpen.size();
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    const char* last = std::from_chars(first, end, value, 16).ptr;
    const auto digits = last - first;
    // Nothing is taken off the text until the whole tag has been checked, so a malformed one such
    // as `<color=#12>` stays as letters.
    if ((digits != 6 && digits != 8) || last == end || *last != '>') return {};
    text.remove_prefix(last + 1 - text.data());
    // Eight digits end in the opacity: ff000080 gives ff0000 at 128 / 255, about 0.5.
    return digits == 6 ? Colour::Rgb(value) : Colour::Rgb(value >> 8, static_cast<float>(value & 0xff) / 255);
}

}  // namespace

MarkedText ReadMarkup(std::string_view text) {
    MarkedText marked;
    // The first entry stands for the label's own colour and is not popped, so back() is valid at
    // every tag.
    std::vector<std::optional<Colour>> colours(1);
    while (!text.empty()) {
        if (const std::optional<Colour> colour = TakeOpeningTag(text)) {
            colours.push_back(colour);
        } else if (colours.size() > 1 && text.starts_with(kClose)) {
            colours.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            marked.plain += text.front();
            text.remove_prefix(1);
            continue;
        }
        marked.runs.push_back({marked.plain.size(), colours.back()});
    }
    return marked;
}

}  // namespace engine
