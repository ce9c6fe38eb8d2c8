/*
 * Holds exclusion patterns parsed from text and answers whether a library file name matches one of
 * them.
 */
#include "build/bundle/BundleExclusions.h"

#include <fnmatch.h>

#include "build/bundle/ExcludeListText.h"

namespace vexil {

BundleExclusions BundleExclusions::Parse(std::string_view text) {
    BundleExclusions list;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Each line is cut at '#' and then trimmed: "  libGL.so.*  # driver\r" becomes
        // "libGL.so.*", and a line left empty is skipped.
        line = line.substr(0, line.find('#'));
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos) continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        list.patterns_.emplace_back(line);
    }
    return list;
}

const BundleExclusions& BundleExclusions::Default() {
    static const BundleExclusions list = Parse(ExcludeListText());
    return list;
}

bool BundleExclusions::excludes(std::string_view soname) const {
    const std::string name(soname);
    for (const std::string& pattern : patterns_)
        if (::fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    return false;
}

}  // namespace vexil
