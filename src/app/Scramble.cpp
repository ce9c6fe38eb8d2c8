#include "app/Scramble.h"

#include "platform/AtomicFile.h"

namespace vexil {

void ScrambleBytes(std::span<uint8_t> bytes) {
    for (uint8_t& byte : bytes) byte = ScrambleByte(byte);
}

bool ScrambleFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::optional<std::string> bytes = ReadWholeFile(source);
    if (!bytes) throw ScrambleError("cannot read " + source.string());
    ScrambleBytes({reinterpret_cast<uint8_t*>(bytes->data()), bytes->size()});
    return WriteFileAtomically(target, *bytes);
}

}  // namespace vexil
