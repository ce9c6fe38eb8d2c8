// Programs and libraries as the bundler and the setup's library check read them: the
// dynamic section (needed libraries, soname, search paths) of any bytes. Either a
// complete reading or an ElfError; every name it gives is text that was in the input.

#include <string>
#include <string_view>

#include "Contract.h"
#include "platform/ElfDynamic.h"

using namespace vexil;

namespace {

void requireFromInput(std::string_view input, const std::string& name) {
    fuzz::Require(name.find('\0') == std::string::npos, "a name holds a NUL");
    fuzz::Require(name.empty() || input.find(name) != std::string_view::npos,
                  "a name that is not in the input");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    ElfDynamic elf;
    try {
        elf = ReadElfDynamic(input);
    } catch (const ElfError&) {
        return 0;
    }
    for (const std::string& name : elf.needed) requireFromInput(input, name);
    for (const std::string& part : elf.runpath) requireFromInput(input, part);
    for (const std::string& part : elf.rpath) requireFromInput(input, part);
    requireFromInput(input, elf.soname);
    return 0;
}
