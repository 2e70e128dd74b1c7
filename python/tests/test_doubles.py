"""Curves whose values need more digits than a float32 holds: read as
float64, written back with every digit to LAS, and to LBS with a warning."""

import numpy as np
import pytest

import wellport

DATES = """~V
VERS. 2.0 :
WRAP. NO :
~W
STRT.M 1000 :
STOP.M 1002 :
STEP.M 1 :
NULL. -999.25 :
~C
DEPT.M : depth
DATE_1. : date
GR.API : gamma
~A
1000 20080725 45.6
1001 20080726 -999.25
1002 -999.25 2.35
"""


def test_wide_curve_reads_as_float64_and_others_as_float32(tmp_path):
    path = tmp_path / "dates.las"
    path.write_text(DATES)
    well = wellport.read(path)
    assert well["DATE_1"].dtype == np.float64
    assert well["DATE_1"][:2].tolist() == [20080725.0, 20080726.0]
    assert np.isnan(well["DATE_1"][2])
    assert well["GR"].dtype == np.float32


def test_las_write_gives_every_digit_back(tmp_path):
    path = tmp_path / "dates.las"
    path.write_text(DATES)
    wellport.write(wellport.read(path), tmp_path / "back.las")
    back = wellport.read(tmp_path / "back.las")
    assert back["DATE_1"][:2].tolist() == [20080725.0, 20080726.0]


def test_float64_curve_of_a_new_well_is_written_as_it_is(tmp_path):
    times = np.array([1577836800.5, 1577836801.0, 1577836801.5])
    well = wellport.Well(np.array([0.0, 1.0, 2.0]), [wellport.Curve("TIME", times)], depth_unit="S")
    wellport.write(well, tmp_path / "times.las")
    assert wellport.read(tmp_path / "times.las")["TIME"].tolist() == times.tolist()


def test_lbs_write_warns_of_lost_digits(tmp_path):
    path = tmp_path / "dates.las"
    path.write_text(DATES)
    with pytest.warns(wellport.WellportWarning, match="DATE_1"):
        wellport.write(wellport.read(path), tmp_path / "dates.lbs")


@pytest.mark.parametrize("depths", [[1000.0, 1000.5, 1000.5, 1001.0], [1000.0, 1000.0], [1234.5]])
@pytest.mark.parametrize("extension", ["las", "lbs"])
def test_repeated_and_single_depths_write_and_read_back(tmp_path, depths, extension):
    values = np.arange(1, len(depths) + 1, dtype=np.float32)
    well = wellport.Well(np.array(depths), [wellport.Curve("GR", values)], depth_unit="M")
    path = tmp_path / f"repeats.{extension}"
    wellport.write(well, path)
    back = wellport.read(path)
    assert back.depth.tolist() == depths
    assert back["GR"].tolist() == values.tolist()


def test_falling_depths_are_a_wellport_error(tmp_path):
    well = wellport.Well(np.array([1001.0, 1000.0, 1002.0]), [wellport.Curve("GR", np.ones(3, np.float32))],
                         depth_unit="M")
    with pytest.raises(wellport.Error, match="must not decrease"):
        wellport.write(well, tmp_path / "falling.las")


def _wide_las(curves):
    lines = ["~V", "VERS. 2.0 :", "WRAP. NO :", "~W", "STRT.M 1000 :", "STOP.M 1001 :", "STEP.M 1 :",
             "NULL. -999.25 :", "~C", "DEPT.M : depth"]
    lines += [f"C{c}.U : curve" for c in range(curves)]
    lines.append("~A")
    for depth in (1000, 1001):
        lines.append(" ".join([str(depth)] + [f"{c}.1234" for c in range(curves)]))
    return "\n".join(lines) + "\n"


@pytest.mark.parametrize("wrap, expected", [(None, "WRAP. NO:"), (True, "WRAP. YES:"), (False, "WRAP. NO:")])
def test_write_keeps_or_chooses_the_layout(tmp_path, wrap, expected):
    path = tmp_path / "wide.las"
    path.write_text(_wide_las(40))
    well = wellport.read(path)
    assert well.wrapped is False
    wellport.write(well, tmp_path / "out.las", wrap=wrap)
    assert expected in (tmp_path / "out.las").read_text()
    assert wellport.read(tmp_path / "out.las")["C39"].tolist() == well["C39"].tolist()


def test_a_well_made_in_python_is_wrapped_by_width(tmp_path):
    curves = [wellport.Curve(f"C{c}", np.full(2, 1.5, np.float32)) for c in range(40)]
    wellport.write(wellport.Well(np.array([0.0, 1.0]), curves, depth_unit="M"), tmp_path / "made.las")
    assert "WRAP. YES:" in (tmp_path / "made.las").read_text()
