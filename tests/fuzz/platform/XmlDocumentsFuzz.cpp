// The XML documents that come from the server (the remote configuration, the news, the catalogues of
// tables, decks and games, the locations menu and each location), read whole through every reader that
// the game uses for them: the parsed tree with its paths, the element walk, the raw texts and the
// catalogue lists.

#include "economy/CatalogueXml.h"
#include "economy/LocationInfo.h"
#include "fuzz/FuzzInput.h"
#include "platform/XmlDocument.h"
#include "platform/XmlElementReader.h"

using namespace spades;

namespace {

// Paths of the kinds that the game's readers ask for.
constexpr std::string_view kPaths[] = {
    "Valkrin/ticker/tickerMsg", "/Valkrin/Tutorial", "root/Valkrin/location", "location/@xml", "//item", "*"};
constexpr std::string_view kLists[] = {"StoreTableList", "StoreDeckList", "StoreAvatarList",
                                       "StoreNameplateList", "StoreFrameList"};
// Nested elements are walked only so deep: the parser's own limit keeps documents shallower still.
constexpr int kDeepestWalk = 128;

void Walk(const platform::XmlNode& node, int depth) {
    (void)node.Name();
    (void)node.Text();
    (void)node.InnerText();
    (void)node.OwnText();
    for (const auto& [name, value] : node.Attributes()) {
        fuzz::Require(node.Attribute(name).has_value(), "every attribute listed can be read by its name");
    }
    if (depth < kDeepestWalk) {
        for (const platform::XmlNode& child : node.Children()) {
            Walk(child, depth + 1);
        }
    }
}

void WalkRaw(const RawXml::Element& element, int depth) {
    (void)element.Name();
    (void)element.Text();
    if (depth < kDeepestWalk) {
        for (const RawXml::Element& child : element.Elements()) {
            WalkRaw(child, depth + 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (auto document = platform::XmlDocument::Parse(text)) {
        Walk(document->Document(), 0);
        for (std::string_view path : kPaths) {
            (void)document->Select(path);
            (void)document->Value(path);
        }
    }
    if (auto reader = platform::XmlElementReader::Open(text)) {
        while (reader->Next()) {
            (void)reader->Name();
            (void)reader->Text();
            (void)reader->Depth();
        }
    }
    if (auto catalogue = CatalogueXml::Parse(text)) {
        WalkRaw(catalogue->Root(), 0);
        for (std::string_view list : kLists) {
            (void)catalogue->List(list);
        }
    }
    (void)LocationInfo::Read(text);
    return 0;
}
