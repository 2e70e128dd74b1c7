"""What read() takes (paths, a file's text or bytes, file objects), how it
tells the kind of file from its first bytes, header-only reads and the
range that a header declares."""

import io
import os
import subprocess
import sys
from pathlib import Path

import numpy as np
import pytest

import wellport
from conftest import EXAMPLES, FIXTURES

ASHGROVE = EXAMPLES / "ashgrove-4-17.las"
ASHGROVE_LBS = FIXTURES / "ashgrove-4-17.lbs"
CORE = EXAMPLES / "ashgrove-4-17-core.csv"


def as_str(path):
    return str(path)


def as_bytes_path(path):
    return os.fsencode(path)


def as_text(path):
    return path.read_text()


def as_content_bytes(path):
    return path.read_bytes()


def as_binary_stream(path):
    return io.BytesIO(path.read_bytes())


def as_text_stream(path):
    return io.StringIO(path.read_text())


@pytest.mark.parametrize("source", [Path, as_str, as_bytes_path, as_text, as_content_bytes, as_binary_stream,
                                    as_text_stream])
@pytest.mark.parametrize("path, curves, samples", [
    (ASHGROVE, ["GR", "RHOB", "NPHI", "ILD", "DT"], 41),
    (ASHGROVE_LBS, ["GR", "RHOB", "NPHI", "ILD", "DT"], 41),
    (CORE, ["CPOR", "CPERM", "RHOG"], 11),
], ids=["las", "lbs", "column-text"])
def test_every_kind_of_source_reads_the_same_well(path, curves, samples, source):
    if path.suffix == ".lbs" and source in (as_text, as_text_stream):
        pytest.skip("an LBS file's float block is not text")
    expected = wellport.read(path)
    well = wellport.read(source(path))
    assert list(well.curves) == curves and len(well) == samples
    assert well.depth.tolist() == expected.depth.tolist()
    for mnemonic in curves:
        np.testing.assert_array_equal(well[mnemonic], expected[mnemonic])


def test_an_open_file_and_standard_input_read(tmp_path):
    with open(ASHGROVE, "rb") as binary, open(ASHGROVE) as text:
        assert len(wellport.read(binary)) == 41 and len(wellport.read(text)) == 41
    code = "import sys, wellport; print(len(wellport.read(sys.stdin.buffer)))"
    with open(ASHGROVE_LBS, "rb") as stdin:
        done = subprocess.run([sys.executable, "-c", code], stdin=stdin, capture_output=True, text=True,
                              env=dict(os.environ), check=True)
    assert done.stdout.strip() == "41"


# A one-line str is a path, however it looks, unless it starts with a
# section line; content is anything with a line end.
@pytest.mark.parametrize("text, error", [
    ("no-such-well.las", FileNotFoundError),
    ("~/no-such-well.las", FileNotFoundError),
    ("~VERSION INFORMATION\n~A", wellport.HeaderError),
    ("DEPTH GR\n", wellport.DataError),
])
def test_a_str_is_a_path_or_content(text, error):
    with pytest.raises(error):
        wellport.read(text)


def test_an_error_about_content_quotes_its_first_line_only():
    # A header whose ~A line nothing ends.
    content = ASHGROVE.read_text().split("~A")[0] * 50 + "~A"
    with pytest.raises(wellport.HeaderError) as raised:
        wellport.read(content)
    message = str(raised.value)
    assert "'~VERSION INFORMATION'" in message
    assert "VERS." not in message and len(message) < 300


@pytest.mark.parametrize("source", [12, 1.5, None, ["a.las"]])
def test_other_sources_are_refused(source):
    with pytest.raises(TypeError, match="path"):
        wellport.read(source)


# The first bytes decide; the extension only when they do not (no header,
# or a header whose end is not among them). kind= forces one.
@pytest.mark.parametrize("content_of, name, kind, expected", [
    (ASHGROVE, "ashgrove.txt", "auto", "GR"),  # LAS text under a column-text name
    (ASHGROVE, "ashgrove.dat", "auto", "GR"),
    (ASHGROVE_LBS, "ashgrove.las", "auto", "GR"),  # LBS under a LAS name
    (ASHGROVE, "ashgrove.log", "auto", "GR"),  # an unknown extension
    (CORE, "core.las", "auto", wellport.HeaderError),  # no header: the extension says LAS
    (CORE, "core.log", "auto", wellport.UnsupportedError),  # no header, no known extension
    (CORE, "core.log", "text", "CPOR"),
    (ASHGROVE, "ashgrove.csv", "las", "GR"),
    (ASHGROVE, "ashgrove.las", "lbs", wellport.HeaderError),
])
def test_the_kind_comes_from_the_content(tmp_path, content_of, name, kind, expected):
    path = tmp_path / name
    path.write_bytes(content_of.read_bytes())
    if isinstance(expected, type):
        with pytest.raises(expected):
            wellport.read(path, kind=kind)
    else:
        assert expected in wellport.read(path, kind=kind).curves


def test_a_header_longer_than_the_look_ahead_keeps_to_its_extension(tmp_path):
    # The ~B line lies past the first bytes that are looked at.
    lbs = ASHGROVE_LBS.read_bytes()
    padded = lbs.replace(b"~PARAMETER", b"#" + b" " * 70000 + b"\r\n~PARAMETER", 1)
    (tmp_path / "long.lbs").write_bytes(padded)
    assert len(wellport.read(tmp_path / "long.lbs")) == 41


