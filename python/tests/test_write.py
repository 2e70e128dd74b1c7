"""Writing wells: DataFrames to LAS and LBS and back, wells read from files,
and writes that fail without touching the target."""

import io
import math
import os
import subprocess
import sys

import numpy as np
import pandas as pd
import pytest

import wellport
from conftest import EXAMPLES, FIXTURES


def core_frame(values):
    frame = pd.DataFrame({"CPOR": values, "RHOG": np.round(np.linspace(2.6, 2.7, len(values)), 3)},
                         index=pd.Index(812.0 + 0.5 * np.arange(len(values)), name="DEPTH"))
    frame.attrs["units"] = {"CPOR": "V/V", "RHOG": "G/C3"}
    return frame


@pytest.mark.parametrize("extension", ["las", "lbs"])
def test_from_df_write_read_keeps_depths_values_and_items(tmp_path, extension):
    frame = core_frame([0.155, np.nan, 0.171, 0.149])
    well = wellport.Well.from_df(frame, depth_unit="M", well={"WELL": "ASHGROVE 4-17", "COMP": "ASHGROVE ENERGY"},
                                 parameters={"BHT": wellport.HeaderItem("BHT", "DEGC", 68.5, "BOTTOM HOLE TEMP")})
    path = tmp_path / f"core.{extension}"
    wellport.write(well, path, decimals=4)
    back = wellport.read(path)

    assert back.depth.tolist() == well.depth.tolist()
    assert back.depth_unit == "M"
    assert list(back.curves) == ["CPOR", "RHOG"]
    for mnemonic in back.curves:
        np.testing.assert_array_equal(back[mnemonic], well[mnemonic])
    assert back.curves["CPOR"].unit == "V/V"
    assert back.header.well["WELL"].value == "ASHGROVE 4-17"
    assert back.header.parameters["BHT"].value == 68.5
    assert back.header.parameters["BHT"].unit == "DEGC"
    pd.testing.assert_frame_equal(back.df(), well.df())


@pytest.mark.parametrize("extension", ["las", "lbs"])
@pytest.mark.parametrize("null", [-999.25, -9999.0, 0.0])
def test_from_df_writes_nan_as_the_null_it_is_given(tmp_path, extension, null):
    frame = core_frame([0.155, np.nan, 0.171, np.nan])
    path = tmp_path / f"core.{extension}"
    wellport.write(wellport.Well.from_df(frame, depth_unit="M", null=null), path)
    back = wellport.read(path)
    assert back.null == null and back.header.well["NULL"].value == null
    assert np.isnan(back["CPOR"]).nonzero()[0].tolist() == [1, 3]
    assert not np.isnan(back["RHOG"]).any()


@pytest.mark.parametrize("depths", [
    [812.0, 812.5, 813.0, 813.5],
    [1000.0, 1000.1524, 1000.3048, 1000.4572],
    list(1000.0 + 0.1524 * np.arange(4)),  # the same with the noise of binary arithmetic
    [16389.9616, 16390.1, 16391.37, 16400.0],
])
@pytest.mark.parametrize("extension", ["las", "lbs"])
def test_exact_numbers_keep_every_digit(tmp_path, depths, extension):
    values = np.array([0.6261507, 0.00004, 1234.5677, np.nan], dtype=np.float32)
    frame = core_frame(values)
    frame.index = pd.Index(depths, name="MD")
    well = wellport.Well.from_df(frame, depth_unit="M")
    path = tmp_path / f"exact.{extension}"
    wellport.write(well, path)
    back = wellport.read(path)
    np.testing.assert_array_equal(back["CPOR"], values)
    assert back.depth == pytest.approx(depths, rel=0, abs=1e-9)
    assert back.irregular == well.irregular
    assert back.index.mnemonic == "MD"
    first = path.read_bytes()
    wellport.write(back, path)
    assert path.read_bytes() == first


