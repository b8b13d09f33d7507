/*
 * Exercises the XML document from three sides: path queries, walking nodes by hand, and the
 * refusal of bad input. The good cases share two sample documents and go through Parsed, which
 * takes the document out of its Result; the bad ones call Parse directly and look for a telling
 * piece of the error text. Together they fix the rules for trimming, escapes and limits that
 * callers can rely on.
 */
#include <gtest/gtest.h>

#include "platform/XmlDocument.h"

namespace platform {
namespace {

constexpr std::string_view kConfiguration = R"(<?xml version="1.0" encoding="utf-8"?>
<Valkrin>
  <ticker>
    <tickerMsg>  Welcome to the table  </tickerMsg>
    <tickerMsg>Bags &amp; books</tickerMsg>
  </ticker>
  <MultiplayerFreezeWaitTime> 90 </MultiplayerFreezeWaitTime>
  <Tutorial><HowToPlayUrl>https://example.org/play?a=1&amp;b=2</HowToPlayUrl></Tutorial>
  <directAd kind="banner"><imageUrl>https://example.org/ad.png</imageUrl></directAd>
</Valkrin>)";

// The outermost element here is root, so the path "/Valkrin" finds nothing in it, while
// "root/Valkrin/location" finds both locations.
constexpr std::string_view kLocationsMenu = R"(<root><Valkrin>
  <location xml="https://example.org/l0.xml"/>
  <location xml="https://example.org/l1.xml"/>
</Valkrin></root>)";

// Builds elements nested to the given depth: Nested(2) is "<a><a></a></a>". Each level costs seven
// bytes, which matters where a byte limit applies too.
std::string Nested(int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) {
        text += "<a>";
    }
    for (int i = 0; i < levels; ++i) {
        text += "</a>";
    }
    return text;
}

XmlDocument Parsed(std::string_view text) {
    Result<XmlDocument> document = XmlDocument::Parse(text);
    EXPECT_TRUE(document.Ok()) << document.Error();
    return std::move(document).Value();
}

TEST(XmlDocumentTest, PathQueriesFindElementsAttributesAndTexts) {
    const XmlDocument configuration = Parsed(kConfiguration);
    const XmlDocument menu = Parsed(kLocationsMenu);
    // A path may start with or without a slash, and "@" selects an attribute. When several
    // elements match, Value takes the first in document order. A path with broken syntax yields
    // nullopt, the same as one that matches nothing.
    struct Case {
        const XmlDocument& document;
        const char* path;
        std::optional<std::string> value;
    } cases[] = {
        {configuration, "/Valkrin/MultiplayerFreezeWaitTime", "90"},
        {configuration, "Valkrin/ticker/tickerMsg", "Welcome to the table"},
        {configuration, "/Valkrin/Tutorial/HowToPlayUrl", "https://example.org/play?a=1&b=2"},
        {configuration, "/Valkrin/directAd/@kind", "banner"},
        {configuration, "/Valkrin/directAd/contentUrl", std::nullopt},
        {configuration, "/Valkrin/[", std::nullopt},
        {menu, "root/Valkrin/location/@xml", "https://example.org/l0.xml"},
        {menu, "/Valkrin", std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.document.Value(test.path), test.value) << test.path;
    }

    const std::vector<XmlNode> messages = configuration.Select("/Valkrin/ticker/tickerMsg");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].Text(), "Bags & books");
    // Text and InnerText differ in blanks: Text trims both ends, as the "90" above shows, while
    // InnerText returns them as written.
    EXPECT_EQ(messages[0].InnerText(), "  Welcome to the table  ");
    EXPECT_EQ(menu.Select("root/Valkrin/location").size(), 2u);
    EXPECT_TRUE(configuration.Select("/Valkrin/[").empty());
}

TEST(XmlDocumentTest, NodesReadChildrenByNameAndInOrder) {
    const XmlDocument configuration = Parsed(kConfiguration);
    const XmlNode root = configuration.Root();
    EXPECT_EQ(root.Name(), "Valkrin");
    std::vector<std::string> names;
    for (const XmlNode& child : root.Children()) {
        names.push_back(child.Name());
    }
    // Children holds elements only; the line breaks and indentation between them do not appear as
    // nodes.
    EXPECT_EQ(names,
              (std::vector<std::string>{"ticker", "MultiplayerFreezeWaitTime", "Tutorial", "directAd"}));
    const std::optional<XmlNode> ad = root.Child("directAd");
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->Attribute("kind"), "banner");
    EXPECT_EQ(ad->Attribute("size"), std::nullopt);
    EXPECT_EQ(ad->Child("imageUrl")->Text(), "https://example.org/ad.png");
    EXPECT_EQ(root.Child("News"), std::nullopt);
    // A node keeps its document alive.
    const XmlNode ticker = Parsed(kConfiguration).Root().Children().front();
    // The document that Parsed returned was a temporary and is gone by now, so this read works
    // only because the node shares ownership of what it points into.
    EXPECT_EQ(ticker.Children().size(), 2u);
}

TEST(XmlDocumentTest, EscapesAreDecodedToPlainText) {
    // The five predefined entities and the numeric references are decoded, for example &#65; to A
    // and &#x42; to B. &nbsp; is not predefined in XML and stays as written, and so does the &amp;
    // inside CDATA, where escapes have no meaning.
    const XmlDocument document = Parsed(
        R"(<a title="Q&amp;A &#x263A;">x &lt; y &gt; z &quot;&apos; &#65;&#x42;&#x1F0A1; &nbsp;<![CDATA[&amp;]]></a>)");
    EXPECT_EQ(document.Root().Text(), "x < y > z \"' AB\xF0\x9F\x82\xA1 &nbsp;&amp;");
    EXPECT_EQ(document.Root().Attribute("title"), "Q&A \xE2\x98\xBA");
}

// References that name no valid character fail and are quoted in the reason: NUL, a surrogate, and
// 0x110000, which is one past the last code point. The size row has 107 bytes against a limit of
// 64, and the depth row 65 levels against 64.
TEST(XmlDocumentTest, BadInputFailsWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        XmlLimits limits;
        const char* reason;
    } cases[] = {
        {"empty", "", {}, "not well-formed"},
        {"not XML", "ticker texts", {}, "not well-formed"},
        {"unclosed", "<Valkrin><ticker>", {}, "not well-formed"},
        {"mismatched", "<Valkrin></ticker>", {}, "not well-formed"},
        {"NUL reference", "<a>n&#0;ul</a>", {}, "&#0"},
        {"surrogate reference", "<a b='&#xD800;'/>", {}, "&#xD800"},
        {"unterminated reference", "<a>&#65</a>", {}, "&#65"},
        {"reference out of range", "<a>&#x110000;</a>", {}, "&#x110000"},
        {"too large", "<a>" + std::string(100, 'x') + "</a>", {.bytes = 64}, "larger than 64 bytes"},
        {"too deep", Nested(65), {.depth = 64}, "deeper than 64"},
        {"far too deep", Nested(200'000), {.bytes = 2'000'000}, "deeper than 64"},
    };
    for (const Case& test : cases) {
        const Result<XmlDocument> document = XmlDocument::Parse(test.text, test.limits);
        EXPECT_FALSE(document.Ok()) << test.name;
        EXPECT_NE(document.Error().find(test.reason), std::string::npos)
            << test.name << ": " << document.Error();
    }
}

}  // namespace
}  // namespace platform
