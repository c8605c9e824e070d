// Feeds arbitrary bytes to the save-file reader and to every record decoder. Any crash, sanitizer
// report or broken promise below is a bug: bad files must come back as error values.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "persistence/nrbf_reader.h"
#include "persistence/save_records.h"

using namespace persistence;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    ReadResult r = readStream(bytes);
    if (!r.ok() && r.error().offset > size) std::abort(); // an error points inside the file
    const Object* root = r.rootObject();
    if (!root) return 0;
    const SaveFileInfo* f = findSaveFileByClass(root->className());
    if (!f) return 0;
    std::vector<FieldValue> values, general;
    DecodeOutcome fast = f->decode(bytes, values);
    DecodeOutcome slow = f->decodeGeneral(bytes, general);
    // The straight-through path for our own layout agrees with the general reader, always.
    if (fast.status != slow.status || fast.error.reason != slow.error.reason) std::abort();
    if (!fast.ok()) return 0;
    if (f->encode(values) != f->encode(general)) std::abort();
    // What decodes as a record must encode and decode again to the very same bytes.
    auto again = f->encode(values);
    std::vector<FieldValue> back;
    if (!f->decode(again, back).ok() || f->encode(back) != again) std::abort();
    return 0;
}
