// The preference file as the next start finds it: any bytes at all, from a half-written or damaged disk.
// Whatever is read from it is written back whole by the next save, and reads again the same.

#include "data/PrefsFile.h"
#include "data/PrefsText.h"
#include "fuzz/FuzzInput.h"

using namespace spades;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PrefsFile::Contents contents = PrefsFile::Decode(fuzz::Text(data, size));
    const PrefsText::Parsed parsed = PrefsText::Deserialize(contents.text);

    const std::string saved = PrefsText::Serialize(parsed.table);
    const PrefsText::Parsed reread = PrefsText::Deserialize(PrefsFile::Decode(PrefsFile::Encode(saved)).text);
    fuzz::Require(reread.problems.empty(), "a saved table reads back without a damaged entry");
    fuzz::Require(PrefsText::Serialize(reread.table) == saved, "a saved table reads back as it was");
    return 0;
}
