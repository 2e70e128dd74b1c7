"""Editing a well: header sections as mappings by mnemonic, the null value
and the depth unit kept in one place, curves set, added and removed, and
what a notebook shows of a well."""

import math

import numpy as np
import pandas as pd
import pytest

import wellport
from conftest import EXAMPLES

ASHGROVE = EXAMPLES / "ashgrove-4-17.las"


def written_back(well, tmp_path, name="edited.las"):
    wellport.write(well, tmp_path / name)
    return wellport.read(tmp_path / name)


# Each edit of the well section, and the item it leaves behind.
@pytest.mark.parametrize("edit, mnemonic, expected", [
    (lambda s: s.__setitem__("COMP", "ACME"), "COMP", ("", "ACME", "COMPANY")),
    (lambda s: s.__setitem__("comp", "ACME"), "COMP", ("", "ACME", "COMPANY")),
    (lambda s: s.__setitem__("COMP", wellport.HeaderItem("COMP", "", "ACME", "OPERATOR")), "COMP",
     ("", "ACME", "OPERATOR")),
    (lambda s: s.__setitem__("COMP", None), "COMP", ("", "", "COMPANY")),
    (lambda s: s.__setitem__("EKB", 812.5), "EKB", ("", 812.5, "")),
    (lambda s: s.append(wellport.HeaderItem("EKB", "M", 812.5, "KELLY BUSHING")), "EKB",
     ("M", 812.5, "KELLY BUSHING")),
    (lambda s: s.insert(4, wellport.HeaderItem("CTRY", "", "CA", "COUNTRY")), "CTRY", ("", "CA", "COUNTRY")),
    (lambda s: s.__delitem__("uwi"), "UWI", None),
])
def test_well_section_edits_are_written(tmp_path, edit, mnemonic, expected):
    well = wellport.read(ASHGROVE)
    edit(well.header.well)
    item = well.header.well.get(mnemonic)
    assert (None if item is None else (item.unit, item.value, item.description)) == expected
    back = written_back(well, tmp_path).header.well.get(mnemonic)
    assert (None if back is None else (back.unit, back.value, back.description)) == expected


def test_mnemonics_are_found_in_any_case_an_exact_match_first():
    section = wellport.HeaderSection([wellport.HeaderItem("Comp", value="a"), wellport.HeaderItem("COMP", value="b")])
    assert section["COMP"].value == "b" and section["comp"].value == "a"
    assert "cOmP" in section and section.get("nope") is None
    with pytest.raises(KeyError):
        section["nope"]
    with pytest.raises(TypeError):
        section.append("COMP")


@pytest.mark.parametrize("edit", [
    lambda well: setattr(well, "null", -9999.0),
    lambda well: well.header.well.__setitem__("NULL", -9999.0),
    lambda well: well.header.well.__setitem__("null", wellport.HeaderItem("NULL", "", -9999.0, "NULL VALUE")),
])
def test_the_null_item_and_the_null_value_are_one(tmp_path, edit):
    well = wellport.read(ASHGROVE)
    edit(well)
    assert well.null == -9999.0 and well.header.well["NULL"].value == -9999.0
    back = written_back(well, tmp_path)
    assert back.null == -9999.0
    assert "-9999" in (tmp_path / "edited.las").read_text().split("~A")[1]
    np.testing.assert_array_equal(back["NPHI"], well["NPHI"])  # the nulls stay null


@pytest.mark.parametrize("edit", [
    lambda well: setattr(well, "depth_unit", "FT"),
    lambda well: setattr(well.index, "unit", "FT"),
])
def test_the_depth_unit_and_the_index_unit_are_one(tmp_path, edit):
    well = wellport.read(ASHGROVE)
    edit(well)
    assert well.depth_unit == well.index.unit == "FT"
    text = (tmp_path / "edited.las").write_text("") or None
    back = written_back(well, tmp_path)
    text = (tmp_path / "edited.las").read_text()
    lines = text.split("~A")[0].splitlines()
    assert any(line.startswith("STRT.FT") for line in lines) and any(line.startswith("DEPT.FT") for line in lines)
    assert not any(".M " in line for line in lines)
    assert back.depth_unit == back.index.unit == "FT"


