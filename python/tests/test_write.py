"""Writing wells: DataFrames to LAS and LBS and back, wells read from files,
and writes that fail without touching the target."""

import os

import numpy as np
import pandas as pd
import pytest

import wellport
from conftest import EXAMPLES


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
    pd.testing.assert_frame_equal(back.df(), well.df(), check_names=False)


@pytest.mark.skip(reason="needs the exact-numbers writing option of the LAS writer, not yet in the library")
def test_exact_numbers_keep_every_digit(tmp_path):
    values = np.array([0.6261507, 0.00004, 1234.5677, -0.1], dtype=np.float32)
    well = wellport.Well.from_df(core_frame(values), depth_unit="M")
    wellport.write(well, tmp_path / "exact.las")
    np.testing.assert_array_equal(wellport.read(tmp_path / "exact.las")["CPOR"], values)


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


def test_a_failed_write_leaves_the_target_as_it_was(tmp_path):
    target = tmp_path / "kept.las"
    target.write_bytes(b"what was there\n")
    uneven = wellport.Well([1.0, 2.0, 2.5], [wellport.Curve("GR", [1, 2, 3])], depth_unit="M")
    with pytest.raises(wellport.Error):
        wellport.write(uneven, target)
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
    ("out.las", {"decimals": 3}, ValueError),
])
def test_writes_that_are_refused(tmp_path, path, arguments, error):
    with pytest.raises(error):
        wellport.write(wellport.read(EXAMPLES / "ashgrove-4-17.las"), tmp_path / path, **arguments)
    assert not (tmp_path / path).exists()


def test_a_curve_of_another_length_is_refused(tmp_path):
    well = wellport.Well([1.0, 2.0, 3.0], [wellport.Curve("GR", [1, 2])], depth_unit="M")
    with pytest.raises(ValueError, match="GR"):
        wellport.write(well, tmp_path / "short.las")
