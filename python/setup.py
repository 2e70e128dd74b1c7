"""Builds the extension module wellport._wellport with CMake and puts it in
the package with the library's shared objects beside it (found through the run
path $ORIGIN). In a checkout the library's sources are the repository around
this folder; a source distribution carries a copy of them in library/, so that
it builds on its own."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext
from setuptools.command.sdist import sdist

HERE = Path(__file__).resolve().parent
BUNDLED = HERE / "library"
SOURCE = BUNDLED if BUNDLED.is_dir() else HERE.parent

# What the CMake build of the Python module reads of the repository: the
# top-level build files, the library's layers and headers, what the hosts
# share, and the module's own build, sources and package files.
LIBRARY_TREE = ["CMakeLists.txt", "cmake", "include", "platform", "petrix", "quillan", "textrane", "readers", "las",
                "lbs", "ascii", "dbload", "external", "hostsupport", "python/CMakeLists.txt", "python/src",
                "python/wellport"]


class CMakeBuild(build_ext):
    def build_extension(self, ext: Extension) -> None:
        build = Path(self.build_temp).resolve() / "cmake"
        subprocess.run(["cmake", "-S", str(SOURCE), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        "-DWELLPORT_BUILD_PYTHON=ON", "-DWELLPORT_BUILD_TESTS=OFF", "-DWELLPORT_BUILD_TOOLS=OFF",
                        f"-DPython3_EXECUTABLE={sys.executable}",
                        "-DCMAKE_BUILD_WITH_INSTALL_RPATH=ON", "-DCMAKE_INSTALL_RPATH=$ORIGIN"], check=True)
        # CMAKE_BUILD_PARALLEL_LEVEL chooses the build's jobs, as for any CMake build.
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(min(6, os.cpu_count() or 1))
        subprocess.run(["cmake", "--build", str(build), "--target", "_wellport", "-j", jobs], check=True)

        target = Path(self.get_ext_fullpath(ext.name)).resolve()
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(build / "python" / "wellport" / target.name, target)
        for library in (build / "lib").glob("lib*.so.[0-9]"):  # by soname, the name the loader asks for
            shutil.copyfile(library, target.parent / library.name)


class SourceWithLibrary(sdist):
    """A source distribution that carries the library's sources in library/."""

    def make_release_tree(self, base_dir: str, files: list) -> None:
        super().make_release_tree(base_dir, files)
        for part in LIBRARY_TREE:
            source, copy = SOURCE / part, Path(base_dir) / "library" / part
            copy.parent.mkdir(parents=True, exist_ok=True)
            if source.is_dir():
                shutil.copytree(source, copy, ignore=shutil.ignore_patterns("__pycache__"))
            else:
                shutil.copyfile(source, copy)


setup(ext_modules=[Extension("wellport._wellport", sources=[])],
      cmdclass={"build_ext": CMakeBuild, "sdist": SourceWithLibrary})
