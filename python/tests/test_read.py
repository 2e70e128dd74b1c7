"""Reading each kind of file: depths, curves, nulls, the header by section,
the two ways of indexing, and DataFrames."""

import copy
import math
import pickle
import subprocess
import sys
import warnings

import numpy as np
import pandas as pd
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


# The same core plugs written with each separator, under each name that
# reads as column text; the extension's case does not matter.
CORE_ROWS = [("DEPTH", "CPOR", "RHOG"), ("M", "V/V", "G/C3"), ("812.0", "0.166", "2.660"), ("812.2", "0.178", "2.663"),
             ("812.4", "-999.25", "2.669")]


@pytest.mark.parametrize("name, separator", [
    ("core.txt", " "), ("core.tsv", "\t"), ("core.asc", "  "), ("core.dat", " "), ("core.csv", ","), ("CORE.CSV", ","),
    ("core.Txt", "\t"),
])
def test_column_text_reads_by_extension(tmp_path, name, separator):
    path = tmp_path / name
    path.write_text("".join(separator.join(row) + "\n" for row in CORE_ROWS))
    well = wellport.read(path)
    assert (well.index.mnemonic, well.depth_unit) == ("DEPTH", "M")
    assert well.depth.tolist() == [812.0, 812.2, 812.4]
    assert list(well.curves) == ["CPOR", "RHOG"]
    assert well.curves["RHOG"].unit == "G/C3"
    assert well["RHOG"].tolist() == np.array([2.660, 2.663, 2.669], dtype=np.float32).tolist()
    assert well["CPOR"][1] == np.float32(0.178) and math.isnan(well["CPOR"][2])


@pytest.mark.parametrize("name", ["UPPER.LAS", "upper.Lbs"])
def test_the_extensions_case_does_not_matter(tmp_path, name):
    source = FIXTURES / "ashgrove-4-17.lbs" if name.lower().endswith(".lbs") else EXAMPLES / "ashgrove-4-17.las"
    (tmp_path / name).write_bytes(source.read_bytes())
    well = wellport.read(tmp_path / name)
    assert len(well.depth) == 41 and list(well.curves) == ["GR", "RHOB", "NPHI", "ILD", "DT"]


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
    (EXAMPLES / "ashgrove-4-17-core.csv", "CPERM", [5]),  # an empty field
])
def test_null_values_are_nan(path, mnemonic, null_samples):
    values = wellport.read(path)[mnemonic]
    assert [i for i, v in enumerate(values) if math.isnan(v)] == null_samples


def test_the_null_value_is_the_files():
    assert wellport.read(FIXTURES / "null-9999.las").null == -9999


NULL_WELL = "\n".join(["~V", " VERS. 2.0 : v", "~W", " STRT.M 1500.0 : a", " STOP.M 1500.5 : b", " STEP.M 0.5 : c",
                       "{null}", "~C", " DEPT.M : d", " GR.GAPI : g", "~A", "1500.0 10", "1500.5 11", ""])


# The NULL item and well.null are one value: the item's own number (not the
# 32-bit float the library keeps), or the well's null value for an item that
# is no number; the well keeps it when the item is removed.
@pytest.mark.parametrize("null_line, null", [
    (" NULL. -999.25 : n", -999.25),
    (" NULL. -9999.123456789 : n", -9999.123456789),
    (" NULL. NONE : n", -999.25),
])
@pytest.mark.parametrize("data", [True, False])
def test_the_null_item_and_the_null_value_agree(null_line, null, data):
    well = wellport.read(NULL_WELL.format(null=null_line), data=data)
    assert well.header.well["NULL"].value == null and well.null == null
    del well.header.well["NULL"]
    assert well.null == null


def describe(well):
    """Everything a read gives a well, in plain values."""
    return (well.depth.tolist(), well.index, well.depth_unit, well.null, well.irregular, well.wrapped,
            well.header_range, well.messages, well.header.other,
            [list(getattr(well.header, section)) for section in ("version", "well", "curves", "parameters")],
            [(c.mnemonic, c.unit, c.description, c.api_code, c.data.dtype,
              [None if math.isnan(value) else value for value in c.data.tolist()]) for c in well.curves.values()])


# A read well makes its parts when they are first used: whichever comes
# first, and in a copy or a pickle made before any is used, they are the
# parts the read gave.
@pytest.mark.parametrize("first", ["depth", "curves", "index", "header", "header_range", "null", "repr",
                                   "pickle", "deepcopy"])
@pytest.mark.parametrize("path", [EXAMPLES / "ashgrove-4-17.las", FIXTURES / "ashgrove-4-17.lbs",
                                  EXAMPLES / "ashgrove-4-17-core.csv"], ids=["las", "lbs", "text"])
@pytest.mark.parametrize("data", [True, False])
def test_a_read_wells_parts_are_alike_whichever_is_used_first(first, path, data):
    well = wellport.read(path, data=data)
    if first == "pickle":
        well = pickle.loads(pickle.dumps(well))
    elif first == "deepcopy":
        well = copy.deepcopy(well)
    elif first == "repr":
        repr(well)
    else:
        getattr(well, first)
    assert describe(well) == describe(wellport.read(path, data=data))


