// The class list a teacher (or a pupil, in a folder every account can write) leaves in the
// class folder: whatever its bytes, it parses, every name leads back to its own pupil, and
// what is written reads back the same.
#include "fuzz_support.h"

#include "core/class_list.h"

using namespace zentaro::classview;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ClassList list = ClassList::parse(text);

    // No two pupils share a name, and each name or other name finds its pupil.
    for (std::size_t i = 0; i < list.pupils().size(); ++i) {
        const ClassPupil& p = list.pupils()[i];
        FUZZ_CHECK(!p.name.empty());
        FUZZ_CHECK(list.find(p.name) == i);
        for (const std::string& other : p.other_names) FUZZ_CHECK(list.find(other) == i);
    }

    // The file written is read back as the same list, and writing it again changes nothing.
    const std::string written = list.serialize();
    const ClassList back = ClassList::parse(written);
    FUZZ_CHECK(back.serialize() == written);
    FUZZ_CHECK(back.pupils().size() == list.pupils().size());

    // Pasting the text into an empty list adds each pupil once.
    ClassList pasted;
    const int added = pasted.paste(written);
    FUZZ_CHECK(added == static_cast<int>(list.pupils().size()));
    FUZZ_CHECK(pasted.serialize() == written);
    return 0;
}
