"""Builds the extension module wellport._wellport with CMake, from the
repository around this folder, and puts it in the package with the library's
shared objects beside it (found through the run path $ORIGIN)."""

import os
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = Path(__file__).resolve().parent.parent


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


setup(ext_modules=[Extension("wellport._wellport", sources=[])], cmdclass={"build_ext": CMakeBuild})
