"""The type stubs and docstrings of the public interface: every public name
and every public member of a public class has a stub, and every public
class, function and method has a docstring."""

import ast
import inspect
from pathlib import Path

import pytest

import wellport
import wellport.batch


def stubs_of(module):
    """The top-level names of the module's .pyi file, each with the names
    that its class body declares."""
    tree = ast.parse(Path(module.__file__).with_suffix(".pyi").read_text())
    stubs = {}
    for node in tree.body:
        if isinstance(node, ast.ClassDef):
            stubs[node.name] = {item.name if isinstance(item, ast.FunctionDef) else item.target.id
                                for item in node.body if isinstance(item, (ast.FunctionDef, ast.AnnAssign))}
        elif isinstance(node, ast.FunctionDef):
            stubs[node.name] = set()
    return stubs


def public_members(cls):
    """The public names that the class itself defines, attributes included."""
    return {name for name in set(vars(cls)) | set(getattr(cls, "__slots__", ())) if not name.startswith("_")}


@pytest.mark.parametrize("module, public", [
    (wellport, [name for name in wellport.__all__ if name != "batch"]),
    (wellport.batch, ["convert", "ConvertResult"]),
], ids=["wellport", "wellport.batch"])
def test_every_public_name_has_a_stub_and_a_docstring(module, public):
    stubs = stubs_of(module)
    for name in public:
        assert name in stubs, f"{name} has no stub"
        thing = getattr(module, name)
        assert inspect.getdoc(thing), f"{name} has no docstring"
        if not inspect.isclass(thing):
            continue
        assert public_members(thing) <= stubs[name], f"{name}: {public_members(thing) - stubs[name]} have no stub"
        for member in public_members(thing):
            if callable(inspect.getattr_static(thing, member)) or isinstance(
                    inspect.getattr_static(thing, member), (property, classmethod)):
                assert inspect.getdoc(getattr(thing, member)), f"{name}.{member} has no docstring"


PYTHON_DIR = Path(__file__).resolve().parents[1]
MYPY_CONFIG = PYTHON_DIR / "pyproject.toml"


def mypy_run(*arguments, cwd, config_flag="--config-file"):
    import os
    import subprocess
    import sys

    pytest.importorskip("mypy")
    package_dir = Path(wellport.__file__).resolve().parents[1]
    environment = dict(os.environ, MYPYPATH=str(package_dir), PYTHONPATH=str(package_dir))
    return subprocess.run([sys.executable, "-m", *arguments, config_flag, str(MYPY_CONFIG)],
                          cwd=cwd, env=environment, capture_output=True, text=True, stdin=subprocess.DEVNULL)


def test_the_stubs_match_the_package():
    done = mypy_run("mypy.stubtest", "--allowlist", str(PYTHON_DIR / "stubtest-allowlist.txt"), "wellport",
                    cwd=Path(wellport.__file__).resolve().parents[1], config_flag="--mypy-config-file")
    assert done.returncode == 0, done.stdout + done.stderr


def test_the_readmes_examples_pass_strict_type_checks(tmp_path):
    from doc_examples import python_blocks

    readme = Path(__file__).resolve().parents[2] / "README.md"
    (tmp_path / "examples.py").write_text("\n".join(python_blocks(readme)))
    done = mypy_run("mypy", "--strict", "examples.py", cwd=tmp_path)
    assert done.returncode == 0, done.stdout + done.stderr


@pytest.mark.parametrize("function", [wellport.read, wellport.write, wellport.Well.from_df, wellport.Well.add_curve,
                                      wellport.batch.convert])
def test_help_shows_annotations_quoted_once_at_most(function):
    import pydoc

    text = pydoc.render_doc(function, renderer=pydoc.plaintext)
    assert "\"'" not in text and "'\"" not in text, text.splitlines()[2]
