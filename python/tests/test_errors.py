"""What a read that cannot give a whole well raises, and the messages and
warnings of a read that goes on past a bad sample."""

import os
import shutil
import subprocess
import sys
import tempfile
import warnings
from pathlib import Path

import pytest

import wellport
from conftest import EXAMPLES, FIXTURES

SHORT_LINE = EXAMPLES / "problems" / "short-line.las"
SHORT_LINE_QUESTION = ("Error: there were not enough curve values in the ~A section to match the ~C definitions. "
                       "Expected 3 values, found 2 at depth 1500.5000. Continue?")


@pytest.mark.parametrize("path, error, words", [
    (FIXTURES / "missing.las", FileNotFoundError, "No such file"),
    (FIXTURES, IsADirectoryError, "Is a directory"),
    (FIXTURES / "folder.las", IsADirectoryError, "Is a directory"),
    (EXAMPLES / "bracken-2-9-wrapped-plot.png", wellport.UnsupportedError, "unknown file kind"),
    (FIXTURES / "marker-without-line-end.las", wellport.HeaderError, "~A"),
    (SHORT_LINE, wellport.DataError, "stopped at a bad sample: " + SHORT_LINE_QUESTION),
    (FIXTURES / "las-3.0-version.las", wellport.UnsupportedError, "LAS 3.0 files are not supported"),
])
def test_a_read_that_cannot_finish_raises(tmp_path, path, error, words):
    if path.name == "folder.las":
        path = tmp_path / "folder.las"
        path.mkdir()
    with pytest.raises(error) as raised:
        wellport.read(path)
    assert words in str(raised.value)


NO_LINE_END_AFTER_DATA_MARK = (b"~V\n VERS. 2.0: x\n~W\n STRT.M 1: a\n STOP.M 2: b\n STEP.M 1: c\n NULL. -999.25: d\n"
                              b"~C\n DEPT.M: e\n GR.: f\n~A")


@pytest.mark.parametrize("name, content, error, words", [
    ("empty.las", b"", wellport.HeaderError, "is not a LAS file"),
    ("binary.las", bytes(range(256)) * 4, wellport.HeaderError, "is not a LAS file"),
    ("no-line-end.las", NO_LINE_END_AFTER_DATA_MARK, wellport.HeaderError, "newline after '~A'"),
    ("empty.lbs", b"", wellport.HeaderError, "is not an LBS file"),
    ("binary.lbs", bytes(range(256)) * 4, wellport.HeaderError, "is not an LBS file"),
    ("empty.csv", b"", wellport.DataError, "without a line naming the columns"),
    ("names-only.csv", b"DEPTH,GR\n", wellport.DataError, "without a sample line"),
])
def test_a_file_that_is_not_a_well_raises_its_kind_of_error(tmp_path, name, content, error, words):
    (tmp_path / name).write_bytes(content)
    with pytest.raises(error, match=words) as raised:
        wellport.read(tmp_path / name)
    assert str(raised.value).startswith(str(tmp_path / name))


def test_the_errors_are_kinds_of_wellport_error():
    for kind in (wellport.HeaderError, wellport.DataError, wellport.UnsupportedError):
        assert issubclass(kind, wellport.Error)
    assert issubclass(wellport.WellportWarning, Warning)


ORDINARY_USER = 65534  # the superuser reads and writes any file, so the denied access runs as this user


@pytest.fixture
def open_folder():
    """A folder that an ordinary user may reach and own, whoever runs the
    tests (the folders of tmp_path are the superuser's alone)."""
    folder = Path(tempfile.mkdtemp(prefix="wellport-permissions-"))
    folder.chmod(0o755)
    if os.geteuid() == 0:
        os.chown(folder, ORDINARY_USER, ORDINARY_USER)
    yield folder
    folder.chmod(0o755)
    shutil.rmtree(folder)


def run_as_ordinary_user(code, folder):
    user = ORDINARY_USER if os.geteuid() == 0 else None
    # The child imports this very package, from any working folder.
    environment = dict(os.environ, PYTHONPATH=str(Path(wellport.__file__).resolve().parents[1]))
    if user is not None and subprocess.run([sys.executable, "-c", "import wellport"], user=user, cwd=folder,
                                           env=environment, capture_output=True).returncode != 0:
        pytest.skip("the ordinary user cannot import the package from where it is")
    return subprocess.run([sys.executable, "-c", code], user=user, cwd=folder, env=environment,
                          capture_output=True, text=True)


