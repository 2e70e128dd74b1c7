"""The Python examples of the README and of the Python guide run as written,
each file's blocks in order as one script, from a folder that has the
repository's examples beside an empty out folder."""

import os
import subprocess
import sys
from pathlib import Path

import pytest

import wellport
from conftest import EXAMPLES
from doc_examples import python_blocks

ROOT = Path(__file__).resolve().parents[2]


def run_blocks(document, folder):
    (folder / "examples").symlink_to(EXAMPLES)
    (folder / "out").mkdir()
    script = folder / "examples.py"
    script.write_text("\n".join(python_blocks(document)))
    package_dir = Path(wellport.__file__).resolve().parents[1]
    environment = dict(os.environ, PYTHONPATH=str(package_dir))
    return subprocess.run([sys.executable, "-W", "ignore::UserWarning", str(script)], cwd=folder, env=environment,
                          capture_output=True, text=True, stdin=subprocess.DEVNULL, timeout=300)


@pytest.mark.parametrize("document", [ROOT / "README.md", ROOT / "docs" / "python.md"], ids=lambda p: p.name)
def test_the_documents_python_examples_run(tmp_path, document):
    done = run_blocks(document, tmp_path)
    assert done.returncode == 0, done.stderr
    # The batch example prints each file with what became of it: every
    # example file converts, the core plugs at uneven depths among them.
    for line in done.stdout.splitlines():
        if " -> " in line:
            source, output = line.split(" -> ")
            assert output.startswith("out/lbs/"), line
    if document.name == "python.md":
        assert sorted(os.listdir(tmp_path / "out" / "lbs")) == sorted(
            path.stem + ".lbs" for path in EXAMPLES.glob("*.las"))
