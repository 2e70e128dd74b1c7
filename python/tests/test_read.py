"""Reading each kind of file: depths, curves, nulls, the header by section,
the two ways of indexing, and DataFrames."""

import math

import numpy as np
import pytest

import wellport
from conftest import EXAMPLES, FIXTURES

# path, index mnemonic, curves, samples, first and last depth, one value (curve, sample, value)
KINDS = [
    (EXAMPLES / "ashgrove-4-17.las", "DEPT", ["GR", "RHOB", "NPHI", "ILD", "DT"], 41, 1500.0, 1520.0,
     ("DT", 1, 328.1667)),
    (EXAMPLES / "bracken-2-9-wrapped.las", "DEPT", ["GR", "CALI", "SP", "RHOB", "DRHO", "NPHI", "PEF", "ILM", "ILD"],
     21, 4200.0, 4210.0, ("ILD", 1, 9.6505)),
    (EXAMPLES / "corrie-11-v12.las", "DEPT", ["GR", "SP", "ILD"], 16, 2650.0, 2653.75, ("SP", 1, -36.1379)),
    (FIXTURES / "ashgrove-4-17.lbs", "DEPT", ["GR", "RHOB", "NPHI", "ILD", "DT"], 41, 1500.0, 1520.0,
     ("DT", 1, 328.1667)),
    (EXAMPLES / "ashgrove-4-17-core.csv", "DEPTH", ["CPOR", "CPERM", "RHOG"], 11, 812.0, 814.0,
     ("CPERM", 2, 18.87)),
]


@pytest.mark.parametrize("path, index, curves, samples, first, last, value", KINDS,
                         ids=[case[0].name for case in KINDS])
def test_each_kind_reads_into_arrays(path, index, curves, samples, first, last, value):
    well = wellport.read(path)
    assert well.index.mnemonic == index
    assert list(well.curves) == curves
    assert well.depth.dtype == np.float64 and len(well.depth) == samples
    assert all(curve.data.dtype == np.float32 and len(curve.data) == samples for curve in well.curves.values())
    assert (well.depth[0], well.depth[-1]) == (first, last)
    mnemonic, sample, expected = value
    assert well[mnemonic][sample] == np.float32(expected)
    assert np.all(np.diff(well.depth) > 0)
    assert not well.irregular
    assert well.messages == []


def test_the_index_mnemonic_gives_the_depths():
    well = wellport.read(EXAMPLES / "ashgrove-4-17.las")
    assert well["DEPT"] is well.depth
    with pytest.raises(KeyError):
        well["NOPE"]


@pytest.mark.parametrize("path, mnemonic, null_samples", [
    (EXAMPLES / "ashgrove-4-17.las", "NPHI", [7, 8]),
    (FIXTURES / "null-9999.las", "GR", [0, 3]),
    (FIXTURES / "null-9999.las", "RHOB", [1, 3]),
    (FIXTURES / "ashgrove-4-17.lbs", "NPHI", [7, 8]),
])
def test_null_values_are_nan(path, mnemonic, null_samples):
    values = wellport.read(path)[mnemonic]
    assert [i for i, v in enumerate(values) if math.isnan(v)] == null_samples


def test_the_null_value_is_the_files():
    assert wellport.read(FIXTURES / "null-9999.las").null == -9999


def test_the_header_by_section():
    header = wellport.read(EXAMPLES / "ashgrove-4-17.las").header
    assert header.version["VERS"].value == 2.0
    assert header.version["WRAP"].value == "NO"
    company = header.well["COMP"]
    assert (company.unit, company.value, company.description) == ("", "ASHGROVE ENERGY", "COMPANY")
    assert header.well["STRT"].value == 1500.0 and header.well["STRT"].unit == "M"
    assert header.well["NULL"].value == -999.25
    assert header.curves.mnemonics() == ["DEPT", "GR", "RHOB", "NPHI", "ILD", "DT"]
    assert header.curves["GR"].value == "07 310 01"
    assert [(item.mnemonic, item.value) for item in header.parameters] == [
        ("BHT", 68.5), ("RMF", 0.216), ("MDEN", 2.65)]
    assert header.other == ""


def test_items_keep_their_sections_and_the_other_text():
    well = wellport.read(FIXTURES / "items-in-both-sections-and-other.las")
    header = well.header
    assert header.well.mnemonics() == ["STRT", "STOP", "STEP", "NULL", "WELL", "EKB"]
    assert header.well["EKB"].value == 812.4
    assert header.parameters.mnemonics() == ["BHT", "MUD"]
    assert header.parameters["MUD"].value == "WATER BASED"
    assert header.other == "Logged after a wiper trip.\nValues below 1500.5 M repeat the main pass.\n"
    assert well.index.mnemonic == "MD" and list(well.curves) == ["GR"]


def test_curves_keep_their_lines():
    curve = wellport.read(EXAMPLES / "ashgrove-4-17.las").curves["RHOB"]
    assert (curve.mnemonic, curve.unit, curve.description, curve.api_code) == (
        "RHOB", "G/C3", "BULK DENSITY", "45 350 01")


@pytest.mark.parametrize("path, version, wrap", [
    (EXAMPLES / "corrie-11-v12.las", 1.2, "NO"),
    (EXAMPLES / "bracken-2-9-wrapped.las", 2.0, "YES"),
])
def test_the_version_section_says_what_the_file_is(path, version, wrap):
    section = wellport.read(path).header.version
    assert (section["VERS"].value, section["WRAP"].value) == (version, wrap)


def test_column_text_has_no_version_section():
    assert len(wellport.read(EXAMPLES / "ashgrove-4-17-core.csv").header.version) == 0


def test_the_grid_index_snaps_to_the_headers_step():
    well = wellport.read(FIXTURES / "half-foot-metric-step.las", index="grid")
    assert len(well.depth) == 5
    assert well.depth[0] != 1000.0  # the start is snapped to a multiple of the step


def test_the_data_index_keeps_the_files_depths():
    well = wellport.read(FIXTURES / "half-foot-metric-step.las")
    assert well.depth.tolist() == [1000.0, 1000.1524, 1000.3048, 1000.4572, 1000.6096]
    assert well["GR"].tolist() == [41, 42, 43, 44, 45]


def test_an_irregular_well_keeps_each_depth():
    well = wellport.read(FIXTURES / "irregular-step-zero.las")
    assert well.irregular
    assert well.depth.tolist() == [1000.0, 1000.13, 1000.5, 1001.0]
    assert well["CPOR"].tolist() == pytest.approx([0.155, 0.162, 0.171, 0.149])


def test_df_is_indexed_by_depth_with_nan_nulls():
    well = wellport.read(EXAMPLES / "ashgrove-4-17.las")
    frame = well.df()
    assert frame.index.name == "DEPT"
    assert list(frame.columns) == list(well.curves)
    assert frame.index.to_numpy().tolist() == well.depth.tolist()
    assert all(str(dtype) == "float32" for dtype in frame.dtypes)
    assert frame["NPHI"].isna().to_numpy().nonzero()[0].tolist() == [7, 8]
    assert frame.attrs["units"]["RHOB"] == "G/C3"


def test_arrays_outlive_the_well():
    values = wellport.read(EXAMPLES / "ashgrove-4-17.las")["GR"]
    assert values[0] == np.float32(42.6971)