# decimals shapes the numbers of LAS text; LBS holds the floats themselves.
@pytest.mark.parametrize("extension, decimals, line, values", [
    ("las", None, "812.5    0.00004", [0.6261507, 0.00004]),
    ("las", 4, "812.5000     0.0000", [0.6262, 0.0]),
    ("lbs", None, None, [0.6261507, 0.00004]),
    ("lbs", 4, None, [0.6261507, 0.00004]),
])
def test_decimals_choose_exact_or_four_decimal_numbers(tmp_path, extension, decimals, line, values):
    frame = pd.DataFrame({"CPOR": np.array([0.6261507, 0.00004, np.nan], dtype=np.float32)},
                         index=pd.Index([812.0, 812.5, 813.0], name="DEPT"))
    path = tmp_path / f"core.{extension}"
    wellport.write(wellport.Well.from_df(frame, depth_unit="M"), path, decimals=decimals)
    back = wellport.read(path)
    assert back["CPOR"][:2].tolist() == np.array(values, dtype=np.float32).tolist()
    assert math.isnan(back["CPOR"][2])
    if line is not None:
        assert line in path.read_text().split("~A")[1]


def test_a_write_replaces_the_target_whole(tmp_path):
    target = tmp_path / "well.las"
    wellport.write(wellport.read(EXAMPLES / "ashgrove-4-17.las"), target)
    before = target.stat().st_ino
    wellport.write(wellport.read(EXAMPLES / "corrie-11-v12.las"), target)
    assert target.stat().st_ino != before  # a new file renamed over the old one, not the old one rewritten
    assert len(wellport.read(target).depth) == 16
    assert os.listdir(tmp_path) == ["well.las"]


def test_a_write_through_a_link_replaces_the_linked_file(tmp_path):
    (tmp_path / "wells").mkdir()
    target = tmp_path / "wells" / "well.las"
    target.write_bytes(b"what was there\n")
    target.chmod(0o640)
    link = tmp_path / "current.las"
    link.symlink_to(target)
    wellport.write(wellport.read(EXAMPLES / "corrie-11-v12.las"), link)
    assert link.is_symlink() and link.resolve() == target
    assert len(wellport.read(target).depth) == 16
    assert target.stat().st_mode & 0o777 == 0o640
    assert sorted(os.listdir(tmp_path)) == ["current.las", "wells"] and os.listdir(tmp_path / "wells") == ["well.las"]


def test_a_write_through_a_dangling_link_makes_the_file_it_names(tmp_path):
    link = tmp_path / "current.las"
    link.symlink_to("made.las")
    wellport.write(wellport.read(EXAMPLES / "corrie-11-v12.las"), link)
    assert link.is_symlink()
    assert len(wellport.read(tmp_path / "made.las").depth) == 16


def test_a_write_to_a_pipe_writes_into_it(tmp_path):
    pipe = tmp_path / "pipe.las"
    os.mkfifo(pipe)
    reader = subprocess.Popen(["cat", str(pipe)], stdout=subprocess.PIPE)
    wellport.write(wellport.read(EXAMPLES / "corrie-11-v12.las"), pipe)
    received = reader.communicate(timeout=30)[0]
    regular = tmp_path / "regular.las"
    wellport.write(wellport.read(EXAMPLES / "corrie-11-v12.las"), regular)
    assert received == regular.read_bytes()
    assert pipe.is_fifo()


def test_an_irregular_well_writes_its_own_depths(tmp_path):
    well = wellport.read(FIXTURES / "irregular-step-zero.las")
    wellport.write(well, tmp_path / "irregular.las")
    back = wellport.read(tmp_path / "irregular.las")
    assert back.irregular
    assert back.depth.tolist() == [1000.0, 1000.13, 1000.5, 1001.0]
    np.testing.assert_array_equal(back["CPOR"], well["CPOR"])


def test_items_sections_api_codes_and_other_text_are_written_back(tmp_path):
    well = wellport.read(FIXTURES / "items-in-both-sections-and-other.las")
    wellport.write(well, tmp_path / "copy.las")
    back = wellport.read(tmp_path / "copy.las")
    # Every line comes back as it was read, and nothing is added.
    for section in ("version", "well", "parameters"):
        assert [(i.mnemonic, i.unit, i.value, i.description) for i in getattr(back.header, section)] == [
            (i.mnemonic, i.unit, i.value, i.description) for i in getattr(well.header, section)]
    assert back.curves["GR"].api_code == "07 310 01"
    assert back.header.other == well.header.other
    assert back.index.mnemonic == "MD"


