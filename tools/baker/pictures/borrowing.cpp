/*
 * Replaces links to whole pictures by links to copies placed inside the borrower. LendPictures
 * first sorts the pictures into lenders and borrowers, then rewrites the borrowers alone, so
 * lenders stay unchanged and the order of borrowers does not matter. Each copy is a group whose
 * inner ids and classes get the group's id as a prefix.
 */
#include "pictures/borrowing.h"

#include <fmt/format.h>

#include <map>
#include <regex>

#include "source_error.h"

namespace baker {
namespace {

/// Two sheets may mean different things by one id or class, so a borrowed picture gets names of its own.
std::string WithPrefixedNames(const std::string& markup, const std::string& prefix) {
    static const std::regex kId(R"( id="| href="#|url\(#)");
    static const std::regex kSelectorClass(R"(\.(?=[A-Za-z_]))");
    static const std::regex kClassList(R"( class="[^"]*)");
    // The leading dot demands a character before the space, so the space in front of class= itself
    // is passed over.
    static const std::regex kListedClass(R"(.[" ](?=[\w-]))");

    // $& stands for the matched text, so with the prefix loan0- the text url(#glow) becomes
    // url(#loan0-glow).
    const std::string prefixed = "$&" + prefix;
    const std::string linked = std::regex_replace(markup, kId, prefixed);
    // The markup must hold a </style>, as the code that cuts sheets writes it. Selectors are
    // changed only before it, since dots in later text need not begin a class.
    const size_t styleEnd = linked.find("</style>");
    std::string result = std::regex_replace(linked.substr(0, styleEnd), kSelectorClass, prefixed);

    auto rest = linked.begin() + static_cast<std::ptrdiff_t>(styleEnd);
    for (std::smatch list; std::regex_search(rest, linked.end(), list, kClassList); rest = list[0].second) {
        result += list.prefix().str() + std::regex_replace(list.str(), kListedClass, prefixed);
    }
    return result.append(rest, linked.end());
}

std::string MarkupWithLoans(const Picture& picture, const std::map<std::string, const Picture*>& lenders) {
    const std::string opening = fmt::format(" href=\"{}", kPictureLink);
    std::string markup = picture.markup;
    std::map<std::string, std::string> ids;
    std::string loans;
    for (size_t start = markup.find(opening); start != std::string::npos; start = markup.find(opening, start)) {
        const size_t nameStart = start + opening.size();
        const size_t end = markup.find('"', nameStart);
        const std::string name = markup.substr(nameStart, end - nameStart);
        const auto lender = lenders.find(name);
        if (lender == lenders.end()) {
            throw SourceError(picture.file, picture.line, name + " cannot be borrowed: it is not drawn, or it borrows");
        }
        // The number is taken before the insertion, so the first loan is loan0-. A picture
        // borrowed twice finds its entry again and is copied once.
        const auto [loan, isNew] = ids.emplace(name, fmt::format("loan{}-", ids.size()));
        const std::string& id = loan->second;
        if (isNew) loans += fmt::format("<g id=\"{}\">{}</g>", id, WithPrefixedNames(lender->second->markup, id));
        // The closing quote stays. The new text no longer matches `opening`, so the search can go
        // on from the same place.
        markup.replace(start, end - start, " href=\"#" + id);
    }
    return fmt::format("<defs>{}</defs>{}", loans, markup);
}

}  // namespace

void LendPictures(std::vector<Picture>& pictures) {
    std::map<std::string, const Picture*> lenders;
    std::vector<Picture*> borrowers;
    for (Picture& picture : pictures) {
        if (picture.markup.find(kPictureLink) == std::string::npos) {
            // These pointers hold because the vector is not resized while they are in use.
            lenders[picture.name] = &picture;
        } else {
            borrowers.push_back(&picture);
        }
    }
    for (Picture* borrower : borrowers) borrower->markup = MarkupWithLoans(*borrower, lenders);
}

}  // namespace baker
