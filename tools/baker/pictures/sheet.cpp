/*
 * Cuts a sheet into self-contained pictures, once for each variant of the sheet. A Scope collects
 * the parts and rules that one variant can reach, and a Gatherer starts from a picture's shapes
 * and follows links and classes through that scope until nothing new turns up. Text is filled in
 * for the variant before it is searched, so ids, classes and links may differ between variants.
 * Links to whole pictures are left as they are, to be resolved after all sheets are cut.
 */
#include "pictures/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "pictures/borrowing.h"
#include "pictures/variant.h"
#include "source_error.h"
#include "words.h"

namespace baker {
namespace {

/// What stands between each `opening` and the next of the `closers`.
std::vector<std::string> Between(std::string_view text, std::string_view opening, std::string_view closers) {
    std::vector<std::string> found;
    for (size_t start = text.find(opening); start != std::string_view::npos; start = text.find(opening, start)) {
        start += opening.size();
        // Without a closer this runs to the end of the text. The next search starts right after
        // the opening, so a character can close one item and open another: .a.b gives a and b.
        found.emplace_back(text.substr(start, text.find_first_of(closers, start) - start));
    }
    return found;
}

template <size_t Count>
std::array<double, Count> ToNumbers(const std::vector<std::string>& words, std::string_view what) {
    if (words.size() != Count) throw Malformed(fmt::format("{} needs {} numbers", what, Count));
    std::array<double, Count> numbers{};
    std::transform(words.begin(), words.end(), numbers.begin(), ToNumber);
    return numbers;
}

void ReadMarks(const std::string& text, Picture& picture) {
    for (const std::string& mark : Split(text, ';')) {
        const auto words = Words(mark);
        if (words.empty()) continue;
        // In "hand 12 -30 90; foot 0 5 0" each part is a name and three numbers. A repeated name
        // replaces the earlier mark.
        picture.marks[words[0]] = ToNumbers<3>({words.begin() + 1, words.end()}, "the mark " + words[0]);
    }
}

void ReadSetting(const std::string& name, const std::string& value, Picture& picture) {
    if (name == "data-sprite") {
        CheckAssetName(value);
        picture.name = value;
    } else if (name == "data-box") {
        const auto box = ToNumbers<4>(Words(value), name);
        picture.box = Box{box[0], box[1], box[2], box[3]};
    } else if (name == "data-fit") {
        picture.fit = ToNumber(value);
    } else if (name == "data-slice") {
        picture.slice = ToNumbers<4>(Words(value), name);
    } else if (name == "data-density") {
        picture.density = ToNumber(value);
        if (picture.density <= 0) throw Malformed("data-density must be above 0");
    } else if (name == "data-marks") {
        ReadMarks(value, picture);
    } else if (name.starts_with("data-")) {
        // Other attributes are ignored, but an unknown data- name is refused so that a misspelt
        // setting does not pass unnoticed.
        throw Malformed("unknown attribute " + name);
    }
}

/// The parts and rules in reach of one row of a sheet.
struct Scope {
    const Variant& variant;
    std::map<std::string, const SvgElement*> parts;
    std::vector<const StyleRule*> rules;

    Scope(const Variant& row, const std::vector<const SvgFile*>& files) : variant(row) {
        for (const SvgFile* file : files) {
            for (const SvgElement& part : file->parts) {
                // A later file replaces an earlier part with the same id, so the order of `files`
                // decides who wins. Only pointers are stored, so the files must outlive the scope.
                parts[Blame(part.file, part.line, [&] { return row.Fill(part.attributes.at("id")); })] = &part;
            }
            for (const StyleRule& rule : file->rules) rules.push_back(&rule);
        }
    }
};

/// Gathers what one picture uses and nothing else: it renders sooner, and a change to a part touches only its users.
class Gatherer {
public:
    explicit Gatherer(const Scope& scope) : mScope(scope), mRules(scope.rules.size()) {}