def test_an_unknown_kind_is_refused(tmp_path):
    with pytest.raises(ValueError, match="kind"):
        wellport.read(ASHGROVE, kind="csv")


@pytest.mark.parametrize("source", [ASHGROVE, ASHGROVE_LBS, CORE, ASHGROVE.read_text()])
def test_a_header_only_read_has_the_header_and_no_samples(source):
    whole = wellport.read(source)
    header = wellport.read(source, data=False)
    assert len(header) == 0 and len(header.depth) == 0
    assert list(header.curves) == list(whole.curves)
    assert all(len(curve.data) == 0 for curve in header.curves.values())
    assert [(c.mnemonic, c.unit, c.description, c.api_code) for c in header.curves.values()] == [
        (c.mnemonic, c.unit, c.description, c.api_code) for c in whole.curves.values()]
    for section in ("version", "well", "curves", "parameters"):
        assert list(getattr(header.header, section)) == list(getattr(whole.header, section))
    assert header.header.other == whole.header.other
    assert header.index == whole.index and header.null == whole.null


def test_a_header_only_read_does_not_parse_the_data(tmp_path):
    # Data that a full read stops at are never looked at.
    text = ASHGROVE.read_text().replace("  42.6971", "  GARBAGE", 1)
    with pytest.raises(wellport.DataError):
        wellport.read(text)
    assert wellport.read(text, data=False).messages == []
    (tmp_path / "other.las").write_text(FIXTURES.joinpath("items-in-both-sections-and-other.las").read_text())
    assert wellport.read(tmp_path / "other.las", data=False).header.other.startswith("Logged after a wiper trip.")


# STRT, STOP and STEP as written, and whether the data agree with them.
@pytest.mark.filterwarnings("ignore::wellport.WellportWarning")
@pytest.mark.parametrize("range_lines, data, expected", [
    ((" STRT.M 1500.0 : a", " STOP.M 1501.0 : b", " STEP.M 0.5 : c"), True, (1500.0, 1501.0, 0.5, True)),
    ((" STRT.M 1500.0 : a", " STOP.M 1509.0 : b", " STEP.M 0.5 : c"), True, (1500.0, 1509.0, 0.5, False)),
    # A falling range names the same depths as the rising data.
    ((" STRT.M 1501.0 : a", " STOP.M 1500.0 : b", " STEP.M -0.5 : c"), True, (1501.0, 1500.0, -0.5, True)),
    ((" STRT.M 1500.0 : a", " STOP.M 1509.0 : b", " STEP.M 0.5 : c"), False, (1500.0, 1509.0, 0.5, None)),
    ((" STRT.M 1500.0 : a", " STOP.M 1501.0 : b"), True, (1500.0, 1501.0, None, True)),
    ((" STRT.M 1500.0 : a", " STOP.M 1501.0 : b", " STEP.M -999.25 : c"), True, (1500.0, 1501.0, None, True)),
])
def test_the_header_range_is_the_files_own(range_lines, data, expected):
    text = "\n".join(["~V", " VERS. 2.0 : v", " WRAP. NO : w", "~W", *range_lines, " NULL. -999.25 : n",
                      "~C", " DEPT.M : d", " GR.GAPI : g", "~A", "1500.0 10", "1500.5 11", "1501.0 12", ""])
    well = wellport.read(text, data=data, on_bad_sample="continue")
    assert well.header_range == expected
    assert isinstance(well.header_range, wellport.HeaderRange)


def test_column_text_declares_no_range():
    assert wellport.read(CORE).header_range is None


# The first block of a file tells its kind and mostly holds its header; a
# header that ends at or just past the block's end is read from the file.
FIRST_BLOCK_BYTES = 8192


@pytest.mark.parametrize("line_end", [b"\n", b"\r\n"])
@pytest.mark.parametrize("past_the_block", [-2, -1, 0, 1, 2])
def test_a_header_that_ends_about_the_first_block_reads_as_any_other(tmp_path, line_end, past_the_block):
    original = ASHGROVE.read_bytes().replace(b"\n", line_end)
    end_of_header = original.index(line_end, original.index(line_end + b"~A") + 1) + len(line_end)
    padding = FIRST_BLOCK_BYTES + past_the_block - end_of_header - 1 - len(line_end)
    first_line_end = original.index(line_end) + len(line_end)
    padded = original[:first_line_end] + b"#" + b" " * padding + line_end + original[first_line_end:]
    assert padded.index(line_end, padded.index(line_end + b"~A") + 1) + len(line_end) == FIRST_BLOCK_BYTES + past_the_block
    (tmp_path / "original.las").write_bytes(original)
    (tmp_path / "padded.las").write_bytes(padded)
    for data in (True, False):
        expected = wellport.read(tmp_path / "original.las", data=data)
        well = wellport.read(tmp_path / "padded.las", data=data)
        np.testing.assert_array_equal(well.depth, expected.depth)
        assert list(well.curves) == list(expected.curves)
        for mnemonic, curve in expected.curves.items():
            np.testing.assert_array_equal(well.curves[mnemonic].data, curve.data)
        for section in ("version", "well", "curves", "parameters"):
            assert list(getattr(well.header, section)) == list(getattr(expected.header, section))
