/*
 * Decides which disk files a page opened from a local file may read. LocalPageRoot resolves that
 * page's folder once, and LocalFileAllowed checks each requested file against it after resolving
 * links.
 */
#include "media/web/LocalFiles.h"

#include <algorithm>
#include <system_error>

namespace vexil {

namespace fs = std::filesystem;

fs::path LocalPageRoot(const fs::path& page) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(fs::absolute(page, error), error);
    // Any failure gives an empty root, which LocalFileAllowed refuses.
    return error ? fs::path() : real.parent_path();
}

bool LocalFileAllowed(const fs::path& root, const fs::path& file) {
    if (root.empty() || !file.is_absolute()) return false;
    std::error_code error;
    const fs::path real = fs::weakly_canonical(file, error);
    if (error || fs::is_directory(real, error)) return false;
    // Inside the root: the root's every part leads the file's path.
    const auto [rootEnd, fileAt] =
        std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    // The second test refuses the root itself.
    return rootEnd == root.end() && fileAt != real.end();
}

}  // namespace vexil
