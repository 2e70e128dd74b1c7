"""What a read that cannot give a whole well raises, and the messages and
warnings of a read that goes on past a bad sample."""

import os
import subprocess
import sys
import warnings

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
    (EXAMPLES / "ashgrove-4-17.las.bak", wellport.UnsupportedError, "unknown file kind"),
    (FIXTURES / "no-data-section.las", wellport.HeaderError, "~A"),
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


def test_the_errors_are_kinds_of_wellport_error():
    for kind in (wellport.HeaderError, wellport.DataError, wellport.UnsupportedError):
        assert issubclass(kind, wellport.Error)
    assert issubclass(wellport.WellportWarning, Warning)


def test_a_file_that_may_not_be_read_raises_permission_error(tmp_path):
    denied = tmp_path / "denied.las"
    denied.write_bytes(SHORT_LINE.read_bytes())
    denied.chmod(0)
    tmp_path.chmod(0o755)
    # The superuser reads any file, so the read runs as an ordinary user.
    code = ("import wellport, sys\n"
            "try:\n"
            f"    wellport.read({str(denied)!r})\n"
            "except PermissionError:\n"
            "    sys.exit(0)\n"
            "sys.exit(1)\n")
    user = 65534 if os.geteuid() == 0 else None
    result = subprocess.run([sys.executable, "-c", code], user=user, env=os.environ.copy())
    assert result.returncode == 0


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