@pytest.mark.parametrize("source", ["ashgrove-4-17.las", "bracken-2-9-wrapped.las", "corrie-11-v12.las"])
@pytest.mark.parametrize("extension", ["las", "lbs"])
def test_a_read_well_writes_back_as_it_was(tmp_path, source, extension):
    well = wellport.read(EXAMPLES / source)
    wellport.write(well, tmp_path / f"copy.{extension}", decimals=4)
    back = wellport.read(tmp_path / f"copy.{extension}")
    assert back.depth.tolist() == well.depth.tolist()
    assert list(back.curves) == list(well.curves)
    for mnemonic in well.curves:
        np.testing.assert_array_equal(back[mnemonic], well[mnemonic])
    assert [(i.mnemonic, i.value) for i in back.header.parameters] == [
        (i.mnemonic, i.value) for i in well.header.parameters]


def test_a_write_that_fails_part_way_leaves_the_target_as_it_was(tmp_path):
    target = tmp_path / "kept.las"
    target.write_bytes(b"what was there\n")
    # A file-size limit makes the write fail after its first few kilobytes.
    code = ("import resource, signal, sys, numpy, wellport\n"
            "signal.signal(signal.SIGXFSZ, signal.SIG_IGN)\n"
            "resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))\n"
            "well = wellport.Well(numpy.arange(100000) * 0.5, [wellport.Curve('GR', numpy.ones(100000))])\n"
            "try:\n"
            f"    wellport.write(well, {str(target)!r})\n"
            "except OSError:\n"
            "    sys.exit(0)\n"
            "sys.exit(1)\n")
    assert subprocess.run([sys.executable, "-c", code]).returncode == 0
    assert target.read_bytes() == b"what was there\n"
    assert os.listdir(tmp_path) == ["kept.las"]


def test_a_write_keeps_the_targets_permissions(tmp_path):
    target = tmp_path / "shared.las"
    target.write_bytes(b"")
    target.chmod(0o640)
    wellport.write(wellport.read(EXAMPLES / "ashgrove-4-17.las"), target)
    assert target.stat().st_mode & 0o777 == 0o640
    assert len(wellport.read(target).depth) == 41


@pytest.mark.parametrize("path, arguments, error", [
    ("out.csv", {}, wellport.UnsupportedError),
    ("missing-folder/out.las", {}, FileNotFoundError),
    ("out.las", {"decimals": -1}, ValueError),
    ("out.las", {"decimals": 13}, ValueError),
    ("out.las", {"decimals": 2.5}, ValueError),
    ("out.las", {"version": "3.0"}, ValueError),
])
def test_writes_that_are_refused(tmp_path, path, arguments, error):
    with pytest.raises(error):
        wellport.write(wellport.read(EXAMPLES / "ashgrove-4-17.las"), tmp_path / path, **arguments)
    assert not (tmp_path / path).exists()


def test_a_curve_of_another_length_is_refused(tmp_path):
    well = wellport.Well([1.0, 2.0, 3.0], [wellport.Curve("GR", [1, 2])], depth_unit="M")
    with pytest.raises(ValueError, match="GR"):
        wellport.write(well, tmp_path / "short.las")


def las_text(well, **options):
    target = io.BytesIO()
    wellport.write(well, target, **options)
    return target.getvalue().decode()


@pytest.mark.parametrize("make_target, kind, read_back", [
    (io.BytesIO, None, lambda t: t.getvalue()),
    (io.BytesIO, "lbs", lambda t: t.getvalue()),
    (io.StringIO, None, lambda t: t.getvalue().encode()),
])
def test_a_write_goes_into_a_file_object(make_target, kind, read_back):
    well = wellport.read(EXAMPLES / "ashgrove-4-17.las")
    target = make_target()
    wellport.write(well, target, kind=kind)
    content = read_back(target)
    assert (b"~B" in content) == (kind == "lbs")
    back = wellport.read(content)
    assert back.keys() == well.keys()
    np.testing.assert_array_equal(back["NPHI"], well["NPHI"])