    std::string MarkupOf(const SvgElement& picture) {
        // The shapes come first, since they supply the classes by which rules are chosen. `mDefs`
        // is complete only after the last round of rules.
        const std::string shapes = Take(picture);
        while (TakeRules()) continue;
        return fmt::format("<style>{}</style><defs>{}</defs>{}", fmt::join(mRules, ""), mDefs, shapes);
    }

private:
    std::string Take(const SvgElement& element) {
        return Blame(element.file, element.line, [&] {
            std::string markup = mScope.variant.Fill(element.markup);
            // Ids are noted before any link is followed. Two parts that link to each other
            // therefore end the recursion, as the second finds the first already taken.
            for (const std::string& id : Between(markup, " id=\"", "\"")) mIds.insert(id);
            for (const std::string& list : Between(markup, " class=\"", "\"")) {
                for (const std::string& name : Words(list)) mClasses.insert(name);
            }
            for (const std::string& link : Between(markup, " href=\"", "\"")) Follow(link);
            for (const std::string& link : Between(markup, "url(", ")")) Follow(link);
            return markup;
        });
    }

    void Follow(const std::string& link) {
        if (link.starts_with(kPictureLink)) return;
        const std::string id = link.starts_with('#') ? link.substr(1) : "";
        if (mIds.contains(id)) return;
        const auto part = mScope.parts.find(id);
        if (part == mScope.parts.end()) throw Malformed("nothing in reach has the id \"" + link + "\"");
        const std::string markup = Take(*part->second);
        // Take has by now added the parts that this one links to, so they stand before it.
        mDefs += markup;
    }

    /// A rule can bring in a part with further classes, so this is repeated until it finds nothing more.
    bool TakeRules() {
        bool found = false;
        for (size_t index = 0; index < mRules.size(); ++index) {
            const StyleRule& rule = *mScope.rules[index];
            // A rule that was taken is never empty, as it has at least its braces. So each is
            // taken once, and the repetition ends.
            if (!mRules[index].empty() || !MayApply(rule.selector)) continue;
            Blame(rule.file, rule.line, [&] {
                mRules[index] = rule.selector + "{" + mScope.variant.Fill(rule.declarations) + "}";
                for (const std::string& link : Between(mRules[index], "url(", ")")) Follow(link);
            });
            found = true;
        }
        return found;
    }

    // Asks only whether the classes of some alternative have all been seen, not how elements are
    // nested, so it may take a rule too many. For ".hand.left, .foot" it wants hand and left, or
    // foot. An alternative without classes, such as path, always passes.
    bool MayApply(const std::string& selector) const {
        const auto alternatives = Split(selector, ',');
        return std::any_of(alternatives.begin(), alternatives.end(), [&](const std::string& alternative) {
            const auto classes = Between(alternative, ".", " .>+~:[#");
            return std::all_of(classes.begin(), classes.end(), [&](const auto& c) { return mClasses.contains(c); });
        });
    }

    // Held by reference, so the scope must outlive the gatherer.
    const Scope& mScope;
    std::set<std::string> mIds;
    std::set<std::string> mClasses;
    /// In the scope's order, which decides between rival rules; empty where a rule is not needed.
    std::vector<std::string> mRules;
    std::string mDefs;
};

Picture Cut(const SvgElement& element, const Scope& scope) {
    Picture picture{.file = element.file, .line = element.line};
    Blame(element.file, element.line, [&] {
        // Settings are read before the markup is gathered, because the error below needs the
        // picture's name.
        for (const auto& item : element.attributes) ReadSetting(item.first, scope.variant.Fill(item.second), picture);
    });
    try {
        picture.markup = Gatherer(scope).MarkupOf(element);
    } catch (const SourceError& error) {
        // The fault may lie in a library part, whose place alone would not tell which picture
        // wanted it.
        throw std::runtime_error(fmt::format("{} (needed by {})", error.what(), picture.name));
    }
    return picture;
}

}  // namespace

std::vector<Picture> CutSheet(const Path& sheet, std::vector<const SvgFile*> libraries) {
    const SvgFile source = SvgFile::Read(sheet);
    // The sheet goes last, so its own ids win over those of the libraries.
    libraries.push_back(&source);

    std::vector<Picture> pictures;
    for (const Variant& variant : Variant::OfSheet(sheet)) {
        const Scope scope(variant, libraries);
        // Every variant yields every picture: 3 variants of a sheet with 4 pictures give 12.
        for (const SvgElement& element : source.pictures) pictures.push_back(Cut(element, scope));
    }
    return pictures;
}

}  // namespace baker