def test_a_part_set_before_its_first_use_is_kept():
    well = wellport.read(EXAMPLES / "ashgrove-4-17.las")
    well.header = wellport.Header(well=[wellport.HeaderItem("WELL", value="OTHER")])
    well.depth = well.depth * 2
    assert [item.value for item in well.header.well] == ["OTHER"] and well.depth[0] == 3000.0
    with pytest.raises(AttributeError, match="no attribute 'bogus'"):
        well.bogus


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


def test_the_version_section_keeps_every_item_as_written():
    section = wellport.read(EXAMPLES / "corrie-11-v12.las").header.version
    assert [(i.mnemonic, i.unit, i.value, i.description) for i in section] == [
        ("VERS", "", 1.2, "CWLS LOG ASCII STANDARD -VERSION 1.2"), ("WRAP", "", "NO", "ONE LINE PER DEPTH STEP")]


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


RANGE_LONGER = EXAMPLES / "problems" / "range-longer-than-data.las"
RANGE_MESSAGE = ("The header's depth range (STRT 1500, STOP 1510, STEP 0.5) disagrees with the data section "
                 "(1500 to 1501, step 0.5); the well takes its 3 samples from the data.")


# A header whose STOP lies past the data's last depth: the data index takes
# the data's samples and says so; the grid keeps the header's range, with
# nulls where the data has no line.
@pytest.mark.parametrize("index, samples, last, nulls, messages", [
    ("data", 3, 1501.0, 0, [RANGE_MESSAGE]),
    ("grid", 21, 1510.0, 18, []),
])
def test_the_index_choice_on_a_range_longer_than_the_data(index, samples, last, nulls, messages):
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        well = wellport.read(RANGE_LONGER, index=index)
    assert len(well.depth) == samples and (well.depth[0], well.depth[-1]) == (1500.0, last)
    assert np.all(np.diff(well.depth) == 0.5)
    assert well["GR"][:3].tolist() == np.array([42.6971, 47.3, 45.2651], dtype=np.float32).tolist()
    assert int(np.isnan(well["GR"]).sum()) == nulls
    assert well.messages == messages
    assert [str(w.message) for w in caught] == [f"{RANGE_LONGER}: {m}" for m in messages]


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


def test_pandas_and_dask_are_imported_only_when_used():
    code = ("import sys, wellport\n"
            f"well = wellport.read({str(EXAMPLES / 'ashgrove-4-17.las')!r})\n"
            "before = [name for name in ('pandas', 'dask', 'distributed') if name in sys.modules]\n"
            "well.df()\n"
            "print(before, 'pandas' in sys.modules)\n")
    result = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True)
    assert result.stdout.split("\n")[0] == "[] True"


def test_arrays_outlive_the_well():
    values = wellport.read(EXAMPLES / "ashgrove-4-17.las")["GR"]
    assert values[0] == np.float32(42.6971)


def test_a_header_only_file_loads_its_header_with_no_samples():
    well = wellport.read(FIXTURES / "header-only-without-data-section.las")
    assert len(well) == 0 and list(well.curves) == ["GR"]
    assert well.header.well["WELL"].value == "HEADER ONLY"
    assert well.header.parameters["BHT"].value == 35.5
    assert well.messages == ["The file has no ~A section: its header is loaded, with no samples."]


CODE_PAGE_LAS = (b"~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nSTRT.M 1 :\nSTOP.M 2 :\nSTEP.M 1 :\n"
                 b"LOC. 37\xb0 42' N : LOCATION\nWELL. \xcf\xd0\xc8\xcc\xc5\xd0 : WELL\n"
                 b"~C\nDEPT.M :\nGR.GAPI :\n~A\n1 10\n2 20\n")


@pytest.mark.parametrize("encoding, location, name", [
    # Not UTF-8, so Windows-1252: the degree sign of the location reads right.
    (None, "37\u00b0 42' N", "\u00cf\u00d0\u00c8\u00cc\u00c5\u00d0"),
    ("cp1251", "37\u00b0 42' N", "\u041f\u0420\u0418\u041c\u0415\u0420"),
    ("latin-1", "37\u00b0 42' N", "\u00cf\u00d0\u00c8\u00cc\u00c5\u00d0"),
])
def test_text_in_a_code_page_reads_as_that_code_page(tmp_path, encoding, location, name):
    path = tmp_path / "code-page.las"
    path.write_bytes(CODE_PAGE_LAS)
    well = wellport.read(path, encoding=encoding)
    assert (well.header.well["LOC"].value, well.header.well["WELL"].value) == (location, name)
    pd.DataFrame({"LOC": [well.header.well["LOC"].value]}).to_csv(tmp_path / "items.csv")  # no lone surrogates
    wellport.write(well, tmp_path / "utf8.las")
    assert "37\u00b0 42' N".encode() in (tmp_path / "utf8.las").read_bytes()
    if encoding == "cp1251":
        wellport.write(well, tmp_path / "again.las", encoding="cp1251")
        assert b"\xcf\xd0\xc8\xcc\xc5\xd0" in (tmp_path / "again.las").read_bytes()


def test_an_unknown_encoding_is_refused():
    with pytest.raises(LookupError):
        wellport.read(EXAMPLES / "ashgrove-4-17.las", encoding="no-such-code-page")
