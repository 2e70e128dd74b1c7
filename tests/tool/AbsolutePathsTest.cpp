// The batch's absolute, normal paths, worked out one folder at a time, are
// the ones that normalising each path whole gives, in whatever order the
// folders come.
#include "tools/wellport/AbsolutePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(AbsolutePaths, AreThoseOfEachPathNormalisedWhole) {
    const std::vector<std::string> paths = {
        "a.las",      "./a.las",        "b/c.las",   "b/c.lbs",   "b//c.las",     "b/./c.las",
        "b/../c.las", "../up.las",      "b/",        "b/.",       "b/..",         ".",
        "..",         "/abs/x.las",     "/abs/x.lbs", "/abs/../y", "/",           "//twice/z.las",
        "b/c.las",    ".hidden",        "b/.las",    "a.las",     "/abs/x.las",
    };
    AbsolutePaths forms;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(forms.Of(path), fs::absolute(path).lexically_normal().string());
    }
}

}  // namespace
