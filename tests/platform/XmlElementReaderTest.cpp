/*
 * Tests the forward-only element reader: Open takes the whole text or fails with a reason, and
 * each Next then moves to the following element in document order. The name, depth, text and
 * attributes always belong to the current element, so the first test records them as one string
 * per step.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/XmlElementReader.h"

namespace platform {
namespace {

TEST(XmlElementReaderTest, WalksElementsInDocumentOrderWithDepthAttributesAndText) {
    constexpr std::string_view kCatalogue = R"(<Valkrin>
  <StoreTableList>
    <Table kind="coins"><Filename>room2</Filename><Name> Green &amp; Gold </Name></Table>
    <Table><Filename>room3</Filename><!-- retired --><IsVIP>True</IsVIP></Table>
  </StoreTableList>
</Valkrin>)";
    Result<XmlElementReader> reader = XmlElementReader::Open(kCatalogue);
    ASSERT_TRUE(reader.Ok()) << reader.Error();
    std::vector<std::string> seen;
    while (reader->Next()) {
        // Depth counts from 0 at the root. Text is trimmed and unescaped, and it is empty for
        // Table, whose content is child elements. A missing "kind" is written as "-".
        seen.push_back(fmt::format("{} {} [{}] {}", reader->Depth(), reader->Name(), reader->Text(),
                                   reader->Attribute("kind").value_or("-")));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "0 Valkrin [] -",
                        "1 StoreTableList [] -",
                        "2 Table [] coins",
                        "3 Filename [room2] -",
                        "3 Name [Green & Gold] -",
                        "2 Table [] -",
                        "3 Filename [room3] -",
                        "3 IsVIP [True] -",
                    }));
    // Once the end is reached, a further call keeps returning false instead of starting over.
    EXPECT_FALSE(reader->Next());
}

TEST(XmlElementReaderTest, MalformedOrOversizedInputFailsToOpen) {
    // Broken input is found by Open and not halfway through a walk, so a reader that opened can be
    // read to its end. The last text is refused because XML 1.0 does not allow character 1, even
    // as a reference.
    for (const std::string_view text : {"", "<Valkrin><StoreTableList></Valkrin>", "<a>&#1;</a>"}) {
        const Result<XmlElementReader> reader = XmlElementReader::Open(text);
        EXPECT_FALSE(reader.Ok()) << text;
        EXPECT_FALSE(reader.Error().empty()) << text;
    }
    // The text is 28 bytes long, well-formed and over the limit of 10, so size alone makes it
    // fail.
    EXPECT_FALSE(XmlElementReader::Open("<Valkrin>catalogue</Valkrin>", {.bytes = 10}).Ok());
}

}  // namespace
}  // namespace platform