def test_curves_are_set_added_and_removed(tmp_path):
    well = wellport.read(ASHGROVE)
    doubled = well["GR"] * 2
    well["GR"] = doubled
    well["CALI"] = np.full(len(well), 8.5)
    well.add_curve("SP", np.arange(len(well)), unit="MV", description="SPONTANEOUS POTENTIAL", api_code="07 010 01")
    del well["DT"]
    assert well.keys() == ["DEPT", "GR", "RHOB", "NPHI", "ILD", "CALI", "SP"]
    back = written_back(well, tmp_path)
    assert back.keys() == well.keys()
    np.testing.assert_array_equal(back["GR"], doubled)
    assert back["CALI"].tolist() == [8.5] * 41
    sp = back.curves["SP"]
    assert (sp.unit, sp.description, sp.api_code) == ("MV", "SPONTANEOUS POTENTIAL", "07 010 01")
    assert back.header.curves.mnemonics() == back.keys()


@pytest.mark.parametrize("action, error", [
    (lambda well: well.__setitem__("GR", np.ones(40)), ValueError),
    (lambda well: well.__setitem__("CALI", np.ones((41, 2))), ValueError),
    (lambda well: well.add_curve("DEPT", np.ones(41)), ValueError),
    (lambda well: well.__delitem__("DEPT"), KeyError),
    (lambda well: well.__delitem__("NOPE"), KeyError),
])
def test_curve_edits_that_are_refused(action, error):
    well = wellport.read(ASHGROVE)
    with pytest.raises(error):
        action(well)
    assert well.keys() == ["DEPT", "GR", "RHOB", "NPHI", "ILD", "DT"]


def test_iteration_membership_and_length_agree():
    well = wellport.read(ASHGROVE)
    assert list(well) == well.keys() == ["DEPT", "GR", "RHOB", "NPHI", "ILD", "DT"]
    assert all(mnemonic in well for mnemonic in well)
    assert "NOPE" not in well
    assert len(well) == 41 == len(well.depth)
    assert {mnemonic: len(well[mnemonic]) for mnemonic in well} == dict.fromkeys(well.keys(), 41)


def test_a_notebook_shows_the_summary_and_a_curve_table():
    well = wellport.read(ASHGROVE)
    well.add_curve("NOTE", np.full(len(well), np.nan), unit="<b>", description="A & B")
    page = well._repr_html_()
    assert "ASHGROVE 4-17" in page and "1500 to 1520 M" in page and "<td>samples</td><td>41</td>" in page
    assert "<th>mnemonic</th><th>unit</th><th>description</th><th>count</th><th>min</th><th>max</th>" in page
    nphi = well["NPHI"]
    present = nphi[~np.isnan(nphi)]
    assert f"<td>NPHI</td><td>V/V</td><td>NEUTRON POROSITY</td><td>{len(present)}</td>" in page
    assert f"<td>{float(present.min()):g}</td><td>{float(present.max()):g}</td>" in page
    assert "<td>NOTE</td><td>&lt;b&gt;</td><td>A &amp; B</td><td>0</td><td>-</td><td>-</td>" in page
    assert repr(well.curves["GR"]) == "Curve('GR', unit='GAPI', 41 values)"


def test_a_none_value_writes_as_empty_text(tmp_path):
    frame = pd.DataFrame({"CPOR": [0.1, 0.2]}, index=pd.Index([1.0, 2.0], name="DEPT"))
    well = wellport.Well.from_df(frame, depth_unit="M", well={"COMP": None}, parameters={"MUD": None})
    back = written_back(well, tmp_path)
    assert back.header.well["COMP"].value == "" and back.header.parameters["MUD"].value == ""
    assert not math.isnan(back["CPOR"][0])


