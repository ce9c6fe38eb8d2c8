#pragma once
// BundleExclusions: the libraries a saver's bundle leaves to the system it runs on (the C
// library, the graphics driver, the X client core, fonts, sound, ...), read from a list
// with one file name or shell pattern per line.

#include <string>
#include <string_view>
#include <vector>

namespace vexil {

class BundleExclusions {
  public:
    // The list in `text`: one name or pattern per line, '#' starts a comment, blanks
    // around a name do not count.
    static BundleExclusions Parse(std::string_view text);
    // The list the build uses (the data file "excludelist" beside this code).
    static const BundleExclusions& Default();

    bool excludes(std::string_view soname) const;
    const std::vector<std::string>& patterns() const { return patterns_; }

  private:
    std::vector<std::string> patterns_;
};

}  // namespace vexil