# name, its mode, the folder's mode, the call
@pytest.mark.parametrize("name, mode, folder_mode, call", [
    ("denied.las", 0o000, 0o755, "wellport.read(path)"),
    ("read-only.las", 0o444, 0o755, "wellport.write(wellport.read(source), path)"),
    ("new.las", None, 0o555, "wellport.write(wellport.read(source), path)"),
])
def test_a_denied_file_raises_permission_error_and_stays_as_it_was(open_folder, name, mode, folder_mode, call):
    path = open_folder / name
    if mode is not None:
        path.write_bytes(SHORT_LINE.read_bytes())
        if os.geteuid() == 0:
            os.chown(path, ORDINARY_USER, ORDINARY_USER)
        path.chmod(mode)
    open_folder.chmod(folder_mode)
    code = ("import sys, wellport\n"
            f"path, source = {str(path)!r}, {str(EXAMPLES / 'ashgrove-4-17.las')!r}\n"
            "try:\n"
            f"    {call}\n"
            "except PermissionError as error:\n"
            "    sys.exit(0 if path in str(error) else 2)\n"
            "sys.exit(1)\n")
    result = run_as_ordinary_user(code, open_folder)
    assert result.returncode == 0, result.stderr
    open_folder.chmod(0o755)
    assert sorted(os.listdir(open_folder)) == ([name] if mode is not None else [])
    if mode is not None:
        path.chmod(0o644)
        assert path.read_bytes() == SHORT_LINE.read_bytes()


@pytest.mark.parametrize("arguments, error", [
    ({"index": "depth"}, ValueError),
    ({"on_bad_sample": "ask"}, ValueError),
    ({"on_bad_sample": 1}, TypeError),
])
def test_unknown_choices_are_refused(arguments, error):
    with pytest.raises(error):
        wellport.read(SHORT_LINE, **arguments)


def test_continue_keeps_the_sample_and_warns():
    with pytest.warns(wellport.WellportWarning, match="found 2 at depth 1500.5000"):
        well = wellport.read(SHORT_LINE, on_bad_sample="continue")
    assert well.messages == [SHORT_LINE_QUESTION]
    assert well["GR"][1] == pytest.approx(47.3)


def test_a_callable_answers_each_question():
    asked = []

    def accept_first(message):
        asked.append(message)
        return len(asked) == 1

    with pytest.raises(wellport.DataError, match="found 2 at depth 1501.5"):
        wellport.read(FIXTURES / "two-bad-samples.las", on_bad_sample=accept_first)
    assert len(asked) == 2 and "non-number 'x.y'" in asked[0]

    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        well = wellport.read(FIXTURES / "two-bad-samples.las", on_bad_sample=lambda message: True)
    assert len(well.messages) == 2 and well.messages[1].endswith("found 2 at depth 1501.5. Continue?")
    assert [str(w.message) for w in caught] == [f"{FIXTURES / 'two-bad-samples.las'}: {m}" for m in well.messages]
    assert all(w.category is wellport.WellportWarning for w in caught)


def test_an_exception_of_the_callable_ends_the_read():
    def refuse(message):
        raise KeyboardInterrupt(message)

    with pytest.raises(KeyboardInterrupt, match="Continue"):
        wellport.read(SHORT_LINE, on_bad_sample=refuse)


@pytest.mark.parametrize("path, on_bad_sample, error, kind, line, depth", [
    (SHORT_LINE, "stop", wellport.DataError, "too_few_values", 16, 1500.5),
    (FIXTURES / "las-3.0-version.las", "stop", wellport.UnsupportedError, "unsupported_version", None, None),
    (FIXTURES / "marker-without-line-end.las", "stop", wellport.HeaderError, "no_line_end_after_marker", None, None),
])
def test_an_error_of_a_load_carries_its_problem(path, on_bad_sample, error, kind, line, depth):
    with pytest.raises(error) as raised:
        wellport.read(path, on_bad_sample=on_bad_sample)
    assert (raised.value.kind, raised.value.line, raised.value.depth) == (kind, line, depth)


def test_the_error_class_follows_the_problem_not_the_words_of_its_message(tmp_path):
    # The message names the file, and this file's name says "not supported".
    path = tmp_path / "not supported by vendor.las"
    path.write_bytes(b"DEPT,GR\n1000,45\n")
    with pytest.raises(wellport.Error) as raised:
        wellport.read(path)
    assert type(raised.value) is wellport.HeaderError
    assert raised.value.kind == "not_this_kind_of_file"


def test_a_warning_carries_its_problem():
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        wellport.read(SHORT_LINE, on_bad_sample="continue")
    assert [(w.message.kind, w.message.line, w.message.depth) for w in caught] == [("too_few_values", 16, 1500.5)]