# Depths of up to 8 significant digits, in feet and in metres.
@pytest.mark.parametrize("depths, unit, other", [
    (1500.0 + 0.5 * np.arange(41), "FT", "M"),
    (1000.0 + 0.1524 * np.arange(200), "M", "FT"),
    ([1000.1234, 1000.13, 2345.6789, 9999.9999], "FT", "M"),
    ([0.0001, 12.5, 812.4, 3048.0], "M", "FT"),
])
def test_depth_units_convert_exactly_and_back(depths, unit, other):
    frame = pd.DataFrame({"GR": np.ones(len(depths))}, index=pd.Index(depths, name="DEPT"))
    well = wellport.Well.from_df(frame, depth_unit=unit, well={"STRT": float(depths[0]), "STEP": 0.5})
    original = well.depth.copy()
    well.convert_depth_unit(other)
    factor = 0.3048 if other == "M" else 1 / 0.3048
    np.testing.assert_allclose(well.depth, original * factor, rtol=1e-15)
    assert (well.depth_unit, well.index.unit, well.header.well["STRT"].unit) == (other, other, other)
    if other == "M":  # feet to metres: the exact decimal product
        assert well.depth.tolist() == [float(f"{d * 0.3048:.12g}") for d in original]
    well.convert_depth_unit(unit)
    assert well.depth.tolist() == list(original)
    assert well.header.well["STRT"].value == float(depths[0]) and well.header.well["STEP"].value == 0.5


def test_converted_depths_write_and_read_back(tmp_path):
    well = wellport.read(ASHGROVE)
    well.convert_depth_unit("FT")
    back = written_back(well, tmp_path)
    text = (tmp_path / "edited.las").read_text()
    assert "STRT.FT 4921.259842519685:" in text and "DEPT.FT" in text
    # The writer gives the step with the fewest digits that keeps every
    # depth on its grid, so the depths come back within that tolerance.
    assert back.depth_unit == "FT" and back.depth == pytest.approx(well.depth, rel=0, abs=1e-6)
    back.convert_depth_unit("M")
    assert back.depth == pytest.approx(wellport.read(ASHGROVE).depth, rel=0, abs=1e-6)


@pytest.mark.parametrize("present, target", [("US/M", "FT"), ("M", "KM"), ("FT", "")])
def test_unknown_depth_units_are_refused(present, target):
    well = wellport.Well([1.0, 2.0], depth_unit=present)
    with pytest.raises(ValueError):
        well.convert_depth_unit(target)
    assert well.depth.tolist() == [1.0, 2.0] and well.depth_unit == present


def test_a_time_index_is_refused_unless_asked_for_in_seconds():
    times = pd.date_range("2024-05-01 06:00", periods=3, freq="s")
    frame = pd.DataFrame({"ROP": [10.0, 11.0, 12.0]}, index=pd.Index(times, name="TIME"))
    with pytest.raises(ValueError, match="DatetimeIndex"):
        wellport.Well.from_df(frame, depth_unit="M")
    well = wellport.Well.from_df(frame, index_unit="s")
    start = pd.Timestamp("2024-05-01 06:00").timestamp()
    assert well.depth.tolist() == [start, start + 1, start + 2]
    assert (well.index.mnemonic, well.depth_unit) == ("TIME", "s")
    local = frame.tz_localize("Europe/Oslo")
    assert wellport.Well.from_df(local, index_unit="s").depth[0] == start - 2 * 3600
    with pytest.raises(ValueError, match="DatetimeIndex"):
        wellport.Well.from_df(frame.reset_index(drop=True), depth_unit="M", index_unit="s")


@pytest.mark.parametrize("columns, repeated", [(["SFLU", "SFLU"], "SFLU"), (["GR", "ILD", "GR", "ILD"], "GR, ILD")])
def test_repeated_column_names_are_refused(columns, repeated):
    frame = pd.DataFrame(np.ones((2, len(columns))), columns=columns, index=pd.Index([1.0, 2.0], name="DEPT"))
    with pytest.raises(ValueError, match=f"the columns {repeated} appear more than once"):
        wellport.Well.from_df(frame, depth_unit="M")