def test_open_files_take_their_kind_from_their_name(tmp_path):
    well = wellport.read(EXAMPLES / "ashgrove-4-17.las")
    with open(tmp_path / "copy.lbs", "wb") as binary, open(tmp_path / "copy.las", "w") as text:
        wellport.write(well, binary)
        wellport.write(well, text)
    assert b"~B" in (tmp_path / "copy.lbs").read_bytes() and "~A" in (tmp_path / "copy.las").read_text()
    with pytest.raises(TypeError, match="binary"):
        wellport.write(well, io.StringIO(), kind="lbs")


# decimals: None exact, 4 the classic fixed columns, another count rounds.
@pytest.mark.parametrize("decimals, line, values", [
    (None, "812.5    0.00004   1234.5677", [0.6261507, 0.00004, 1234.5677]),
    (4, "812.5000     0.0000  1234.5677", [0.6262, 0.0, 1234.5677]),
    (2, "812.5      0   1234.57", [0.63, 0.0, 1234.57]),
    (0, "812.5      0   1235", [1.0, 0.0, 1235.0]),
])
def test_decimals_round_the_values_written(decimals, line, values):
    frame = pd.DataFrame({"CPOR": np.array([0.6261507, 0.00004, np.nan], dtype=np.float32),
                          "PERM": np.array([1234.5677, 1234.5677, 1234.5677], dtype=np.float32)},
                         index=pd.Index([812.0, 812.5, 813.0], name="DEPT"))
    text = las_text(wellport.Well.from_df(frame, depth_unit="M"), decimals=decimals)
    data_lines = [" ".join(l.split()) for l in text.split("~A")[1].splitlines()[1:]]
    assert " ".join(line.split()) in data_lines
    back = wellport.read(text)
    assert [back["CPOR"][0], back["CPOR"][1], back["PERM"][0]] == np.array(values, dtype=np.float32).tolist()


def test_version_1_2_gives_the_description_first_in_the_well_section(tmp_path):
    well = wellport.read(EXAMPLES / "ashgrove-4-17.las")
    text = las_text(well, version="1.2")
    lines = text.split("~C")[0].splitlines()
    # The file's own version line, its number the version written.
    assert "VERS. 1.20: CWLS LOG ASCII STANDARD - VERSION 2.0" in lines
    assert "COMP. COMPANY:ASHGROVE ENERGY" in lines and "STRT.M 1500:START DEPTH" in lines
    back = wellport.read(text)
    assert back.header.version["VERS"].value == 1.2
    assert [(i.mnemonic, i.value, i.description) for i in back.header.well] == [
        (i.mnemonic, i.value, i.description) for i in wellport.read(las_text(well)).header.well]
    assert [(i.mnemonic, i.value) for i in back.header.parameters] == [
        (i.mnemonic, i.value) for i in well.header.parameters]


# What a header line would read back differently is refused before anything
# is written.
@pytest.mark.parametrize("edit, words", [
    (lambda well: setattr(well.curves["GR"], "unit", "API UNITS"), "curve 'GR': the unit 'API UNITS'"),
    (lambda well: setattr(well.curves["GR"], "unit", "API:1"), "blank or a colon"),
    (lambda well: well.add_curve("GR.2", np.ones(len(well))), "curve 'GR.2': a mnemonic may hold no dot"),
    (lambda well: well.header.well.append(wellport.HeaderItem("E.KB", "M", 812.0)), "well item 'E.KB'"),
    (lambda well: setattr(well.header.parameters["BHT"], "unit", "DEG C"), "parameter 'BHT'"),
    (lambda well: setattr(well, "depth_unit", "M M"), "the index curve 'DEPT'"),
])
def test_names_that_would_read_back_otherwise_are_refused(tmp_path, edit, words):
    well = wellport.read(EXAMPLES / "ashgrove-4-17.las")
    edit(well)
    with pytest.raises(ValueError, match=words.replace(".", r"\.")):
        wellport.write(well, tmp_path / "refused.las")
    assert not (tmp_path / "refused.las").exists()
