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
