/*
 * Parses one SVG file with libxml2 and copies its pictures, its elements with ids and its style
 * rules out of the tree. Parse yields the document or throws a SourceError; a Reader then walks
 * the elements below the root, parents before children, and gathers all three lists in one result.
 * What it keeps are copies, so the result outlives the document.
 */
#include "pictures/svg_file.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <memory>
#include <mutex>
#include <set>

#include "source_error.h"
#include "words.h"

namespace baker {
namespace {

// libxml2 uses null for absent text, and a string_view must not be built from null.
std::string_view View(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Covers text and double-quoted attribute values, the two places where MarkupOf uses it. The
// parser has decoded the entities, so they have to be put back.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

/// Prefixes are dropped, which turns `xlink:href` into `href`.
std::map<std::string, std::string> AttributesOf(const xmlNode& node) {
    std::map<std::string, std::string> attributes;
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        // If two attributes share a name once the prefix is gone, emplace keeps the first. An
        // empty value may have no child node.
        attributes.emplace(View(attribute->name), attribute->children ? View(attribute->children->content) : "");
    }
    return attributes;
}

/// Leaves out comments and layout, so that editing them bakes nothing again.
std::string MarkupOf(const xmlNode& node) {
    if (node.type == XML_TEXT_NODE && !xmlIsBlankNode(&node)) return Escaped(View(node.content));
    // Style elements are dropped from the markup because Collect stores their rules separately.
    if (node.type != XML_ELEMENT_NODE || View(node.name) == "style") return "";

    std::string markup = fmt::format("<{}", View(node.name));
    // The map is sorted by name, so reordering attributes in the source leaves the markup
    // unchanged.
    for (const auto& [name, value] : AttributesOf(node)) markup += fmt::format(" {}=\"{}\"", name, Escaped(value));
    markup += '>';
    for (const xmlNode* child = node.children; child; child = child->next) markup += MarkupOf(*child);
    return markup + fmt::format("</{}>", View(node.name));
}

std::string StyleTextOf(const xmlNode& style) {
    std::string text;
    for (const xmlNode* child = style.children; child; child = child->next) {
        if (child->type != XML_COMMENT_NODE) text += View(child->content);
    }
    for (size_t start = text.find("/*"); start != std::string::npos; start = text.find("/*", start)) {
        const size_t end = text.find("*/", start);
        if (end == std::string::npos) throw Malformed("a comment in the style is not closed");
        text.erase(start, end + 2 - start);
    }
    return text;
}

class Reader {
public:
    explicit Reader(Path file) : mFile(std::move(file)) {}

    SvgFile Read(const xmlNode& root) {
        // The root itself is not visited, so an id on it makes no part.
        for (const xmlNode* child = root.children; child; child = child->next) Visit(*child, true);
        return std::move(mResult);
    }

private:
    void Visit(const xmlNode& node, bool isChildOfRoot) {
        if (node.type != XML_ELEMENT_NODE) return;
        const long line = xmlGetLineNo(&node);
        Blame(mFile, line, [&] { Collect(node, line, isChildOfRoot); });
        // The children are visited outside Blame, so that an error is tied to the line of the
        // element that caused it and not to its parent's.
        for (const xmlNode* child = node.children; child; child = child->next) Visit(*child, false);
    }

    void Collect(const xmlNode& node, long line, bool isChildOfRoot) {
        if (View(node.name) == "text") throw Malformed("words belong in the text tables, not in a picture");
        if (View(node.name) == "style") CollectRules(StyleTextOf(node), line);

        const auto attributes = AttributesOf(node);
        if (attributes.contains("data-sprite")) {
            if (!isChildOfRoot) throw Malformed("a picture must be a direct child of the root");
            mResult.pictures.push_back({mFile, line, attributes, MarkupOf(node)});
        }
        // This is no alternative to the branch above: a picture that has an id is listed as a part
        // as well.
        if (const auto id = attributes.find("id"); id != attributes.end()) {
            if (!mIds.insert(id->second).second) throw Malformed("the id \"" + id->second + "\" is used twice");
            mResult.parts.push_back({mFile, line, attributes, MarkupOf(node)});
        }
    }

    /// Counts braces, since placeholders bring their own.
    void CollectRules(std::string_view text, long line) {
        int depth = 0;
        std::string rule;
        for (const char letter : text) {
            rule += letter;
            if (letter == '{') ++depth;
            // The depth falls only at a closing brace, and a rule ends when it is back at 0. For
            // ".a { fill: {{tone}} }" it runs 1, 2, 3, 2, 1, 0, which makes one rule.
            if (letter != '}' || --depth != 0) continue;
            const size_t brace = rule.find('{');
            const auto selector = fmt::format("{}", fmt::join(Words(rule.substr(0, brace)), " "));
            // Cuts off the outer braces. The line is that of the style element, so all rules of
            // one element share it.
            mResult.rules.push_back({mFile, line, selector, rule.substr(brace + 1, rule.size() - brace - 2)});
            rule.clear();
        }
        if (!Words(rule).empty()) throw Malformed("the braces of the style do not match");
    }

    Path mFile;
    SvgFile mResult;
    std::set<std::string> mIds;
};

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Never returns null: a file that gives no document ends in a SourceError.
Document Parse(const Path& file) {
    static std::once_flag started;
    std::call_once(started, xmlInitParser);

    // The first complaint is the one that helps; the others follow from it.
    struct Complaint {
        long line = 1;
        std::string reason;
    } first;
    const std::string text = ReadFile(file);
    xmlSetStructuredErrorFunc(&first, [](void* context, auto* error) {
        auto& complaint = *static_cast<Complaint*>(context);
        // Warnings and recoverable errors are passed over, and once a reason is set, later errors
        // leave it alone.
        if (complaint.reason.empty() && error->level == XML_ERR_FATAL) complaint = {error->line, error->message};
    });
    Document document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET),
                      xmlFreeDoc);
    // The handler points at `first`, a local variable, so it must be gone before this function
    // returns.
    xmlSetStructuredErrorFunc(nullptr, nullptr);

    if (document) return document;
    // Only the first line of the message is kept, since libxml2 ends its messages with a line
    // break.
    throw SourceError(file, first.line, first.reason.empty() ? "holds no SVG" : Split(first.reason, '\n').front());
}

}  // namespace

SvgFile SvgFile::Read(const Path& file) {
    const Document document = Parse(file);
    return Reader(file).Read(*xmlDocGetRootElement(document.get()));
}

}  // namespace baker
