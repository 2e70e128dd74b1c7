"""The source distribution carries what its build reads of the repository,
so that it builds away from the checkout."""

import re
import subprocess
import sys
import tarfile

from conftest import ROOT

# Folders that the package's build leaves out (WELLPORT_BUILD_TESTS and
# WELLPORT_BUILD_TOOLS off, no fuzz targets, no benchmark).
NOT_BUILT = {"tests", "tools", "fuzz", "bench"}


def test_the_sdist_holds_every_folder_that_the_build_adds(tmp_path):
    subprocess.run([sys.executable, "setup.py", "-q", "sdist", "--dist-dir", str(tmp_path)], cwd=ROOT / "python",
                   check=True, capture_output=True)
    (archive,) = tmp_path.glob("wellport-*.tar.gz")
    with tarfile.open(archive) as sdist:
        names = {name.split("/", 1)[1] for name in sdist.getnames() if "/" in name}
    added = set(re.findall(r"add_subdirectory\((\w+)\)", (ROOT / "CMakeLists.txt").read_text())) - NOT_BUILT
    assert added, "no add_subdirectory found"
    for folder in sorted(added):
        assert f"library/{folder}/CMakeLists.txt" in names, folder
    for part in ["library/CMakeLists.txt", "library/include/wellport/wellport.h", "library/python/src/Module.cpp",
                 "library/cmake/wellport.pc.in", "setup.py", "pyproject.toml"]:
        assert part in names, part
