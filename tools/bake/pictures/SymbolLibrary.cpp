/*
 * Gathers reusable SVG elements from folders and adds to a document those it refers to. Each
 * element is kept as text under every id found in it, and references are followed from one
 * definition to the next until none is open. The work is done by searching text, not on parsed
 * trees.
 */
#include "bake/pictures/SymbolLibrary.h"

#include <pugixml.hpp>

#include <sstream>

namespace bake {

namespace {

// The leading space keeps attributes such as data-id from matching.
constexpr std::string_view ID = " id=\"";

void collect(pugi::xml_node parent, std::multimap<std::string, std::string>& definitions) {
    for (const pugi::xml_node node : parent.children()) {
        if (node.name() == std::string_view("defs")) {
            // Opened up, so that a document receives single definitions instead of the whole
            // block.
            collect(node, definitions);
            continue;
        }
        std::ostringstream text;
        node.print(text, "", pugi::format_raw);
        // Ids deeper inside count too: a reference to a gradient within a group brings the whole
        // group along.
        for (const std::string& id : textsAfter(text.view(), ID)) {
            // A multimap keeps duplicates, which complete() reports only when such an id is really
            // wanted.
            definitions.emplace(id, text.str());
        }
    }
}

} // namespace

SymbolLibrary::SymbolLibrary(const std::vector<Path>& folders) {
    for (const Path& folder : folders) {
        for (const Path& file : std::filesystem::directory_iterator(folder)) {
            if (file.extension() != ".svg") {
                continue;
            }
            pugi::xml_document document;
            if (const auto result = document.load_file(file.c_str()); !result) {
                throw ContentError(file, "byte " + std::to_string(result.offset), result.description());
            }
            collect(document.document_element(), definitions);
        }
    }
}

std::string SymbolLibrary::complete(std::string svg) const {
    std::set<std::string> defined;
    std::vector<std::string> wanted;
    const auto scan = [&](std::string_view text) {
        for (const std::string& id : textsAfter(text, ID)) {
            defined.insert(id);
        }
        for (const char* reference : {"url(#", "href=\"#"}) {
            for (const std::string& id : textsAfter(text, reference)) {
                wanted.push_back(id);
            }
        }
    };

    std::string used;
    // If the document uses #a and the definition of #a uses #b, scanning the first puts #b on the
    // list, and both are added. Scanning also marks ids as defined, so nothing is added twice and
    // circular references come to an end.
    for (scan(svg); !wanted.empty();) {
        const std::string id = wanted.back();
        wanted.pop_back();
        if (defined.contains(id)) {
            continue;
        }
        if (const size_t count = definitions.count(id); count != 1) {
            throw std::runtime_error("#" + id + (count == 0 ? " is defined nowhere" : " is shared more than once"));
        }
        const std::string& definition = definitions.find(id)->second;
        used += definition;
        scan(definition);
    }

    // The last closing tag is the document's own, even if other <svg> elements are nested in it.
    const size_t end = svg.rfind("</svg>");
    if (end == std::string::npos) {
        throw std::runtime_error("it is not an SVG document");
    }
    return svg.insert(end, "<defs>" + used + "</defs>");
}

std::vector<std::string> textsAfter(std::string_view svg, std::string_view before) {
    std::vector<std::string> texts;
    for (size_t at = svg.find(before); at != std::string_view::npos; at = svg.find(before, at)) {
        at += before.size();
        // Ends at a quote or a bracket, whichever comes first: url(#glow) gives "glow",
        // href="#leaf" gives "leaf". With neither, the text runs to the end.
        texts.emplace_back(svg.substr(at, svg.find_first_of("\")", at) - at));
    }
    return texts;
}

} // namespace bake
